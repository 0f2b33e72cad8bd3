#pragma once
#include <QObject>
#include <QString>

class QWidget;

// Helpers of the screen building blocks' tests.
namespace pruebas {

// An empty SQLite database file in a folder that lives as long as the test program.
QString baseVacia(const QString &nombre);
// Runs statements on a database file; false (with a warning) when one fails.
bool sql(const QString &ruta, const QStringList &sentencias);

// Types a text key by key, any character included (what QTest::keyClicks does for ASCII only).
void teclear(QWidget *w, const QString &texto);

} // namespace pruebas
