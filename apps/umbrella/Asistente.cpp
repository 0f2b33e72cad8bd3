/*
 * Swaps the forms of the wizard in the main window. The moves go through Cambiar, which closes the
 * form being left and shows the next, while one shared ValoresAlta passes from step to step.
 */
#include "apps/umbrella/Asistente.h"
#include "apps/umbrella/FrmEntid.h"
#include "apps/umbrella/FrmIDen1.h"
#include "apps/umbrella/FrmIDen2.h"
#include "apps/umbrella/MDIQX04.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace Asistente {

namespace {

// The window that holds a child form in the main window's area (the form itself otherwise).
QWidget *Marco(QWidget *form)
{
    auto *sub = qobject_cast<QMdiSubWindow *>(form->parentWidget());
    return sub ? static_cast<QWidget *>(sub) : form;
}

void Cambiar(QWidget *desde, QWidget *hacia)
{
    MDIQX04 *mdi = MDIQX04::instancia();
    if (!mdi) {
        // With no main window to take the new form in, nothing would own it, so it is deleted
        // here.
        delete hacia;
        return;
    }
    if (desde)
        mdi->Cerrar_Hija(desde);
    if (hacia)
        mdi->Mostrar_Hija_Maximizada(hacia);
}

} // namespace

void Empezar(QWidget *lista)
{
    Cambiar(nullptr, new FrmIDen1(std::make_shared<ValoresAlta>()));
    if (lista)
        Marco(lista)->hide();
}

void Mostrar_Paso1(QWidget *desde, const std::shared_ptr<ValoresAlta> &valores)
{
    Cambiar(desde, new FrmIDen1(valores));
}

void Mostrar_Paso2(QWidget *desde, const std::shared_ptr<ValoresAlta> &valores)
{
    // The new step is built on the shared values before Cambiar closes the one being left.
    Cambiar(desde, new FrmIDen2(valores));
}

void Volver_A_Lista(QWidget *desde)
{
    Cambiar(desde, nullptr);
    MDIQX04 *mdi = MDIQX04::instancia();
    if (!mdi)
        return;
    // findChild also finds a hidden form, so the list that Empezar hid is reused.
    if (auto *lista = mdi->findChild<FrmEntid *>()) {
        QWidget *marco = Marco(lista);
        marco->show();
        if (auto *sub = qobject_cast<QMdiSubWindow *>(marco))
            mdi->area()->setActiveSubWindow(sub);
        lista->Carga_Grid(FrmEntid::Situar::Entidad_Actual);
    } else {
        mdi->Mostrar_Entidades();
    }
}

} // namespace Asistente
