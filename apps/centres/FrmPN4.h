#pragma once
#include "apps/centres/PaginaWQ.h"

class QPlainTextEdit;

namespace wq04 {

// Page 4: the applicant's comments on the application, free text of any length.
class FrmPN4 : public PaginaWQ {
    Q_OBJECT
public:
    explicit FrmPN4(PaginasWQ &paginas);

protected:
    void pm_Cargar_Datos() override;
    void pm_Recoger_Datos() override;

private:
    QPlainTextEdit *m_comentarios;
    QString m_mostrado; // the comments as the box showed them when loaded
};

} // namespace wq04
