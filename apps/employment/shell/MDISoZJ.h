#pragma once
#include "apps/shared/VentanaPrograma.h"

// Main window of the employment program: its toolbar opens the line chooser and project list.
class MDISoZJ : public VentanaPrograma {
    Q_OBJECT
public:
    explicit MDISoZJ(Sesion &sesion, QWidget *parent = nullptr);
    static const DescripcionPrograma &Descripcion();
};
