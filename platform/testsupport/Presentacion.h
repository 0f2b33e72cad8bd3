#pragma once
#include <QHash>
#include <QSet>
#include <QStringList>
#include <functional>

class QDialog;
class QWidget;

namespace qxtest {

// How a screen looked at stands for its tab order (OrdenTab::Fallos), Tab pressed from where the
// focus is.
enum class Orden {
    // It has just opened: the focus must stand in the box that reads first, and Tab go through
    // the boxes as they read.
    Al_Abrir,
    // The user has moved in it (a tab or a page chosen, a search answered): only the order counts.
    Desde_El_Foco,
    // Not tabbed through at this look: a state Tab would change (a box left wrong on purpose), or
    // a screen whose order was checked as it opened (Revision::orden), before the test filled it.
    No,
};

// What the tests of how screens look share: the layout faults of every screen a test looks at,
// told together at the end, and the run in each language.
//
// A program's inventory test looks at every form of the program through one Revision: each
// screen at the main window's fixed size, tabbed through as a person tabs, each dialog left again
// as a person leaves it, a picture of each, and at the end the forms of the program's sources
// that were never looked at or never tabbed through.
class Revision {
public:
    Revision() = default;
    // Pictures are saved as "<programa>-<screen>-<es|eu>.png" in the build folder. `propios`: the
    // screens (named as given to mirar) whose form gives them an order of its own, as object names
    // in order (OrdenTab::Fallos), checked in place of the reading order.
    Revision(const QString &programa, const QString &letra, QHash<QString, QStringList> propios = {})
        : m_programa(programa), m_letra(letra), m_propios(std::move(propios))
    {
    }

    // The shown window as it stands once pending events are handled: its layoutFaults (controls
    // outside the visible area included), each line headed by the screen's name, the message
    // boxes shown since the last look that stand where they should not (MensajesPrueba::Lugar), and
    // the box that has the focus as it was entered when its whole text is not selected. With a
    // program, its picture. Then, unless `orden` is No, its tab order (orden()). The screen counts
    // as looked at under its name's first word.
    void mirar(QWidget *ventana, const QString &pantalla, Orden orden = Orden::Al_Abrir);
    // A dialog shown, looked at and hidden again.
    void mirarDialogo(QDialog *dialogo, const QString &pantalla, Orden orden = Orden::Al_Abrir);
    // A modal dialog open on screen (inside EnDialogo's steps): looked at, then left with Escape.
    // Escape pressed with the focus on one of its boxes and on a button (`cancelar` when given)
    // must come to the dialog untaken, and Escape must leave it; otherwise each is a fault, and
    // the dialog is left with its cancel button (object name `cancelar`).
    void mirarModal(QWidget *dialogo, const QString &pantalla, const QString &cancelar = {},
                    Orden orden = Orden::Al_Abrir);
    // A panel of the shown window that edits a row (object name `panel`) with its cancel button
    // `cancelar`: the window looked at, then the panel left with Escape as a dialog is (the panel
    // hidden or its cancel button no longer offered); left with `cancelar` when Escape fails.
    void mirarPanel(QWidget *ventana, const QString &panel, const QString &pantalla, const QString &cancelar,
                    Orden orden = Orden::Al_Abrir);
    // The tab order of the shown window alone, with the user's hands: OrdenTab::Fallos (against
    // the screen's own order when it has one), each fault headed by the screen's name, and every
    // message box tabbing through it showed (leaving a box raised a check). For a screen the test
    // fills before it looks at it: its order as it opens. The form counts as tabbed through.
    void orden(QWidget *ventana, const QString &pantalla, Orden orden = Orden::Al_Abrir);
    // The forms declared in the sources below those folders of the source tree (classes and
    // object names Frm..., MDI...) that were not looked at, with `ademas` (forms of shared folders
    // the program shows); each form looked at but never tabbed through, as "<name> not tabbed";
    // each screen given an order of its own that was never tabbed through, as "<name> own order
    // not tabbed"; and each modal dialog looked at that was never left through mirarModal, as
    // "<name> not left".
    QStringList sinMirar(const QStringList &carpetas, const QStringList &ademas = {}) const;

    const QStringList &fallos() const { return m_fallos; }
    // Every fault as a warning; answers the line a failed check shows.
    QString informe() const;

private:
    // Escape with the focus on a box and on a button of `zona` comes to it untaken, and leaves it;
    // each failure a fault. True when it was left.
    bool probarEscape(QWidget *zona, const QString &pantalla, const QString &cancelar);

    QString m_programa;
    QString m_letra;
    QHash<QString, QStringList> m_propios;
    QStringList m_fallos;
    QSet<QString> m_vistas;
    QSet<QString> m_tabuladas;        // forms tabbed through
    QSet<QString> m_propiosTabulados; // screens with an order of their own tabbed through
    QSet<QString> m_modales;          // modal dialogs looked at
    QSet<QString> m_dejados;          // dialogs left by Escape or their cancel button
    int m_mensajesVistos = 0;
};

// The rows of a test run in each language, column "letra": "castellano" "C" and "euskera" "E".
void Idiomas();
// The rows of an inventory: each language with the long texts as sentences of words, and again as
// one word without blanks ("castellano una-palabra", "euskera una-palabra"), column "letra".
void Idiomas_Y_Textos();
// The rows of a test of the screens that open with the focus in a box: each screen (its index in
// `pantallas`, column "pantalla") on a stored record and, unless `sinNuevo` tells it has none, on a
// new one (column "nuevo", the records named `guardado` and `nuevo` in the rows), the box typed
// over as it opens and after a first click at each of its three places (column "lugar", a
// Usuario::Lugar, -1 no click).
void Filas_Foco_Al_Abrir(const QStringList &pantallas, const QString &guardado, const QString &nuevo,
                         const std::function<bool(int)> &sinNuevo = {});
// True in a row of Idiomas_Y_Textos whose texts are one word without blanks.
bool Una_Palabra();
// A text of `n` characters: `comienzo`, then `muestra` over and over, never ending in a blank; in a
// row of one word, `comienzo` without blanks, then wide capitals with accents and a cedilla.
QString Texto_Largo(int n, const QString &muestra, const QString &comienzo = {});
// The statement on the general database that gives the test entity (EntidadPrueba) the longest
// texts its boxes take, each made by `largo`: name and department, addresses, responsible person.
QString Entidad_Larga(const std::function<QString(int)> &largo);
// What the pictures of a screen in that language end with: "es" or "eu".
QString Sufijo(const QString &letra);

} // namespace qxtest
