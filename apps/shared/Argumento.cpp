#include "apps/shared/Argumento.h"

Argumento Argumento::Partir(const QString &texto)
{
    Argumento a;
    const qsizetype coma = texto.indexOf(u',');
    // Without a comma or a tax number there is no entity to look for: the program treats the
    // argument as missing.
    if (coma <= 0 || texto.left(coma).trimmed().isEmpty())
        return a;
    a.valido = true;
    // A tax number whose leading blanks were lost on the way is padded back to the stored width,
    // so it can match the stored key.
    a.nif = texto.left(coma).rightJustified(9, u' ');
    a.discrimi = texto.right(2);
    return a;
}

QString Argumento::Del_Programa(const QStringList &argumentos)
{
    return argumentos.mid(1).join(u' ');
}
