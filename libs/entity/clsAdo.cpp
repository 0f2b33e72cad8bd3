/*
 * Turns failures of the database layer into one report and a simple answer. Methods that reach a
 * database gather the failure in a local db::Error and pass it to Informa, which adds the product
 * name. Callers connect, open or execute, then disconnect; Busca does the whole round itself.
 */
#include "libs/entity/clsAdo.h"
#include "platform/base/Textos.h"
#include "platform/sys/ErrorReporter.h"

namespace {

// Text of a check that could not be made, among the texts of the platform parts.
constexpr int kSinComprobar = 30;

} // namespace

clsAdo::clsAdo(QString producto) : m_producto(std::move(producto)) {}

void clsAdo::Informa(const db::Error &error, const QString &antes) const
{
    if (!error.told)
        ErrorReporter::report(m_producto, antes.isEmpty() ? error.text() : antes + u'\r' + error.text(),
                              ErrorReporter::Icon::Critical);
}

Cod_Retorno clsAdo::Busca(const QString &base, const QString &sql, const QVariantList &parametros,
                          QVariantList *fila) const
{
    db::Connection c;
    db::Error e;
    QVariantList leida;
    bool hallada = false;
    // Stops at the first failing step, so e describes that step and hallada counts only when leido
    // is true.
    const bool leido = c.openShared(base, &e) && c.firstRow(sql, parametros, leida, hallada, &e);
    // Closed without an error argument, so e still holds the read's failure for the report below.
    c.close();
    // Emptied on failure or no match, so the caller's earlier values never pass for a result.
    if (fila)
        *fila = leido && hallada ? leida : QVariantList{};
    if (!leido) {
        Informa(e, Textos::Texto_Comun(kSinComprobar, Textos::Letra_Idioma()));
        return Cod_Retorno::Error;
    }
    return hallada ? Cod_Retorno::Existe : Cod_Retorno::NoExiste;
}

bool clsAdo::ConectaADO(db::Connection &conexion, const QString &base, const QString &)
{
    db::Error e;
    if (!conexion.openShared(base, &e)) {
        Informa(e);
        return false;
    }
    return true;
}

bool clsAdo::DesConectaADO(db::Connection &conexion)
{
    db::Error e;
    if (!conexion.close(&e)) {
        Informa(e);
        return false;
    }
    return true;
}

bool clsAdo::RsADO(db::Recordset &rs, db::Connection &conexion, const QString &sql,
                   const QVariantList &parametros)
{
    db::Error e;
    if (!rs.open(conexion, sql, parametros, &e)) {
        Informa(e);
        return false;
    }
    return true;
}

bool clsAdo::Ejecuta(db::Connection &conexion, const QString &sql, const QVariantList &parametros, int *filas)
{
    db::Error e;
    if (!conexion.exec(sql, parametros, &e, filas)) {
        Informa(e);
        return false;
    }
    return true;
}

QString clsAdo::Nombre_Fichero(const QString &ruta)
{
    // The last separator of either kind counts: "C:\a/b.db" gives "b.db".
    const qsizetype i = std::max(ruta.lastIndexOf(u'\\'), ruta.lastIndexOf(u'/'));
    return i < 0 ? ruta : ruta.mid(i + 1);
}

QString clsAdo::Ruta_Fichero(const QString &ruta)
{
    // The separator stays, so "C:\a/b.db" gives "C:\a/" and both parts join back into the path.
    const qsizetype i = std::max(ruta.lastIndexOf(u'\\'), ruta.lastIndexOf(u'/'));
    return i < 0 ? QString() : ruta.left(i + 1);
}
