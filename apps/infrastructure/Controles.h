#pragma once
#include "platform/ui/Campos.h"

#include <QRect>
#include <QString>
#include <functional>

class BarraQK2;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

struct T_clsJZ;

namespace jz04 {

// The controls the screens of the infrastructure program are made of, with the behaviours their
// boxes share. Captions are numbered texts in the user's language.
namespace Controles {

// The title strip at the top of a screen, `ancho` pixels wide.
BarraQK2 *Titulo(QWidget *padre, const QString &titulo, const QString &subtitulo, int ancho);
// The bold dark-blue line under it that names the open project, `ancho` pixels wide.
QLabel *Etiqueta_Proyecto(QWidget *padre, int ancho);
// Names the project on that line: its number, " - " and its short description, cut with "…" where
// the line ends; the whole of it shows as the line's tip.
void Mostrar_Proyecto(QLabel *etiqueta, const T_clsJZ &p);

QLabel *Etiqueta(QWidget *padre, const QString &texto, const QRect &sitio, const QString &nombre = {});
// A push button `Boton(i)` whose caption and tip are text `texto`.
QPushButton *Boton(QWidget *padre, int i, int texto, const QRect &sitio);
// A one-line box that takes the keys of `teclas` up to `maximo` characters typed (0: no limit),
// what is typed replacing a selection, and turns light yellow while it has the focus. The limit
// holds for typing only: a stored text the screen puts in the box shows whole.
QLineEdit *Caja(QWidget *padre, const QString &nombre, int maximo, const QRect &sitio,
                Qt::Alignment alineacion = Qt::AlignLeft, bool seleccionar = false,
                Campos::Filtro teclas = Campos::Filtro::Cualquiera);
// A locked box showing a computed value in blue.
QLineEdit *Caja_Bloqueada(QWidget *padre, const QString &nombre, const QRect &sitio, bool negrita = false);
// A box of several lines that takes the keys of `teclas` up to `maximo` characters typed (0: no
// limit); light yellow with the focus. A stored text shows whole.
QPlainTextEdit *Caja_Larga(QWidget *padre, const QString &nombre, int maximo, const QRect &sitio,
                           Campos::Filtro teclas = Campos::Filtro::Cualquiera);

// A way out that drops what was typed: the focus going to it runs no box's leave check, and the
// box it came from is remembered, for Volver_A_La_Caja.
void Salida_Libre(QPushButton *boton);
// The way out declined (with the focus on it): the focus goes back to the box it came from, whose
// check holds again.
void Volver_A_La_Caja(QPushButton *boton);

// A count box: up to `longitud` digits typed; on entry its thousands dots go and its whole text is
// selected, a click into it included (Campos::Seleccionar_Al_Entrar); an empty box shows 0 when left.
void Cantidad(QLineEdit *caja, int longitud);
// An amount box typed with digits and one decimal comma. Holding nine characters it takes only
// Backspace, even with its text selected; on entry its thousands dots go and its whole text is
// selected, as a count box's.
void Importe(QLineEdit *caja);
// What an amount box shows once left: the text with at most two decimals (further ones cut
// off), an empty text as 0, written with two decimals and no thousands dots ("1234,50").
QString Importe_Dejado(const QString &texto);
// The value of an amount or count text ("1.234,5" is 1234.5); 0 for an empty or wrong text.
double Valor(const QString &texto);
// An amount written with two decimals and no thousands dots ("0.00"), or with them ("###,##0.00").
QString Dos_Decimales(double valor);
QString Importe_Agrupado(double valor);

} // namespace Controles

} // namespace jz04
