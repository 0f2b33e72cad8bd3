// The field descriptors of the programme records.
#include "libs/small/T_clsJZ.h"
#include "libs/small/T_clsWQ.h"
#include "libs/small/T_clsXK.h"

QX_REGISTRO_LISTA(T_clsXK, Tipo_Campo, QX_T_CLSXK_FIELDS)
QX_REGISTRO_LISTA(T_clsJZ, Tipo_Campo, QX_T_CLSJZ_FIELDS)
QX_REGISTRO_LISTA(T_clsHS, Tipo_Campo, QX_T_CLSHS_FIELDS)
QX_REGISTRO_LISTA(T_clsWQ, Tipo_Campo, QX_T_CLSWQ_FIELDS)
