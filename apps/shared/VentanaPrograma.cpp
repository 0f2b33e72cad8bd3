#include "apps/shared/VentanaPrograma.h"
#include "apps/shared/Impresos.h"
#include "apps/shared/Argumento.h"
#include "apps/shared/Sesion.h"
#include "apps/shared/Traza.h"
#include "libs/common/ModUtil.h"
#include "libs/common/Textos.h"
#include "libs/entity/clsDG.h"
#include "platform/db/LockWait.h"
#include "platform/sys/AppRegistry.h"
#include "platform/sys/ErrorReporter.h"
#include "platform/ui/Barras.h"
#include "platform/ui/Foco.h"
#include "platform/ui/Iconos.h"
#include "platform/ui/Ventanas.h"

#include <QAction>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

using ModUtil::Carga_Texto;

namespace {

// The entity of the command line read into the session. `dicho` tells whether a failure was told
// already: by the data layer's error box, or by the question about a locked file that the user
// chose not to wait for.
bool Leer_Entidad(Sesion &sesion, bool &dicho)
{
    bool informado = false;
    ErrorReporter::Reporter anterior;
    anterior = ErrorReporter::install([&](const QString &titulo, const QString &texto, ErrorReporter::Icon icono) {
        informado = true;
        if (anterior)
            anterior(titulo, texto, icono);
    });
    const bool leida =
        clsDG().Recuperar_Datos_Entidad(sesion.nif, sesion.discrimi, sesion.ajustes.baseGeneral(), sesion.entidad);
    ErrorReporter::install(std::move(anterior));
    dicho = informado || db::LockWait::declined();
    return leida;
}

} // namespace

VentanaPrograma::VentanaPrograma(const DescripcionPrograma &descripcion, Sesion &sesion, QWidget *parent)
    : QMainWindow(parent), m_descripcion(descripcion), m_sesion(sesion)
{
    setObjectName(descripcion.ventana);
    // However its start ends, the window offers no close command.
    ModUtil::Quitar_Cerrar(this);
    m_area = new QMdiArea(this);
    m_area->setObjectName(QStringLiteral("Area"));
    m_area->setBackground(palette().color(QPalette::Dark));
    // Every screen is maximised by itself (mostrarHija, Paginas). The area would otherwise restore
    // the maximised screen shown before as another one is activated, hiding it and showing it again
    // (its showEvent runs once more), and maximise whichever screen it activates next.
    m_area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    setCentralWidget(m_area);

    m_barra = new QToolBar(this);
    m_barra->setObjectName(QStringLiteral("Barra"));
    m_barra->setMovable(false);
    m_barra->setFloatable(false);
    m_barra->setIconSize(QSize(32, 32));
    addToolBar(Qt::TopToolBarArea, m_barra);
    connect(m_barra, &QToolBar::actionTriggered, this, [this](QAction *a) {
        if (!a->objectName().isEmpty())
            Barra_ButtonClick(a->objectName());
    });

    m_estado = new BarraEstado(this);
    m_estado->setObjectName(QStringLiteral("StatusBar1"));
    m_estado->anadirPanel(Ventanas::Twips_A_Pixeles(1500));
    m_estado->anadirPanel(Ventanas::Twips_A_Pixeles(1500));
    m_estado->anadirPanel();
    setStatusBar(m_estado);
    m_avisoImpresos = std::make_unique<Impresos::Aviso>(this, [this] { return m_sesion.ajustes.letraIdioma; });
}

VentanaPrograma::~VentanaPrograma() = default;

void VentanaPrograma::Cargar(const QString &texto)
{
    const Argumento argumento = Argumento::Partir(texto);
    if (!argumento.valido) {
        Sin_Argumento();
        m_salir = true;
        return;
    }
    RelojArena reloj;
    Ventanas::Fijar_Tamano(this);
    m_sesion.nif = argumento.nif;
    m_sesion.discrimi = argumento.discrimi;
    bool dicho = false;
    m_sesion.entidadLeida = Leer_Entidad(m_sesion, dicho);
    if (m_sesion.entidadLeida) {
        const T_clsDG &e = m_sesion.entidad;
        m_sesion.textoEntidad = e.DG_FJURIDICA + u' ' + e.DG_NIF.trimmed() + u' ' + e.DG_RAZSOCIAL;
        m_estado->setTextoPanel(3, m_sesion.textoEntidad);
    } else if (!Entidad_No_Leida(dicho)) {
        m_salir = true;
        return;
    }
    Carga_Barra();
    Despues_De_Cargar();
}

void VentanaPrograma::Carga_Barra()
{
    setWindowTitle(Carga_Texto(1));
    setWindowIcon(Iconos::Icono(m_descripcion.icono));
    for (const BotonBarra &b : m_descripcion.barra) {
        QAction *a = nullptr;
        if (b.clave.isEmpty()) {
            a = m_barra->addSeparator();
        } else {
            a = Barras::Anadir_Boton(m_barra, b.clave, Iconos::Icono(b.imagen), Iconos::Icono(b.imagenDes),
                                     b.consejo ? Carga_Texto(b.consejo) : QString());
            a->setEnabled(b.disponible);
        }
        a->setVisible(b.visible);
        m_acciones << a;
    }
}

void VentanaPrograma::Estado_Barra(bool estado)
{
    for (int i = 0; i < m_acciones.size(); ++i)
        m_acciones[i]->setEnabled(estado && m_descripcion.barra.at(i).disponible);
}

QAction *VentanaPrograma::accion(const QString &clave) const
{
    for (QAction *a : m_acciones)
        if (a->objectName() == clave)
            return a;
    return nullptr;
}

QToolButton *VentanaPrograma::boton(const QString &clave) const
{
    QAction *a = accion(clave);
    return a ? qobject_cast<QToolButton *>(m_barra->widgetForAction(a)) : nullptr;
}

void VentanaPrograma::Pulsar(const QString &clave)
{
    if (QAction *a = accion(clave); a && a->isEnabled())
        a->trigger();
}

void VentanaPrograma::Barra_ButtonClick(const QString &clave)
{
    if (clave == u"SALIR")
        terminar();
}

QString VentanaPrograma::textoPanel(int panel) const
{
    return m_estado->textoPanel(panel);
}

void VentanaPrograma::mostrarHija(QWidget *pantalla)
{
    // A screen opens with the focus where it put it, or else in its first control: not where the
    // screen before it left it nor where the window's activation puts it.
    const QPointer<QWidget> propio = pantalla->focusWidget();
    QMdiSubWindow *sub = m_area->addSubWindow(pantalla, Qt::FramelessWindowHint);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    pantalla->setAttribute(Qt::WA_DeleteOnClose);
    // The frame is maximised before the screen shows in it: a frame maximised around a shown screen
    // passes the focus through its first boxes and back, entering and leaving them.
    pantalla->hide();
    sub->showMaximized();
    pantalla->show();
    m_area->setActiveSubWindow(sub);
    if (propio)
        propio->setFocus(Qt::OtherFocusReason);
    else
        Foco::Enfocar_Primero(pantalla);
}

void VentanaPrograma::Registrar_Copia(std::unique_ptr<AppRegistry> registro)
{
    if (!registro)
        return;
    AppRegistry *r = Ventanas::Atender_Activacion(std::move(registro), this);
    connect(r, &AppRegistry::activacionPedida, this, [] { Traza::Anotar(QStringLiteral("activada")); });
}

void VentanaPrograma::terminar()
{
    if (m_terminado)
        return;
    m_terminado = true;
    emit finPrograma();
}

void VentanaPrograma::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // A window that is never made active (no window manager) still ends the program.
    if (m_salir)
        QTimer::singleShot(0, this, &VentanaPrograma::terminar);
}

void VentanaPrograma::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    if (m_salir)
        terminar();
    else
        Ventanas::Centrar_En_Pantalla(this);
}
