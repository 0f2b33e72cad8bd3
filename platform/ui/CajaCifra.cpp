#include "platform/ui/CajaCifra.h"
#include "platform/base/ModCad.h"
#include "platform/base/Numeros.h"
#include "platform/ui/Campos.h"

#include <QLineEdit>
#include <QLocale>

#include <cmath>

namespace CajaCifra {

void Instalar(QLineEdit *caja, Clase clase, int longitud)
{
    const Campos::Filtro filtro = clase == Clase::Importe ? Campos::Filtro::Importe : Campos::Filtro::Digitos;
    caja->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Campos::Resaltar(caja);
    Campos::Seleccionar_Al_Entrar(caja, [caja] { caja->setText(ModCad::Quita_Puntos(caja->text())); });
    Campos::Filtrar(caja, filtro, longitud);
    Campos::Al_Dejar(caja, [caja, filtro] {
        // Whatever reached the box by a way the key filter does not see leaves it as a number.
        const QString t = ModCad::Formatea_Importe(
            Campos::Filtrar_Texto(filtro, ModCad::Quita_Puntos(caja->text()), QString()));
        caja->setText(t.isEmpty() ? QStringLiteral("0") : t);
    });
}

QString Texto_Plano(double valor)
{
    if (!std::isfinite(valor))
        return QStringLiteral("0");
    // The shortest decimal that reads back as the value, once it is cut to the fifteen
    // significant digits a double holds, so what a sum leaves behind (0.1 + 0.2) goes and a
    // share (200 / 3) keeps every digit. Printing the binary value to a fixed number of decimals
    // would give 1234567.8899999999 for 1234567.89, and the box would lose the cent.
    const double redondo = QString::number(valor, 'g', 15).toDouble();
    QString t = QString::number(redondo, 'f', QLocale::FloatingPointShortest);
    if (t == u"-0")
        t = QStringLiteral("0");
    return t.replace(u'.', u',');
}

QString Texto(double valor)
{
    return ModCad::Formatea_Importe(Texto_Plano(valor));
}

double Valor(const QString &texto)
{
    bool ok = false;
    const double v = Numeros::Leer_Numero(texto, &ok);
    return ok ? v : 0.0;
}

} // namespace CajaCifra
