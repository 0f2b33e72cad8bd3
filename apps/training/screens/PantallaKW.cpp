/*
 * Builds the common parts of an action's screens and the ways they hand over to one another. A
 * derived screen gets its title strip from the constructor, places it with Disponer_Marco, then
 * fills the body and the foot with the boxes, labels and buttons made here. Amount boxes share one
 * cycle: LimiteImporte filters what is typed, Importe_Correcto checks and formats it, and
 * Enter_Importe adds the new total and the focus move. Foot buttons are remembered as they are
 * made, so that the first polish can put them last in the tab order.
 */
#include "apps/training/screens/PantallaKW.h"
#include "apps/training/shell/MDISoKaw.h"
#include "libs/common/Numeros.h"
#include "libs/common/Textos.h"
#include "platform/ui/BarraQK2.h"
#include "platform/ui/Botones.h"
#include "platform/ui/CajaCifra.h"
#include "platform/ui/Campos.h"
#include "platform/ui/ComprobacionSalida.h"
#include "platform/ui/EtiquetaDato.h"
#include "platform/ui/Foco.h"
#include "platform/ui/Iconos.h"
#include "platform/ui/clsMensaje.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QValidator>

namespace kw04 {

PantallaKW::PantallaKW(ModVarCon &estado, MDISoKaw &principal, const QString &nombre)
    : m_estado(estado), m_principal(principal)
{
    // The object name doubles as the screen's identity: Pasar_A writes it to gsFormAnterior.
    setObjectName(nombre);
    m_titulo = new BarraQK2(this);
    m_titulo->setObjectName(QStringLiteral("BarraQK21"));
}

QString PantallaKW::Texto(int n)
{
    return ModUtil::Carga_Texto(n);
}

void PantallaKW::Aviso(int titulo, int texto)
{
    Aviso(titulo, Texto(texto));
}

void PantallaKW::Aviso(int titulo, const QString &texto, int tipo)
{
    clsMensaje(this).Mostrar(Texto(titulo), texto, tipo, clsMensaje::BotonAceptar, m_estado.letra());
}

QString PantallaKW::Importe(double valor)
{
    return Numeros::Formato_Importe(valor);
}

QString PantallaKW::Plano(const QString &texto)
{
    bool ok = false;
    const double v = Numeros::Leer_Numero(texto, &ok);
    return ok ? CajaCifra::Texto_Plano(v) : texto;
}

QLineEdit *PantallaKW::Caja_Total(const QString &nombre, int ancho)
{
    auto *c = new QLineEdit(this);
    c->setObjectName(nombre);
    Campos::Bloquear(c);
    c->setAlignment(Qt::AlignRight);
    c->setStyleSheet(QStringLiteral("background-color: rgb(224, 224, 224);"));
    c->setFixedWidth(ancho);
    return c;
}

QLabel *PantallaKW::Etiqueta(int n)
{
    auto *l = new QLabel;
    l->setObjectName(QStringLiteral("Etiqueta(%1)").arg(n));
    l->setWordWrap(true);
    return l;
}

bool PantallaKW::Importe_Correcto(QLineEdit *caja, const QString &cero)
{
    if (!Numeros::Es_Numerico(caja->text())) {
        Aviso(6008, 5030);
        // The box is reset once the notice has been shown, and the false answer stops
        // Enter_Importe before it totals or moves the focus.
        caja->setText(cero);
        caja->selectAll();
        return false;
    }
    caja->setText(Importe(Numeros::Leer_Numero(caja->text())));
    return true;
}

namespace {

// Refuses a text of more than eight places before its comma, more than two after it, or longer
// than `largo` characters; every beginning of an accepted text is accepted too.
class LimiteImporte : public QValidator {
public:
    LimiteImporte(int largo, QObject *padre) : QValidator(padre), m_largo(largo) {}
    // Answers Acceptable or Invalid, never Intermediate, so QLineEdit refuses an offending key or
    // paste at once. An empty text is acceptable, which lets the user clear the box.
    State validate(QString &texto, int &) const override
    {
        // The eight places count whatever is not a comma, grouping dots and a sign included:
        // 12345678,90 passes, while 1.234.567 already has nine and is refused.
        static const QRegularExpression patron(QStringLiteral("\\A[^,]{0,8}(,[^,]{0,2})?\\z"));
        if (m_largo > 0 && texto.size() > m_largo)
            return Invalid;
        return patron.match(texto).hasMatch() ? Acceptable : Invalid;
    }

private:
    int m_largo;
};

} // namespace

void PantallaKW::Limitar_Importe(QLineEdit *caja, int largo)
{
    // QLineEdit does not take ownership of its validator, so the box is made its parent and
    // destroys it.
    caja->setValidator(new LimiteImporte(largo, caja));
}

bool PantallaKW::Pregunta(int titulo, const QString &texto)
{
    return clsMensaje(this).Mostrar(Texto(titulo), texto, clsMensaje::Pregunta, clsMensaje::SiNo, m_estado.letra())
        == clsMensaje::Si;
}

QLabel *PantallaKW::Cabecera()
{
    auto *l = new EtiquetaDato(this);
    l->setObjectName(QStringLiteral("LblDesc"));
    l->setWordWrap(true);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: #0000C0;"));
    // The description is copied as the label is made; a later change of gsDescAccion does not
    // reach it.
    l->setText(m_estado.gsDescAccion);
    return l;
}

PantallaKW::Marco PantallaKW::Disponer_Marco(const QMargins &margenes, bool estirar)
{
    // This becomes the widget's one layout, so a screen calls the method once. The body and the
    // foot end up owned by it, and the pointers in Marco are only for filling them.
    auto *caja = new QVBoxLayout(this);
    caja->addWidget(m_titulo);
    Marco m{new QVBoxLayout, new QHBoxLayout};
    m.cuerpo->setContentsMargins(margenes);
    caja->addLayout(m.cuerpo, estirar ? 1 : 0);
    if (!estirar)
        caja->addStretch();
    // The stretch goes in first, so buttons added to the foot later are pushed to the right.
    m.pie->addStretch();
    caja->addLayout(m.pie);
    return m;
}

void PantallaKW::Enter_Importe(QLineEdit *caja, const std::function<void()> &sumar)
{
    if (!Importe_Correcto(caja, Importe(0)))
        return;
    // The total is redone after the box holds its formatted text and before the focus leaves it.
    sumar();
    Campos::Siguiente_Control(caja);
}

QGroupBox *PantallaKW::Recuadro_Aviso(const QString &icono)
{
    auto *aviso = new QGroupBox(this);
    auto *linea = new QHBoxLayout(aviso);
    auto *mensaje = new QLabel(aviso);
    mensaje->setObjectName(QStringLiteral("Mensaje"));
    mensaje->setWordWrap(true);
    auto *imagen = new QLabel(aviso);
    imagen->setObjectName(QStringLiteral("Icono"));
    imagen->setPixmap(Iconos::Icono(icono).pixmap(32, 32));
    linea->addWidget(mensaje, 1);
    linea->addWidget(imagen);
    return aviso;
}

QPushButton *PantallaKW::Boton(int indice, int texto)
{
    auto *b = new QPushButton(Texto(texto), this);
    b->setObjectName(QStringLiteral("Boton(%1)").arg(indice));
    b->setMinimumSize(130, 34);
    // Cancelar always leaves, whatever the box the focus comes from holds.
    if (texto == kCancelar)
        ComprobacionSalida::Sin_Comprobar(b);
    // Kept in the order of creation, which is also the order in which event() sends the buttons to
    // the end of the tab chain.
    m_botones << b;
    return b;
}

void PantallaKW::Ir_A(const QString &pantalla)
{
    m_principal.Ir_A(this, pantalla);
}

void PantallaKW::Pasar_A(const QString &pantalla)
{
    // Noted before the change of screen, so the other screen finds it already set as it opens.
    m_estado.gsFormAnterior = objectName();
    Ir_A(pantalla);
}

void PantallaKW::Cancelar_Asistente()
{
    if (m_estado.gbDesdeAcciones)
        Pasar_A(QStringLiteral("FrmAccion"));
    else
        Volver_Al_Principal();
}

void PantallaKW::Volver_Al_Principal()
{
    m_principal.Cerrar_Pantalla(this);
    m_principal.Estado_Barra(true);
}

bool PantallaKW::event(QEvent *event)
{
    // Once the screen is built, before it first shows.
    if (event->type() == QEvent::Polish && !m_ordenados) {
        // Done a single time: a button made after this point is not moved in the tab order.
        m_ordenados = true;
        for (QPushButton *b : std::as_const(m_botones))
            Foco::Al_Final(this, b);
    }
    return QWidget::event(event);
}

void PantallaKW::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The strip is fitted on each show, after the base class has handled the event.
    m_titulo->Ajustar_Ancho();
}

namespace Opciones {

namespace {

// Runs an action on a key press of one of two keys, before the control's own reaction; the key
// goes on to the control only when the action answers true.
class Tecla : public QObject {
public:
    Tecla(QWidget *control, int tecla1, int tecla2, std::function<bool()> accion)
        : QObject(control), m_teclas{tecla1, tecla2}, m_accion(std::move(accion))
    {
        // The filter is a child of the control it watches, so it lives as long as the control and
        // nobody has to keep a pointer to it.
        control->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        const int k = static_cast<QKeyEvent *>(e)->key();
        if (k != m_teclas[0] && k != m_teclas[1])
            return false;
        // True from an event filter swallows the key, hence the negation of the action's answer.
        return !m_accion();
    }

private:
    int m_teclas[2];
    std::function<bool()> m_accion;
};

} // namespace

void Al_Pulsar_Enter(QWidget *control, std::function<void()> accion)
{
    // Both Enter keys are covered, the main one (Key_Return) and the keypad one (Key_Enter). The
    // wrapper answers false, so the key never reaches the control.
    new Tecla(control, Qt::Key_Return, Qt::Key_Enter, [accion = std::move(accion)] {
        accion();
        return false;
    });
}

void Al_Pulsar_Tab(QWidget *control, std::function<bool()> accion)
{
    // Qt reports Shift+Tab as Key_Backtab, not as Key_Tab with a modifier.
    new Tecla(control, Qt::Key_Tab, Qt::Key_Backtab, std::move(accion));
}

QWidget *Con_Etiqueta(QAbstractButton *boton, QLabel *etiqueta)
{
    // Made without a parent: the caller has to place the row in a layout. The button and the label
    // become children of the row.
    auto *fila = new QWidget;
    auto *caja = new QHBoxLayout(fila);
    caja->setContentsMargins(0, 0, 0, 0);
    caja->addWidget(boton, 0, Qt::AlignTop);
    etiqueta->setWordWrap(true);
    caja->addWidget(etiqueta, 1);
    Botones::Etiqueta_Del_Boton(boton, etiqueta);
    return fila;
}

void Deseleccionar(QButtonGroup *grupo)
{
    QAbstractButton *marcado = grupo->checkedButton();
    if (!marcado)
        return;
    // An exclusive group ignores the unchecking of its checked button, so exclusivity is lifted
    // for that one call and then restored.
    grupo->setExclusive(false);
    marcado->setChecked(false);
    grupo->setExclusive(true);
}

void Fijar(QAbstractButton *boton, bool marcado, bool habilitado)
{
    // The enabled state goes first, so a slot run by the change of mark already sees it.
    boton->setEnabled(habilitado);
    boton->setChecked(marcado);
}

} // namespace Opciones

} // namespace kw04
