#pragma once
#include "apps/shared/VentanaPrograma.h"

// Main window of the business-centre program: its toolbar opens the entity's application and
// prints its draft.
class MDISoWQ : public VentanaPrograma {
    Q_OBJECT
public:
    explicit MDISoWQ(Sesion &sesion, QWidget *parent = nullptr);
    static const DescripcionPrograma &Descripcion();
};
