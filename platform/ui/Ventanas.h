#pragma once
#include "platform/sys/AppRegistry.h"
#include "platform/ui/PrimeraPintura.h"

#include <QList>
#include <QMargins>
#include <QRect>
#include <QSize>
#include <functional>
#include <memory>

class QAbstractButton;
class QFontMetrics;
class QString;
class QWidget;

// Window rules shared by the programs' screens.
namespace Ventanas {

// Size of the programs' main windows.
inline constexpr QSize kTamanoPrincipal{800, 600};

// Gives a main window a fixed size, centres it on its screen, and puts it back to that size
// whenever it is resized or maximised.
void Fijar_Tamano(QWidget *ventana, QSize tamano = kTamanoPrincipal);
void Centrar_En_Pantalla(QWidget *ventana);
// Centres a dialog on the window that owns it (on the screen when it has none), moved inside the
// program's main window where it fits there, inside the screen otherwise.
void Centrar_En_Propietario(QWidget *dialogo);
// The program's main window a window belongs to: the owner of its owner..., itself when it has
// none; nullptr for none.
QWidget *Ventana_Principal(QWidget *w);
// The window the program shows now: the active one, or else the first shown window that has no
// owner (the main window, or the plain window of the start); nullptr for none.
QWidget *Ventana_Del_Programa();
// What a person sees of the program's main window that `w` belongs to: its frame inside the
// screen; empty when it has none or it is not shown.
QRect Area_Principal(QWidget *w);
// The entry boxes of the window a message box is shown over (the program's active window, else
// the box's owner): its one-line and several-line text boxes, the date control's parts, spin
// boxes and drop-down lists, each as much of it as is seen, on the screen. Lists are not among
// them.
QList<QRect> Cajas_Tras_Mensaje(QWidget *caja);
// Whether a click acts on a control: a button (push, tool, tick box, option) or the caption that
// clicks one (Botones::Etiqueta_Del_Boton), a tab bar, a list, or an entry box; not a control turned
// off, on which a click does nothing, nor a part of a list, a spin box or a drop-down list, which
// stands for its parts.
bool Es_Pulsable(const QWidget *w);
// The controls of the window a message box is shown over that a click acts on (Es_Pulsable): its
// push and tool buttons, tick boxes and options and their captions, tab bars, lists, and its entry
// boxes (drop-down lists among them), each as much of it as is seen, on the screen.
QList<QRect> Pulsables_Tras_Mensaje(QWidget *caja);
// Where a message box's buttons stand in it, laid out, from the top left corner of its frame.
QList<QRect> Botones_De_Mensaje(QWidget *caja);
// Places a message box on what is seen of its program's main window (Area_Principal), centred
// across it, with the frame it will have: at the centre where it covers none of the entry boxes
// of the window it is shown over (Cajas_Tras_Mensaje) and its buttons none of that window's
// controls a click acts on (Pulsables_Tras_Mensaje), else moved up or down the least to a place
// inside that covers no entry box and where its buttons cover no such control, so a click at once
// where the answer was given, or the second click of a double click on the box's button, presses
// nothing behind; where no such place is, the least to a place that covers no entry box; else at
// the centre. On the screen when there is no main window.
void Colocar_Mensaje(QWidget *caja);
// The frame the window manager puts round a window, as margins: its own once it stands in one;
// before it is shown (a box is laid out and placed before that, when its own frame is not known
// yet), that of the program's main window it belongs to; none when neither has one.
QMargins Marco(QWidget *ventana);
// The width a window's title bar needs to show `titulo` whole: the title in the bold of the title
// bar's font, beside room for the window manager's buttons as one that draws them all has them (a
// window menu, minimise, maximise and close, each a square of the title bar's height) and half a
// square at each end.
int Ancho_Titulo(const QString &titulo, const QWidget *ventana);

// Registers the running program under its application title, before its window exists: nullptr
// when a live program already holds the title.
std::unique_ptr<AppRegistry> Registrar_Titulo(const QString &titulo);
// Hands the registry to the program's window, which then owns it: when another program asks
// for it, the window is shown maximised and brought to the front.
AppRegistry *Atender_Activacion(std::unique_ptr<AppRegistry> registro, QWidget *ventana);
void Mostrar_Al_Frente(QWidget *ventana);

// A caption broken into lines no wider than `ancho` pixels, for controls that show it on
// several lines: between words, and a word wider than that after its path separators ("/", "\")
// or, failing those, wherever it must. The blanks stay where they were (at the end of a line), so
// the text without its line breaks is the text given.
QString Partir_Lineas(const QString &texto, const QFontMetrics &fm, int ancho);

// Sizes of the screens' designs are in twips: 15 twips a pixel.
inline constexpr int kTwipsPorPixel = 15;
inline int Twips_A_Pixeles(int twips) { return (twips + kTwipsPorPixel / 2) / kTwipsPorPixel; }
inline int Pixeles_A_Twips(int pixeles) { return pixeles * kTwipsPorPixel; }
// A place and size of a design given in twips, in pixels.
inline QRect Twips(int x, int y, int ancho, int alto)
{
    return QRect(Twips_A_Pixeles(x), Twips_A_Pixeles(y), Twips_A_Pixeles(ancho), Twips_A_Pixeles(alto));
}

// Escape pressed inside `zona` that no control on the way takes (a list's cell editor takes it)
// clicks `boton` while it is shown and enabled: the Cancelar of a panel that edits a row.
void Escape_Pulsa(QWidget *zona, QAbstractButton *boton);

// Removes the window's close command: the window manager is asked for no close button (and no
// maximise button on a window of fixed size, Fijar_Tamano, in either order), and its close request
// (Alt+F4) is refused. The program still closes it from code. Once is enough; again changes nothing.
void Quitar_Cerrar(QWidget *ventana);

} // namespace Ventanas

// The hourglass pointer while a long action runs; the default pointer again when it goes out of
// scope, however the action ends.
class RelojArena {
public:
    RelojArena();
    ~RelojArena();
    RelojArena(const RelojArena &) = delete;
    RelojArena &operator=(const RelojArena &) = delete;
};
