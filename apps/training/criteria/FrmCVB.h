#pragma once
#include "apps/training/criteria/DialogoCriterio.h"

struct T_clsValB;

// The detail dialogs of the type-B criteria: which boxes each shows and which fields of the
// criteria record they edit. `subtitulo` is the criterion as the criteria screen shows it.
namespace kw04::FrmCVB {

DescripcionDialogo FrmCVB01(T_clsValB &v, const QString &subtitulo);
// Criterion 21 (contents) or 22 (methodology).
DescripcionDialogo FrmCVB02(T_clsValB &v, const QString &subtitulo, int subcriterio);
DescripcionDialogo FrmCVB03(T_clsValB &v, const QString &subtitulo);
// A participating body, 1 to 4.
DescripcionDialogo FrmCVB04(T_clsValB &v, const QString &subtitulo, int subcriterio);
DescripcionDialogo FrmCVB04B(T_clsValB &v, const QString &subtitulo);
DescripcionDialogo FrmCVB04C(T_clsValB &v, const QString &subtitulo);

} // namespace kw04::FrmCVB
