/*
 * Shows rows read from a database as a list, optionally in groups, and lets its cells be edited in
 * place. Reenlazar reads a table through m_enlace and hands it to m_modelo, and reconstruir then
 * lays the list out from the model and puts the cursor on row 1. Callers count rows and columns
 * from 1 in shown order, while the model's own row index stays apart from the place on screen. An
 * edited value goes through commitData and closeEditor into the model, and grabar or leaving the
 * row sends it on to escribir. The flags m_volviendo, m_tomando and m_grabando keep the grid's own
 * moves and nested calls from being taken for the user's.
 */
#include "platform/ui/GridEX.h"
#include "platform/base/Textos.h"
#include "platform/db/RowIdentity.h"
#include "platform/db/RowTable.h"
#include "platform/ui/GridDelegado.h"
#include "platform/ui/Ventanas.h"
#include "platform/ui/clsMensaje.h"

#include <QBrush>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QtMath>

#include <algorithm>
#include <array>

namespace {

// A header of fixed height, which the view sizes to that height whatever its hint: the hint
// then needs no measuring of every title, which a plain header does each time the columns
// change.
class Cabecera : public QHeaderView {
public:
    // Despite its name, `modelo` is the view's present header, read only for its orientation and
    // alignment. Without the copy the titles would be centred, as in any new QHeaderView, and not
    // aligned as the tree view had them.
    Cabecera(QHeaderView *modelo, QWidget *parent) : QHeaderView(modelo->orientation(), parent)
    {
        setDefaultAlignment(modelo->defaultAlignment());
    }

    QSize sizeHint() const override
    {
        // setFixedHeight makes both limits equal. Until that is done the height is not known here
        // and Qt's measuring is used.
        if (minimumHeight() != maximumHeight())
            return QHeaderView::sizeHint();
        // The view spreads the header over its own width and takes only the height from this hint,
        // so the width of one section will do.
        return QSize(defaultSectionSize(), minimumHeight());
    }
};

// Numbers of the grid's own texts among the texts of the platform parts (Textos::Texto_Comun).
constexpr int kTituloBorrar = 1;
constexpr int kPreguntaBorrar = 2;
constexpr int kComoDescartar = 55;
constexpr int kListaSinLeer = 200;
constexpr int kLeerDeNuevo = 201;

} // namespace

GridEX::GridEX(QWidget *parent)
    : QTreeView(parent), m_modelo(new GridModelo(this)), m_delegado(new GridDelegado(m_modelo, this))
{
    setObjectName(QStringLiteral("GridEX"));
    // The new header copies from the old one before setHeader replaces it, so header() must be
    // read in this same call.
    setHeader(new Cabecera(header(), this));
    // setModel gives the view a new selection model, so the connection to selectionModel() further
    // down has to come after it.
    setModel(m_modelo);
    setItemDelegate(m_delegado);
    setRootIsDecorated(false);
    // The view measures one row and uses its height for all, which keeps long lists quick; it
    // holds only while no row needs a height of its own.
    setUniformRowHeights(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::AnyKeyPressed);
    setAlternatingRowColors(false);
    setSortingEnabled(false);
    header()->setSectionsMovable(false);
    header()->setStretchLastSection(false);
    header()->setFixedHeight(Ventanas::Twips_A_Pixeles(285));
    // Where in-line editing is on, a double click on an editable cell opens its editor and is not
    // announced. Nor is one on a line whose index is below 0, which is no row of data.
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &i) {
        if (m_modelo->indiceDe(i) >= 0 && !(m_modelo->enLinea() && (model()->flags(i) & Qt::ItemIsEditable)))
            emit dobleClic(filaActual());
    });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { emit seleccionCambiada(); });
    connect(m_modelo, &GridModelo::valorTomado, this, &GridEX::edicionTerminada);
    // The refused cell is only noted here; closeEditor, which Qt calls after the commit, reads it
    // to keep the cursor there.
    connect(m_modelo, &GridModelo::valorRechazado, this,
            [this](const QModelIndex &celda) { m_rechazada = celda; });
}

GridEX::~GridEX() = default;

// ---------------------------------------------------------------- binding

void GridEX::setBaseDatos(const QString &ruta)
{
    m_enlace.setBaseDatos(ruta);
}

void GridEX::setOrigen(const QString &sql, const QVariantList &parametros)
{
    m_enlace.setOrigen(sql, parametros);
}

// Reads the source again and answers whether the reading went well. The list takes over what was
// read either way, and after a failure paintEvent writes a notice over it.
bool GridEX::Reenlazar()
{
    db::RowTable leidas;
    const bool bien = m_enlace.leer(leidas);
    // Only a change of outcome counts: two failures in a row emit lecturaCambiada once, and the
    // next good reading emits it again.
    const bool cambia = m_leida != bien;
    if (cambia) {
        m_leida = bien;
        viewport()->update();
    }
    if (leidas.names() != m_modelo->nombres()) {
        // The header takes the new columns on an empty list, so the rows are laid out once only,
        // below, and not again when the view resets.
        m_modelo->setColumnas(leidas.names());
        // The identity column is read to find the row again when writing, not to be seen, so it is
        // hidden each time the columns change.
        if (const int c = m_modelo->columnaDe(db::kIdentityColumn.toString()))
            m_modelo->setVisible(c, false);
        reconstruir();
    }
    // Asked before the table is moved into the model, after which `leidas` no longer holds the
    // rows.
    const bool vacia = leidas.rowCount() == 0;
    m_modelo->setFilas(std::move(leidas));
    reconstruir();
    if (vacia)
        emit filaCambiada(0);
    // Emitted last, so whoever listens finds the new rows and the cursor already in place.
    if (cambia)
        emit lecturaCambiada(bien);
    return bien;
}

void GridEX::Limpiar()
{
    m_modelo->vaciar();
    reconstruir();
    // An empty list has no row to move the cursor to, so currentChanged cannot be relied on to
    // tell that there is no current row.
    emit filaCambiada(0);
}

// ---------------------------------------------------------------- display

void GridEX::reconstruir()
{
    // Rebuilding the model resets the view, which forgets spanned rows, open groups and the
    // cursor; the rest of the method sets them again. It ends on row 1, so a caller that wants
    // another row must move there afterwards, as borrarIndice does.
    m_modelo->reconstruir();
    for (int g = 0; g < m_modelo->cabeceras(); ++g)
        setFirstColumnSpanned(g, QModelIndex(), true);
    setRootIsDecorated(m_modelo->agrupada());
    if (m_modelo->agrupada())
        expandAll();
    aplicarColumnas();
    if (filas() > 0)
        setFilaActual(1);
}

void GridEX::aplicarColumnas()
{
    // A width below 0 in the model means that none was set, and the column keeps the width the
    // view gives it.
    for (int c = 0; c < columnas(); ++c) {
        if (const int ancho = m_modelo->anchoPixeles(c + 1); ancho >= 0)
            QTreeView::setColumnWidth(c, ancho);
        ocultarColumna(c);
    }
}

void GridEX::ocultarColumna(int c)
{
    const bool visible = m_modelo->visible(c + 1);
    if (c != 0) {
        setColumnHidden(c, !visible);
        return;
    }
    // Group rows span the view from the first column and show only its cell: a hidden first
    // column keeps its place with no width, so the group rows still show.
    setColumnHidden(0, false);
    if (!visible) {
        // The minimum is lowered first so that it does not hold the column open. It belongs to the
        // whole header, not to this column alone.
        header()->setMinimumSectionSize(0);
        QTreeView::setColumnWidth(0, 0);
    } else if (header()->sectionSize(0) == 0) {
        // Reached only when the column stands at 0, as hiding leaves it, so a width the user
        // dragged is kept. With 120 in the model it comes back at 120; with none set, at the
        // header's default.
        const int ancho = m_modelo->anchoPixeles(1);
        QTreeView::setColumnWidth(0, ancho >= 0 ? ancho : header()->defaultSectionSize());
    }
}

// The model's index of the current row, which tells it apart however the list is ordered or
// grouped. Callers take a value below 0 as no row to read or write.
int GridEX::indiceActual() const
{
    return m_modelo->indiceDe(currentIndex());
}

// ---------------------------------------------------------------- columns

QString GridEX::nombreColumna(int col) const
{
    return m_modelo->nombres().value(col - 1);
}

int GridEX::columnaDe(const QString &nombre) const
{
    return m_modelo->columnaDe(nombre);
}

void GridEX::setTitulo(int col, const QString &titulo)
{
    if (!valido(col))
        return;
    m_modelo->setTitulo(col, titulo);
    // Told to the header alone: through the model the view would lay out every row again.
    header()->headerDataChanged(Qt::Horizontal, col - 1, col - 1);
}

QString GridEX::titulo(int col) const
{
    return m_modelo->titulo(col);
}

void GridEX::setAnchoTwips(int col, int twips)
{
    setAnchoPixeles(col, Ventanas::Twips_A_Pixeles(twips));
}

void GridEX::setAnchoPixeles(int col, int pixeles)
{
    if (!valido(col))
        return;
    // A negative width is stored as 0, since below 0 would mean that none was set: -5 becomes 0.
    m_modelo->setAnchoPixeles(col, std::max(0, pixeles));
    QTreeView::setColumnWidth(col - 1, m_modelo->anchoPixeles(col));
    // Must follow the width: if the first column is hidden, the width just given is taken back to
    // 0 on screen, while the model keeps it for when the column is shown.
    ocultarColumna(col - 1);
}

int GridEX::anchoTwips(int col) const
{
    // The width on screen, so it includes what the user dragged and is 0 for a hidden column.
    return valido(col) ? Ventanas::Pixeles_A_Twips(QTreeView::columnWidth(col - 1)) : 0;
}

void GridEX::ajustarAlContenido(int col)
{
    if (!valido(col))
        return;
    // Qt takes the wider of the title and the contents, and asks sizeHintForColumn for the
    // contents.
    resizeColumnToContents(col - 1);
    // Kept in the model as well, or the next reconstruir would put the former width back.
    m_modelo->setAnchoPixeles(col, QTreeView::columnWidth(col - 1));
}

int GridEX::sizeHintForColumn(int column) const
{
    // Plain text columns are measured on the font, far quicker on long lists than sizing every
    // cell through the style; group rows and tick boxes keep the view's own measure.
    if (filas() == 0 || m_modelo->conGrupos() || m_modelo->formato(column + 1) == Formato::Casilla)
        return QTreeView::sizeHintForColumn(column);
    // A style may change the font when it first polishes the widget, and anchoTexto measures with
    // font().
    ensurePolished();
    return anchoTexto(column + 1);
}

int GridEX::anchoTexto(int col) const
{
    // The rows a view measures: up to 1,000 from the first one shown.
    const int kMuestra = 1000;
    const int total = filas();
    const QModelIndex arriba = indexAt(QPoint(0, 0));
    const int primera = arriba.isValid() ? arriba.row() : 0;
    // The sample slides back at the end of the list so that it stays full: with 5,000 rows and row
    // 4,500 on top it runs from 4,000 to 5,000. With 300 rows it starts at 0 and takes them all.
    const int desde = std::max(0, std::min(primera, total - kMuestra));
    const int hasta = std::min(total, desde + kMuestra);

    // A text is at most as wide as its letters side by side, which costs little to add up; only
    // the texts whose sum could pass the widest one measured so far are measured whole, so a
    // text that repeats is measured once at most.
    const QFontMetricsF medidas(font());
    std::array<qreal, 256> letra;
    // -1 marks a letter not measured yet; each is measured the first time it turns up.
    letra.fill(-1);
    QVector<QPair<qreal, QString>> textos;
    textos.reserve(hasta - desde);
    for (int p = desde; p < hasta; ++p) {
        const QString t = m_modelo->mostrar(col, m_modelo->celda(m_modelo->indiceEn(p), col));
        qreal cota = 0;
        for (const QChar c : t) {
            // A character outside the table, such as €, has the whole text measured at once, and
            // its bound is then its real width.
            if (c.unicode() >= letra.size()) {
                cota = medidas.horizontalAdvance(t);
                break;
            }
            qreal &w = letra[c.unicode()];
            if (w < 0)
                w = medidas.horizontalAdvance(c);
            cota += w;
        }
        textos.append({cota, t});
    }
    // Widest bound first, equal texts one after the other: a heap gives them in that order, and
    // only as far as the measuring goes, which is seldom beyond the first few.
    const auto despues = [](const auto &a, const auto &b) {
        // True when `a` is to come out after `b`: the larger bound goes first and, between equal
        // bounds, the lesser text, so equal texts leave the heap one after another.
        return a.first < b.first || (a.first == b.first && a.second > b.second);
    };
    std::make_heap(textos.begin(), textos.end(), despues);
    qreal ancho = 0;
    QString medido;
    for (auto fin = textos.end(); fin != textos.begin(); --fin) {
        // Moves the widest bound left to the place just before `fin`; what lies before it is still
        // a heap.
        std::pop_heap(textos.begin(), fin, despues);
        const auto &[cota, t] = *(fin - 1);
        // No text left has a larger bound, so none can be wider; the 0.01 allows for rounding in
        // the sums. With bounds 130, 124 and 110 and a first text measuring 121, the second is
        // still measured, and the third ends the loop.
        if (cota <= ancho + 0.01)
            break;
        if (!medido.isNull() && medido == t)
            continue;
        ancho = std::max(ancho, medidas.horizontalAdvance(t));
        medido = t;
    }
    // The space Qt's styles leave on each side of an item's text; without it the widest text would
    // be cut short. A text of 80.3 with a margin of 3 gives 81 + 6 = 87.
    const int margen = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    return qCeil(ancho) + 2 * margen;
}

void GridEX::setColumnaVisible(int col, bool visible)
{
    if (!valido(col))
        return;
    m_modelo->setVisible(col, visible);
    ocultarColumna(col - 1);
}

bool GridEX::columnaVisible(int col) const
{
    return m_modelo->visible(col);
}

void GridEX::setAlineacion(int col, Qt::Alignment alineacion)
{
    m_modelo->setAlineacion(col, alineacion);
}

void GridEX::setFormato(int col, Formato formato)
{
    m_modelo->setFormato(col, formato);
}

void GridEX::setLongitudMaxima(int col, int caracteres)
{
    m_modelo->setLongitudMaxima(col, caracteres);
}

// ---------------------------------------------------------------- order and groups

void GridEX::limpiarOrden()
{
    // The list is not laid out again here, unlike in limpiarGrupos; anadirOrden does it, or the
    // next reconstruir.
    m_modelo->limpiarOrden();
}

void GridEX::anadirOrden(int col, bool ascendente)
{
    if (!valido(col))
        return;
    m_modelo->anadirOrden(col, ascendente);
    // Each key added rebuilds the list and takes the cursor to row 1.
    reconstruir();
}

void GridEX::limpiarGrupos()
{
    m_modelo->limpiarGrupos();
    reconstruir();
}

void GridEX::anadirGrupo(int col, bool ascendente)
{
    if (!valido(col))
        return;
    m_modelo->anadirGrupo(col, ascendente);
    reconstruir();
}

// ---------------------------------------------------------------- reading

int GridEX::filaActual() const
{
    const int i = indiceActual();
    // Turns the model's index into the place shown, counted from 1: an index of 7 shown third
    // gives 3. 0 means the cursor is on no row of data.
    return i >= 0 ? m_modelo->posicionDe(i) + 1 : 0;
}

void GridEX::setFilaActual(int fila)
{
    if (fila < 1 || fila > filas())
        return;
    // The cursor keeps its column, and starts in the first when there was no current cell, whose
    // column is -1.
    const int col = std::max(0, currentIndex().column());
    const QModelIndex i = m_modelo->indiceDePosicion(fila - 1, col);
    selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect
                                             | QItemSelectionModel::Rows);
    scrollTo(i);
}

QModelIndex GridEX::indiceCelda(int fila, int col) const
{
    // The line after the last row is the one for a new row: with 10 rows, `fila` 11 means that
    // line.
    if (fila == filas() + 1)
        return m_modelo->indiceLineaNueva(col - 1);
    return m_modelo->indiceDePosicion(fila - 1, col - 1);
}

bool GridEX::enCabeceraDeGrupo() const
{
    return currentIndex().isValid() && indiceActual() == GridModelo::kCabecera;
}

bool GridEX::filaActualSeleccionada() const
{
    // With multiple selection the current row can be unselected with Ctrl and a click, so being
    // current is not enough.
    return filaActual() > 0 && selectionModel()->isRowSelected(currentIndex().row(),
                                                                currentIndex().parent());
}

QVariant GridEX::valor(int col) const
{
    const int i = indiceActual();
    return i >= 0 ? m_modelo->celda(i, col) : QVariant();
}

QVariant GridEX::valor(int fila, int col) const
{
    if (fila < 1 || fila > filas())
        return {};
    return m_modelo->celda(m_modelo->indiceEn(fila - 1), col);
}

QString GridEX::textoMostrado(int fila, int col) const
{
    // The text as the cell displays it, where valor gives the value the model holds.
    return m_modelo->indiceDePosicion(fila - 1, col - 1).data().toString();
}

int GridEX::buscarFila(int col, const QVariant &v) const
{
    return m_modelo->buscar(col, v);
}

db::Identity GridEX::identidad(int fila) const
{
    if (fila < 1 || fila > filas())
        return db::Identity{db::Identity::kUnread};
    return GridEnlace::identidad(*m_modelo, m_modelo->indiceEn(fila - 1));
}

db::Parent GridEX::filaLeida(int fila) const
{
    db::Parent leida;
    // A row out of range and one that cannot be rebuilt as read both come back marked kUnread. The
    // range is tested first, so indiceEn is given only positions that exist.
    if (fila < 1 || fila > filas() || !m_enlace.fila(*m_modelo, m_modelo->indiceEn(fila - 1), leida))
        leida.identity = db::Identity{db::Identity::kUnread};
    return leida;
}

void GridEX::siguienteFila()
{
    const int f = filaActual();
    if (f < filas())
        setFilaActual(f + 1);
    else if (m_modelo->enLinea() && m_modelo->permitirAnadir() && m_modelo->rowCount() > 0) {
        // Past the last row lies the new-row line.
        setCurrentIndex(m_modelo->index(m_modelo->rowCount() - 1, std::max(0, currentIndex().column())));
    }
}

void GridEX::setSeleccionMultiple(bool multiple)
{
    setSelectionMode(multiple ? QAbstractItemView::ExtendedSelection
                              : QAbstractItemView::SingleSelection);
}

QList<int> GridEX::filasSeleccionadas() const
{
    QList<int> r;
    for (int p = 0; p < filas(); ++p) {
        const QModelIndex i = m_modelo->indiceDePosicion(p);
        // In a grouped list a row number repeats under each heading, so the parent is needed to
        // tell which row is meant. Headings have no position and are not visited.
        if (selectionModel()->isRowSelected(i.row(), i.parent()))
            r << p + 1;
    }
    return r;
}

// ---------------------------------------------------------------- colours

void GridEX::anadirCondicion(int col, const QVariant &valor, const QColor &fondo,
                             const QColor &texto)
{
    m_modelo->anadirCondicion(col, valor, fondo, texto);
}

void GridEX::limpiarCondiciones()
{
    m_modelo->limpiarCondiciones();
}

QColor GridEX::colorFondo(int fila) const
{
    const QVariant b = m_modelo->indiceDePosicion(fila - 1).data(Qt::BackgroundRole);
    return b.isValid() ? b.value<QBrush>().color() : QColor();
}

QColor GridEX::colorTexto(int fila) const
{
    const QVariant b = m_modelo->indiceDePosicion(fila - 1).data(Qt::ForegroundRole);
    return b.isValid() ? b.value<QBrush>().color() : QColor();
}

void GridEX::setColoresSeleccion(const QColor &fondo, const QColor &texto)
{
    m_delegado->setColoresSeleccion(fondo, texto);
    // The delegate has no way to tell the view that its colours changed, so the repaint is asked
    // for here.
    viewport()->update();
}

// ---------------------------------------------------------------- writing

void GridEX::setTablaEdicion(const QString &tabla, const QStringList &columnasClave)
{
    m_enlace.setTabla(tabla, columnasClave);
}

void GridEX::setEdicionEnLinea(bool activa)
{
    m_modelo->setEdicionEnLinea(activa);
}

void GridEX::setValorInicial(int col, const QVariant &valor)
{
    m_modelo->setValorInicial(col, valor);
}

bool GridEX::nuevaFila()
{
    if (!m_modelo->permitirAnadir() || columnas() == 0)
        return false;
    const int indice = m_modelo->empezarFilaNueva();
    // The move is hidden from currentChanged, which would announce it too; filaCambiada is emitted
    // once below, with the row in place.
    m_volviendo = true;
    setCurrentIndex(m_modelo->indiceDePosicion(filas() - 1, 0));
    m_volviendo = false;
    emit filaCambiada(m_modelo->posicionDe(indice) + 1);
    return true;
}

bool GridEX::setValor(int col, const QVariant &v)
{
    if (!valido(col))
        return false;
    int i = indiceActual();
    // On the new-row line there is no row yet, so one is begun and the value goes into it.
    if (i == GridModelo::kLineaNueva && m_modelo->permitirAnadir() && currentIndex().isValid())
        i = m_modelo->empezarFilaNueva();
    if (i < 0)
        return false;
    m_modelo->setValor(i, col, v);
    // True says the value was handed to the model; writing it to the database is left to grabar.
    return true;
}

bool GridEX::filaPendiente() const
{
    const int i = indiceActual();
    return i >= 0 && m_modelo->pendiente(i);
}

QString GridEX::comoDescartar() const
{
    const int i = indiceActual();
    // Only a row never stored has this text; a stored one, or no row, gives an empty string.
    if (i < 0 || !m_modelo->nueva(i))
        return {};
    return Textos::Texto_Comun(kComoDescartar, m_letra.isEmpty() ? Textos::Letra_Idioma() : m_letra);
}

void GridEX::setColumnaActual(int col)
{
    if (!valido(col))
        return;
    const QModelIndex actual = currentIndex();
    if (!actual.isValid())
        return;
    m_volviendo = true;
    selectionModel()->setCurrentIndex(actual.siblingAtColumn(col - 1),
                                      QItemSelectionModel::ClearAndSelect
                                          | QItemSelectionModel::Rows);
    m_volviendo = false;
}

int GridEX::columnaActual() const
{
    return currentIndex().isValid() ? currentIndex().column() + 1 : 0;
}

bool GridEX::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    const bool empieza = QTreeView::edit(index, trigger, event);
    // With NoEditTriggers Qt only passes a mouse event on to the delegate, and a true answer then
    // means the event was used, not that an editor opened.
    if (empieza && trigger != QAbstractItemView::NoEditTriggers)
        emit edicionIniciada(index.column() + 1);
    return empieza;
}

QModelIndex GridEX::celdaVecina(const QModelIndex &desde, bool siguiente)
{
    const int paso = siguiente ? 1 : -1;
    // Hidden columns are stepped over: with column 3 of 4 hidden, the cell after column 2 is
    // column 4, and the one after that is the first visible column of the next row.
    for (int c = desde.column() + paso; c >= 0 && c < m_modelo->columnCount(); c += paso)
        if (m_modelo->visible(c + 1))
            return desde.siblingAtColumn(c);
    // Qt moves from the current cell, not from `desde`, so callers must pass currentIndex(). The
    // base method is named outright because this class's moveCursor calls celdaVecina.
    const QModelIndex fila = QTreeView::moveCursor(siguiente ? MoveDown : MoveUp, Qt::NoModifier);
    // At either end of the list Qt answers with the same row, and there is no neighbour to give.
    if (!fila.isValid() || (fila.row() == desde.row() && fila.parent() == desde.parent()))
        return {};
    const int n = m_modelo->columnCount();
    for (int k = 0; k < n; ++k) {
        const int c = siguiente ? k : n - 1 - k;
        if (m_modelo->visible(c + 1))
            return fila.siblingAtColumn(c);
    }
    return {};
}

bool GridEX::ultimaColumna(const QModelIndex &celda) const
{
    if (!celda.isValid())
        return false;
    for (int c = celda.column() + 1; c < m_modelo->columnCount(); ++c)
        if (m_modelo->visible(c + 1))
            return false;
    // Hidden columns further right do not count: with the fifth of five hidden, the fourth is the
    // last.
    return true;
}

// Tab moves along the row, as in a sheet, not down the list as a tree does.
QModelIndex GridEX::moveCursor(CursorAction accion, Qt::KeyboardModifiers modificadores)
{
    if ((accion == MoveNext || accion == MovePrevious) && currentIndex().isValid())
        return celdaVecina(currentIndex(), accion == MoveNext);
    return QTreeView::moveCursor(accion, modificadores);
}

void GridEX::commitData(QWidget *editor)
{
    // If taking a value opens a message, the editor loses the focus and the delegate asks to
    // commit and close once more. That second commit is dropped here, and closeEditor drops the
    // close.
    if (m_tomando)
        return;
    m_tomando = true;
    // Cleared before each commit, so that a refusal left from an earlier one does not count
    // against this value.
    m_rechazada = QPersistentModelIndex();
    QTreeView::commitData(editor);
    m_tomando = false;
}

void GridEX::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    if (m_tomando)
        return; // the commit in progress decides where the cursor goes
    if (m_rechazada.isValid()) {
        // Refused: the editor closes with the cell as it was, and the cursor stays on it.
        const QModelIndex celda = m_rechazada;
        // Cleared before the editor is closed, so that a nested call does not handle the same
        // refusal again.
        m_rechazada = QPersistentModelIndex();
        QTreeView::closeEditor(editor, QAbstractItemDelegate::NoHint);
        // A click on another cell may already have moved the cursor. It is brought back under
        // m_volviendo, so that currentChanged neither writes the row nor announces a change.
        if (currentIndex() != celda) {
            m_volviendo = true;
            selectionModel()->setCurrentIndex(celda, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            m_volviendo = false;
        }
        setFocus();
        return;
    }
    if (hint == QAbstractItemDelegate::SubmitModelCache) {
        // Enter: the cell is taken, and in the row's last cell the row is stored as well.
        QTreeView::closeEditor(editor, QAbstractItemDelegate::NoHint);
        if (m_modelo->enLinea() && ultimaColumna(currentIndex()) && filaPendiente())
            grabar();
        return;
    }
    // Closings that go to no neighbouring cell, such as Escape, are left to Qt whole.
    if (hint != QAbstractItemDelegate::EditNextItem && hint != QAbstractItemDelegate::EditPreviousItem) {
        QTreeView::closeEditor(editor, hint);
        return;
    }
    // The next cell is edited only once the cursor got there: a row refused on leaving keeps it.
    QTreeView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    // Kept as a persistent index because the move below can write the row and rebuild the list,
    // after which a plain index could point to another cell or to none.
    const QPersistentModelIndex destino = celdaVecina(currentIndex(), hint == QAbstractItemDelegate::EditNextItem);
    if (!destino.isValid())
        return;
    selectionModel()->setCurrentIndex(destino, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // The cursor may have been held back by a row that was not written, or the cell may have gone
    // or not be editable; no editor opens then.
    if (destino.isValid() && currentIndex() == destino && (destino.flags() & Qt::ItemIsEditable))
        edit(destino);
}

// Gives up the changes of the current row and answers whether there were any; on false, Escape
// goes on to its usual effect. A stored row gets its values back where it stands, and one never
// stored leaves the list.
bool GridEX::deshacerFila()
{
    const int i = indiceActual();
    if (i < 0 || !m_modelo->pendiente(i))
        return false;
    if (!m_modelo->nueva(i)) {
        m_modelo->deshacer(i);
        return true;
    }
    // Row and column are noted before the row goes, because reconstruir sends the cursor to row 1.
    // With no new-row line, dropping row 6 of 6 leaves the cursor on row 5.
    const int pos = filaActual();
    const int col = std::max(0, currentIndex().column());
    m_modelo->quitar(i);
    m_volviendo = true;
    reconstruir();
    // The cursor goes back to the new-row line the row was begun on.
    const QModelIndex linea = m_modelo->indiceLineaNueva(col);
    if (linea.isValid())
        selectionModel()->setCurrentIndex(linea, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    else if (filas() > 0)
        setFilaActual(std::min(pos, filas()));
    m_volviendo = false;
    emit filaCambiada(filaActual());
    return true;
}

void GridEX::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    // Qt first commits and closes the editor of the cell being left, and a refused value makes
    // closeEditor take the cursor back. The current cell is therefore compared with `current`
    // afterwards.
    QTreeView::currentChanged(current, previous);
    if (m_volviendo || currentIndex() != current)
        return; // a move made by the grid itself, or taken back by a refused cell
    const int antes = m_modelo->indiceDe(previous);
    const int ahora = m_modelo->indiceDe(current);
    // Equal indexes alone do not prove the same row, since two group headings share one value;
    // place and parent are compared too.
    if (previous.isValid() && antes == ahora && current.parent() == previous.parent()
        && current.row() == previous.row())
        return; // another column of the same row
    if (m_modelo->enLinea() && !m_grabando && antes >= 0 && antes < m_modelo->filasTenidas()
        && m_modelo->pendiente(antes) && antes != ahora) {
        // Leaving a changed row writes it; a refused row keeps the cursor.
        const QPersistentModelIndex destino(current);
        // The cursor returns to the changed row before writing, because grabar writes the current
        // row and valor reads from it. m_volviendo hides that move.
        m_volviendo = true;
        selectionModel()->setCurrentIndex(previous, QItemSelectionModel::ClearAndSelect
                                                        | QItemSelectionModel::Rows);
        m_volviendo = false;
        m_dejando = true;
        const bool grabada = grabar();
        m_dejando = false;
        if (!grabada)
            return;
        // Writing may have rebuilt the list and left the destination invalid; the cursor then
        // stays put. Otherwise this second move runs currentChanged again, and that call emits
        // filaCambiada.
        if (destino.isValid())
            selectionModel()->setCurrentIndex(destino, QItemSelectionModel::ClearAndSelect
                                                           | QItemSelectionModel::Rows);
        return;
    }
    emit filaCambiada(filaActual());
}

bool GridEX::grabar()
{
    const int i = indiceActual();
    // m_grabando is on while the functions called before writing run, so a grabar made from one of
    // them is refused and does not start a second write.
    if (i < 0 || m_grabando)
        return false;
    return escribir(i);
}

bool GridEX::escribir(int indice)
{
    m_modelo->valores(indice); // a row still packed is written from its unpacked values and key
    const bool nueva = m_modelo->nueva(indice);
    // Adding and changing are allowed separately, and the one that fits the row is asked before
    // any of the functions below runs.
    if (nueva ? !m_modelo->permitirAnadir() : !m_modelo->permitirModificar())
        return false;
    bool cancelar = false;
    m_grabando = true;
    // A new row passes through both functions, the one for inserting first; a stored row only
    // through the second. Either can cancel, and nothing is written then.
    if (nueva && m_antesDeInsertar)
        m_antesDeInsertar(cancelar);
    if (!cancelar && m_antesDeGrabar)
        m_antesDeGrabar(cancelar);
    m_grabando = false;
    if (cancelar)
        return false;
    // The write is wrapped so that m_escritura can run it among work of its own. It refers to
    // locals of this call, so it must be run before m_escritura returns.
    const auto fila = [&] { return m_enlace.escribir(*m_modelo, indice); };
    std::optional<db::Parent> leida;
    // A stored row is also handed over as it was read, and if that cannot be had nothing is
    // written. For a new row `leida` stays empty.
    if (!nueva && !m_enlace.fila(*m_modelo, indice, leida.emplace()))
        return false;
    if (!(m_escritura ? m_escritura(fila, leida) : fila()))
        return false;
    emit filaGrabada();
    return true;
}

// Deletes without asking; the Delete key calls confirmarBorrado first, and other callers must do
// so themselves if they want the question.
bool GridEX::borrar()
{
    const int i = indiceActual();
    if (i < 0 || !m_permitirBorrar)
        return false;
    return borrarIndice(i);
}

bool GridEX::confirmarBorrado()
{
    const QString letra = m_letra.isEmpty() ? Textos::Letra_Idioma() : m_letra;
    return clsMensaje(this).Mostrar(Textos::Texto_Comun(kTituloBorrar, letra),
                                    Textos::Texto_Comun(kPreguntaBorrar, letra), clsMensaje::Pregunta,
                                    clsMensaje::SiNo, letra)
        == clsMensaje::Si;
}

bool GridEX::borrarIndice(int indice)
{
    // A row never written only leaves the list; a stored one is deleted by its key as read.
    if (!m_modelo->nueva(indice) && !m_enlace.borrar(*m_modelo, indice))
        return false;
    // Noted before the rebuild so that the cursor stays at the same height: deleting row 4 of 10
    // leaves it on the new row 4, and deleting row 10 on row 9. A position of 0 counts as 1.
    const int pos = filaActual();
    m_modelo->quitar(indice);
    m_volviendo = true;
    reconstruir();
    if (filas() > 0)
        setFilaActual(std::min(std::max(pos, 1), filas()));
    m_volviendo = false;
    // Both signals wait until the list is whole again; the second carries 0 when no row is left.
    emit filaBorrada();
    emit filaCambiada(filaActual());
    return true;
}

QString GridEX::avisoSinLeer() const
{
    if (m_leida)
        return {};
    const QString letra = m_letra.isEmpty() ? Textos::Letra_Idioma() : m_letra;
    QString aviso = Textos::Texto_Comun(kListaSinLeer, letra);
    // The line on reading again appears only where m_releer is set, since without it a click or
    // Enter would not read anything.
    if (m_releer)
        aviso += u'\n' + Textos::Texto_Comun(kLeerDeNuevo, letra);
    return aviso;
}

void GridEX::paintEvent(QPaintEvent *event)
{
    QTreeView::paintEvent(event);
    if (m_leida)
        return;
    // Item views paint on their viewport, so the notice is drawn there, after the base class, to
    // lie on top of the rows.
    QPainter pintor(viewport());
    pintor.setPen(palette().color(QPalette::Text));
    const QRect sitio = viewport()->rect().adjusted(8, 8, -8, -8);
    pintor.drawText(sitio, Qt::AlignCenter | Qt::TextWordWrap, avisoSinLeer());
}

void GridEX::mousePressEvent(QMouseEvent *event)
{
    // While the list could not be read, a left click anywhere on it tries again and goes no
    // further, so it selects no row.
    if (!m_leida && m_releer && event->button() == Qt::LeftButton) {
        m_releer();
        return;
    }
    QTreeView::mousePressEvent(event);
}

void GridEX::showEvent(QShowEvent *event)
{
    // Adds focus by click to whatever policy was set since the list was made, keeping its Tab
    // part, so that the keys handled below reach a list that was clicked.
    if (!(focusPolicy() & Qt::ClickFocus))
        setFocusPolicy(Qt::FocusPolicy(focusPolicy() | Qt::ClickFocus));
    QTreeView::showEvent(event);
}

void GridEX::keyPressEvent(QKeyEvent *event)
{
    if (!m_leida && m_releer
        && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space)) {
        m_releer();
        return;
    }
    // Escape in an open editor belongs to that editor. With nothing to undo the key goes on to Qt,
    // where it can still close a dialog.
    if (event->key() == Qt::Key_Escape && m_modelo->enLinea() && state() != QAbstractItemView::EditingState
        && deshacerFila())
        return;
    // Enter stores the row from any cell when no editor is open; on a row without changes it keeps
    // Qt's meaning.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && m_modelo->enLinea()
        && state() != QAbstractItemView::EditingState && filaPendiente()) {
        grabar();
        return;
    }
    if (event->key() == Qt::Key_Delete && m_modelo->enLinea() && m_permitirBorrar && indiceActual() >= 0
        && state() != QAbstractItemView::EditingState) {
        if (confirmarBorrado())
            borrar();
        // The key ends here whatever the answer was, so a refusal does not pass it on to the view.
        return;
    }
    QTreeView::keyPressEvent(event);
}
