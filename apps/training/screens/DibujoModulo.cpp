/*
 * Draws the picture of a module from its texts: a rounded card, a coloured band with a leaf and
 * the heading, and the explaining lines below, each with a round bullet. Dibujar stores the texts
 * and asks for new layout and painting; Disponer turns a width into rectangles and a total height.
 * The size methods and paintEvent all go through Disponer, so the height asked of the layout
 * matches what is painted at that width.
 */
#include "apps/training/screens/DibujoModulo.h"

#include <QPainter>
#include <QPainterPath>

namespace kw04 {

namespace {

const QColor kVerde(35, 135, 75);
const QColor kVerdeClaro(232, 244, 235);
const QColor kPapel(250, 250, 245);
constexpr int kMargen = 8;
constexpr int kHoja = 28;    // side of the leaf's square
constexpr int kSangria = 16; // room of a line's bullet

// Shared by the measuring in Disponer and the drawing in paintEvent: different flags would wrap
// the text differently from the rectangles reserved for it.
constexpr int kFlags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;

QFont Negrita(QFont f)
{
    f.setBold(true);
    return f;
}

// A leaf with its middle vein, in the square given.
void Hoja(QPainter &p, const QRectF &r)
{
    QPainterPath hoja;
    hoja.moveTo(r.left() + 0.15 * r.width(), r.bottom() - 0.15 * r.height());
    hoja.cubicTo(r.left(), r.top() + 0.3 * r.height(), r.left() + 0.45 * r.width(), r.top(), r.right(), r.top());
    hoja.cubicTo(r.right(), r.top() + 0.55 * r.height(), r.left() + 0.7 * r.width(), r.bottom(),
                 r.left() + 0.15 * r.width(), r.bottom() - 0.15 * r.height());
    p.setPen(Qt::NoPen);
    p.setBrush(kPapel);
    p.drawPath(hoja);
    p.setPen(QPen(kVerde, 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(r.left() + 0.1 * r.width(), r.bottom() - 0.1 * r.height()),
               QPointF(r.right() - 0.2 * r.width(), r.top() + 0.2 * r.height()));
}

} // namespace

DibujoModulo::DibujoModulo(QWidget *padre) : QWidget(padre)
{
    QSizePolicy politica(QSizePolicy::Preferred, QSizePolicy::Preferred);
    politica.setHeightForWidth(true);
    setSizePolicy(politica);
}

void DibujoModulo::Dibujar(const QString &imagen, const QString &titulo, const QStringList &lineas)
{
    m_imagen = imagen;
    m_titulo = titulo;
    m_lineas = lineas;
    setToolTip(imagen.isEmpty() ? QString() : titulo);
    // The new texts may need another height, so the layout is told as well as the repaint asked
    // for.
    updateGeometry();
    update();
}

DibujoModulo::Disposicion DibujoModulo::Disponer(int ancho) const
{
    Disposicion d;
    // With no image name the height stays 0, so heightForWidth asks for no room and paintEvent
    // draws nothing.
    if (m_imagen.isEmpty())
        return d;
    const QFontMetrics negrita(Negrita(font()));
    const QFontMetrics normal(font());
    // The three margins stand left of the leaf, between leaf and heading, and at the right: at
    // width 400 the heading gets 400 - 24 - 28 = 348. Below 53 the floor of 1 keeps the width
    // positive.
    const int textoTitulo = std::max(1, ancho - 3 * kMargen - kHoja);
    const QRect titulo = negrita.boundingRect(QRect(0, 0, textoTitulo, 10000), kFlags, m_titulo);
    // A heading 17 high still gives a band of 28 + 16 = 44, with the leaf at 8 and the heading at
    // (44 - 17) / 2 = 13.
    const int altoBanda = std::max(kHoja, titulo.height()) + 2 * kMargen;
    d.banda = QRect(0, 0, ancho, altoBanda);
    d.hoja = QRect(kMargen, (altoBanda - kHoja) / 2, kHoja, kHoja);
    d.titulo = QRect(2 * kMargen + kHoja, (altoBanda - titulo.height()) / 2, textoTitulo, titulo.height());
    int y = altoBanda + kMargen / 2;
    const int textoLinea = std::max(1, ancho - 2 * kMargen - kSangria);
    for (const QString &l : m_lineas) {
        const QRect r = normal.boundingRect(QRect(0, 0, textoLinea, 10000), kFlags, l);
        d.lineas << QRect(kMargen + kSangria, y, textoLinea, r.height());
        y += r.height() + kMargen / 2;
    }
    d.alto = y + kMargen / 2;
    return d;
}

int DibujoModulo::heightForWidth(int ancho) const
{
    return Disponer(ancho).alto;
}

QSize DibujoModulo::sizeHint() const
{
    const int ancho = std::max(width(), 400);
    return {ancho, heightForWidth(ancho)};
}

QSize DibujoModulo::minimumSizeHint() const
{
    return {0, heightForWidth(std::max(width(), 200))};
}

void DibujoModulo::paintEvent(QPaintEvent *)
{
    const Disposicion d = Disponer(width());
    if (d.alto == 0)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool activo = isEnabled();
    const QColor verde = activo ? kVerde : palette().color(QPalette::Disabled, QPalette::WindowText);
    p.setPen(QPen(verde, 1));
    p.setBrush(activo ? kVerdeClaro : palette().color(QPalette::Window));
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    QPainterPath banda;
    banda.addRoundedRect(QRectF(d.banda).adjusted(0.5, 0.5, -0.5, 0), 6, 6);
    QPainterPath abajo;
    // Squares the lower corners of the band, so that only its top follows the card's rounding.
    abajo.addRect(QRectF(d.banda).adjusted(0.5, d.banda.height() / 2.0, -0.5, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(verde);
    p.drawPath(banda.united(abajo));
    Hoja(p, d.hoja);
    p.setFont(Negrita(font()));
    p.setPen(kPapel);
    p.drawText(d.titulo, kFlags, m_titulo);
    p.setFont(font());
    const QColor tinta = palette().color(activo ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);
    for (int i = 0; i < d.lineas.size(); ++i) {
        const QRect &r = d.lineas[i];
        p.setPen(Qt::NoPen);
        p.setBrush(verde);
        // Half the height of one text row, not of the whole rectangle, so a wrapped line keeps its
        // bullet beside its first row.
        const int medio = r.top() + QFontMetrics(font()).height() / 2;
        p.drawEllipse(QPointF(r.left() - kSangria / 2.0, medio), 3, 3);
        p.setPen(tinta);
        p.drawText(r, kFlags, m_lineas[i]);
    }
}

} // namespace kw04
