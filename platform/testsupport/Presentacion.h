#pragma once
#include <QStringList>

class QDialog;
class QWidget;

namespace qxtest {

// What the tests of how screens look share: the layout faults of every screen a test looks at,
// told together at the end, and the run in each language.
class Revision {
public:
    // The shown window as it stands once pending events are handled: its layoutFaults, each line
    // headed by the screen's name.
    void mirar(QWidget *ventana, const QString &pantalla);
    // A dialog shown, looked at and hidden again.
    void mirarDialogo(QDialog *dialogo, const QString &pantalla);
    const QStringList &fallos() const { return m_fallos; }
    // Every fault as a warning; answers the line a failed check shows.
    QString informe() const;

private:
    QStringList m_fallos;
};

// The rows of a test run in each language, column "letra": "castellano" "C" and "euskera" "E".
void Idiomas();
// What the pictures of a screen in that language end with: "es" or "eu".
QString Sufijo(const QString &letra);

} // namespace qxtest
