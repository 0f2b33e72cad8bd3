/*
 * Expands the T_clsKW field list into the record's definitions.
 */
#include "libs/training/T_clsKW.h"

QX_KW_DEFINE_RECORD(T_clsKW, QX_T_CLSKW_FIELDS)
