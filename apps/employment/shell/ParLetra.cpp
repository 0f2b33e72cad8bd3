/*
 * Builds and wires the number and letter boxes of a document so that leaving either one runs the
 * same check on both. Crear makes a new pair and passes it to Instalar, which also accepts boxes
 * made by another screen.
 */
#include "apps/employment/shell/ParLetra.h"
#include "apps/employment/shell/Avisos.h"
#include "apps/employment/shell/Controles.h"
#include "libs/common/ModDNI.h"
#include "platform/ui/Campos.h"
#include "platform/ui/ComprobacionSalida.h"

#include <QLineEdit>
#include <QPointer>

namespace zj04 {

namespace ParLetra {

bool Letra_Correcta(const QString &numero, const QString &letra)
{
    // A half-filled pair passes, so the user can leave the number to go and type its letter.
    if (numero.trimmed().isEmpty() || letra.trimmed().isEmpty())
        return true;
    return ModDNI::Calcula_Letra(QStringLiteral("0") + numero) == letra.toUpper();
}

void Instalar(const ModVaCo &estado, QLineEdit *numero, QLineEdit *letra)
{
    Campos::Filtrar(numero, Campos::Filtro::Mayusculas, 9, true);
    Campos::Resaltar(numero);
    // The letter is selected on entry, so what is typed replaces it.
    Campos::Filtrar(letra, Campos::Filtro::Mayusculas, 1, true);
    Campos::Resaltar(letra, true);
    // The pointers turn null when a box is destroyed, and the check then lets the exit pass;
    // `estado` is held by reference and must outlive the boxes.
    QPointer<QLineEdit> n(numero), l(letra);
    auto comprobar = [&estado, n, l] {
        if (!n || !l || Letra_Correcta(n->text(), l->text()))
            return true;
        Avisos::Aviso(estado, l->window(), 131, 192);
        // Once emptied, the letter passes the next check, so the user is not held in the box.
        l->clear();
        ComprobacionSalida::Enfocar_Al_Rechazar(l);
        return false;
    };
    ComprobacionSalida::Instalar(numero, comprobar);
    ComprobacionSalida::Instalar(letra, comprobar);
}

Par Crear(const ModVaCo &estado, QWidget *padre)
{
    Par c{Controles::Caja(padre, "QXZJ_DNI"), Controles::Caja(padre, "QXZJ_DNILTR")};
    c.numero->setAlignment(Qt::AlignCenter);
    c.numero->setFixedWidth(110);
    c.letra->setAlignment(Qt::AlignCenter);
    c.letra->setFixedWidth(40);
    Instalar(estado, c.numero, c.letra);
    return c;
}

} // namespace ParLetra

} // namespace zj04
