/*
 * Builds the buttons, labels and boxes of the pages at fixed rectangles, with no layout. Each
 * widget is created under the given parent, which owns and deletes it, and gets an object name by
 * which it can be found. The read-only calculated box is an ordinary one from Caja, then locked
 * and styled.
 */
#include "apps/equipment/Controles.h"
#include "platform/ui/Campos.h"
#include "platform/ui/Iconos.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace xk04 {

namespace Controles {

QToolButton *Boton(QWidget *padre, int indice, const QString &texto, QRect sitio, const QString &icono)
{
    auto *b = new QToolButton(padre);
    b->setObjectName(QStringLiteral("Boton(%1)").arg(indice));
    b->setText(texto);
    // A tool button takes focus only by Tab unless told otherwise; with this a click takes it too,
    // so the box being edited loses focus before the click is handled.
    b->setFocusPolicy(Qt::StrongFocus);
    b->setGeometry(sitio);
    if (!icono.isEmpty()) {
        b->setIcon(Iconos::Icono(icono));
        b->setIconSize(QSize(24, 24));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    } else {
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    }
    return b;
}

void Habilita(QToolButton *boton, bool habilitado, const QString &icono, const QString &iconoDes)
{
    boton->setEnabled(habilitado);
    // A button built without an icon stays text-only, so the icon set here would not show on it.
    boton->setIcon(Iconos::Icono(habilitado ? icono : iconoDes));
}

void Estado_Lista(QToolButton *nuevo, QToolButton *modificar, QToolButton *borrar, bool leida, bool conFilas)
{
    // A list that could not be read turns off all three buttons; one read but empty still allows
    // adding.
    Habilita(nuevo, leida, QStringLiteral("NUEVO"), QStringLiteral("NUEVODES"));
    Habilita(modificar, leida && conFilas, QStringLiteral("MODIFICAR"), QStringLiteral("MODIFDES"));
    Habilita(borrar, leida && conFilas, QStringLiteral("BORRAR"), QStringLiteral("BORRARDES"));
}

QLabel *Etiqueta(QWidget *padre, const QString &nombre, const QString &texto, QRect sitio, bool negrita)
{
    auto *l = new QLabel(texto, padre);
    l->setObjectName(nombre);
    l->setGeometry(sitio);
    l->setWordWrap(true);
    if (negrita) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

QLineEdit *Caja(QWidget *padre, const QString &nombre, QRect sitio, int longitud, Campos::Filtro filtro)
{
    auto *c = new QLineEdit(padre);
    c->setObjectName(nombre);
    c->setGeometry(sitio);
    // With no length limit and no restriction on characters, no filter is installed.
    if (longitud > 0 || filtro != Campos::Filtro::Cualquiera)
        Campos::Filtrar(c, filtro, longitud);
    return c;
}

QLineEdit *Calculada(QWidget *padre, const QString &nombre, QRect sitio, bool azul, bool negrita)
{
    auto *c = Caja(padre, nombre, sitio);
    Campos::Bloquear(c);
    c->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (azul) {
        // Changing a copy of the box's own palette keeps its other colours, including those of the
        // locked state.
        QPalette p = c->palette();
        p.setColor(QPalette::Text, QColor(0, 0, 255));
        c->setPalette(p);
    } else {
        Campos::Colorear(c, Campos::kColorBloqueado);
    }
    if (negrita) {
        QFont f = c->font();
        f.setBold(true);
        c->setFont(f);
    }
    return c;
}

} // namespace Controles

} // namespace xk04
