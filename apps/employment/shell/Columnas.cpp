/*
 * Sizes the columns of a grid from their design widths. Repartir hangs one Reparto object on the
 * grid and applies the widths at once; Reparto then watches the viewport and applies them again at
 * each resize.
 */
#include "apps/employment/shell/Columnas.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/Ventanas.h"

#include <QEvent>
#include <QPointer>

namespace zj04::Columnas {

namespace {

constexpr int kAnchas = 2000; // twips from which a design column takes a share of the rest

void ajustar(GridEX *grid, const QList<int> &anchos)
{
    // Column c takes entry c - 1. Extra columns, such as hidden ids after the listed ones, keep
    // their width; a grid with fewer columns is left as it is.
    if (anchos.isEmpty() || grid->columnas() < anchos.size())
        return;
    int fijas = 0, repartir = 0;
    for (int c = 1; c <= anchos.size(); ++c) {
        const int diseno = anchos.at(c - 1);
        if (diseno >= kAnchas) {
            repartir += diseno;
            continue;
        }
        grid->ajustarAlContenido(c);
        grid->setAnchoTwips(c, std::max(diseno, grid->anchoTwips(c)));
        fijas += grid->anchoTwips(c);
    }
    if (repartir == 0)
        return;
    // With 6000 twips left and three columns designed 2400, each gets 6000 * 2400 / 7200 = 2000.
    // None goes below 1000, so a very narrow list can still overflow. The product is taken in 64
    // bits.
    const int resto = Ventanas::Pixeles_A_Twips(grid->viewport()->width() - 2) - fijas;
    for (int c = 1; c <= anchos.size(); ++c) {
        const int diseno = anchos.at(c - 1);
        if (diseno >= kAnchas)
            grid->setAnchoTwips(c, std::max(kAnchas / 2, int(qint64(resto) * diseno / repartir)));
    }
}

// Keeps the widths of a list as its viewport changes size.
class Reparto : public QObject {
public:
    Reparto(GridEX *grid, QList<int> anchos) : QObject(grid), m_grid(grid), m_anchos(std::move(anchos))
    {
        setObjectName(QStringLiteral("Reparto"));
        grid->viewport()->installEventFilter(this);
    }
    void aplicar() { ajustar(m_grid, m_anchos); }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Resize)
            aplicar();
        return false;
    }

private:
    GridEX *m_grid;
    QList<int> m_anchos;
};

} // namespace

void Repartir(GridEX *grid, const QList<int> &anchos)
{
    // Reparto has no Q_OBJECT, so findChild tells it from other children by its name alone. The
    // old one goes first, or both would answer a resize with different widths.
    delete grid->findChild<Reparto *>(QStringLiteral("Reparto"), Qt::FindDirectChildrenOnly);
    (new Reparto(grid, anchos))->aplicar();
}

} // namespace zj04::Columnas
