#include "apps/employment/socialeconomy/Socios.h"
#include "apps/employment/rules/ModFunci.h"
#include "apps/employment/shell/AccionDetalle.h"
#include "apps/employment/shell/ModVaCo.h"
#include "apps/employment/shell/Validacion.h"
#include "libs/employment/ClsIL.h"

namespace zj04::Socios {

bool Actualizar(QWidget *desde, ModVaCo &estado, const std::function<bool(ClsIL &)> &cambio)
{
    const QString base = estado.Base_ZJ();
    T_clsES guardada;
    const T_clsES &empresa = estado.gtProyectoES;
    const auto padre = empresa.NUEVO ? std::nullopt : std::optional(ClsIL::Padre_ProyectoES(empresa));
    const bool hecho = Grabar_Detalle(desde, estado, padre, [&](ClsIL &t) {
        if (!cambio(t))
            return false;
        // The company as stored: fields typed on its screens and not stored yet do not count.
        guardada = t.Recupera_ProyectoES(base, estado.Nif(), estado.Discrimi(), estado.Codigo(QStringLiteral("SERES")),
                                         estado.Codigo(QStringLiteral("TIPES")), estado.SubES(),
                                         estado.Codigo(QStringLiteral("AÑO")));
        const auto capital = t.Calcular_CapitalPropio_ProyectoES(base, guardada);
        if (!capital)
            return false;
        guardada.QXZJ_FCAPITALPR = *capital;
        guardada.QXZJ_VALIDADO =
            ModFunci::Es_Valido_ProyectoES(guardada, Validacion::Socios_De_La_Entidad(estado));
        // A company never stored has no row to take them.
        return guardada.NUEVO || t.Actualiza_CapitalPropio_ProyectoES(base, guardada);
    });
    if (!hecho)
        return false;
    estado.gtProyectoES.QXZJ_FCAPITALPR = guardada.QXZJ_FCAPITALPR;
    estado.gtProyectoES.QXZJ_VALIDADO = guardada.QXZJ_VALIDADO;
    return true;
}

} // namespace zj04::Socios
