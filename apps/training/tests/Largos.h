#pragma once
// The longest data of KW04's screens: texts as long as their boxes hold, with accented capitals,
// "ñ" and an apostrophe, and records of the action's criteria with every text and mark filled.
#include "libs/training/CamposKW.h"

#include <QString>
#include <QStringList>

namespace kwtest {

// A text of `n` characters that begins with `comienzo`, then accented capitals, "ñ" and an
// apostrophe, as wide as such a text is.
inline QString Largo(int n, const QString &comienzo = {})
{
    static const QString trozo = QStringLiteral("ÁÉÍÓÚ ÑÜÇ D'ÓRBITA AÑO WWW ñ ");
    QString t = comienzo;
    while (t.size() < n)
        t += trozo;
    return t.left(n);
}

// A text as an SQL literal.
inline QString Sql(const QString &t)
{
    return u'\'' + QString(t).replace(u'\'', QStringLiteral("''")) + u'\'';
}

// Every text and long text of a record (but those named in `salvo`) set to `texto`, every mark ticked.
template <class R>
void Llenar(R &r, const QString &texto, const QStringList &salvo = {})
{
    QVariantList v = r.Valores();
    const auto &campos = R::Campos();
    for (int i = 0; i < campos.size(); ++i) {
        if (salvo.contains(campos[i].nombre))
            continue;
        switch (campos[i].tipo) {
        case kw::Tipo::TEXT:
        case kw::Tipo::MEMO:
            v[i] = texto;
            break;
        case kw::Tipo::FLAG:
            v[i] = true;
            break;
        default:
            break;
        }
    }
    r.Asignar(v);
}

} // namespace kwtest
