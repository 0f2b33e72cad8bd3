#pragma once
#include "apps/shared/DialogoEleccion.h"

#include <optional>

struct ModVarCon;

// A legal representative of the entity with the entity's registered address and contact data.
struct Responsable {
    QString dni, letra, nombre, domicilio, municipio, codPostal, email, telefono, fax;
};

// The entity's legal representatives, to take one as the project's responsible person.
class FrmBuRes : public DialogoEleccion {
    Q_OBJECT
public:
    FrmBuRes(const ModVarCon &estado, QWidget *parent);
    // The representative taken; none after a cancel.
    const std::optional<Responsable> &elegido() const { return m_elegido; }

    // Shows the dialog modally and answers the representative taken.
    static std::optional<Responsable> Elegir(const ModVarCon &estado, QWidget *parent);

protected:
    void Tomar() override;

private:
    void Buscar() override;
    void Formato_Grid();

    const ModVarCon &m_estado;
    std::optional<Responsable> m_elegido;
};
