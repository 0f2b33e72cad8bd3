#include "platform/ui/clsMensaje.h"
#include "platform/base/Textos.h"
#include "platform/sys/ErrorReporter.h"
#include "platform/ui/Bloqueos.h"
#include "platform/ui/Ventanas.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QQueue>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>

#include <algorithm>

namespace {

struct Estado {
    bool activo = false;
    bool reales = false; // the boxes show for real, answered as they show
    QQueue<int> respuestas;
    QList<MensajesPrueba::Mostrado> mostrados;
    QStringList malColocados;
    std::function<void(const MensajesPrueba::Mostrado &)> alMostrarse;
    MensajesPrueba::Reales::Pulsar pulsar; // how a real box's button is pressed; from code when empty
};

Estado &estado()
{
    static Estado e;
    return e;
}

struct Boton {
    int respuesta;
    const char *castellano;
    const char *euskera;
    QMessageBox::ButtonRole rol;
};

const Boton kAceptar{clsMensaje::Aceptar, "Aceptar", "Onartu", QMessageBox::AcceptRole};
const Boton kSi{clsMensaje::Si, "Sí", "Bai", QMessageBox::YesRole};
const Boton kNo{clsMensaje::No, "No", "Ez", QMessageBox::NoRole};
const Boton kAbortar{clsMensaje::Abortar, "Abortar", "Eten", QMessageBox::RejectRole};
const Boton kReintentar{clsMensaje::Reintentar, "Reintentar", "Berriro saiatu",
                        QMessageBox::AcceptRole};
const Boton kIgnorar{clsMensaje::Ignorar, "Ignorar", "Ez ikusi", QMessageBox::AcceptRole};
const Boton kCancelar{clsMensaje::Cancelar, "Cancelar", "Utzi", QMessageBox::RejectRole};

QList<Boton> botonesDe(int botones)
{
    switch (botones) {
    case clsMensaje::SiNo: return {kSi, kNo};
    case clsMensaje::AbortarReintentarIgnorar: return {kAbortar, kReintentar, kIgnorar};
    case clsMensaje::ReintentarCancelar: return {kReintentar, kCancelar};
    default: return {kAceptar};
    }
}

QMessageBox::Icon iconoDe(int tipo)
{
    switch (tipo) {
    case clsMensaje::Error: return QMessageBox::Critical;
    case clsMensaje::Informacion: return QMessageBox::Information;
    case clsMensaje::Pregunta: return QMessageBox::Question;
    default: return QMessageBox::Warning;
    }
}

// A box without an owner belongs to the window the program shows.
QWidget *propietarioDe(QWidget *w)
{
    if (w)
        return w->window();
    return Ventanas::Ventana_Del_Programa();
}

// The widest line of a box's text, in pixels: a word longer than that (a name of one word, a path)
// breaks rather than widen the box past its window.
constexpr int kAnchoLinea = 400;

QString Lineas(const QString &texto, const QFontMetrics &fm)
{
    QStringList lineas = QString(texto).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n').split(u'\n');
    for (QString &l : lineas)
        l = Ventanas::Partir_Lineas(l, fm, kAnchoLinea);
    return lineas.join(u'\n');
}

// Where a box stands on the screen with its frame, what is seen of the main window of its
// program, the entry boxes of the window it is shown over, its buttons, and the controls of that
// window a click acts on.
MensajesPrueba::Lugar Lugar(QWidget &caja)
{
    return {caja.geometry().marginsAdded(Ventanas::Marco(&caja)), Ventanas::Area_Principal(caja.parentWidget()),
            Ventanas::Cajas_Tras_Mensaje(&caja), Ventanas::Botones_De_Mensaje(&caja),
            Ventanas::Pulsables_Tras_Mensaje(&caja)};
}

// What is seen of the box's main window, or the screen without one: the box stands inside it.
QRect Area_De(QMessageBox &caja)
{
    const QRect area = Ventanas::Area_Principal(caja.parentWidget());
    return area.isEmpty() ? caja.screen()->availableGeometry() : area;
}

// A box asks the window manager for a close button only, and is at least as wide as its title bar
// needs to show the title whole beside the window manager's buttons (within what is seen of its
// main window): a short text does not cut a longer title. Its buttons' row takes that width, since
// the box takes its size from its layout each time it shows.
void Barra_De_Titulo(QMessageBox &caja)
{
    caja.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                        | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    auto *botones = caja.findChild<QDialogButtonBox *>();
    if (!botones || !caja.layout())
        return;
    const QMargins marco = Ventanas::Marco(&caja);
    const QMargins margen = caja.layout()->contentsMargins();
    const int ancho = std::min(Ventanas::Ancho_Titulo(caja.windowTitle(), &caja),
                               Area_De(caja).width() - marco.left() - marco.right());
    botones->setMinimumWidth(ancho - margen.left() - margen.right());
}

// Lays the box out as it shows, without showing it.
void Disponer(QMessageBox &caja)
{
    caja.setAttribute(Qt::WA_DontShowOnScreen);
    caja.show();
    caja.hide();
    caja.setAttribute(Qt::WA_DontShowOnScreen, false);
}

// A box laid out taller than what is seen of its main window (or than the screen, without one)
// shows its text in a scrolling area of the height that leaves the box within it, so a long list
// never puts the box's top or its buttons off the screen. True when the text now scrolls.
bool Desplazar_Si_No_Cabe(QMessageBox &caja)
{
    const QMargins marco = Ventanas::Marco(&caja);
    const int sobra = caja.height() + marco.top() + marco.bottom() - Area_De(caja).height();
    auto *etiqueta = caja.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    auto *rejilla = qobject_cast<QGridLayout *>(caja.layout());
    if (sobra <= 0 || !etiqueta || !rejilla || rejilla->indexOf(etiqueta) < 0)
        return false;
    int fila = 0, columna = 0, filas = 0, columnas = 0;
    rejilla->getItemPosition(rejilla->indexOf(etiqueta), &fila, &columna, &filas, &columnas);
    const QSize texto = etiqueta->size();
    rejilla->removeWidget(etiqueta);
    auto *desplazable = new QScrollArea(&caja);
    desplazable->setObjectName(QStringLiteral("TextoDesplazable"));
    desplazable->setFrameShape(QFrame::NoFrame);
    desplazable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    desplazable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    desplazable->setWidgetResizable(true);
    desplazable->setWidget(etiqueta);
    const int lineas = etiqueta->fontMetrics().lineSpacing();
    desplazable->setFixedSize(texto.width() + desplazable->verticalScrollBar()->sizeHint().width(),
                              std::max(texto.height() - sobra - lineas, 3 * lineas));
    rejilla->addWidget(desplazable, fila, columna, filas, columnas);
    return true;
}

// With real boxes under test: the box answered, once it is the active window, by the button of
// the next queued answer or else its default button; its record (number `registro`) then tells
// where it stood, shown.
void Responder_Al_Mostrarse(QMessageBox &caja, const QHash<QAbstractButton *, int> &respuestas, qsizetype registro)
{
    QAbstractButton *boton = caja.defaultButton();
    if (!estado().respuestas.isEmpty())
        boton = respuestas.key(estado().respuestas.dequeue(), boton);
    QPointer<QAbstractButton> b = boton;
    auto *espera = new QTimer(&caja);
    QObject::connect(espera, &QTimer::timeout, &caja, [&caja, b, espera, registro, intentos = 0]() mutable {
        if (QApplication::activeWindow() != &caja && ++intentos < 1000)
            return;
        espera->stop();
        if (registro < estado().mostrados.size()) {
            MensajesPrueba::Mostrado &m = estado().mostrados[registro];
            m.lugar.caja = caja.frameGeometry();
            m.lugar.botones = Ventanas::Botones_De_Mensaje(&caja);
            if (const QString fallo = m.lugar.fallo(); !fallo.isEmpty())
                estado().malColocados << QStringLiteral("\"%1\" %2").arg(m.texto, fallo);
            if (estado().alMostrarse)
                estado().alMostrarse(m);
        }
        if (b && estado().pulsar)
            estado().pulsar(b);
        else if (b)
            b->click();
        else
            caja.reject();
    });
    espera->start(1);
}

// Shows the box modal over its program's main window (Ventanas::Colocar_Mensaje), and answers with
// the button clicked (`sinEleccion` when dismissed); with the test seam, records where it would
// stand and answers as the seam says.
int Mostrar_Caja(QMessageBox &caja, MensajesPrueba::Mostrado registro, int sinEleccion,
                 const QHash<QAbstractButton *, int> &respuestas = {})
{
    // A box takes its size as it shows: it is laid out so first, without showing, and placed.
    Barra_De_Titulo(caja);
    Disponer(caja);
    if (Desplazar_Si_No_Cabe(caja))
        Disponer(caja);
    Ventanas::Colocar_Mensaje(&caja);
    if (MensajesPrueba::activo()) {
        registro.lugar = Lugar(caja);
        registro.banderas = caja.windowFlags();
        if (!estado().reales)
            return MensajesPrueba::registrar(registro, sinEleccion);
        estado().mostrados << registro;
        Responder_Al_Mostrarse(caja, respuestas, estado().mostrados.size() - 1);
    }
    QPointer<QWidget> activa = QApplication::activeWindow();
    caja.exec();
    if (estado().reales && activa)
        QTimer::singleShot(10, activa.data(), [activa] { activa->activateWindow(); });
    return respuestas.value(caja.clickedButton(), sinEleccion);
}

} // namespace

int clsMensaje::respuestaSinEleccion(int botones)
{
    switch (botones & ~SegundoPorDefecto) {
    case SiNo: return No;
    case AbortarReintentarIgnorar: return Abortar;
    case ReintentarCancelar: return Cancelar;
    default: return Aceptar;
    }
}

int clsMensaje::Mostrar(const QString &titulo, const QString &texto, int tipo, int botones,
                        const QString &letra)
{
    QString l = letra;
    return Mostrar(titulo, texto, tipo, botones, l);
}

int clsMensaje::Mostrar(const QString &titulo, const QString &texto, int tipo, int botones,
                        QString &letra)
{
    const int sinEleccion = respuestaSinEleccion(botones);
    const QList<Boton> lista = botonesDe(botones & ~SegundoPorDefecto);
    const int porDefecto = lista.value((botones & SegundoPorDefecto) && lista.size() > 1 ? 1 : 0).respuesta;

    const bool castellano = letra.compare(QStringLiteral("C"), Qt::CaseInsensitive) == 0;
    QMessageBox caja(propietarioDe(m_propietario));
    caja.setWindowTitle(titulo);
    caja.setText(Lineas(texto, caja.fontMetrics()));
    caja.setIcon(iconoDe(tipo));
    QHash<QAbstractButton *, int> respuestas;
    for (const Boton &b : lista) {
        QPushButton *p = caja.addButton(QString::fromUtf8(castellano ? b.castellano : b.euskera),
                                        b.rol);
        respuestas.insert(p, b.respuesta);
        if (b.respuesta == sinEleccion)
            caja.setEscapeButton(p);
    }
    caja.setDefaultButton(qobject_cast<QPushButton *>(respuestas.key(porDefecto)));
    return Mostrar_Caja(caja, {titulo, texto, tipo, botones & ~SegundoPorDefecto, porDefecto, letra, false, false, {}, {}},
                        sinEleccion, respuestas);
}

namespace CajaSistema {

namespace {
constexpr int kAceptar = 108; // Qt's "OK", in the numbered texts
} // namespace

void Mostrar(const QString &titulo, const QString &texto, Icono icono, QWidget *propietario)
{
    QMessageBox caja(icono == Icono::Critico ? QMessageBox::Critical : QMessageBox::NoIcon, titulo, QString(),
                     QMessageBox::Ok, propietarioDe(propietario));
    // Its button's caption in the program's language as the message dialog's are, not as Qt's
    // translation stands: a library error told while the program starts comes before it is set.
    const QString letra = Textos::Letra_Idioma();
    caja.button(QMessageBox::Ok)->setText(Textos::Texto_Comun(kAceptar, letra));
    caja.setText(Lineas(texto, caja.fontMetrics()));
    Mostrar_Caja(caja, {titulo, texto, -1, -1, clsMensaje::Aceptar, letra, true, icono == Icono::Critico, {}, {}},
                 clsMensaje::Aceptar);
}

} // namespace CajaSistema

void Instalar_Cajas_De_Error()
{
    ErrorReporter::install([](const QString &titulo, const QString &texto,
                              ErrorReporter::Icon icono) {
        CajaSistema::Mostrar(titulo, texto,
                             icono == ErrorReporter::Icon::Critical ? CajaSistema::Icono::Critico
                                                                    : CajaSistema::Icono::Ninguno);
    });
    Bloqueos::Instalar();
}

MensajesPrueba::MensajesPrueba()
{
    estado() = Estado();
    estado().activo = true;
}

MensajesPrueba::Reales::Reales(Pulsar pulsar)
{
    estado().reales = true;
    estado().pulsar = std::move(pulsar);
}

MensajesPrueba::Reales::~Reales()
{
    estado().reales = false;
    estado().pulsar = {};
}

MensajesPrueba::~MensajesPrueba()
{
    estado() = Estado();
}

void MensajesPrueba::responder(int respuesta)
{
    estado().respuestas.enqueue(respuesta);
}

void MensajesPrueba::responder(std::initializer_list<int> respuestas)
{
    for (int r : respuestas)
        responder(r);
}

int MensajesPrueba::pendientes() const
{
    return int(estado().respuestas.size());
}

const QList<MensajesPrueba::Mostrado> &MensajesPrueba::mostrados()
{
    return estado().mostrados;
}

int MensajesPrueba::Lugar::tapadas() const
{
    return int(std::count_if(cajas.begin(), cajas.end(), [this](const QRect &c) { return c.intersects(caja); }));
}

int MensajesPrueba::Lugar::pulsadas() const
{
    return int(std::count_if(controles.begin(), controles.end(), [this](const QRect &c) {
        return std::any_of(botones.begin(), botones.end(),
                           [&](const QRect &b) { return c.intersects(b.translated(caja.topLeft())); });
    }));
}

QString MensajesPrueba::Lugar::fallo() const
{
    if (!principal.isValid())
        return {};
    const QPoint desvio = caja.center() - principal.center();
    // How far from the centre the nearest place across the main window that covers no entry box
    // stands, and the nearest where the buttons also cover no control a click acts on, every
    // place from its top to its bottom looked at; -1 when none is.
    int libre = -1, suelto = -1;
    for (int y = principal.top(); y + caja.height() - 1 <= principal.bottom(); ++y) {
        Lugar sitio{QRect(caja.x(), y, caja.width(), caja.height()), principal, cajas, botones, controles};
        const int lejos = qAbs(sitio.caja.center().y() - principal.center().y());
        if (sitio.tapadas() > 0)
            continue;
        if (libre < 0 || lejos < libre)
            libre = lejos;
        if (sitio.pulsadas() == 0 && (suelto < 0 || lejos < suelto))
            suelto = lejos;
    }
    QString mal;
    if (!principal.contains(caja))
        mal = QStringLiteral("outside");
    else if (qAbs(desvio.x()) > 1)
        mal = QStringLiteral("off the centre of");
    else if (tapadas() > 0 && libre >= 0)
        mal = QStringLiteral("over %1 entry boxes, though a place %2 px from the centre covers none, in").arg(tapadas()).arg(libre);
    else if (suelto >= 0 && pulsadas() > 0)
        mal = QStringLiteral("with its buttons over %1 controls a click acts on, though at a place %2 px from the centre "
                             "they cover none and the box no entry box, in")
                  .arg(pulsadas()).arg(suelto);
    else if (suelto >= 0 && qAbs(desvio.y()) > suelto + 1)
        mal = QStringLiteral("%1 px from the centre, though at a place %2 px from it the box covers no entry box and "
                             "its buttons no control a click acts on, in")
                  .arg(qAbs(desvio.y())).arg(suelto);
    else if (suelto < 0 && qAbs(desvio.y()) > std::max(libre, 0) + 1)
        mal = libre < 0 ? QStringLiteral("off the centre (no place covers no entry box) of")
                        : QStringLiteral("%1 px from the centre, though a place %2 px from it covers no entry box, in")
                              .arg(qAbs(desvio.y())).arg(libre);
    if (mal.isEmpty())
        return {};
    return QStringLiteral("stands at %1,%2 %3x%4, %5 the main window %6,%7 %8x%9")
        .arg(caja.x()).arg(caja.y()).arg(caja.width()).arg(caja.height())
        .arg(mal)
        .arg(principal.x()).arg(principal.y()).arg(principal.width()).arg(principal.height());
}

void MensajesPrueba::alMostrarse(std::function<void(const Mostrado &)> mirar)
{
    estado().alMostrarse = std::move(mirar);
}

QStringList MensajesPrueba::malColocados()
{
    return estado().malColocados;
}

QStringList MensajesPrueba::textos() const
{
    QStringList r;
    for (const Mostrado &m : estado().mostrados)
        r << m.texto;
    return r;
}

void MensajesPrueba::limpiar()
{
    estado().mostrados.clear();
    estado().respuestas.clear();
}

bool MensajesPrueba::activo()
{
    return estado().activo;
}

int MensajesPrueba::registrar(const Mostrado &m, int sinEleccion)
{
    estado().mostrados << m;
    if (const QString fallo = m.lugar.fallo(); !fallo.isEmpty())
        estado().malColocados << QStringLiteral("\"%1\" %2").arg(m.texto, fallo);
    if (estado().alMostrarse)
        estado().alMostrarse(m);
    return estado().respuestas.isEmpty() ? sinEleccion : estado().respuestas.dequeue();
}
