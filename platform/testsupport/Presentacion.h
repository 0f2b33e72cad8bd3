#pragma once
#include <QSet>
#include <QStringList>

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
    // boxes shown since the last look that stand partly outside the main window. With a program,
    // its picture. The screen counts as looked at under its name's first word.
    void mirar(QWidget *ventana, const QString &pantalla);
    // A dialog shown, looked at and hidden again.
    void mirarDialogo(QDialog *dialogo, const QString &pantalla);
    // A modal dialog open on screen (inside EnDialogo's steps): looked at, then left with Escape,
    // or with its cancel button (object name `cancelar`) when Escape does not close it; a dialog
    // that stays open is a fault.
    void mirarModal(QWidget *dialogo, const QString &pantalla, const QString &cancelar = {});
    // The forms declared in the sources below those folders of the source tree (classes and
    // object names Frm..., MDI...) that were not looked at, with `ademas` (forms of shared folders
    // the program shows); and each modal dialog looked at that was never left through mirarModal,
    // as "<name> not left".
    QStringList sinMirar(const QStringList &carpetas, const QStringList &ademas = {}) const;

    const QStringList &fallos() const { return m_fallos; }
    // Every fault as a warning; answers the line a failed check shows.
    QString informe() const;

private:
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
// What the pictures of a screen in that language end with: "es" or "eu".
QString Sufijo(const QString &letra);

} // namespace qxtest
