#pragma once
// The five programme programs, by title, for tests that run each of them.
#include "apps/centres/MDISoWQ.h"
#include "apps/employment/shell/MDISoZJ.h"
#include "apps/equipment/MDISoXK.h"
#include "apps/infrastructure/MDISoJZ.h"
#include "apps/shared/Programa.h"
#include "apps/training/shell/MDISoKaw.h"

#include <QStringList>

namespace programas {

inline const QStringList &Titulos()
{
    static const QStringList t{QStringLiteral("KW04"), QStringLiteral("ZJ04"), QStringLiteral("XK04"),
                               QStringLiteral("JZ04"), QStringLiteral("WQ04")};
    return t;
}

// The start of the program of that title on a program folder, as its main() makes it.
inline std::unique_ptr<VentanaPrograma> Abrir(const QString &titulo, const QString &carpeta,
                                              const QString &argumento, Sesion &sesion)
{
    if (titulo == u"KW04")
        return Programa::Abrir<MDISoKaw>(carpeta, argumento, sesion);
    if (titulo == u"ZJ04")
        return Programa::Abrir<MDISoZJ>(carpeta, argumento, sesion);
    if (titulo == u"XK04")
        return Programa::Abrir<MDISoXK>(carpeta, argumento, sesion);
    if (titulo == u"JZ04")
        return Programa::Abrir<MDISoJZ>(carpeta, argumento, sesion);
    return Programa::Abrir<MDISoWQ>(carpeta, argumento, sesion);
}

} // namespace programas
