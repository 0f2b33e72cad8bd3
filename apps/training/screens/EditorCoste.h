#pragma once
#include "apps/training/screens/PantallaKW.h"

#include <functional>

class GridEX;

namespace kw04 {

// What the four cost editors of an action's budget share (staff, premises, equipment,
// miscellaneous costs): the title strip with the budget's subtitle and the action type below it,
// the form's own Aceptar Boton(1) that hands the total back to the budget screen, read-only total
// boxes, amount boxes checked when left, and the writes of the action's detail rows.
class EditorCoste : public PantallaKW {
    Q_OBJECT
public:
    EditorCoste(ModVarCon &estado, MDISoKaw &principal, const QString &nombre);

protected:
    // The title strip: `titulo` over "(DESGLOSE PRESUPUESTARIO)".
    void Titulo(const QString &titulo);
    // A grey, right-aligned box the user cannot type in.
    QLineEdit *Caja_Total(const QString &nombre);
    // A box for text: light yellow while focused, capitals as typed, Enter as Tab.
    QLineEdit *Caja_Texto(const QString &nombre, int longitud);
    // An amount box: its plain number while focused, checked when left (a text that is no number
    // gives 6008 / `textoNoNumero`, a negative one 6007 / 5094: the box takes "0" and keeps the focus),
    // then shown formatted when `formatear`; `despues` runs after a number is accepted.
    QLineEdit *Caja_Numero(const QString &nombre, int longitud, int textoNoNumero, bool formatear,
                           std::function<void()> despues = {});
    // The list of an editor: read-only, its rows as the query gives them.
    GridEX *Lista(const QString &nombre);
    // A change of the action's detail rows with the action's not-validated mark, all or nothing;
    // told when it fails.
    bool Grabar(const std::function<bool()> &escribir);
    // Hands `total` (as shown, two decimals) to the budget screen in `campo` and goes back there.
    void Volver(double &campo, const QString &total);
    // A yes-or-no question under the title 9010 "Borrar".
    bool Confirma_Borrado(int texto);
    // The total of a query on the training database; 0 when it has no rows or fails.
    double Suma(const QString &sql, const QVariantList &parametros);

    QPushButton *m_aceptar;
    QLabel *m_desc;
};

// A text read as a number; 0 when it is none.
double Numero(const QString &texto);

} // namespace kw04
