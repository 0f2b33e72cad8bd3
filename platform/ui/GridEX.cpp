#include "platform/ui/GridEX.h"
#include "platform/ui/EscritorFilas.h"
#include "platform/base/Fechas.h"
#include "platform/base/Numeros.h"
#include "platform/base/Textos.h"
#include "platform/db/Connection.h"
#include "platform/db/ReadAhead.h"
#include "platform/db/RowTable.h"
#include "platform/db/TextCollation.h"
#include "platform/sys/ErrorReporter.h"
#include "platform/ui/Ventanas.h"
#include "platform/ui/clsMensaje.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyledItemDelegate>

#include <QBrush>
#include <QFont>
#include <QtMath>

#include <algorithm>
#include <array>
#include <numeric>

namespace {

// A header of fixed height, which the view sizes to that height whatever its hint: the hint
// then needs no measuring of every title, which a plain header does each time the columns
// change.
class Cabecera : public QHeaderView {
public:
    Cabecera(QHeaderView *modelo, QWidget *parent) : QHeaderView(modelo->orientation(), parent)
    {
        setDefaultAlignment(modelo->defaultAlignment());
    }

    QSize sizeHint() const override
    {
        if (minimumHeight() != maximumHeight())
            return QHeaderView::sizeHint();
        return QSize(defaultSectionSize(), minimumHeight());
    }
};

constexpr int kCabecera = -1;
constexpr int kLineaNueva = -2;
const QColor kFondoCabecera{224, 224, 224};
const QColor kFondoLineaNueva{240, 240, 240};

bool esNumero(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong:
    case QMetaType::ULongLong: case QMetaType::Double: case QMetaType::Bool:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// Null first; numbers by value; text the suite's way (accents and case ignored, Ñ after N).
int comparar(const QVariant &a, const QVariant &b)
{
    const bool na = !a.isValid() || a.isNull(), nb = !b.isValid() || b.isNull();
    if (na || nb)
        return na == nb ? 0 : (na ? -1 : 1);
    if (esNumero(a) && esNumero(b)) {
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    return db::compareText(a.toString(), b.toString());
}

bool iguales(const QVariant &valor, const QVariant &condicion)
{
    if (!valor.isValid() || valor.isNull())
        return !condicion.isValid() || condicion.isNull();
    if (condicion.typeId() == QMetaType::Bool)
        return (valor.toDouble() != 0) == condicion.toBool();
    return comparar(valor, condicion) == 0;
}

} // namespace

// The grid's rows as a two-level model read on demand from the grid's own row vector: group
// header rows at the top level with their data rows as children, then the data rows shown
// outside any group (the whole list when it is not grouped, and rows added afterwards), then the
// new-row line. Loading a list is one reset; nothing is stored per cell.
class GridEX::Modelo : public QAbstractItemModel {
public:
    struct Grupo {
        QString texto;
        int primera; // position in the grid's m_vista of its first row
        int cuantas;
    };

    explicit Modelo(GridEX *g) : QAbstractItemModel(g), m_grid(g) {}

    void empezarCarga() { beginResetModel(); }
    // The structure the grid just built: groups, the first position shown outside them and
    // whether the new-row line stands at the end.
    void terminarCarga(QVector<Grupo> grupos, int primeraSuelta, bool lineaNueva)
    {
        m_grupos = std::move(grupos);
        m_primeraSuelta = primeraSuelta;
        m_lineaNueva = lineaNueva;
        m_columnas = m_grid->columnas();
        endResetModel();
    }

    bool lineaNueva() const { return m_lineaNueva; }
    void setLineaNueva(bool hay)
    {
        if (hay == m_lineaNueva)
            return;
        const int r = filasRaiz() - (m_lineaNueva ? 1 : 0);
        if (hay) {
            beginInsertRows({}, r, r);
            m_lineaNueva = true;
            endInsertRows();
        } else {
            beginRemoveRows({}, r, r);
            m_lineaNueva = false;
            endRemoveRows();
        }
    }

    // Data row `indice` of m_filas appended to m_vista at the top level: the new-row line, when
    // there is one, becomes that row and a fresh line follows it.
    void anadirSuelta(int indice)
    {
        const int r = filasRaiz();
        beginInsertRows({}, r, r);
        m_grid->m_vista << indice;
        endInsertRows();
        if (m_lineaNueva)
            emit dataChanged(index(r - 1, 0), index(r - 1, m_columnas - 1));
    }

    // Model index of the data row at position p of m_vista.
    QModelIndex indiceDePosicion(int p, int col) const
    {
        if (p < 0 || p >= m_grid->m_vista.size() || col < 0 || col >= m_columnas)
            return {};
        if (p >= m_primeraSuelta)
            return createIndex(int(m_grupos.size()) + p - m_primeraSuelta, col, quintptr(0));
        const auto g = std::upper_bound(m_grupos.cbegin(), m_grupos.cend(), p,
                                        [](int x, const Grupo &gr) { return x < gr.primera; })
                       - 1;
        return createIndex(p - g->primera, col, quintptr(g - m_grupos.cbegin()) + 1);
    }

    // Position in m_vista of a data row; kCabecera for a group header, kLineaNueva for the line.
    int posicion(const QModelIndex &i) const
    {
        if (!i.isValid())
            return kCabecera;
        if (i.internalId() > 0)
            return m_grupos[int(i.internalId()) - 1].primera + i.row();
        const int g = int(m_grupos.size());
        if (i.row() < g)
            return kCabecera;
        const int p = m_primeraSuelta + i.row() - g;
        return p < m_grid->m_vista.size() ? p : kLineaNueva;
    }

    // Every cell may have changed (formats, colours, alignments).
    void todoCambiado()
    {
        if (m_columnas == 0)
            return;
        const int raiz = filasRaiz();
        if (raiz > 0)
            emit dataChanged(index(0, 0), index(raiz - 1, m_columnas - 1));
        for (int g = 0; g < m_grupos.size(); ++g)
            if (m_grupos[g].cuantas > 0)
                emit dataChanged(createIndex(0, 0, quintptr(g) + 1),
                                 createIndex(m_grupos[g].cuantas - 1, m_columnas - 1, quintptr(g) + 1));
    }

    void filaCambiada(int p)
    {
        const QModelIndex a = indiceDePosicion(p, 0);
        if (a.isValid())
            emit dataChanged(a, a.siblingAtColumn(m_columnas - 1));
    }

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override
    {
        if (row < 0 || column < 0 || column >= m_columnas)
            return {};
        if (!parent.isValid())
            return row < filasRaiz() ? createIndex(row, column, quintptr(0)) : QModelIndex();
        if (parent.internalId() != 0 || parent.column() != 0 || parent.row() >= m_grupos.size()
            || row >= m_grupos[parent.row()].cuantas)
            return {};
        return createIndex(row, column, quintptr(parent.row()) + 1);
    }

    QModelIndex parent(const QModelIndex &child) const override
    {
        if (!child.isValid() || child.internalId() == 0)
            return {};
        return createIndex(int(child.internalId()) - 1, 0, quintptr(0));
    }

    QModelIndex sibling(int row, int column, const QModelIndex &i) const override
    {
        if (row == i.row() && column >= 0 && column < m_columnas)
            return createIndex(row, column, i.internalId());
        return QAbstractItemModel::sibling(row, column, i);
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        if (!parent.isValid())
            return filasRaiz();
        if (parent.internalId() == 0 && parent.column() == 0 && parent.row() < m_grupos.size())
            return m_grupos[parent.row()].cuantas;
        return 0;
    }

    int columnCount(const QModelIndex & = {}) const override { return m_columnas; }

    bool hasChildren(const QModelIndex &parent = {}) const override { return rowCount(parent) > 0; }

    QVariant data(const QModelIndex &i, int role) const override
    {
        if (!i.isValid())
            return {};
        const int p = posicion(i);
        const int c = i.column() + 1;
        if (p == kCabecera) {
            if (c != 1)
                return {};
            switch (role) {
            case Qt::DisplayRole:
            case Qt::EditRole:
                return m_grupos[i.row()].texto;
            case Qt::BackgroundRole:
                return QBrush(kFondoCabecera);
            case Qt::FontRole: {
                QFont negrita = m_grid->font();
                negrita.setBold(true);
                return negrita;
            }
            default:
                return {};
            }
        }
        const Columna &col = m_grid->m_columnas[c - 1];
        if (role == Qt::TextAlignmentRole) {
            Qt::Alignment a = col.alineacion;
            if (!col.alineacionFijada)
                a = col.formato == Formato::Importe || col.formato == Formato::Entero ? Qt::AlignRight : Qt::AlignLeft;
            return int(a | Qt::AlignVCenter);
        }
        if (p == kLineaNueva)
            return role == Qt::BackgroundRole ? QVariant(QBrush(kFondoLineaNueva)) : QVariant();
        const int fila = m_grid->m_vista[p];
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return m_grid->mostrar(c, m_grid->celda(fila, c));
        case Qt::CheckStateRole:
            if (col.formato == Formato::Casilla)
                return int(m_grid->celda(fila, c).toDouble() != 0 ? Qt::Checked : Qt::Unchecked);
            return {};
        case Qt::BackgroundRole:
        case Qt::ForegroundRole:
            if (const Condicion *k = m_grid->condicionDe(fila)) {
                const QColor color = role == Qt::BackgroundRole ? k->fondo : k->texto;
                if (color.isValid())
                    return QBrush(color);
            }
            return {};
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o == Qt::Horizontal && (role == Qt::DisplayRole || role == Qt::EditRole) && section >= 0
            && section < m_columnas)
            return m_grid->m_columnas[section].titulo;
        return {};
    }

    // Every value the user types goes through the grid, so the hooks can refuse it.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        return role == Qt::EditRole && index.isValid() && m_grid->celdaEditada(index, value);
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        if (!index.isValid())
            return Qt::ItemIsDropEnabled;
        Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled
                          | Qt::ItemIsDropEnabled;
        if (!m_grid->m_enLinea)
            return f;
        const int i = m_grid->indiceDe(index);
        if (m_grid->m_columnas.value(index.column()).formato == Formato::Casilla)
            return f;
        if ((i >= 0 && (m_grid->m_permitirModificar || m_grid->m_filas[i].nueva))
            || (i == kLineaNueva && m_grid->m_permitirAnadir))
            f |= Qt::ItemIsEditable;
        return f;
    }

private:
    int filasRaiz() const
    {
        return int(m_grupos.size()) + int(m_grid->m_vista.size()) - m_primeraSuelta
               + (m_lineaNueva ? 1 : 0);
    }

    GridEX *m_grid;
    QVector<Grupo> m_grupos;
    int m_primeraSuelta = 0;
    bool m_lineaNueva = false;
    int m_columnas = 0;
};

// Selected-row colours and the input limit of the cells.
class GridEX::Delegado : public QStyledItemDelegate {
public:
    explicit Delegado(GridEX *g) : QStyledItemDelegate(g), m_grid(g) {}

    void initStyleOption(QStyleOptionViewItem *o, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(o, index);
        if (!(o->state & QStyle::State_Selected) || !m_grid->m_seleccionFondo.isValid())
            return;
        o->palette.setColor(QPalette::Highlight, m_grid->m_seleccionFondo);
        QColor texto = m_grid->m_seleccionTexto;
        if (!texto.isValid()) {
            const QVariant f = index.data(Qt::ForegroundRole);
            texto = f.isValid() ? f.value<QBrush>().color() : o->palette.color(QPalette::Text);
        }
        o->palette.setColor(QPalette::HighlightedText, texto);
    }

    // Rows tall enough for the accents of capitals (Á, É, Ñ) and for descenders: the text is
    // centred on its line, and many fonts draw those accents above the line's ascent.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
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

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        QWidget *w = QStyledItemDelegate::createEditor(parent, option, index);
        const int limite = m_grid->m_columnas.value(index.column()).longitud;
        if (auto *e = qobject_cast<QLineEdit *>(w); e && limite > 0)
            e->setMaxLength(limite);
        return w;
    }

private:
    GridEX *m_grid;
    mutable QFont m_letraMedida;
    mutable int m_altoMinimo = 0;
};

GridEX::GridEX(QWidget *parent) : QTreeView(parent), m_modelo(new Modelo(this))
{
    setObjectName(QStringLiteral("GridEX"));
    setHeader(new Cabecera(header(), this));
    setModel(m_modelo);
    setItemDelegate(new Delegado(this));
    setRootIsDecorated(false);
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
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &i) {
        if (indiceDe(i) >= 0 && !(m_enLinea && (model()->flags(i) & Qt::ItemIsEditable)))
            emit dobleClic(filaActual());
    });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { emit seleccionCambiada(); });
}

GridEX::~GridEX() = default;

void GridEX::reportar(const QString &texto) const
{
    ErrorReporter::report(QStringLiteral("GridEX"), texto);
}

// ---------------------------------------------------------------- binding

void GridEX::setBaseDatos(const QString &ruta)
{
    m_ruta = ruta;
}

void GridEX::setOrigen(const QString &sql, const QVariantList &parametros)
{
    m_sql = sql;
    m_parametros = parametros;
}

bool GridEX::Reenlazar()
{
    db::RowTable leidas;
    bool bien = true;
    // Rows read ahead for this list are taken when still current; otherwise they are read now.
    if (!m_sql.trimmed().isEmpty()
        && !(m_adjuntas.isEmpty() && db::ReadAhead::take(m_ruta, m_sql, m_parametros, leidas))) {
        db::Connection c;
        db::Error e;
        bien = c.open(m_ruta, &e);
        for (const auto &a : std::as_const(m_adjuntas))
            bien = bien && c.attach(a.second, a.first, &e); // (alias, path)
        bien = bien && db::readTable(c, m_sql, m_parametros, leidas, &e);
        if (!bien)
            reportar(e.text());
    }
    const QStringList &nombres = leidas.names();
    if (nombres != m_nombres) {
        m_nombres = nombres;
        m_columnas = QVector<Columna>(nombres.size());
        for (int i = 0; i < nombres.size(); ++i)
            m_columnas[i].titulo = nombres[i];
        m_iniciales = QVector<QVariant>(nombres.size());
        // The header takes the new columns on an empty list, so the rows are laid out once only,
        // below, and not again when the view resets.
        m_filas.clear();
        m_leidas.clear();
        reconstruir();
    }
    // Rows stay packed as read until one is shown or used (valores()).
    QVector<Fila> filas(leidas.rowCount());
    for (int k = 0; k < filas.size(); ++k)
        filas[k].leida = k;
    const bool vacia = filas.isEmpty();
    m_leidas = std::move(leidas);
    m_filas = std::move(filas);
    reconstruir();
    if (vacia)
        emit filaCambiada(0);
    return bien;
}

QVector<QVariant> &GridEX::valores(int indice) const
{
    Fila &f = m_filas[indice];
    if (f.leida >= 0) {
        f.d = new Valores;
        f.d->v = m_leidas.row(f.leida);
        f.d->clave = f.d->v; // shared until one of them changes
        f.leida = -1;
    }
    return f.d->v;
}

QVariant GridEX::celda(int indice, int col) const
{
    const Fila &f = m_filas[indice];
    if (f.leida < 0)
        return f.d->v.value(col - 1);
    return col >= 1 && col <= m_leidas.columnCount() ? m_leidas.value(f.leida, col - 1) : QVariant();
}

void GridEX::Limpiar()
{
    m_filas.clear();
    m_leidas.clear();
    reconstruir();
    emit filaCambiada(0);
}

// ---------------------------------------------------------------- display

QString GridEX::mostrar(int col, const QVariant &v) const
{
    if (!v.isValid() || v.isNull())
        return {};
    switch (m_columnas.value(col - 1).formato) {
    case Formato::Importe: {
        if (esNumero(v))
            return Numeros::Formato_Importe(v.toDouble());
        bool ok = false;
        const double d = v.toString().toDouble(&ok);
        return ok ? Numeros::Formato_Importe(d) : v.toString();
    }
    case Formato::Entero: {
        bool ok = false;
        const double d = v.toDouble(&ok);
        return ok ? Numeros::Formato_Entero(qRound64(d)) : v.toString();
    }
    case Formato::Fecha: {
        const QString t = Fechas::De_Base(v);
        return t.isEmpty() ? v.toString() : t;
    }
    case Formato::Casilla:
        return {};
    case Formato::Texto:
        break;
    }
    if (v.typeId() == QMetaType::Double)
        return QString::number(v.toDouble(), 'g', 15);
    return v.toString();
}

const GridEX::Condicion *GridEX::condicionDe(int indice) const
{
    for (const Condicion &c : m_condiciones)
        if (iguales(celda(indice, c.col), c.valor))
            return &c;
    return nullptr;
}

void GridEX::pintarFila(int indice)
{
    m_modelo->filaCambiada(int(m_vista.indexOf(indice)));
}

void GridEX::pintarTodo()
{
    m_modelo->todoCambiado();
}

void GridEX::reconstruir()
{
    m_modelo->empezarCarga();
    QVector<int> orden(m_filas.size());
    std::iota(orden.begin(), orden.end(), 0);
    auto ordenar = [this, &orden](const QVector<Clave> &claves) {
        std::stable_sort(orden.begin(), orden.end(), [this, &claves](int a, int b) {
            for (const Clave &k : claves) {
                const int r = comparar(valores(a).value(k.col - 1), valores(b).value(k.col - 1));
                if (r != 0)
                    return k.ascendente ? r < 0 : r > 0;
            }
            return false;
        });
    };
    if (!m_orden.isEmpty())
        ordenar(m_orden);
    const bool agrupada = !m_grupos.isEmpty() && valido(m_grupos.first().col);
    if (agrupada)
        ordenar({m_grupos.first()});
    m_vista = std::move(orden);

    // Consecutive rows with one value of the group column make a group: "Title: value (count)".
    QVector<Modelo::Grupo> grupos;
    if (agrupada) {
        const int gc = m_grupos.first().col;
        const QString titulo = m_columnas[gc - 1].titulo;
        const QString prefijo = titulo.isEmpty() ? QString() : titulo + QStringLiteral(": ");
        for (int p = 0; p < m_vista.size(); ++p) {
            const QVariant &v = valores(m_vista[p])[gc - 1];
            if (grupos.isEmpty() || comparar(v, valores(m_vista[p - 1])[gc - 1]) != 0)
                grupos.append({prefijo + mostrar(gc, v), p, 0});
            ++grupos.last().cuantas;
        }
        for (Modelo::Grupo &g : grupos)
            g.texto += QStringLiteral(" (%1)").arg(g.cuantas);
    }
    const int nGrupos = int(grupos.size());
    m_modelo->terminarCarga(std::move(grupos), agrupada ? int(m_vista.size()) : 0,
                            m_enLinea && m_permitirAnadir && columnas() > 0);
    for (int g = 0; g < nGrupos; ++g)
        setFirstColumnSpanned(g, QModelIndex(), true);
    setRootIsDecorated(agrupada);
    if (agrupada)
        expandAll();
    aplicarColumnas();
    if (!m_vista.isEmpty())
        setFilaActual(1);
}

void GridEX::actualizarLineaNueva()
{
    m_modelo->setLineaNueva(m_enLinea && m_permitirAnadir && columnas() > 0);
}

void GridEX::aplicarColumnas()
{
    for (int c = 0; c < columnas(); ++c) {
        const Columna &col = m_columnas[c];
        if (col.anchoPx >= 0)
            QTreeView::setColumnWidth(c, col.anchoPx);
        ocultarColumna(c);
    }
}

void GridEX::ocultarColumna(int c)
{
    const Columna &col = m_columnas[c];
    if (c != 0) {
        setColumnHidden(c, !col.visible);
        return;
    }
    // Group rows span the view from the first column and show only its cell: a hidden first
    // column keeps its place with no width, so the group rows still show.
    setColumnHidden(0, false);
    if (!col.visible) {
        header()->setMinimumSectionSize(0);
        QTreeView::setColumnWidth(0, 0);
    } else if (header()->sectionSize(0) == 0) {
        QTreeView::setColumnWidth(0, col.anchoPx >= 0 ? col.anchoPx : header()->defaultSectionSize());
    }
}

int GridEX::indiceDe(const QModelIndex &index) const
{
    const int p = m_modelo->posicion(index);
    return p >= 0 ? m_vista[p] : p;
}

int GridEX::indiceActual() const
{
    return indiceDe(currentIndex());
}

QModelIndex GridEX::modeloDe(int posicion, int col) const
{
    return m_modelo->indiceDePosicion(posicion, col);
}

// ---------------------------------------------------------------- columns

QString GridEX::nombreColumna(int col) const
{
    return m_nombres.value(col - 1);
}

int GridEX::columnaDe(const QString &nombre) const
{
    for (int i = 0; i < m_nombres.size(); ++i)
        if (m_nombres[i].compare(nombre, Qt::CaseInsensitive) == 0)
            return i + 1;
    return 0;
}

void GridEX::setTitulo(int col, const QString &titulo)
{
    if (!valido(col))
        return;
    m_columnas[col - 1].titulo = titulo;
    // Told to the header alone: through the model the view would lay out every row again.
    header()->headerDataChanged(Qt::Horizontal, col - 1, col - 1);
}

QString GridEX::titulo(int col) const
{
    return valido(col) ? m_columnas[col - 1].titulo : QString();
}

void GridEX::setAnchoTwips(int col, int twips)
{
    setAnchoPixeles(col, Ventanas::Twips_A_Pixeles(twips));
}

void GridEX::setAnchoPixeles(int col, int pixeles)
{
    if (!valido(col))
        return;
    m_columnas[col - 1].anchoPx = std::max(0, pixeles);
    QTreeView::setColumnWidth(col - 1, m_columnas[col - 1].anchoPx);
    ocultarColumna(col - 1);
}

int GridEX::anchoTwips(int col) const
{
    return valido(col) ? Ventanas::Pixeles_A_Twips(QTreeView::columnWidth(col - 1)) : 0;
}

void GridEX::ajustarAlContenido(int col)
{
    if (!valido(col))
        return;
    resizeColumnToContents(col - 1);
    m_columnas[col - 1].anchoPx = QTreeView::columnWidth(col - 1);
}

int GridEX::sizeHintForColumn(int column) const
{
    // Plain text columns are measured on the font, far quicker on long lists than sizing every
    // cell through the style; group rows and tick boxes keep the view's own measure.
    if (m_vista.isEmpty() || !m_grupos.isEmpty() || m_columnas.value(column).formato == Formato::Casilla)
        return QTreeView::sizeHintForColumn(column);
    ensurePolished();
    return anchoTexto(column + 1);
}

int GridEX::anchoTexto(int col) const
{
    // The rows a view measures: up to 1,000 from the first one shown.
    const int kMuestra = 1000;
    const int total = int(m_vista.size());
    const QModelIndex arriba = indexAt(QPoint(0, 0));
    const int primera = arriba.isValid() ? arriba.row() : 0;
    const int desde = std::max(0, std::min(primera, total - kMuestra));
    const int hasta = std::min(total, desde + kMuestra);

    // A text is at most as wide as its letters side by side, which costs little to add up; only
    // the texts whose sum could pass the widest one measured so far are measured whole, so a
    // text that repeats is measured once at most.
    const QFontMetricsF medidas(font());
    std::array<qreal, 256> letra;
    letra.fill(-1);
    QVector<QPair<qreal, QString>> textos;
    textos.reserve(hasta - desde);
    for (int p = desde; p < hasta; ++p) {
        const QString t = mostrar(col, celda(m_vista[p], col));
        qreal cota = 0;
        for (const QChar c : t) {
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
        return a.first < b.first || (a.first == b.first && a.second > b.second);
    };
    std::make_heap(textos.begin(), textos.end(), despues);
    qreal ancho = 0;
    QString medido;
    for (auto fin = textos.end(); fin != textos.begin(); --fin) {
        std::pop_heap(textos.begin(), fin, despues);
        const auto &[cota, t] = *(fin - 1);
        if (cota <= ancho + 0.01)
            break;
        if (!medido.isNull() && medido == t)
            continue;
        ancho = std::max(ancho, medidas.horizontalAdvance(t));
        medido = t;
    }
    const int margen = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    return qCeil(ancho) + 2 * margen;
}

void GridEX::setColumnaVisible(int col, bool visible)
{
    if (!valido(col))
        return;
    m_columnas[col - 1].visible = visible;
    ocultarColumna(col - 1);
}

bool GridEX::columnaVisible(int col) const
{
    return valido(col) && m_columnas[col - 1].visible;
}

void GridEX::setAlineacion(int col, Qt::Alignment alineacion)
{
    if (!valido(col))
        return;
    m_columnas[col - 1].alineacion = alineacion;
    m_columnas[col - 1].alineacionFijada = true;
    pintarTodo();
}

void GridEX::setFormato(int col, Formato formato)
{
    if (!valido(col))
        return;
    m_columnas[col - 1].formato = formato;
    // Rows are drawn again: text, tick and the default alignment of the format.
    pintarTodo();
}

void GridEX::setLongitudMaxima(int col, int caracteres)
{
    if (valido(col))
        m_columnas[col - 1].longitud = caracteres;
}

// ---------------------------------------------------------------- order and groups

void GridEX::limpiarOrden()
{
    m_orden.clear();
}

void GridEX::anadirOrden(int col, bool ascendente)
{
    if (!valido(col))
        return;
    m_orden << Clave{col, ascendente};
    reconstruir();
}

void GridEX::limpiarGrupos()
{
    m_grupos.clear();
    reconstruir();
}

void GridEX::anadirGrupo(int col, bool ascendente)
{
    if (!valido(col))
        return;
    m_grupos << Clave{col, ascendente};
    reconstruir();
}

// ---------------------------------------------------------------- reading

int GridEX::filaActual() const
{
    const int i = indiceActual();
    return i >= 0 ? int(m_vista.indexOf(i)) + 1 : 0;
}

void GridEX::setFilaActual(int fila)
{
    if (fila < 1 || fila > filas())
        return;
    const int col = std::max(0, currentIndex().column());
    const QModelIndex i = modeloDe(fila - 1, col);
    selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect
                                             | QItemSelectionModel::Rows);
    scrollTo(i);
}

bool GridEX::enCabeceraDeGrupo() const
{
    return currentIndex().isValid() && indiceActual() == kCabecera;
}

bool GridEX::filaActualSeleccionada() const
{
    return filaActual() > 0 && selectionModel()->isRowSelected(currentIndex().row(),
                                                                currentIndex().parent());
}

QVariant GridEX::valor(int col) const
{
    const int i = indiceActual();
    return i >= 0 ? celda(i, col) : QVariant();
}

QVariant GridEX::valor(int fila, int col) const
{
    if (fila < 1 || fila > filas())
        return {};
    return celda(m_vista[fila - 1], col);
}

QString GridEX::textoMostrado(int fila, int col) const
{
    return modeloDe(fila - 1, col - 1).data().toString();
}

int GridEX::buscarFila(int col, const QVariant &v) const
{
    for (int p = 0; p < m_vista.size(); ++p)
        if (iguales(celda(m_vista[p], col), v))
            return p + 1;
    return 0;
}

void GridEX::siguienteFila()
{
    const int f = filaActual();
    if (f < filas())
        setFilaActual(f + 1);
    else if (m_enLinea && m_permitirAnadir && m_modelo->rowCount() > 0) {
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
    for (int p = 0; p < m_vista.size(); ++p) {
        const QModelIndex i = modeloDe(p);
        if (selectionModel()->isRowSelected(i.row(), i.parent()))
            r << p + 1;
    }
    return r;
}

// ---------------------------------------------------------------- colours

void GridEX::anadirCondicion(int col, const QVariant &valor, const QColor &fondo,
                             const QColor &texto)
{
    m_condiciones << Condicion{col, valor, fondo, texto};
    pintarTodo();
}

void GridEX::limpiarCondiciones()
{
    m_condiciones.clear();
    pintarTodo();
}

QColor GridEX::colorFondo(int fila) const
{
    const QVariant b = modeloDe(fila - 1).data(Qt::BackgroundRole);
    return b.isValid() ? b.value<QBrush>().color() : QColor();
}

QColor GridEX::colorTexto(int fila) const
{
    const QVariant b = modeloDe(fila - 1).data(Qt::ForegroundRole);
    return b.isValid() ? b.value<QBrush>().color() : QColor();
}

void GridEX::setColoresSeleccion(const QColor &fondo, const QColor &texto)
{
    m_seleccionFondo = fondo;
    m_seleccionTexto = texto;
    viewport()->update();
}

// ---------------------------------------------------------------- writing

void GridEX::setTablaEdicion(const QString &tabla, const QStringList &columnasClave)
{
    m_tabla = tabla;
    m_claves = columnasClave;
}

void GridEX::setEdicionEnLinea(bool activa)
{
    m_enLinea = activa;
    actualizarLineaNueva();
}

void GridEX::setValorInicial(int col, const QVariant &valor)
{
    if (valido(col))
        m_iniciales[col - 1] = valor;
}

int GridEX::empezarFilaNueva()
{
    Fila f;
    f.d = new Valores;
    f.d->v = m_iniciales;
    f.d->v.resize(columnas());
    f.nueva = true;
    f.pendiente = true;
    m_filas << f;
    const int indice = int(m_filas.size()) - 1;
    m_modelo->anadirSuelta(indice);
    return indice;
}

bool GridEX::nuevaFila()
{
    if (!m_permitirAnadir || columnas() == 0)
        return false;
    const int indice = empezarFilaNueva();
    m_volviendo = true;
    setCurrentIndex(modeloDe(int(m_vista.size()) - 1, 0));
    m_volviendo = false;
    emit filaCambiada(int(m_vista.indexOf(indice)) + 1);
    return true;
}

bool GridEX::setValor(int col, const QVariant &v)
{
    if (!valido(col))
        return false;
    int i = indiceActual();
    if (i == kLineaNueva && m_permitirAnadir && currentIndex().isValid())
        i = empezarFilaNueva();
    if (i < 0)
        return false;
    valores(i)[col - 1] = v;
    m_filas[i].pendiente = true;
    pintarFila(i);
    return true;
}

bool GridEX::filaPendiente() const
{
    const int i = indiceActual();
    return i >= 0 && m_filas[i].pendiente;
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

QVariant GridEX::convertir(int col, const QVariant &valor) const
{
    if (valor.typeId() != QMetaType::QString)
        return valor;
    const QString t = valor.toString();
    if (t.trimmed().isEmpty())
        return m_columnas[col - 1].formato == Formato::Texto ? QVariant(t) : QVariant();
    switch (m_columnas[col - 1].formato) {
    case Formato::Importe:
    case Formato::Entero:
        return Numeros::Es_Numerico(t) ? QVariant(Numeros::Leer_Numero(t)) : valor;
    case Formato::Fecha:
        return Fechas::Valida(t) ? Fechas::A_Base(t) : valor;
    default:
        return valor;
    }
}

bool GridEX::celdaEditada(const QModelIndex &index, const QVariant &valor)
{
    int i = indiceDe(index);
    if (i == kCabecera)
        return false;
    const int col = index.column() + 1;
    QVariant v = valor;
    bool cancelar = false;
    if (m_antesDeColumna)
        m_antesDeColumna(col, v, cancelar);
    if (cancelar)
        return false;
    if (i == kLineaNueva) {
        if (!m_permitirAnadir)
            return false;
        i = empezarFilaNueva();
    }
    valores(i)[col - 1] = convertir(col, v);
    m_filas[i].pendiente = true;
    pintarFila(i);
    emit edicionTerminada(col);
    return true;
}

bool GridEX::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    const bool empieza = QTreeView::edit(index, trigger, event);
    if (empieza && trigger != QAbstractItemView::NoEditTriggers)
        emit edicionIniciada(index.column() + 1);
    return empieza;
}

void GridEX::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTreeView::currentChanged(current, previous);
    if (m_volviendo)
        return;
    const int antes = indiceDe(previous);
    const int ahora = indiceDe(current);
    if (previous.isValid() && antes == ahora && current.parent() == previous.parent()
        && current.row() == previous.row())
        return; // another column of the same row
    if (m_enLinea && !m_grabando && antes >= 0 && antes < m_filas.size()
        && m_filas[antes].pendiente && antes != ahora) {
        // Leaving a changed row writes it; a refused row keeps the cursor.
        const QPersistentModelIndex destino(current);
        m_volviendo = true;
        selectionModel()->setCurrentIndex(previous, QItemSelectionModel::ClearAndSelect
                                                        | QItemSelectionModel::Rows);
        m_volviendo = false;
        if (!grabar())
            return;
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
    if (i < 0 || m_grabando)
        return false;
    return escribir(i);
}

bool GridEX::columnasClave(QVector<int> &claves) const
{
    claves.clear();
    if (m_tabla.isEmpty() || m_claves.isEmpty()) {
        reportar(QStringLiteral("GridEX: no hay tabla o clave de edición."));
        return false;
    }
    for (const QString &k : m_claves) {
        const int col = columnaDe(k);
        if (col == 0) {
            reportar(QStringLiteral("GridEX: la columna clave %1 no está en la lista.").arg(k));
            return false;
        }
        claves << col;
    }
    return true;
}

db::Columns GridEX::claveDe(const QVector<int> &claves, const QVector<QVariant> &valores) const
{
    db::Columns c;
    for (int k : claves) {
        c.names << m_nombres[k - 1];
        c.values << valores[k - 1];
    }
    return c;
}

bool GridEX::escribir(int indice)
{
    valores(indice); // a row still packed is written from its unpacked values and key
    Fila &f = m_filas[indice];
    if (f.nueva ? !m_permitirAnadir : !m_permitirModificar)
        return false;
    bool cancelar = false;
    m_grabando = true;
    if (f.nueva && m_antesDeInsertar)
        m_antesDeInsertar(cancelar);
    if (!cancelar && m_antesDeGrabar)
        m_antesDeGrabar(cancelar);
    m_grabando = false;
    if (cancelar)
        return false;

    QVector<int> claves;
    if (!columnasClave(claves))
        return false;
    EscritorFilas escritor(m_ruta, m_tabla);
    QVector<int> posiciones; // grid columns (from 0) that are columns of the table
    QStringList nombres;
    if (!escritor.abierto() || !escritor.columnasDeLaTabla(m_nombres, posiciones, nombres)) {
        reportar(escritor.error());
        return false;
    }
    db::Columns fila;
    for (int k = 0; k < posiciones.size(); ++k) {
        const QVariant &v = f.d->v[posiciones[k]];
        if (f.nueva && (!v.isValid() || v.isNull()))
            continue; // the column default applies
        fila.names << nombres[k];
        fila.values << v;
    }
    qint64 id = 0;
    if (!(f.nueva ? escritor.inserta(fila, &id) : escritor.cambia(fila, claveDe(claves, f.d->clave)))) {
        reportar(escritor.error());
        return false;
    }
    if (f.nueva && claves.size() == 1 && !f.d->v[claves[0] - 1].isValid())
        f.d->v[claves[0] - 1] = qlonglong(id);

    // Read the row back, so the list shows the defaults and conversions of the table.
    QVariantList leida;
    if (escritor.relee(nombres, claveDe(claves, f.d->v), leida)) {
        for (int k = 0; k < posiciones.size(); ++k)
            f.d->v[posiciones[k]] = leida.value(k);
    }
    f.d->clave = f.d->v;
    f.nueva = false;
    f.pendiente = false;
    pintarFila(indice);
    emit filaGrabada();
    return true;
}

bool GridEX::borrar()
{
    const int i = indiceActual();
    if (i < 0 || !m_permitirBorrar)
        return false;
    return borrarIndice(i);
}

bool GridEX::borrarIndice(int indice)
{
    valores(indice); // a row still packed is deleted by its key as read
    if (!m_filas[indice].nueva) {
        QVector<int> claves;
        if (!columnasClave(claves))
            return false;
        EscritorFilas escritor(m_ruta, m_tabla);
        if (!escritor.abierto() || !escritor.borra(claveDe(claves, m_filas[indice].d->clave))) {
            reportar(escritor.error());
            return false;
        }
    }
    const int pos = filaActual();
    m_filas.remove(indice);
    m_volviendo = true;
    reconstruir();
    if (filas() > 0)
        setFilaActual(std::min(std::max(pos, 1), filas()));
    m_volviendo = false;
    emit filaBorrada();
    emit filaCambiada(filaActual());
    return true;
}

void GridEX::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Delete && m_enLinea && m_permitirBorrar && indiceActual() >= 0
        && state() != QAbstractItemView::EditingState) {
        const bool castellano = Textos::Letra_Idioma() == QStringLiteral("C");
        clsMensaje m(this);
        if (m.Mostrar(castellano ? QStringLiteral("Borrar") : QStringLiteral("Ezabatu"),
                      castellano ? QStringLiteral("¿Desea borrar la fila seleccionada?")
                                 : QStringLiteral("Hautatutako errenkada ezabatu nahi duzu?"),
                      clsMensaje::Pregunta, clsMensaje::SiNo, Textos::Letra_Idioma())
            == clsMensaje::Si)
            borrar();
        return;
    }
    QTreeView::keyPressEvent(event);
}
