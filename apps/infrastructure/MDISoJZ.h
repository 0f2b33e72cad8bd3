#pragma once
#include "apps/infrastructure/ModVarCon.h"
#include "apps/shared/VentanaPrograma.h"

#include <QPointer>
#include <memory>

class FlujoProyecto;
class FrmProy;

// Main window of the infrastructure program: its toolbar opens the project list, from which the
// five pages of a project open.
class MDISoJZ : public VentanaPrograma {
    Q_OBJECT
public:
    explicit MDISoJZ(Sesion &sesion, QWidget *parent = nullptr);
    ~MDISoJZ() override;
    static const DescripcionPrograma &Descripcion();

    ModVarCon &estado() { return m_estado; }
    FlujoProyecto &flujo() { return *m_flujo; }

    // Shows the project list read anew, with row `fila` current (0: as the list opens).
    FrmProy *Mostrar_Lista(int fila = 0);
    // The list while it is shown.
    FrmProy *lista() const;
    void Cerrar_Lista();

protected:
    void Barra_ButtonClick(const QString &clave) override;

private:
    ModVarCon m_estado;
    std::unique_ptr<FlujoProyecto> m_flujo;
    QPointer<FrmProy> m_lista;
};
