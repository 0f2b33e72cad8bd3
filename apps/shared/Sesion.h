#pragma once
#include "apps/shared/Ajustes.h"
#include "libs/entity/T_clsDG.h"

#include <QString>

// What the screens of a programme program share for the whole run: the settings read at start
// and the entity the program was started for.
struct Sesion {
    Ajustes ajustes;
    // The entity key as the command line gave it; it serves only to read the entity.
    QString nif;
    QString discrimi;
    // The entity as read: its DG_NIF and DG_DISCRIMI key every query, list and stored row.
    T_clsDG entidad;
    // False when the entity could not be read at start (only KW04 goes on then): `entidad` is
    // empty and nothing may be stored for it.
    bool entidadLeida = false;
    // The entity line of the status bar: legal form, tax number without blanks, name.
    QString textoEntidad;
};
