#include "platform/testsupport/LayoutCheck.h"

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
constexpr qreal kTolerancia = 0.5;
// Rows of a list looked at: enough to meet the texts a test puts in.
constexpr int kFilasMiradas = 40;
// Text whose accents and descenders a box must have room for, whatever it holds now.
const QString kMuestra = QStringLiteral("ÁÉÑÜgjpq");

QString sinAtajo(QString texto)
{
    texto.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    texto.remove(QLatin1Char('&'));
    texto.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return texto;
}

// Where a text is drawn in a space, line by line as the painter breaks it, and where its ink
// reaches (accents above the capitals, descenders below the line).
struct Bloque {
    QRectF caja;   // the lines' box
    qreal tintaArriba = 0;
    qreal tintaAbajo = 0;
};

Bloque colocar(const QString &texto, const QFont &letra, const QRectF &espacio, Qt::Alignment alineacion,
               bool ajustar)
{
    const QFontMetricsF fm(letra);
    QStringList lineas;
    qreal ancho = 0;
    for (const QString &parrafo : texto.split(QLatin1Char('\n'))) {
        if (!ajustar) {
            // Blanks at the end of a line take no room: the painter does not align them.
            qsizetype fin = parrafo.size();
            while (fin > 0 && parrafo[fin - 1].isSpace())
                --fin;
            lineas << parrafo.left(fin);
            ancho = qMax(ancho, fm.horizontalAdvance(parrafo.left(fin)));
            continue;
        }
        QTextLayout disposicion(parrafo, letra);
        QTextOption opcion;
        opcion.setWrapMode(QTextOption::WordWrap);
        disposicion.setTextOption(opcion);
        disposicion.beginLayout();
        for (QTextLine l = disposicion.createLine(); l.isValid(); l = disposicion.createLine()) {
            l.setLineWidth(espacio.width());
            lineas << parrafo.mid(l.textStart(), l.textLength());
            ancho = qMax(ancho, l.naturalTextWidth());
        }
        disposicion.endLayout();
        if (parrafo.isEmpty())
            lineas << QString();
    }
    const qreal linea = fm.ascent() + fm.descent();
    const qreal alto = lineas.size() * linea + (lineas.size() - 1) * fm.leading();
    qreal y = espacio.top();
    if (alineacion & Qt::AlignBottom)
        y = espacio.bottom() - alto;
    else if (!(alineacion & Qt::AlignTop))
        y = espacio.top() + (espacio.height() - alto) / 2;
    qreal x = espacio.left();
    if (alineacion & Qt::AlignRight)
        x = espacio.right() - ancho;
    else if (alineacion & Qt::AlignHCenter)
        x = espacio.left() + (espacio.width() - ancho) / 2;
    Bloque b;
    b.caja = QRectF(x, y, ancho, alto);
    const qreal ultima = y + (lineas.size() - 1) * (linea + fm.leading());
    b.tintaArriba = y + fm.ascent() + fm.tightBoundingRect(lineas.first().isEmpty() ? QStringLiteral("x") : lineas.first()).top();
    b.tintaAbajo = ultima + fm.ascent() + fm.tightBoundingRect(lineas.last().isEmpty() ? QStringLiteral("x") : lineas.last()).bottom();
    return b;
}

// One thing the window draws: a control, or a container that paints itself (a frame, a
// filled background, a title). Rectangles are in the window's coordinates.
struct Dibujado {
    const QWidget *widget = nullptr;
    QRect sitio;   // where it paints
    QRect visible; // the part its containers let it paint
    bool opaco = false;
    bool oculto = false; // an opaque control above it covers it entirely
};

class Inspeccion {
public:
    explicit Inspeccion(QWidget *ventana) : m_ventana(ventana)
    {
        recorrer(ventana);
        marcarOcultos();
        for (const Dibujado &d : std::as_const(m_dibujados))
            if (!d.oculto)
                revisarTexto(d);
    }

    QStringList cortes() const { return m_cortes; }
    QStringList solapes() const;

private:
    QRect sitioDe(const QWidget *w) const { return QRect(w->mapTo(m_ventana, QPoint()), w->size()); }

    QRect recorteDe(const QWidget *w) const
    {
        QRect r = m_ventana->rect();
        for (const QWidget *p = w->parentWidget(); p && p != m_ventana; p = p->parentWidget())
            r &= sitioDe(p);
        return r;
    }

    QString nombre(const QWidget *w) const
    {
        QStringList partes;
        for (const QWidget *p = w; p; p = p->parentWidget()) {
            if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_")))
                partes.prepend(p->objectName());
            else if (p == w)
                partes.prepend(QString::fromLatin1(p->metaObject()->className()));
            if (p == m_ventana)
                break;
        }
        return partes.join(QLatin1Char('/'));
    }

    void corte(const QWidget *w, const QString &que, const QString &texto = {})
    {
        QString linea = nombre(w) + QStringLiteral(": ") + que;
        if (!texto.isEmpty())
            linea += QStringLiteral(" \"") + texto + u'"';
        m_cortes << linea;
    }

    static bool esHoja(const QWidget *w)
    {
        return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLabel *>(w)
               || qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w)
               || qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QAbstractSlider *>(w)
               || qobject_cast<const QAbstractItemView *>(w) || qobject_cast<const QTextEdit *>(w)
               || qobject_cast<const QPlainTextEdit *>(w) || qobject_cast<const QTabBar *>(w)
               || qobject_cast<const QProgressBar *>(w) || qobject_cast<const QSizeGrip *>(w);
    }

    static bool pinta(const QWidget *w)
    {
        if (w->autoFillBackground() || qobject_cast<const QGroupBox *>(w) || qobject_cast<const QTabWidget *>(w)
            || qobject_cast<const QMdiSubWindow *>(w) || qobject_cast<const QAbstractScrollArea *>(w)
            || qobject_cast<const QToolBar *>(w))
            return true;
        auto *marco = qobject_cast<const QFrame *>(w);
        return marco && marco->frameShape() != QFrame::NoFrame;
    }

    static bool esOpaco(const QWidget *w)
    {
        if (w->autoFillBackground() || qobject_cast<const QMdiSubWindow *>(w)
            || qobject_cast<const QAbstractScrollArea *>(w) || qobject_cast<const QLineEdit *>(w)
            || qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w))
            return true;
        auto *b = qobject_cast<const QPushButton *>(w);
        return b && !b->isFlat();
    }

    void recorrer(const QWidget *padre)
    {
        for (QObject *o : padre->children()) {
            auto *w = qobject_cast<QWidget *>(o);
            if (!w || w->isWindow() || !w->isVisibleTo(m_ventana) || w->width() <= 0 || w->height() <= 0)
                continue;
            if (w->inherits("QToolBarSeparator"))
                continue;
            if (esHoja(w)) {
                anadir(w);
                continue;
            }
            if (pinta(w))
                anadir(w);
            if (auto *barra = qobject_cast<const QToolBar *>(w)) {
                if (auto *mas = barra->findChild<QWidget *>(QStringLiteral("qt_toolbar_ext_button"));
                    mas && mas->isVisibleTo(m_ventana))
                    corte(barra, QStringLiteral("its buttons do not fit (extension button shown)"));
            }
            if (auto *area = qobject_cast<const QAbstractScrollArea *>(w)) {
                if (qobject_cast<const QScrollArea *>(w)
                    && (area->horizontalScrollBar()->isVisibleTo(m_ventana)
                        || area->verticalScrollBar()->isVisibleTo(m_ventana)))
                    corte(w, QStringLiteral("its contents do not fit (scroll bar shown)"));
                recorrer(area->viewport());
                continue;
            }
            recorrer(w);
        }
    }

    void anadir(const QWidget *w)
    {
        Dibujado d;
        d.widget = w;
        d.sitio = sitioDe(w);
        if (auto *l = qobject_cast<const QLabel *>(w); l && l->pixmap().isNull() && l->frameShape() == QFrame::NoFrame
                                                     && !l->autoFillBackground()) {
            // A plain label paints only its text.
            if (l->text().isEmpty())
                return;
            d.sitio = colocarEtiqueta(l).caja.toAlignedRect().translated(d.sitio.topLeft()) & d.sitio;
        }
        d.visible = d.sitio & recorteDe(w);
        d.opaco = esOpaco(w);
        if (!d.visible.isEmpty())
            m_dibujados << d;
    }

    // Is `a` drawn above `b` (neither containing the other)?
    bool encima(const QWidget *a, const QWidget *b) const
    {
        QList<const QWidget *> ca, cb;
        for (const QWidget *p = a; p; p = p->parentWidget())
            ca.prepend(p);
        for (const QWidget *p = b; p; p = p->parentWidget())
            cb.prepend(p);
        int i = 0;
        while (i < ca.size() && i < cb.size() && ca[i] == cb[i])
            ++i;
        if (i == 0 || i >= ca.size() || i >= cb.size())
            return false;
        const QObjectList &hermanos = ca[i - 1]->children();
        return hermanos.indexOf(ca[i]) > hermanos.indexOf(cb[i]);
    }

    static bool emparentados(const QWidget *a, const QWidget *b)
    {
        return a->isAncestorOf(b) || b->isAncestorOf(a);
    }

    void marcarOcultos()
    {
        for (Dibujado &d : m_dibujados) {
            for (const Dibujado &o : std::as_const(m_dibujados)) {
                if (&o == &d || !o.opaco || emparentados(o.widget, d.widget))
                    continue;
                if (o.visible.contains(d.visible) && encima(o.widget, d.widget)) {
                    d.oculto = true;
                    break;
                }
            }
        }
    }

    Bloque colocarEtiqueta(const QLabel *l) const
    {
        QRect cr = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        int sangria = l->indent();
        if (sangria < 0 && l->frameWidth() > 0)
            sangria = QFontMetrics(l->font()).horizontalAdvance(QLatin1Char('x')) / 2;
        if (sangria > 0) {
            const Qt::Alignment a = l->alignment();
            if (a & Qt::AlignLeft)
                cr.setLeft(cr.left() + sangria);
            if (a & Qt::AlignRight)
                cr.setRight(cr.right() - sangria);
            if (a & Qt::AlignTop)
                cr.setTop(cr.top() + sangria);
            if (a & Qt::AlignBottom)
                cr.setBottom(cr.bottom() - sangria);
        }
        return colocar(l->text(), l->font(), cr, l->alignment(), l->wordWrap());
    }

    // Text drawn in `espacio` (widget coordinates) of a control that clips it to `recorte`.
    void medir(const QWidget *w, const QString &texto, const QRectF &espacio, Qt::Alignment alineacion,
               bool ajustar, const QRect &recorte, const QFont &letra)
    {
        const Bloque b = colocar(texto, letra, espacio, alineacion, ajustar);
        if (b.caja.width() > espacio.width() + kTolerancia)
            corte(w, QStringLiteral("text needs %1 px across, has %2").arg(qCeil(b.caja.width())).arg(espacio.width()),
                  texto);
        else if (b.caja.height() > espacio.height() + kTolerancia)
            corte(w, QStringLiteral("text needs %1 px down, has %2").arg(qCeil(b.caja.height())).arg(espacio.height()),
                  texto);
        else if (b.tintaArriba < recorte.top() - kTolerancia)
            corte(w, QStringLiteral("letters cut at the top"), texto);
        else if (b.tintaAbajo > recorte.bottom() + 1 + kTolerancia)
            corte(w, QStringLiteral("letters cut at the bottom"), texto);
        else if (b.caja.left() < recorte.left() - kTolerancia || b.caja.right() > recorte.right() + 1 + kTolerancia)
            corte(w, QStringLiteral("text cut by its container"), texto);
    }

    // The part of a control (its own coordinates) that its containers let it paint.
    QRect recorteLocal(const QWidget *w) const
    {
        return (recorteDe(w) & sitioDe(w)).translated(-sitioDe(w).topLeft());
    }

    void revisarTexto(const Dibujado &d)
    {
        const QWidget *w = d.widget;
        const QRect propio = recorteLocal(w);
        if (d.visible != d.sitio)
            corte(w, QStringLiteral("cut by its container (%1x%2 of %3x%4 shown)")
                         .arg(d.visible.width()).arg(d.visible.height()).arg(d.sitio.width()).arg(d.sitio.height()));
        if (auto *l = qobject_cast<const QLabel *>(w)) {
            if (l->text().isEmpty() || !l->pixmap().isNull())
                return;
            QRect cr = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
            if (Qt::mightBeRichText(l->text()) && l->textFormat() != Qt::PlainText)
                return;
            medir(w, l->text(), cr, l->alignment(), l->wordWrap(), propio, l->font());
        } else if (auto *b = qobject_cast<const QAbstractButton *>(w)) {
            revisarBoton(b, propio);
        } else if (auto *g = qobject_cast<const QGroupBox *>(w)) {
            revisarGrupo(g);
        } else if (auto *v = qobject_cast<const QAbstractItemView *>(w)) {
            revisarLista(v);
        } else if (auto *t = qobject_cast<const QTabBar *>(w)) {
            revisarPestanas(t);
        } else if (auto *e = qobject_cast<const QLineEdit *>(w)) {
            const int fw = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e) : 0;
            const QRect r = e->rect().adjusted(fw, fw, -fw, -fw).marginsRemoved(e->textMargins());
            const QString texto = e->text().isEmpty() ? kMuestra : e->text();
            const Bloque bl = colocar(texto, e->font(), r, Qt::AlignVCenter, false);
            if (bl.caja.height() > r.height() + kTolerancia || bl.tintaArriba < r.top() - kTolerancia
                || bl.tintaAbajo > r.bottom() + 1 + kTolerancia)
                corte(w, QStringLiteral("too low for its text (%1 px of %2)").arg(r.height()).arg(qCeil(bl.caja.height())),
                      texto);
        } else if (auto *c = qobject_cast<const QComboBox *>(w)) {
            QStyleOptionComboBox opcion;
            opcion.initFrom(c);
            opcion.editable = c->isEditable();
            opcion.frame = c->hasFrame();
            const QRect r = c->style()->subControlRect(QStyle::CC_ComboBox, &opcion, QStyle::SC_ComboBoxEditField, c);
            if (!c->currentText().isEmpty())
                medir(w, c->currentText(), r, Qt::AlignLeft | Qt::AlignVCenter, false, propio, c->font());
            const Bloque bl = colocar(kMuestra, c->font(), r, Qt::AlignVCenter, false);
            if (bl.caja.height() > r.height() + kTolerancia)
                corte(w, QStringLiteral("too low for its text (%1 px of %2)").arg(r.height()).arg(qCeil(bl.caja.height())));
        }
    }

    void revisarBoton(const QAbstractButton *b, const QRect &recorte)
    {
        const QString texto = sinAtajo(b->text());
        if (texto.isEmpty())
            return;
        QStyle *estilo = b->style();
        const QFont &letra = b->font();
        const bool icono = !b->icon().isNull();
        const QSize tamIcono = b->iconSize();
        if (qobject_cast<const QCheckBox *>(b) || qobject_cast<const QRadioButton *>(b)) {
            QStyleOptionButton opcion;
            opcion.initFrom(b);
            opcion.text = b->text();
            const QRect r = estilo->subElementRect(qobject_cast<const QCheckBox *>(b) ? QStyle::SE_CheckBoxContents
                                                                                        : QStyle::SE_RadioButtonContents,
                                                   &opcion, b);
            medir(b, texto, r, Qt::AlignLeft | Qt::AlignVCenter, false, recorte, letra);
        } else if (auto *p = qobject_cast<const QPushButton *>(b)) {
            QStyleOptionButton opcion;
            opcion.initFrom(p);
            opcion.text = p->text();
            opcion.icon = p->icon();
            opcion.iconSize = tamIcono;
            if (p->isFlat())
                opcion.features |= QStyleOptionButton::Flat;
            QRect r = estilo->subElementRect(QStyle::SE_PushButtonContents, &opcion, p);
            if (icono)
                r.setWidth(r.width() - tamIcono.width() - 4);
            medir(b, texto, r, Qt::AlignCenter, false, recorte, letra);
            if (icono && tamIcono.height() > r.height())
                corte(b, QStringLiteral("picture taller than the button"));
        } else if (auto *t = qobject_cast<const QToolButton *>(b)) {
            const int fw = estilo->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, t);
            QRect r = t->rect().adjusted(fw, fw, -fw, -fw);
            switch (t->toolButtonStyle()) {
            case Qt::ToolButtonIconOnly:
            case Qt::ToolButtonFollowStyle:
                if (icono)
                    return;
                break;
            case Qt::ToolButtonTextUnderIcon:
                if (icono)
                    r.setTop(r.top() + tamIcono.height() + 4 - 1);
                r.setBottom(r.bottom() - 1);
                break;
            case Qt::ToolButtonTextBesideIcon:
                if (icono)
                    r.setLeft(r.left() + tamIcono.width() + 4);
                break;
            case Qt::ToolButtonTextOnly:
                break;
            }
            medir(b, texto, r, Qt::AlignCenter, false, recorte, letra);
        } else {
            // Other buttons (a tool box's group titles): text beside the picture, small margins.
            QRect r = b->rect().adjusted(4, 0, -4, 0);
            if (icono)
                r.setLeft(r.left() + tamIcono.width() + 4);
            medir(b, texto, r, Qt::AlignLeft | Qt::AlignVCenter, false, recorte, letra);
        }
    }

    void revisarGrupo(const QGroupBox *g)
    {
        if (g->title().isEmpty())
            return;
        QStyleOptionGroupBox opcion;
        opcion.initFrom(g);
        opcion.text = g->title();
        opcion.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        opcion.textAlignment = g->alignment();
        const QRect r = g->style()->subControlRect(QStyle::CC_GroupBox, &opcion, QStyle::SC_GroupBoxLabel, g);
        if (r.right() > g->width() - 1)
            corte(g, QStringLiteral("title needs %1 px, has %2").arg(r.right() + 1).arg(g->width()), g->title());
    }

    void revisarPestanas(const QTabBar *t)
    {
        const QFontMetricsF fm(t->font());
        const int margen = t->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, t);
        for (int i = 0; i < t->count(); ++i) {
            if (!t->isTabVisible(i))
                continue;
            const QString texto = sinAtajo(t->tabText(i));
            const qreal hace = fm.horizontalAdvance(texto) + margen;
            if (hace > t->tabRect(i).width() + kTolerancia)
                corte(t, QStringLiteral("tab needs %1 px, has %2").arg(qCeil(hace)).arg(t->tabRect(i).width()), texto);
        }
        for (const QToolButton *flecha : t->findChildren<QToolButton *>())
            if (flecha->isVisibleTo(m_ventana)) {
                corte(t, QStringLiteral("the tabs do not fit (scroll arrows shown)"));
                break;
            }
    }

    void revisarLista(const QAbstractItemView *v)
    {
        const QHeaderView *cabecera = nullptr;
        if (auto *arbol = qobject_cast<const QTreeView *>(v))
            cabecera = arbol->header();
        else if (auto *tabla = qobject_cast<const QTableView *>(v))
            cabecera = tabla->horizontalHeader();
        if (v->horizontalScrollBar()->isVisibleTo(m_ventana))
            corte(v, QStringLiteral("its columns are wider than the list (scroll bar shown)"));
        QList<int> columnas;
        if (cabecera) {
            const QFontMetricsF fm(cabecera->font());
            const int margen = cabecera->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, cabecera);
            for (int c = 0; c < cabecera->count(); ++c) {
                if (cabecera->isSectionHidden(c) || cabecera->sectionSize(c) <= 0)
                    continue;
                columnas << c;
                if (!cabecera->isVisibleTo(m_ventana))
                    continue;
                const QString titulo = v->model()->headerData(c, Qt::Horizontal).toString();
                if (titulo.isEmpty())
                    continue;
                const qreal hace = fm.horizontalAdvance(titulo) + 2 * margen;
                const int tiene = cabecera->sectionSize(c);
                if (hace > tiene + kTolerancia)
                    corte(v, QStringLiteral("column title needs %1 px, has %2").arg(qCeil(hace)).arg(tiene), titulo);
                const QRect r(cabecera->sectionViewportPosition(c), 0, tiene, cabecera->height());
                const Bloque b = colocar(titulo, cabecera->font(), r, Qt::AlignVCenter, false);
                if (b.tintaArriba < -kTolerancia || b.tintaAbajo > cabecera->height() + kTolerancia)
                    corte(v, QStringLiteral("column title cut at the top or bottom"), titulo);
            }
        } else if (v->model()) {
            for (int c = 0; c < v->model()->columnCount(v->rootIndex()); ++c)
                columnas << c;
        }
        if (!v->model() || columnas.isEmpty())
            return;
        // The rows on view: every text inside its row, accents and descenders included.
        const int x = cabecera ? cabecera->sectionViewportPosition(columnas.first()) + 1 : 1;
        int y = 0;
        for (int n = 0; n < kFilasMiradas && y < v->viewport()->height(); ++n) {
            const QModelIndex fila = v->indexAt(QPoint(x, y));
            if (!fila.isValid())
                break;
            const QRect rFila = v->visualRect(fila);
            if (rFila.height() <= 0)
                break;
            for (int c : std::as_const(columnas)) {
                const QModelIndex celda = fila.siblingAtColumn(c);
                const QString texto = celda.data(Qt::DisplayRole).toString();
                if (texto.isEmpty())
                    continue;
                const QVariant f = celda.data(Qt::FontRole);
                const QFont letra = f.isValid() ? f.value<QFont>() : v->font();
                const QRect r = v->visualRect(celda);
                const Bloque b = colocar(texto, letra, r, Qt::AlignVCenter, false);
                if (b.caja.height() > r.height() + kTolerancia || b.tintaArriba < r.top() - kTolerancia
                    || b.tintaAbajo > r.bottom() + 1 + kTolerancia) {
                    corte(v, QStringLiteral("row %1 px high cuts its letters").arg(r.height()), texto);
                    return; // one row says it for the whole list
                }
            }
            y = rFila.bottom() + 1;
        }
    }

    QWidget *m_ventana;
    QList<Dibujado> m_dibujados;
    QStringList m_cortes;
};

QStringList Inspeccion::solapes() const
{
    QStringList r;
    for (int i = 0; i < m_dibujados.size(); ++i) {
        const Dibujado &a = m_dibujados[i];
        if (a.oculto)
            continue;
        for (int j = i + 1; j < m_dibujados.size(); ++j) {
            const Dibujado &b = m_dibujados[j];
            if (b.oculto || emparentados(a.widget, b.widget) || !a.visible.intersects(b.visible))
                continue;
            const bool bArriba = encima(b.widget, a.widget);
            const Dibujado &arriba = bArriba ? b : a;
            const Dibujado &abajo = bArriba ? a : b;
            const QRect comun = a.visible & b.visible;
            r << QStringLiteral("%1 drawn over %2 (%3x%4 px at %5,%6)")
                     .arg(nombre(arriba.widget), nombre(abajo.widget))
                     .arg(comun.width()).arg(comun.height()).arg(comun.x()).arg(comun.y());
        }
    }
    return r;
}

} // namespace

QStringList clippedTexts(QWidget *window)
{
    return Inspeccion(window).cortes();
}

QStringList overlappingControls(QWidget *window)
{
    return Inspeccion(window).solapes();
}

QStringList layoutFaults(QWidget *window)
{
    const Inspeccion i(window);
    return i.cortes() + i.solapes();
}

bool saveScreenshot(QWidget *window, const QString &name)
{
    const QString carpeta = qEnvironmentVariable("QX_BUILD_DIR");
    if (carpeta.isEmpty() || !QDir().mkpath(carpeta))
        return false;
    return window->grab().save(carpeta + u'/' + name + QStringLiteral(".png"));
}

} // namespace qxtest
