#pragma once
#include "apps/infrastructure/ModVarCon.h"
#include "apps/shared/VentanaPrograma.h"

#include <QPointer>
#include <memory>

namespace jz04 {
class FlujoProyecto;
class FrmProy;
} // namespace jz04

// Main window of the infrastructure program: its toolbar opens the project list, from which the
// five pages of a project open.
class MDISoJZ : public VentanaPrograma {
    Q_OBJECT
public:
    explicit MDISoJZ(Sesion &sesion, QWidget *parent = nullptr);
    ~MDISoJZ() override;
    static const DescripcionPrograma &Descripcion();

    jz04::ModVarCon &estado() { return m_estado; }
    jz04::FlujoProyecto &flujo() { return *m_flujo; }

    // Shows the project list read anew, standing where `sitio` and `registro` say
    // (SitioLista::Situar; the first row when neither is given).
    jz04::FrmProy *Mostrar_Lista(const SitioLista &sitio = {}, const QVariant &registro = {});
    // The list while it is shown.
    jz04::FrmProy *lista() const;
    void Cerrar_Lista();

protected:
    void Barra_ButtonClick(const QString &clave) override;

private:
    jz04::ModVarCon m_estado;
    std::unique_ptr<jz04::FlujoProyecto> m_flujo;
    QPointer<jz04::FrmProy> m_lista;
};
