#pragma once
#include "apps/shared/VentanaPrograma.h"

// Main window of the vocational-equipment program: its toolbar opens the project list.
class MDISoXK : public VentanaPrograma {
    Q_OBJECT
public:
    explicit MDISoXK(Sesion &sesion, QWidget *parent = nullptr);
    static const DescripcionPrograma &Descripcion();
};
