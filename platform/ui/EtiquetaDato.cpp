#include "platform/ui/EtiquetaDato.h"
#include "platform/ui/Ventanas.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QToolTip>
#include <QtMath>

#include <algorithm>

namespace {

// The widest the label asks to be, and the narrowest it lets a layout make it, in average letters
// of its font: a whole text shows on lines of a readable length, and a short caption never cut.
constexpr int kLetrasPreferidas = 80;
constexpr int kLetrasMinimas = 20;
// Letters whose accents and descenders reach farthest from the line.
const QString kTinta = QStringLiteral("ÁÉÍÓÚÑÜÇgjpqy");

} // namespace

EtiquetaDato::EtiquetaDato(QWidget *parent) : QLabel(parent) {}

EtiquetaDato::EtiquetaDato(const QString &texto, QWidget *parent) : QLabel(texto, parent) {}

void EtiquetaDato::setLineasMaximas(int lineas)
{
    m_lineasMaximas = lineas;
    updateGeometry();
    update();
}

bool EtiquetaDato::Propia() const
{
    if (!pixmap().isNull())
        return false;
    return textFormat() == Qt::PlainText || (textFormat() == Qt::AutoText && !Qt::mightBeRichText(text()));
}

QRect EtiquetaDato::espacioTexto() const
{
    const int m = margin();
    const QMargins tinta = Tinta();
    QRect r = contentsRect().adjusted(m, m + tinta.top(), -m, -m - tinta.bottom());
    int sangria = indent();
    if (sangria < 0 && frameWidth() > 0)
        sangria = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    if (sangria > 0) {
        const Qt::Alignment a = alignment();
        if (a & Qt::AlignLeft)
            r.setLeft(r.left() + sangria);
        if (a & Qt::AlignRight)
            r.setRight(r.right() - sangria);
        if (a & Qt::AlignTop)
            r.setTop(r.top() + sangria);
        if (a & Qt::AlignBottom)
            r.setBottom(r.bottom() - sangria);
    }
    return r;
}

// Room for the letters' ink above and below the lines: accents over capitals, descenders.
QMargins EtiquetaDato::Tinta() const
{
    const QFontMetricsF fm(font());
    const QRectF tinta = fm.tightBoundingRect(kTinta);
    // Half a pixel of ink past the line is left to antialiasing.
    const auto fuera = [](qreal pixeles) { return std::max(0, qCeil(pixeles - 0.5)); };
    return QMargins(0, fuera(-tinta.top() - fm.ascent()), 0, fuera(tinta.bottom() - fm.descent()));
}

// What the frame, the margins, the indent and the ink take around the lines.
QSize EtiquetaDato::Sobra() const
{
    const QRect texto = espacioTexto();
    return QSize(width() - texto.width(), height() - texto.height());
}

QString EtiquetaDato::Lineas(int ancho, int alto) const
{
    const QFontMetrics fm = fontMetrics();
    // Each line, and what joins it to the next one in the text: nothing within a paragraph (the
    // blanks stay at the end of the lines), a line break between paragraphs.
    QStringList lineas, juntas;
    for (const QString &parrafo : text().split(QLatin1Char('\n'))) {
        const QStringList partes = wordWrap() ? Ventanas::Partir_Lineas(parrafo, fm, ancho).split(QLatin1Char('\n'))
                                              : QStringList{fm.elidedText(parrafo, Qt::ElideRight, ancho)};
        for (const QString &p : partes) {
            lineas << p;
            juntas << QString();
        }
        juntas.last() = QStringLiteral(" ");
    }
    // More lines than the label takes or its height holds: the last one shown ends with an
    // ellipsis.
    qsizetype caben = m_lineasMaximas > 0 ? std::min<qsizetype>(m_lineasMaximas, lineas.size()) : lineas.size();
    if (alto >= 0) {
        const qsizetype todas = caben;
        caben = 1;
        while (caben < todas && Alto_Texto(caben + 1) <= alto)
            ++caben;
    }
    if (caben < lineas.size()) {
        QString resto;
        for (qsizetype i = caben - 1; i < lineas.size(); ++i)
            resto += lineas[i] + juntas[i];
        lineas.resize(caben);
        lineas.last() = fm.elidedText(resto.trimmed(), Qt::ElideRight, ancho);
    }
    return lineas.join(QLatin1Char('\n'));
}

int EtiquetaDato::Alto_Texto(qsizetype lineas) const
{
    const QFontMetricsF fm(font());
    return qCeil(lineas * (fm.ascent() + fm.descent()) + (lineas - 1) * fm.leading());
}

int EtiquetaDato::Alto_Texto(const QString &lineas) const
{
    return Alto_Texto(lineas.count(QLatin1Char('\n')) + 1);
}

QString EtiquetaDato::textoMostrado() const
{
    if (!Propia())
        return text();
    const QRect espacio = espacioTexto();
    return Lineas(espacio.width(), espacio.height());
}

QSize EtiquetaDato::sizeHint() const
{
    if (!Propia())
        return QLabel::sizeHint();
    const QFontMetrics fm = fontMetrics();
    int natural = 0;
    for (const QString &parrafo : text().split(QLatin1Char('\n')))
        natural = std::max(natural, fm.horizontalAdvance(parrafo));
    const int ancho = std::min(natural, fm.averageCharWidth() * kLetrasPreferidas);
    const QSize sobra = Sobra();
    return QSize(ancho + sobra.width(), Alto_Texto(Lineas(ancho)) + sobra.height());
}

QSize EtiquetaDato::minimumSizeHint() const
{
    if (!Propia())
        return QLabel::minimumSizeHint();
    const QSize preferido = sizeHint();
    const QSize sobra = Sobra();
    const int ancho = std::min(preferido.width() - sobra.width(), fontMetrics().averageCharWidth() * kLetrasMinimas);
    return QSize(ancho + sobra.width(), preferido.height());
}

int EtiquetaDato::heightForWidth(int ancho) const
{
    if (!Propia() || !wordWrap())
        return QLabel::heightForWidth(ancho);
    const QSize sobra = Sobra();
    return Alto_Texto(Lineas(ancho - sobra.width())) + sobra.height();
}

bool EtiquetaDato::event(QEvent *e)
{
    if (e->type() == QEvent::ToolTip && toolTip().isEmpty() && Propia() && !wordWrap() && textoMostrado() != text()) {
        QToolTip::showText(static_cast<QHelpEvent *>(e)->globalPos(), text(), this);
        return true;
    }
    return QLabel::event(e);
}

void EtiquetaDato::paintEvent(QPaintEvent *e)
{
    if (!Propia()) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter p(this);
    drawFrame(&p);
    QStyleOption opcion;
    opcion.initFrom(this);
    // The lines are broken already: they are drawn as they stand.
    const int alineacion = QStyle::visualAlignment(layoutDirection(), alignment());
    style()->drawItemText(&p, espacioTexto(), alineacion, opcion.palette, isEnabled(), textoMostrado(), foregroundRole());
}
