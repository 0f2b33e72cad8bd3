#pragma once
#include "platform/db/RowTable.h"

#include <QAbstractItemModel>
#include <QColor>
#include <QSharedData>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>

// The rows of the list grid (GridEX.h) and how they are shown: the rows as read, the columns and
// their settings, order and groups, colour conditions, the formats of shown values, and the state
// of rows started or changed and not yet written.
//
// A two-level model read on demand from the row vector: group header rows at the top level with
// their data rows as children, then the data rows shown outside any group (the whole list when it
// is not grouped, and rows added afterwards), then the new-row line. Loading a list is one reset;
// nothing is stored per cell.
//
// Columns are numbered from 1. A row has two numbers: its index among the rows held (`indice`,
// which stays while the order changes) and its position in the order shown (`posicion`, from 0).
class GridModelo : public QAbstractItemModel {
    Q_OBJECT
public:
    enum class Formato {
        Texto,   // as read
        Importe, // "1.234,56", right-aligned
        Entero,  // whole number with thousands dots, "1.234", right-aligned
        Fecha,   // stored "yyyy-mm-dd" shown "dd/mm/yyyy"
        Casilla, // yes/no column shown as a tick
    };
    // What indiceDe() gives for a row that holds no data.
    static constexpr int kCabecera = -1;   // a group header, or no row
    static constexpr int kLineaNueva = -2; // the new-row line

    explicit GridModelo(QObject *parent = nullptr);

    // --- Loading. Both leave the rows to show unchanged until reconstruir().
    // New columns, with their settings back to the defaults, and no rows.
    void setColumnas(const QStringList &nombres);
    // The rows as read; they stay packed until one is shown or used.
    void setFilas(db::RowTable &&leidas);
    void vaciar();
    // Sorts and groups the rows held and shows them (one reset).
    void reconstruir();

    // --- Columns
    const QStringList &nombres() const { return m_nombres; }
    int columnas() const { return int(m_nombres.size()); }
    bool valido(int col) const { return col >= 1 && col <= columnas(); }
    int columnaDe(const QString &nombre) const; // 0 when there is none
    void setTitulo(int col, const QString &titulo); // the caller tells the header
    QString titulo(int col) const;
    void setAnchoPixeles(int col, int pixeles);
    int anchoPixeles(int col) const; // -1 while the view's own
    void setVisible(int col, bool visible);
    bool visible(int col) const;
    void setAlineacion(int col, Qt::Alignment alineacion);
    void setFormato(int col, Formato formato);
    Formato formato(int col) const;
    void setLongitudMaxima(int col, int caracteres);
    int longitudMaxima(int col) const;

    // --- Order and groups (shown by reconstruir())
    void limpiarOrden() { m_orden.clear(); }
    void anadirOrden(int col, bool ascendente);
    void limpiarGrupos() { m_grupos.clear(); }
    void anadirGrupo(int col, bool ascendente);
    bool conGrupos() const { return !m_grupos.isEmpty(); } // groups asked for
    bool agrupada() const { return m_agrupada; }            // groups shown
    int cabeceras() const { return int(m_cabeceras.size()); }

    // --- Rows
    int filas() const { return int(m_vista.size()); }
    int filasTenidas() const { return int(m_filas.size()); } // indices run below this
    int indiceDe(const QModelIndex &index) const; // kCabecera, kLineaNueva or a row's index
    int indiceEn(int posicion) const { return m_vista[posicion]; }
    int posicionDe(int indice) const { return int(m_vista.indexOf(indice)); }
    QModelIndex indiceDePosicion(int posicion, int col = 0) const; // col from 0
    QModelIndex indiceLineaNueva(int col = 0) const; // invalid when the list has no new-row line
    QVariant celda(int indice, int col) const; // one value, the row left packed
    const QVector<QVariant> &valores(int indice) const; // the row's values, unpacked
    const QVector<QVariant> &clave(int indice) const;   // its values as read or last written
    int buscar(int col, const QVariant &valor) const;   // position + 1; 0 when not found
    QString mostrar(int col, const QVariant &valor) const;

    // --- Row colours: the first condition whose column equals the value colours the row.
    void anadirCondicion(int col, const QVariant &valor, const QColor &fondo, const QColor &texto);
    void limpiarCondiciones();

    // --- Rows started or changed
    void setEdicionEnLinea(bool activa);
    bool enLinea() const { return m_enLinea; }
    void setPermitirAnadir(bool s);
    bool permitirAnadir() const { return m_permitirAnadir; }
    void setPermitirModificar(bool s) { m_permitirModificar = s; }
    bool permitirModificar() const { return m_permitirModificar; }
    void setValorInicial(int col, const QVariant &valor);
    // A new row with the initial values, appended to the rows shown; its index.
    int empezarFilaNueva();
    void setValor(int indice, int col, const QVariant &valor); // marks the row pending
    bool nueva(int indice) const { return m_filas[indice].nueva; }
    bool pendiente(int indice) const { return m_filas[indice].pendiente; }
    // The row as its table now holds it: no longer new nor pending.
    void grabada(int indice, const QVector<QVariant> &valores);
    // A changed row back to its values as read or last written, no longer pending.
    void deshacer(int indice);
    void quitar(int indice); // shown again by reconstruir()
    // Before a typed value is taken, with its column and a cancel flag; it may change the value.
    void setAntesDeActualizarColumna(std::function<void(int, QVariant &, bool &)> f)
    {
        m_antesDeColumna = std::move(f);
    }

    // --- QAbstractItemModel
    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    QModelIndex sibling(int row, int column, const QModelIndex &i) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex & = {}) const override { return m_mostradas; }
    bool hasChildren(const QModelIndex &parent = {}) const override { return rowCount(parent) > 0; }
    QVariant data(const QModelIndex &i, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    // Every typed value goes through the hook, which may refuse it; a text equal to what the cell
    // shows changes nothing (an editor left untouched starts no row and marks none changed).
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

signals:
    // A typed value was taken into column `col`.
    void valorTomado(int col);
    // A typed value was refused by the hook; the cell keeps its value.
    void valorRechazado(const QModelIndex &celda);

private:
    // A row's values once unpacked, and its key values as read or last written.
    struct Valores : QSharedData {
        QVector<QVariant> v;
        QVector<QVariant> clave;
    };
    // A packed row takes 16 bytes: a long list takes little fresh memory until rows are used.
    struct Fila {
        QSharedDataPointer<Valores> d; // none while the row is packed
        int leida = -1;                // row of m_leidas still packed, or -1 once unpacked
        bool nueva = false;
        bool pendiente = false;
    };
    struct Columna {
        QString titulo;
        int anchoPx = -1;
        bool visible = true;
        Qt::Alignment alineacion;
        bool alineacionFijada = false;
        Formato formato = Formato::Texto;
        int longitud = 0;
    };
    struct Condicion {
        int col;
        QVariant valor;
        QColor fondo;
        QColor texto;
    };
    struct Clave {
        int col;
        bool ascendente;
    };
    struct Grupo {
        QString texto;
        int primera; // position in m_vista of its first row
        int cuantas;
    };

    QVector<QVariant> &valoresDe(int indice) const; // unpacked on first use
    const Condicion *condicionDe(int indice) const; // the first condition the row meets
    QVariant convertir(int col, const QVariant &texto) const;
    int posicion(const QModelIndex &i) const; // in m_vista; kCabecera, kLineaNueva
    int filasRaiz() const;
    void actualizarLineaNueva();
    void filaCambiada(int indice);
    void todoCambiado(); // every cell may have changed (formats, colours, alignments)

    QStringList m_nombres;
    QVector<Columna> m_columnas;
    db::RowTable m_leidas;         // rows as read, packed
    mutable QVector<Fila> m_filas; // rows are unpacked from m_leidas when first used
    QVector<int> m_vista;          // data rows in the order shown
    QVector<Clave> m_orden;
    QVector<Clave> m_grupos;
    QVector<Condicion> m_condiciones;
    QVector<QVariant> m_iniciales;

    // The structure shown: group headers, the first position shown outside them, the new-row
    // line, and the number of columns the views know of.
    QVector<Grupo> m_cabeceras;
    int m_primeraSuelta = 0;
    bool m_lineaNueva = false;
    bool m_agrupada = false;
    int m_mostradas = 0;

    bool m_enLinea = false;
    bool m_permitirAnadir = false;
    bool m_permitirModificar = false;
    std::function<void(int, QVariant &, bool &)> m_antesDeColumna;
};
