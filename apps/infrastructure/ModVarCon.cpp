/*
 * Writes rows of the open project as one action and rereads its items total, changing the shared
 * working copy only after the database work succeeds.
 */
#include "apps/infrastructure/ModVarCon.h"
#include "apps/shared/AccionUsuario.h"

namespace jz04 {

bool ModVarCon::Escribir_En_Proyecto(QWidget *propietario, const std::function<bool(ClsJZ &, T_clsJZ &)> &escribir,
                                     const std::optional<db::Parent> &fila, AccionUsuario::Aviso aviso)
{
    const QString base = baseJZ();
    const bool nuevo = Nuevo();
    // The writes work on this copy, so a failed action leaves gtProyecto as it was.
    T_clsJZ proyecto = gtProyecto;
    const auto escritura = [&] {
        ClsJZ jz;
        return (!nuevo || jz.Graba_Proyecto(base, Modo_Grabar::Nuevo, proyecto)) && escribir(jz, proyecto);
    };
    // A row of a stored project is written only while both are still stored.
    if (gcRegistro.Escribir(propietario, escritura, fila, aviso) != AccionUsuario::Resultado::Hecho)
        return false;
    gtProyecto = proyecto;
    // Nuevo() is false from here on, so the next call skips Graba_Proyecto.
    gsModoProyecto = QStringLiteral("MODIFICAR");
    return true;
}

bool ModVarCon::Releer_Importe()
{
    bool leido = false;
    const double importe = ClsJZ().Calcular_ImporteHS_Proyecto(baseJZ(), Con_Sus_Filas(), &leido);
    if (leido)
        gtProyecto.QXPRIMPHS = importe;
    return leido;
}

} // namespace jz04
