#include "libs/training/CostesKW.h"
#include "platform/base/Numeros.h"

namespace kw {

namespace {

// The action's typed lines as stored and the sums of its rows, in the order of Costes.
const QString kLeer = QStringLiteral(
    "SELECT a.QXACCGES, a.QXACCCON, a.QXACCMD,"
    " (SELECT SUM(QXPECOSHOR) FROM DBQXKWPE WHERE QXPENIF = a.QXACNIF AND QXPEDISCRIMI = a.QXACDISCRIMI"
    " AND QXPENRO = a.QXACNRO AND QXPETIPE = 'P'),"
    " (SELECT SUM(QXPECOSHOR) FROM DBQXKWPE WHERE QXPENIF = a.QXACNIF AND QXPEDISCRIMI = a.QXACDISCRIMI"
    " AND QXPENRO = a.QXACNRO AND QXPETIPE = 'E'),"
    " (SELECT SUM(QXLOAMIMP) FROM DBQXKWLO WHERE QXLONIF = a.QXACNIF AND QXLODISCRIMI = a.QXACDISCRIMI"
    " AND QXLONRO = a.QXACNRO),"
    " (SELECT SUM(QXEQIMPIMP) FROM DBQXKWEQ WHERE QXEQNIF = a.QXACNIF AND QXEQDISCRIMI = a.QXACDISCRIMI"
    " AND QXEQNRO = a.QXACNRO AND QXEQTIPEQ = 'P'),"
    " (SELECT SUM(QXEQIMPIMP) FROM DBQXKWEQ WHERE QXEQNIF = a.QXACNIF AND QXEQDISCRIMI = a.QXACDISCRIMI"
    " AND QXEQNRO = a.QXACNRO AND QXEQTIPEQ = 'O'),"
    " (SELECT SUM(QXGVIMPORTE) FROM DBQXKWGV WHERE QXGVNIF = a.QXACNIF AND QXGVDISCRIMI = a.QXACDISCRIMI"
    " AND QXGVNRO = a.QXACNRO)"
    " FROM DBQXKWAC a WHERE a.QXACNIF IS ? AND a.QXACDISCRIMI IS ? AND a.QXACNRO IS ?");

const QString kGrabar = QStringLiteral(
    "UPDATE DBQXKWAC SET QXACCPP = ?, QXACCPE = ?, QXACCLOC = ?, QXACCEQU = ?, QXACCVAR = ?, QXACCOSTE = ?"
    " WHERE QXACNIF IS ? AND QXACDISCRIMI IS ? AND QXACNRO IS ?");

double Centimos(const QVariant &suma)
{
    return Numeros::Redondea(suma.toDouble());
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
    a.QXACCOSTE = Coste_Total(a);
}

bool Grabar_Costes(db::Connection &c, const Clave &k, Costes &costes, db::Error &error)
{
    const QVariantList clave{k.nif, k.discrimi, k.nro};
    QVariantList f;
    bool hallada = false;
    if (!c.firstRow(kLeer, clave, f, hallada, &error))
        return false;
    if (!hallada) {
        error = db::rowGone();
        return false;
    }
    Costes leidos;
    leidos.QXACCPP = Centimos(f.value(3));
    leidos.QXACCPE = Centimos(f.value(4));
    leidos.QXACCLOC = Centimos(f.value(5));
    leidos.QXACCEQU = Numeros::Redondea(Centimos(f.value(6)) + Centimos(f.value(7)));
    leidos.QXACCVAR = Centimos(f.value(8));
    T_clsKW guardada;
    guardada.QXACCGES = f.value(0).toDouble();
    guardada.QXACCCON = f.value(1).toDouble();
    guardada.QXACCMD = f.value(2).toDouble();
    Poner_Costes(guardada, leidos);
    if (!c.exec(kGrabar,
                QVariantList{leidos.QXACCPP, leidos.QXACCPE, leidos.QXACCLOC, leidos.QXACCEQU, leidos.QXACCVAR,
                             guardada.QXACCOSTE}
                    + clave,
                &error))
        return false;
    costes = leidos;
    return true;
}

} // namespace kw
