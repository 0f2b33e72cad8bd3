#pragma once
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

// Every test class of this folder registers itself; main() runs them all.
namespace pruebas {

using Fabrica = std::function<QObject *()>;
std::vector<Fabrica> &registro();

struct Registrar {
    explicit Registrar(Fabrica f) { registro().push_back(std::move(f)); }
};

// An empty SQLite database file in a folder that lives as long as the test program.
QString baseVacia(const QString &nombre);
// Runs statements on a database file; false (with a warning) when one fails.
bool sql(const QString &ruta, const QStringList &sentencias);

// Types a text key by key, any character included (what QTest::keyClicks does for ASCII only).
void teclear(QWidget *w, const QString &texto);

} // namespace pruebas

#define QX_REGISTRAR_PRUEBA(Clase) \
    static pruebas::Registrar registro_##Clase([] { return static_cast<QObject *>(new Clase); });
