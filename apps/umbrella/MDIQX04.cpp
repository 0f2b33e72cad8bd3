/*
 * Runs the main window: it builds the MDI area, the numbered toolbar and the status bar, and
 * decides which child windows are open for the current entity. Toolbar clicks all go through
 * Pulsar_Boton, while child windows reach this one through instancia(). The toolbar is off while
 * no entity is open, and Activar_Acciones turns it on again. When gcRegistro finds the entity
 * gone, it calls Entidad_Perdida, which queues Quitar_Entidad to clear the data, remove the
 * entity's screens and return to the list. The side bar is not held in a member but looked up
 * among the child windows each time.
 */
#include "apps/umbrella/MDIQX04.h"
#include "apps/shared/Impresos.h"
#include "apps/umbrella/Arranque.h"
#include "apps/umbrella/FrmDatos.h"
#include "apps/umbrella/FrmDept.h"
#include "apps/umbrella/FrmEntid.h"
#include "apps/umbrella/FrmGenDis.h"
#include "apps/umbrella/FrmIdioma.h"
#include "apps/umbrella/Lanzador.h"
#include "apps/umbrella/ModVaCo.h"
#include "libs/common/ModUtil.h"
#include "libs/common/Textos.h"
#include "platform/ui/Barras.h"
#include "platform/ui/Clics.h"
#include "platform/ui/Iconos.h"
#include "platform/ui/Ventanas.h"

#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

using ModUtil::Carga_Texto;

namespace {
// Set by the constructor and cleared by the destructor, so it is null before the window is built
// and after it has gone.
MDIQX04 *g_instancia = nullptr;
}

MDIQX04 *MDIQX04::instancia()
{
    return g_instancia;
}

MDIQX04::MDIQX04(QWidget *parent) : QMainWindow(parent)
{
    g_instancia = this;
    setObjectName(QStringLiteral("MDIQX04"));
    setWindowTitle(QStringLiteral("QUEXORA 2004"));
    setWindowIcon(Iconos::Icono(QStringLiteral("QX04")));

    m_area = new QMdiArea(this);
    m_area->setObjectName(QStringLiteral("Area"));
    m_area->setBackground(QColor(171, 171, 171));
    // A maximised window (the entity list, the wizard) leaves the others as they are.
    m_area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    setCentralWidget(m_area);
    // The signal carries a null window when no child is active any more, hence the test before the
    // cast. Only the entity list reacts to being activated.
    connect(m_area, &QMdiArea::subWindowActivated, this, [](QMdiSubWindow *sub) {
        if (auto *lista = sub ? qobject_cast<FrmEntid *>(sub->widget()) : nullptr)
            lista->Activar();
    });

    // Fills m_botones, which Estado_Barra indexes further down, so it has to run before that call.
    Crear_Barra();

    // Panel 2, inset, the current entity: a long name shows cut, never widening the window.
    m_estado = new BarraEstado(this);
    m_estado->setObjectName(QStringLiteral("StatusBar1"));
    m_estado->anadirPanel(8);
    m_estado->anadirPanel();
    m_estado->findChild<QLabel *>(QStringLiteral("Panel(1)"))->setFrameStyle(QFrame::NoFrame);
    setStatusBar(m_estado);

    Ventanas::Fijar_Tamano(this);
    ModUtil::Quitar_Cerrar(this);
    Estado_Barra(false);
    // The language is passed as a function, so it is looked up when the notice asks for it and
    // follows a later change.
    m_avisoImpresos = std::make_unique<Impresos::Aviso>(this, [] { return ModVaCo::gtAjustes.letraIdioma; });
    ModVaCo::gcRegistro.setPerdido([this](QWidget *desde) { Entidad_Perdida(desde); });
}

MDIQX04::~MDIQX04()
{
    // If another main window has been built since, both the pointer and the callback are its own
    // and must stay. Otherwise the callback has to be removed, because it captures this window and
    // would outlive it.
    if (g_instancia != this)
        return;
    g_instancia = nullptr;
    ModVaCo::gcRegistro.setPerdido({});
}

void MDIQX04::Crear_Barra()
{
    auto *barra = new QToolBar(this);
    barra->setObjectName(QStringLiteral("Barra"));
    barra->setMovable(false);
    barra->setIconSize(QSize(32, 32));
    barra->setFixedHeight(Ventanas::Twips_A_Pixeles(600));
    // Pictures of the buttons with a role; the even ones are separators.
    const char *const imagenes[10] = {nullptr, "SALIR", nullptr, "ENTIDAD", nullptr, "IDIOMA",
                                      nullptr, "INFORMACION", nullptr, "DISQUETE"};
    // Separators are buttons too, so button i is always m_botones[i - 1] and imagenes can be
    // indexed by the same number, with entry 0 unused. A click on a separator reaches Pulsar_Boton
    // but matches no case there.
    for (int i = 1; i <= 9; ++i) {
        auto *b = new QToolButton(barra);
        b->setObjectName(QStringLiteral("Barra(%1)").arg(i));
        b->setAutoRaise(true);
        if (imagenes[i])
            b->setIcon(Iconos::Icono(QLatin1String(imagenes[i]))); // disabled look comes from the icon
        else
            b->setFixedWidth(8); // separators between the working buttons
        barra->addWidget(b);
        connect(b, &QToolButton::clicked, this, [this, i] { Pulsar_Boton(i); });
        m_botones << b;
    }
    addToolBar(Qt::TopToolBarArea, barra);
    Poner_Consejos();
}

// Reads the texts afresh on each call, so calling it again is enough to change their language.
// Button 7 gets no tip, as it is never enabled.
void MDIQX04::Poner_Consejos()
{
    m_botones[0]->setToolTip(Carga_Texto(7001));
    m_botones[2]->setToolTip(Carga_Texto(7002));
    m_botones[4]->setToolTip(Carga_Texto(7003));
    m_botones[8]->setToolTip(Carga_Texto(7005));
}

QToolButton *MDIQX04::boton(int indice) const
{
    // Numbers start at 1: boton(9) is m_botones[8], while 0 and 10 give null.
    return (indice >= 1 && indice <= m_botones.size()) ? m_botones[indice - 1] : nullptr;
}

void MDIQX04::Estado_Barra(bool estado)
{
    for (QToolButton *b : m_botones)
        b->setEnabled(estado);
    // The information button has no action: it is never offered.
    m_botones[6]->setEnabled(false);
}

QString MDIQX04::textoEntidad() const
{
    return m_estado->textoPanel(2);
}

void MDIQX04::setTextoEntidad(const QString &texto)
{
    m_estado->setTextoPanel(2, texto);
}

// The form passes to the child window. With WA_DeleteOnClose on both, closing destroys them, so a
// caller must not use its pointer to the form after that.
void MDIQX04::Mostrar_Hija(QWidget *form, QPoint posicion)
{
    QMdiSubWindow *sub = m_area->addSubWindow(form, Qt::FramelessWindowHint);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    form->setAttribute(Qt::WA_DeleteOnClose);
    sub->setGeometry(QRect(posicion, form->size())); // frameless: the window is the form's size
    sub->showNormal(); // also while a maximised window is open
    form->show();
    m_area->setActiveSubWindow(sub);
}

void MDIQX04::Mostrar_Hija_Maximizada(QWidget *form)
{
    QMdiSubWindow *sub = m_area->addSubWindow(form, Qt::FramelessWindowHint);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    form->setAttribute(Qt::WA_DeleteOnClose);
    // The window's layout keeps the form in the top left corner; the space left goes below it.
    if (auto *capas = qobject_cast<QBoxLayout *>(sub->layout())) {
        capas->setAlignment(form, Qt::AlignLeft | Qt::AlignTop);
        capas->addStretch();
    }
    sub->showMaximized();
    form->show();
    // Activation is also what makes an entity list read its rows, through the connection made in
    // the constructor.
    m_area->setActiveSubWindow(sub);
}

void MDIQX04::Cerrar_Hija(QWidget *form)
{
    // Closing the child window takes the form with it. A form that is in no child window falls
    // through to the last line and is closed by itself.
    for (QMdiSubWindow *sub : m_area->subWindowList()) {
        if (sub->widget() == form) {
            sub->close();
            return;
        }
    }
    form->close();
}

void MDIQX04::Mostrar_Entidades()
{
    Mostrar_Hija_Maximizada(new FrmEntid);
}

// Also finds a side bar that is hidden, as it is while the submission dialog is open. Null means
// that none is loaded.
QMdiSubWindow *MDIQX04::subventanaDepartamento() const
{
    for (QMdiSubWindow *sub : m_area->subWindowList())
        if (qobject_cast<FrmDept *>(sub->widget()))
            return sub;
    return nullptr;
}

void MDIQX04::Mostrar_Departamento()
{
    // On the first show there is nothing to delete, and deleting null does nothing. A plain close
    // would leave the old window in the list until its deferred deletion. Since the side bar is
    // destroyed here and now, this must not be called from one of its own handlers.
    delete subventanaDepartamento(); // unloaded at once, so a single side bar is ever found
    auto *lateral = new FrmDept;
    connect(lateral, &FrmDept::Abrir_Datos_Generales, this, &MDIQX04::Mostrar_Datos_Generales);
    Mostrar_Hija(lateral);
}

// The screen stays in the unique_ptr until its read is known to have worked, and only then goes to
// the child window. On failure it is destroyed first and the actions are turned on here, since no
// screen will be left to do it.
void MDIQX04::Mostrar_Datos_Generales()
{
    auto datos = std::make_unique<FrmDatos>();
    if (!datos->Leida()) {
        datos.reset();
        Activar_Acciones();
        return;
    }
    Mostrar_Hija(datos.release(), {Ventanas::Twips_A_Pixeles(1930), 0});
}

void MDIQX04::Activar_Acciones()
{
    Estado_Barra(true);
    // The cast needs no check: subventanaDepartamento returns only windows whose form is a
    // FrmDept.
    if (QMdiSubWindow *sub = subventanaDepartamento())
        static_cast<FrmDept *>(sub->widget())->Activar_Barras();
}

// The entity's data are cleared first, so that whatever is read or shown again below no longer
// finds the old entity. The list then has three cases: visible and active, it is reloaded
// directly, because activating it again would send no signal; visible but not active, it is
// activated; not visible, a new one is opened.
void MDIQX04::Quitar_Entidad()
{
    ModVaCo::gcDG->Limpia_Datos_Entidad(ModVaCo::gtEntidad);
    setTextoEntidad(QString());
    for (QMdiSubWindow *sub : m_area->subWindowList())
        if (qobject_cast<FrmDatos *>(sub->widget()))
            sub->close();
    delete subventanaDepartamento();
    Estado_Barra(false);
    for (QMdiSubWindow *sub : m_area->subWindowList()) {
        auto *lista = qobject_cast<FrmEntid *>(sub->widget());
        // A hidden list does not count, for instance one already closed whose deletion is still
        // pending.
        if (!lista || !lista->isVisible())
            continue;
        // Made active, the list reads itself again (Activar).
        if (m_area->activeSubWindow() == sub)
            lista->Carga_Grid();
        else
            m_area->setActiveSubWindow(sub);
        return;
    }
    Mostrar_Entidades();
}

void MDIQX04::Entidad_Perdida(QWidget *desde)
{
    if (auto *dialogo = qobject_cast<QDialog *>(desde ? desde->window() : nullptr))
        dialogo->reject();
    // Queued because Quitar_Entidad deletes the side bar, and a direct call could do so while one
    // of the side bar's own handlers is still running.
    QMetaObject::invokeMethod(this, &MDIQX04::Quitar_Entidad, Qt::QueuedConnection);
}

bool MDIQX04::Sigue_La_Entidad(QWidget *propietario, AccionUsuario::Aviso aviso)
{
    // Any state other than Guardado means no, so the caller has one answer to test and leaves the
    // notices to Comprueba.
    return ModVaCo::gcRegistro.Comprueba(propietario, aviso) == AccionUsuario::Estado::Guardado;
}

void MDIQX04::Cambio_Idioma()
{
    Poner_Consejos();
    // Rebuilt only if already loaded; otherwise a language change would bring up a side bar where
    // none was open.
    if (subventanaDepartamento())
        Mostrar_Departamento();
}

bool MDIQX04::Registrar_Copia(std::unique_ptr<AppRegistry> registro)
{
    if (registro) {
        Ventanas::Atender_Activacion(std::move(registro), this);
        return true;
    }
    ModVaCo::gcMensaje->Mostrar(Carga_Texto(6007), Carga_Texto(5107), clsMensaje::Informacion,
                                clsMensaje::BotonAceptar, ModVaCo::gtAjustes.letraIdioma);
    return false;
}

void MDIQX04::Pulsar_Boton(int indice)
{
    // Done before anything else, so what the button opens is built after the language has been
    // read again.
    if (Arranque::Leer_Idioma() && subventanaDepartamento())
        Mostrar_Departamento();
    // While this answers true no button acts, the exit included, though the language step above
    // has already run.
    if (Lanzador::YA_ACTIVA())
        return;
    switch (indice) {
    case 1:
        emit finPrograma();
        break;
    case 3:
        Estado_Barra(false);
        Mostrar_Entidades();
        break;
    case 5: {
        FrmIdioma dialogo(this);
        dialogo.exec();
        break;
    }
    case 9: {
        // The package is the current entity's only while it is the row opened.
        if (!Sigue_La_Entidad(this, AccionUsuario::Aviso::Abrir))
            break;
        // The submission dialog loads under the hourglass.
        std::unique_ptr<FrmGenDis> dialogo;
        {
            // The inner block ends the hourglass before exec starts, while the dialog, held
            // outside it, lives on.
            RelojArena reloj;
            dialogo = std::make_unique<FrmGenDis>(this);
        }
        // The dialog is a little narrower than the window: the side bar would show at its edge.
        const QPointer<QMdiSubWindow> lateral = subventanaDepartamento();
        if (lateral)
            lateral->hide();
        dialogo->exec();
        // The side bar can be deleted while the dialog runs, as Quitar_Entidad does. The QPointer
        // is then null and nothing is shown again.
        if (lateral)
            lateral->show();
        break;
    }
    default:
        break;
    }
}

void MDIQX04::Programa_Terminado()
{
    // The toolbar is found by the object name given in Crear_Barra, so the two names must match.
    // It is told before the signal goes out, so that listeners act on a toolbar that already
    // knows.
    Clics::Pantalla_Cambiada_Desde_Fuera(findChild<QToolBar *>(QStringLiteral("Barra")));
    emit programaTerminado();
}

void MDIQX04::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    Ventanas::Centrar_En_Pantalla(this);
}

void MDIQX04::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // ActivationChange arrives both when the window gains and when it loses activation; only the
    // gain matters here.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        Ventanas::Centrar_En_Pantalla(this);
        Poner_Consejos();
    }
}
