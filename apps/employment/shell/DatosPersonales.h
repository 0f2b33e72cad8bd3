#pragma once

#include <QList>

class QGridLayout;
class QLineEdit;
class QWidget;

namespace zj04 {
struct ModVaCo;

// Who a person is, on the screens of a contract's person and of a partner: the document number
// and letter (ParLetra), the name and the two surnames (upper-case texts of up to 50).
struct DatosPersonales {
    QLineEdit *dni = nullptr, *letra = nullptr, *nombre = nullptr, *apellido1 = nullptr, *apellido2 = nullptr;

    // The boxes, on `marco`.
    static DatosPersonales Crear(const ModVaCo &estado, QWidget *marco);
    // Rows 0 to 4 of the screen's grid: document, name, surnames and the birth date `fecnac`,
    // each with its label Etiqueta(0) to Etiqueta(4).
    void Colocar(QGridLayout *g, QWidget *fecnac) const;
    // Those rows in the order Tab takes them, the birth date (a control of its own) last.
    QList<QWidget *> Orden(QWidget *fecnac) const;
};

} // namespace zj04
