/*
 * Builds one UNION query over the programme tables and runs it to list the current entity's
 * validated applications. Leer opens the main database, attaches the others under the aliases that
 * the table names in kSelects use, then runs the text of Consulta with the values of Parametros.
 * Both of these walk kSelects from first to last, which keeps each question mark paired with its
 * value. Numeros_Elegidos does not query: it takes the numbers from the selection already held in
 * gcSolicitudes.
 */
#include "apps/umbrella/ListaSolicitudes.h"
#include "platform/db/Connection.h"

#include <QSqlQuery>

namespace ListaSolicitudes {

namespace {

// Consulta joins the pieces as cabecera, columnas, FROM tabla, WHERE nif and discrimi,
// condiciones. That is why columnas starts with its own comma and condiciones with its own " AND".
// Every entry must yield the same five columns in the same order, because UNION matches them by
// position and so does Leer.
struct Select {
    const char *cabecera;    // programme, code and title
    const char *columnas;    // description and number
    const char *tabla;       // table, in its database's alias
    const char *nif;         // entity key columns
    const char *discrimi;
    const char *condiciones; // validated (and line)
};

// One SELECT per programme and line, in the order 70, WQ, 80, ES, ILC, ILI, XK, KW.
const Select kSelects[] = {
    {"SELECT 'Jozvari' AS DESCAYUDA, '70' AS AYUDA, 'Jozvari (70)' AS TITULO",
     ", QXPRDESPRO AS DESCRIPCION, CAST(QXPRIDPRO AS TEXT) AS CODIGO", "jz.DBQX70PR",
     "QXPRNIF", "QXPRDISCRIMI", " AND QXPRVALIDADO <> 0"},
    {"SELECT 'Wuquenak' AS DESCAYUDA, 'WQ' AS AYUDA, 'Wuquenak (WQ)' AS TITULO",
     ", 'Wuquenaren egitaramua / Programa Wuquena' AS DESCRIPCION, CAST(QXPRIDPRO AS TEXT) AS CODIGO",
     "wq.DBQXWQPR", "QXPRNIF", "QXPRDISCRIMI", " AND QXPRVALIDADO <> 0"},
    {"SELECT 'Zajoral' AS DESCAYUDA, '80' AS AYUDA, 'Zajoral (80)' AS TITULO",
     ", 'Lanaren egonkortasuna eta kalitatearen hobekuntza sustatzea / Fomento de la estabilidad"
     " y mejora de la calidad en el empleo' AS DESCRIPCION, '1' AS CODIGO",
     "main.DBQX80PR", "QXZJ_NIF", "QXZJ_DISCRIMI", " AND QXZJ_VALIDADO <> 0"},
    {"SELECT 'Zajoral' AS DESCAYUDA, 'ES' AS AYUDA, 'Zajoral (ES)' AS TITULO",
     ", substr(QXZJ_DESCRIP, 1, 150) AS DESCRIPCION, '1' AS CODIGO", "main.DBQXESPR",
     "QXZJ_NIF", "QXZJ_DISCRIMI", " AND QXZJ_VALIDADO <> 0"},
    {"SELECT 'Zajoral' AS DESCAYUDA, 'ILC' AS AYUDA, 'Zajoral (ILC)' AS TITULO",
     ", QXZJ_DENCOR AS DESCRIPCION, CAST(QXZJ_IDPRO AS TEXT) AS CODIGO", "main.DBQXILPR",
     "QXZJ_NIF", "QXZJ_DISCRIMI", " AND QXZJ_ACCI = 'C' AND QXZJ_VALIDADO <> 0"},
    {"SELECT 'Zajoral' AS DESCAYUDA, 'ILI' AS AYUDA, 'Zajoral (ILI)' AS TITULO",
     ", QXZJ_DENCOR AS DESCRIPCION, CAST(QXZJ_IDPRO AS TEXT) AS CODIGO", "main.DBQXILPR",
     "QXZJ_NIF", "QXZJ_DISCRIMI", " AND QXZJ_ACCI = 'I' AND QXZJ_VALIDADO <> 0"},
    {"SELECT 'Xekuna' AS DESCAYUDA, 'XK' AS AYUDA, 'Xekuna (XK)' AS TITULO",
     ", QXPRDESPRO AS DESCRIPCION, CAST(QXPRIDPRO AS TEXT) AS CODIGO", "xk.DBQXXKPR",
     "QXPRNIF", "QXPRDISCRIMI", " AND QXPRVALIDADO <> 0"},
    {"SELECT 'Kawira' AS DESCAYUDA, 'KW' AS AYUDA, 'Kawira (KW)' AS TITULO",
     ", QXACDENOM AS DESCRIPCION, CAST(QXACNRO AS TEXT) AS CODIGO", "kw.DBQXKWAC",
     "QXACNIF", "QXACDISCRIMI", " AND QXACVAL = '1'"},
};

// The printed list names the business-centre programme in its own words.
const char *kCabeceraWQImpresa = "SELECT 'Wuquen' AS DESCAYUDA, 'WQ' AS AYUDA, 'Wuquen (WQ)' AS TITULO";
// Stands in for the columnas of the WQ entry, so it has to keep the same two columns, DESCRIPCION
// and CODIGO.
const char *kColumnasWQImpresa =
    ", 'Wuquenaren egitaramua / Porgrama Wuquena' AS DESCRIPCION, CAST(QXPRIDPRO AS TEXT) AS CODIGO";

QString texto(const QVariant &v)
{
    return v.isNull() ? QString() : v.toString();
}

} // namespace

QString Base_Principal()
{
    return ModVaCo::Base("BASZJ");
}

// Each alias must equal the prefix used in the tabla entries of kSelects, such as "jz" for
// jz.DBQX70PR. The tables prefixed "main" belong to the database opened first and need no entry
// here.
QList<QPair<QString, QString>> Adjuntas()
{
    using ModVaCo::Base;
    return {{QStringLiteral("jz"), Base("BASJZ")},
            {QStringLiteral("wq"), Base("BASWQ")},
            {QStringLiteral("xk"), Base("BASXK")},
            {QStringLiteral("kw"), Base("BASKW")}};
}

QString Consulta(bool paraImprimir)
{
    QStringList selects;
    for (const Select &s : kSelects) {
        // The entry is recognised by its table and not by its position, so kSelects can be
        // reordered without touching this test.
        const bool wq = QLatin1String(s.tabla) == QLatin1String("wq.DBQXWQPR");
        // Only constant names go into the text; the entity's key is bound through the two question
        // marks.
        selects << QLatin1String(paraImprimir && wq ? kCabeceraWQImpresa : s.cabecera)
                       + QLatin1String(paraImprimir && wq ? kColumnasWQImpresa : s.columnas)
                       + QStringLiteral(" FROM %1 WHERE %2 = ? AND %3 = ?")
                             .arg(QLatin1String(s.tabla), QLatin1String(s.nif), QLatin1String(s.discrimi))
                       + QLatin1String(s.condiciones);
    }
    return selects.join(QStringLiteral(" UNION "));
}

QVariantList Parametros()
{
    QVariantList p;
    // Two values per SELECT, NIF before DISCRIMI as in the WHERE clause: the eight entries give
    // sixteen values.
    for (size_t i = 0; i < std::size(kSelects); ++i)
        p << ModVaCo::gtEntidad.DG_NIF << ModVaCo::gtEntidad.DG_DISCRIMI;
    return p;
}

QList<Solicitud> Leer(bool paraImprimir)
{
    QList<Solicitud> lista;
    db::Connection c;
    db::Error e;
    // From here each step runs only if the ones before it succeeded, so after a failure no later
    // call touches `e`, and the error reported is that of the step that failed.
    bool bien = c.open(Base_Principal(), &e);
    for (const auto &[alias, ruta] : Adjuntas())
        bien = bien && c.attach(ruta, alias, &e);
    // Declared after the connection, so it is destroyed before the connection it works on.
    QSqlQuery q(c.database());
    bien = bien && c.query(q, Consulta(paraImprimir), Parametros(), &e);
    if (!bien) {
        ModVaCo::gcAdo->Informa(e);
        return lista;
    }
    // Columns are read by position: 1 is AYUDA, 4 is CODIGO and 3 is DESCRIPCION. The programme
    // and the title, 0 and 2, are not kept.
    while (q.next())
        lista << Solicitud{texto(q.value(1)), texto(q.value(4)), false, texto(q.value(3))};
    return lista;
}

QList<int> Numeros_Elegidos(const QStringList &ayudas)
{
    QList<int> lista;
    for (const Solicitud &s : std::as_const(ModVaCo::gcSolicitudes)) {
        bool ok = false;
        const int n = s.CODIGO.toInt(&ok);
        // Chosen entries with the codes "7", "x" and "12" give 7 and 12: without the check of
        // `ok`, "x" would come through as 0.
        if (s.Elegida && ok && ayudas.contains(s.AYUDA))
            lista << n;
    }
    return lista;
}

} // namespace ListaSolicitudes
