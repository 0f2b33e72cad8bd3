/*
 * Presents the rows read by a query as a tree for Qt views: plain rows at the top level, or group
 * headers with their rows beneath, and where allowed a blank line that starts a new row. Columns
 * are set before rows, and reconstruir then turns rows, order and groups into what the views see.
 * A row has a number in m_filas and a position in m_vista; an index carries internalId 0 at the
 * top level, or its group's number plus 1. An edit passes from setData to setValor and changes the
 * row's values, while its key stays as read until grabada replaces it.
 */
#include "platform/ui/GridModelo.h"
#include "platform/base/Fechas.h"
#include "platform/base/Numeros.h"
#include "platform/db/TextCollation.h"

#include <QBrush>
#include <QFont>

#include <algorithm>
#include <numeric>

namespace {

const QColor kFondoCabecera{224, 224, 224};
const QColor kFondoLineaNueva{240, 240, 240};

// Goes by the stored type, not the content: the text "12" is no number here, and a Bool is one.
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
    // Two Nulls are equal, so Null rows fall into one group and keep their relative order in a
    // stable sort.
    const bool na = !a.isValid() || a.isNull(), nb = !b.isValid() || b.isNull();
    if (na || nb)
        return na == nb ? 0 : (na ? -1 : 1);
    // A number against a text falls through to the text comparison, as both sides must be numeric
    // to compare by value.
    if (esNumero(a) && esNumero(b)) {
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    return db::compareText(a.toString(), b.toString());
}

// Whether a cell meets a searched or condition value; a Null cell meets only a Null.
bool iguales(const QVariant &valor, const QVariant &condicion)
{
    if (!valor.isValid() || valor.isNull())
        return !condicion.isValid() || condicion.isNull();
    // A Bool condition asks for zero or non-zero: a stored -1 meets true here, though comparar
    // would find -1 and 1 different.
    if (condicion.typeId() == QMetaType::Bool)
        return (valor.toDouble() != 0) == condicion.toBool();
    return comparar(valor, condicion) == 0;
}

} // namespace

GridModelo::GridModelo(QObject *parent) : QAbstractItemModel(parent) {}

// ---------------------------------------------------------------- loading

void GridModelo::setColumnas(const QStringList &nombres)
{
    m_nombres = nombres;
    m_columnas = QVector<Columna>(nombres.size());
    for (int i = 0; i < nombres.size(); ++i)
        m_columnas[i].titulo = nombres[i];
    // Initial values are dropped with the old columns, so setValorInicial has to be called after
    // this.
    m_iniciales = QVector<QVariant>(nombres.size());
    // The old rows have values for other columns. No signal goes out and m_vista still holds the
    // old row numbers, so reconstruir must follow before a view asks for data.
    vaciar();
}

// Takes over the table without copying its values: each row notes only its number in it, and
// valoresDe copies the values out on first need. As in setColumnas, the views learn of the rows
// through reconstruir.
void GridModelo::setFilas(db::RowTable &&leidas)
{
    QVector<Fila> filas(leidas.rowCount());
    for (int k = 0; k < filas.size(); ++k)
        filas[k].leida = k;
    m_leidas = std::move(leidas);
    m_filas = std::move(filas);
}

void GridModelo::vaciar()
{
    m_filas.clear();
    m_leidas.clear();
}

void GridModelo::reconstruir()
{
    beginResetModel();
    QVector<int> orden(m_filas.size());
    std::iota(orden.begin(), orden.end(), 0);
    // Sorts row numbers, not rows, so the numbers callers hold stay good. The first key that
    // differs decides; a key whose column does not exist reads as Null in both rows and decides
    // nothing.
    auto ordenar = [this, &orden](const QVector<Clave> &claves) {
        std::stable_sort(orden.begin(), orden.end(), [this, &claves](int a, int b) {
            for (const Clave &k : claves) {
                const int r = comparar(valoresDe(a).value(k.col - 1), valoresDe(b).value(k.col - 1));
                if (r != 0)
                    return k.ascendente ? r < 0 : r > 0;
            }
            return false;
        });
    };
    if (!m_orden.isEmpty())
        ordenar(m_orden);
    // Only the first group column makes headers.
    m_agrupada = !m_grupos.isEmpty() && valido(m_grupos.first().col);
    // The sort is stable, so rows within a group keep the order m_orden just gave them: ordered by
    // date and then grouped by client, each client's rows stay by date.
    if (m_agrupada)
        ordenar({m_grupos.first()});
    m_vista = std::move(orden);

    // Consecutive rows with one value of the group column make a group: "Title: value (count)".
    m_cabeceras.clear();
    if (m_agrupada) {
        const int gc = m_grupos.first().col;
        const QString titulo = m_columnas[gc - 1].titulo;
        const QString prefijo = titulo.isEmpty() ? QString() : titulo + QStringLiteral(": ");
        for (int p = 0; p < m_vista.size(); ++p) {
            const QVariant &v = valoresDe(m_vista[p])[gc - 1];
            // Sorting has put equal values side by side, so comparing with the previous row is
            // enough. Values A, A, B give a header at position 0 with two rows and one at position
            // 2 with one row. Texts that compareText holds equal share a header, titled with the
            // first row's value.
            if (m_cabeceras.isEmpty() || comparar(v, valoresDe(m_vista[p - 1])[gc - 1]) != 0)
                m_cabeceras.append({prefijo + mostrar(gc, v), p, 0});
            ++m_cabeceras.last().cuantas;
        }
        // The count is known only once the whole group has been walked, so it is added to the text
        // afterwards.
        for (Grupo &g : m_cabeceras)
            g.texto += QStringLiteral(" (%1)").arg(g.cuantas);
    }
    // Positions from here on sit at the top level. In a grouped list that is none yet, but a row
    // begun later is appended past this point and shows below the groups until the next
    // reconstruir.
    m_primeraSuelta = m_agrupada ? int(m_vista.size()) : 0;
    m_lineaNueva = m_enLinea && m_permitirAnadir && columnas() > 0;
    // The column count told to the views changes only inside a reset; indexes are checked against
    // it.
    m_mostradas = columnas();
    endResetModel();
}

// ---------------------------------------------------------------- columns

int GridModelo::columnaDe(const QString &nombre) const
{
    // Case is ignored and the first match wins. The result counts from 1, which leaves 0 to mean
    // that no column has the name.
    for (int i = 0; i < m_nombres.size(); ++i)
        if (m_nombres[i].compare(nombre, Qt::CaseInsensitive) == 0)
            return i + 1;
    return 0;
}

void GridModelo::setTitulo(int col, const QString &titulo)
{
    // Group headers copy the title when reconstruir builds them, so a later change reaches them
    // only at the next one.
    if (valido(col))
        m_columnas[col - 1].titulo = titulo;
}

QString GridModelo::titulo(int col) const
{
    return valido(col) ? m_columnas[col - 1].titulo : QString();
}

void GridModelo::setAnchoPixeles(int col, int pixeles)
{
    if (valido(col))
        m_columnas[col - 1].anchoPx = pixeles;
}

int GridModelo::anchoPixeles(int col) const
{
    return valido(col) ? m_columnas[col - 1].anchoPx : -1;
}

void GridModelo::setVisible(int col, bool visible)
{
    if (valido(col))
        m_columnas[col - 1].visible = visible;
}

bool GridModelo::visible(int col) const
{
    return valido(col) && m_columnas[col - 1].visible;
}

void GridModelo::setAlineacion(int col, Qt::Alignment alineacion)
{
    if (!valido(col))
        return;
    m_columnas[col - 1].alineacion = alineacion;
    // From now on data uses this alignment instead of the one that follows from the format.
    m_columnas[col - 1].alineacionFijada = true;
    todoCambiado();
}

void GridModelo::setFormato(int col, Formato formato)
{
    if (!valido(col))
        return;
    m_columnas[col - 1].formato = formato;
    // Rows are drawn again: text, tick and the default alignment of the format.
    todoCambiado();
}

GridModelo::Formato GridModelo::formato(int col) const
{
    // A column out of range yields the format of a default Columna instead of failing.
    return m_columnas.value(col - 1).formato;
}

void GridModelo::setLongitudMaxima(int col, int caracteres)
{
    if (valido(col))
        m_columnas[col - 1].longitud = caracteres;
}

int GridModelo::longitudMaxima(int col) const
{
    return m_columnas.value(col - 1).longitud;
}

// ---------------------------------------------------------------- order and groups

void GridModelo::anadirOrden(int col, bool ascendente)
{
    // Keys apply in the order added, and only when reconstruir next runs.
    m_orden << Clave{col, ascendente};
}

void GridModelo::anadirGrupo(int col, bool ascendente)
{
    m_grupos << Clave{col, ascendente};
}

// ---------------------------------------------------------------- rows

QVector<QVariant> &GridModelo::valoresDe(int indice) const
{
    Fila &f = m_filas[indice];
    // A row still in the read table gets its own copy here, once; leida at -1 marks it as copied.
    // It must be cleared last, since it says which table row to copy. The key starts equal to the
    // values and setValor leaves it alone, so an update can still find the stored row by what was
    // read.
    if (f.leida >= 0) {
        f.d = new Valores;
        f.d->v = m_leidas.row(f.leida);
        f.d->clave = f.d->v; // shared until one of them changes
        f.leida = -1;
    }
    return f.d->v;
}

const QVector<QVariant> &GridModelo::valores(int indice) const
{
    return valoresDe(indice);
}

const QVector<QVariant> &GridModelo::clave(int indice) const
{
    // Called for its effect: a row still in the read table has no key of its own until it is
    // copied out.
    valoresDe(indice);
    return m_filas[indice].d->clave;
}

// Reads one cell without copying the row out of the read table, so painting and searching leave
// untouched rows there. A column out of range gives an invalid value.
QVariant GridModelo::celda(int indice, int col) const
{
    const Fila &f = m_filas[indice];
    if (f.leida < 0)
        return f.d->v.value(col - 1);
    return col >= 1 && col <= m_leidas.columnCount() ? m_leidas.value(f.leida, col - 1) : QVariant();
}

// Searches in the order shown and returns the position from 1, or 0 when no row matches.
int GridModelo::buscar(int col, const QVariant &valor) const
{
    for (int p = 0; p < m_vista.size(); ++p)
        if (iguales(celda(m_vista[p], col), valor))
            return p + 1;
    return 0;
}

QString GridModelo::mostrar(int col, const QVariant &v) const
{
    if (!v.isValid() || v.isNull())
        return {};
    switch (m_columnas.value(col - 1).formato) {
    case Formato::Importe: {
        if (esNumero(v))
            return Numeros::Formato_Importe(v.toDouble());
        bool ok = false;
        // A text that parses as a number is shown as an amount; other text is shown as stored, so
        // nothing is hidden.
        const double d = v.toString().toDouble(&ok);
        return ok ? Numeros::Formato_Importe(d) : v.toString();
    }
    case Formato::Entero: {
        bool ok = false;
        const double d = v.toDouble(&ok);
        // Rounded for display only: 2.6 shows as 3 and stays 2.6 in the row.
        return ok ? Numeros::Formato_Entero(qRound64(d)) : v.toString();
    }
    case Formato::Fecha: {
        const QString t = Fechas::De_Base(v);
        return t.isEmpty() ? v.toString() : t;
    }
    // The tick is drawn through Qt::CheckStateRole in data, so the cell has no text.
    case Formato::Casilla:
        return {};
    case Formato::Texto:
        break;
    }
    // Fifteen digits hide binary noise: 0.1 + 0.2 shows as 0.3, not 0.30000000000000004.
    if (v.typeId() == QMetaType::Double)
        return QString::number(v.toDouble(), 'g', 15);
    return v.toString();
}

int GridModelo::indiceDe(const QModelIndex &index) const
{
    const int p = posicion(index);
    // The negative markers kCabecera and kLineaNueva pass through unchanged, so callers must test
    // for them before indexing m_filas.
    return p >= 0 ? m_vista[p] : p;
}

QModelIndex GridModelo::indiceDePosicion(int p, int col) const
{
    if (p < 0 || p >= m_vista.size() || col < 0 || col >= m_mostradas)
        return {};
    if (p >= m_primeraSuelta)
        return createIndex(int(m_cabeceras.size()) + p - m_primeraSuelta, col, quintptr(0));
    // The group holding p is the one before the first that starts after p. With groups starting at
    // 0, 3 and 5, position 4 finds the one at 5 and steps back to the one at 3, giving row 1 with
    // internalId 2. The first group starts at 0, so the step back always lands on a group.
    const auto g = std::upper_bound(m_cabeceras.cbegin(), m_cabeceras.cend(), p,
                                    [](int x, const Grupo &gr) { return x < gr.primera; })
                   - 1;
    return createIndex(p - g->primera, col, quintptr(g - m_cabeceras.cbegin()) + 1);
}

QModelIndex GridModelo::indiceLineaNueva(int col) const
{
    if (!m_lineaNueva || col < 0 || col >= m_mostradas)
        return {};
    return createIndex(filasRaiz() - 1, col, quintptr(0));
}

int GridModelo::posicion(const QModelIndex &i) const
{
    if (!i.isValid())
        return kCabecera;
    if (i.internalId() > 0)
        return m_cabeceras[int(i.internalId()) - 1].primera + i.row();
    const int g = int(m_cabeceras.size());
    if (i.row() < g)
        return kCabecera;
    // Top-level rows run headers, loose rows, new-row line. With 2 headers, 5 grouped rows and 1
    // loose row, top-level row 2 is position 5, the loose row; row 3 gives 6, past the end, and so
    // is the new-row line.
    const int p = m_primeraSuelta + i.row() - g;
    return p < m_vista.size() ? p : kLineaNueva;
}

int GridModelo::filasRaiz() const
{
    return int(m_cabeceras.size()) + int(m_vista.size()) - m_primeraSuelta + (m_lineaNueva ? 1 : 0);
}

// ---------------------------------------------------------------- colours

const GridModelo::Condicion *GridModelo::condicionDe(int indice) const
{
    // Conditions are tried in the order added and the first that matches decides both colours.
    for (const Condicion &c : m_condiciones)
        if (iguales(celda(indice, c.col), c.valor))
            return &c;
    return nullptr;
}

void GridModelo::anadirCondicion(int col, const QVariant &valor, const QColor &fondo,
                                 const QColor &texto)
{
    m_condiciones << Condicion{col, valor, fondo, texto};
    todoCambiado();
}

void GridModelo::limpiarCondiciones()
{
    m_condiciones.clear();
    todoCambiado();
}

// ---------------------------------------------------------------- rows started or changed

void GridModelo::setEdicionEnLinea(bool activa)
{
    m_enLinea = activa;
    actualizarLineaNueva();
}

void GridModelo::setPermitirAnadir(bool s)
{
    m_permitirAnadir = s;
    actualizarLineaNueva();
}

void GridModelo::actualizarLineaNueva()
{
    const bool hay = m_enLinea && m_permitirAnadir && columnas() > 0;
    if (hay == m_lineaNueva)
        return;
    // The line is always the last top-level row. When present it is already counted in filasRaiz,
    // hence the 1 taken off.
    const int r = filasRaiz() - (m_lineaNueva ? 1 : 0);
    if (hay) {
        beginInsertRows({}, r, r);
        // Changed between the begin and end calls because rowCount depends on this flag, and Qt
        // expects the new count only once the insertion has begun.
        m_lineaNueva = true;
        endInsertRows();
    } else {
        beginRemoveRows({}, r, r);
        m_lineaNueva = false;
        endRemoveRows();
    }
}

void GridModelo::setValorInicial(int col, const QVariant &valor)
{
    if (valido(col))
        m_iniciales[col - 1] = valor;
}

int GridModelo::empezarFilaNueva()
{
    Fila f;
    f.d = new Valores;
    f.d->v = m_iniciales;
    f.d->v.resize(columnas());
    f.nueva = true;
    f.pendiente = true;
    m_filas << f;
    const int indice = int(m_filas.size()) - 1;
    // Appended at the top level: the new-row line, when there is one, becomes the row and a
    // fresh line follows it.
    const int r = filasRaiz();
    beginInsertRows({}, r, r);
    m_vista << indice;
    endInsertRows();
    // With 3 ungrouped rows and the line at row 3, row 4 is announced as inserted; row 3 now maps
    // to the new row and row 4 to the line. Row 3 changed content without being inserted, so it
    // needs its own signal.
    if (m_lineaNueva)
        emit dataChanged(index(r - 1, 0), index(r - 1, m_mostradas - 1));
    return indice;
}

void GridModelo::setValor(int indice, int col, const QVariant &valor)
{
    // Neither number is checked: both must name an existing row and column.
    valoresDe(indice)[col - 1] = valor;
    m_filas[indice].pendiente = true;
    filaCambiada(indice);
}

void GridModelo::grabada(int indice, const QVector<QVariant> &valores)
{
    // Ensures the row has left the read table, so that f.d exists and a later valoresDe does not
    // overwrite the stored values with those first read.
    valoresDe(indice);
    Fila &f = m_filas[indice];
    f.d->v = valores;
    // The next update or delete looks for the row by its key, which must now be what the table
    // holds.
    f.d->clave = valores;
    f.nueva = false;
    f.pendiente = false;
    filaCambiada(indice);
}

void GridModelo::deshacer(int indice)
{
    valoresDe(indice);
    Fila &f = m_filas[indice];
    // Goes back to the values last read or stored.
    f.d->v = f.d->clave;
    f.pendiente = false;
    filaCambiada(indice);
}

void GridModelo::quitar(int indice)
{
    // Later rows move down one number, so m_vista and any row number kept by a caller are out of
    // step until reconstruir: after removing row 2, the former row 3 is row 2.
    m_filas.remove(indice);
}

QVariant GridModelo::convertir(int col, const QVariant &valor) const
{
    if (valor.typeId() != QMetaType::QString)
        return valor;
    const QString t = valor.toString();
    // Blank text empties a cell to Null in the other formats; a text column keeps it as typed.
    if (t.trimmed().isEmpty())
        return m_columnas[col - 1].formato == Formato::Texto ? QVariant(t) : QVariant();
    switch (m_columnas[col - 1].formato) {
    case Formato::Importe:
    case Formato::Entero:
        // Text that is not a number, or below not a date, is kept as typed instead of being lost.
        return Numeros::Es_Numerico(t) ? QVariant(Numeros::Leer_Numero(t)) : valor;
    case Formato::Fecha:
        return Fechas::Valida(t) ? Fechas::A_Base(t) : valor;
    default:
        return valor;
    }
}

void GridModelo::filaCambiada(int indice)
{
    const QModelIndex a = indiceDePosicion(posicionDe(indice), 0);
    // A position outside the view gives an invalid index, and nothing is announced.
    if (a.isValid())
        emit dataChanged(a, a.siblingAtColumn(m_mostradas - 1));
}

void GridModelo::todoCambiado()
{
    if (m_mostradas == 0)
        return;
    const int raiz = filasRaiz();
    if (raiz > 0)
        emit dataChanged(index(0, 0), index(raiz - 1, m_mostradas - 1));
    // A dataChanged range must lie under one parent, so the rows of each group need a signal of
    // their own.
    for (int g = 0; g < m_cabeceras.size(); ++g)
        if (m_cabeceras[g].cuantas > 0)
            emit dataChanged(createIndex(0, 0, quintptr(g) + 1),
                             createIndex(m_cabeceras[g].cuantas - 1, m_mostradas - 1, quintptr(g) + 1));
}

// ---------------------------------------------------------------- QAbstractItemModel

QModelIndex GridModelo::index(int row, int column, const QModelIndex &parent) const
{
    if (row < 0 || column < 0 || column >= m_mostradas)
        return {};
    if (!parent.isValid())
        return row < filasRaiz() ? createIndex(row, column, quintptr(0)) : QModelIndex();
    // Only a header has children, and only through its column 0, as Qt's tree models do by
    // convention.
    if (parent.internalId() != 0 || parent.column() != 0 || parent.row() >= m_cabeceras.size()
        || row >= m_cabeceras[parent.row()].cuantas)
        return {};
    return createIndex(row, column, quintptr(parent.row()) + 1);
}

QModelIndex GridModelo::parent(const QModelIndex &child) const
{
    if (!child.isValid() || child.internalId() == 0)
        return {};
    return createIndex(int(child.internalId()) - 1, 0, quintptr(0));
}

QModelIndex GridModelo::sibling(int row, int column, const QModelIndex &i) const
{
    // Cells of one row share a parent, so the internalId is reused and the parent need not be
    // worked out.
    if (row == i.row() && column >= 0 && column < m_mostradas)
        return createIndex(row, column, i.internalId());
    return QAbstractItemModel::sibling(row, column, i);
}

int GridModelo::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return filasRaiz();
    if (parent.internalId() == 0 && parent.column() == 0 && parent.row() < m_cabeceras.size())
        return m_cabeceras[parent.row()].cuantas;
    return 0;
}

QVariant GridModelo::data(const QModelIndex &i, int role) const
{
    if (!i.isValid())
        return {};
    const int p = posicion(i);
    const int c = i.column() + 1;
    if (p == kCabecera) {
        // A header has text and style only in its first column.
        if (c != 1)
            return {};
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return m_cabeceras[i.row()].texto;
        case Qt::BackgroundRole:
            return QBrush(kFondoCabecera);
        case Qt::FontRole: {
            // Only the weight is set: the rest comes from the view's own font.
            QFont negrita;
            negrita.setBold(true);
            return negrita;
        }
        default:
            return {};
        }
    }
    const Columna &col = m_columnas[c - 1];
    // Answered before the new-row line is told apart, so that line has the alignment of its
    // columns too.
    if (role == Qt::TextAlignmentRole) {
        Qt::Alignment a = col.alineacion;
        if (!col.alineacionFijada)
            a = col.formato == Formato::Importe || col.formato == Formato::Entero ? Qt::AlignRight : Qt::AlignLeft;
        return int(a | Qt::AlignVCenter);
    }
    if (p == kLineaNueva)
        return role == Qt::BackgroundRole ? QVariant(QBrush(kFondoLineaNueva)) : QVariant();
    const int fila = m_vista[p];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return mostrar(c, celda(fila, c));
    case Qt::CheckStateRole:
        if (col.formato == Formato::Casilla)
            return int(celda(fila, c).toDouble() != 0 ? Qt::Checked : Qt::Unchecked);
        return {};
    case Qt::BackgroundRole:
    case Qt::ForegroundRole:
        if (const Condicion *k = condicionDe(fila)) {
            const QColor color = role == Qt::BackgroundRole ? k->fondo : k->texto;
            // A condition may set just one of the two colours; an invalid one leaves the view's
            // own.
            if (color.isValid())
                return QBrush(color);
        }
        return {};
    default:
        return {};
    }
}

QVariant GridModelo::headerData(int section, Qt::Orientation o, int role) const
{
    if (o == Qt::Horizontal && (role == Qt::DisplayRole || role == Qt::EditRole) && section >= 0
        && section < m_mostradas)
        return m_columnas[section].titulo;
    return {};
}

bool GridModelo::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid())
        return false;
    int i = indiceDe(index);
    if (i == kCabecera)
        return false;
    const int col = index.column() + 1;
    // Leaving an editor without changes must not store the displayed text: 2.6 shown as a whole
    // number would become 3. On the new-row line, leaving it blank starts no row.
    if (value.typeId() == QMetaType::QString && value == data(index, Qt::EditRole).toString())
        return true;
    QVariant v = value;
    bool cancelar = false;
    // Runs on the value as entered, before conversion, and may replace or refuse it. It comes
    // before empezarFilaNueva so that a refused value leaves no empty row behind.
    if (m_antesDeColumna)
        m_antesDeColumna(col, v, cancelar);
    if (cancelar) {
        emit valorRechazado(index);
        return false;
    }
    if (i == kLineaNueva) {
        if (!m_permitirAnadir)
            return false;
        i = empezarFilaNueva();
    }
    // After empezarFilaNueva, i is a real row number; the negative marker must not reach setValor.
    setValor(i, col, convertir(col, v));
    emit valorTomado(col);
    return true;
}

Qt::ItemFlags GridModelo::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled
                      | Qt::ItemIsDropEnabled;
    if (!m_enLinea)
        return f;
    const int i = indiceDe(index);
    // A tick column offers no text editor, even on the new-row line.
    if (m_columnas.value(index.column()).formato == Formato::Casilla)
        return f;
    // A row begun in the list can be filled in even where changes are not allowed, until grabada
    // marks it as stored. Headers match neither case.
    if ((i >= 0 && (m_permitirModificar || m_filas[i].nueva))
        || (i == kLineaNueva && m_permitirAnadir))
        f |= Qt::ItemIsEditable;
    return f;
}
