#pragma once

// What the completeness of an entity's general data asks of the rows the entity has in other
// tables of the general database, as they are stored: a legal representative (DBQXRELE), an
// activity (DBQXCNAE), one of them marked principal, and every activity a code of CNAE93_DG.
// `entidad` tells whether the entity's own row is stored at all (another program may have deleted
// it with its rows).
struct T_FilasDG {
    bool entidad = false;
    bool representante = false;
    bool actividad = false;
    bool principal = false;
    bool codigosConocidos = true;

    bool Completas() const { return representante && actividad && principal && codigosConocidos; }
};
