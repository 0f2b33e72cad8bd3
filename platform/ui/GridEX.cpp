#include "platform/ui/GridEX.h"
#include "libs/common/Fechas.h"
#include "libs/common/Numeros.h"
#include "libs/common/Textos.h"
#include "platform/db/Connection.h"
#include "platform/db/TextCollation.h"
#include "platform/sys/ErrorReporter.h"
#include "platform/ui/Ventanas.h"
#include "platform/ui/clsMensaje.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardItemModel>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

constexpr int kRolFila = Qt::UserRole + 1;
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

QVariant limpio(const QVariant &v)
{
    return v.isNull() ? QVariant() : v;
}

} // namespace

// The model calls the grid for every value the user types, so the hooks can refuse it.
class GridEX::Modelo : public QStandardItemModel {
public:
    explicit Modelo(GridEX *g) : QStandardItemModel(g), m_grid(g) {}

    // A whole list is loaded as one reset: the view hears nothing row by row, which keeps the
    // load of a long list linear.
    void empezarCarga()
    {
        beginResetModel();
        blockSignals(true);
    }
    void terminarCarga()
    {
        blockSignals(false);
        endResetModel();
    }

    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        if (role == Qt::EditRole)
            return m_grid->celdaEditada(index, value);
        return QStandardItemModel::setData(index, value, role);
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        Qt::ItemFlags f = QStandardItemModel::flags(index) & ~Qt::ItemIsEditable;
        if (!m_grid->m_enLinea || !index.isValid())
            return f;
        const int i = m_grid->indiceDe(index);
        const int col = index.column() + 1;
        if (m_grid->m_columnas.value(col - 1).formato == Formato::Casilla)
            return f;
        if ((i >= 0 && (m_grid->m_permitirModificar || m_grid->m_filas[i].nueva))
            || (i == kLineaNueva && m_grid->m_permitirAnadir))
            f |= Qt::ItemIsEditable;
        return f;
    }

private:
    GridEX *m_grid;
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
};

GridEX::GridEX(QWidget *parent) : QTreeView(parent), m_modelo(new Modelo(this))
{
    setObjectName(QStringLiteral("GridEX"));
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
    QStringList nombres;
    QVector<Fila> filas;
    bool bien = true;
    if (!m_sql.trimmed().isEmpty()) {
        db::Connection c;
        db::Error e;
        bien = c.open(m_ruta, &e);
        for (const auto &a : std::as_const(m_adjuntas))
            bien = bien && c.attach(a.second, a.first, &e); // (alias, path)
        if (bien) {
            QSqlQuery q(c.database());
            bien = c.query(q, m_sql, m_parametros, &e);
            if (bien) {
                const QSqlRecord r = q.record();
                for (int i = 0; i < r.count(); ++i)
                    nombres << r.fieldName(i);
                while (q.next()) {
                    Fila f;
                    f.v.resize(r.count());
                    for (int i = 0; i < r.count(); ++i)
                        f.v[i] = limpio(q.value(i));
                    filas << f;
                }
            }
        }
        if (!bien)
            reportar(e.text());
    }
    if (nombres != m_nombres) {
        m_nombres = nombres;
        m_columnas = QVector<Columna>(nombres.size());
        for (int i = 0; i < nombres.size(); ++i)
            m_columnas[i].titulo = nombres[i];
        m_iniciales = QVector<QVariant>(nombres.size());
    }
    m_filas = filas;
    for (Fila &f : m_filas)
        f.clave = f.v;
    reconstruir();
    if (filas.isEmpty())
        emit filaCambiada(0);
    return bien;
}

void GridEX::Limpiar()
{
    m_filas.clear();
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

QList<QStandardItem *> GridEX::itemsDe(int indice)
{
    QList<QStandardItem *> items;
    const Fila *f = indice >= 0 ? &m_filas[indice] : nullptr;
    QColor fondo, texto;
    if (f) {
        for (const Condicion &c : m_condiciones) {
            if (iguales(f->v.value(c.col - 1), c.valor)) {
                fondo = c.fondo;
                texto = c.texto;
                break;
            }
        }
    } else {
        fondo = kFondoLineaNueva;
    }
    for (int c = 1; c <= columnas(); ++c) {
        auto *it = new QStandardItem;
        it->setData(indice, kRolFila);
        const Columna &col = m_columnas[c - 1];
        if (f) {
            it->setData(mostrar(c, f->v[c - 1]), Qt::DisplayRole);
            if (col.formato == Formato::Casilla)
                it->setData(f->v[c - 1].toDouble() != 0 ? Qt::Checked : Qt::Unchecked,
                            Qt::CheckStateRole);
        }
        Qt::Alignment a = col.alineacion;
        if (!col.alineacionFijada)
            a = col.formato == Formato::Importe ? Qt::AlignRight : Qt::AlignLeft;
        it->setData(int(a | Qt::AlignVCenter), Qt::TextAlignmentRole);
        if (fondo.isValid())
            it->setData(QBrush(fondo), Qt::BackgroundRole);
        if (texto.isValid())
            it->setData(QBrush(texto), Qt::ForegroundRole);
        items << it;
    }
    return items;
}

void GridEX::pintarFila(int indice)
{
    const int pos = int(m_vista.indexOf(indice));
    if (pos < 0)
        return;
    const QModelIndex primera = m_indices[pos];
    const QList<QStandardItem *> nuevos = itemsDe(indice);
    for (int c = 0; c < nuevos.size(); ++c) {
        QStandardItem *it = m_modelo->itemFromIndex(primera.siblingAtColumn(c));
        if (it) {
            for (int rol : {int(Qt::DisplayRole), int(Qt::CheckStateRole), int(Qt::BackgroundRole),
                            int(Qt::ForegroundRole), int(Qt::TextAlignmentRole), kRolFila})
                it->setData(nuevos[c]->data(rol), rol);
        }
        delete nuevos[c];
    }
}

void GridEX::reconstruir()
{
    m_modelo->clear();
    m_modelo->setColumnCount(columnas());
    QStringList titulos;
    for (const Columna &c : m_columnas)
        titulos << c.titulo;
    m_modelo->setHorizontalHeaderLabels(titulos);

    QVector<int> orden(m_filas.size());
    std::iota(orden.begin(), orden.end(), 0);
    auto ordenar = [this, &orden](const QVector<Clave> &claves) {
        std::stable_sort(orden.begin(), orden.end(), [this, &claves](int a, int b) {
            for (const Clave &k : claves) {
                const int r = comparar(m_filas[a].v.value(k.col - 1), m_filas[b].v.value(k.col - 1));
                if (r != 0)
                    return k.ascendente ? r < 0 : r > 0;
            }
            return false;
        });
    };
    ordenar(m_orden);
    const bool agrupada = !m_grupos.isEmpty() && valido(m_grupos.first().col);
    if (agrupada)
        ordenar({m_grupos.first()});

    m_vista.clear();
    m_indices.clear();
    // Rows are placed first and their persistent indexes made afterwards, all at once.
    QVector<QPair<int, int>> sitios; // (group row or -1, row)
    QVector<int> filasGrupo;
    static_cast<Modelo *>(m_modelo)->empezarCarga();
    QStandardItem *grupo = nullptr;
    QVariant valorGrupo;
    int enGrupo = 0;
    auto cerrarGrupo = [&] {
        if (grupo)
            grupo->setText(grupo->text() + QStringLiteral(" (%1)").arg(enGrupo));
    };
    for (int i : orden) {
        QStandardItem *padre = m_modelo->invisibleRootItem();
        if (agrupada) {
            const int gc = m_grupos.first().col;
            const QVariant v = m_filas[i].v.value(gc - 1);
            if (!grupo || comparar(v, valorGrupo) != 0) {
                cerrarGrupo();
                const QString titulo = m_columnas[gc - 1].titulo;
                grupo = new QStandardItem((titulo.isEmpty() ? QString() : titulo + QStringLiteral(": "))
                                          + mostrar(gc, v));
                grupo->setData(kCabecera, kRolFila);
                grupo->setData(QBrush(kFondoCabecera), Qt::BackgroundRole);
                QFont negrita = font();
                negrita.setBold(true);
                grupo->setFont(negrita);
                QList<QStandardItem *> fila{grupo};
                for (int c = 1; c < columnas(); ++c) {
                    auto *vacio = new QStandardItem;
                    vacio->setData(kCabecera, kRolFila);
                    fila << vacio;
                }
                m_modelo->appendRow(fila);
                filasGrupo << grupo->row();
                valorGrupo = v;
                enGrupo = 0;
            }
            padre = grupo;
            ++enGrupo;
        }
        padre->appendRow(itemsDe(i));
        m_vista << i;
        sitios << qMakePair(grupo ? grupo->row() : -1, padre->rowCount() - 1);
    }
    cerrarGrupo();
    static_cast<Modelo *>(m_modelo)->terminarCarga();
    m_indices.reserve(sitios.size());
    for (const auto &[g, r] : std::as_const(sitios))
        m_indices << QPersistentModelIndex(m_modelo->index(r, 0, g < 0 ? QModelIndex() : m_modelo->index(g, 0)));
    for (int g : std::as_const(filasGrupo))
        setFirstColumnSpanned(g, QModelIndex(), true);
    setRootIsDecorated(agrupada);
    expandAll();
    actualizarLineaNueva();
    aplicarColumnas();
    if (!m_vista.isEmpty())
        setFilaActual(1);
}

void GridEX::actualizarLineaNueva()
{
    const int ultima = m_modelo->rowCount() - 1;
    const bool hay = ultima >= 0 && m_modelo->item(ultima)
                     && m_modelo->item(ultima)->data(kRolFila).toInt() == kLineaNueva;
    const bool debe = m_enLinea && m_permitirAnadir && columnas() > 0;
    if (hay && !debe)
        m_modelo->removeRow(ultima);
    else if (!hay && debe)
        m_modelo->appendRow(itemsDe(kLineaNueva));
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
    if (!index.isValid())
        return kCabecera;
    return index.siblingAtColumn(0).data(kRolFila).toInt();
}

int GridEX::indiceActual() const
{
    return indiceDe(currentIndex());
}

QModelIndex GridEX::modeloDe(int posicion, int col) const
{
    if (posicion < 0 || posicion >= m_indices.size())
        return {};
    return QModelIndex(m_indices[posicion]).siblingAtColumn(col);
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
    m_modelo->setHeaderData(col - 1, Qt::Horizontal, titulo);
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
    for (int p = 0; p < m_indices.size(); ++p)
        if (QStandardItem *it = m_modelo->itemFromIndex(modeloDe(p, col - 1)))
            it->setData(int(alineacion | Qt::AlignVCenter), Qt::TextAlignmentRole);
}

void GridEX::setFormato(int col, Formato formato)
{
    if (!valido(col))
        return;
    m_columnas[col - 1].formato = formato;
    // Rows are drawn again: text, tick and the default alignment of the format.
    for (int i : m_vista)
        pintarFila(i);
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
    return i >= 0 ? m_filas[i].v.value(col - 1) : QVariant();
}

QVariant GridEX::valor(int fila, int col) const
{
    if (fila < 1 || fila > filas())
        return {};
    return m_filas[m_vista[fila - 1]].v.value(col - 1);
}

QString GridEX::textoMostrado(int fila, int col) const
{
    return modeloDe(fila - 1, col - 1).data().toString();
}

int GridEX::buscarFila(int col, const QVariant &v) const
{
    for (int p = 0; p < m_vista.size(); ++p)
        if (iguales(m_filas[m_vista[p]].v.value(col - 1), v))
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
    for (int p = 0; p < m_indices.size(); ++p) {
        const QModelIndex i(m_indices[p]);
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
    for (int i : m_vista)
        pintarFila(i);
}

void GridEX::limpiarCondiciones()
{
    m_condiciones.clear();
    for (int i : m_vista)
        pintarFila(i);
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
    f.v = m_iniciales;
    f.v.resize(columnas());
    f.nueva = true;
    f.pendiente = true;
    m_filas << f;
    const int indice = int(m_filas.size()) - 1;
    const int ultima = m_modelo->rowCount() - 1;
    QStandardItem *linea = ultima >= 0 ? m_modelo->item(ultima) : nullptr;
    if (linea && linea->data(kRolFila).toInt() == kLineaNueva) {
        for (int c = 0; c < columnas(); ++c)
            m_modelo->item(ultima, c)->setData(indice, kRolFila);
        m_vista << indice;
        m_indices << QPersistentModelIndex(m_modelo->index(ultima, 0));
        pintarFila(indice);
        m_modelo->appendRow(itemsDe(kLineaNueva));
    } else {
        m_modelo->appendRow(itemsDe(indice));
        m_vista << indice;
        m_indices << QPersistentModelIndex(m_modelo->index(m_modelo->rowCount() - 1, 0));
    }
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
    m_filas[i].v[col - 1] = v;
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
    m_filas[i].v[col - 1] = convertir(col, v);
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

QString GridEX::condicionClave(const QVector<int> &claves, const QVector<QVariant> &valores,
                               QVariantList &params) const
{
    QStringList partes;
    for (int k : claves) {
        partes << QStringLiteral("%1 IS ?").arg(m_nombres[k - 1]);
        params << valores[k - 1];
    }
    return partes.join(QStringLiteral(" AND "));
}

bool GridEX::ejecutarUnaFila(db::Connection &c, const QString &sql, const QVariantList &params) const
{
    db::Error e;
    db::Transaction t(c, &e);
    int afectadas = 0;
    if (!t.active() || !c.exec(sql, params, &e, &afectadas)) {
        reportar(e.text());
        return false;
    }
    // A key that finds no row (deleted meanwhile) or several is refused, never guessed.
    if (afectadas != 1) {
        reportar(QStringLiteral("%1 - No se ha encontrado la fila en la tabla %2.")
                     .arg(int(db::NoCurrentRecord))
                     .arg(m_tabla));
        return false;
    }
    if (!t.commit(&e)) {
        reportar(e.text());
        return false;
    }
    return true;
}

bool GridEX::escribir(int indice)
{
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
    db::Connection c;
    db::Error e;
    if (!c.open(m_ruta, &e)) {
        reportar(e.text());
        return false;
    }
    // Grid columns that are columns of the table.
    QSqlQuery q(c.database());
    QStringList columnasTabla;
    if (!c.query(q, QStringLiteral("SELECT name FROM pragma_table_info(?)"), {m_tabla}, &e)) {
        reportar(e.text());
        return false;
    }
    while (q.next())
        columnasTabla << q.value(0).toString();
    q.finish();
    QVector<int> cols; // 1-based grid columns written
    QStringList nombres;
    for (int col = 1; col <= columnas(); ++col) {
        for (const QString &t : columnasTabla) {
            if (t.compare(m_nombres[col - 1], Qt::CaseInsensitive) == 0) {
                cols << col;
                nombres << t;
                break;
            }
        }
    }

    QStringList puestas, marcas;
    QVariantList params;
    QString sql;
    if (f.nueva) {
        for (int k = 0; k < cols.size(); ++k) {
            const QVariant &v = f.v[cols[k] - 1];
            if (!v.isValid() || v.isNull())
                continue; // the column default applies
            puestas << nombres[k];
            marcas << QStringLiteral("?");
            params << v;
        }
        sql = puestas.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(m_tabla)
                                : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                      .arg(m_tabla, puestas.join(u','), marcas.join(u','));
    } else {
        for (int k = 0; k < cols.size(); ++k) {
            puestas << QStringLiteral("%1 = ?").arg(nombres[k]);
            params << f.v[cols[k] - 1];
        }
        sql = QStringLiteral("UPDATE %1 SET %2 WHERE ").arg(m_tabla, puestas.join(QStringLiteral(", ")));
        sql += condicionClave(claves, f.clave, params);
    }
    if (!ejecutarUnaFila(c, sql, params))
        return false;
    if (f.nueva && claves.size() == 1 && !f.v[claves[0] - 1].isValid())
        f.v[claves[0] - 1] = c.scalar(QStringLiteral("SELECT last_insert_rowid()"));

    // Read the row back, so the list shows the defaults and conversions of the table.
    QVariantList clave;
    const QString leer = QStringLiteral("SELECT %1 FROM %2 WHERE ").arg(nombres.join(u','), m_tabla)
                         + condicionClave(claves, f.v, clave);
    if (c.query(q, leer, clave, &e) && q.next()) {
        for (int k = 0; k < cols.size(); ++k)
            f.v[cols[k] - 1] = limpio(q.value(k));
    }
    q.finish();
    f.clave = f.v;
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
    if (!m_filas[indice].nueva) {
        QVector<int> claves;
        if (!columnasClave(claves))
            return false;
        db::Connection c;
        db::Error e;
        if (!c.open(m_ruta, &e)) {
            reportar(e.text());
            return false;
        }
        QVariantList params;
        const QString sql = QStringLiteral("DELETE FROM %1 WHERE ").arg(m_tabla)
                            + condicionClave(claves, m_filas[indice].clave, params);
        if (!ejecutarUnaFila(c, sql, params))
            return false;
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
        const bool castellano = ModUtil::Letra_Idioma() == QStringLiteral("C");
        clsMensaje m(this);
        if (m.Mostrar(castellano ? QStringLiteral("Borrar") : QStringLiteral("Ezabatu"),
                      castellano ? QStringLiteral("¿Desea borrar la fila seleccionada?")
                                 : QStringLiteral("Hautatutako errenkada ezabatu nahi duzu?"),
                      clsMensaje::Pregunta, clsMensaje::SiNo, ModUtil::Letra_Idioma())
            == clsMensaje::Si)
            borrar();
        return;
    }
    QTreeView::keyPressEvent(event);
}
