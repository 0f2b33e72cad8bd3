#include "apps/employment/shell/Controles.h"
#include "platform/ui/Iconos.h"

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

QPushButton *Buscar(QWidget *padre, int indice)
{
    auto *b = new QPushButton(Iconos::Icono(QStringLiteral("SELEC")), QString(), padre);
    b->setObjectName(QStringLiteral("Boton(%1)").arg(indice));
    return b;
}

} // namespace zj04::Controles
