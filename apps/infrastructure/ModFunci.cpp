/*
 * Judges whether an application is complete and works out the subsidy ceiling that the judgement
 * needs. Regla_De_Campos looks at the project record alone, Regla_De_Hechos weighs it against its
 * items, and Proyecto_Completo runs both on a stored row, fetching the item data through the two
 * queries. No state is kept between calls. The rules report just the first failure, so their order
 * decides what the user is told. An empty optional means "passed" from a rule but "could not be
 * read" from a query, and callers must not mix the two.
 */
#include "apps/infrastructure/ModFunci.h"
#include "apps/infrastructure/Consultas.h"
#include "libs/common/ModDNI.h"
#include "libs/common/Numeros.h"
#include "platform/db/Recordset.h"

#include <cmath>
#include <iterator>

namespace jz04 {

namespace ModFunci {

namespace {

constexpr int kIncompletos = 6004;
constexpr int kIncorrectos = 6005;

// The rows of a project's items; false when the database cannot be read.
bool Recorrer_Hechos(const QString &base, const QString &columnas, const QString &desde, const QString &nif,
                     const QString &discrimi, const QString &subtipo, qint32 nro,
                     const std::function<void(const db::Recordset &)> &leer)
{
    // The column list and table text go straight into the SQL, so they must be fixed text from the
    // code; the project's key is bound. The key columns carry the table name because a caller may
    // join another table.
    return Consultas::Leer(base,
                           QStringLiteral("SELECT %1 FROM %2 WHERE DBQX70HS.QXPRNIF = ? AND DBQX70HS.QXPRDISCRIMI = ?"
                                          " AND DBQX70HS.QXPRSUBTIPO = ? AND DBQX70HS.QXPRIDPRO = ?")
                               .arg(columnas, desde),
                           {nif, discrimi, subtipo, nro}, leer);
}

} // namespace

std::optional<Fallo> Regla_De_Campos(const T_clsJZ &p)
{
    struct Regla {
        bool falla;
        int titulo;
        int texto;
        int pagina;
        const char *control;
    };
    // All conditions are worked out before the loop looks at any, so each must cope with empty
    // values. A field's empty check stands before its length or letter check, so an empty value
    // gets its own message. The position gives the rule number: an empty QXPRDNIRESP at index 1 is
    // rule 2. A row added here shifts the later numbers and would collide with the fixed 22 to 24
    // below.
    const Regla reglas[] = {
        {p.QXPRDESPRO.isEmpty(), kIncompletos, 5126, 1, "QXPRDESPRO"},
        {p.QXPRDNIRESP.isEmpty(), kIncompletos, 5101, 1, "QXPRDNIRESP"},
        {p.QXPRLETRARESP.isEmpty(), kIncompletos, 5102, 1, "QXPRLETRARESP"},
        {p.QXPRLETRARESP != Letra_Esperada(p.QXPRDNIRESP), kIncorrectos, 5103, 1, "QXPRLETRARESP"},
        {p.QXPRRESP.isEmpty(), kIncompletos, 5104, 1, "QXPRRESP"},
        {p.QXPRDOMRES.isEmpty(), kIncompletos, 5105, 1, "QXPRDOMRES"},
        {p.QXPRMUNRES.isEmpty(), kIncompletos, 5106, 1, "QXPRMUNRES"},
        {p.QXPRMUNRES.size() < 5, kIncorrectos, 5107, 1, "QXPRMUNRES"},
        {p.QXPRCPRES.isEmpty(), kIncompletos, 5108, 1, "QXPRCPRES"},
        {p.QXPRCPRES.size() < 5, kIncorrectos, 5109, 1, "QXPRCPRES"},
        {p.QXPRTFNORES.isEmpty(), kIncompletos, 5110, 1, "QXPRTFNORES"},
        {p.QXPRACTUA_TXT.isEmpty(), kIncompletos, 5111, 1, "QXPRACTUA_TXT"},
        {p.QXPRACTUA_DESC.isEmpty(), kIncompletos, 5112, 1, "QXPRACTUA_DESC"},
        {p.QXPRACTUA_DOMI.isEmpty(), kIncompletos, 5113, 1, "QXPRACTUA_DOMI"},
        {p.QXPRACTUA_MUNI.isEmpty(), kIncompletos, 5114, 1, "QXPRACTUA_MUNI"},
        {p.QXPRACTUA_MUNI.size() < 5, kIncompletos, 5107, 1, "QXPRACTUA_MUNI"},
        {p.QXPRACTUA_CPOS.isEmpty(), kIncompletos, 5115, 1, "QXPRACTUA_CPOS"},
        {p.QXPRACTUA_CPOS.size() < 5, kIncompletos, 5109, 1, "QXPRACTUA_CPOS"},
        {p.QXPRFFIN.toInt() == 0, kIncompletos, 5121, 3, "QXPRFFIN"},
        {p.QXPRFINAN_ORB == 0, kIncompletos, 5122, 3, "QXPRFINAN_ORB"},
        {p.QXPREPIGRAFE.isEmpty(), kIncompletos, 5123, 4, "QXPREPIGRAFE"},
    };
    for (int i = 0; i < int(std::size(reglas)); ++i) {
        const Regla &r = reglas[i];
        if (r.falla)
            return Fallo{i + 1, r.titulo, r.texto, r.pagina, QLatin1String(r.control)};
    }
    return std::nullopt;
}

std::optional<Fallo> Regla_De_Hechos(const T_clsJZ &p, bool tieneHechos, qint64 maximo)
{
    if (!tieneHechos)
        return Fallo{22, kIncorrectos, 5203, 0, {}};
    // Money is compared in cents, so amounts that print alike compare alike.
    const qint64 solicitado = Numeros::Centimos(p.QXPRFINAN_ORB);
    // The ceiling is in whole euros and the request in cents: with a ceiling of 1500, a request of
    // 1500.00 passes (150000 against 150000) and 1500.01 fails.
    if (maximo * 100 < solicitado)
        return Fallo{23, kIncorrectos, 5204, 3, QStringLiteral("QXPRFINAN_ORB")};
    const qint64 financiacion = Numeros::Centimos(p.QXPRFINAN_MUNI) + solicitado + Numeros::Centimos(p.QXPRFINAN_OTROS);
    // The match must be exact: 400.00 + 500.00 + 100.00 passes against items of 1000.00, and one
    // cent more or less fails.
    if (financiacion != Numeros::Centimos(p.QXPRIMPHS))
        return Fallo{24, kIncorrectos, 5205, 3, QStringLiteral("QXPRFINAN_MUNI")};
    return std::nullopt;
}

QString Letra_Esperada(const QString &dni)
{
    // The foreigner test sees the number as typed, while the letter is worked out with a 0 put
    // before it.
    return ModDNI::Calcula_Letra(ModDNI::Es_Extranjero(dni), QString(), u'0' + dni);
}

int Codigo_Municipio(const QString &codigo)
{
    if (codigo.isEmpty())
        return -1;
    // Digits are checked before length, so "12A" answers 5028 and "1234" answers 5033. Only the
    // characters 0 to 9 pass, not the digits of other scripts.
    for (QChar c : codigo) {
        if (c < u'0' || c > u'9')
            return 5028;
    }
    return codigo.size() == 5 ? 0 : 5033;
}

std::optional<bool> Proyecto_Completo(const QString &base, const T_clsJZ &fila)
{
    // Items that could not be read judge nothing, neither complete nor incomplete.
    const bool campos = !Regla_De_Campos(fila);
    // The items are read even when a field rule has already failed, so an unreadable database
    // gives no answer rather than false. The ceiling, a second query, is read only if the outcome
    // still depends on it.
    const std::optional<bool> hechos =
        Tiene_Hechos(base, fila.QXPRNIF, fila.QXPRDISCRIMI, fila.QXPRSUBTIPO, fila.QXPRIDPRO);
    if (!hechos)
        return std::nullopt;
    if (!campos || !*hechos)
        return false;
    const std::optional<qint64> maximo =
        Importe_Maximo(base, fila.QXPRNIF, fila.QXPRDISCRIMI, fila.QXPRSUBTIPO, fila.QXPRIDPRO);
    if (!maximo)
        return std::nullopt;
    return !Regla_De_Hechos(fila, *hechos, *maximo);
}

bool Proyecto_Sin_Cambios(const T_clsJZ &p, const T_clsJZ &g)
{
    // A field missing from this chain can change without being noticed, so a new editable field
    // must be added here. QXPRFFIN is compared as a number, the way rule 19 reads it.
    return p.QXPRDESPRO == g.QXPRDESPRO && p.QXPRDNIRESP == g.QXPRDNIRESP && p.QXPRLETRARESP == g.QXPRLETRARESP
        && p.QXPRRESP == g.QXPRRESP && p.QXPRDOMRES == g.QXPRDOMRES && p.QXPRMUNRES == g.QXPRMUNRES
        && p.QXPRCPRES == g.QXPRCPRES && p.QXPRTFNORES == g.QXPRTFNORES && p.QXPRFAXRES == g.QXPRFAXRES
        && p.QXPRMAILRES == g.QXPRMAILRES && p.QXPRACTUA_TXT == g.QXPRACTUA_TXT
        && p.QXPRACTUA_DESC == g.QXPRACTUA_DESC && p.QXPRACTUA_DOMI == g.QXPRACTUA_DOMI
        && p.QXPRACTUA_MUNI == g.QXPRACTUA_MUNI && p.QXPRACTUA_CPOS == g.QXPRACTUA_CPOS
        && p.QXPRTIPOACTUACION == g.QXPRTIPOACTUACION && p.QXPRCATEGORIA == g.QXPRCATEGORIA
        && p.QXPREDIS_H == g.QXPREDIS_H && p.QXPREDIS_M == g.QXPREDIS_M && p.QXPRPDIR_M == g.QXPRPDIR_M
        && p.QXPRPIND_M == g.QXPRPIND_M && p.QXPRPDIR_H == g.QXPRPDIR_H && p.QXPRPIND_H == g.QXPRPIND_H
        && p.QXPRBONI == g.QXPRBONI && p.QXPRFFIN.toInt() == g.QXPRFFIN.toInt()
        && p.QXPRFINAN_MUNI == g.QXPRFINAN_MUNI && p.QXPRFINAN_ORB == g.QXPRFINAN_ORB
        && p.QXPRFINAN_OTROS == g.QXPRFINAN_OTROS && p.QXPREPIGRAFE == g.QXPREPIGRAFE;
}

bool Totales_Sin_Cambios(const T_clsHS &hs, const T_clsHS &g)
{
    // Only these two amounts count; a difference in another field of the item is not seen.
    return hs.QXPRIMP2004 == g.QXPRIMP2004 && hs.QXPRIMP2005 == g.QXPRIMP2005;
}

std::optional<bool> Tiene_Hechos(const QString &base, const QString &nif, const QString &discrimi,
                                 const QString &subtipo, qint32 nro)
{
    // Stays false when the query succeeds without rows, which is a real "no" and not a failed
    // read.
    bool hay = false;
    if (!Recorrer_Hechos(base, QStringLiteral("QXPRIDHS"), QStringLiteral("DBQX70HS"), nif, discrimi, subtipo, nro,
                         [&](const db::Recordset &) { hay = true; }))
        return std::nullopt;
    return hay;
}

std::optional<qint64> Importe_Maximo(const QString &base, const QString &nif, const QString &discrimi,
                                     const QString &subtipo, qint32 nro)
{
    double suma = 0;
    bool alguno = false;
    // The left join keeps items whose code has no match in the table; they arrive with a null
    // percentage.
    if (!Recorrer_Hechos(base, QStringLiteral("QXPRIMPTOTAL, PORCENTAJE"),
                         QStringLiteral("DBQX70HS LEFT JOIN Tabla_Clasificacion_Accion ON QXPRIDHS = CODCLAS"), nif,
                         discrimi, subtipo, nro, [&](const db::Recordset &rs) {
                             const QVariant total = rs.field(QStringLiteral("QXPRIMPTOTAL"));
                             const QVariant porcentaje = rs.field(QStringLiteral("PORCENTAJE"));
                             if (total.isNull() || porcentaje.isNull())
                                 return; // an item without a percentage adds nothing
                             // Cents times percentage: 1000.00 at 50 adds 100000 * 50 = 5000000,
                             // which ends as 500 euros. The sum is rounded once at the end: two
                             // items of 1.00 at 40 give 8000, so 1 euro, where rounding each would
                             // give 0.
                             suma += double(Numeros::Centimos(total.toDouble())) * porcentaje.toDouble();
                             alguno = true;
                         }))
        return std::nullopt;
    // With nothing to sum the ceiling is 0, so rule 23 then refuses a request of even one cent.
    return alguno ? Euros_Redondeados(suma) : 0;
}

// 25000 is 2.5 and gives 2, while 35000 is 3.5 and gives 4.
qint64 Euros_Redondeados(double diezmilesimas)
{
    // The default rounding of the machine takes a half to the even neighbour.
    return qint64(std::nearbyint(diezmilesimas / 10000.0));
}

} // namespace ModFunci

} // namespace jz04
