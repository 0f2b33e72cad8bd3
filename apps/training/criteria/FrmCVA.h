#pragma once
#include "apps/training/criteria/DialogoCriterio.h"

struct T_clsValA;

// The detail dialogs of the type-A criteria: which boxes each shows and which fields of the
// criteria record they edit. `subtitulo` is the criterion as the criteria screen shows it.
namespace kw04::FrmCVA {

// Criterion 1; the financing entity is not asked for the project the Department supported.
DescripcionDialogo FrmCVA01(T_clsValA &v, const QString &subtitulo, bool apoyado);
DescripcionDialogo FrmCVA02(T_clsValA &v, const QString &subtitulo);
DescripcionDialogo FrmCVA04(T_clsValA &v, const QString &subtitulo);
DescripcionDialogo FrmCVA05(T_clsValA &v, const QString &subtitulo);
DescripcionDialogo FrmCVA06B(T_clsValA &v, const QString &subtitulo);
// Sub-points 7.1 to 7.4 (apartado 1 to 4).
DescripcionDialogo FrmCVA07(T_clsValA &v, const QString &subtitulo, int apartado);
DescripcionDialogo FrmCVA07B(T_clsValA &v, const QString &subtitulo);
DescripcionDialogo FrmCVA07C(T_clsValA &v, const QString &subtitulo);
// Sub-points 8.1 to 8.5 (apartado 1 to 5).
DescripcionDialogo FrmCVA08(T_clsValA &v, const QString &subtitulo, int apartado);
DescripcionDialogo FrmCVA10(T_clsValA &v, const QString &subtitulo);
DescripcionDialogo FrmCVA11(T_clsValA &v, const QString &subtitulo);

} // namespace kw04::FrmCVA
