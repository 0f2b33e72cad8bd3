#include "platform/ui/CajaCifra.h"
#include "platform/base/ModCad.h"
#include "platform/base/Numeros.h"
#include "platform/ui/Campos.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QLocale>

#include <cmath>

namespace CajaCifra {

namespace {

bool otraVentana(QEvent *e)
{
    const Qt::FocusReason r = static_cast<QFocusEvent *>(e)->reason();
    return r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason;
}

class Cifra : public QObject {
public:
    Cifra(QLineEdit *caja, Campos::Filtro filtro) : QObject(caja), m_filtro(filtro) {}

    bool eventFilter(QObject *o, QEvent *e) override
    {
        auto *caja = static_cast<QLineEdit *>(o);
        if (e->type() == QEvent::FocusOut && !otraVentana(e)) {
            // Whatever reached the box by a way the key filter does not see leaves it as a number.
            const QString t = ModCad::Formatea_Importe(
                Campos::Filtrar_Texto(m_filtro, ModCad::Quita_Puntos(caja->text()), QString()));
            caja->setText(t.isEmpty() ? QStringLiteral("0") : t);
        }
        return false;
    }

private:
    Campos::Filtro m_filtro;
};

} // namespace

void Instalar(QLineEdit *caja, Clase clase, int longitud)
{
    const Campos::Filtro filtro = clase == Clase::Importe ? Campos::Filtro::Importe : Campos::Filtro::Digitos;
    caja->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Campos::Resaltar(caja);
    Campos::Seleccionar_Al_Entrar(caja, [caja] { caja->setText(ModCad::Quita_Puntos(caja->text())); });
    Campos::Filtrar(caja, filtro, longitud);
    caja->installEventFilter(new Cifra(caja, filtro));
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
