#include "platform/ui/GridDelegado.h"
#include "platform/ui/Campos.h"
#include "platform/ui/GridModelo.h"

#include <QBrush>
#include <QLineEdit>
#include <QtMath>

#include <algorithm>

GridDelegado::GridDelegado(const GridModelo *modelo, QObject *parent)
    : QStyledItemDelegate(parent), m_modelo(modelo)
{
}

void GridDelegado::setColoresSeleccion(const QColor &fondo, const QColor &texto)
{
    m_seleccionFondo = fondo;
    m_seleccionTexto = texto;
}

void GridDelegado::initStyleOption(QStyleOptionViewItem *o, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(o, index);
    if (!(o->state & QStyle::State_Selected) || !m_seleccionFondo.isValid())
        return;
    o->palette.setColor(QPalette::Highlight, m_seleccionFondo);
    QColor texto = m_seleccionTexto;
    if (!texto.isValid()) {
        const QVariant f = index.data(Qt::ForegroundRole);
        texto = f.isValid() ? f.value<QBrush>().color() : o->palette.color(QPalette::Text);
    }
    o->palette.setColor(QPalette::HighlightedText, texto);
}

// Rows tall enough for the accents of capitals (Á, É, Ñ) and for descenders: the text is centred
// on its line, and many fonts draw those accents above the line's ascent.
QSize GridDelegado::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize s = QStyledItemDelegate::sizeHint(option, index);
    if (m_altoMinimo == 0 || option.font != m_letraMedida) {
        const QFontMetricsF fm(option.font);
        const QRectF tinta = fm.tightBoundingRect(QStringLiteral("ÁÉÍÓÚÑÜÇ gjpqy"));
        const qreal sobra = std::max({0.0, -tinta.top() - fm.ascent(), tinta.bottom() - fm.descent()});
        m_letraMedida = option.font;
        m_altoMinimo = qCeil(fm.ascent() + fm.descent() + 2 * sobra) + 2;
    }
    s.setHeight(std::max(s.height(), m_altoMinimo));
    return s;
}

QWidget *GridDelegado::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    QWidget *w = QStyledItemDelegate::createEditor(parent, option, index);
    const int limite = m_modelo->longitudMaxima(index.column() + 1);
    // The limit holds for what is typed: the text the cell shows (a formatted amount) comes whole.
    if (auto *e = qobject_cast<QLineEdit *>(w); e && limite > 0)
        Campos::Filtrar(e, Campos::Filtro::Cualquiera, limite);
    return w;
}
