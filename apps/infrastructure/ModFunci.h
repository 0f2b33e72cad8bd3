#pragma once
#include "libs/small/T_clsJZ.h"

#include <QString>
#include <optional>

namespace jz04 {

// The rules an infrastructure application must pass, the comparisons that tell whether the user
// changed something, and the two item queries the rules need. The rules take records and values
// and answer the first failure; the screens show its message and focus its control.
namespace ModFunci {

// A rule that failed: its message and where the user corrects it.
struct Fallo {
    int regla = 0;   // 1 to 24, in the order they are checked
    int titulo = 0;  // text numbers of the notice
    int texto = 0;
    int pagina = 0;  // page of the control, 0 for none
    QString control; // name of the control on that page
};

// Rules 1 to 21 on the project's own fields, in order: the first that fails, none when all hold.
// A text counts as empty only when it is the empty text.
std::optional<Fallo> Regla_De_Campos(const T_clsJZ &p);

// Rules 22 to 24 on the items: at least one item, the subsidy requested within the maximum
// (whole euros), the financing equal to the items' total to the cent.
std::optional<Fallo> Regla_De_Hechos(const T_clsJZ &p, bool tieneHechos, qint64 maximo);

// The letter a responsible person's DNI must carry; empty when the number can carry none.
QString Letra_Esperada(const QString &dni);

// A typed municipality code: 0 for five digits, -1 for an empty code, otherwise the number of the
// message that refuses it (5028 not a number, 5033 not five digits).
int Codigo_Municipio(const QString &codigo);

// The silent check of a project row as stored: rules 1 to 24 on its stored fields and financing
// against its stored items. No answer when the items cannot be read (told once): nothing can be
// judged. The data class runs it (ClsJZ::Instalar_Veredicto) inside every store of the project or
// of its items, so the stored validated flag always agrees with what is stored.
std::optional<bool> Proyecto_Completo(const QString &base, const T_clsJZ &fila);

// True when the working project equals its saved copy in every field the user edits.
bool Proyecto_Sin_Cambios(const T_clsJZ &p, const T_clsJZ &guardado);
// True when an item keeps the amounts of its saved copy.
bool Totales_Sin_Cambios(const T_clsHS &hs, const T_clsHS &guardado);

// True when the project has at least one eligible item; no answer when the database cannot be
// read (told once).
std::optional<bool> Tiene_Hechos(const QString &base, const QString &nif, const QString &discrimi,
                                 const QString &subtipo, qint32 nro);
// Maximum subsidisable amount of the project in whole euros: each item's total at its code's
// percentage, the sum rounded to the nearest euro, a half to the even one. 0 when there is
// nothing to sum; no answer when the database cannot be read (told once).
std::optional<qint64> Importe_Maximo(const QString &base, const QString &nif, const QString &discrimi,
                                     const QString &subtipo, qint32 nro);
// The rounding of the maximum: a sum of cents times percentages (ten-thousandths of a euro) to
// whole euros, a half to the even one.
qint64 Euros_Redondeados(double diezmilesimas);

} // namespace ModFunci

} // namespace jz04
