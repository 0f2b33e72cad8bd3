#include "libs/entity/ModIdioma.h"
#include "libs/entity/clsAdo.h"
#include "platform/db/FileErrors.h"

#include <optional>

namespace ModIdioma {

namespace {

const QString kSelect = QStringLiteral("SELECT * FROM CONFIGURA WHERE USUARIO = ?");

// The letter stored for the user, Null as it stands; a user without a row gets one with "C" and
// the NEGRITA given. Nothing when the database cannot be read. A file that cannot be written (an
// old program folder on a CD, a folder without write rights) keeps the row unstored, and that is
// told to no one: the user works in the language the row would hold, and the first read of a
// later start, where the file can be written, stores it.
std::optional<QVariant> letraGuardada(const QString &usuario, const QString &baseGeneral, bool negrita)
{
    clsAdo ado;
    db::Connection c;
    if (!ado.ConectaADO(c, baseGeneral))
        return std::nullopt;
    db::Recordset rs;
    std::optional<QVariant> letra;
    if (ado.RsADO(rs, c, kSelect, {usuario})) {
        if (rs.eof()) {
            rs.addNew();
            rs.setField(QStringLiteral("USUARIO"), usuario);
            rs.setField(QStringLiteral("IDIOMA"), QStringLiteral("C"));
            rs.setField(QStringLiteral("NEGRITA"), negrita ? 1 : 0);
            db::Error e;
            if (!rs.update(&e) && !db::readOnly(e))
                ado.Informa(e);
            letra = QVariant(QStringLiteral("C"));
        } else {
            letra = rs.field(QStringLiteral("IDIOMA"));
        }
    }
    ado.DesConectaADO(c);
    return letra;
}

} // namespace

QString Obtener_Idioma(const QString &usuario, const QString &baseGeneral, bool *leido)
{
    const std::optional<QVariant> letra = letraGuardada(usuario, baseGeneral, true);
    if (leido)
        *leido = letra.has_value();
    return letra && letra->toString() != u"C" ? QStringLiteral("2") : QStringLiteral("1");
}

QString Obtener_Letra(const QString &usuario, const QString &baseGeneral)
{
    const std::optional<QVariant> letra = letraGuardada(usuario, baseGeneral, false);
    return letra && !letra->isNull() ? letra->toString() : QStringLiteral("C");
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
