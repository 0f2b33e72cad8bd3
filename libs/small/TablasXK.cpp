/*
 * Builds the table descriptions once, on first use, and hands out references to them that stay
 * valid while the program runs.
 */
#include "libs/small/TablasXK.h"

namespace TablasXK {

const TablaDetalle &Tabla(Detalle d)
{
    static const auto t = [](const char *tabla) {
        return TablaDetalle{QString::fromLatin1(tabla), QStringLiteral("QXPRNIF"), QStringLiteral("QXPRDISCRIMI"),
                            QStringLiteral("QXPRIDPRO")};
    };
    // The order follows Detalle, whose value is the index: AI is 2 and gives DBQXXKAI.
    static const QVector<TablaDetalle> tablas{t("DBQXXKF1"), t("DBQXXKF2"), t("DBQXXKAI"), t("DBQXXKSC"),
                                              t("DBQXXKEP")};
    return tablas.at(d);
}

const Programa &Programa_XK()
{
    static const Programa p{QStringLiteral("XK04LIB"), QStringLiteral("DBQXXKPR"),
                            {Tabla(F1), Tabla(F2), Tabla(AI), Tabla(SC), Tabla(EP)}};
    return p;
}

} // namespace TablasXK
