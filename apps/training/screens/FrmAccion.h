#pragma once
#include "apps/training/screens/PantallaKW.h"
#include "platform/db/KeyedRows.h"

class GridEX;
class QLineEdit;

namespace kw04 {

// The training actions the entity requests: one row per action (name, type, subsidy, validated),
// validated ones in dark green and the others in red, with the plan's totals. From here the user
// starts a new action, opens or deletes one, prints its draft or goes back to the main window.
class FrmAccion : public PantallaKW {
    Q_OBJECT
public:
    FrmAccion(ModVarCon &estado, MDISoKaw &principal);

    // Colours of the validated and not validated rows.
    static const QColor kVerde;
    static const QColor kRojo;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Carga_Grid();
    // Reads the list anew with its columns, buttons and totals.
    void Recargar();
    void Calcula_Totales();
    void Inicializa_Pantalla();
    // Titles and widths of the list's columns.
    void Columnas();
    void Estado_Boton(int indice, bool habilitado);
    void Estado_Botones();
    void Seleccion();
    void Nueva();
    void Abrir();
    void Borra_Accion();
    // The current row's action as the list read it: its key and the identity of its row.
    db::Parent Leida() const;
    void Pantalla_Principal();
    void Imprimir_Borrador();

    GridEX *m_grid;
    QLineEdit *m_dato1[5] = {};
    QPushButton *m_boton[5] = {};
};

} // namespace kw04
