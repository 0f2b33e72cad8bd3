#pragma once
#include "apps/employment/shell/PantallaLinea.h"
#include "libs/employment/T_clsIL.h"

class GridEX;
class QLabel;
class QLineEdit;

namespace zj04 {
class Insercion;

// Screen 6/6 of an insertion project: expenses (A), incomes from other bodies as a list of lines
// (B) and own income (C), the net eligible expense A - (B + C) with its limit, and the final
// validation that stores the project, validated or not, and leaves it.
class FrmPNILI6 : public PantallaLinea {
    Q_OBJECT
public:
    FrmPNILI6(ModVaCo &estado, Insercion &insercion);
    void Recoge_Datos();
    // 0 Validar, Grabar y Salir; 1 Salir; 2 Anterior (the list's 3 Borrar, 4 Modificar, 5 Nuevo
    // go to Boton_Lista).
    void Boton_Click(int indice) override;
    GridEX *grid() const { return m_grid; }
    // The own income and the limit as the project holds them, the incomes and the totals as
    // stored, standing on the income last opened or stored.
    void Leer_Filas() override;

private:
    // The incomes and the totals read, shown, and the buttons set; false when either could not be
    // read (told).
    bool Cargar();
    void Carga_Grid();
    // Expenses, incomes and the net total; the incomes' total and the net total stay empty beside
    // incomes or totals that could not be read.
    void Mostrar_Totales(bool leidos);
    void Estado_Boton(int indice, bool habilitado);
    void Estado_Botones();
    void Total();
    void Validar();
    void Borrar() override;
    void Modificar() override { Abrir_Ingreso(false); }
    void Nuevo() override { Abrir_Ingreso(true); }
    void Abrir_Ingreso(bool nuevo);

    Insercion &m_insercion;
    // The project whose totals the boxes show (the own income typed aside): the net total follows
    // what is typed from it, also while the program closes.
    T_clsIL m_mostrado;
    QLineEdit *m_gastos, *m_ingresos, *m_propios, *m_total;
    GridEX *m_grid;
    QLabel *m_limite;
};

} // namespace zj04
