/*
 * Carries out a user action's writes by handing gcRegistro.Escribir the rows concerned, the notice
 * to use and a callback that runs the work in a ClsIL transaction. The base is read from the state
 * before that call and captured by the callback. Stores of a whole record pass through
 * Grabar_Detalle, and the outcome is reduced to a bool.
 */
#include "apps/employment/shell/AccionDetalle.h"
#include "apps/employment/shell/ModVaCo.h"
#include "apps/shared/AccionUsuario.h"
#include "libs/employment/ClsIL.h"

namespace zj04 {

namespace {

// The action's answer, into `resultado` when asked.
bool Hecho(AccionUsuario::Resultado r, AccionUsuario::Resultado *resultado)
{
    if (resultado)
        *resultado = r;
    return r == AccionUsuario::Resultado::Hecho;
}

} // namespace

bool Grabar_Detalle(QWidget *desde, ModVaCo &estado, const std::optional<db::Parent> &padre,
                    const std::function<bool(ClsIL &)> &trabajo, AccionUsuario::Resultado *resultado,
                    AccionUsuario::Aviso aviso)
{
    const QString base = estado.Base_ZJ();
    return Hecho(estado.gcRegistro.Escribir(desde, padre, [&] { return ClsIL().En_Transaccion(base, trabajo); },
                                            std::nullopt, aviso),
                 resultado);
}

bool Grabar_Fila(QWidget *desde, ModVaCo &estado, const db::Parent &fila, const db::Parent &registro,
                 const std::function<bool(ClsIL &)> &trabajo, AccionUsuario::Resultado *resultado,
                 AccionUsuario::Aviso aviso)
{
    const QString base = estado.Base_ZJ();
    // The record goes in as the parent and the row as the extra argument, which Grabar_Detalle
    // leaves empty; swapping them would confuse the loss of a row with the loss of its record.
    return Hecho(estado.gcRegistro.Escribir(desde, registro, [&] { return ClsIL().En_Transaccion(base, trabajo); },
                                            fila, aviso),
                 resultado);
}

bool Grabar_Registro(QWidget *desde, ModVaCo &estado, const db::Parent &registro, bool guardado,
                     const std::function<bool(ClsIL &)> &trabajo, AccionUsuario::Resultado *resultado)
{
    // The record's own row is its parent once it is stored; a record never stored has none.
    return Grabar_Detalle(desde, estado, guardado ? std::optional(registro) : std::nullopt, trabajo, resultado);
}

std::optional<db::Parent> Proyecto_Guardado(const ModVaCo &estado)
{
    // In mode NUEVO there is no stored row to name, so callers must be ready for an empty result.
    if (estado.gsModoProyecto == u"NUEVO")
        return std::nullopt;
    return ClsIL::Padre_Proyecto(estado.gtProyecto);
}

} // namespace zj04
