#pragma once
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QModelIndex>
#include <QTest>
#include <QWidget>
#include <functional>

class GridEX;
class QAction;
class QMenu;

namespace qxtest {

// A user's hands on a program's window. They do only what a person can: click what is drawn,
// enabled and uncovered inside the visible area of its window, type into the control that has
// the focus with the keyboard, move on with Tab or a click, edit a list's cells through their
// editors. Each step waits for the events before it, as a person's next action does. A step a
// person could not take fails the test, naming the control and why.
class Usuario {
public:
    explicit Usuario(QWidget *ventana = nullptr) : m_ventana(ventana) {}
    void setVentana(QWidget *ventana) { m_ventana = ventana; }
    QWidget *ventana() const { return m_ventana; }

    // The control of that name on the window the user sees: a visible one first, then any.
    template <typename T = QWidget>
    T *w(const QString &nombre) const
    {
        const QList<T *> todos = m_ventana->findChildren<T *>(nombre);
        for (T *x : todos) {
            if (x->window() == m_ventana && Visible(x))
                return x;
        }
        return todos.isEmpty() ? nullptr : todos.first();
    }
    // False when a hidden child window of the main window holds the control.
    static bool Visible(QWidget *x);
    // Why a person cannot click the control at that point of it (its centre when none is given):
    // hidden, disabled, outside its window's visible area (each parent's area clipped in, and for a
    // dialog its program's main window), covered by another control, or behind an open modal
    // window. Empty when they can.
    static QString Inalcanzable(QWidget *control, QPoint punto = QPoint(-1, -1));

    // Clicks a control: a button, a tick box or option (on its box), any other at its centre.
    void click(const QString &nombre) const;
    void click(QWidget *control) const;
    // Clicks a control shown turned off (greyed), as a person may: it must be shown, off and
    // uncovered inside its window; the click reaches whatever a click there reaches.
    void clickApagado(QWidget *control) const;
    // Clicks the blank space of the panel or page around a control: a point of the nearest
    // container of it (its frame, its page, its window) where no control or label is drawn.
    void clickEnBlanco(QWidget *cerca) const;
    // That point, in the control's window; (-1, -1) when there is none.
    static QPoint Blanco(QWidget *cerca);
    // Where in a box a click lands: just inside its left edge, at its centre, just inside its right
    // edge (vertically centred each).
    enum class Lugar { Izquierda, Centro, Derecha };
    // Clicks a box at that place of it, as a person entering it with the mouse does.
    void clickEn(const QString &nombre, Lugar lugar) const;
    // Presses a box at that place, moves the pointer `dx` pixels sideways with the button held, as
    // an unsteady hand does, and releases it there; the events of each step are over before the
    // next, as a hand takes its time.
    void arrastrarEn(const QString &nombre, Lugar lugar, int dx) const;
    static QPoint Punto(QWidget *control, Lugar lugar);
    // The three places, each with the words a test's row names it by.
    struct LugarNombrado {
        Lugar lugar;
        const char *nombre;
    };
    static constexpr LugarNombrado kLugares[] = {
        {Lugar::Izquierda, "left edge"}, {Lugar::Centro, "middle"}, {Lugar::Derecha, "right edge"}};
    // Two clicks in quick succession at the same point: the second reaches whatever the first
    // left there (a screen the first click showed, a dialog it opened).
    void dobleClick(const QString &nombre) const;
    // Clicks again at once where the hands' last click pressed, the pointer unmoved: within the
    // double-click interval, so the system takes it for the second click of a double click. It
    // reaches whatever stands there now (the window behind the message that click answered).
    void clickAhiMismo() const;
    // Clicks a control at once after the hands' last click, within the double-click interval, the
    // pointer moved there from where that click pressed: a click of its own to the system, or the
    // second of a double click where the control stands as near as the system's double-click
    // distance.
    void clickEnSeguida(const QString &nombre) const;
    // Clicks the toolbar or bar button that shows the action.
    void click(QAction *accion) const;

    // Types into a box as a person does: a click into it, its text selected with Ctrl+A when it
    // holds any, then the keys; an empty text deletes what it holds. The focus stays in the box.
    void escribir(const QString &nombre, const QString &texto) const;
    QString texto(const QString &nombre) const;
    // Keys to the control that has the focus: a text, one key, Tab, Shift+Tab, Enter, Escape.
    static void teclear(const QString &texto);
    static void tecla(Qt::Key tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier);
    static void tab() { tecla(Qt::Key_Tab); }
    static void tabAtras() { tecla(Qt::Key_Backtab, Qt::ShiftModifier); }
    static void intro() { tecla(Qt::Key_Return); }
    static void escape() { tecla(Qt::Key_Escape); }
    // Pastes a text into the control that has the focus: the text copied to the clipboard, then
    // the paste keys, Ctrl+V (or Shift+Insert when `mayusInsertar`).
    static void pegar(const QString &texto, bool mayusInsertar = false);
    // Pastes a text with the middle button: the text selected elsewhere (the system's selection,
    // where it has one, or the test seam's while one lives: Campos::SeleccionPrueba), then a click
    // of the middle button into the box at that place.
    void pegarConBotonCentral(const QString &nombre, const QString &texto, Lugar lugar) const;
    // Pastes a text through a box's own menu: the text copied to the clipboard, a right click into
    // the box, then a click on the menu's paste item.
    void pegarConMenu(const QString &nombre, const QString &texto) const;
    // Chooses an item of a box's own menu by its text (without its key): a right click into the
    // box, then a click on the item, which must be on.
    void elegirEnMenu(QWidget *caja, const QString &item) const;
    // The items of a box's own menu as a right click into it shows them (without their keys), the
    // menu closed again with Escape.
    QStringList menu(const QString &nombre) const;
    // Those of them that are on, as a person tells them from the ones shown off.
    QStringList menuActivo(const QString &nombre) const;
    // Pastes a text over the whole text of a box: a click into it, Ctrl+A, then the paste keys, or
    // the box's menu when `conMenu`.
    void pegarSobre(const QString &nombre, const QString &texto, bool conMenu = false) const;
    // Editing keys written as letters, to the control that has the focus: H Home, E End, R Right,
    // B Backspace, A Ctrl+A (all selected); any other character is typed.
    static void editar(const QString &teclas);
    // The control that has the focus now (its object name).
    static QString enfocado();

    // The window active again (a modal dialog may have taken it), as the user's next click would
    // make it.
    void activar() const;
    // Moves the focus to a control with a click, so the box that had it is left. A button is
    // pressed and the pointer slid off it before it is released, so it takes the focus unpressed.
    void enfocar(const QString &nombre) const;

    // Chooses an item of a drop-down list by its text: a click opens it, a click on the item.
    void elegir(const QString &nombre, const QString &texto) const;
    // Clicks the tab of that index of a tabbed control.
    void pestana(const QString &nombre, int indice) const;

    // Lists: rows 1 .. filas() as shown, filas() + 1 the new-row line; columns from 1. The list
    // scrolls to the cell as its scroll bar would, then the cell is clicked, with Ctrl or Shift
    // held when given (choosing several rows).
    void celda(const QString &grid, int fila, int col, Qt::KeyboardModifiers teclas = Qt::NoModifier) const;
    // Clicks the header row of group `grupo` (from 1) of a list shown in groups.
    void cabeceraDeGrupo(const QString &grid, int grupo, Qt::KeyboardModifiers teclas = Qt::NoModifier) const;
    void dobleClickCelda(const QString &grid, int fila, int col) const;
    // Types a cell's value through its editor: a click on the cell, F2, the text selected and
    // typed; then `fin` (Tab to the next cell, Enter, Escape, or Qt::Key_unknown for no key).
    void editarCelda(const QString &grid, int fila, int col, const QString &texto,
                     Qt::Key fin = Qt::Key_Tab) const;

private:
    GridEX *grid(const QString &nombre) const;
    // The menu a right click into a box opens (null, the test failed, when none opens).
    QMenu *abrirMenu(const QString &nombre) const;
    QMenu *abrirMenu(QWidget *x) const;
    QStringList itemsMenu(const QString &nombre, bool soloActivos) const;
    QPoint puntoCelda(GridEX *g, int fila, int col) const;
    QPoint puntoIndice(GridEX *g, const QModelIndex &i, const QString &que) const;

    QWidget *m_ventana;
};

// A real message box answered as a person answers it (MensajesPrueba::Reales): its button
// clicked with the mouse, not pressed from code, so the program sees that click as the last.
void Responder_Con_Clic(QAbstractButton *boton);

// Runs the user's steps on the modal dialog that the next action opens, as soon as it shows; the
// test fails when none opens within about three seconds. A dialog the steps leave open is
// cancelled, so no test waits for ever.
void EnDialogo(std::function<void(QWidget *)> pasos);

// Leaves a modal dialog as a person does without choosing: Escape, or a click on its cancel
// button when it has one named so (`cancelar`). Empty when the dialog closed; otherwise why not.
QString Dejar(QWidget *dialogo, const QString &cancelar = {});

// Runs `accion` and the user's steps on each modal dialog it opens meanwhile, whether or not one
// opens; a dialog the steps leave open is left as Dejar leaves it (with `cancelar`). The names of
// the dialogs that opened, in order.
QStringList EnCadaDialogo(const std::function<void()> &accion, const std::function<void(QWidget *)> &pasos,
                          const QString &cancelar = {});

// Where the focus stands after a modal dialog: a click on `abre` in the user's window opens it, the
// steps run on it (and close it; otherwise it is left as Dejar leaves it), then the window is
// active again as a window manager makes it once the dialog has gone. The name of the control that
// has the focus then.
QString Foco_Tras_Dialogo(const Usuario &u, const QString &abre, std::function<void(QWidget *)> pasos);

} // namespace qxtest
