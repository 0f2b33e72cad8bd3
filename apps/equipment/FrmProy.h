#pragma once
#include "platform/db/KeyedRows.h"

#include <QWidget>

class BarraQK2;
class GridEX;
class MDISoXK;
class QToolButton;

namespace xk04 {

struct ModVarCon;

// The entity's projects of both kinds with their state, coloured by it: new, change, delete (all
// through the project dialog), the printed draft of the selected project, and back to the main
// window. It reads the list anew each time it is shown.
class FrmProy : public QWidget {
    Q_OBJECT
public:
    explicit FrmProy(MDISoXK &mdi);

    // Reads the list again on the row it stands on; `registro`, the project just worked on, where
    // it was stored (as the list is opened again after it, from where the user left it).
    void Carga_Grid(const QVariant &registro = {});
    // Prints the draft of the project of the current row while it is the project the list read;
    // false when the print failed or the project is gone (the user has been told).
    bool mtImprimir();

private:
    void Boton_Click(int indice);
    void pm_Estado_Botones();
    // Leaves the list for the project dialog in that mode, for the current row's project.
    void Abrir(int modo);
    // The current row's project as the list read it: its key and the identity of its row.
    db::Parent Leido() const;

    MDISoXK &m_mdi;
    ModVarCon &m_var;
    BarraQK2 *m_barra;
    GridEX *m_grid;
    QToolButton *m_boton[5];
};

} // namespace xk04
