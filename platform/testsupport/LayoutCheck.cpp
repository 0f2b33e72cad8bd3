/*
 * Finds the texts of a window that do not fit, the controls drawn over one another and those cut
 * by the visible area. Constructing an Inspection does nearly all the work: it walks the widget
 * tree into one list of what paints, marks the entries another control covers, and measures the
 * texts of the remaining ones; overlaps are worked out from that same list when asked for. Texts
 * are laid out anew and compared with the space computed for them, so the window must already have
 * its final size. An empty answer means nothing was found.
 */
#include "platform/testsupport/LayoutCheck.h"
#include "platform/ui/EtiquetaDato.h"
#include "platform/ui/Ventanas.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSizeGrip>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QTextLayout>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QtMath>

namespace qxtest {

namespace {

// Part of a pixel that antialiasing may leave outside a space without a visible cut.
constexpr qreal kTolerance = 0.5;
// Rows of a list looked at: enough to meet the texts a test puts in.
constexpr int kRowsLooked = 40;
// Text whose accents and descenders a box must have room for, whatever it holds now.
const QString kSample = QStringLiteral("ÁÉÑÜgjpq");

// Gives a caption as it appears on screen. A double ampersand stands for a literal one, so it is
// parked as \x01 while the single ones are removed: "Save && &Close" becomes "Save & Close".
QString withoutMnemonic(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// Where a text is drawn in a space, line by line as the painter breaks it, and where its ink
// reaches (accents above the capitals, descenders below the line).
struct Block {
    QRectF box;   // the lines' box
    // Both ink edges are in the coordinates of the space given to place(), not relative to the
    // box.
    qreal inkTop = 0;
    qreal inkBottom = 0;
};

Block place(const QString &text, const QFont &font, const QRectF &space, Qt::Alignment alignment,
               bool wrap)
{
    // Without a horizontal flag the text goes to the left, and without a vertical one it is
    // centred. Nothing is cut to the space: a text too big for it gives a box that reaches beyond
    // it, which is what the callers look for.
    const QFontMetricsF fm(font);
    QStringList lines;
    qreal width = 0;
    for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
        if (!wrap) {
            // Blanks at the end of a line take no room: the painter does not align them.
            qsizetype end = paragraph.size();
            while (end > 0 && paragraph[end - 1].isSpace())
                --end;
            lines << paragraph.left(end);
            width = qMax(width, fm.horizontalAdvance(paragraph.left(end)));
            continue;
        }
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
            // The width has to be set before the line is asked for its length or natural width.
            // WordWrap breaks only between words, so a single word wider than the space gives a
            // natural width above it and is noticed later.
            l.setLineWidth(space.width());
            lines << paragraph.mid(l.textStart(), l.textLength());
            width = qMax(width, l.naturalTextWidth());
        }
        layout.endLayout();
        if (paragraph.isEmpty())
            lines << QString();
    }
    const qreal line = fm.ascent() + fm.descent();
    // Leading counts only between lines: two lines with ascent 12, descent 4 and leading 1 take 2
    // * 16 + 1 = 33. Centred in a space 41 high that starts at 0, they begin at y = 4.
    const qreal height = lines.size() * line + (lines.size() - 1) * fm.leading();
    qreal y = space.top();
    if (alignment & Qt::AlignBottom)
        y = space.bottom() - height;
    else if (!(alignment & Qt::AlignTop))
        y = space.top() + (space.height() - height) / 2;
    qreal x = space.left();
    if (alignment & Qt::AlignRight)
        x = space.right() - width;
    else if (alignment & Qt::AlignHCenter)
        x = space.left() + (space.width() - width) / 2;
    Block b;
    b.box = QRectF(x, y, width, height);
    // Top of the last line; in the example above, 4 + 1 * (16 + 1) = 21.
    const qreal last = y + (lines.size() - 1) * (line + fm.leading());
    // tightBoundingRect() counts from the baseline, with negative values above it. With y = 4,
    // ascent 12 and a top of -11 the ink starts at 5. An empty line is measured as an "x" so that
    // it still has a height.
    b.inkTop = y + fm.ascent() + fm.tightBoundingRect(lines.first().isEmpty() ? QStringLiteral("x") : lines.first()).top();
    b.inkBottom = last + fm.ascent() + fm.tightBoundingRect(lines.last().isEmpty() ? QStringLiteral("x") : lines.last()).bottom();
    return b;
}

// One thing the window draws: a control, or a container that paints itself (a frame, a
// filled background, a title). Rectangles are in the window's coordinates.
struct Drawn {
    const QWidget *widget = nullptr;
    QRect rect;   // where it paints
    QRect visible; // the part its containers let it paint
    // Set from isOpaque(); only opaque entries can hide others in markHidden().
    bool opaque = false;
    bool hidden = false; // an opaque control above it covers it entirely
};

// One look at one window. The results are filled in by the constructor and not refreshed
// afterwards, and the list keeps plain pointers to the widgets, so an object is good only while
// the window lives and stays unchanged.
class Inspection {
public:
    explicit Inspection(QWidget *window) : m_window(window)
    {
        walk(window);
        // Needs the complete list, because a control can be covered by a sibling that the walk
        // meets later.
        markHidden();
        for (const Drawn &d : std::as_const(m_drawn))
            if (!d.hidden)
                checkText(d);
    }

    QStringList clipped() const { return m_clipped; }
    QStringList overlaps() const;
    QStringList outside() const { return m_outside; }

private:
    // mapTo() requires the window to be an ancestor of `w` or `w` itself, which holds for
    // everything the walk reaches.
    QRect rectOf(const QWidget *w) const { return QRect(w->mapTo(m_window, QPoint()), w->size()); }

    // What of the window a person sees: the window itself, and of a dialog what stands inside its
    // program's main window.
    QRect windowArea() const
    {
        QRect r = m_window->rect();
        // The main window's geometry is in screen coordinates and is shifted into the dialog's.
        // With an 800x600 main window at (100,100) and a dialog at (700,500), it becomes 800x600
        // at (-600,-400), and just the dialog's first 200x200 px count as visible.
        if (const QWidget *main = Ventanas::Ventana_Principal(m_window); main && main != m_window)
            r &= main->geometry().translated(-m_window->mapToGlobal(QPoint(0, 0)));
        return r;
    }

    QRect clipOf(const QWidget *w) const
    {
        QRect r = windowArea();
        // Cuts the area by each container between the control and the window. The control's own
        // rectangle is not applied, so callers intersect with it themselves. The result is empty
        // when a container lies wholly outside.
        for (const QWidget *p = w->parentWidget(); p && p != m_window; p = p->parentWidget())
            r &= rectOf(p);
        return r;
    }

    QString name(const QWidget *w) const
    {
        QStringList parts;
        // Builds a path from the window down to the control. Containers without a name, or with
        // one of Qt's internal "qt_" names, are left out, while the control itself then appears by
        // its class: an unnamed label in "marco" of "ventana" gives "ventana/marco/QLabel".
        for (const QWidget *p = w; p; p = p->parentWidget()) {
            if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_")))
                parts.prepend(p->objectName());
            else if (p == w)
                parts.prepend(QString::fromLatin1(p->metaObject()->className()));
            if (p == m_window)
                break;
        }
        return parts.join(QLatin1Char('/'));
    }

    void fault(const QWidget *w, const QString &what, const QString &text = {})
    {
        QString line = name(w) + QStringLiteral(": ") + what;
        if (!text.isEmpty())
            line += QStringLiteral(" \"") + text + u'"';
        // Toolbar, scroll bar and picture faults land here too, so clipped() returns more than cut
        // texts.
        m_clipped << line;
    }

    // Controls taken as a whole: the walk does not go into their children, such as the edit field
    // of a drop-down list or the viewport of a list. A widget placed inside a list is therefore
    // not inspected.
    static bool isLeaf(const QWidget *w)
    {
        return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLabel *>(w)
               || qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w)
               || qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QAbstractSlider *>(w)
               || qobject_cast<const QAbstractItemView *>(w) || qobject_cast<const QTextEdit *>(w)
               || qobject_cast<const QPlainTextEdit *>(w) || qobject_cast<const QTabBar *>(w)
               || qobject_cast<const QProgressBar *>(w) || qobject_cast<const QSizeGrip *>(w);
    }

    // A bare QWidget that only groups others paints nothing, so it stays off the list and is not
    // reported as covering its neighbours. Scroll areas count even without a frame.
    static bool paints(const QWidget *w)
    {
        if (w->autoFillBackground() || qobject_cast<const QGroupBox *>(w) || qobject_cast<const QTabWidget *>(w)
            || qobject_cast<const QMdiSubWindow *>(w) || qobject_cast<const QAbstractScrollArea *>(w)
            || qobject_cast<const QToolBar *>(w))
            return true;
        auto *frame = qobject_cast<const QFrame *>(w);
        return frame && frame->frameShape() != QFrame::NoFrame;
    }

    // Decides what can hide a control beneath it. Labels, tick boxes, group boxes and flat buttons
    // are left out unless they fill their background, since what lies below shows through them.
    static bool isOpaque(const QWidget *w)
    {
        if (w->autoFillBackground() || qobject_cast<const QMdiSubWindow *>(w)
            || qobject_cast<const QAbstractScrollArea *>(w) || qobject_cast<const QLineEdit *>(w)
            || qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w))
            return true;
        auto *b = qobject_cast<const QPushButton *>(w);
        return b && !b->isFlat();
    }

    // `scrolled`: the parent is the contents of a scrolled area (a scroll area's or a list's), where
    // what does not show is reached by scrolling.
    void walk(const QWidget *parent, bool scrolled = false)
    {
        for (QObject *o : parent->children()) {
            auto *w = qobject_cast<QWidget *>(o);
            // Windows of their own, such as dialogs, are not part of this one's layout.
            // isVisibleTo() asks whether a control would show if the window did, so a page not on
            // view is skipped while a window not yet shown can still be inspected.
            if (!w || w->isWindow() || !w->isVisibleTo(m_window) || w->width() <= 0 || w->height() <= 0)
                continue;
            // The separator's class is private to Qt, so it can only be recognised by its name.
            if (w->inherits("QToolBarSeparator"))
                continue;
            if (isLeaf(w)) {
                add(w, scrolled);
                continue;
            }
            if (paints(w))
                add(w, scrolled);
            if (auto *bar = qobject_cast<const QToolBar *>(w)) {
                // Qt shows this internal button when some of the toolbar's actions found no room.
                if (auto *more = bar->findChild<QWidget *>(QStringLiteral("qt_toolbar_ext_button"));
                    more && more->isVisibleTo(m_window))
                    fault(bar, QStringLiteral("its buttons do not fit (extension button shown)"));
            }
            if (auto *area = qobject_cast<const QAbstractScrollArea *>(w)) {
                // Scroll bars count as a fault only in a QScrollArea; another scrolling container,
                // such as an MDI area, may show them.
                if (qobject_cast<const QScrollArea *>(w)
                    && (area->horizontalScrollBar()->isVisibleTo(m_window)
                        || area->verticalScrollBar()->isVisibleTo(m_window)))
                    fault(w, QStringLiteral("its contents do not fit (scroll bar shown)"));
                // Going on from the viewport keeps the viewport itself and the scroll bars from
                // being listed as controls.
                walk(area->viewport(), scrolled || qobject_cast<const QScrollArea *>(w)
                                           || qobject_cast<const QAbstractItemView *>(w));
                continue;
            }
            walk(w, scrolled);
        }
    }

    void add(const QWidget *w, bool scrolled)
    {
        Drawn d;
        d.widget = w;
        d.rect = rectOf(w);
        // Labels with a picture, a frame or a filled background keep their whole rectangle,
        // because they paint all of it.
        if (auto *l = qobject_cast<const QLabel *>(w); l && l->pixmap().isNull() && l->frameShape() == QFrame::NoFrame
                                                     && !l->autoFillBackground()) {
            // A plain label paints only its text.
            if (l->text().isEmpty())
                return;
            // Shrinks the entry to its text, so that the empty part of a wide label does not count
            // as an overlap. A label 200 px wide at x = 10 with 60 px of left-aligned text takes
            // only x 10 to 69. Text that spills out of the label is cut off here and left for
            // measure() to report.
            d.rect = placeLabel(l).box.toAlignedRect().translated(d.rect.topLeft()) & d.rect;
        }
        d.visible = d.rect & clipOf(w);
        // Inside scrolled contents a control beyond the edge can still be reached, so it is no
        // fault there.
        if (!scrolled && d.visible != d.rect) {
            m_outside << QStringLiteral("%1: outside the window's visible area (%2x%3 px of %4x%5 at %6,%7 show)")
                             .arg(name(w))
                             .arg(d.visible.width()).arg(d.visible.height())
                             .arg(d.rect.width()).arg(d.rect.height()).arg(d.rect.x()).arg(d.rect.y());
        }
        d.opaque = isOpaque(w);
        // A control with nothing on view has already been noted above where that is a fault; its
        // text is not measured and it cannot overlap anything.
        if (!d.visible.isEmpty())
            m_drawn << d;
    }

    // Is `a` drawn above `b` (neither containing the other)?
    bool above(const QWidget *a, const QWidget *b) const
    {
        // Lists the ancestors of both from the top down, to find where the two branches part. For
        // window/p/x and window/q/y they part at index 1, so p and q are compared and not x and y.
        QList<const QWidget *> ca, cb;
        for (const QWidget *p = a; p; p = p->parentWidget())
            ca.prepend(p);
        for (const QWidget *p = b; p; p = p->parentWidget())
            cb.prepend(p);
        int i = 0;
        while (i < ca.size() && i < cb.size() && ca[i] == cb[i])
            ++i;
        // No common ancestor, or one of the two contains the other: neither can be said to be
        // above.
        if (i == 0 || i >= ca.size() || i >= cb.size())
            return false;
        // Qt paints siblings in the order of children(), so the later one ends up on top.
        const QObjectList &siblings = ca[i - 1]->children();
        return siblings.indexOf(ca[i]) > siblings.indexOf(cb[i]);
    }

    static bool related(const QWidget *a, const QWidget *b)
    {
        // A container and what it holds share the same area by design, so such pairs are kept out
        // of covering and overlaps.
        return a->isAncestorOf(b) || b->isAncestorOf(a);
    }

    void markHidden()
    {
        for (Drawn &d : m_drawn) {
            for (const Drawn &o : std::as_const(m_drawn)) {
                if (&o == &d || !o.opaque || related(o.widget, d.widget))
                    continue;
                // A single control must cover the whole visible part; two that cover it only
                // between them do not hide it, and each is then reported as an overlap.
                if (o.visible.contains(d.visible) && above(o.widget, d.widget)) {
                    d.hidden = true;
                    break;
                }
            }
        }
    }

    // Where a label draws its text, and the text as it draws it: a data label's lines as it broke or
    // cut them, another label's text as the painter wraps it.
    struct LabelText {
        QString text;
        QRect space;
        bool wrap;
    };
    static LabelText labelText(const QLabel *l)
    {
        // The data label has already broken its lines, so wrapping them again could break them in
        // other places.
        if (auto *d = qobject_cast<const EtiquetaDato *>(l))
            return {d->textoMostrado(), d->espacioTexto(), false};
        QRect cr = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        return {l->text(), cr, l->wordWrap()};
    }

    Block placeLabel(const QLabel *l) const
    {
        // Its text space is taken as the label gives it, with no margin or indent worked out here.
        if (qobject_cast<const EtiquetaDato *>(l)) {
            const LabelText t = labelText(l);
            return place(t.text, l->font(), t.space, l->alignment(), false);
        }
        QRect cr = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        int indent = l->indent();
        // A negative indent means automatic: in a label with a frame QLabel then uses half the
        // width of an "x", for instance 7 / 2 = 3 px.
        if (indent < 0 && l->frameWidth() > 0)
            indent = QFontMetrics(l->font()).horizontalAdvance(QLatin1Char('x')) / 2;
        if (indent > 0) {
            const Qt::Alignment a = l->alignment();
            // The indent moves only the edges the text is aligned to; a centred text is not
            // shifted.
            if (a & Qt::AlignLeft)
                cr.setLeft(cr.left() + indent);
            if (a & Qt::AlignRight)
                cr.setRight(cr.right() - indent);
            if (a & Qt::AlignTop)
                cr.setTop(cr.top() + indent);
            if (a & Qt::AlignBottom)
                cr.setBottom(cr.bottom() - indent);
        }
        return place(l->text(), l->font(), cr, l->alignment(), l->wordWrap());
    }

    // Text drawn in `space` (widget coordinates) of a control that clips it to `clip`.
    void measure(const QWidget *w, const QString &text, const QRectF &space, Qt::Alignment alignment,
               bool wrap, const QRect &clip, const QFont &font)
    {
        // Notes at most one fault per text, the first that applies: too wide, too high, then ink
        // or box beyond the clip.
        const Block b = place(text, font, space, alignment, wrap);
        // The tolerance lets a text of 80.2 px pass in 80, while one of 80.6 px is reported as
        // needing 81. In the checks against the clip, 1 is added because QRect::bottom() and
        // right() give the last pixel inside: a clip of 20 px from 0 has bottom 19 but ends at 20.
        if (b.box.width() > space.width() + kTolerance)
            fault(w, QStringLiteral("text needs %1 px across, has %2").arg(qCeil(b.box.width())).arg(space.width()),
                  text);
        else if (b.box.height() > space.height() + kTolerance)
            fault(w, QStringLiteral("text needs %1 px down, has %2").arg(qCeil(b.box.height())).arg(space.height()),
                  text);
        else if (b.inkTop < clip.top() - kTolerance)
            fault(w, QStringLiteral("letters cut at the top"), text);
        else if (b.inkBottom > clip.bottom() + 1 + kTolerance)
            fault(w, QStringLiteral("letters cut at the bottom"), text);
        else if (b.box.left() < clip.left() - kTolerance || b.box.right() > clip.right() + 1 + kTolerance)
            fault(w, QStringLiteral("text cut by its container"), text);
    }

    // The part of a control (its own coordinates) that its containers let it paint.
    QRect localClip(const QWidget *w) const
    {
        // Both rectangles are in window coordinates, so they are intersected there and then
        // shifted to the control's own corner.
        return (clipOf(w) & rectOf(w)).translated(-rectOf(w).topLeft());
    }

    void checkText(const Drawn &d)
    {
        const QWidget *w = d.widget;
        // The part that shows, in the control's coordinates, is what letters are checked against;
        // the space for the text comes from the control's whole size.
        const QRect own = localClip(w);
        // A control that shows only in part is reported here even in scrolled contents, where
        // add() stays silent.
        if (d.visible != d.rect)
            fault(w, QStringLiteral("cut by its container (%1x%2 of %3x%4 shown)")
                         .arg(d.visible.width()).arg(d.visible.height()).arg(d.rect.width()).arg(d.rect.height()));
        if (auto *l = qobject_cast<const QLabel *>(w)) {
            // A label showing a picture has no text to measure.
            if (l->text().isEmpty() || !l->pixmap().isNull())
                return;
            // Rich text is skipped because its tags would be measured as if they were letters.
            if (Qt::mightBeRichText(l->text()) && l->textFormat() != Qt::PlainText)
                return;
            const LabelText t = labelText(l);
            // `t.space` and `own` differ when a container cuts the label: the text may fit the
            // label and still be cut by what holds it.
            measure(w, t.text, t.space, l->alignment(), t.wrap, own, l->font());
        } else if (auto *b = qobject_cast<const QAbstractButton *>(w)) {
            checkButton(b, own);
        } else if (auto *g = qobject_cast<const QGroupBox *>(w)) {
            checkGroup(g);
        } else if (auto *v = qobject_cast<const QAbstractItemView *>(w)) {
            checkList(v);
        } else if (auto *t = qobject_cast<const QTabBar *>(w)) {
            checkTabs(t);
        } else if (auto *e = qobject_cast<const QLineEdit *>(w)) {
            // The frame and the text margins are taken off to leave the height the letters have.
            const int fw = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e) : 0;
            const QRect r = e->rect().adjusted(fw, fw, -fw, -fw).marginsRemoved(e->textMargins());
            // An empty box is measured with the sample, so it must be high enough for accents and
            // descenders before anything is typed.
            const QString text = e->text().isEmpty() ? kSample : e->text();
            const Block bl = place(text, e->font(), r, Qt::AlignVCenter, false);
            // Only the height is compared: a text wider than the box scrolls inside it.
            if (bl.box.height() > r.height() + kTolerance || bl.inkTop < r.top() - kTolerance
                || bl.inkBottom > r.bottom() + 1 + kTolerance)
                fault(w, QStringLiteral("too low for its text (%1 px of %2)").arg(r.height()).arg(qCeil(bl.box.height())),
                      text);
        } else if (auto *c = qobject_cast<const QComboBox *>(w)) {
            // The style needs these options to tell where the text goes beside the arrow.
            QStyleOptionComboBox option;
            option.initFrom(c);
            option.editable = c->isEditable();
            option.frame = c->hasFrame();
            const QRect r = c->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, c);
            if (!c->currentText().isEmpty())
                measure(w, c->currentText(), r, Qt::AlignLeft | Qt::AlignVCenter, false, own, c->font());
            // The current text is checked for width as well, but the sample only for height, since
            // it stands for no real entry.
            const Block bl = place(kSample, c->font(), r, Qt::AlignVCenter, false);
            if (bl.box.height() > r.height() + kTolerance)
                fault(w, QStringLiteral("too low for its text (%1 px of %2)").arg(r.height()).arg(qCeil(bl.box.height())));
        }
    }

    void checkButton(const QAbstractButton *b, const QRect &clip)
    {
        // Measured without the ampersands that mark shortcut keys, which take no room on screen. A
        // button with no text has nothing to check, its picture included.
        const QString text = withoutMnemonic(b->text());
        if (text.isEmpty())
            return;
        QStyle *style = b->style();
        const QFont &font = b->font();
        const bool icon = !b->icon().isNull();
        const QSize iconSize = b->iconSize();
        if (qobject_cast<const QCheckBox *>(b) || qobject_cast<const QRadioButton *>(b)) {
            QStyleOptionButton option;
            option.initFrom(b);
            option.text = b->text();
            // The style gives the room left beside the tick or option mark.
            const QRect r = style->subElementRect(qobject_cast<const QCheckBox *>(b) ? QStyle::SE_CheckBoxContents
                                                                                        : QStyle::SE_RadioButtonContents,
                                                   &option, b);
            measure(b, text, r, Qt::AlignLeft | Qt::AlignVCenter, false, clip, font);
        } else if (auto *p = qobject_cast<const QPushButton *>(b)) {
            QStyleOptionButton option;
            option.initFrom(p);
            option.text = p->text();
            option.icon = p->icon();
            option.iconSize = iconSize;
            if (p->isFlat())
                option.features |= QStyleOptionButton::Flat;
            QRect r = style->subElementRect(QStyle::SE_PushButtonContents, &option, p);
            // The picture and a gap of 4 px come off the width left for the text: 100 px with a 16
            // px picture leave 80.
            if (icon)
                r.setWidth(r.width() - iconSize.width() - 4);
            measure(b, text, r, Qt::AlignCenter, false, clip, font);
            // Compared with the contents rectangle, which can be lower than the button itself.
            if (icon && iconSize.height() > r.height())
                fault(b, QStringLiteral("picture taller than the button"));
        } else if (auto *t = qobject_cast<const QToolButton *>(b)) {
            const int fw = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, t);
            QRect r = t->rect().adjusted(fw, fw, -fw, -fw);
            switch (t->toolButtonStyle()) {
            case Qt::ToolButtonIconOnly:
            case Qt::ToolButtonFollowStyle:
                // With a picture these styles are taken to show no text; without one the text is
                // shown instead and has to fit.
                if (icon)
                    return;
                break;
            case Qt::ToolButtonTextUnderIcon:
                // The text starts below the picture: one 16 px high moves the top down by 16 + 4 -
                // 1 = 19 px.
                if (icon)
                    r.setTop(r.top() + iconSize.height() + 4 - 1);
                r.setBottom(r.bottom() - 1);
                break;
            case Qt::ToolButtonTextBesideIcon:
                if (icon)
                    r.setLeft(r.left() + iconSize.width() + 4);
                break;
            case Qt::ToolButtonTextOnly:
                break;
            }
            measure(b, text, r, Qt::AlignCenter, false, clip, font);
        } else {
            // Other buttons (a tool box's group titles): text beside the picture, small margins.
            QRect r = b->rect().adjusted(4, 0, -4, 0);
            if (icon)
                r.setLeft(r.left() + iconSize.width() + 4);
            measure(b, text, r, Qt::AlignLeft | Qt::AlignVCenter, false, clip, font);
        }
    }

    void checkGroup(const QGroupBox *g)
    {
        if (g->title().isEmpty())
            return;
        QStyleOptionGroupBox option;
        option.initFrom(g);
        option.text = g->title();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        option.textAlignment = g->alignment();
        // The style places the title from its text and alignment, so a long title gives a
        // rectangle that runs past the box.
        const QRect r = g->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, g);
        // right() is the last pixel inside: in a box 100 px wide a title may reach 99, and one
        // that reaches 104 is reported as needing 105.
        if (r.right() > g->width() - 1)
            fault(g, QStringLiteral("title needs %1 px, has %2").arg(r.right() + 1).arg(g->width()), g->title());
    }

    void checkTabs(const QTabBar *t)
    {
        const QFontMetricsF fm(t->font());
        const int margin = t->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, t);
        for (int i = 0; i < t->count(); ++i) {
            // A hidden tab has no width to compare, so it must be skipped.
            if (!t->isTabVisible(i))
                continue;
            const QString text = withoutMnemonic(t->tabText(i));
            // The style's margin is added once because it already covers both sides of the text.
            const qreal needs = fm.horizontalAdvance(text) + margin;
            if (needs > t->tabRect(i).width() + kTolerance)
                fault(t, QStringLiteral("tab needs %1 px, has %2").arg(qCeil(needs)).arg(t->tabRect(i).width()), text);
        }
        // The tab bar's arrows are tool buttons that show when the tabs together exceed the bar;
        // one visible arrow is enough to report it.
        for (const QToolButton *arrow : t->findChildren<QToolButton *>())
            if (arrow->isVisibleTo(m_window)) {
                fault(t, QStringLiteral("the tabs do not fit (scroll arrows shown)"));
                break;
            }
    }

    void checkList(const QAbstractItemView *v)
    {
        // Stays null for a plain list, which has no column titles; the two parts below then work
        // without it.
        const QHeaderView *header = nullptr;
        if (auto *tree = qobject_cast<const QTreeView *>(v))
            header = tree->header();
        else if (auto *table = qobject_cast<const QTableView *>(v))
            header = table->horizontalHeader();
        if (v->horizontalScrollBar()->isVisibleTo(m_window))
            fault(v, QStringLiteral("its columns are wider than the list (scroll bar shown)"));
        QList<int> columns;
        if (header) {
            const QFontMetricsF fm(header->font());
            const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            for (int c = 0; c < header->count(); ++c) {
                // Hidden or zero-width columns show nothing, and leaving them out of `columns`
                // keeps their cells out of the row check too.
                if (header->isSectionHidden(c) || header->sectionSize(c) <= 0)
                    continue;
                // Added before the header's visibility is looked at, so the rows are checked even
                // where the titles are not shown.
                columns << c;
                if (!header->isVisibleTo(m_window))
                    continue;
                const QString title = v->model()->headerData(c, Qt::Horizontal).toString();
                if (title.isEmpty())
                    continue;
                // A title on several lines needs the room of its widest line.
                qreal widest = 0;
                for (const QString &line : title.split(QLatin1Char('\n')))
                    widest = qMax(widest, fm.horizontalAdvance(line));
                // The margin applies on both sides: a title of 61.3 px with a margin of 4 needs
                // 69.3, which passes in a section of 69 and is reported in one of 68 as needing
                // 70.
                const qreal needs = widest + 2 * margin;
                const int has = header->sectionSize(c);
                if (needs > has + kTolerance)
                    fault(v, QStringLiteral("column title needs %1 px, has %2").arg(qCeil(needs)).arg(has), title);
                // The rectangle is in the header's coordinates and starts at 0, so the ink has to
                // stay between 0 and the header's height.
                const QRect r(header->sectionViewportPosition(c), 0, has, header->height());
                const Block b = place(title, header->font(), r, Qt::AlignVCenter, false);
                if (b.inkTop < -kTolerance || b.inkBottom > header->height() + kTolerance)
                    fault(v, QStringLiteral("column title cut at the top or bottom"), title);
            }
        } else if (v->model()) {
            // Without a header, all the model's columns are taken.
            for (int c = 0; c < v->model()->columnCount(v->rootIndex()); ++c)
                columns << c;
        }
        if (!v->model() || columns.isEmpty())
            return;
        // The rows on view: every text inside its row, accents and descenders included.
        const int x = header ? header->sectionViewportPosition(columns.first()) + 1 : 1;
        int y = 0;
        // Goes down the viewport row by row, up to its lower edge or kRowsLooked rows, whichever
        // comes first, so a long list costs no more than a short one.
        for (int n = 0; n < kRowsLooked && y < v->viewport()->height(); ++n) {
            const QModelIndex row = v->indexAt(QPoint(x, y));
            // No index at this point means the rows have ended or the list is empty.
            if (!row.isValid())
                break;
            const QRect rowRect = v->visualRect(row);
            // A row without height would leave `y` where it is and the same row would be looked at
            // again.
            if (rowRect.height() <= 0)
                break;
            for (int c : std::as_const(columns)) {
                const QModelIndex cell = row.siblingAtColumn(c);
                const QString text = cell.data(Qt::DisplayRole).toString();
                if (text.isEmpty())
                    continue;
                const QVariant f = cell.data(Qt::FontRole);
                // A font given by the model for this cell takes the place of the list's own, so a
                // bold or larger row is measured as it is drawn.
                const QFont font = f.isValid() ? f.value<QFont>() : v->font();
                const QRect r = v->visualRect(cell);
                const Block b = place(text, font, r, Qt::AlignVCenter, false);
                // Only the height is judged; a text wider than its column is not reported.
                if (b.box.height() > r.height() + kTolerance || b.inkTop < r.top() - kTolerance
                    || b.inkBottom > r.bottom() + 1 + kTolerance) {
                    fault(v, QStringLiteral("row %1 px high cuts its letters").arg(r.height()), text);
                    return; // one row says it for the whole list
                }
            }
            // First pixel below this row: one that starts at 0 and is 20 px high ends at 19, so
            // the next is looked for at 20.
            y = rowRect.bottom() + 1;
        }
    }

    // Not owned.
    QWidget *m_window;
    // In the order of the walk: a container before its contents and lower siblings before upper
    // ones.
    QList<Drawn> m_drawn;
    QStringList m_clipped;
    QStringList m_outside;
};

QStringList Inspection::overlaps() const
{
    QStringList r;
    for (int i = 0; i < m_drawn.size(); ++i) {
        const Drawn &a = m_drawn[i];
        if (a.hidden)
            continue;
        // Starting after `i` takes each pair once, so no overlap is reported twice.
        for (int j = i + 1; j < m_drawn.size(); ++j) {
            const Drawn &b = m_drawn[j];
            if (b.hidden || related(a.widget, b.widget) || !a.visible.intersects(b.visible))
                continue;
            // The stacking order, not the place in the list, decides which of the two is named as
            // drawn over the other.
            const bool bAbove = above(b.widget, a.widget);
            const Drawn &upper = bAbove ? b : a;
            const Drawn &lower = bAbove ? a : b;
            // Only the visible parts count. 50x20 at (10,10) and 50x20 at (40,15) share 20x15 px
            // at (40,15).
            const QRect common = a.visible & b.visible;
            r << QStringLiteral("%1 drawn over %2 (%3x%4 px at %5,%6)")
                     .arg(name(upper.widget), name(lower.widget))
                     .arg(common.width()).arg(common.height()).arg(common.x()).arg(common.y());
        }
    }
    return r;
}

} // namespace

QStringList clippedTexts(QWidget *window)
{
    return Inspection(window).clipped();
}

QStringList overlappingControls(QWidget *window)
{
    return Inspection(window).overlaps();
}

QStringList outsideControls(QWidget *window)
{
    return Inspection(window).outside();
}

QStringList layoutFaults(QWidget *window)
{
    // A single inspection serves the three lists, so they describe the same state of the window
    // and the tree is walked once.
    const Inspection i(window);
    return i.outside() + i.clipped() + i.overlaps();
}

bool saveScreenshot(QWidget *window, const QString &name)
{
    // The folder comes from the environment; where the variable is not set no picture is saved and
    // the answer is false, so a caller should not take that as a layout fault.
    const QString folder = qEnvironmentVariable("QX_BUILD_DIR");
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return false;
    // grab() renders the widget itself, not the screen, so other windows in front do not appear in
    // the picture. An earlier picture of the same name is overwritten.
    return window->grab().save(folder + u'/' + name + QStringLiteral(".png"));
}

} // namespace qxtest
