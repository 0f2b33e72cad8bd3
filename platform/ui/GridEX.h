#pragma once
#include "platform/db/KeyedRows.h"
#include "platform/db/RowTable.h"

#include <QColor>
#include <QPair>
#include <QSharedData>
#include <QStringList>
#include <QTreeView>
#include <QVariant>
#include <QVector>
#include <functional>

namespace db { class Connection; }

// The list grid of every screen: rows read from a database file by an SQL text with bound
// parameters, columns numbered from 1 in the order of the query's select list.
//
// Rows are numbered from 1 in the order shown (groups and sort keys applied); a group header row
// has no number. Values keep their type: Null is an invalid QVariant, amounts stay numbers and are
// only shown formatted. A missing database or a failing query leaves the list empty and reports
// the error once through ErrorReporter.
//
// Writing (general-data editors and in-place editing): the caller names the table and its key
// columns; a stored row is inserted, or updated by its key as it was read, and a deleted row is
// deleted by that key, each with one statement that must touch exactly one row (EscritorFilas.h).
class GridEX : public QTreeView {
    Q_OBJECT
public:
    enum class Formato {
        Texto,   // as read
        Importe, // "1.234,56", right-aligned
        Entero,  // whole number with thousands dots, "1.234", right-aligned
        Fecha,   // stored "yyyy-mm-dd" shown "dd/mm/yyyy"
        Casilla, // yes/no column shown as a tick
    };

    explicit GridEX(QWidget *parent = nullptr);
    ~GridEX() override;
    using QTreeView::edit;

    // --- Binding
    void setBaseDatos(const QString &ruta);
    QString baseDatos() const { return m_ruta; }
    void setOrigen(const QString &sql, const QVariantList &parametros = {});
    // Other database files the query reads, each attached under its alias (alias, path) before
    // the query runs; a missing file fails the binding like a missing database.
    void setAdjuntas(const QList<QPair<QString, QString>> &adjuntas) { m_adjuntas = adjuntas; }
    QString origen() const { return m_sql; }
    // Reads the rows anew; false (the list empty, the error reported) when it cannot.
    bool Reenlazar();
    // Empties the list (the binding stays).
    void Limpiar();

    // --- Columns (1 .. columnas())
    int columnas() const { return int(m_nombres.size()); }
    QString nombreColumna(int col) const;
    int columnaDe(const QString &nombre) const; // 0 when there is none
    void setTitulo(int col, const QString &titulo);
    QString titulo(int col) const;
    void setAnchoTwips(int col, int twips);
    int anchoTwips(int col) const;
    void setAnchoPixeles(int col, int pixeles);
    void ajustarAlContenido(int col);
    void setColumnaVisible(int col, bool visible);
    bool columnaVisible(int col) const;
    void setAlineacion(int col, Qt::Alignment alineacion);
    void setFormato(int col, Formato formato);
    // Longest text the user may type into a cell of the column (in-place editing); 0: no limit.
    void setLongitudMaxima(int col, int caracteres);

    // --- Order and groups
    void limpiarOrden();
    void anadirOrden(int col, bool ascendente = true);
    void limpiarGrupos();
    void anadirGrupo(int col, bool ascendente = true);

    // --- Reading
    int filas() const { return int(m_vista.size()); }
    int filaActual() const;        // 0: none, or a group header
    void setFilaActual(int fila);  // 1 .. filas()
    bool enCabeceraDeGrupo() const;
    bool filaActualSeleccionada() const;
    QVariant valor(int col) const; // current row; Null on a group header
    QVariant valor(int fila, int col) const;
    QString textoMostrado(int fila, int col) const;
    int buscarFila(int col, const QVariant &valor) const; // 0 when not found
    void primeraFila() { setFilaActual(1); }
    void ultimaFila() { setFilaActual(filas()); }
    void siguienteFila();
    void setSeleccionMultiple(bool multiple);
    QList<int> filasSeleccionadas() const;

    // --- Row colours: the first condition whose column equals the value colours the row.
    void anadirCondicion(int col, const QVariant &valor, const QColor &fondo,
                         const QColor &texto = QColor());
    void limpiarCondiciones();
    QColor colorFondo(int fila) const;
    QColor colorTexto(int fila) const;
    // Background of the selected row; the text keeps its colour when `texto` is not given.
    void setColoresSeleccion(const QColor &fondo, const QColor &texto = QColor());

    // --- Writing
    void setTablaEdicion(const QString &tabla, const QStringList &columnasClave);
    void setPermitirAnadir(bool s) { m_permitirAnadir = s; actualizarLineaNueva(); }
    void setPermitirModificar(bool s) { m_permitirModificar = s; }
    void setPermitirBorrar(bool s) { m_permitirBorrar = s; }
    bool permitirAnadir() const { return m_permitirAnadir; }
    // Starts a new row at the end of the list and makes it current; it is written by grabar().
    bool nuevaFila();
    // Sets a value of the current row; written by grabar().
    bool setValor(int col, const QVariant &valor);
    // Writes the current row (after the before-write hooks); false when refused or failed.
    bool grabar();
    // Deletes the current row from its table and from the list.
    bool borrar();
    bool filaPendiente() const; // the current row has changes not yet written
    void setColumnaActual(int col);
    int columnaActual() const;

    // In-place editing: cells can be typed into, a new-row line stands at the end of the list
    // (when adding is allowed), a changed row is written when the current row moves away from it,
    // and Delete removes the current row after a question (when deleting is allowed).
    void setEdicionEnLinea(bool activa);
    // Value a cell of a row started on the new-row line takes before the user types.
    void setValorInicial(int col, const QVariant &valor);

    // Hooks, each with a cancel flag. Before any row is written (it may adjust values with
    // setValor); before a new row is inserted; before a typed cell value is taken (it may change
    // the value, which arrives as the typed text).
    void setAntesDeGrabar(std::function<void(bool &cancelar)> f) { m_antesDeGrabar = std::move(f); }
    void setAntesDeInsertar(std::function<void(bool &cancelar)> f) { m_antesDeInsertar = std::move(f); }
    void setAntesDeActualizarColumna(std::function<void(int col, QVariant &valor, bool &cancelar)> f)
    {
        m_antesDeColumna = std::move(f);
    }

signals:
    void dobleClic(int fila);
    void filaCambiada(int fila);
    void seleccionCambiada();
    void filaGrabada();
    void filaBorrada();
    void edicionIniciada(int col);
    void edicionTerminada(int col);

protected:
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    int sizeHintForColumn(int column) const override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    class Modelo;
    class Delegado;
    friend class Modelo;
    friend class Delegado;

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

    void reportar(const QString &texto) const;
    void reconstruir();
    void aplicarColumnas();
    void ocultarColumna(int c); // shows or hides column c (from 0) as its settings say
    int anchoTexto(int col) const; // width of the widest text of a column, margins included
    void pintarFila(int indice);
    void pintarTodo();
    QString mostrar(int col, const QVariant &v) const;
    QVector<QVariant> &valores(int indice) const; // values of m_filas[indice], unpacked on first use
    QVariant celda(int indice, int col) const;    // one value of m_filas[indice], left packed
    const Condicion *condicionDe(int indice) const; // the first condition the row meets
    int indiceDe(const QModelIndex &index) const; // index into m_filas; -1 group; -2 new-row line
    int indiceActual() const;
    QModelIndex modeloDe(int posicion, int col = 0) const;
    bool celdaEditada(const QModelIndex &index, const QVariant &valor);
    QVariant convertir(int col, const QVariant &texto) const;
    bool escribir(int indice);
    bool columnasClave(QVector<int> &claves) const;
    // The key of a row: the key columns with their values among `valores`.
    db::Columns claveDe(const QVector<int> &claves, const QVector<QVariant> &valores) const;
    bool borrarIndice(int indice);
    void actualizarLineaNueva();
    int empezarFilaNueva();
    bool valido(int col) const { return col >= 1 && col <= columnas(); }

    Modelo *m_modelo;
    QString m_ruta;
    QString m_sql;
    QVariantList m_parametros;
    QList<QPair<QString, QString>> m_adjuntas;
    QStringList m_nombres;
    QVector<Columna> m_columnas;
    db::RowTable m_leidas;         // rows as read, packed
    mutable QVector<Fila> m_filas; // rows are unpacked from m_leidas when first used
    QVector<int> m_vista; // data rows in the order shown
    QVector<Clave> m_orden;
    QVector<Clave> m_grupos;
    QVector<Condicion> m_condiciones;
    QColor m_seleccionFondo;
    QColor m_seleccionTexto;

    QString m_tabla;
    QStringList m_claves;
    QVector<QVariant> m_iniciales;
    bool m_permitirAnadir = false;
    bool m_permitirModificar = false;
    bool m_permitirBorrar = false;
    bool m_enLinea = false;
    bool m_volviendo = false;
    bool m_grabando = false;
    std::function<void(bool &)> m_antesDeGrabar;
    std::function<void(bool &)> m_antesDeInsertar;
    std::function<void(int, QVariant &, bool &)> m_antesDeColumna;
};
