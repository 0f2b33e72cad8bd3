#include "libs/entity/ModIdioma.h"
#include "libs/entity/clsAdo.h"

namespace ModIdioma {

namespace {
const QString kSelect = QStringLiteral("SELECT * FROM CONFIGURA WHERE USUARIO = ?");
}

QString Obtener_Idioma(const QString &usuario, const QString &baseGeneral)
{
    clsAdo ado;
    db::Connection c;
    if (!ado.ConectaADO(c, baseGeneral))
        return QStringLiteral("1");
    db::Recordset rs;
    QString indice = QStringLiteral("1");
    if (ado.RsADO(rs, c, kSelect, {usuario})) {
        if (rs.eof()) {
            rs.addNew();
            rs.setField(QStringLiteral("USUARIO"), usuario);
            rs.setField(QStringLiteral("IDIOMA"), QStringLiteral("C"));
            rs.setField(QStringLiteral("NEGRITA"), 1);
            db::Error e;
            if (!rs.update(&e))
                ado.Informa(e);
        } else if (rs.field(QStringLiteral("IDIOMA")).toString() != QStringLiteral("C")) {
            indice = QStringLiteral("2");
        }
    }
    ado.DesConectaADO(c);
    return indice;
}

void Grabar_Idioma(const QString &usuario, int idioma, const QString &baseGeneral)
{
    clsAdo ado;
    db::Connection c;
    if (!ado.ConectaADO(c, baseGeneral))
        return;
    db::Recordset rs;
    const QString letra = idioma == 1 ? QStringLiteral("C") : QStringLiteral("E");
    if (ado.RsADO(rs, c, kSelect, {usuario})) {
        if (rs.eof()) {
            rs.addNew();
            rs.setField(QStringLiteral("USUARIO"), usuario);
            rs.setField(QStringLiteral("NEGRITA"), 1);
        }
        rs.setField(QStringLiteral("IDIOMA"), letra);
        db::Error e;
        if (!rs.update(&e))
            ado.Informa(e);
    }
    ado.DesConectaADO(c);
}

} // namespace ModIdioma
