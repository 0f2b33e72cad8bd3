/*
 * Binds the shared criteria operations to DBQXKWVB, prefix QXVB, and DBQXKWVBM.
 */
#include "libs/training/ClsKWVB.h"

ClsKWVB::ClsKWVB()
    : Criterios({QStringLiteral("DBQXKWVB"), QStringLiteral("QXVB"), QStringLiteral("DBQXKWVBM"), &T_clsValB::Campos(), {}})
{
}
