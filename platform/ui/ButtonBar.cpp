/*
 * Stacks group headers and their pages in one column and keeps a single page open. A header's
 * click goes to setGrupoActual; an item's click leaves as elementoPulsado with its two indices.
 * The whole captions live in m_grupos, while the buttons show a copy broken into lines for the
 * present width. So a change of caption, width, font or style has to end in Partir_Titulos.
 */
#include "platform/ui/ButtonBar.h"
#include "platform/ui/Ventanas.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QHoverEvent>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Used both for the page's layout and for the width Partir_Titulos allows a caption, so the two
// agree.
constexpr int kMargen = 4; // around the items of a group

} // namespace

ButtonBar::ButtonBar(QWidget *parent) : QWidget(parent), m_capas(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("Barra"));
    m_capas->setContentsMargins(0, 0, 0, 0);
    m_capas->setSpacing(0);
}

int ButtonBar::anadirGrupo(const QString &titulo)
{
    const int grupo = int(m_grupos.size());
    Grupo g;
    g.titulo = titulo;
    g.cabecera = new QPushButton(this);
    g.cabecera->setObjectName(QStringLiteral("Grupo(%1)").arg(grupo));
    g.cabecera->setFocusPolicy(Qt::NoFocus);
    // The index is captured by value; it stays right because groups are appended and never removed
    // or moved.
    connect(g.cabecera, &QPushButton::clicked, this, [this, grupo] { setGrupoActual(grupo); });
    g.pagina = new QWidget(this);
    auto *l = new QVBoxLayout(g.pagina);
    l->setContentsMargins(kMargen, kMargen, kMargen, kMargen);
    l->setSpacing(kMargen);
    // The stretch at the end pushes the items to the top of the page; anadirElemento inserts
    // before it.
    l->addStretch();
    m_capas->addWidget(g.cabecera);
    // Only pages stretch, so the open one takes the spare height and the headers after it sit at
    // the bottom.
    m_capas->addWidget(g.pagina, 1);
    // m_actual starts at 0, so the first group added opens by itself and the later ones start
    // closed.
    g.pagina->setVisible(grupo == m_actual);
    m_grupos << g;
    Partir_Titulos();
    return grupo;
}

int ButtonBar::anadirElemento(int grupo, const QString &titulo, const QIcon &imagen,
                              const QString &clave)
{
    if (grupo < 0 || grupo >= m_grupos.size())
        return -1;
    Grupo &g = m_grupos[grupo];
    auto *b = new QToolButton(g.pagina);
    b->setIcon(imagen);
    b->setIconSize(QSize(32, 32));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setAutoRaise(true);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (!clave.isEmpty())
        b->setObjectName(clave);
    const int elemento = int(g.botones.size());
    connect(b, &QToolButton::clicked, this, [this, grupo, elemento] {
        // A slot may delete the bar while the signal is being handled, so it is checked before its
        // members are used again.
        QPointer<ButtonBar> barra(this);
        emit elementoPulsado(grupo, elemento);
        if (barra)
            Marcar_Bajo_El_Raton();
    });
    auto *l = static_cast<QVBoxLayout *>(g.pagina->layout());
    // The last place belongs to the stretch: with two items the count is 3, and the new one goes
    // in at 2, after them.
    l->insertWidget(l->count() - 1, b);
    g.botones << b;
    g.titulos << titulo;
    Partir_Titulos();
    return elemento;
}

int ButtonBar::grupos() const { return int(m_grupos.size()); }

int ButtonBar::elementos(int grupo) const
{
    return grupo >= 0 && grupo < m_grupos.size() ? int(m_grupos[grupo].botones.size()) : 0;
}

void ButtonBar::setTituloGrupo(int grupo, const QString &titulo)
{
    if (grupo < 0 || grupo >= m_grupos.size())
        return;
    m_grupos[grupo].titulo = titulo;
    Partir_Titulos();
}

QString ButtonBar::tituloGrupo(int grupo) const
{
    return grupo >= 0 && grupo < m_grupos.size() ? m_grupos[grupo].titulo : QString();
}

QToolButton *ButtonBar::boton(int grupo, int elemento) const
{
    // Null for an index out of range; the caption and enabling methods lean on this check instead
    // of repeating it.
    if (grupo < 0 || grupo >= m_grupos.size() || elemento < 0 || elemento >= m_grupos[grupo].botones.size())
        return nullptr;
    return m_grupos[grupo].botones[elemento];
}

void ButtonBar::setTituloElemento(int grupo, int elemento, const QString &titulo)
{
    if (!boton(grupo, elemento))
        return;
    // Captions and buttons are appended together, so an index boton() accepts is valid in both
    // lists.
    m_grupos[grupo].titulos[elemento] = titulo;
    Partir_Titulos();
}

QString ButtonBar::tituloElemento(int grupo, int elemento) const
{
    return boton(grupo, elemento) ? m_grupos[grupo].titulos[elemento] : QString();
}

void ButtonBar::setElementoActivo(int grupo, int elemento, bool activo)
{
    if (QToolButton *b = boton(grupo, elemento))
        b->setEnabled(activo);
}

void ButtonBar::setGrupoActual(int grupo)
{
    if (grupo < 0 || grupo >= m_grupos.size())
        return;
    // A click on the open group's header leaves it open, as this shows a page rather than toggling
    // it.
    m_actual = grupo;
    for (int i = 0; i < m_grupos.size(); ++i)
        m_grupos[i].pagina->setVisible(i == grupo);
}

void ButtonBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Partir_Titulos();
}

void ButtonBar::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Both change the text widths or the button margins the line breaks were worked out from.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        Partir_Titulos();
}

void ButtonBar::Marcar_Bajo_El_Raton()
{
    const QPoint raton = QCursor::pos();
    // Every group is looked at, as the click's slot may have opened another one; a button on a
    // closed page is not visible and so counts as left.
    for (const Grupo &g : std::as_const(m_grupos)) {
        for (QToolButton *b : g.botones) {
            const bool encima = b->isVisible() && b->rect().contains(b->mapFromGlobal(raton));
            if (b->underMouse() != encima) {
                // Set before the leave events go out, so a handler that asks underMouse() already
                // gets the new answer.
                b->setAttribute(Qt::WA_UnderMouse, encima);
                // A style that follows the pointer by the item's own events (its hover look, its
                // fading) hears that the pointer left, as it would have without the dialog.
                if (!encima) {
                    QEvent salida(QEvent::Leave);
                    QCoreApplication::sendEvent(b, &salida);
                    const QPointF fuera = b->mapFromGlobal(raton);
                    QHoverEvent hover(QEvent::HoverLeave, fuera, QPointF(raton), fuera);
                    QCoreApplication::sendEvent(b, &hover);
                }
                b->update();
            }
        }
    }
}

void ButtonBar::Partir_Titulos()
{
    for (Grupo &g : m_grupos) {
        // The caption's room is the bar less the button's margins on both sides and 4 more: a
        // margin of 4 takes 12, so a bar of 120 leaves 108. Breaking starts from the stored title,
        // not the text shown, so lines join again when the bar widens.
        const int marcoCabecera = 2 * style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, g.cabecera) + 4;
        g.cabecera->setText(Ventanas::Partir_Lineas(g.titulo, g.cabecera->fontMetrics(), width() - marcoCabecera));
        for (int i = 0; i < g.botones.size(); ++i) {
            QToolButton *b = g.botones[i];
            // An item also loses the page's margins: with a frame of 2 this is 6, and a bar of 120
            // leaves 120 - 8 - 6 = 106.
            const int marco = 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b) + 2;
            b->setText(Ventanas::Partir_Lineas(g.titulos[i], b->fontMetrics(), width() - 2 * kMargen - marco));
        }
    }
}
