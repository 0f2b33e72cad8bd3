/*
 * Expands the T_clsValA field list into the record's definitions.
 */
#include "libs/training/T_clsValA.h"

QX_KW_DEFINE_RECORD(T_clsValA, QX_T_CLSVALA_FIELDS)
