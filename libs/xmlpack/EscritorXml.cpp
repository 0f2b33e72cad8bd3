#include "libs/xmlpack/EscritorXml.h"

namespace {
// Characters held before they are encoded and written.
constexpr qsizetype Bloque = 32 * 1024;
}

EscritorXml::EscritorXml(const QString &ruta) : m_fichero(ruta)
{
    m_fichero.setDirectWriteFallback(false);
}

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
        else if (c == delimitador && c == u'\'')
            sustituto = u"&apos;";
        else if (c == delimitador && c == u'"')
            sustituto = u"&quot;";
        if (!sustituto)
            continue;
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
    if (m_fichero.isOpen())
        m_fichero.cancelWriting();
}
