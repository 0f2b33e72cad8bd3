#include "platform/testsupport/TextoCortado.h"

#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>

namespace qxtest {

QString textoCortado(QLineEdit *caja)
{
    if (caja->text().isEmpty())
        return {};
    // The columns that hold the text's ink: darker than halfway between the box's background and
    // its text colour.
    const QImage imagen = caja->grab().toImage();
    const int fondo = qGray(caja->palette().color(QPalette::Base).rgb());
    const int letra = qGray(caja->palette().color(QPalette::Text).rgb());
    const int umbral = (fondo + letra) / 2;
    int desde = imagen.width(), hasta = -1;
    for (int x = 0; x < imagen.width(); ++x) {
        for (int y = 0; y < imagen.height(); ++y) {
            if ((qGray(imagen.pixel(x, y)) < umbral) == (letra < fondo)) {
                desde = std::min(desde, x);
                hasta = std::max(hasta, x);
            }
        }
    }
    const QString nombre = caja->objectName();
    if (hasta < 0)
        return QStringLiteral("%1 shows nothing of \"%2\"").arg(nombre, caja->text());
    if (desde == 0 || hasta == imagen.width() - 1)
        return QStringLiteral("%1 draws \"%2\" up to its side (columns %3 to %4 of %5)")
            .arg(nombre, caja->text()).arg(desde).arg(hasta).arg(imagen.width());
    // Antialiasing may leave a glyph's outer column lighter than the threshold.
    const int ancho = QFontMetrics(caja->font()).tightBoundingRect(caja->text()).width();
    if (hasta - desde + 1 + 2 < ancho)
        return QStringLiteral("%1 shows %2 of the %3 pixels of \"%4\"")
            .arg(nombre).arg(hasta - desde + 1).arg(ancho).arg(caja->text());
    return {};
}

} // namespace qxtest
