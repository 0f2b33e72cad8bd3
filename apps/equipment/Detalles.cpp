#include "apps/equipment/Detalles.h"
#include "apps/equipment/ModVarCon.h"
#include "libs/entity/clsAdo.h"
#include "platform/db/KeyedRows.h"

namespace xk04 {

namespace Detalles {

const QString kFamiliasEquipamiento = QStringLiteral("DBQXXKF1");
const QString kFamiliasGestion = QStringLiteral("DBQXXKF2");

namespace {

const QString kProyecto = QStringLiteral("QXPRNIF = ? AND QXPRDISCRIMI = ? AND QXPRIDPRO = ?");

QVariantList proyecto(const ModVarCon &var)
{
    return {var.nif(), var.discrimi(), var.gtProyecto.QXPRIDPRO};
}

// The project's key and codes, the first eight columns of every detail row.
const QStringList &columnasProyecto()
{
    static const QStringList c{QStringLiteral("QXPRNIF"),     QStringLiteral("QXPRDISCRIMI"),
                               QStringLiteral("QXPRSERV"),    QStringLiteral("QXPRTIPO"),
                               QStringLiteral("QXPRSUBTIPO"), QStringLiteral("QXPRANIO"),
                               QStringLiteral("QXPRNUMEXP"),  QStringLiteral("QXPRIDPRO")};
    return c;
}

QVariantList valoresProyecto(const ModVarCon &var)
{
    const T_clsXK &p = var.gtProyecto;
    return {p.QXPRNIF, p.QXPRDISCRIMI, p.QXPRSERV, p.QXPRTIPO, p.QXPRSUBTIPO, p.QXPRANIO, p.QXPRNUMEXP, p.QXPRIDPRO};
}

QVariant textoONulo(const QString &t)
{
    return t.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(t);
}

// Runs one statement that must touch exactly one row; anything else is told and answers false.
bool unaFila(const ModVarCon &var, const QString &sql, const QVariantList &valores)
{
    clsAdo ado;
    db::Connection c;
    if (!ado.ConectaADO(c, var.baseXK()))
        return false;
    int filas = 0;
    bool ok = ado.Ejecuta(c, sql, valores, &filas);
    if (ok && filas != 1) {
        ado.Informa(db::rowGone());
        ok = false;
    }
    ado.DesConectaADO(c);
    return ok;
}

// Inserts a detail row (the project's columns, then its own) or changes the row found by `clave`.
bool graba(const ModVarCon &var, const QString &tabla, const QStringList &columnas, const QVariantList &valores,
           bool nueva, const QString &clave, const QVariant &valorClave)
{
    if (nueva) {
        const QStringList todas = columnasProyecto() + columnas;
        QStringList marcas;
        for (qsizetype i = 0; i < todas.size(); ++i)
            marcas << QStringLiteral("?");
        return unaFila(var,
                       QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabla, todas.join(u','), marcas.join(u',')),
                       valoresProyecto(var) + valores);
    }
    QStringList puestas;
    for (const QString &c : columnasProyecto() + columnas)
        puestas << c + QStringLiteral(" = ?");
    return unaFila(var,
                   QStringLiteral("UPDATE %1 SET %2 WHERE %3 AND %4 = ?")
                       .arg(tabla, puestas.join(QStringLiteral(", ")), kProyecto, clave),
                   valoresProyecto(var) + valores + proyecto(var) + QVariantList{valorClave});
}

} // namespace

db::Parent Fila(const ModVarCon &var, const QString &tabla, const QString &columna, const QVariant &valor)
{
    return {tabla, {{QStringLiteral("QXPRNIF"), QStringLiteral("QXPRDISCRIMI"), QStringLiteral("QXPRIDPRO"), columna},
                    proyecto(var) + QVariantList{valor}}};
}

QString Consulta_Familias(const QString &tabla, int idioma)
{
    const bool gestion = tabla == kFamiliasGestion;
    return QStringLiteral("SELECT F.QXPRNIF, F.QXPRDISCRIMI, F.QXPRSERV, F.QXPRTIPO, F.QXPRSUBTIPO, F.QXPRANIO,"
                          " F.QXPRNUMEXP, F.QXPRIDPRO, F.QXPRIDFA,"
                          " F.QXPRIDFA || ' - ' || COALESCE(T.%1, '')"
                          " || CASE WHEN COALESCE(F.QXPRDEOT, '') = '' THEN '' ELSE ' - ' || F.QXPRDEOT END AS DESCRIP,"
                          " F.%2, F.QXPRDEOT%3"
                          " FROM %4 F LEFT JOIN Tabla_Familias T ON T.CODIGO = F.QXPRIDFA"
                          " WHERE F.QXPRNIF = ? AND F.QXPRDISCRIMI = ? AND F.QXPRIDPRO = ? ORDER BY F.QXPRIDFA")
        .arg(idioma == 1 ? QStringLiteral("DESC_CAS") : QStringLiteral("DESC_EUS"),
             gestion ? QStringLiteral("QXPRNCUR") : QStringLiteral("QXPRNALU"),
             gestion ? QStringLiteral(", F.QXPRANX2") : QString(), tabla);
}

std::optional<QStringList> Familias_Disponibles(const ModVarCon &var, const QString &tabla, const QString &propia)
{
    clsAdo ado;
    db::Connection c;
    if (!ado.ConectaADO(c, var.baseXK()))
        return std::nullopt;
    db::Recordset rs;
    const QString nombre = var.idioma() == 1 ? QStringLiteral("DESC_CAS") : QStringLiteral("DESC_EUS");
    std::optional<QStringList> entradas;
    if (ado.RsADO(rs, c,
                  QStringLiteral("SELECT CODIGO, %1 FROM Tabla_Familias WHERE CODIGO NOT IN"
                                 " (SELECT QXPRIDFA FROM %2 WHERE %3 AND QXPRIDFA <> COALESCE(?, '')) ORDER BY CODIGO")
                      .arg(nombre, tabla, kProyecto),
                  proyecto(var) + QVariantList{propia})) {
        entradas.emplace();
        for (; !rs.eof(); rs.moveNext())
            *entradas << rs.field(QStringLiteral("CODIGO")).toString() + QStringLiteral(" - ")
                             + rs.field(nombre).toString();
    }
    ado.DesConectaADO(c);
    return entradas;
}

Cod_Retorno Familia_Usada(const ModVarCon &var, const QString &tabla, const QString &codigo, const QString &propia)
{
    return clsAdo().Busca(
        var.baseXK(),
        QStringLiteral("SELECT QXPRIDFA FROM %1 WHERE %2 AND QXPRIDFA = ? AND QXPRIDFA <> COALESCE(?, '')").arg(tabla, kProyecto),
        proyecto(var) + QVariantList{codigo, propia});
}

bool Graba_Familia(const ModVarCon &var, const QString &tabla, const QString &anterior, const Familia &f)
{
    const bool gestion = tabla == kFamiliasGestion;
    QStringList columnas{QStringLiteral("QXPRIDFA"), gestion ? QStringLiteral("QXPRNCUR") : QStringLiteral("QXPRNALU"),
                         QStringLiteral("QXPRDEOT")};
    QVariantList valores{f.codigo, f.numero, textoONulo(f.otra)};
    if (gestion) {
        columnas << QStringLiteral("QXPRANX2");
        valores << (f.anexo2 ? 1 : 0);
    }
    return graba(var, tabla, columnas, valores, anterior.isEmpty(), QStringLiteral("QXPRIDFA"), anterior);
}

bool Graba_Subvencion(const ModVarCon &var, bool nueva, qint32 numero, const QString &ejercicio,
                      const QString &organismo, double solicitado, double concedido)
{
    return graba(var, QStringLiteral("DBQXXKSC"),
                 {QStringLiteral("QXPRIDSC"), QStringLiteral("QXPREJER"), QStringLiteral("QXPRORGA"),
                  QStringLiteral("QXPRIMPS"), QStringLiteral("QXPRIMPC")},
                 {numero, ejercicio, organismo, solicitado, concedido}, nueva, QStringLiteral("QXPRIDSC"), numero);
}

bool Graba_Empresa(const ModVarCon &var, bool nueva, qint32 numero, const QString &cif, const QString &nombre,
                   const QString &persona, const QString &telefono)
{
    return graba(var, QStringLiteral("DBQXXKEP"),
                 {QStringLiteral("QXPRIDEP"), QStringLiteral("QXPRECIF"), QStringLiteral("QXPRENOM"),
                  QStringLiteral("QXPRPNOM"), QStringLiteral("QXPRTCON")},
                 {numero, cif, nombre, persona, telefono}, nueva, QStringLiteral("QXPRIDEP"), numero);
}

bool Borra_Subvencion(const ModVarCon &var, qint32 numero)
{
    return unaFila(var, QStringLiteral("DELETE FROM DBQXXKSC WHERE %1 AND QXPRIDSC = ?").arg(kProyecto),
                   proyecto(var) + QVariantList{numero});
}

bool Borra_Empresa(const ModVarCon &var, qint32 numero)
{
    return unaFila(var, QStringLiteral("DELETE FROM DBQXXKEP WHERE %1 AND QXPRIDEP = ?").arg(kProyecto),
                   proyecto(var) + QVariantList{numero});
}

} // namespace Detalles

} // namespace xk04
