#pragma once
#include "apps/equipment/PaginaXK.h"

#include <QStringList>
#include <optional>

class GridEX;
class QLineEdit;
class QPlainTextEdit;

namespace xk04 {

// Page 3 of 5 of an equipment project: when the equipment will be available, the elements to
// buy and install, and the cost items with their totals of acquisition, installation and both.
// An item is written when its dialog is accepted or its deletion confirmed, with the totals the
// items give in the project's row; the page shows the totals as stored.
class FrmPNE3 : public PaginaXK {
    Q_OBJECT
public:
    explicit FrmPNE3(MDISoXK &mdi);

protected:
    void pm_Recoge_Datos() override;
    MDISoXK::Pantalla anterior() const override { return MDISoXK::Pantalla::PNE2; }
    MDISoXK::Pantalla siguiente() const override { return MDISoXK::Pantalla::PNE4; }

private:
    void pm_Carga_Datos();
    void pm_Carga_Grid();
    bool Comprueba_Fecha();
    // The kinds of cost item read for the item's dialog: false when they could not be (told once),
    // and the dialog, which would offer none, does not open.
    bool Lee_Tipos();
    void Abrir_Dialogo(bool nuevo);
    void Borrar_Coste();
    void Muestra_Totales() override;

    QLineEdit *m_fedi;
    QPlainTextEdit *m_deel;
    GridEX *m_grid;
    QLineEdit *m_total[3]; // acquisition, installation, both
    std::optional<QStringList> m_tipos; // as Lee_Tipos read them
};

} // namespace xk04
