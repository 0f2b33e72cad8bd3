#pragma once
#include "apps/infrastructure/PaginaJZ.h"
#include "libs/small/T_clsJZ.h"

class GridEX;
class QLineEdit;

namespace jz04 {

// Page 2: the project's eligible items, each a class of the classification of actions with its
// amounts for 2004 and 2005, with their sums. Items are stored as soon as the item dialog stores
// them or Borrar removes them.
class FrmPN2 : public PaginaJZ {
    Q_OBJECT
public:
    explicit FrmPN2(FlujoProyecto &flujo);

    // 0 Siguiente, 1 Salir sin Grabar, 2 Anterior, 3 Borrar, 4 Modificar, 5 Nuevo.
    void Pulsar_Boton(int i) override;
    GridEX *grid() const { return m_grid; }

protected:
    void Activar() override;

private:
    void Carga_Grid();
    void pm_Estado_Botones();
    // The item dialog on `hs`; then the list is read again and the item shown current.
    void Editar(const QString &modo, const T_clsHS &hs);
    // The current item, as stored now, in the item dialog.
    void Modificar();
    void Tras_Dialogo();
    void Borrar();
    void Seleccionar_Ultimo();

    GridEX *m_grid;
    QLineEdit *m_total2004;
    QLineEdit *m_total2005;
    QLineEdit *m_totalHS;
    qint64 glUltimoHS = 0; // code of the item to make current again, 0 for none
};

} // namespace jz04
