#pragma once
#include "apps/shared/DialogoEleccion.h"
#include "apps/training/shell/ModVarCon.h"

#include <optional>

namespace kw04 {

// Search of a person the entity already named in its files: its training manager, the contact
// persons of its actions, the responsible person of its general data and its legal
// representatives. Persons with the same data in every column show once. The chosen one is the
// dialog's answer; a cancelled search answers nothing.
class FrmBuRes : public DialogoEleccion {
    Q_OBJECT
public:
    FrmBuRes(const ModVarCon &estado, QWidget *parent = nullptr);
    void Buscar() override;
    const std::optional<T_Responsable> &elegido() const { return m_elegido; }

    static std::optional<T_Responsable> Elegir(const ModVarCon &estado, QWidget *parent);

protected:
    void Tomar() override;

private:
    void Formatea_Grid();

    const ModVarCon &m_estado;
    std::optional<T_Responsable> m_elegido;
};

} // namespace kw04
