#pragma once
// The longest data of KW04's screens: texts as long as their boxes hold, with accented capitals,
// "ñ" and an apostrophe, and records of the action's criteria with every text and mark filled.
#include "libs/training/CamposKW.h"
#include "libs/training/T_clsValA.h"
#include "platform/testsupport/Presentacion.h"

#include <QString>
#include <QStringList>

namespace kwtest {

// A text of `n` characters that begins with `comienzo`, then accented capitals, "ñ" and an
// apostrophe, as wide as such a text is (one word in an inventory's one-word rows).
inline QString Largo(int n, const QString &comienzo = {})
{
    return qxtest::Texto_Largo(n, QStringLiteral("ÁÉÍÓÚ ÑÜÇ D'ÓRBITA AÑO WWW ñ "), comienzo);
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

// The choices of a type-A criteria record made, with its year and its largest durations.
inline void Elegir_Criterios_A(T_clsValA &a)
{
    a.QXVA01 = 1;
    a.QXVA01AEJ = QStringLiteral("2003");
    a.QXVA02 = 1;
    a.QXVA04 = 1;
    a.QXVA05USO = 1;
    a.QXVA05DUR = 9999;
    a.QXVA06DUR = 9999;
    a.QXVA10DUR = 9999;
    a.QXVA11DUR = 9999;
}

} // namespace kwtest
