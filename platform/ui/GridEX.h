#pragma once
#include "platform/ui/GridEnlace.h"
#include "platform/ui/GridModelo.h"

#include <QColor>
#include <QPair>
#include <QStringList>
#include <QTreeView>
#include <QVariant>
#include <functional>
#include <optional>

class GridDelegado;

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
//
// The view: binding calls go to the rows' model (GridModelo.h) and its link to the database
// (GridEnlace.h); the view keeps the current row, the selection, the signals, in-place editing
// (its delegate, GridDelegado.h) and the keys.
//
// A click on the list gives it the focus, so the keys that follow go to the list and never on into
// the box the user left: a screen keeps a list out of the Tab order with Qt::ClickFocus, and a
// policy without the click (Qt::NoFocus, Qt::TabFocus) gets it added as the list shows.
class GridEX : public QTreeView {
    Q_OBJECT
public:
    // Texto, Importe ("1.234,56"), Entero ("1.234"), Fecha ("dd/mm/yyyy"), Casilla (a tick).
    using Formato = GridModelo::Formato;

    explicit GridEX(QWidget *parent = nullptr);
    ~GridEX() override;
    using QTreeView::edit;

    // --- Binding
    void setBaseDatos(const QString &ruta);
    QString baseDatos() const { return m_enlace.baseDatos(); }
    void setOrigen(const QString &sql, const QVariantList &parametros = {});
    // Other database files the query reads, each attached under its alias (alias, path) before
    // the query runs; a missing file fails the binding like a missing database.
    void setAdjuntas(const QList<QPair<QString, QString>> &adjuntas) { m_enlace.setAdjuntas(adjuntas); }
    QString origen() const { return m_enlace.origen(); }
    // Reads the rows anew; false (the list empty, the error reported) when it cannot. A list that
    // could not be read says so over its rows until it is read: never shown as an empty list.
    bool Reenlazar();
    // The last reading succeeded (true before any). `lecturaCambiada` tells each change, once the
    // rows read (or none) are shown: a screen offers what adds, changes, deletes or chooses from
    // the list, and shows what it totals, only while the list is read.
    bool leida() const { return m_leida; }
    // How the user reads a list that could not be read again (a click on it, Enter or Space while
    // it has the focus): the owner's own loading, which binds and reads it as it first did. The
    // grid's notice offers it only when one is given.
    void setReleer(std::function<void()> f) { m_releer = std::move(f); }
    // The notice shown over a list that could not be read; empty while it is read.
    QString avisoSinLeer() const;
    // Empties the list (the binding stays).
    void Limpiar();

    // --- Columns (1 .. columnas())
    int columnas() const { return m_modelo->columnas(); }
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
    int filas() const { return m_modelo->filas(); }
    int filaActual() const;        // 0: none, or a group header
    void setFilaActual(int fila);  // 1 .. filas()
    bool enCabeceraDeGrupo() const;
    bool filaActualSeleccionada() const;
    QVariant valor(int col) const; // current row; Null on a group header
    QVariant valor(int fila, int col) const;
    QString textoMostrado(int fila, int col) const;
    int buscarFila(int col, const QVariant &valor) const; // 0 when not found
    // The identity a row (1 .. filas()) was read with: the list's SQL reads it in the column
    // db::identityColumn gives, which the list keeps hidden, and a row the list stores takes its
    // own as stored. A delete or store from the list goes only while the row is that very row.
    // Asked of a list that reads no such column, it is told as a fault of the screen and is an
    // identity no stored row has (db::Identity::kUnread).
    db::Identity identidad(int fila) const;
    // A stored row (1 .. filas()) as the list read it, for a write that must find that very row:
    // the table rows are written to (setTablaEdicion), its key as read and its identity.
    db::Parent filaLeida(int fila) const;
    // The cell of a row (1 .. filas(), or filas() + 1 for the new-row line) as the view draws it.
    QModelIndex indiceCelda(int fila, int col) const;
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
    void setPermitirAnadir(bool s) { m_modelo->setPermitirAnadir(s); }
    void setPermitirModificar(bool s) { m_modelo->setPermitirModificar(s); }
    void setPermitirBorrar(bool s) { m_permitirBorrar = s; }
    bool permitirAnadir() const { return m_modelo->permitirAnadir(); }
    // Starts a new row at the end of the list and makes it current; it is written by grabar().
    bool nuevaFila();
    // Sets a value of the current row; written by grabar().
    bool setValor(int col, const QVariant &valor);
    // Writes the current row (after the before-write hooks); false when refused or failed.
    bool grabar();
    // Deletes the current row from its table and from the list.
    bool borrar();
    // The question Delete asks before the current row is deleted (common texts 1 and 2, in the
    // grid's language): true when the user answers yes.
    bool confirmarBorrado();
    bool filaPendiente() const; // the current row has changes not yet written
    // Within the before-write hook: the row is written because the cursor leaves it (another row,
    // the new-row line), not stored where it stands (Enter).
    bool dejandoFila() const { return m_dejando; }
    // How the user gives up the current row when it was begun on the new-row line and is not
    // stored yet (Escape), in the grid's language, for a refusal to name; empty for another row.
    QString comoDescartar() const;
    void setColumnaActual(int col);
    int columnaActual() const;
    // A cell's editor is open.
    bool editando() const { return state() == QAbstractItemView::EditingState; }

    // In-place editing: cells can be typed into, a new-row line stands at the end of the list
    // (when adding is allowed), a changed row is written when the current row moves away from it,
    // and Delete removes the current row after a question (when deleting is allowed). Tab and
    // Shift+Tab in a cell's editor move along the row's shown columns, then to the next or previous
    // row; a cell whose typed value is refused keeps the cursor; Enter takes the cell and, in the
    // row's last shown column or with no editor open, stores a changed row where it stands; Escape
    // leaves a cell's editor without taking what was typed, and a second Escape takes back the
    // changes of the row (a row begun on the new-row line goes).
    void setEdicionEnLinea(bool activa);
    // Value a cell of a row started on the new-row line takes before the user types.
    void setValorInicial(int col, const QVariant &valor);
    // Language of the grid's own question (Delete): "C" Spanish, any other Basque, as the message
    // dialog reads it; empty (the default) takes the program's language when it asks.
    void setLetra(const QString &letra) { m_letra = letra; }
    QString letra() const { return m_letra; }

    // Hooks, each with a cancel flag. Before any row is written (it may adjust values with
    // setValor); before a new row is inserted; before a typed cell value is taken (it may change
    // the value, which arrives as the typed text).
    void setAntesDeGrabar(std::function<void(bool &cancelar)> f) { m_antesDeGrabar = std::move(f); }
    void setAntesDeInsertar(std::function<void(bool &cancelar)> f) { m_antesDeInsertar = std::move(f); }
    // The way a row is written to its table: `f` runs the write it is given (inside the owner's
    // user action, say) and answers whether it was kept; without one the row is written alone.
    // `fila` is the row changed as the list read it (filaLeida), none for a row being added.
    using Escritura =
        std::function<bool(const std::function<bool()> &escribir, const std::optional<db::Parent> &fila)>;
    void setEscritura(Escritura f) { m_escritura = std::move(f); }
    void setAntesDeActualizarColumna(std::function<void(int col, QVariant &valor, bool &cancelar)> f)
    {
        m_modelo->setAntesDeActualizarColumna(std::move(f));
    }

signals:
    void lecturaCambiada(bool leida);
    void dobleClic(int fila);
    void filaCambiada(int fila);
    void seleccionCambiada();
    void filaGrabada();
    void filaBorrada();
    void edicionIniciada(int col);
    void edicionTerminada(int col);

protected:
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    QModelIndex moveCursor(CursorAction accion, Qt::KeyboardModifiers modificadores) override;
    void commitData(QWidget *editor) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    int sizeHintForColumn(int column) const override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    void reconstruir();
    void aplicarColumnas();
    void ocultarColumna(int c); // shows or hides column c (from 0) as its settings say
    int anchoTexto(int col) const; // width of the widest text of a column, margins included
    int indiceActual() const; // the current row in the model (GridModelo::indiceDe)
    bool escribir(int indice);
    bool borrarIndice(int indice);
    // Takes back the changes of the current row not yet written; false when it has none.
    bool deshacerFila();
    // The next (or previous) shown column of the current cell's row (`desde`), or the first (last)
    // of the next (previous) row; invalid at either end of the list.
    QModelIndex celdaVecina(const QModelIndex &desde, bool siguiente);
    // No shown column follows the cell's in its row.
    bool ultimaColumna(const QModelIndex &celda) const;
    bool valido(int col) const { return m_modelo->valido(col); }

    GridModelo *m_modelo;
    GridDelegado *m_delegado;
    GridEnlace m_enlace;
    QString m_letra;
    bool m_permitirBorrar = false;
    bool m_leida = true;
    std::function<void()> m_releer;
    bool m_volviendo = false;
    bool m_grabando = false;
    bool m_dejando = false;
    // While an editor's text is being taken: a second commit or close (the focus moving to the
    // message a refusal shows) is not acted on, and a refused cell keeps the cursor.
    bool m_tomando = false;
    QPersistentModelIndex m_rechazada;
    std::function<void(bool &)> m_antesDeGrabar;
    std::function<void(bool &)> m_antesDeInsertar;
    Escritura m_escritura;
};
