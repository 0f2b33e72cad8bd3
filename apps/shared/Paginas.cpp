/*
 * Keeps one lazily built widget per page number and switches between them by showing and hiding
 * their MDI frames. No current page is stored: it is worked out from which frame is not hidden.
 */
#include "apps/shared/Paginas.h"
#include "apps/shared/VentanaPrograma.h"
#include "platform/ui/Foco.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

QMdiSubWindow *marco(QWidget *pagina)
{
    return pagina ? qobject_cast<QMdiSubWindow *>(pagina->parentWidget()) : nullptr;
}

} // namespace

Paginas::Paginas(VentanaPrograma &ventana, int cuantas, Construir construir)
    : m_ventana(ventana), m_construir(std::move(construir)), m_paginas(cuantas)
{
}

Paginas::~Paginas()
{
    Cerrar();
}

QWidget *Paginas::Pagina(int k) const
{
    return k >= 1 && k <= cuantas() ? m_paginas[k - 1].data() : nullptr;
}

QWidget *Paginas::Mostrar(int k)
{
    if (k < 1 || k > cuantas())
        return nullptr;
    // Read before the new page shows: going from 3 to 1, both are briefly shown and Visible()
    // would answer 1, leaving page 3 on screen.
    const int antes = Visible();
    QWidget *pagina = Pagina(k);
    if (!pagina) {
        pagina = m_construir(k);
        m_paginas[k - 1] = pagina;
        m_ventana.mostrarHija(pagina);
    } else if (QMdiSubWindow *sub = marco(pagina)) {
        // Maximised before the page shows in it, as VentanaPrograma::mostrarHija does.
        pagina->hide();
        sub->showMaximized();
        pagina->show();
        m_ventana.area()->setActiveSubWindow(sub);
        if (!Foco::Dentro(pagina))
            Foco::Enfocar_Primero(pagina);
    }
    if (antes != 0 && antes != k) {
        if (QMdiSubWindow *sub = marco(Pagina(antes)))
            sub->hide();
    }
    return pagina;
}

int Paginas::Visible() const
{
    for (int k = 1; k <= cuantas(); ++k) {
        QMdiSubWindow *sub = marco(Pagina(k));
        // isHidden() looks at the frame's own state, so a page still counts as shown while the
        // main window itself is not visible.
        if (sub && !sub->isHidden())
            return k;
    }
    return 0;
}

void Paginas::Cerrar()
{
    for (QPointer<QWidget> &p : m_paginas) {
        if (QMdiSubWindow *sub = marco(p))
            sub->close();
        else if (p)
            p->deleteLater();
        // Cleared at once, so the next Mostrar() builds the page anew even if the old widget is
        // still waiting to be deleted.
        p.clear();
    }
}
