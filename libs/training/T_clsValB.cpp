/*
 * Expands the T_clsValB field list into the record's definitions.
 */
#include "libs/training/T_clsValB.h"

QX_KW_DEFINE_RECORD(T_clsValB, QX_T_CLSVALB_FIELDS)
