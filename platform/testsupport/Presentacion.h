#pragma once
#include <QSet>
#include <QStringList>
#include <functional>

class QDialog;
class QWidget;

namespace qxtest {

// What the tests of how screens look share: the layout faults of every screen a test looks at,
// told together at the end, and the run in each language.
//
// A program's inventory test looks at every form of the program through one Revision: each
// screen at the main window's fixed size, each dialog left again as a person leaves it, a picture
// of each, and at the end the forms of the program's sources that were never looked at.
class Revision {
public:
    Revision() = default;
    // Pictures are saved as "<programa>-<screen>-<es|eu>.png" in the build folder.
    Revision(const QString &programa, const QString &letra) : m_programa(programa), m_letra(letra) {}

    // The shown window as it stands once pending events are handled: its layoutFaults (controls
    // outside the visible area included), each line headed by the screen's name, and the message
    // boxes shown since the last look that stand outside the main window or off its centre. With a
    // program, its picture. The screen counts as looked at under its name's first word.
    void mirar(QWidget *ventana, const QString &pantalla);
    // A dialog shown, looked at and hidden again.
    void mirarDialogo(QDialog *dialogo, const QString &pantalla);
    // A modal dialog open on screen (inside EnDialogo's steps): looked at, then left with Escape.
    // Escape pressed with the focus on one of its boxes and on a button (`cancelar` when given)
    // must come to the dialog untaken, and Escape must leave it; otherwise each is a fault, and
    // the dialog is left with its cancel button (object name `cancelar`).
    void mirarModal(QWidget *dialogo, const QString &pantalla, const QString &cancelar = {});
    // A panel of the shown window that edits a row (object name `panel`) with its cancel button
    // `cancelar`: the window looked at, then the panel left with Escape as a dialog is (the panel
    // hidden or its cancel button no longer offered); left with `cancelar` when Escape fails.
    void mirarPanel(QWidget *ventana, const QString &panel, const QString &pantalla, const QString &cancelar);
    // The forms declared in the sources below those folders of the source tree (classes and
    // object names Frm..., MDI...) that were not looked at, with `ademas` (forms of shared folders
    // the program shows); and each modal dialog looked at that was never left through mirarModal,
    // as "<name> not left".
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
    QStringList m_fallos;
    QSet<QString> m_vistas;
    QSet<QString> m_modales;  // modal dialogs looked at
    QSet<QString> m_dejados;  // dialogs left by Escape or their cancel button
    int m_mensajesVistos = 0;
};

// The rows of a test run in each language, column "letra": "castellano" "C" and "euskera" "E".
void Idiomas();
// The rows of an inventory: each language with the long texts as sentences of words, and again as
// one word without blanks ("castellano una-palabra", "euskera una-palabra"), column "letra".
void Idiomas_Y_Textos();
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
