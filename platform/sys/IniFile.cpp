#include "platform/sys/IniFile.h"

#include <QFile>
#include <QStringDecoder>
#include <QTextBoundaryFinder>

namespace ModIni {

namespace {

constexpr int kMaxValue = 254;

QString decode(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return QString::fromLatin1(bytes);
}

// The first kMaxValue code units of a value, cut where a character ends: a character of two code
// units, or a letter with its combining accents, is kept whole or left out whole.
QString cut(const QString &value)
{
    if (value.size() <= kMaxValue)
        return value;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, value);
    characters.setPosition(kMaxValue);
    if (!characters.isAtBoundary())
        characters.toPreviousBoundary();
    return value.left(std::max<qsizetype>(characters.position(), 0));
}

} // namespace

QString Leer_Ini(const QString &section, const QString &key, const QString &file)
{
    return Perfil(file).leer(section, key);
}

Perfil::Perfil(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return;
    m_text = decode(f.readAll());
    if (m_text.startsWith(QChar(0xFEFF)))
        m_text.remove(0, 1);
}

QString Perfil::leer(const QString &section, const QString &key) const
{
    const QString wantSection = section.trimmed();
    const QString wantKey = key.trimmed();
    bool inSection = false;
    for (QStringView line : QStringView(m_text).split(u'\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[')) {
            const qsizetype close = line.indexOf(u']');
            const QStringView name = line.mid(1, close < 0 ? -1 : close - 1).trimmed();
            inSection = name.compare(wantSection, Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!inSection)
            continue;
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0)
            continue;
        if (line.left(eq).trimmed().compare(wantKey, Qt::CaseInsensitive) != 0)
            continue;
        QString value = line.mid(eq + 1).trimmed().toString();
        // A value in double quotes loses them, as the system profile reader does.
        if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
            value = value.mid(1, value.size() - 2);
        return cut(value).trimmed();
    }
    return {};
}

} // namespace ModIni
