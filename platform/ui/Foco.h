#pragma once
#include <QList>

class QLineEdit;
class QWidget;

// Where the focus goes on a screen: its order under Tab and its first control.
namespace Foco {

// Tab goes through the controls in the order given, the first keeping its place in the window's
// order: the order of the screen where it differs from the order the controls were made in. A
// control made of several boxes (a date) is given whole and keeps its own order inside.
void Orden(const QList<QWidget *> &controles);

// Tab reaches `control` after every other control of `contenedor`: a button made before the boxes
// it follows on screen.
void Al_Final(QWidget *contenedor, QWidget *control);

// A one-line box the user cannot type in (read-only) is reached with a click, not with Tab, and
// goes back into the Tab order when it is made writable again; a box given no Tab focus of its
// own is left as it is. The programs' style gives it to every box it polishes.
void Sin_Tab_Si_Solo_Lectura(QWidget *caja);
// A read-only box that stays a Tab stop all the same, where the screen's own order has it.
void Tab_En_Solo_Lectura(QLineEdit *caja);

// The Tab stop that Tab (`adelante`) or Shift+Tab goes to from a box that is no Tab stop but took
// the focus with a click (a locked box, Sin_Tab_Si_Solo_Lectura): the box stands in the order
// where it reads, between two stops that follow each other in the screen's order (Orden; a tab bar,
// which only chooses the page whose controls follow it, passed over), the one
// before reading before it and the one after reading after it (the first such pair of the order
// of its window, or of the window inside the main window that holds it); with no such pair, just
// before the first stop that reads after it, or else just after the last. Null for any other
// control, and where its window has no stop: Tab moves from there as usual.
QWidget *Vecina(QWidget *caja, bool adelante);

// Whether `b` reads before `a` on their window `ventana`: on the same line (their heights overlap
// by more than half the lower one's), further left; otherwise higher up. Controls in different
// frames (group boxes), or one in a frame and one beside it, read as their frames do, so frames
// standing side by side read one after the other.
bool Lee_Antes(const QWidget *b, const QWidget *a, const QWidget *ventana);

// A frame that only holds controls (a window inside the main window, the area that holds those
// windows, a scroll area) takes no focus from a click: a click on its blank space, or on a control
// that takes none (a label, a control turned off), leaves the focus, the text and the selection of
// the box that has it as they were, so what is typed next goes on where it was. Tab reaches the
// frame as before. Such a click on a window inside the main window that is not the current one
// makes it current, as a click on one of its boxes would: the focus goes to the control that had it
// last in that window (else its first), the box left running its checks as on any click into
// another box (one that refuses keeps the focus, its window current); on a window with no control
// that takes the focus (a side bar whose buttons are off) such a press leaves the focus, and the
// current window, as they were, so what is typed next goes on in the box. The programs' style
// gives it to every such frame.
void Marco_Sin_Clic(QWidget *marco);

// Once per program (the programs' style does it): a press on a button that takes no focus at all
// (a search beside its code box, the tool buttons of a bar) in a window not in use makes that
// window the one in use first, as a press elsewhere on it does (Marco_Sin_Clic: the box left runs
// its checks, and a refusal keeps the window and swallows the press; a window of its own is
// activated); then the button acts. A button Tab reaches but a click gives no focus to, or one
// marked ComprobacionSalida::Sin_Comprobar, made so that its press runs no check of the box left
// (leaving without storing), is left as it is.
void Activar_Al_Pulsar_Boton();

// Gives the focus to the first control of `contenedor` in the Tab order that takes it with Tab
// (enabled and shown; a tab bar passed over for the page that follows it), as a screen that has
// just been shown, or a page of it, has it. Nothing when it has none.
void Enfocar_Primero(QWidget *contenedor);

// Whether the focus stands on a control of `contenedor`.
bool Dentro(const QWidget *contenedor);

// A panel of a window that edits one row (a frame over a list, a page of a stack, boxes turned on
// for the row) gives the focus back, as it closes, to the control it was opened from, so that the
// next key goes where the user was rather than to the next control in the window's order (the
// screen's Cancelar). As the panel opens, the control that has the focus in its window (the
// button clicked, the list) is remembered.
void Recordar_Origen(QWidget *panel);
// As the panel closes: the focus leaves it without the check of the box it stood in (a box being
// closed is not being left for another control). For a panel whose closing shows the control it
// was opened from only afterwards (a page of a stack), before Volver_Al_Origen.
void Dejar_Panel(QWidget *panel);
// As the panel closes, once what it held off is enabled again and before it hides or turns its
// boxes off: the focus leaves the panel (Dejar_Panel) and goes back to the control it was opened
// from. False, and the focus left where it is, when that control cannot take it (gone, hidden,
// off); the control is kept for a later call until the panel opens again.
bool Volver_Al_Origen(QWidget *panel);

// Brings forward the tab pages and stacked pages that hold `control`, outermost first, so that it
// is seen. Nothing changes when something else hides it (the control itself, or a container that
// is no such page).
void Mostrar_Paginas(QWidget *control);
// Once per program (the programs' style does it): whenever the focus goes to a control on a page
// that is not shown (a check sending the user to a box of another tab), its pages come forward;
// so too when the focus was given while the window was not active (right after a message closed)
// and the window becomes active again.
void Mostrar_Paginas_Al_Enfocar();

} // namespace Foco
