/*
 * Gathers XML text in memory and writes it in blocks to a file that starts with the UTF-16
 * little-endian byte order mark. Text, raw or escaped, waits in m_pendiente until a line end or
 * terminar() passes it to vuelca(). A failed write stays noted in m_fallo, so appends can be
 * chained and the outcome read from terminar(), which commits or cancels.
 */
#include "libs/xmlpack/EscritorXml.h"
#include "platform/base/Caracteres.h"

namespace {
// Characters held before they are encoded and written.
constexpr qsizetype Bloque = 32 * 1024;
}

EscritorXml::EscritorXml(const QString &ruta) : m_fichero(ruta) {}

bool EscritorXml::abrir()
{
    if (!m_fichero.open(QIODevice::WriteOnly))
        return false;
    m_pendiente.reserve(Bloque + 1024);
    static const char bom[] = {'\xFF', '\xFE'};
    m_fallo = m_fichero.write(bom, 2) != 2;
    return !m_fallo;
}

EscritorXml &EscritorXml::operator<<(QStringView texto)
{
    m_pendiente += texto;
    return *this;
}

// A quote is replaced only when it equals the delimiter, and '>' only after "]]", which XML
// forbids in character data.
EscritorXml &EscritorXml::escapado(QStringView texto, QChar delimitador)
{
    qsizetype desde = 0;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        const char16_t *sustituto = nullptr;
        if (c == u'&')
            sustituto = u"&amp;";
        else if (c == u'<')
            sustituto = u"&lt;";
        else if (c == u'>' && i >= 2 && texto[i - 1] == u']' && texto[i - 2] == u']')
            sustituto = u"&gt;";
        else if (c == delimitador && c == u'\'')
            sustituto = u"&apos;";
        else if (c == delimitador && c == u'"')
            sustituto = u"&quot;";
        if (!sustituto)
            continue;
        // Copies the untouched run before the replaced character: for "a<b", "a" and "&lt;" go in
        // here and "b" after the loop.
        m_pendiente += texto.mid(desde, i - desde);
        m_pendiente += QStringView(sustituto);
        desde = i + 1;
    }
    m_pendiente += texto.mid(desde);
    return *this;
}

EscritorXml &EscritorXml::finLinea()
{
    m_pendiente += QStringView(u"\r\n");
    // Size is checked only here, so a single long line stays whole in memory.
    if (m_pendiente.size() >= Bloque)
        vuelca();
    return *this;
}

bool EscritorXml::vuelca()
{
    if (!m_fallo && !m_pendiente.isEmpty()) {
        const QByteArray bytes = m_codificador.encode(m_pendiente);
        m_fallo = m_fichero.write(bytes) != bytes.size();
    }
    // Emptied even after a failure, so later text cannot pile up.
    m_pendiente.clear();
    return !m_fallo;
}

bool EscritorXml::terminar()
{
    if (!vuelca()) {
        descartar();
        return false;
    }
    return m_fichero.commit();
}

void EscritorXml::descartar()
{
    m_pendiente.clear();
    m_fichero.cancel();
}

bool EscritorXml::Escribible(QStringView texto, char32_t *malo)
{
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const char16_t c = texto[i].unicode();
        char32_t punto = c;
        bool bien = c >= 0x20 || c == 0x09 || c == 0x0A || c == 0x0D;
        if (QChar::isHighSurrogate(c)) {
            // A valid pair is judged as one code point, and ++i skips its low half: D83D DE00
            // gives U+1F600.
            bien = i + 1 < texto.size() && texto[i + 1].isLowSurrogate();
            if (bien)
                punto = QChar::surrogateToUcs4(c, texto[++i].unicode());
        } else if (QChar::isLowSurrogate(c)) {
            bien = false;
        }
        if (!bien || Caracteres::No_Caracter(punto)) {
            if (malo)
                *malo = punto;
            return false;
        }
    }
    return true;
}
