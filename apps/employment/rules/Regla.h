#pragma once
#include "apps/employment/rules/ModFunci.h"

#include <initializer_list>

// What the rule files share: a rule as a condition and the field it leads to.
namespace zj04::ModFunci {

struct Regla {
    bool falla;
    Campo campo;
    bool codigo = false; // a code box: also broken when its box refuses `valor`
    QString valor = {};
};

inline Campo En(const char *pantalla, const char *control)
{
    return {QString::fromLatin1(pantalla), QString::fromLatin1(control)};
}

// The rule of a code box holding `valor`: broken when it is missing (when `obligatorio`), or when
// the box refuses it.
inline Regla Codigo(const QString &valor, Campo campo, bool obligatorio = true)
{
    return {obligatorio && Falta(valor), std::move(campo), true, valor};
}

// The field of the first broken rule of a list; empty when none is broken. With `codigos`, a code
// box whose code is refused breaks its rule, and `rechazo` tells its notice (0 for a blank field);
// each box is checked only when the rules before it hold.
inline Campo Primera(std::initializer_list<Regla> reglas, const Codigos &codigos = {}, int *rechazo = nullptr)
{
    if (rechazo)
        *rechazo = 0;
    for (const Regla &r : reglas) {
        if (r.falla)
            return r.campo;
        if (r.codigo && codigos) {
            if (const int n = codigos(r.campo, r.valor)) {
                if (rechazo)
                    *rechazo = n;
                return r.campo;
            }
        }
    }
    return {};
}

// The broken rule of a datum: a blank field asks 194; a refused code is its box's notice.
inline Fallo Dato(const Campo &campo, int rechazo)
{
    return rechazo ? Fallo::Aviso(campo, rechazo > 0 ? rechazo : 0) : Fallo{{campo}, 194};
}

// The silent flag over a record's broken rules up to the first: true when none is broken, false
// when one is, nothing when the rules met a code table or a database check that could not be read.
inline std::optional<bool> Es_Valido(const std::optional<Fallos> &fallos)
{
    if (!fallos || (!fallos->isEmpty() && fallos->first().sinLeer()))
        return std::nullopt;
    return fallos->isEmpty();
}

} // namespace zj04::ModFunci
