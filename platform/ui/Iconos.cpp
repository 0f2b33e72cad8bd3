#include "platform/ui/Iconos.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>
#include <map>

namespace Iconos {

namespace {

// Draws on a 32 x 32 grid, scaled to the size asked for; in greys for the disabled state.
class Lapiz {
public:
    Lapiz(QPainter &p, bool gris) : m_p(p), m_gris(gris) {}

    QColor color(QColor c) const
    {
        if (!m_gris)
            return c;
        const int l = (c.lightness() + 2 * 200) / 3; // light greys: the picture steps back
        return QColor::fromHsl(0, 0, l, c.alpha());
    }
    void relleno(QColor c, QColor borde = Qt::transparent, qreal grueso = 1.2)
    {
        m_p.setBrush(color(c));
        m_p.setPen(borde.alpha() ? QPen(color(borde), grueso) : QPen(Qt::NoPen));
    }
    void trazo(QColor c, qreal grueso)
    {
        m_p.setBrush(Qt::NoBrush);
        m_p.setPen(QPen(color(c), grueso, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    QPainter &p() { return m_p; }

private:
    QPainter &m_p;
    bool m_gris;
};

const QColor kAzul(40, 100, 180);
const QColor kAzulOscuro(25, 55, 110);
const QColor kVerde(40, 150, 70);
const QColor kRojo(200, 50, 45);
const QColor kMarron(140, 90, 45);
const QColor kGris(110, 110, 115);
const QColor kPapel(250, 250, 245);
const QColor kAmarillo(235, 190, 50);

void papelConLineas(Lapiz &l, QRectF hoja)
{
    l.relleno(kPapel, kGris);
    l.p().drawRect(hoja);
    l.trazo(kGris, 1.2);
    for (qreal y = hoja.top() + 4; y < hoja.bottom() - 2; y += 4)
        l.p().drawLine(QPointF(hoja.left() + 3, y), QPointF(hoja.right() - 3, y));
}

void programa(Lapiz &l)
{
    l.relleno(kAzul);
    l.p().drawRoundedRect(QRectF(2, 2, 28, 28), 5, 5);
    papelConLineas(l, QRectF(9, 6, 14, 20));
}

void salir(Lapiz &l)
{
    l.relleno(kMarron.lighter(130), kMarron);
    l.p().drawRect(QRectF(5, 4, 13, 24));
    l.trazo(kRojo, 3);
    l.p().drawLine(QPointF(12, 16), QPointF(27, 16));
    l.p().drawPolyline(QPolygonF({QPointF(22, 11), QPointF(27, 16), QPointF(22, 21)}));
}

void entidad(Lapiz &l)
{
    l.relleno(kAzul.lighter(140), kAzulOscuro);
    l.p().drawRect(QRectF(6, 6, 20, 23));
    l.relleno(kPapel);
    for (int fila = 0; fila < 4; ++fila)
        for (int col = 0; col < 3; ++col)
            l.p().drawRect(QRectF(9 + col * 6, 9 + fila * 4.5, 3, 2.5));
    l.relleno(kAzulOscuro);
    l.p().drawRect(QRectF(14, 24, 4, 5));
}

// A speech bubble: a rounded box whose lower edge opens, between x1 and x2, into a tail that
// ends at the point given.
QPainterPath burbuja(const QRectF &r, qreal radio, qreal x1, qreal x2, QPointF punta)
{
    const qreal d = 2 * radio;
    QPainterPath p;
    p.moveTo(r.left() + radio, r.top());
    p.arcTo(QRectF(r.right() - d, r.top(), d, d), 90, -90);
    p.arcTo(QRectF(r.right() - d, r.bottom() - d, d, d), 0, -90);
    p.lineTo(x2, r.bottom());
    p.lineTo(punta);
    p.lineTo(x1, r.bottom());
    p.arcTo(QRectF(r.left(), r.bottom() - d, d, d), 270, -90);
    p.arcTo(QRectF(r.left(), r.top(), d, d), 180, -90);
    p.closeSubpath();
    return p;
}

void idioma(Lapiz &l)
{
    l.relleno(kAzul, kAzulOscuro);
    l.p().drawPath(burbuja(QRectF(2, 3, 19, 13), 4, 6, 11, QPointF(6, 21)));
    l.relleno(kVerde, kVerde.darker(140));
    l.p().drawPath(burbuja(QRectF(11, 13, 19, 13), 4, 21, 26, QPointF(26, 31)));
}

void informacion(Lapiz &l)
{
    l.relleno(kAzul, kAzulOscuro);
    l.p().drawEllipse(QRectF(3, 3, 26, 26));
    l.relleno(kPapel);
    l.p().drawEllipse(QRectF(14.2, 7.5, 3.6, 3.6));
    l.p().drawRoundedRect(QRectF(14.2, 13, 3.6, 12), 1, 1);
}

void disquete(Lapiz &l)
{
    l.relleno(kAzulOscuro);
    l.p().drawPolygon(QPolygonF({QPointF(4, 4), QPointF(25, 4), QPointF(28, 7), QPointF(28, 28), QPointF(4, 28)}));
    l.relleno(QColor(190, 195, 200));
    l.p().drawRect(QRectF(10, 4, 12, 8));
    papelConLineas(l, QRectF(8, 16, 16, 12));
}

void seleccionar(Lapiz &l)
{
    l.trazo(kVerde, 4.5);
    l.p().drawPolyline(QPolygonF({QPointF(5, 17), QPointF(13, 25), QPointF(27, 8)}));
}

void nuevo(Lapiz &l)
{
    l.relleno(kPapel, kGris);
    l.p().drawPolygon(QPolygonF({QPointF(6, 3), QPointF(19, 3), QPointF(25, 9), QPointF(25, 29), QPointF(6, 29)}));
    l.trazo(kVerde, 3.5);
    l.p().drawLine(QPointF(21, 17), QPointF(21, 29));
    l.p().drawLine(QPointF(15, 23), QPointF(27, 23));
}

void modificar(Lapiz &l)
{
    papelConLineas(l, QRectF(4, 4, 18, 24));
    l.p().save();
    l.p().translate(22, 12);
    l.p().rotate(45);
    l.relleno(kAmarillo, kMarron);
    l.p().drawRect(QRectF(0, -2.5, 16, 5));
    l.relleno(kMarron);
    l.p().drawPolygon(QPolygonF({QPointF(0, -2.5), QPointF(-5, 0), QPointF(0, 2.5)}));
    l.p().restore();
}

void borrar(Lapiz &l)
{
    l.relleno(kGris);
    l.p().drawRect(QRectF(7, 5, 18, 3));
    l.p().drawRect(QRectF(13, 3, 6, 2));
    l.relleno(kRojo.lighter(120), kRojo.darker(130));
    l.p().drawPolygon(QPolygonF({QPointF(9, 10), QPointF(23, 10), QPointF(21, 29), QPointF(11, 29)}));
    l.trazo(kPapel, 1.5);
    for (qreal x : {13.0, 16.0, 19.0})
        l.p().drawLine(QPointF(x, 13), QPointF(x, 26));
}

void pantallaPrincipal(Lapiz &l)
{
    l.relleno(QColor(240, 225, 190), kMarron);
    l.p().drawRect(QRectF(8, 15, 16, 14));
    l.relleno(kRojo, kRojo.darker(140));
    l.p().drawPolygon(QPolygonF({QPointF(3, 16), QPointF(16, 4), QPointF(29, 16)}));
    l.relleno(kMarron);
    l.p().drawRect(QRectF(14, 21, 5, 8));
}

void datosGenerales(Lapiz &l)
{
    l.relleno(kMarron.lighter(120), kMarron);
    l.p().drawRoundedRect(QRectF(5, 4, 22, 26), 2, 2);
    papelConLineas(l, QRectF(8, 8, 16, 19));
    l.relleno(kGris);
    l.p().drawRect(QRectF(12, 2, 8, 4));
}

void imprimir(Lapiz &l)
{
    l.relleno(kPapel, kGris);
    l.p().drawRect(QRectF(9, 3, 14, 10));
    l.relleno(kGris.lighter(130), kGris.darker(130));
    l.p().drawRoundedRect(QRectF(3, 11, 26, 12), 2, 2);
    papelConLineas(l, QRectF(9, 18, 14, 11));
}

void personas(Lapiz &l)
{
    l.relleno(kVerde, kVerde.darker(140));
    l.p().drawEllipse(QRectF(17, 6, 9, 9));
    l.p().drawPie(QRectF(13, 16, 17, 22), 0, 180 * 16);
    l.relleno(kAzul, kAzulOscuro);
    l.p().drawEllipse(QRectF(6, 4, 10, 10));
    l.p().drawPie(QRectF(2, 15, 18, 24), 0, 180 * 16);
}

void maletin(Lapiz &l)
{
    l.trazo(kMarron.darker(130), 2.5);
    l.p().drawRoundedRect(QRectF(11, 5, 10, 7), 2, 2);
    l.relleno(kMarron, kMarron.darker(140));
    l.p().drawRoundedRect(QRectF(3, 10, 26, 18), 3, 3);
    l.relleno(kAmarillo);
    l.p().drawRect(QRectF(14, 16, 4, 4));
}

void libro(Lapiz &l)
{
    l.relleno(kPapel, kAzulOscuro);
    l.p().drawPolygon(QPolygonF({QPointF(3, 8), QPointF(16, 11), QPointF(16, 28), QPointF(3, 25)}));
    l.p().drawPolygon(QPolygonF({QPointF(29, 8), QPointF(16, 11), QPointF(16, 28), QPointF(29, 25)}));
    l.relleno(kAzul);
    l.p().drawPolygon(QPolygonF({QPointF(16, 3), QPointF(27, 7), QPointF(16, 11), QPointF(5, 7)}));
}

// The toolbar's button for the buttons it has no room for.
void ampliar(Lapiz &l)
{
    l.trazo(kAzulOscuro, 3.5);
    l.p().drawPolyline(QPolygonF({QPointF(6, 7), QPointF(15, 16), QPointF(6, 25)}));
    l.p().drawPolyline(QPolygonF({QPointF(17, 7), QPointF(26, 16), QPointF(17, 25)}));
}

// The frame buttons of a window: a sign in white on a coloured button.
void botonVentana(Lapiz &l, QColor color)
{
    l.relleno(color, color.darker(140));
    l.p().drawRoundedRect(QRectF(3, 3, 26, 26), 5, 5);
    l.trazo(Qt::white, 3);
}

// A window: the menu button of a window's frame.
void ventana(Lapiz &l)
{
    l.relleno(kPapel, kAzulOscuro);
    l.p().drawRect(QRectF(3, 5, 26, 22));
    l.relleno(kAzul);
    l.p().drawRect(QRectF(3, 5, 26, 6));
}

void minimizar(Lapiz &l)
{
    botonVentana(l, kAzul);
    l.p().drawLine(QPointF(10, 22), QPointF(22, 22));
}

void maximizar(Lapiz &l)
{
    botonVentana(l, kAzul);
    l.p().drawRect(QRectF(9.5, 9.5, 13, 13));
}

void restaurar(Lapiz &l)
{
    botonVentana(l, kAzul);
    l.trazo(Qt::white, 2.2);
    l.p().drawPolyline(QPolygonF({QPointF(12, 12), QPointF(12, 8.5), QPointF(23.5, 8.5), QPointF(23.5, 19), QPointF(20, 19)}));
    l.p().drawRect(QRectF(8.5, 12, 11.5, 11.5));
}

void cerrar(Lapiz &l)
{
    botonVentana(l, kRojo);
    l.p().drawLine(QPointF(10, 10), QPointF(22, 22));
    l.p().drawLine(QPointF(22, 10), QPointF(10, 22));
}

using Dibujo = void (*)(Lapiz &);

const std::map<QString, Dibujo> &dibujos()
{
    static const std::map<QString, Dibujo> todos{
        {QStringLiteral("QX04"), programa},
        {QStringLiteral("SALIR"), salir},
        {QStringLiteral("ENTIDAD"), entidad},
        {QStringLiteral("IDIOMA"), idioma},
        {QStringLiteral("INFORMACION"), informacion},
        {QStringLiteral("DISQUETE"), disquete},
        {QStringLiteral("SELEC"), seleccionar},
        {QStringLiteral("NUEVO"), nuevo},
        {QStringLiteral("MODIFICAR"), modificar},
        {QStringLiteral("BORRAR"), borrar},
        {QStringLiteral("PANPRIN"), pantallaPrincipal},
        {QStringLiteral("DATOSGEN"), datosGenerales},
        {QStringLiteral("IMPRIMIR"), imprimir},
        {QStringLiteral("AYUDA1"), personas},
        {QStringLiteral("AYUDA2"), maletin},
        {QStringLiteral("AYUDA3"), libro},
        {QStringLiteral("AMPLIAR"), ampliar},
        {QStringLiteral("VENTANA"), ventana},
        {QStringLiteral("MINIMIZAR"), minimizar},
        {QStringLiteral("MAXIMIZAR"), maximizar},
        {QStringLiteral("RESTAURAR"), restaurar},
        {QStringLiteral("CERRAR"), cerrar},
    };
    return todos;
}

class Motor : public QIconEngine {
public:
    Motor(const QString &nombre, Dibujo dibujo) : m_nombre(nombre), m_dibujo(dibujo) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        const qreal lado = std::min(rect.width(), rect.height());
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.x() + (rect.width() - lado) / 2, rect.y() + (rect.height() - lado) / 2);
        painter->scale(lado / 32, lado / 32);
        Lapiz l(*painter, mode == QIcon::Disabled);
        m_dibujo(l);
        painter->restore();
    }

    // A picture once drawn is kept, by name, size and colour or grey: a button asks for it at
    // every paint.
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        const QString clave = QStringLiteral("Iconos/%1/%2x%3/%4")
                                  .arg(m_nombre)
                                  .arg(size.width())
                                  .arg(size.height())
                                  .arg(QLatin1Char(mode == QIcon::Disabled ? 'g' : 'c'));
        QPixmap pm;
        if (QPixmapCache::find(clave, &pm))
            return pm;
        pm = QPixmap(size);
        pm.fill(Qt::transparent);
        {
            QPainter p(&pm);
            paint(&p, QRect(QPoint(0, 0), size), mode, state);
        }
        QPixmapCache::insert(clave, pm);
        return pm;
    }

    QIconEngine *clone() const override { return new Motor(m_nombre, m_dibujo); }

private:
    QString m_nombre;
    Dibujo m_dibujo;
};

} // namespace

QIcon Icono(const QString &nombre)
{
    const auto &todos = dibujos();
    const auto it = todos.find(nombre);
    return it == todos.end() ? QIcon() : QIcon(new Motor(it->first, it->second));
}

QStringList Nombres()
{
    QStringList nombres;
    for (const auto &[nombre, dibujo] : dibujos())
        nombres << nombre;
    return nombres;
}

} // namespace Iconos
