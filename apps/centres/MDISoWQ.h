#pragma once
#include "apps/centres/ModVarCon.h"
#include "apps/centres/PaginasWQ.h"
#include "apps/shared/VentanaPrograma.h"

#include <memory>

namespace report {
class ReportControl;
}

// Main window of the business-centre program: its toolbar opens the entity's application and
// prints its draft.
class MDISoWQ : public VentanaPrograma {
    Q_OBJECT
public:
    explicit MDISoWQ(Sesion &sesion, QWidget *parent = nullptr);
    ~MDISoWQ() override;
    static const DescripcionPrograma &Descripcion();

    wq04::ModVarCon &estado() { return m_g; }
    wq04::PaginasWQ &paginas() { return m_paginas; }
    // Prints the draft of the entity's stored application on the default printer.
    void mtImprimir();

protected:
    void Barra_ButtonClick(const QString &clave) override;

private:
    wq04::ModVarCon m_g;
    wq04::PaginasWQ m_paginas;
    std::unique_ptr<report::ReportControl> m_informe; // rptInforme
};
