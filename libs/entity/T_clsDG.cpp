/*
 * Defines the record's field list and derives its column names once.
 */
#include "libs/entity/T_clsDG.h"

QX_REGISTRO_LISTA(T_clsDG, registro::Clase, QX_T_CLSDG_FIELDS)

const QStringList &T_clsDG::Campos()
{
    static const QStringList campos = registro::columnas(Lista());
    return campos;
}
