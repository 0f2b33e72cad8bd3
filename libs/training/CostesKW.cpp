/*
 * Sums the rows of a stored action into its five derived cost lines and combines them with the
 * three typed lines into the total. Reading goes through Leer, which fetches sums and typed lines
 * together; Grabar_Costes then recomputes the total and updates the action's row. No transaction
 * is opened here, so a caller that stores must hold one around the read and the update.
 */
#include "libs/training/CostesKW.h"
#include "platform/base/Numeros.h"

namespace kw {

namespace {

// The action's typed lines as stored and the sums of its rows, in the order of Costes (equipment
// owned, then other); each table's rows are read once.
const QString kLeer = QStringLiteral(
    "WITH k(nif, dis, nro) AS (SELECT ?, ?, ?)"
    " SELECT a.QXACCGES, a.QXACCCON, a.QXACCMD, pe.propio, pe.externo, lo.locales, eq.propios, eq.otros,"
    " gv.varios"
    " FROM k JOIN DBQXKWAC a ON a.QXACNIF = k.nif AND a.QXACDISCRIMI = k.dis AND a.QXACNRO = k.nro,"
    " (SELECT SUM(CASE QXPETIPE WHEN 'P' THEN QXPECOSHOR END) AS propio,"
    " SUM(CASE QXPETIPE WHEN 'E' THEN QXPECOSHOR END) AS externo"
    " FROM DBQXKWPE, k WHERE QXPENIF = k.nif AND QXPEDISCRIMI = k.dis AND QXPENRO = k.nro) pe,"
    " (SELECT SUM(QXLOAMIMP) AS locales"
    " FROM DBQXKWLO, k WHERE QXLONIF = k.nif AND QXLODISCRIMI = k.dis AND QXLONRO = k.nro) lo,"
    " (SELECT SUM(CASE QXEQTIPEQ WHEN 'P' THEN QXEQIMPIMP END) AS propios,"
    " SUM(CASE QXEQTIPEQ WHEN 'O' THEN QXEQIMPIMP END) AS otros"
    " FROM DBQXKWEQ, k WHERE QXEQNIF = k.nif AND QXEQDISCRIMI = k.dis AND QXEQNRO = k.nro) eq,"
    " (SELECT SUM(QXGVIMPORTE) AS varios"
    " FROM DBQXKWGV, k WHERE QXGVNIF = k.nif AND QXGVDISCRIMI = k.dis AND QXGVNRO = k.nro) gv");

const QString kGrabar = QStringLiteral(
    "UPDATE DBQXKWAC SET QXACCPP = ?, QXACCPE = ?, QXACCLOC = ?, QXACCEQU = ?, QXACCVAR = ?, QXACCOSTE = ?"
    " WHERE QXACNIF = ? AND QXACDISCRIMI = ? AND QXACNRO = ?");

double Centimos(const QVariant &suma)
{
    return Numeros::Redondea(suma.toDouble());
}

// The five lines the rows of the stored action `k` give, and its typed lines as stored into
// `guardada`; `hallada` tells whether the action is stored.
bool Leer(db::Connection &c, const Clave &k, Costes &costes, T_clsKW &guardada, bool &hallada, db::Error &error)
{
    QVariantList f;
    // Each sum subquery yields exactly one row even when nothing matches, so an action without
    // rows still gives one result row. No result row therefore means that the action itself is not
    // stored.
    if (!c.firstRow(kLeer, QVariantList{k.nif, k.discrimi, k.nro}, f, hallada, &error))
        return false;
    if (!hallada)
        return true;
    costes.QXACCPP = Centimos(f.value(3));
    costes.QXACCPE = Centimos(f.value(4));
    costes.QXACCLOC = Centimos(f.value(5));
    // Each half is rounded before adding: 10.004 and 20.004 give 10.00 + 20.00 = 30.00, not the
    // 30.01 of their raw sum. The outer rounding clears the binary residue of the addition.
    costes.QXACCEQU = Numeros::Redondea(Centimos(f.value(6)) + Centimos(f.value(7)));
    costes.QXACCVAR = Centimos(f.value(8));
    guardada.QXACCGES = f.value(0).toDouble();
    guardada.QXACCCON = f.value(1).toDouble();
    guardada.QXACCMD = f.value(2).toDouble();
    return true;
}

} // namespace

Costes Costes_De(const T_clsKW &a)
{
    return {a.QXACCPP, a.QXACCPE, a.QXACCLOC, a.QXACCEQU, a.QXACCVAR};
}

double Coste_Total(const T_clsKW &a)
{
    return Numeros::Redondea(a.QXACCPP + a.QXACCPE + a.QXACCGES + a.QXACCCON + a.QXACCMD + a.QXACCLOC + a.QXACCEQU
                             + a.QXACCVAR);
}

void Poner_Costes(T_clsKW &a, const Costes &c)
{
    a.QXACCPP = c.QXACCPP;
    a.QXACCPE = c.QXACCPE;
    a.QXACCLOC = c.QXACCLOC;
    a.QXACCEQU = c.QXACCEQU;
    a.QXACCVAR = c.QXACCVAR;
    // Must come last, because Coste_Total reads the five lines just assigned.
    a.QXACCOSTE = Coste_Total(a);
}

bool Leer_Costes(db::Connection &c, const Clave &clave, Costes &costes, bool &hallada, db::Error &error)
{
    T_clsKW guardada;
    return Leer(c, clave, costes, guardada, hallada, error);
}

bool Grabar_Costes(db::Connection &c, const Clave &k, Costes &costes, db::Error &error)
{
    Costes leidos;
    T_clsKW guardada;
    bool hallada = false;
    if (!Leer(c, k, leidos, guardada, hallada, error))
        return false;
    if (!hallada) {
        error = db::rowGone(db::RowChange::Store);
        return false;
    }
    // `guardada` holds the typed lines as stored, so the total written ignores typed values the
    // caller has not saved yet.
    Poner_Costes(guardada, leidos);
    if (!c.exec(kGrabar,
                QVariantList{leidos.QXACCPP, leidos.QXACCPE, leidos.QXACCLOC, leidos.QXACCEQU, leidos.QXACCVAR,
                             guardada.QXACCOSTE, k.nif, k.discrimi, k.nro},
                &error))
        return false;
    // The caller's figures change only once the update has succeeded.
    costes = leidos;
    return true;
}

} // namespace kw
