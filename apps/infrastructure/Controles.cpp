/*
 * Builds the titles, labels, buttons and boxes of the screens and converts amounts between text
 * and number. Each control is created as a child of `padre`, which therefore owns and deletes it.
 * Salida_Libre and Volver_A_La_Caja work as a pair: the first must have been called on a button
 * for the second to have a box to return to. The amount functions meet in Valor, which reads a
 * text, and in Numeros::Formato_Importe, which writes one.
 */
#include "apps/infrastructure/Controles.h"
#include "libs/common/ModCad.h"
#include "libs/common/Numeros.h"
#include "libs/common/Textos.h"
#include "libs/small/T_clsJZ.h"
#include "platform/ui/BarraQK2.h"
#include "platform/ui/ComprobacionSalida.h"
#include "platform/ui/EtiquetaDato.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

using ModUtil::Carga_Texto;

namespace jz04 {

namespace Controles {

namespace {

// An amount box takes nine characters typed.
constexpr int kCifras = 9;

// The box the focus came from to a way out.
class Dejada : public QObject {
public:
    explicit Dejada(QObject *boton) : QObject(boton) {}
    // Turns null by itself when the box is deleted, so a closed page leaves no dangling pointer
    // here.
    QPointer<QWidget> caja;
};

} // namespace

BarraQK2 *Titulo(QWidget *padre, const QString &titulo, const QString &subtitulo, int ancho)
{
    auto *barra = new BarraQK2(padre);
    barra->setObjectName(QStringLiteral("BarraQK21"));
    barra->setGeometry(8, 4, ancho, 34);
    barra->setTitulo(titulo);
    barra->setSubtitulo(subtitulo);
    return barra;
}

QLabel *Etiqueta_Proyecto(QWidget *padre, int ancho)
{
    auto *l = new EtiquetaDato(padre);
    l->setObjectName(QStringLiteral("LblProyecto"));
    l->setGeometry(8, 40, ancho, 18);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 0x80));
    l->setPalette(p);
    return l;
}

void Mostrar_Proyecto(QLabel *etiqueta, const T_clsJZ &p)
{
    etiqueta->setText(QString::number(p.QXPRIDPRO) + QStringLiteral(" - ") + p.QXPRDESPRO);
}

QLabel *Etiqueta(QWidget *padre, const QString &texto, const QRect &sitio, const QString &nombre)
{
    auto *l = new QLabel(texto, padre);
    if (!nombre.isEmpty())
        l->setObjectName(nombre);
    l->setGeometry(sitio);
    l->setWordWrap(true);
    return l;
}

QPushButton *Boton(QWidget *padre, int i, int texto, const QRect &sitio)
{
    auto *b = new QPushButton(Carga_Texto(texto), padre);
    // The index is part of the object name: i = 1 gives "Boton(1)".
    b->setObjectName(QStringLiteral("Boton(%1)").arg(i));
    b->setToolTip(Carga_Texto(texto));
    b->setGeometry(sitio);
    return b;
}

QLineEdit *Caja(QWidget *padre, const QString &nombre, int maximo, const QRect &sitio, Qt::Alignment alineacion,
                bool seleccionar, Campos::Filtro teclas)
{
    auto *c = new QLineEdit(padre);
    c->setObjectName(nombre);
    // With neither a limit nor a restricted set of keys there is nothing to filter, so no filter
    // is installed.
    if (maximo > 0 || teclas != Campos::Filtro::Cualquiera)
        Campos::Filtrar(c, teclas, maximo, true);
    c->setGeometry(sitio);
    c->setAlignment(alineacion | Qt::AlignVCenter);
    Campos::Resaltar(c, seleccionar);
    return c;
}

QLineEdit *Caja_Bloqueada(QWidget *padre, const QString &nombre, const QRect &sitio, bool negrita)
{
    auto *c = new QLineEdit(padre);
    c->setObjectName(nombre);
    c->setGeometry(sitio);
    Campos::Bloquear(c);
    c->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette p = c->palette();
    p.setColor(QPalette::Text, Qt::blue);
    p.setColor(QPalette::Base, Qt::white);
    c->setPalette(p);
    if (negrita) {
        QFont f = c->font();
        f.setBold(true);
        c->setFont(f);
    }
    return c;
}

QPlainTextEdit *Caja_Larga(QWidget *padre, const QString &nombre, int maximo, const QRect &sitio,
                           Campos::Filtro teclas)
{
    auto *t = new QPlainTextEdit(padre);
    t->setObjectName(nombre);
    t->setGeometry(sitio);
    // Tab moves on to the next control, where a QPlainTextEdit would otherwise insert a tab
    // character.
    t->setTabChangesFocus(true);
    if (maximo > 0 || teclas != Campos::Filtro::Cualquiera)
        Campos::Filtrar(t, teclas, maximo, true);
    Campos::Resaltar(t);
    return t;
}

void Salida_Libre(QPushButton *boton)
{
    ComprobacionSalida::Sin_Comprobar(boton);
    // Child of the button and context of the connection below: when the button is destroyed the
    // connection ends with it, so the lambda never runs on a dead button.
    auto *dejada = new Dejada(boton);
    // The signal comes for every focus change of the application; only those arriving at this
    // button count. `antes` is null when no widget of the program had the focus before, and then
    // there is no box to go back to.
    QObject::connect(qApp, &QApplication::focusChanged, dejada, [boton, dejada](QWidget *antes, QWidget *ahora) {
        if (ahora == boton)
            dejada->caja = antes;
    });
}

void Volver_A_La_Caja(QPushButton *boton)
{
    auto *dejada = boton->findChild<Dejada *>(QString(), Qt::FindDirectChildrenOnly);
    // Nothing moves when the button was activated without taking the focus, or when the remembered
    // box is gone or hidden.
    if (boton->hasFocus() && dejada && dejada->caja && dejada->caja->isVisible())
        dejada->caja->setFocus(Qt::OtherFocusReason);
}

void Cantidad(QLineEdit *caja, int longitud)
{
    Campos::Filtrar(caja, Campos::Filtro::Digitos, longitud, true);
    Campos::Seleccionar_Al_Entrar(caja, [caja] { caja->setText(ModCad::Quita_Puntos(caja->text())); });
    Campos::Al_Dejar(caja, [caja] {
        if (caja->text().isEmpty())
            caja->setText(QStringLiteral("0"));
    });
}

void Importe(QLineEdit *caja)
{
    // Unlike in Cantidad, the last argument of Filtrar is left out, so typing does not replace a
    // selection once the box holds kCifras characters.
    Campos::Filtrar(caja, Campos::Filtro::Importe, kCifras);
    Campos::Seleccionar_Al_Entrar(caja, [caja] { caja->setText(ModCad::Quita_Puntos(caja->text())); });
}

QString Importe_Dejado(const QString &texto)
{
    // The text is formatted, read as a number and written again without dots: "1234,567" ends as
    // "1234,56".
    return Dos_Decimales(Valor(ModCad::Formatea_Importe(texto)));
}

double Valor(const QString &texto)
{
    bool ok = false;
    const double v = Numeros::Leer_Numero(texto, &ok);
    // A wrong text and a real zero look the same to the caller.
    return ok ? v : 0.0;
}

QString Dos_Decimales(double valor)
{
    // The dots are the thousands marks and the comma the decimal one, so removing every dot is
    // enough: 1234.5 goes from "1.234,50" to "1234,50".
    return Numeros::Formato_Importe(valor).remove(u'.');
}

QString Importe_Agrupado(double valor)
{
    return Numeros::Formato_Importe(valor);
}

} // namespace Controles

} // namespace jz04
