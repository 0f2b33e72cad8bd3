#pragma once
#include "apps/employment/rules/ModFunci.h"

#include <initializer_list>

// What the rule files share: a rule as a condition and the field it leads to.
namespace zj04::ModFunci {

struct Regla {
    bool falla;
    Campo campo;
};

inline Campo En(const char *pantalla, const char *control)
{
    return {QString::fromLatin1(pantalla), QString::fromLatin1(control)};
}

// The field of the first broken rule of a list; empty when none is broken.
inline Campo Primera(std::initializer_list<Regla> reglas)
{
    for (const Regla &r : reglas)
        if (r.falla)
            return r.campo;
    return {};
}

} // namespace zj04::ModFunci
