/*
 * Runs the main window of the employment program: the toolbar's project key opens a new chooser
 * built from the shared state, and screens are closed, hidden or brought forward through the MDI
 * frame that holds them. When the state's record of open rows reports one lost, control comes back
 * here and passes to the chooser or to the steps of the line in course.
 */
#include "apps/employment/shell/MDISoZJ.h"
#include "apps/employment/contracting/Contratacion.h"
#include "apps/employment/insertion/Insercion.h"
#include "apps/employment/shell/FrmProy.h"
#include "apps/employment/socialeconomy/Economia.h"

#include <QMdiArea>
#include <QMdiSubWindow>

MDISoZJ::MDISoZJ(Sesion &sesion, QWidget *parent)
    : VentanaPrograma(Descripcion(), sesion, parent), m_estado(sesion), m_lineas(zj04::Lineas::Del_Programa())
{
    // The callback keeps a pointer to this window, which holds because the state that stores it is
    // a member of the window.
    m_estado.gcRegistro.setPerdido([this](QWidget *desde) { Registro_Perdido(desde); });
}

const DescripcionPrograma &MDISoZJ::Descripcion()
{
    // The constructor hands this to the base class before any member exists, so it must not depend
    // on the object.
    static const DescripcionPrograma d{
        QStringLiteral("ZJ04"),
        QStringLiteral("MDISoZJ"),
        QStringLiteral("ZJ04"),
        {{"Parametros", "BASGEN"}, {"Parametros", "BASZJ"}, {"Parametros", "BASAX"}, {"CODIGOS", "SERIL"},
         {"CODIGOS", "TIPIL"}, {"CODIGOS", "SUBIL"}, {"CODIGOS", "SER80"}, {"CODIGOS", "TIP80"},
         {"CODIGOS", "SUB80"}, {"CODIGOS", "SERES"}, {"CODIGOS", "TIPES"}, {"CODIGOS", "SUBES"},
         {"CODIGOS", "AÑO"}, {"RPT", "UBICA"}},
        {
            {QStringLiteral("SALIR"), QStringLiteral("SALIR"), QStringLiteral("SALIRDES"), 8001},
            {},
            {QStringLiteral("PROYECTOS"), QStringLiteral("PROYECTOS"), QStringLiteral("PROYECTOSDES"), 336},
        }};
    return d;
}

void MDISoZJ::Barra_ButtonClick(const QString &clave)
{
    if (clave == u"PROYECTOS") {
        Estado_Barra(false);
        Mostrar_Proyectos();
        return;
    }
    VentanaPrograma::Barra_ButtonClick(clave);
}

void MDISoZJ::Mostrar_Proyectos()
{
    mostrarHija(new zj04::FrmProy(m_estado, *this));
}

namespace {

QMdiSubWindow *marco(QWidget *pantalla)
{
    // Null for a null screen and for a widget whose direct parent is no MDI frame.
    return pantalla ? qobject_cast<QMdiSubWindow *>(pantalla->parentWidget()) : nullptr;
}

} // namespace

void MDISoZJ::Registro_Perdido(QWidget *desde)
{
    // The screen that asked: the one its frame in the window holds.
    QWidget *pantalla = desde;
    // Climbs from the asking widget until one sits directly in a frame; a widget with no framed
    // ancestor ends the climb with null.
    while (pantalla && !marco(pantalla))
        pantalla = pantalla->parentWidget();
    if (auto *proyectos = qobject_cast<zj04::FrmProy *>(pantalla ? pantalla : desde)) {
        proyectos->Sin_Linea();
        return;
    }
    zj04::Pasos *pasos = nullptr;
    if (m_estado.gsLinea == u"ES")
        pasos = &zj04::Economia::De(m_estado, *this);
    else if (m_estado.gsLinea == u"IL")
        pasos = m_estado.gsModalidad == u"C" ? static_cast<zj04::Pasos *>(&zj04::Contratacion::De(m_estado, *this))
                                             : &zj04::Insercion::De(m_estado, *this);
    if (pasos)
        pasos->Registro_Borrado(pantalla);
}

void MDISoZJ::Cerrar(QWidget *pantalla)
{
    // Closing the frame takes the screen with it, so no empty frame stays in the area.
    if (QMdiSubWindow *sub = marco(pantalla))
        sub->close();
    else if (pantalla)
        pantalla->close();
}

void MDISoZJ::Ocultar(QWidget *pantalla)
{
    if (QMdiSubWindow *sub = marco(pantalla))
        sub->hide();
}

void MDISoZJ::Traer(QWidget *pantalla)
{
    QMdiSubWindow *sub = marco(pantalla);
    if (!sub)
        return;
    // The frame and the screen each have their own visibility, so both are shown before the frame
    // is activated.
    sub->showMaximized();
    pantalla->show();
    area()->setActiveSubWindow(sub);
}
