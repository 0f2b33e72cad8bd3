#pragma once
#include "libs/employment/ClsIL.h"
#include "libs/employment/Filas.h"

// The columns of a project and of the social-economy company that their stored rows decide, worked
// out in one place for every store that writes them, so that none is ever written from a value a
// screen read earlier. Each reads the rows it sums once, on the operation's connection (in the
// transaction of the user action that stores them).
namespace zj {

// The columns of a project its rows decide, by its modality: insertion ("I") QXZJ_GASTO1 to 4,
// QXZJ_IMPPRE, QXZJ_INGENT, QXZJ_TOTAL, QXZJ_NPAR_H, QXZJ_NPAR_M, QXZJ_PORINS; contracting ("C")
// QXZJ_IMPPRE, QXZJ_TOTAL; none for a record of neither modality.
QStringList columnasDerivadas(const T_clsIL &proyecto);

// Into the record, as the stored rows of its key give them (ClsIL::Completa_Totales for those that
// follow); and with `juicio` its QXZJ_VALIDADO as judged on the record so completed. False when
// the rows could not be read (told) or the judgement could not be made (told by its reader).
bool derivaProyecto(Acceso &a, T_clsIL &proyecto, const Juicio<T_clsIL> &juicio = {});
// The company's own capital QXZJ_FCAPITALPR: the paid-in capital of its stored partners.
bool derivaProyectoES(Acceso &a, T_clsES &proyecto, const Juicio<T_clsES> &juicio = {});

// Writes `columnas` of the stored row with the key of `registro` (none: every column its rows
// decide, and with `juicio` its flag), as its rows give them now, with QXZJ_VALIDADO from
// `registro` or judged by `juicio`; the row as written into `escrita` when asked. False, with
// nothing written and nothing told, when the key has no row.
bool actualizaDerivadas(Acceso &a, const T_clsIL &registro, const QStringList &columnas,
                        const Juicio<T_clsIL> &juicio = {}, T_clsIL *escrita = nullptr);
bool actualizaDerivadasES(Acceso &a, const T_clsES &registro, const QStringList &columnas);

} // namespace zj
