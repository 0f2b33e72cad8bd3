// Checks of the general-data screen run when a box is left: letter case, lookups of the
// municipality and activity codes, DNI letters, bank check digits and staff totals.
#include "apps/umbrella/FrmDatos.h"
#include "apps/umbrella/ModVaCo.h"
#include "libs/common/ModDNI.h"
#include "libs/common/ModUtil.h"
#include "libs/common/Numeros.h"
#include "libs/common/Textos.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <cmath>

namespace {

// Normalises the box being left and judges it by its index, also filling the labels that depend on
// it. Dato_Salida is the entry: it rewrites the letter case first, then hands codes to
// Busca_Municipio or Busca_CNAE, letters to Comprueba_Letra, bank boxes to Comprueba_Banco and
// staff counts to Calcula_Totales. Lookups share Primera_Fila, which opens and closes its own
// connection for each query. Boxes checked in groups read their partners from the screen, so the
// outcome depends on what those hold at that moment.
bool Numerico(const QString &t)
{
    return Numeros::Es_Numerico(t);
}

qint64 Entero(const QString &t)
{
    return qint64(std::nearbyint(Numeros::Leer_Numero(t)));
}

// The first and last characters of the check-digit box against the two digits.
bool Digito_Igual(QChar c, int digito)
{
    return c.isDigit() && c.digitValue() == digito;
}

} // namespace

bool FrmDatos::Dato_Salida(int indice)
{
    const QString texto = Texto(indice);
    // Boxes 7 and 34 are lowered, the others raised. This must come before the switch, because
    // Comprueba_Letra compares the letter box as it stands, without changing its case.
    Poner(indice, indice == 7 || indice == 34 ? texto.toLower() : texto.toUpper());
    const QString t = Texto(indice);
    switch (indice) {
    case 2:
    case 32: {
        QLabel *municipio = indice == 2 ? m_municipio : m_municipioNotif;
        QLabel *provincia = indice == 2 ? m_provincia : m_provinciaNotif;
        if (t.isEmpty()) {
            municipio->clear();
            provincia->clear();
            return true;
        }
        if (!Numerico(t)) {
            Avisar(6006, 5028);
            return false;
        }
        // The length is judged before the query, and the old names are cleared so that they do not
        // stay beside a code they do not belong to.
        if (t.size() != 5) {
            municipio->clear();
            provincia->clear();
            Avisar(6005, 5033);
            return false;
        }
        return Busca_Municipio(t, indice == 2 ? QStringLiteral("PRINCIPAL") : QStringLiteral("NOTIFICACION"));
    }
    case 5:
    case 37:
        return Comprueba_Letra(5, 37, indice == 37);
    case 30:
    case 38:
        return Comprueba_Letra(30, 38, indice == 38);
    case 10:
    case 11:
    case 12:
    case 13:
        return Comprueba_Banco(indice);
    case 14:
        if (t.isEmpty()) {
            m_etiqueta[16]->clear();
            return true;
        }
        if (!Numerico(t)) {
            Avisar(6006, 5028);
            return false;
        }
        if (t.size() != 3) {
            m_etiqueta[16]->clear();
            Avisar(6006, 5031);
            return false;
        }
        return Busca_CNAE(t, QString());
    case 16:
    case 17:
    case 18:
    case 19:
        // The totals change only when all four counts are numeric. Otherwise just the box being
        // left is judged, so a bad count in another box does not hold the user here, and the
        // totals keep their last values.
        if (Numerico(Texto(16)) && Numerico(Texto(17)) && Numerico(Texto(18)) && Numerico(Texto(19))) {
            Calcula_Totales();
            return true;
        }
        if (!Numerico(t)) {
            Avisar(6006, 5035);
            return false;
        }
        return true;
    case 20:
    case 21:
    case 22:
        if (!Numerico(t)) {
            Avisar(6006, 5035);
            return false;
        }
        return true;
    default:
        return true;
    }
}

void FrmDatos::Calcula_Totales()
{
    // With 3, 2, 4 and 1 in boxes 16 to 19, the totals are 3 + 4 = 7, 2 + 1 = 3 and 10 overall.
    // Datos_Completos later reads the overall label back as the limit for boxes 20, 21 and 22
    // together: 10 passes, 11 is refused.
    const qint64 fijos = Entero(Texto(16)) + Entero(Texto(18));
    const qint64 temporales = Entero(Texto(17)) + Entero(Texto(19));
    m_sumaFijos->setText(QString::number(fijos));
    m_sumaTemporales->setText(QString::number(temporales));
    m_suma->setText(QString::number(fijos + temporales));
}

// The letter box of a person's number against the letter the number must carry. A wrong letter
// is emptied and the focus goes to the number box, also when the letter box was being left.
bool FrmDatos::Comprueba_Letra(int numero, int letra, bool saliendoDeLaLetra)
{
    const QString n = Texto(numero);
    if (n.trimmed().isEmpty()) {
        Poner(letra, QString());
        return true;
    }
    // A letter not typed yet is no error on leaving; Datos_Completos demands the one of box 38.
    if (Texto(letra).trimmed().isEmpty())
        return true;
    if (Letra_De(n) == Texto(letra))
        return true;
    Avisar(6005, 5037);
    Poner(letra, QString());
    if (!saliendoDeLaLetra)
        return false;
    // Returning false would hold the focus in the letter box, so the leave is accepted and the
    // number box takes the focus from the event loop, once the current focus change is over. With
    // the box as the timer's context, nothing runs if it is destroyed first.
    QTimer::singleShot(0, Dato(numero), [caja = Dato(numero)] { caja->setFocus(); });
    return true;
}

QString FrmDatos::Letra_De(const QString &dni)
{
    // The number goes in with a 0 in front, 1234 as 01234. The check on leaving and
    // Datos_Completos both come through here, so they expect the same letter.
    return ModDNI::Calcula_Letra(ModDNI::Es_Extranjero(dni), QString(), QStringLiteral("0") + dni);
}

bool FrmDatos::Comprueba_Banco(int indice)
{
    const QString t = Texto(indice);
    if (t.isEmpty())
        return true;
    if (!Numerico(t)) {
        Avisar(6005, 5035);
        return false;
    }
    // Only short values are refused: under 4 characters in boxes 10 and 11, under 2 in box 12,
    // under 10 in box 13.
    if ((indice == 10 || indice == 11) && t.size() < 4) {
        Avisar(6005, 5032);
        return false;
    }
    if (indice == 12 && t.size() < 2) {
        Avisar(6005, 5030);
        return false;
    }
    if (indice == 13 && t.size() < 10) {
        Avisar(6005, 5029);
        return false;
    }
    // The check digits need all four boxes, so until each is numeric a box that is right by itself
    // is accepted.
    if (!(Numerico(Texto(10)) && Numerico(Texto(11)) && Numerico(Texto(12)) && Numerico(Texto(13))))
        return true;
    const int primero = ModUtil::DC_Entidad_Sucursal(int(Entero(Texto(10))), int(Entero(Texto(11))));
    // Ten digits can pass the largest 32-bit int, 2147483647, so this number is not narrowed to
    // int as boxes 10 and 11 are.
    const int segundo = ModUtil::DC_Cuenta(Numeros::Leer_Numero(Texto(13)));
    const QString dc = Texto(12);
    // The first digit answers for boxes 10 and 11, the second for box 13: computed digits 0 and 6
    // accept 06 and refuse 60. A mismatch empties box 12, whichever of the four was being left.
    if (!dc.isEmpty() && Digito_Igual(dc.front(), primero) && Digito_Igual(dc.back(), segundo))
        return true;
    Avisar(6005, 5036);
    Poner(12, QString());
    return false;
}

QVariantList FrmDatos::Primera_Fila(const QString &sql, const QVariantList &parametros)
{
    using namespace ModVaCo;
    QVariantList fila;
    db::Connection c;
    if (!gcAdo->ConectaADO(c, Base_General()))
        return fila;
    db::Recordset rs;
    if (gcAdo->RsADO(rs, c, sql, parametros) && !rs.eof()) {
        for (const QString &campo : rs.fieldNames()) {
            const QVariant v = rs.field(campo);
            // A null field still adds an empty string, so a row found is never an empty list and
            // the values keep their column positions, which Busca_Municipio reads by index.
            fila << (v.isValid() ? v.toString() : QString());
        }
    }
    rs.close();
    gcAdo->DesConectaADO(c);
    return fila;
}

bool FrmDatos::Existe_En(const QString &sql, const QVariantList &parametros)
{
    // An empty list stands alike for no matching row, a failed query and a connection that did not
    // open.
    return !Primera_Fila(sql, parametros).isEmpty();
}

bool FrmDatos::Busca_Municipio(const QString &psCodigo, const QString &psDestino)
{
    const bool principal = psDestino == u"PRINCIPAL";
    QLabel *municipio = principal ? m_municipio : m_municipioNotif;
    QLabel *provincia = principal ? m_provincia : m_provinciaNotif;
    const QVariantList fila = Primera_Fila(
        QStringLiteral("SELECT MUTANMUN, MUTAPROV FROM Tabla_Municipios WHERE RNCECMUN = ?"), {psCodigo});
    // On an empty list value() gives an invalid QVariant, whose text is empty, so an unknown code
    // also clears both names.
    municipio->setText(fila.value(0).toString());
    provincia->setText(fila.value(1).toString());
    if (fila.isEmpty())
        Avisar(6005, 5034);
    return !fila.isEmpty();
}

bool FrmDatos::Busca_CNAE(const QString &psCodigo, const QString &psDestino)
{
    const bool principal = psDestino == u"PRINCIPAL";
    const QVariantList fila = Primera_Fila(
        QStringLiteral("SELECT CNAE93, CNAE93_G, CNAE93_T FROM CNAE93_DG WHERE CNAE93 = ?"), {psCodigo});
    QStringList partes;
    for (const QVariant &v : fila)
        partes << v.toString();
    // Only the PRINCIPAL label carries the code itself: three columns a, b, c show as "a - b - c"
    // there and as "b - c" in label 16. An unknown code leaves no parts and so empties the label.
    if (!principal && !partes.isEmpty())
        partes.removeFirst();
    m_etiqueta[principal ? 50 : 16]->setText(partes.join(QStringLiteral(" - ")));
    if (fila.isEmpty())
        Avisar(6005, 5034);
    return !fila.isEmpty();
}
