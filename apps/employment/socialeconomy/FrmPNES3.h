#pragma once
#include "apps/employment/shell/PantallaLinea.h"

class QLineEdit;

namespace zj04 {
class Economia;

// Step 3/3 of the social-economy company: investments, basic funds, expenses and income, each
// group with its total. Its main button validates the whole company and stores it. Buttons:
// 0 Validar, Grabar y Salir, 1 Salir, 2 Anterior, 3 Imprimir Borrador (the stored company).
class FrmPNES3 : public PantallaLinea {
    Q_OBJECT
public:
    FrmPNES3(ModVaCo &estado, Economia &economia);
    void Recoge_Datos();
    void Boton_Click(int indice) override;
    // The company's amounts as it holds them, and the own capital as the stored partners give it.
    void Leer_Filas() override;

private:
    struct Grupo {
        QList<QLineEdit *> cajas;
        QLineEdit *total;
    };
    // The own capital as the company holds it, with its group's total; both empty when the
    // partners could not be read.
    void Mostrar_Capital(bool leido);
    // The group's total from what its boxes show, when every one is a number.
    void Total(const Grupo &grupo);
    void Grabar() override;

    Economia &m_economia;
    QList<QLineEdit *> m_importes; // the fourteen amounts, in the order of the record's fields
    QLineEdit *m_capitalPropio;
    Grupo m_grupos[4];
};

} // namespace zj04
