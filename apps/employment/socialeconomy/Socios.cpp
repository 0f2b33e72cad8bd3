#include "apps/employment/socialeconomy/Socios.h"
#include "apps/employment/rules/ModFunci.h"
#include "apps/employment/shell/AccionDetalle.h"
#include "apps/employment/shell/ModVaCo.h"
#include "apps/employment/shell/Validacion.h"
#include "libs/employment/ClsIL.h"

namespace zj04::Socios {

namespace {

// Under the company while it is stored (the very row the screens opened or stored), and under the
// row `fila` of a partner opened for a change.
bool actualizar(QWidget *desde, ModVaCo &estado, const ModFunci::Codigos &codigos,
                const std::optional<db::Parent> &fila, const std::function<bool(ClsIL &)> &cambio,
                AccionUsuario::Resultado *resultado = nullptr,
                AccionUsuario::Aviso aviso = AccionUsuario::Aviso::Grabar)
{
    const T_clsES &empresa = estado.gtProyectoES;
    const std::optional<db::Parent> registro =
        empresa.NUEVO ? std::nullopt : std::optional(ClsIL::Padre_ProyectoES(empresa));
    const QString base = estado.Base_ZJ();
    T_clsES guardada;
    const auto trabajo = [&](ClsIL &t) {
        if (!cambio(t))
            return false;
        // The company as stored: fields typed on its screens and not stored yet do not count.
        guardada = t.Recupera_ProyectoES(base, estado.Nif(), estado.Discrimi(), estado.Codigo(QStringLiteral("SERES")),
                                         estado.Codigo(QStringLiteral("TIPES")), estado.SubES(),
                                         estado.Codigo(QStringLiteral("AÑO")));
        if (t.Lectura_Fallida())
            return false;
        // Partners or codes that could not be read (told once) judge nothing: nothing is kept.
        const zj::Juicio<T_clsES> juicio = [&](const T_clsES &e) {
            return ModFunci::Es_Valido_ProyectoES(e, Validacion::Socios_De_La_Entidad(estado), codigos);
        };
        if (!guardada.NUEVO)
            return t.Graba_ProyectoES(base, zj::Modificar, guardada, juicio);
        // A company with no stored row is the one on the screens, and has no row to take them.
        const auto calculada = t.Calcular_Totales_ProyectoES(base, estado.gtProyectoES);
        const auto valida = calculada ? juicio(*calculada) : std::nullopt;
        if (!valida)
            return false;
        guardada = *calculada;
        guardada.QXZJ_VALIDADO = *valida;
        return true;
    };
    const bool hecho = fila && registro
        ? Grabar_Fila(desde, estado, *fila, *registro, trabajo, resultado, aviso)
        : Grabar_Detalle(desde, estado, fila ? fila : registro, trabajo, resultado, aviso);
    if (!hecho)
        return false;
    estado.gtProyectoES.QXZJ_FCAPITALPR = guardada.QXZJ_FCAPITALPR;
    estado.gtProyectoES.QXZJ_VALIDADO = guardada.QXZJ_VALIDADO;
    return true;
}

} // namespace

bool Grabar(QWidget *desde, ModVaCo &estado, const ModFunci::Codigos &codigos,
            const std::function<bool(ClsIL &)> &cambio, const std::optional<db::Parent> &fila)
{
    return actualizar(desde, estado, codigos, fila, cambio);
}

bool Borrar(QWidget *desde, ModVaCo &estado, const ModFunci::Codigos &codigos, qint32 socio,
            const db::Identity &identidad, AccionUsuario::Resultado &resultado)
{
    const T_clsSocioES listado{.QXZJ_NIF = estado.Nif(), .QXZJ_DISCRIMI = estado.Discrimi(),
                               .QXZJ_SUBTIPO = estado.SubES(), .QXZJ_IDSO = socio, .Identidad = identidad};
    // The company as the screens read or stored it, with its identity.
    const T_clsES empresa = estado.gtProyectoES;
    return actualizar(desde, estado, codigos, ClsIL::Fila(listado), [&](ClsIL &t) {
        return t.Borrar_Socio(estado.Base_ZJ(), listado.QXZJ_NIF, listado.QXZJ_DISCRIMI, listado.QXZJ_SUBTIPO, socio,
                              identidad, empresa);
    }, &resultado, AccionUsuario::Aviso::Borrar);
}

} // namespace zj04::Socios
