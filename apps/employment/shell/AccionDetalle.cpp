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

// The same stored row: its table, key and identity.
bool Misma_Fila(const db::Parent &a, const db::Parent &b)
{
    return a.table == b.table && a.key.names == b.key.names && a.key.values == b.key.values
        && a.identity.value == b.identity.value;
}

bool Ya_Avisado(const ModVaCo &estado, const db::Parent &registro)
{
    return estado.gtRegistroAvisado && Misma_Fila(*estado.gtRegistroAvisado, registro);
}

// Whether the row the key of `registro` names is no longer that row, asked untold (a read that
// fails answers no: the read that follows tells it).
bool Ya_No_Esta(const QString &base, const db::Parent &registro)
{
    db::Connection c;
    db::Error error;
    return c.openShared(base, &error) && !db::parentStored(c, registro, &error) && error.number == db::ParentMissing;
}

} // namespace

bool Grabar_Detalle(QWidget *desde, ModVaCo &estado, const std::optional<db::Parent> &padre,
                    const std::function<bool(ClsIL &)> &trabajo, AccionUsuario::Resultado *resultado)
{
    const QString base = estado.Base_ZJ();
    const auto r = AccionUsuario::Escribir(desde, base, padre, [&] { return ClsIL().En_Transaccion(base, trabajo); });
    if (r == AccionUsuario::Resultado::Sin_Padre && padre)
        estado.gtRegistroAvisado = *padre;
    return Hecho(r, resultado);
}

bool Grabar_Fila(QWidget *desde, ModVaCo &estado, const db::Parent &fila, const db::Parent &registro,
                 const std::function<bool(ClsIL &)> &trabajo, AccionUsuario::Resultado *resultado)
{
    const QString base = estado.Base_ZJ();
    const auto r = AccionUsuario::Escribir(desde, base, fila, registro,
                                           [&] { return ClsIL().En_Transaccion(base, trabajo); });
    if (r == AccionUsuario::Resultado::Sin_Padre && Ya_No_Esta(base, registro))
        estado.gtRegistroAvisado = registro;
    return Hecho(r, resultado);
}

bool Grabar_Registro(QWidget *desde, ModVaCo &estado, const db::Parent &registro, bool guardado,
                     const std::function<bool(ClsIL &)> &trabajo, AccionUsuario::Resultado *resultado)
{
    // The record's own row is its parent once it is stored; a record never stored has none.
    return Grabar_Detalle(desde, estado, guardado ? std::optional(registro) : std::nullopt, trabajo, resultado);
}

bool Sigue_Guardado(QWidget *desde, ModVaCo &estado, const db::Parent &registro)
{
    // Told already: asked again untold.
    if (Ya_Avisado(estado, registro))
        return !Ya_No_Esta(estado.Base_ZJ(), registro);
    if (AccionUsuario::Sigue_Guardado(desde, estado.Base_ZJ(), registro))
        return true;
    estado.gtRegistroAvisado = registro;
    return false;
}

} // namespace zj04
