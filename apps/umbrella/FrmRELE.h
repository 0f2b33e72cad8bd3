#pragma once
#include "apps/shared/DialogoEleccion.h"

#include <optional>

// A legal representative of the entity as the picker hands it back.
struct Representante {
    QString nombre;
    QString dni;
    QString letra;
};

// The legal representatives of the current entity; the one taken is the dialog's answer.
class FrmRELE : public DialogoEleccion {
    Q_OBJECT
public:
    explicit FrmRELE(QWidget *parent = nullptr);
    // The representative taken; none after a cancel.
    const std::optional<Representante> &elegido() const { return m_elegido; }

    // Shows the dialog modally and answers the representative taken.
    static std::optional<Representante> Elegir(QWidget *parent);

protected:
    void Tomar() override;
    void Releer() override { Carga_Grid(); }

private:
    void Carga_Grid();

    std::optional<Representante> m_elegido;
};
