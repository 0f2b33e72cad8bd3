#include "apps/infrastructure/ModVarCon.h"
#include "apps/shared/AccionUsuario.h"

namespace jz04 {

bool ModVarCon::Escribir_En_Proyecto(QWidget *propietario, const std::function<bool(ClsJZ &, T_clsJZ &)> &escribir,
                                     const std::optional<db::Parent> &fila, AccionUsuario::Aviso aviso)
{
    const QString base = baseJZ();
    const bool nuevo = Nuevo();
    T_clsJZ proyecto = gtProyecto;
    const auto escritura = [&] {
        ClsJZ jz;
        return (!nuevo || jz.Graba_Proyecto(base, Modo_Grabar::Nuevo, proyecto)) && escribir(jz, proyecto);
    };
    // A row of a stored project is written only while both are still stored.
    const AccionUsuario::Resultado r = nuevo
        ? AccionUsuario::Escribir(propietario, base, std::nullopt, escritura, aviso)
        : AccionUsuario::Escribir_Fila(propietario, base, fila, *Padre(), escritura, aviso);
    Escrito(r, fila.has_value());
    if (r != AccionUsuario::Resultado::Hecho)
        return false;
    gtProyecto = proyecto;
    gsModoProyecto = QStringLiteral("MODIFICAR");
    return true;
}

bool ModVarCon::Sigue_Guardado(QWidget *propietario)
{
    return m_abierto.Sigue_Guardado(propietario, baseJZ(), Padre());
}

bool ModVarCon::Borrado_Por_Otra_Copia() const
{
    return m_abierto.Borrado_Por_Otra_Copia(baseJZ(), Padre());
}

void ModVarCon::Escrito(AccionUsuario::Resultado r, bool conFila)
{
    m_abierto.Escrito(r, baseJZ(), Padre(), conFila);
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
