#pragma once
#include <QString>

namespace ModIni {

// Reads one value of a Windows-style profile file: "[section]" lines and "key=value" lines.
// Section and key match case-insensitively; the value comes back trimmed and cut to 254
// characters (where a character ends); a missing file, section or key, or an empty value, gives
// the empty text.
// The file is read as UTF-8, and as Latin-1 when it is not valid UTF-8.
QString Leer_Ini(const QString &section, const QString &key, const QString &file);

// The same profile file read once, for many of its values: leer() gives what Leer_Ini() gives
// for the file as it was when read.
class Perfil {
public:
    explicit Perfil(const QString &file);
    QString leer(const QString &section, const QString &key) const;

private:
    QString m_text;
};

} // namespace ModIni
