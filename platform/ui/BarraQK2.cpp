/*
 * Shows a title and a subtitle as two labels on a coloured band and keeps both within the band's
 * height. The constructor stores a full-size font for each label, and a change of text, boldness
 * or size then goes through Ajustar_Letra, which starts again from those stored fonts. So a letter
 * made smaller for a low strip grows back when the strip does. With several lines switched on, the
 * strip's height follows from its width through heightForWidth instead.
 */
#include "platform/ui/BarraQK2.h"

#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>

namespace {

// Height a line of `texto` needs: its line, and room for accents above capitals and descenders
// on both sides, as a label centres the line.
qreal Alto_Necesario(const QFont &letra, const QString &texto)
{
    const QFontMetricsF fm(letra);
    const QRectF tinta = fm.tightBoundingRect(texto);
    // The ink is measured from the baseline, so its top is negative: with an ascent of 12 and ink
    // up to -14, 2 is left over and the line needs ascent + descent + 4. The 0.0 keeps short ink
    // from lowering the result.
    const qreal sobra = std::max({0.0, -tinta.top() - fm.ascent(), tinta.bottom() - fm.descent()});
    return fm.ascent() + fm.descent() + 2 * sobra;
}

// The letter itself, or a smaller one when the line does not fit the height.
QFont Letra_Que_Cabe(QFont letra, const QString &texto, int alto)
{
    // Half a point at a time, down to 6 points, where the text stays even if it still does not
    // fit. A font sized in pixels reports -1 points and comes back unchanged.
    while (letra.pointSizeF() > 6 && Alto_Necesario(letra, texto) > alto)
        letra.setPointSizeF(letra.pointSizeF() - 0.5);
    return letra;
}

} // namespace

BarraQK2::BarraQK2(QWidget *parent)
    : QWidget(parent), m_titulo(new QLabel(this)), m_subtitulo(new QLabel(this))
{
    setObjectName(QStringLiteral("BarraQK2"));
    m_titulo->setObjectName(QStringLiteral("Titulo"));
    m_subtitulo->setObjectName(QStringLiteral("Subtitulo"));
    auto *l = new QHBoxLayout(this);
    l->setContentsMargins(8, 0, 8, 0);
    l->addWidget(m_titulo);
    l->addSpacing(12);
    l->addWidget(m_subtitulo, 1);
    QFont f = m_titulo->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.15);
    m_letraTitulo = f;
    m_letraSubtitulo = m_subtitulo->font();
    setAutoFillBackground(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setEstilo(Estilo::Azul);
    Ajustar_Letra();
}

QString BarraQK2::Titulo() const { return m_titulo->text(); }
void BarraQK2::setTitulo(const QString &t)
{
    m_titulo->setText(t);
    Ajustar_Letra();
}
QString BarraQK2::Subtitulo() const { return m_subtitulo->text(); }
void BarraQK2::setSubtitulo(const QString &t)
{
    m_subtitulo->setText(t);
    Ajustar_Letra();
}

void BarraQK2::setTituloNegrita(bool negrita)
{
    m_letraTitulo.setBold(negrita);
    Ajustar_Letra();
}

void BarraQK2::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Ajustar_Letra();
}

void BarraQK2::Ajustar_Letra()
{
    m_titulo->setFont(Letra_Que_Cabe(m_letraTitulo, m_titulo->text(), height()));
    m_subtitulo->setFont(Letra_Que_Cabe(m_letraSubtitulo, m_subtitulo->text(), height()));
}

void BarraQK2::setEstilo(Estilo e)
{
    m_estilo = e;
    QColor fondo, texto;
    switch (e) {
    case Estilo::Azul: fondo = QColor(0, 0, 128); texto = Qt::white; break;
    case Estilo::Claro: fondo = QColor(214, 226, 244); texto = QColor(0, 0, 128); break;
    case Estilo::Gris: fondo = QColor(212, 208, 200); texto = Qt::black; break;
    }
    // The fill switched on in the constructor paints the Window role, and the labels inherit
    // WindowText from here.
    QPalette p = palette();
    p.setColor(QPalette::Window, fondo);
    p.setColor(QPalette::WindowText, texto);
    setPalette(p);
}

void BarraQK2::setVariasLineas(bool varias)
{
    m_variasLineas = varias;
    m_titulo->setWordWrap(varias);
    // A title of several lines takes the strip's width; the subtitle keeps its own.
    auto *l = static_cast<QHBoxLayout *>(layout());
    l->setStretchFactor(m_titulo, varias ? 1 : 0);
    l->setStretchFactor(m_subtitulo, varias ? 0 : 1);
    QSizePolicy p = sizePolicy();
    // Fixed holds a one-line strip at its hinted height; Preferred lets the parent's layout give a
    // wrapped title more.
    p.setVerticalPolicy(varias ? QSizePolicy::Preferred : QSizePolicy::Fixed);
    p.setHeightForWidth(varias);
    setSizePolicy(p);
    updateGeometry();
}

bool BarraQK2::hasHeightForWidth() const
{
    return m_variasLineas;
}

int BarraQK2::heightForWidth(int ancho) const
{
    if (!m_variasLineas)
        return QWidget::heightForWidth(ancho);
    // What the margins and the subtitle leave is the title's width: 400 wide with a subtitle of
    // 100 gives 400 - 16 - 112 = 272. The 12 is the spacing the constructor puts between the
    // labels, so the two must change together.
    const QMargins m = layout()->contentsMargins();
    int resto = ancho - m.left() - m.right();
    if (!m_subtitulo->text().isEmpty())
        resto -= m_subtitulo->sizeHint().width() + 12;
    return std::max(sizeHint().height(), m_titulo->heightForWidth(std::max(resto, 1)) + 4);
}

void BarraQK2::Ajustar_Ancho()
{
    // From its own left edge to the parent's right one: at x 10 in a parent of 800 it becomes 790
    // wide. Without a parent it keeps its size.
    if (QWidget *p = parentWidget())
        resize(p->width() - x(), height());
}
