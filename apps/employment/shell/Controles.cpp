/*
 * Builds single controls, with their object names and captions, for the screens to place and wire
 * up. Each control is made with a Qt parent, which owns it, so callers keep plain pointers and
 * delete nothing. Captions are read by number from the program's texts when the control is made.
 */
#include "apps/employment/shell/Controles.h"
#include "libs/common/Textos.h"
#include "platform/ui/Iconos.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zj04::Controles {

QLineEdit *Caja(QWidget *padre, const char *nombre)
{
    auto *c = new QLineEdit(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    return c;
}

QLabel *Etiqueta(QWidget *padre, int indice, const QString &texto)
{
    auto *l = new QLabel(texto, padre);
    l->setObjectName(QStringLiteral("Etiqueta(%1)").arg(indice));
    l->setWordWrap(true);
    return l;
}

QList<QLabel *> Etiquetas(QWidget *padre, std::initializer_list<int> textos)
{
    QList<QLabel *> etiquetas;
    // The size of the list before the append is the next index: {124, 125} gives Etiqueta(0) with
    // text 124 and Etiqueta(1) with text 125.
    for (int texto : textos)
        etiquetas.append(Etiqueta(padre, int(etiquetas.size()), ModUtil::Carga_Texto(texto)));
    return etiquetas;
}

QPushButton *Buscar(QWidget *padre, int indice)
{
    auto *b = new QPushButton(Iconos::Icono(QStringLiteral("SELEC")), QString(), padre);
    b->setObjectName(QStringLiteral("Boton(%1)").arg(indice));
    // Reached with a click: Tab goes on from the code box to the next box.
    b->setFocusPolicy(Qt::ClickFocus);
    return b;
}

QGridLayout *Rejilla(QWidget *marco)
{
    // The constructor installs the grid on the frame, which must have no layout yet.
    auto *g = new QGridLayout(marco);
    g->setContentsMargins(8, 4, 8, 4);
    g->setVerticalSpacing(3);
    return g;
}

// Both references are overwritten with the new buttons, which belong to the returned group box.
// Sharing that parent makes them exclusive, so choosing one clears the other.
QGroupBox *Sexo(QWidget *padre, QRadioButton *&hombre, QRadioButton *&mujer)
{
    auto *sexo = new QGroupBox(padre);
    sexo->setObjectName(QStringLiteral("fraTipo"));
    auto *s = new QHBoxLayout(sexo);
    hombre = new QRadioButton(ModUtil::Carga_Texto(146), sexo);
    hombre->setObjectName(QStringLiteral("OpH"));
    mujer = new QRadioButton(ModUtil::Carga_Texto(147), sexo);
    mujer->setObjectName(QStringLiteral("OpM"));
    s->addWidget(hombre);
    s->addWidget(mujer);
    s->addStretch();
    hombre->setChecked(true);
    return sexo;
}

} // namespace zj04::Controles
