#pragma once
#include "apps/training/screens/PantallaKW.h"
#include "apps/shared/AccionUsuario.h"
#include "platform/db/KeyedRows.h"

#include <QList>
#include <QPair>
#include <functional>
#include <optional>

class GridEX;
class QGroupBox;
class QHBoxLayout;
class QStackedWidget;

namespace kw04 {

// The detail rows a cost editor lists and writes: their table, the prefix of their columns
// ("QXLO") and the column of a row's own number within the action.
struct FilasDetalle {
    QString tabla;
    QString prefijo;
    QString numero;
};

// What the four cost editors of an action's budget share (staff, premises, equipment,
// miscellaneous costs): the title strip with the budget's subtitle and the action type below it,
// the form's own Aceptar Boton(1) that hands the total back to the budget screen, read-only total
// boxes, amount boxes checked when left, and the writes of the action's detail rows.
class EditorCoste : public PantallaKW {
    Q_OBJECT
public:
    EditorCoste(ModVarCon &estado, MDISoKaw &principal, const QString &nombre);

protected:
    // The title strip: `titulo` over "(DESGLOSE PRESUPUESTARIO)".
    void Titulo(const QString &titulo);
    // A box for text: light yellow while focused, capitals as typed, at most `longitud` characters
    // typed (0: no limit; a longer stored text is shown whole), Enter as Tab.
    QLineEdit *Caja_Texto(const QString &nombre, int longitud);
    // An amount box: its plain number while focused, at most `longitud` characters and eight whole
    // places typed (the formatted amount it shows may be longer), checked when left (a text that is no number
    // gives 6008 / `textoNoNumero`, a negative one 6007 / 5094: the box takes `cero` and keeps the
    // focus, showing it as it is), then shown formatted when `formatear`; `despues` runs after a
    // number is accepted.
    QLineEdit *Caja_Numero(const QString &nombre, int longitud, int textoNoNumero, bool formatear,
                           std::function<void()> despues = {}, const QString &cero = QStringLiteral("0"));
    // The editor's frame: the title strip, then the action type and `partes` (each with its
    // stretch) in the body, and Aceptar at the foot.
    void Disponer(const QList<QPair<QWidget *, int>> &partes);
    // The buttons of an editor with a list and a panel that edits its rows, in m_boton: Boton(2)
    // Aceptar and Boton(3) Cancelar of the panel, Boton(4) Nuevo, Boton(5) Modificar and Boton(6)
    // Borrar of the list; m_boton[1] is the form's own Aceptar.
    void Botones_Lista();
    // The list's foot begun with its three buttons; the panel's foot with its two at the right.
    QHBoxLayout *Pie_Lista();
    QHBoxLayout *Pie_Edicion();
    // The list and the panel that edits its rows taking turns in one place (m_paneles): the page
    // FrameGrid holds `lista`, a line below it with what `muestras` adds, and its foot (its three
    // buttons, then the caption Etiqueta(0), the total box `total` and "€"); the panel FrameAM is
    // answered for the editor to fill. The panel's Cancelar, Boton(3), or Escape in the panel shows
    // the list again.
    QGroupBox *Paneles(GridEX *lista, QLineEdit *total,
                       const std::function<void(QHBoxLayout *linea, QWidget *pagina)> &muestras = {});
    // Shows the list, with the form's Aceptar enabled, or the panel. The panel left after the action
    // was found gone from it (another program deleted it) gives way to the action list.
    void Modo_Lista(bool lista);
    // `panel` is where the editor's rows are typed: a store from it that finds the action gone
    // leaves it open with what was typed, for the user to copy; once it is left the action list
    // shows (Panel_De_Fila). Paneles sets its own.
    void Panel(QWidget *panel);
    // The panel's Aceptar: once the row is stored (`grabado`) the list is read again and shown,
    // standing on the row stored.
    void Aceptar_Panel(bool grabado);
    // Reads the editor's list again (the editors with one list).
    virtual void Carga_Grid() {}
    // The list of an editor: read-only, its rows as the query gives them.
    GridEX *Lista(const QString &nombre);
    // A list that could not be read is read again by a click on it or Enter (`cargar`, the
    // editor's own loading, which sets its columns and total again), in one read with the action's
    // check (its action gone, told once, the action list shows instead); until it is read,
    // `escritura` (what adds, changes or deletes from it) is off.
    void Atar_Lectura(GridEX *lista, const std::function<void()> &cargar, const QList<QWidget *> &escritura);
    // A change of the action's detail rows with the action's not-validated mark and its cost lines,
    // all or nothing; told when it fails. A row changed or deleted (`fila`, as its list read it)
    // that another program deleted meanwhile, or stored again under its number, is told by the
    // common notice of `aviso`, nothing is written, and the list is read again. `desdePanel`: the
    // row was typed in the panel, which stays open when the row or its action is found gone
    // (Panel). `resultado` receives how it ended.
    bool Grabar(const std::function<bool()> &escribir, const std::optional<db::Parent> &fila = std::nullopt,
                bool desdePanel = false, AccionUsuario::Resultado *resultado = nullptr,
                AccionUsuario::Aviso aviso = AccionUsuario::Aviso::Grabar);
    // The current row of `lista`, a row of `d` whose number stands in its column `columna`, as the
    // list read it: the row a change or delete from the list must still find (its table, its key
    // within the action being edited and the identity the list read with it).
    db::Parent Fila_Leida(const FilasDetalle &d, GridEX *lista, int columna) const;
    // The current row of `lista` (the editor's own list, read by Carga_Grid), whose number stands
    // in its column `columna`, opened to be changed as it is stored now (RegistroAbierto::Abre_Fila):
    // the list and its total read again in one read with the action's check, the row found in it by
    // its number and identity and made current, for the panel to be filled from it. False: nothing
    // opens; a row another copy deleted, or stored again under its number, is told by the common
    // notice of an open over the list read again (its action gone with it, the action list shows
    // instead), and a list that could not be read says so.
    bool Abrir_Fila(GridEX *lista, int columna);

    // Stores a detail row through Grabar: a new one (no `fila`) with the action's key and codes and
    // the next number among the action's rows, then `datos`; a changed one, `fila` as its list
    // read it (Fila_Leida), takes `datos` and keeps the rest, only while it is still that row (one
    // another copy deleted, or stored again under its number, is told by the common notice and
    // not written; the panel keeps what was typed). The row stored is the one the list stands on
    // once it is read again (Volver_A_Fila).
    bool Grabar_Fila(const FilasDetalle &d, const db::Columns &datos, const std::optional<db::Parent> &fila);
    // The list `lista`, read again, stands on the row whose number (column `columna` of the rows)
    // is `numero`, where it holds it: the row just stored.
    static void Volver_A_Fila(GridEX *lista, const QString &columna, int numero);
    // The rows of `d` of the action being edited.
    db::Columns De_La_Accion(const FilasDetalle &d) const;
    // Deletes the list's current row, whose number stands in `columna`, once the user answers yes
    // to `texto`, only while it is still the row the list read and its action the one opened: a
    // row or action another program deleted, or stored again under its number, is told by the
    // common notice of a delete and nothing is deleted. False when there is no current row, the
    // answer is no (nothing done then) or the row or the action was found gone (told: the list
    // was read again, or the action list shows), so that the list is not read again.
    bool Borrar_Fila(const FilasDetalle &d, GridEX *lista, int columna, int texto);
    // Goes back to the budget screen, the action's cost lines stored as its rows give them
    // (Graba_Costes) and handed to the budget. An empty `total` (the editor's rows could not be
    // read), or a store that failed, hands nothing: the budget keeps the line `campo` as unknown
    // (ModVarCon::costesSinLeer) and stores nothing until it is read.
    void Volver(double &campo, const QString &total);
    // The total of a query on the training database; 0 when it has no rows, none when it fails
    // (told).
    std::optional<double> Suma(const QString &sql, const QVariantList &parametros);
    // A total as its box shows it: the amount, or empty when there is none.
    static QString Total(const std::optional<double> &total);

    QPushButton *m_aceptar;
    QLabel *m_desc;
    QPushButton *m_boton[7] = {};
    QStackedWidget *m_paneles = nullptr;
    QWidget *m_panel = nullptr;

private:
    // A yes-or-no question under the title 9010 "Borrar".
    bool Confirma_Borrado(int texto);
    // The key of the row `numero` of `d` of the action being edited.
    db::Columns Clave(const FilasDetalle &d, int numero) const;

    // The list of the panel's rows, and the row its last store wrote (its number column, number).
    GridEX *m_lista = nullptr;
    QString m_columnaGrabada;
    int m_filaGrabada = 0;
};

// A text read as a number; 0 when it is none.
double Numero(const QString &texto);

} // namespace kw04
