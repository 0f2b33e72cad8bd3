/*
 * Works out and checks the control characters of Spanish identification numbers. A person's number
 * gives its letter by its remainder modulo 23, a legal person's number its control by a weighted
 * digit sum. Valida_NIF and the Calcula_Letra that takes a foreign flag cut the text into
 * overlapping pieces with partir and choose one by its prefix; the other Calcula_Letra reads typed
 * text directly. No state is kept between calls.
 */
#include "libs/common/ModDNI.h"

namespace ModDNI {

namespace {

const QString kLetrasDNI = QStringLiteral("TRWAGMYFPDXBNJZSQVHLCKET");
const QString kLetrasCIF = QStringLiteral("JABCDEFGHI");

// Value of the leading digits of a text (0 when there are none).
qint64 valor(const QString &s)
{
    qint64 v = 0;
    for (QChar c : s) {
        if (!c.isDigit() || c.unicode() > '9')
            break;
        v = v * 10 + (c.unicode() - '0');
        // Stopping past 10^12 keeps a long run of digits from overflowing v.
        if (v > 1'000'000'000'000LL)
            break;
    }
    return v;
}

struct Partes {
    QString marca, larga, cif, corta;
    QChar prefijo;
};

Partes partir(const QString &id)
{
    Partes p;
    p.marca = id.left(1);
    p.larga = id.mid(1, 8);
    p.cif = id.mid(1, 7);
    p.corta = id.mid(2, 7);
    p.prefijo = p.larga.isEmpty() ? QChar() : p.larga.at(0).toUpper();
    return p;
}

bool esUno(QChar c, const char *letras)
{
    for (const char *l = letras; *l; ++l)
        if (c == QLatin1Char(*l))
            return true;
    return false;
}

bool esDigito(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

QString letraPersona(const QString &numero)
{
    // 12345678 leaves 14, which picks Z; a text without leading digits counts as 0 and gives T.
    return Letra_DNI(int(valor(numero) % 23));
}

} // namespace

const Mensajes kMensajesQX{6005, 5046, 5025, 5047, 5026};
const Mensajes kMensajesKW{6007, 5110, 5108, 5111, 5109};

QString Letra_DNI(int index)
{
    return (index >= 0 && index < kLetrasDNI.size()) ? kLetrasDNI.mid(index, 1) : QString();
}

QString Letra_CIF(int index)
{
    return (index >= 0 && index < kLetrasCIF.size()) ? kLetrasCIF.mid(index, 1) : QString();
}

int Valida_NIF(bool &extranjero, const QString &formaJuridica, const QString &identificador,
               const QString &letra, const Mensajes &m, const Aviso &aviso)
{
    const Partes p = partir(identificador);
    auto rechaza = [&](int texto, int codigo) {
        if (aviso)
            aviso(m.titulo, texto);
        return codigo;
    };

    // This runs before the branches so that X, T or W takes the foreign path; the flag stays true
    // for the caller even if the letter is then refused.
    if (p.marca == QStringLiteral("0") && !extranjero && esUno(p.prefijo, "XTW"))
        extranjero = true;

    if (p.marca == QStringLiteral("0")) {
        QString numero;
        int codigo = 0;
        if (extranjero) {
            if (!esUno(p.prefijo, "XTW"))
                return rechaza(m.prefijoExtranjero, 2);
            numero = p.corta;
            codigo = 3;
        } else if (!p.larga.isEmpty() && esDigito(p.larga.at(0))) {
            numero = p.larga;
            codigo = 6;
        } else if (!esUno(p.prefijo, "KLW")) {
            return rechaza(m.prefijoNacional, 4);
        } else {
            numero = p.corta;
            codigo = 5;
        }
        if (letraPersona(numero) != letra.toUpper())
            return rechaza(m.letraErronea, codigo);
        return 0;
    }

    if (p.marca == QStringLiteral(" ")) {
        int suma = 0;
        for (int i = 0; i < 7; ++i) {
            const QChar c = i < p.cif.size() ? p.cif.at(i) : QChar();
            // A missing or non-digit position counts as 0 instead of refusing the text.
            int d = esDigito(c) ? c.unicode() - '0' : 0;
            // The 1st, 3rd, 5th and 7th digits are doubled and the digits of the result added (7
            // gives 14, then 5). For 1234567 the sum is 26, so the control is 4, or D as a letter.
            if (i % 2 == 0) {
                d *= 2;
                if (d > 9)
                    d -= 9;
            }
            suma += d;
        }
        const int mod = suma % 10;
        const int control = mod == 0 ? 0 : 10 - mod;
        const QString ultimo = identificador.right(1);
        const QString forma = formaJuridica.toUpper();
        if (forma == u"P" || forma == u"Q" || forma == u"S" || forma == u"N") {
            if (Letra_CIF(control) != ultimo.toUpper())
                return rechaza(m.cifErroneo, 8);
        } else if (QString::number(control) != ultimo) {
            return rechaza(m.cifErroneo, 9);
        }
        return 0;
    }
    // Any other marker is accepted unchecked.
    return 0;
}

// Takes the same branches as Valida_NIF but does not turn the foreign flag on, so an X number
// passed with false yields an empty text.
QString Calcula_Letra(bool extranjero, const QString &, const QString &identificador)
{
    const Partes p = partir(identificador);
    if (p.marca != QStringLiteral("0"))
        return {};
    QString numero;
    if (extranjero) {
        if (!esUno(p.prefijo, "XTW"))
            return {};
        numero = p.corta;
    } else if (!p.larga.isEmpty() && esDigito(p.larga.at(0))) {
        numero = p.larga;
    } else if (!esUno(p.prefijo, "KLW")) {
        return {};
    } else {
        numero = p.corta;
    }
    return letraPersona(numero);
}

QString Calcula_Letra(const QString &texto)
{
    if (!texto.startsWith(u'0') || texto.size() < 2)
        return {};
    const QChar inicial = texto.at(1).toUpper();
    QString pieza;
    if (esDigito(inicial))
        pieza = texto.mid(1, 8);
    else if (esUno(inicial, "XTWKL"))
        pieza = texto.mid(2, 7);
    else
        return {};
    // Unlike in valor, blanks are skipped: "0X12 345" gives 12345, remainder 17, letter V. pieza
    // holds at most eight characters, so the number cannot overflow.
    qint64 numero = 0;
    for (QChar c : pieza) {
        if (c == u' ')
            continue;
        if (!esDigito(c))
            break;
        numero = numero * 10 + (c.unicode() - '0');
    }
    return Letra_DNI(int(numero % 23));
}

bool Es_Extranjero(const QString &numero)
{
    const QChar c = numero.isEmpty() ? QChar() : numero[0].toUpper();
    return c == u'X' || c == u'T' || c == u'W';
}

} // namespace ModDNI
