#pragma once
#include "apps/equipment/PaginaXK.h"

class GridEX;

namespace xk04 {

// Page 4 of 5 of an equipment project: other subsidies requested or granted for the same purpose
// (GridSC, buttons 4 to 6) and the companies that take part in or support the project (GridEP,
// buttons 7 to 9). Each row is written by its dialog, or deleted, at once.
class FrmPNE4 : public PaginaXK {
    Q_OBJECT
public:
    explicit FrmPNE4(MDISoXK &mdi);

protected:
    MDISoXK::Pantalla anterior() const override { return MDISoXK::Pantalla::PNE3; }
    MDISoXK::Pantalla siguiente() const override { return MDISoXK::Pantalla::PNE5; }

private:
    // "S" subsidies, "E" companies.
    void pm_Carga_Grid(QChar cual);
    void Abrir_Dialogo(QChar cual, bool nueva);
    void Borrar_Fila(QChar cual);
    GridEX *grid(QChar cual) const { return cual == u'S' ? m_gridSC : m_gridEP; }

    GridEX *m_gridSC;
    GridEX *m_gridEP;
};

} // namespace xk04
