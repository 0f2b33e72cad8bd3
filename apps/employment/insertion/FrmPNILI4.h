#pragma once
#include "apps/employment/shell/PantallaLinea.h"
#include "libs/employment/T_clsIL.h"

class GridEX;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace zj04 {
class CajaCodigo;
class Insercion;

// Screen 4/6 of an insertion project: the target group, the persons to insert and their share,
// and the participant statistics in three tabs (time unemployed, group, studies), each with the
// women's and men's counts by age band and their totals. A count is changed in the cell dialog
// (FrmPNILI41) that its "..." button opens in the place of this screen.
class FrmPNILI4 : public PantallaLinea {
    Q_OBJECT
public:
    FrmPNILI4(ModVaCo &estado, Insercion &insercion);
    void Recoge_Datos();
    // 0 Siguiente, 1 Salir, 2 Anterior, 3 target-group search, 4 to 27 the cells.
    void Boton_Click(int indice) override;
    // The project's totals, the boxes it shows, and the counts of every tab, as stored now.
    void Leer_Filas() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    // One sex of one tab: its grid of the four age bands, the row totals beside it and the column
    // totals under it.
    struct Bloque {
        QString sexo;
        GridEX *grid = nullptr;
        QLineEdit *filas[4] = {};
        QLineEdit *total = nullptr;
        QList<QLineEdit *> columnas;
        QList<QWidget *> alineados; // age labels, row totals and buttons, a grid row high each
        QPushButton *celdas[4] = {}; // the cell dialog of each age band
    };
    // The counts of a tab's two grids and their totals. Counts that could not be read are no
    // zeros: their totals stay empty and their cells open no dialog until they are read.
    // True when both were read.
    bool Carga_Tab(int tab);
    // Every tab; true when all were read.
    bool Carga_Tabs();
    // The participants read again with a click (once they could not be read), with the project's
    // totals they give, so that the share to insert beside them is worked out from them.
    void Releer();
    // The counts of every tab and the project's totals they give (as one read: the caller's);
    // true when both were read.
    bool Leer_Cuentas();
    void Porcentaje();

    Insercion &m_insercion;
    // The project as shown: the share to insert follows the persons typed from it, also while the
    // program closes.
    T_clsIL m_mostrado;
    CajaCodigo *m_cajaColectivo;
    QLineEdit *m_colec, *m_colectivo, *m_riesgo, *m_numins, *m_porins;
    QTabWidget *m_tabs;
    QGroupBox *m_estudios;
    Bloque m_bloques[6]; // tab * 2 + (0 women, 1 men)
    QList<QLineEdit *> m_personas[3]; // TOTALP1.. and TOTALP6 last, per tab
};

} // namespace zj04
