// The wait a user sees when another program holds a database file locked: each program's start
// with its own database locked (and QX04's with the general one), a user action of several library
// calls on a locked file, and a lock released after 300 ms. The program's message dialog is
// answered Cancelar at once through its test seam; the figures are the moments, from the start of
// the start or the action, at which the program's first window was painted, the question came and
// all was over.
// Run offscreen: QT_QPA_PLATFORM=offscreen qx_bloqueo_bench
#include "apps/tests/Programas.h"
#include "apps/umbrella/Arranque.h"
#include "apps/umbrella/MDIQX04.h"
#include "libs/entity/clsAdo.h"
#include "platform/db/Connection.h"
#include "platform/db/LockWait.h"
#include "platform/testsupport/Escenario.h"
#include "platform/ui/Bloqueos.h"
#include "platform/ui/Fuentes.h"
#include "platform/ui/clsMensaje.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <sqlite3.h>
#include <thread>

namespace {

// One call of a data library: a connection to the file and one statement read through it.
void llamada(const QString &base)
{
    clsAdo ado(QStringLiteral("KW04LIB"));
    db::Connection conexion;
    db::Recordset rs;
    if (ado.ConectaADO(conexion, base))
        ado.RsADO(rs, conexion, QStringLiteral("SELECT * FROM DBQXKWAC WHERE QXACNIF = ?"),
                  {qxtest::EntidadPrueba::NIF});
    ado.DesConectaADO(conexion);
}

QElapsedTimer g_reloj;
QList<qint64> g_preguntas; // moments of the questions asked
qint64 g_mostrada = -1;    // moment the program's first window was painted

// Notes the moment the first window of the program is painted, whichever window it is.
class PrimeraPintura : public QObject {
protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && g_mostrada < 0 && o->isWidgetType()
            && static_cast<QWidget *>(o)->isWindow())
            g_mostrada = g_reloj.elapsed();
        return false;
    }
};

// What the program shows, with the moment of each question noted.
void instalar()
{
    Bloqueos::Instalar();
    const db::LockWait::Ui programa = db::LockWait::install({});
    db::LockWait::install({programa.waiting, programa.ended, [programa](const QString &ruta) {
                               g_preguntas << g_reloj.elapsed();
                               return programa.tryAgain(ruta);
                           }});
}

void linea(const char *que, qint64 mostrada, qint64 fin)
{
    std::printf("%-58s %8s %9s %8lld ms %3lld\n", que,
                mostrada < 0 ? "" : qPrintable(QStringLiteral("%1 ms").arg(mostrada)),
                g_preguntas.isEmpty() ? "-" : qPrintable(QStringLiteral("%1 ms").arg(g_preguntas.first())),
                static_cast<long long>(fin), static_cast<long long>(g_preguntas.size()));
}

// Another program holding the database of `clave` locked while `medir` runs.
template <class F>
void conBloqueo(const qxtest::Escenario &e, const QString &clave, F medir)
{
    db::Connection otro;
    if (!otro.open(e.carpeta().base(clave)) || !otro.exec(QStringLiteral("BEGIN EXCLUSIVE")))
        std::printf("could not lock %s\n", qPrintable(clave));
    g_preguntas.clear();
    g_mostrada = -1;
    g_reloj.start();
    medir();
    otro.exec(QStringLiteral("ROLLBACK"));
    QApplication::processEvents(); // the action ends
}

// A start goes on in the event loop once its window shows (the first screen's checks): it is over
// when its question has been answered, or when none has come within 5.5 s; its end is then the
// moment its first pass of the event loop ended.
qint64 finDelArranque()
{
    QApplication::processEvents();
    const qint64 primeraVuelta = g_reloj.elapsed();
    QElapsedTimer espera;
    espera.start();
    while (g_preguntas.isEmpty() && espera.elapsed() < 5500)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    if (g_preguntas.isEmpty())
        return primeraVuelta;
    QApplication::processEvents();
    return g_reloj.elapsed();
}

void arranques()
{
    const QList<QPair<QString, QString>> programas{{QStringLiteral("KW04"), QStringLiteral("BASKW")},
                                                   {QStringLiteral("ZJ04"), QStringLiteral("BASZJ")},
                                                   {QStringLiteral("XK04"), QStringLiteral("BASXK")},
                                                   {QStringLiteral("JZ04"), QStringLiteral("BASJZ")},
                                                   {QStringLiteral("WQ04"), QStringLiteral("BASWQ")},
                                                   {QStringLiteral("KW04"), QStringLiteral("BASGEN")}};
    for (const auto &[titulo, clave] : programas) {
        qxtest::Escenario e(true);
        conBloqueo(e, clave, [&] {
            Sesion sesion;
            auto ventana = programas::Abrir(titulo, e.dir(), qxtest::EntidadPrueba::Argumento(), sesion);
            const qint64 fin = finDelArranque();
            linea(qPrintable(QStringLiteral("start of %1, %2 locked").arg(titulo, clave)), g_mostrada, fin);
        });
    }
    qxtest::Escenario e(true);
    conBloqueo(e, QStringLiteral("BASGEN"), [&] {
        auto ventana = Arranque::Abrir(e.dir());
        linea("start of QX04, BASGEN locked", g_mostrada, finDelArranque());
    });
}

void acciones()
{
    qxtest::Escenario e(true);
    const QString base = e.carpeta().base(QStringLiteral("BASKW"));
    for (int llamadas : {1, 3, 10}) {
        conBloqueo(e, QStringLiteral("BASKW"), [&] {
            for (int i = 0; i < llamadas; ++i)
                llamada(base);
            linea(qPrintable(QStringLiteral("one action of %1 library calls, KW locked").arg(llamadas)), -1,
                  g_reloj.elapsed());
        });
    }
    // Another program writes for 300 ms.
    g_preguntas.clear();
    sqlite3 *h = nullptr;
    sqlite3_open_v2(QFile::encodeName(base).constData(), &h, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(h, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    std::thread otro([h] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
    });
    g_reloj.start();
    for (int i = 0; i < 3; ++i)
        llamada(base);
    const qint64 fin = g_reloj.elapsed();
    otro.join();
    sqlite3_close(h);
    linea("one action of 3 calls, KW written for 300 ms", -1, fin);
    QApplication::processEvents();
}

} // namespace

int main(int argc, char **argv)
{
    Fuentes::Preparar();
    QApplication app(argc, argv);
    PrimeraPintura pintura;
    app.installEventFilter(&pintura);
    instalar();
    std::printf("%-58s %8s %9s %11s %3s\n", "", "window", "question", "all over", "n");
    arranques();
    acciones();
    return 0;
}
