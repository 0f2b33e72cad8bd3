#include "apps/infrastructure/ModVarCon.h"
#include "apps/shared/AccionUsuario.h"

namespace jz04 {

bool ModVarCon::Escribir_En_Proyecto(QWidget *propietario, const std::function<bool(ClsJZ &, T_clsJZ &)> &escribir)
{
    const QString base = baseJZ();
    const bool nuevo = Nuevo();
    T_clsJZ proyecto = gtProyecto;
    if (AccionUsuario::Escribir(propietario, base, Padre(), [&] {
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
