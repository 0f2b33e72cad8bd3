/*
 * Reads, deletes and checks the rows of DBQXKWCT that belong to the action held in `gtAccion`.
 * Each query here joins the condition of Donde with the values of Clave, so the two must change
 * together. Leer takes a snapshot of numbers and row identities, and Borrar_Todos reads again to
 * compare with it before deleting. Reads answer an empty optional when they fail, which callers
 * must keep apart from "no rows".
 */
#include "apps/training/criteria/CentrosAccion.h"
#include "apps/training/screens/Transaccion.h"
#include "apps/training/shell/Consultas.h"
#include "apps/training/shell/ModVarCon.h"
#include "libs/common/Textos.h"
#include "libs/training/ClsKWVA.h"
#include "platform/db/RowIdentity.h"

namespace kw04::CentrosAccion {

namespace {

// The centres are no longer those read: another copy added, deleted or stored one again since.
QString Cambiados()
{
    return ModUtil::Carga_Texto(5098);
}

} // namespace

QString Donde()
{
    // The order of the three placeholders is the order of the values in Clave; any further
    // condition goes after them, as its value does.
    return QStringLiteral("QXCTNIF = ? AND QXCTDISCRIMI = ? AND QXCTNRO = ?");
}

QVariantList Clave(const ModVarCon &estado)
{
    return {estado.nif(), estado.discrimi(), estado.gtAccion.QXACNRO};
}

std::optional<bool> Existen(const ModVarCon &estado)
{
    return Consultas::Hay_Fila(estado.baseKW(), QStringLiteral("SELECT 1 FROM DBQXKWCT WHERE ") + Donde(),
                               Clave(estado));
}

db::Parent Fila(const ModVarCon &estado, int numero, const db::Identity &identidad)
{
    // The number goes last among the key values, and Borrar takes it from there with `last()`.
    return {QStringLiteral("DBQXKWCT"),
            {{QStringLiteral("QXCTNIF"), QStringLiteral("QXCTDISCRIMI"), QStringLiteral("QXCTNRO"), QStringLiteral("QXCTNREN")},
             Clave(estado) + QVariantList{numero}},
            identidad};
}

std::optional<Leidos> Leer(const ModVarCon &estado)
{
    bool ok = false;
    // Ordering by number makes two reads of the same rows equal as lists, which the comparison in
    // Borrar_Todos relies on.
    const QList<QVariantList> filas = Consultas::Filas(
        estado.baseKW(),
        QStringLiteral("SELECT QXCTNREN, %1 FROM DBQXKWCT WHERE %2 ORDER BY QXCTNREN")
            .arg(db::identityColumn(QStringLiteral("DBQXKWCT")), Donde()),
        Clave(estado), &ok);
    if (!ok)
        return std::nullopt;
    Leidos leidos;
    for (const QVariantList &f : filas)
        leidos.append({f.value(0).toInt(), f.value(1).toLongLong()});
    return leidos;
}

bool Borrar(QWidget *propietario, ModVarCon &estado, const db::Parent &centro)
{
    return Escribir_Detalle(
        propietario, estado,
        [&] {
            return Consultas::Ejecutar(estado.baseKW(),
                                       QStringLiteral("DELETE FROM DBQXKWCT WHERE ") + Donde()
                                           + QStringLiteral(" AND QXCTNREN = ?"),
                                       Clave(estado) + QVariantList{centro.key.values.last()});
        },
        centro, AccionUsuario::Aviso::Borrar);
}

bool Borrar_Todos(QWidget *propietario, ModVarCon &estado, const Leidos &leidos, AccionUsuario::Resultado *resultado)
{
    // Compares number and identity: if (1,10) and (2,11) were read and centre 2 now has identity
    // 15, the lists differ and the answer is false. A failed read gives no answer instead of
    // false.
    const auto siguen = [&]() -> std::optional<bool> {
        const std::optional<Leidos> ahora = Leer(estado);
        if (!ahora)
            return std::nullopt;
        return *ahora == leidos;
    };
    if (!leidos.isEmpty())
        return Escribir_Leidas(
            propietario, estado, siguen,
            [&] {
                return Consultas::Ejecutar(estado.baseKW(), QStringLiteral("DELETE FROM DBQXKWCT WHERE ") + Donde(),
                                           Clave(estado));
            },
            AccionUsuario::Aviso::Borrar, Cambiados(), resultado);
    // None read, none to delete: only what is stored now is asked.
    const std::optional<bool> ninguno = siguen();
    // An empty list still read now leaves `Hecho`, so the caller gets true though no statement was
    // run.
    AccionUsuario::Resultado r = AccionUsuario::Resultado::Hecho;
    if (!ninguno) {
        r = AccionUsuario::Resultado::Fallo;
    } else if (!*ninguno) {
        AccionUsuario::Avisa_Cambio(propietario, Cambiados());
        r = AccionUsuario::Resultado::Sin_Padre;
    }
    if (resultado)
        *resultado = r;
    return r == AccionUsuario::Resultado::Hecho;
}

std::optional<ReglasCriterios::FalloA> Valida_Guardados(const ModVarCon &estado)
{
    bool leida = false;
    const T_clsValA v = ClsKWVA().Recupera_Valoracion(estado.baseKW(), estado.nif(), estado.discrimi(),
                                                      estado.gtAccion.QXACNRO, &leida);
    if (!leida)
        return ReglasCriterios::FalloA{};
    // The centres are passed as a function, so they are queried only if the rule calls it.
    return ReglasCriterios::Valida_Centros(v.QXVA06IDE, {{}, [&] { return Existen(estado); }});
}

} // namespace kw04::CentrosAccion
