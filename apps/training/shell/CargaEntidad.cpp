/*
 * Recognises the entity in use as one of a fixed set of special bodies and keeps its code and name
 * in the program state. Carga_Entidad builds the table from the settings on each call, then Codigo
 * matches the entity's own tax number against it.
 */
#include "apps/training/shell/CargaEntidad.h"
#include "apps/training/shell/ModVarCon.h"

namespace kw04 {

namespace EntidadEspecial {

const QList<QString> &Codigos()
{
    static const QList<QString> c{QStringLiteral("QIR"),    QStringLiteral("TOLM"),  QStringLiteral("MURDEKO"),
                                  QStringLiteral("SORRIN"), QStringLiteral("KRENA"), QStringLiteral("ZQ")};
    return c;
}

// The same six codes as Codigos: Tabla looks values up by that list, so a code added there needs
// its key here.
QList<Ajustes::Clave> Claves()
{
    return {{kSeccion, "QIR"}, {kSeccion, "TOLM"}, {kSeccion, "MURDEKO"},
            {kSeccion, "SORRIN"}, {kSeccion, "KRENA"}, {kSeccion, "ZQ"}};
}

QList<Entrada> Tabla(const Ajustes &ajustes)
{
    QList<Entrada> t;
    for (const QString &codigo : Codigos()) {
        const QString nif = ajustes.valor(QString::fromLatin1(kSeccion), codigo).trimmed();
        if (!nif.isEmpty())
            t.append({nif, codigo});
    }
    return t;
}

QString Codigo(const T_clsDG &entidad, const QList<Entrada> &tabla)
{
    // Form letter "b" with number "12345678 " gives "B12345678"; only the number is trimmed, and
    // both sides are compared in upper case.
    const QString clave = (entidad.DG_FJURIDICA + entidad.DG_NIF.trimmed()).toUpper();
    if (clave.isEmpty())
        return {};
    for (const Entrada &e : tabla)
        if (e.nif.toUpper() == clave)
            return e.codigo;
    return {};
}

} // namespace EntidadEspecial

namespace ModUtil {

QString Carga_Entidad(ModVarCon &estado)
{
    // An entity that could not be read leaves the code and the name as they were.
    if (!estado.entidadLeida())
        return {};
    estado.gsEntidadEspecial =
        EntidadEspecial::Codigo(estado.entidad(), EntidadEspecial::Tabla(estado.ajustes()));
    estado.gsRazonSocial = estado.entidad().DG_RAZSOCIAL;
    return estado.gsEntidadEspecial;
}

} // namespace ModUtil

} // namespace kw04
