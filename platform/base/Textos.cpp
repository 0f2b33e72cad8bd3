#include "platform/base/Textos.h"
#include "platform/base/TextosQt.h"

#include <QFile>
#include <QHash>
#include <atomic>

namespace Textos {

namespace {

struct Estado {
    QHash<int, QString> textos;
    QString programa; // whose texts are loaded
    int idioma = 1;
};

std::atomic<Aviso_Sin_Texto> avisoSinTexto{nullptr};

QString sinTexto(const QString &fichero, int numero)
{
    if (const Aviso_Sin_Texto aviso = avisoSinTexto.load())
        aviso(fichero, numero);
    return QStringLiteral("???");
}

Estado &estado()
{
    static Estado e;
    return e;
}

// A backslash before any other character, or at the very end, stays as it is. A doubled one is
// consumed as a pair, so two backslashes and an n give a backslash and an n, not a line break.
QString desescapar(QStringView s)
{
    if (!s.contains(u'\\'))
        return s.toString();
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == u'\\' && i + 1 < s.size()) {
            const QChar n = s[i + 1];
            if (n == u'n') { out += u'\n'; ++i; continue; }
            if (n == u't') { out += u'\t'; ++i; continue; }
            if (n == u'\\') { out += u'\\'; ++i; continue; }
        }
        out += s[i];
    }
    return out;
}

// The texts of one file of resources/texts; false when there is none.
bool leer(const QString &nombre, QHash<int, QString> &textos)
{
    QFile f(QStringLiteral(":/texts/%1.txt").arg(nombre));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QString all = QString::fromUtf8(f.readAll());
    for (QStringView line : QStringView(all).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        const qsizetype tab = line.indexOf(u'\t');
        // Lines without a tab, or with nothing before it, are skipped.
        if (tab <= 0)
            continue;
        bool ok = false;
        const int numero = line.left(tab).toInt(&ok);
        // A number that appears twice keeps its last text.
        if (ok)
            textos.insert(numero, desescapar(line.mid(tab + 1)));
    }
    return true;
}

} // namespace

bool Usar_Textos(const QString &programa)
{
    // Read into a local table first, so an unknown program leaves the previous texts and name in
    // place.
    QHash<int, QString> textos;
    if (!leer(programa, textos))
        return false;
    estado().textos = std::move(textos);
    estado().programa = programa;
    return true;
}

QString Texto_Comun(int n, const QString &letra)
{
    static const QHash<int, QString> comunes = [] {
        QHash<int, QString> textos;
        leer(QStringLiteral("COMUN"), textos);
        return textos;
    }();
    const int numero = (letra == u"C" ? 10000 : 20000) + n;
    const auto it = comunes.constFind(numero);
    return it == comunes.cend() ? sinTexto(QStringLiteral("COMUN"), numero) : *it;
}

void Al_Faltar_Texto(Aviso_Sin_Texto aviso)
{
    avisoSinTexto.store(aviso);
}

void Fijar_Idioma(int idioma)
{
    // Any value other than 2 falls back to Spanish.
    estado().idioma = idioma == 2 ? 2 : 1;
    // Must follow the assignment, because Instalar reads the new language through Idioma().
    TextosQt::Instalar();
}

int Idioma()
{
    return estado().idioma;
}

QString Letra_Idioma()
{
    return estado().idioma == 1 ? QStringLiteral("C") : QStringLiteral("E");
}

QString Texto_Numero(int numero)
{
    const auto it = estado().textos.constFind(numero);
    return it == estado().textos.cend() ? sinTexto(estado().programa, numero) : *it;
}

QString Carga_Texto(int n)
{
    // 16-bit arithmetic of the original: numbers beyond 32767 do not exist.
    const int numero = estado().idioma * 10000 + n;
    if (numero > 32767 || numero < 0)
        return sinTexto(estado().programa, numero);
    return Texto_Numero(numero);
}

} // namespace Textos
