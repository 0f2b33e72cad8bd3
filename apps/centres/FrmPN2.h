#pragma once
#include "apps/centres/PaginaWQ.h"

class QRadioButton;

namespace wq04 {

// Page 2: the one subsidised fact applied for. The third is open only to companies that are not
// existing ones; "Siguiente" waits until a fact is chosen.
class FrmPN2 : public PaginaWQ {
    Q_OBJECT
public:
    explicit FrmPN2(PaginasWQ &paginas);

protected:
    void pm_Cargar_Datos() override;
    void pm_Recoger_Datos() override;

private:
    void Estado_Siguiente();

    QRadioButton *m_hecho[3];
    QLabel *m_etiqueta[3];
};

} // namespace wq04
