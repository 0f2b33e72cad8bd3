#pragma once
#include <QRect>
#include <QString>

#include "platform/ui/Campos.h"

class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

namespace xk04 {

// Building blocks of the program's screens, named as the screens name their controls.
namespace Controles {

// A command button `Boton(indice)`: its picture above the caption when it has one. It takes the
// focus when clicked, so the box being left runs its checks first.
QToolButton *Boton(QWidget *padre, int indice, const QString &texto, QRect sitio, const QString &icono = {});
// Enables or disables a list button and gives it its picture: `icono` enabled, `iconoDes` not.
void Habilita(QToolButton *boton, bool habilitado, const QString &icono, const QString &iconoDes);
// The list buttons "Nuevo", "Modificar" and "Borrar": none while the list could not be read, the
// last two only while it has rows.
void Estado_Lista(QToolButton *nuevo, QToolButton *modificar, QToolButton *borrar, bool leida, bool conFilas);

QLabel *Etiqueta(QWidget *padre, const QString &nombre, const QString &texto, QRect sitio, bool negrita = false);
// A one-line entry box taking what `filtro` lets through, at most `longitud` characters typed (0:
// no limit); a text the screen writes in is shown whole.
QLineEdit *Caja(QWidget *padre, const QString &nombre, QRect sitio, int longitud = 0,
                Campos::Filtro filtro = Campos::Filtro::Cualquiera);
// A locked box showing a computed value: right-aligned, grey or, for totals, blue text.
QLineEdit *Calculada(QWidget *padre, const QString &nombre, QRect sitio, bool azul = false, bool negrita = false);

} // namespace Controles

} // namespace xk04
