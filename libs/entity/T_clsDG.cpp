#include "libs/entity/T_clsDG.h"

const QStringList &T_clsDG::Campos()
{
#define QX_DG_NAME(kind, name) QStringLiteral(#name),
    static const QStringList campos = {QX_T_CLSDG_FIELDS(QX_DG_NAME)};
#undef QX_DG_NAME
    return campos;
}
