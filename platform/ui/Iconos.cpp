/*
 * Turns a picture's name into a QIcon that paints itself with vector drawing code at the size Qt
 * asks for. Icono finds the drawing function, through the alternative names if needed, and hands
 * it to a Motor, the icon engine Qt calls whenever it needs a picture. Motor scales the painter
 * and wraps it in a Lapiz, which chooses between colours and greys, then runs the function. Within
 * a drawing the order of calls matters, as later shapes cover earlier ones. The lookup tables are
 * built once and stay unchanged, and finished pixmaps are shared through the application-wide
 * QPixmapCache.
 */
#include "platform/ui/Iconos.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>
#include <QTransform>
#include <cmath>
#include <numbers>
#include <map>

namespace Iconos {

namespace {

// Draws on a 32 x 32 grid, scaled to the size asked for; in greys for the disabled state.
class Lapiz {
public:
    // Holds the painter by reference, so it must not outlive it. The scaling is not done here: the
    // painter has to arrive already moved and scaled to the grid.
    Lapiz(QPainter &p, bool gris) : m_p(p), m_gris(gris) {}

    // Every brush and pen colour set by relleno and trazo passes through here, which is what lets
    // one drawing function serve both states. A colour set on the painter directly would stay
    // coloured in a disabled picture.
    QColor color(QColor c) const
    {
        if (!m_gris)
            return c;
        // The weighted mean squeezes the whole lightness range into a third of its width: black
        // (0) gives 400 / 3 = 133 and white (255) gives 655 / 3 = 218. Shapes of different
        // lightness therefore still stand apart, but faintly.
        const int l = (c.lightness() + 2 * 200) / 3; // light greys: the picture steps back
        // Saturation 0 makes the result a pure grey whatever the hue; alpha is carried over so
        // that transparent parts stay transparent.
        return QColor::fromHsl(0, 0, l, c.alpha());
    }
    // Sets brush and pen together, and both stay in force until the next relleno or trazo, so
    // several shapes can follow one call.
    void relleno(QColor c, QColor borde = Qt::transparent, qreal grueso = 1.2)
    {
        m_p.setBrush(color(c));
        // The default border has alpha 0 and means no outline at all; the test is on the colour as
        // given, before it is turned to grey.
        m_p.setPen(borde.alpha() ? QPen(color(borde), grueso) : QPen(Qt::NoPen));
    }
    // For lines and outlines: closed shapes drawn after this call are not filled, so a drawRect
    // shows whatever lies behind it. The round caps reach half the thickness beyond each end
    // point.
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

// Leaves the thin grey pen and an empty brush set, so a caller that goes on drawing must choose
// its own first.
void papelConLineas(Lapiz &l, QRectF hoja)
{
    l.relleno(kPapel, kGris);
    l.p().drawRect(hoja);
    l.trazo(kGris, 1.2);
    // The rules start 4 below the top edge and stop short of the last 2 units. A sheet from y = 6
    // to 26 gets them at 10, 14, 18 and 22; one from 16 to 28 gets only 20 and 24.
    for (qreal y = hoja.top() + 4; y < hoja.bottom() - 2; y += 4)
        l.p().drawLine(QPointF(hoja.left() + 3, y), QPointF(hoja.right() - 3, y));
}

// A program's window picture: its sign, in light colours, on a rounded square of its colour.
void cuadroPrograma(Lapiz &l, QColor color)
{
    l.relleno(color);
    l.p().drawRoundedRect(QRectF(2, 2, 28, 28), 5, 5);
}

void programa(Lapiz &l)
{
    cuadroPrograma(l, kAzul);
    papelConLineas(l, QRectF(9, 6, 14, 20));
}

// Training: a mortarboard with its tassel.
void programaFormacion(Lapiz &l)
{
    const QColor color(35, 135, 75);
    cuadroPrograma(l, color);
    l.relleno(kPapel, color.darker(150));
    // The cap's body is an open path: the fill closes it, but no outline is drawn along its top.
    // The board drawn next covers that edge.
    QPainterPath gorro;
    gorro.moveTo(9, 13);
    gorro.lineTo(9, 21);
    gorro.quadTo(16, 26, 23, 21);
    gorro.lineTo(23, 13);
    l.p().drawPath(gorro);
    l.p().drawPolygon(QPolygonF({QPointF(16, 5), QPointF(29, 11.5), QPointF(16, 18), QPointF(3, 11.5)}));
    l.trazo(kAmarillo, 2);
    l.p().drawPolyline(QPolygonF({QPointF(16, 11.5), QPointF(25, 14), QPointF(25, 22)}));
    l.relleno(kAmarillo);
    l.p().drawEllipse(QPointF(25, 23), 2, 2);
}

// Employment: a briefcase.
void programaEmpleo(Lapiz &l)
{
    const QColor color(225, 115, 25);
    cuadroPrograma(l, color);
    l.trazo(kPapel, 2.5);
    // The handle reaches down to y = 12.5 and the case starts at 11, so the case has to be drawn
    // second to hide the handle's lower end.
    l.p().drawRoundedRect(QRectF(12, 6.5, 8, 6), 2, 2);
    l.relleno(kPapel);
    l.p().drawRoundedRect(QRectF(5, 11, 22, 15), 2.5, 2.5);
    l.trazo(color, 1.5);
    l.p().drawLine(QPointF(5, 17.5), QPointF(27, 17.5));
    l.relleno(color);
    l.p().drawRect(QRectF(14, 15.5, 4, 4));
}

// Vocational equipment: a cogwheel.
void programaEquipamiento(Lapiz &l)
{
    const QColor color(125, 70, 175);
    cuadroPrograma(l, color);
    QPainterPath rueda;
    rueda.addEllipse(QPointF(16, 16), 8.5, 8.5);
    for (int diente = 0; diente < 8; ++diente) {
        QPainterPath d;
        // One tooth, pointing up from the origin. It spans 6.5 to 12.5 units from the centre while
        // the disc's radius is 8.5, so the two overlap by 2 units and leave no gap.
        d.addRect(QRectF(-2.6, -12.5, 5.2, 6));
        // The tooth is turned about the origin first and then moved to the centre of the picture.
        // United is needed because a path fills by the odd-even rule by default: teeth merely
        // added as subpaths would leave holes where they overlap the disc.
        rueda = rueda.united(QTransform().translate(16, 16).rotate(45 * diente).map(d));
    }
    QPainterPath eje;
    eje.addEllipse(QPointF(16, 16), 3.5, 3.5);
    l.relleno(kPapel);
    // The axle is cut out of the shape instead of being painted on it, so the square behind shows
    // through.
    l.p().drawPath(rueda.subtracted(eje));
}

// Infrastructure: an arched bridge with its railing.
void programaInfraestructura(Lapiz &l)
{
    const QColor color(20, 135, 145);
    cuadroPrograma(l, color);
    QPainterPath puente;
    puente.addRect(QRectF(3, 12, 26, 15));
    QPainterPath ojo;
    // The ellipse is centred just below the bridge's bottom edge (27) and rises to y = 18, so
    // subtracting it leaves an arch open at the foot and 6 units of deck above it.
    ojo.addEllipse(QPointF(16, 28), 8.5, 10);
    l.relleno(kPapel);
    l.p().drawPath(puente.subtracted(ojo));
    l.trazo(kPapel, 1.5);
    l.p().drawLine(QPointF(4, 7.5), QPointF(28, 7.5));
    for (qreal x : {5.0, 11.0, 16.0, 21.0, 27.0})
        l.p().drawLine(QPointF(x, 7.5), QPointF(x, 12));
}

// Business centres: two office towers.
void programaCentros(Lapiz &l)
{
    const QColor color(185, 40, 85);
    cuadroPrograma(l, color);
    l.relleno(kPapel);
    l.p().drawRect(QRectF(5, 12, 10, 16));
    l.p().drawRect(QRectF(16, 5, 11, 23));
    l.relleno(color);
    // The rows fall at y = 8, 12.5, 17 and 21.5. The shorter tower starts at y = 12, so it skips
    // the first row and has windows at 13.5, 18 and 22.5.
    for (qreal y = 8; y < 25; y += 4.5) {
        l.p().drawRect(QRectF(18.5, y, 2.5, 2.5));
        l.p().drawRect(QRectF(22.5, y, 2.5, 2.5));
        if (y >= 12) {
            l.p().drawRect(QRectF(7, y + 1, 2.5, 2.5));
            l.p().drawRect(QRectF(10.5, y + 1, 2.5, 2.5));
        }
    }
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
    // The door comes after the windows because it covers part of the middle one in the bottom row.
    l.relleno(kAzulOscuro);
    l.p().drawRect(QRectF(14, 24, 4, 5));
}

// A speech bubble: a rounded box whose lower edge opens, between x1 and x2, into a tail that
// ends at the point given.
QPainterPath burbuja(const QRectF &r, qreal radio, qreal x1, qreal x2, QPointF punta)
{
    // arcTo takes the box of the whole ellipse, hence a square of twice the radius at each corner.
    const qreal d = 2 * radio;
    QPainterPath p;
    // The outline runs clockwise on screen: Qt's angles grow anticlockwise, so each corner sweeps
    // -90, and arcTo itself adds the straight edge from the previous point. Going clockwise, the
    // lower edge is walked from right to left, which is why x2 comes before x1.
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
    // Both tail ends must lie on the straight part of the lower edge. This box runs from x = 2 to
    // 21 with radius 4, so the straight part is 6 to 17 and the tail takes 6 to 11.
    l.p().drawPath(burbuja(QRectF(2, 3, 19, 13), 4, 6, 11, QPointF(6, 21)));
    l.relleno(kVerde, kVerde.darker(140));
    // Drawn second, so this bubble overlaps the first one.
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
    // The label reuses the ruled sheet; at 12 units high it has room for two rules.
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
    // The pencil is drawn lying along the x axis, with its point at (-5, 0), and the turned axes
    // tilt it. The point ends up near (18.5, 8.5), towards the upper left.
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
    // The roof follows the walls because its lower edge, at y = 16, overlaps their top at 15.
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
    // The printed sheet is drawn over the printer's body, so it seems to come out of the front,
    // while the blank one drawn before the body is tucked in behind it.
    papelConLineas(l, QRectF(9, 18, 14, 11));
}

void personas(Lapiz &l)
{
    l.relleno(kVerde, kVerde.darker(140));
    l.p().drawEllipse(QRectF(17, 6, 9, 9));
    // drawPie counts in sixteenths of a degree, so 180 * 16 is the upper half of the ellipse: the
    // shoulders. Each box is twice as high as what is seen, and both figures end at y = 27 (16 +
    // 22 / 2 and 15 + 24 / 2).
    l.p().drawPie(QRectF(13, 16, 17, 22), 0, 180 * 16);
    // The blue figure is drawn last and so stands in front of the green one.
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

// A five-pointed star around its centre, its first point upwards.
QPolygonF estrella(QPointF centro, qreal radio, qreal radioInterior)
{
    QPolygonF puntas;
    for (int i = 0; i < 10; ++i) {
        // Ten corners lie 36 degrees apart. The -90 turns the first one upwards, as y grows
        // downwards: with centre (21.5, 10.5) and radius 9 it falls at (21.5, 1.5).
        const qreal angulo = (i * 36 - 90) * std::numbers::pi / 180;
        // Even corners are the points and odd ones the notches between them, so radioInterior must
        // be the smaller radius for the shape to come out as a star.
        const qreal r = i % 2 ? radioInterior : radio;
        puntas << centro + QPointF(r * std::cos(angulo), r * std::sin(angulo));
    }
    return puntas;
}

// The wizard: a magic wand and its star.
void asistente(Lapiz &l)
{
    l.p().save();
    // The wand is drawn along the x axis from its lower left end and turned to rise to the right.
    // The axes must be restored before the star, whose coordinates are those of the grid.
    l.p().translate(4, 28);
    l.p().rotate(-45);
    l.relleno(kAzulOscuro, kAzulOscuro);
    l.p().drawRect(QRectF(0, -2.2, 18, 4.4));
    l.relleno(kPapel, kAzulOscuro);
    l.p().drawRect(QRectF(13, -2.2, 5, 4.4));
    l.p().restore();
    l.relleno(kAmarillo, kMarron);
    // The centre lies on the line of the wand (x + y = 32 for both), so the star sits at its far
    // end.
    l.p().drawPolygon(estrella(QPointF(21.5, 10.5), 9, 4));
    l.trazo(kAmarillo.darker(115), 1.5);
    l.p().drawLine(QPointF(6, 6), QPointF(6, 11));
    l.p().drawLine(QPointF(3.5, 8.5), QPointF(8.5, 8.5));
    l.p().drawLine(QPointF(27, 22), QPointF(27, 27));
    l.p().drawLine(QPointF(24.5, 24.5), QPointF(29.5, 24.5));
}

// Risk prevention and quality: a shield with a tick.
void calidad(Lapiz &l)
{
    QPainterPath escudo;
    escudo.moveTo(16, 3);
    escudo.lineTo(27, 7);
    escudo.lineTo(27, 15);
    escudo.cubicTo(27, 22, 22, 27, 16, 30);
    escudo.cubicTo(10, 27, 5, 22, 5, 15);
    escudo.lineTo(5, 7);
    escudo.closeSubpath();
    l.relleno(kVerde, kVerde.darker(150));
    l.p().drawPath(escudo);
    l.trazo(kPapel, 3.5);
    l.p().drawPolyline(QPolygonF({QPointF(10, 16), QPointF(14.5, 21), QPointF(22, 11)}));
}

// An authorisation: a signed sheet with its seal.
void autorizacion(Lapiz &l)
{
    l.relleno(kPapel, kGris);
    l.p().drawRect(QRectF(4, 3, 19, 25));
    l.trazo(kGris, 1.2);
    for (qreal y : {7.0, 11.0, 15.0})
        l.p().drawLine(QPointF(7, y), QPointF(20, y));
    l.trazo(kAzulOscuro, 1.5);
    QPainterPath firma;
    firma.moveTo(7, 23);
    firma.cubicTo(9, 16, 10, 27, 12, 21);
    firma.cubicTo(13, 18, 14, 25, 16, 21);
    l.p().drawPath(firma);
    // The ribbon tails start at y = 24, inside the seal, which reaches down to 28; the seal is
    // painted afterwards and hides where they begin.
    l.relleno(kRojo.darker(120));
    l.p().drawPolygon(QPolygonF({QPointF(20, 24), QPointF(18, 31), QPointF(21, 29.5), QPointF(23, 31), QPointF(23, 24)}));
    l.p().drawPolygon(QPolygonF({QPointF(23, 24), QPointF(23, 31), QPointF(25, 29.5), QPointF(28, 31), QPointF(26, 24)}));
    l.relleno(kRojo, kRojo.darker(150));
    l.p().drawEllipse(QPointF(23, 22), 6, 6);
    l.trazo(kAmarillo, 1.2);
    l.p().drawEllipse(QPointF(23, 22), 3.5, 3.5);
}

// Projects: a folder holding documents.
void proyectos(Lapiz &l)
{
    // Painted from back to front: the folder's back, the two sheets, then the front flap, which
    // hides the lower part of the sheets and makes them look filed inside.
    l.relleno(kAmarillo.darker(120), kMarron);
    l.p().drawPolygon(QPolygonF({QPointF(3, 6), QPointF(11, 6), QPointF(13, 9), QPointF(29, 9), QPointF(29, 28), QPointF(3, 28)}));
    papelConLineas(l, QRectF(6, 4, 16, 18));
    l.relleno(kPapel, kGris);
    l.p().drawRect(QRectF(11, 7, 15, 14));
    l.relleno(kAmarillo, kMarron);
    l.p().drawPolygon(QPolygonF({QPointF(3, 28), QPointF(5.5, 14), QPointF(31, 14), QPointF(29, 28)}));
}

// Tools: a wrench with a red grip.
void herramientas(Lapiz &l)
{
    QPainterPath cabeza;
    cabeza.addEllipse(QPointF(0, -8.5), 7, 7);
    QPainterPath mango;
    mango.addRoundedRect(QRectF(-3, -5, 6, 20), 3, 3);
    QPainterPath boca;
    // The cut starts at y = -17, above the top of the head at -15.5, so the jaw is left open
    // upwards and not as a closed slot.
    boca.addRect(QRectF(-2.6, -17, 5.2, 9));
    l.p().save();
    l.p().translate(16, 16);
    // The wrench is built upright around the origin; this quarter-right-angle pair of steps puts
    // its head at the upper right, near (22, 10), and the grip at the lower left.
    l.p().rotate(45);
    l.relleno(QColor(175, 180, 190), kGris.darker(130));
    l.p().drawPath(cabeza.united(mango).subtracted(boca));
    l.relleno(kRojo, kRojo.darker(140));
    l.p().drawRoundedRect(QRectF(-3, 3, 6, 12), 3, 3);
    l.p().restore();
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
    // The white pen and empty brush are left set on purpose of use: the callers draw their sign
    // straight away, and a rectangle comes out as an outline.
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
    // Only the visible part of the rear window is traced, from the front window's top edge round
    // to its right edge. The front one is not filled, so a full rectangle here would show through
    // it.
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

// The keys are the names accepted, matched exactly, case included. They also become part of the
// pixmap cache key, so two drawings can never share one.
const std::map<QString, Dibujo> &dibujos()
{
    // Built on the first call and kept for the rest of the program, so pointers to its entries,
    // such as those dibujo gives out, stay valid.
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
        {QStringLiteral("ASIST"), asistente},
        {QStringLiteral("CALID"), calidad},
        {QStringLiteral("AUTOR"), autorizacion},
        {QStringLiteral("PROYECTOS"), proyectos},
        {QStringLiteral("HERRAM"), herramientas},
        {QStringLiteral("KW04"), programaFormacion},
        {QStringLiteral("ZJ04"), programaEmpleo},
        {QStringLiteral("XK04"), programaEquipamiento},
        {QStringLiteral("JZ04"), programaInfraestructura},
        {QStringLiteral("WQ04"), programaCentros},
    };
    return todos;
}

// Other names the programs ask for a picture by: the picture of the name they stand for.
const std::map<QString, QString> &otrosNombres()
{
    static const std::map<QString, QString> todos{
        {QStringLiteral("DISQU"), QStringLiteral("DISQUETE")},
        {QStringLiteral("DISK"), QStringLiteral("DISQUETE")},
        {QStringLiteral("IMPRI"), QStringLiteral("IMPRIMIR")},
        {QStringLiteral("INFOR"), QStringLiteral("INFORMACION")},
        {QStringLiteral("MODIF"), QStringLiteral("MODIFICAR")},
        {QStringLiteral("0XK"), QStringLiteral("XK04")},
        {QStringLiteral("0AWQ"), QStringLiteral("WQ04")},
    };
    return todos;
}

// A name followed by this asks for its picture as a disabled button shows it, in every state.
const QString kInactivo = QStringLiteral("DES");

// The drawing of a name or of the name it stands for, by the name its pictures are kept under.
const std::pair<const QString, Dibujo> *dibujo(const QString &nombre)
{
    // One step only: the name an alternative stands for must itself be a key of dibujos(), since
    // it is not looked up among the alternatives again. DISK gives the entry of DISQUETE, with
    // that name as its first member.
    const auto otro = otrosNombres().find(nombre);
    const QString &propio = otro == otrosNombres().end() ? nombre : otro->second;
    const auto it = dibujos().find(propio);
    // Returns the address of the table's own entry, which the caller must not delete, or null for
    // an unknown name.
    return it == dibujos().end() ? nullptr : &*it;
}

// The engine behind each icon. paint draws straight onto any painter; pixmap calls paint on a
// fresh pixmap and keeps the result. The on/off state makes no difference to either.
class Motor : public QIconEngine {
public:
    Motor(const QString &nombre, Dibujo dibujo, bool gris)
        : m_nombre(nombre), m_dibujo(dibujo), m_gris(gris)
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        // The picture stays square and is centred in what is left over: in a 40 x 24 rectangle the
        // side is 24, the shift is 8 to the right and the scale 24 / 32 = 0.75.
        const qreal lado = std::min(rect.width(), rect.height());
        // The painter belongs to the caller, and the drawing changes its pen, brush, axes and
        // antialiasing; restore gives them all back.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.x() + (rect.width() - lado) / 2, rect.y() + (rect.height() - lado) / 2);
        painter->scale(lado / 32, lado / 32);
        Lapiz l(*painter, enGris(mode));
        m_dibujo(l);
        painter->restore();
    }

    // A picture once drawn is kept, by drawing, size and colour or grey: a button asks for it at
    // every paint, and a name for the disabled picture shares the greys of its drawing.
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        // For example Iconos/DISQUETE/24x24/g. The prefix keeps these keys apart from others in
        // the shared cache. Anything new that alters the picture has to be added to the key, or an
        // old pixmap would be returned for it.
        const QString clave = QStringLiteral("Iconos/%1/%2x%3/%4")
                                  .arg(m_nombre)
                                  .arg(size.width())
                                  .arg(size.height())
                                  .arg(QLatin1Char(enGris(mode) ? 'g' : 'c'));
        QPixmap pm;
        if (QPixmapCache::find(clave, &pm))
            return pm;
        pm = QPixmap(size);
        // A new pixmap's contents are undefined until filled; this also keeps the area around the
        // drawing see-through.
        pm.fill(Qt::transparent);
        {
            // The inner block ends the painter before the pixmap is cached and returned, as both
            // share its data from then on.
            QPainter p(&pm);
            paint(&p, QRect(QPoint(0, 0), size), mode, state);
        }
        QPixmapCache::insert(clave, pm);
        return pm;
    }

    // The sizes toolbars show, for those that copy an icon's pictures size by size (a button's
    // enabled and disabled pictures joined into one icon); any other size is drawn when asked.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48)};
    }

    // Qt asks for a copy when an icon that shares its engine is about to be changed; the new
    // engine belongs to the caller. It keeps the same name and grey setting, so it finds the same
    // cached pixmaps.
    QIconEngine *clone() const override { return new Motor(m_nombre, m_dibujo, m_gris); }

private:
    // Used both for drawing and for the cache key, so the key always matches the colours painted.
    bool enGris(QIcon::Mode mode) const { return m_gris || mode == QIcon::Disabled; }

    QString m_nombre;
    Dibujo m_dibujo;
    bool m_gris;
};

} // namespace

// The whole name is tried first, so a table name that itself ended in the suffix would keep its
// own colours. QIcon takes ownership of the engine.
QIcon Icono(const QString &nombre)
{
    if (const auto *d = dibujo(nombre))
        return QIcon(new Motor(d->first, d->second, false));
    if (nombre.endsWith(kInactivo))
        if (const auto *d = dibujo(nombre.chopped(kInactivo.size())))
            return QIcon(new Motor(d->first, d->second, true));
    return QIcon();
}

// Lists alternative names as well as the drawings' own, so several entries may give the same
// picture.
QStringList Nombres()
{
    QStringList nombres;
    for (const auto &[nombre, dibujo] : dibujos())
        nombres << nombre << nombre + kInactivo;
    for (const auto &[nombre, propio] : otrosNombres())
        nombres << nombre << nombre + kInactivo;
    // Each table comes out in order, but the alternatives were appended after the drawings;
    // sorting merges the two, with 0AWQ ahead of the names that start with a letter.
    nombres.sort();
    return nombres;
}

} // namespace Iconos
