/*
 * Binds the shared criteria operations to DBQXKWVA, prefix QXVA, and DBQXKWVAM.
 */
#include "libs/training/ClsKWVA.h"

ClsKWVA::ClsKWVA()
    : Criterios({QStringLiteral("DBQXKWVA"), QStringLiteral("QXVA"), QStringLiteral("DBQXKWVAM"), &T_clsValA::Campos(), {}})
{
}
