#pragma once
#include "libs/training/Criterios.h"
#include "libs/training/T_clsValA.h"

// Type-A assessment criteria of a training action: DBQXKWVA and its long texts in DBQXKWVAM.
class ClsKWVA : public kw::Criterios<T_clsValA> {
public:
    ClsKWVA();
};
