#include "apps/centres/PaginasWQ.h"
#include "apps/centres/FrmPN1.h"
#include "apps/centres/FrmPN2.h"
#include "apps/centres/FrmPN3.h"
#include "apps/centres/FrmPN4.h"
#include "apps/centres/FrmPN5.h"
#include "apps/centres/MDISoWQ.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

namespace wq04 {

PaginasWQ::PaginasWQ(MDISoWQ &ventana, ModVarCon &g) : m_ventana(ventana), m_g(g)
{
    m_g.gcRegistro.setPerdido([this](QWidget *desde) {
        PaginaWQ *pagina = nullptr;
        for (QWidget *w = desde; w && !pagina; w = w->parentWidget())
            pagina = qobject_cast<PaginaWQ *>(w);
        if (PaginaWQ *p = pagina ? pagina : Actual())
            Volver_A_La_Solicitud(p);
    });
}

QString PaginasWQ::Rotulo(const QString &campo)
{
    return FrmPN3::Rotulo(campo);
}

PaginaWQ *PaginasWQ::Mostrar(int pagina)
{
    PaginaWQ *p = nullptr;
    switch (pagina) {
    case 1:
        p = new FrmPN1(*this);
        break;
    case 2:
        p = new FrmPN2(*this);
        break;
    case 3:
        p = new FrmPN3(*this);
        break;
    case 4:
        p = new FrmPN4(*this);
        break;
    case 5:
        p = new FrmPN5(*this);
        break;
    default:
        return nullptr;
    }
    m_ventana.mostrarHija(p);
    p->Activar();
    return p;
}

PaginaWQ *PaginasWQ::Ir(PaginaWQ *desde, int pagina)
{
    Cerrar(desde);
    return Mostrar(pagina);
}

void PaginasWQ::Terminar(PaginaWQ *pagina)
{
    Cerrar(pagina);
    m_ventana.Estado_Barra(true);
}

void PaginasWQ::Volver_A_La_Solicitud(PaginaWQ *pagina)
{
    Terminar(pagina);
    // Once the event that closed the page is over, as the toolbar opens it.
    QTimer::singleShot(0, &m_ventana, [v = &m_ventana] { v->Pulsar(QStringLiteral("PROYECTOS")); });
}

void PaginasWQ::Corregir(PaginaWQ *desde, const QString &campo)
{
    // The fact itself is chosen on page 2; every field of a fact is on page 3.
    PaginaWQ *p = Ir(desde, campo.startsWith(QStringLiteral("QXPRHESUBV")) ? 2 : 3);
    // The page finishes showing itself before the focus moves to the field.
    QApplication::processEvents();
    if (QWidget *caja = p->findChild<QWidget *>(campo))
        caja->setFocus(Qt::OtherFocusReason);
}

PaginaWQ *PaginasWQ::Actual() const
{
    for (QMdiSubWindow *s : m_ventana.area()->subWindowList())
        if (auto *p = qobject_cast<PaginaWQ *>(s->widget()); p && !s->isHidden())
            return p;
    return nullptr;
}

void PaginasWQ::Cerrar(PaginaWQ *pagina)
{
    // The page is left as a whole: a box of it that has the focus is not left for another control,
    // so its leaving check does not run.
    if (QWidget *foco = QApplication::focusWidget(); foco && pagina->isAncestorOf(foco))
        foco->clearFocus();
    pagina->Permitir_Cierre();
    // The page goes at once from the list of screens; it is deleted once its event ends.
    if (auto *s = qobject_cast<QMdiSubWindow *>(pagina->parentWidget()))
        s->close();
    else
        pagina->close();
}

} // namespace wq04
