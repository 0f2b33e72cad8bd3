#pragma once
#include "libs/training/Criterios.h"
#include "libs/training/T_clsValB.h"

// Type-B assessment criteria of a training action (type 21): DBQXKWVB and its long texts in
// DBQXKWVBM.
class ClsKWVB : public kw::Criterios<T_clsValB> {
public:
    ClsKWVB();
    using Criterios::Recupera_Campo_Memo;
};
