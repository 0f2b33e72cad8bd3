#include "apps/training/shell/ModStr.h"

namespace kw04 {

namespace ModStr {

bool Es_Numero(int codigo)
{
    return codigo >= 48 && codigo <= 57;
}

bool Es_Letra(int codigo)
{
    return (codigo >= 65 && codigo <= 90) || (codigo >= 97 && codigo <= 122) || codigo == 209 || codigo == 241;
}

QString Tipo_Tecla(int codigo)
{
    if (codigo == 8 || codigo == 13)
        return QStringLiteral("TABULADO");
    if (codigo == 44)
        return QStringLiteral("COMA");
    if (Es_Numero(codigo))
        return QStringLiteral("NUMEROS");
    if (Es_Letra(codigo))
        return QStringLiteral("CARACTER");
    return QStringLiteral("OTRAS");
}

int Codigo(QChar c)
{
    // Latin-1 and the Western code page agree on every code the classes tell apart.
    return c.unicode() < 256 ? int(c.unicode()) : -1;
}

} // namespace ModStr

} // namespace kw04
