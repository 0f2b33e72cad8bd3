#pragma once
#include "apps/infrastructure/ModVarCon.h"
#include "apps/shared/VentanaPrograma.h"

#include <QPointer>
#include <memory>

namespace JZ04 {
class FlujoProyecto;
class FrmProy;
} // namespace JZ04

// Main window of the infrastructure program: its toolbar opens the project list, from which the
// five pages of a project open.
class MDISoJZ : public VentanaPrograma {
    Q_OBJECT
public:
    explicit MDISoJZ(Sesion &sesion, QWidget *parent = nullptr);
    ~MDISoJZ() override;
    static const DescripcionPrograma &Descripcion();

    JZ04::ModVarCon &estado() { return m_estado; }
    JZ04::FlujoProyecto &flujo() { return *m_flujo; }

    // Shows the project list read anew, with row `fila` current (0: as the list opens).
    JZ04::FrmProy *Mostrar_Lista(int fila = 0);
    // The list while it is shown.
    JZ04::FrmProy *lista() const;
    void Cerrar_Lista();

protected:
    void Barra_ButtonClick(const QString &clave) override;

private:
    JZ04::ModVarCon m_estado;
    std::unique_ptr<JZ04::FlujoProyecto> m_flujo;
    QPointer<JZ04::FrmProy> m_lista;
};
