/*
 * Builds a modal dialog from a description: two title bars, one input per described box, an
 * optional explanation panel and two buttons. The boxes hold pointers to the caller's variables;
 * Carga_Datos copies those into the inputs at the end of construction, and Acepta_Datos writes
 * them back only once Valida_Pantalla has passed. Cancelling therefore leaves the variables as
 * they were. The inputs in `m_dato` are kept in the order of the description's boxes, so one index
 * serves both.
 */
#include "apps/training/criteria/DialogoCriterio.h"
#include "apps/shared/Multilinea.h"
#include "apps/training/criteria/ReglasCriterios.h"
#include "apps/training/screens/PantallaKW.h"
#include "libs/common/Textos.h"
#include "platform/ui/BarraQK2.h"
#include "platform/ui/Campos.h"
#include "platform/ui/ComprobacionSalida.h"
#include "platform/ui/Ventanas.h"
#include "platform/ui/clsMensaje.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kw04 {

using ModUtil::Carga_Texto;
namespace R = ReglasCriterios;

// Keeps the address of `campo`, not its text, so the variable must outlive the dialog that edits
// it.
CajaCriterio Caja_Texto(int etiqueta, int maximo, QString &campo, CajaCriterio::Clase clase)
{
    CajaCriterio c;
    c.etiqueta = etiqueta;
    c.maximo = maximo;
    c.clase = clase;
    c.texto = &campo;
    return c;
}

// The pointers in `f` must all be valid, as each is dereferenced here. The last two boxes have
// label 0 and may stay blank, so they share the row of `f[4]`: three boxes of 15 characters side
// by side under label 1215.
QVector<CajaCriterio> Cajas_Entidad(const std::array<QString *, 7> &f)
{
    CajaCriterio t2 = Caja_Texto(0, 15, *f[5], CajaCriterio::Linea), t3 = Caja_Texto(0, 15, *f[6], CajaCriterio::Linea);
    t2.requerida = t3.requerida = false;
    return {Caja_Texto(1211, 255, *f[0]), Caja_Texto(1212, 100, *f[1]), Caja_Texto(1213, 100, *f[2]),
            Caja_Texto(1214, 100, *f[3]), Caja_Texto(1215, 15, *f[4], CajaCriterio::Linea), t2, t3};
}

DialogoCriterio::DialogoCriterio(const DescripcionDialogo &descripcion, const QString &letra, int foco,
                                 QWidget *owner)
    : QDialog(owner), m_d(descripcion), m_letra(letra), m_foco(foco)
{
    setObjectName(m_d.nombre);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(Ventanas::Twips_A_Pixeles(m_d.twips.width()), Ventanas::Twips_A_Pixeles(m_d.twips.height()));
    auto *todo = new QVBoxLayout(this);
    auto *barra1 = new BarraQK2(this);
    barra1->setObjectName(QStringLiteral("BarraQK21"));
    barra1->setTitulo(Carga_Texto(1200));
    auto *barra2 = new BarraQK2(this);
    barra2->setObjectName(QStringLiteral("BarraQK22"));
    barra2->setEstilo(BarraQK2::Estilo::Claro);
    barra2->setVariasLineas(true);
    barra2->setTitulo(m_d.subtitulo);
    todo->addWidget(barra1);
    todo->addWidget(barra2);

    // The boxes, each under its label; a box without a label of its own stands on the row of the
    // box before it.
    auto *datos = new QWidget(this);
    auto *filas = new QVBoxLayout(datos);
    filas->setContentsMargins(0, 0, 0, 0);
    QHBoxLayout *fila = nullptr;
    int etiquetas = 0;
    for (int i = 0; i < m_d.cajas.size(); ++i) {
        const CajaCriterio &c = m_d.cajas[i];
        const QString nombre = QStringLiteral("Dato(%1)").arg(i);
        QWidget *caja;
        // The choice of widget here is what Texto_Caja and Carga_Datos test later: whatever is not
        // a QLineEdit they treat as a QPlainTextEdit.
        if (c.clase == CajaCriterio::Lineas) {
            caja = Multilinea::Crear(datos, nombre, c.maximo);
        } else {
            auto *l = new QLineEdit(datos);
            l->setObjectName(nombre);
            Campos::Resaltar(l);
            // The length limits what is typed; a stored text shows whole.
            if (c.clase == CajaCriterio::Linea) {
                Campos::Filtrar(l, Campos::Filtro::Cualquiera, c.maximo);
            } else {
                Campos::Filtrar(l, Campos::Filtro::Importe, c.maximo, true);
                // The index is captured by value because the check runs long after this loop has
                // ended.
                ComprobacionSalida::Instalar(l, [this, i] { return Numero_Sale(i); });
            }
            caja = l;
        }
        caja->setEnabled(c.habilitada);
        // Every box adds exactly one entry, which keeps `m_dato[i]` the input of `cajas[i]`.
        m_dato << caja;
        if (c.etiqueta) {
            auto *etiqueta = new QLabel(Carga_Texto(c.etiqueta), datos);
            etiqueta->setObjectName(QStringLiteral("Etiqueta(%1)").arg(etiquetas++));
            etiqueta->setWordWrap(true);
            etiqueta->setEnabled(c.habilitada);
            filas->addWidget(etiqueta);
        }
        // The test on `fila` gives the first box a row even when it has no label. Multi-line boxes
        // take the spare height; the others keep their own.
        if (c.etiqueta || !fila) {
            fila = new QHBoxLayout;
            filas->addLayout(fila, c.clase == CajaCriterio::Lineas ? 1 : 0);
        }
        fila->addWidget(caja, c.clase == CajaCriterio::Lineas ? 1 : 0);
        if (c.clase != CajaCriterio::Lineas)
            fila->setAlignment(caja, Qt::AlignLeft);
    }
    if (fila)
        fila->addStretch(0);
    todo->addWidget(datos, 1);

    // The explanation panel over the boxes.
    if (!m_d.explicacion.isEmpty()) {
        m_texto = new QFrame(this);
        m_texto->setObjectName(QStringLiteral("Texto"));
        m_texto->setFrameShape(QFrame::StyledPanel);
        m_texto->setAutoFillBackground(true);
        auto *lineas = new QVBoxLayout(m_texto);
        for (int k = 0; k < m_d.explicacion.size(); ++k) {
            auto *l = new QLabel(Carga_Texto(m_d.explicacion[k]), m_texto);
            // Numbering goes on from the box labels so that object names stay unique: after five
            // of them, the first explanation line is Etiqueta(5).
            l->setObjectName(QStringLiteral("Etiqueta(%1)").arg(etiquetas + k));
            l->setWordWrap(true);
            // The first and last lines stand flush and those between are indented: of four lines,
            // the ones with `k` 1 and 2.
            const bool sangrado = k > 0 && k + 1 < m_d.explicacion.size();
            l->setContentsMargins(sangrado ? 24 : 0, 0, 0, 0);
            lineas->addWidget(l);
        }
        lineas->addStretch(1);
        auto *capa = new QGridLayout;
        // The boxes leave the main layout before entering the grid, where they share cell (0,0)
        // with the panel. The panel thus covers them, and hiding it later uncovers them without
        // moving anything.
        todo->removeWidget(datos);
        capa->addWidget(datos, 0, 0);
        capa->addWidget(m_texto, 0, 0);
        todo->addLayout(capa, 1);
        m_texto->raise();
    }

    auto *botones = new QHBoxLayout;
    for (int i : {1, 2}) {
        auto *b = new QPushButton(Carga_Texto(i == 1 ? 9002 : 9001), this);
        b->setObjectName(QStringLiteral("Boton(%1)").arg(i));
        // Without this, Enter in a line box would press one of the buttons, since push buttons in
        // a QDialog are auto-default.
        b->setAutoDefault(false);
        b->setMinimumSize(Ventanas::Twips_A_Pixeles(2098), 36);
        botones->addWidget(b);
        if (i == 1) {
            // Cancelar, as Escape, leaves changing nothing.
            ComprobacionSalida::Sin_Comprobar(b);
            connect(b, &QPushButton::clicked, this, &QDialog::reject);
        }
        else
            connect(b, &QPushButton::clicked, this, [this] {
                RelojArena reloj;
                Acepta_Datos();
            });
    }
    botones->addStretch(1);
    todo->addLayout(botones);
    // Comes last because it fills the inputs created above through `m_dato`.
    Carga_Datos();
}

// Blocks until the user closes the dialog. True means the caller's variables have been rewritten;
// on false they are untouched.
bool DialogoCriterio::Mostrar(const DescripcionDialogo &descripcion, const QString &letra, int foco, QWidget *owner)
{
    DialogoCriterio d(descripcion, letra, foco, owner);
    Ventanas::Centrar_En_Propietario(&d);
    return d.exec() == QDialog::Accepted;
}

void DialogoCriterio::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // An index outside the boxes, such as -1, leaves the focus where Qt puts it. It is reset
    // afterwards so that a later show event does not move the focus again.
    if (m_foco >= 0 && m_foco < m_dato.size())
        m_dato[m_foco]->setFocus();
    m_foco = -1;
}

QString DialogoCriterio::Texto_Caja(int indice) const
{
    if (auto *l = qobject_cast<QLineEdit *>(m_dato[indice]))
        return l->text();
    return Multilinea::Texto(static_cast<QPlainTextEdit *>(m_dato[indice]));
}

void DialogoCriterio::Carga_Datos()
{
    for (int i = 0; i < m_d.cajas.size(); ++i) {
        const CajaCriterio &c = m_d.cajas[i];
        // A number pointer wins over a text pointer; a box with neither starts empty, and
        // Acepta_Datos stores nothing for it.
        const QString texto = c.numero ? QString::number(*c.numero) : (c.texto ? *c.texto : QString());
        if (auto *l = qobject_cast<QLineEdit *>(m_dato[i]))
            l->setText(texto);
        else
            Multilinea::Poner(static_cast<QPlainTextEdit *>(m_dato[i]), texto);
    }
}

void DialogoCriterio::Aviso(int texto)
{
    clsMensaje(this).Mostrar(Carga_Texto(6007), Carga_Texto(texto), clsMensaje::Exclamacion,
                             clsMensaje::BotonAceptar, m_letra);
}

// A year or hours box left: a text that is no number becomes "0"; the number is shown whole; a
// year not above 2000 or hours not above 0 are told and the box keeps the focus.
bool DialogoCriterio::Numero_Sale(int indice)
{
    // The cast holds because the constructor installs this check on line inputs only.
    auto *l = static_cast<QLineEdit *>(m_dato[indice]);
    if (!R::Es_Numero(l->text()))
        l->setText(QStringLiteral("0"));
    l->setText(QString::number(R::Entero(l->text())));
    const bool anio = m_d.cajas[indice].clase == CajaCriterio::Anio;
    // True lets the focus go. A text such as "abc" has become "0" by now, so it fails either test
    // and brings notice 5112 for a year or 5032 for hours.
    if (anio ? R::Anio_Correcto(l->text()) : R::Horas_Correctas(l->text()))
        return true;
    Aviso(anio ? 5112 : 5032);
    // Selects the first four characters so that typing replaces the rejected value.
    l->setSelection(0, 4);
    return false;
}

// Stops at the first box that fails, so the user gets one notice at a time with the focus on its
// box. Optional and disabled boxes are skipped, whatever they hold. A positive box without correct
// hours gets the same notice as an empty one, 5200, not the 5032 shown on leaving it.
bool DialogoCriterio::Valida_Pantalla()
{
    for (int i = 0; i < m_d.cajas.size(); ++i) {
        const CajaCriterio &c = m_d.cajas[i];
        if (!c.requerida || !c.habilitada)
            continue;
        const QString texto = Texto_Caja(i);
        int mensaje = 0;
        if (R::Vacio(texto))
            mensaje = 5200;
        else if (c.clase == CajaCriterio::Anio && !R::Anio_Correcto(texto))
            mensaje = 5112;
        else if (c.positiva && !R::Horas_Correctas(texto))
            mensaje = 5200;
        if (mensaje) {
            Aviso(mensaje);
            m_dato[i]->setFocus();
            return false;
        }
    }
    return true;
}

void DialogoCriterio::Acepta_Datos()
{
    if (m_texto && !m_explicado) {
        // The first "Aceptar" only takes the explanation away.
        m_explicado = true;
        m_texto->hide();
        if (!m_dato.isEmpty())
            m_dato[0]->setFocus();
        return;
    }
    if (!Valida_Pantalla())
        return;
    // Runs only after every box has passed, so a refused screen never leaves the variables half
    // written. Skipped boxes are stored too, with the text they show.
    for (int i = 0; i < m_d.cajas.size(); ++i) {
        const CajaCriterio &c = m_d.cajas[i];
        if (c.numero)
            *c.numero = R::Entero(Texto_Caja(i));
        else if (c.texto)
            *c.texto = Texto_Caja(i);
    }
    accept();
}

} // namespace kw04
