#pragma once
#include "apps/umbrella/PaginaDatos.h"

class PaginaDomicilio;

// Page 2 of the general-data screen: the person responsible for notifications, with the
// notification address and contacts; they can be taken from a representative (`Boton(6)`) or
// copied from the registered address of page 1 (`Boton(7)`).
class PaginaNotificacion : public PaginaDatos {
    Q_OBJECT
public:
    // `domicilio`: page 1, whose address `Boton(7)` copies and whose representatives the picker
    // offers.
    PaginaNotificacion(PaginaDomicilio *domicilio, QWidget *parent = nullptr);

    void Limpiar() override;
    void Cargar(const T_clsDG &entidad) override;
    void Carga_Textos() override;
    std::optional<Hueco> Primer_Hueco() override;

    // The responsible person's name, number and letter from the representative picker; once one
    // is taken, page 1's list of representatives shows them as the picker read them.
    void Elegir_Representante();
    // The registered address and contacts of page 1 into the notification boxes; the
    // municipality's name and province follow the code.
    void Copiar_Domicilio();

private:
    PaginaDomicilio *m_domicilio;
    QPushButton *m_representante;
    QPushButton *m_copiar;
};
