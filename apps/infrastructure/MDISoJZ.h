#pragma once
#include "apps/shared/VentanaPrograma.h"

// Main window of the infrastructure program: its toolbar opens the project list.
class MDISoJZ : public VentanaPrograma {
    Q_OBJECT
public:
    explicit MDISoJZ(Sesion &sesion, QWidget *parent = nullptr);
    static const DescripcionPrograma &Descripcion();
};
