#include "apps/infrastructure/ModVarCon.h"
#include "apps/shared/AccionUsuario.h"

namespace jz04 {

bool ModVarCon::Escribir_En_Proyecto(QWidget *propietario, const std::function<bool(ClsJZ &, T_clsJZ &)> &escribir,
                                     const std::optional<db::Parent> &fila)
{
    const QString base = baseJZ();
    const bool nuevo = Nuevo();
    T_clsJZ proyecto = gtProyecto;
    // A row of the project is stored with it, so while the row is the project is too.
    if (AccionUsuario::Escribir(propietario, base, fila && !nuevo ? fila : Padre(), [&] {
            ClsJZ jz;
            return (!nuevo || jz.Graba_Proyecto(base, Modo_Grabar::Nuevo, proyecto)) && escribir(jz, proyecto);
        })
        != AccionUsuario::Resultado::Hecho)
        return false;
    gtProyecto = proyecto;
    gsModoProyecto = QStringLiteral("MODIFICAR");
    return true;
}

} // namespace jz04
