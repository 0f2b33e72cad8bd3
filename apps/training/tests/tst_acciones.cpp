// The action list: its rows in type and number order with the colours of their state, the plan's
// totals, opening, deleting with every row of the action, the draft print and the way back.
#include "apps/training/screens/FrmAccion.h"
#include "apps/training/tests/Kawira.h"
#include "libs/common/Textos.h"
#include "platform/base/Textos.h"
#include "platform/testsupport/AvisoImpresos.h"
#include "platform/testsupport/Bloqueo.h"
#include "platform/testsupport/DatosDelUsuario.h"
#include "platform/testsupport/FicherosAveriados.h"
#include "platform/testsupport/OtraCopia.h"
#include "libs/training/ClsKW.h"
#include "platform/ui/clsMensaje.h"
#include "platform/ui/GridEX.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include "platform/testsupport/Presentacion.h"
#include "platform/testsupport/TestMain.h"
#include "platform/testsupport/VueltaALista.h"

using namespace kwtest;
using kw04::FrmAccion;

namespace {

QString Fila_Accion(int nro, int tipo, const QString &val, double subv, const QString &inicio = QStringLiteral("NULL"),
                    const QString &fin = QStringLiteral("NULL"), double horas = 0, int participantes = 0)
{
    return QStringLiteral("INSERT INTO DBQXKWAC (QXACNIF, QXACDISCRIMI, QXACNRO, QXACTIPOAC, QXACDENOM, QXACSUBV,"
                          " QXACVAL, QXACFECINI, QXACFECFIN, QXACDURHOR, QXACNUMPAR) VALUES"
                          " (' 12345674', 'ZZ', %1, %2, 'ACCION %1', %3, '%4', %5, %6, %7, %8);")
        .arg(nro)
        .arg(tipo)
        .arg(subv)
        .arg(val, inicio, fin)
        .arg(horas)
        .arg(participantes);
}

// The program started with these actions and the list opened from the toolbar.
struct Lista {
    explicit Lista(const QString &acciones = {}, const QString &letra = QStringLiteral("C"))
        : ok(e.sql("BASKW", kFilasInicio + acciones)), k(e)
    {
        k.sesion.ajustes.letraIdioma = letra;
        k.u.click(k.kw->accion(QStringLiteral("ACCIO")));
        QCoreApplication::processEvents();
    }
    GridEX *grid() { return k.u.w<GridEX>(QStringLiteral("GridAcc")); }
    // A click on the row's denomination.
    void elegir(int fila) { k.u.celda(QStringLiteral("GridAcc"), fila, 1); }
    QString dato1(int i) { return k.u.texto(QStringLiteral("Dato1(%1)").arg(i)); }
    QPushButton *boton(int i) { return k.u.w<QPushButton>(QStringLiteral("Boton(%1)").arg(i)); }
    QList<int> numeros()
    {
        QList<int> n;
        for (int f = 1; f <= grid()->filas(); ++f)
            n << grid()->valor(f, 5).toInt();
        return n;
    }
    static void Pasar()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    qxtest::Escenario e{true};
    bool ok;
    Kawira k;
};

// Tables that hold rows keyed to an action, with their entity and action columns.
const char *const kTablas[][4] = {
    {"DBQXKWAC", "QXACNIF", "QXACDISCRIMI", "QXACNRO"},   {"DBQXKWCFG", "QXCFGNIF", "QXCFGDISCRIMI", "QXCFGIDPRO"},
    {"DBQXKWRA", "QXRANIF", "QXRADISCRIMI", "QXRANRO"},   {"DBQXKWPE", "QXPENIF", "QXPEDISCRIMI", "QXPENRO"},
    {"DBQXKWLO", "QXLONIF", "QXLODISCRIMI", "QXLONRO"},   {"DBQXKWEQ", "QXEQNIF", "QXEQDISCRIMI", "QXEQNRO"},
    {"DBQXKWGV", "QXGVNIF", "QXGVDISCRIMI", "QXGVNRO"},   {"DBQXKWCT", "QXCTNIF", "QXCTDISCRIMI", "QXCTNRO"},
    {"DBQXKWVA", "QXVANIF", "QXVADISCRIMI", "QXVANRO"},   {"DBQXKWVB", "QXVBNIF", "QXVBDISCRIMI", "QXVBNRO"},
};

// Every detail row of action `nro`.
QString Detalles(int nro)
{
    const QString k = QStringLiteral("' 12345674', 'ZZ', %1").arg(nro);
    return QStringLiteral("INSERT INTO DBQXKWCFG (QXCFGNIF, QXCFGDISCRIMI, QXCFGIDPRO) VALUES (%1);"
                          "INSERT INTO DBQXKWRA (QXRANIF, QXRADISCRIMI, QXRANRO) VALUES (%1);"
                          "INSERT INTO DBQXKWPE (QXPENIF, QXPEDISCRIMI, QXPENRO, QXPENPERS) VALUES (%1, %2);"
                          "INSERT INTO DBQXKWLO (QXLONIF, QXLODISCRIMI, QXLONRO, QXLOLOC) VALUES (%1, 1);"
                          "INSERT INTO DBQXKWEQ (QXEQNIF, QXEQDISCRIMI, QXEQNRO, QXEQNEQUI) VALUES (%1, %2);"
                          "INSERT INTO DBQXKWGV (QXGVNIF, QXGVDISCRIMI, QXGVNRO, QXGVNGV) VALUES (%1, 1);"
                          "INSERT INTO DBQXKWCT (QXCTNIF, QXCTDISCRIMI, QXCTNRO, QXCTNREN) VALUES (%1, 1);"
                          "INSERT INTO DBQXKWVA (QXVANIF, QXVADISCRIMI, QXVANRO) VALUES (%1);"
                          "INSERT INTO DBQXKWVB (QXVBNIF, QXVBDISCRIMI, QXVBNRO) VALUES (%1);")
        .arg(k)
        .arg(nro);
}

} // namespace

class TstAcciones : public QObject {
    Q_OBJECT
private slots:
    void vacia();
    void ordenYColores_data();
    void ordenYColores();
    void totales();
    void borrar();
    void borrarNo();
    void borrarUltima();
    void modificar();
    void imprimir();
    void principal();
    void imprimirSinImpresoraUnAviso_data();
    void imprimirSinImpresoraUnAviso();
    void imprimirSinCarpetaDelPrograma_data();
    void imprimirSinCarpetaDelPrograma();
    void sinPoderLeer();
    void trasLaEspera_data();
    void trasLaEspera();
    void abrirSinPoderLeer_data();
    void abrirSinPoderLeer();
    void abrirBorradaPorOtraCopia_data();
    void abrirBorradaPorOtraCopia();
    void vueltaALaLista_data();
    void vueltaALaLista();
};

// An entity without actions: nothing to open or delete, zero totals.
void TstAcciones::vacia()
{
    Lista l;
    QVERIFY(l.ok);
    QVERIFY(l.k.kw->Pantalla(QStringLiteral("FrmAccion")));
    QVERIFY(!l.k.barraActiva(QStringLiteral("ACCIO")));
    QCOMPARE(l.grid()->filas(), 0);
    QVERIFY(!l.boton(1)->isEnabled());
    QVERIFY(!l.boton(2)->isEnabled());
    QCOMPARE(l.boton(1)->property("icono").toString(), QStringLiteral("MODIFDES"));
    QCOMPARE(l.boton(2)->property("icono").toString(), QStringLiteral("BORRARDES"));
    QVERIFY(l.boton(0)->isEnabled());
    QCOMPARE(l.dato1(0), QStringLiteral("0,00"));
    QCOMPARE(l.dato1(1), QString());
    QCOMPARE(l.dato1(2), QString());
    QCOMPARE(l.dato1(3), QStringLiteral("0"));
    QCOMPARE(l.dato1(4), QStringLiteral("0"));
    // Printing with nothing listed tells the user to choose an action.
    l.e.msg().limpiar();
    l.k.u.click(QStringLiteral("Boton(4)"));
    QCOMPARE(l.e.ultimo(), ModUtil::Carga_Texto(5064));
    QVERIFY(l.e.impresiones().jobs.isEmpty());
}

void TstAcciones::ordenYColores_data()
{
    QTest::addColumn<QString>("letra");
    QTest::addColumn<QStringList>("valida");
    QTest::newRow("castellano") << "C" << QStringList{"NO", "SI", "SI"};
    QTest::newRow("euskera") << "E" << QStringList{"EZ", "BAI", "BAI"};
}

// Rows by type then number whatever the order of entry; validated ones dark green, others red, and
// the selection bar of the row's colour.
void TstAcciones::ordenYColores()
{
    QFETCH(QString, letra);
    QFETCH(QStringList, valida);
    Lista l(Fila_Accion(1, 8, QStringLiteral("1"), 100) + Fila_Accion(3, 3, QStringLiteral("1"), 10)
                + Fila_Accion(2, 3, QStringLiteral("0"), 1),
            letra);
    QCOMPARE(l.numeros(), (QList<int>{2, 3, 1}));
    for (int f = 1; f <= 3; ++f) {
        QCOMPARE(l.grid()->valor(f, 6).toString(), valida[f - 1]);
        QCOMPARE(l.grid()->colorTexto(f), f == 1 ? FrmAccion::kRojo : FrmAccion::kVerde);
        QCOMPARE(l.grid()->colorFondo(f), QColor(Qt::white));
    }
    QCOMPARE(l.grid()->valor(1, 2).toString(),
             letra == u"C" ? QStringLiteral("Asesoramiento para la creación de empresas")
                           : QStringLiteral("Enpresak sortzeko aholkularitza"));
    QVERIFY(l.boton(1)->isEnabled());
    QVERIFY(l.boton(2)->isEnabled());
    // The selected row, as drawn: its bar in the colour of its state, its text light on it.
    for (int f : {1, 2}) {
        l.elegir(f);
        const QImage imagen = l.grid()->viewport()->grab().toImage();
        const QRect fila = l.grid()->visualRect(l.grid()->indiceCelda(f, 1));
        const QColor estado = f == 1 ? FrmAccion::kRojo : FrmAccion::kVerde;
        int barra = 0, claro = 0;
        for (int y = fila.top(); y <= fila.bottom(); ++y)
            for (int x = fila.left(); x <= fila.right(); ++x) {
                const QColor c = imagen.pixelColor(x, y);
                barra += std::abs(c.red() - estado.red()) + std::abs(c.green() - estado.green())
                             + std::abs(c.blue() - estado.blue())
                         < 60;
                claro += c.lightness() > 200;
            }
        QVERIFY2(barra > fila.width() * fila.height() / 2, qPrintable(QString::number(f)));
        QVERIFY2(claro > 20, qPrintable(QString::number(f)));
    }
}

// The totals count every action, also one whose state has no text and is not listed.
void TstAcciones::totales()
{
    Lista l(Fila_Accion(1, 8, QStringLiteral("1"), 1234.5, QStringLiteral("'2004-03-01'"),
                        QStringLiteral("'2004-06-30'"), 300.5, 15)
            + Fila_Accion(2, 8, QStringLiteral("0"), 1000, QStringLiteral("'2004-02-15'"),
                          QStringLiteral("'2004-05-31'"), 200, 10)
            + Fila_Accion(3, 8, QStringLiteral("X"), 0.5, QStringLiteral("'2004-04-01'"),
                          QStringLiteral("'2004-09-01'"), 1, 1));
    QCOMPARE(l.grid()->filas(), 2);
    QCOMPARE(l.dato1(0), QStringLiteral("2.235,00"));
    QCOMPARE(l.dato1(1), QStringLiteral("15/02/2004"));
    QCOMPARE(l.dato1(2), QStringLiteral("01/09/2004"));
    // A sum of hours with a fraction reads with the decimal comma.
    QCOMPARE(l.dato1(3), QStringLiteral("501,5"));
    QCOMPARE(l.dato1(4), QStringLiteral("26"));
}

// Deleting an action leaves no row of it in any table; the other action keeps all of its rows.
void TstAcciones::borrar()
{
    Lista l(Fila_Accion(1, 8, QStringLiteral("1"), 100) + Fila_Accion(2, 8, QStringLiteral("0"), 50) + Detalles(1)
            + Detalles(2));
    l.elegir(1);
    l.e.msg().responder(3);
    l.k.u.click(QStringLiteral("Boton(2)"));
    QCOMPARE(l.e.msg().mostrados().first().texto, ModUtil::Carga_Texto(5063));
    QCOMPARE(l.numeros(), QList<int>{2});
    QCOMPARE(l.dato1(0), QStringLiteral("50,00"));
    for (const auto &t : kTablas) {
        const QString sql = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ' 12345674' AND %3 = 'ZZ' AND %4 = ?")
                                .arg(QLatin1String(t[0]), QLatin1String(t[1]), QLatin1String(t[2]),
                                     QLatin1String(t[3]));
        QVERIFY2(l.e.cuenta("BASKW", sql, {1}) == 0, t[0]);
        QVERIFY2(l.e.cuenta("BASKW", sql, {2}) == 1, t[0]);
    }
}

void TstAcciones::borrarNo()
{
    Lista l(Fila_Accion(1, 8, QStringLiteral("1"), 100) + Detalles(1));
    l.e.msg().responder(4);
    l.k.u.click(QStringLiteral("Boton(2)"));
    QCOMPARE(l.numeros(), QList<int>{1});
    QCOMPARE(l.e.cuenta("BASKW", "SELECT COUNT(*) FROM DBQXKWPE"), 1);
}

// Deleting the only action empties the list and disables Modificar and Borrar at once.
void TstAcciones::borrarUltima()
{
    Lista l(Fila_Accion(1, 8, QStringLiteral("1"), 100));
    l.e.msg().responder(3);
    l.k.u.click(QStringLiteral("Boton(2)"));
    QCOMPARE(l.grid()->filas(), 0);
    QVERIFY(!l.boton(1)->isEnabled());
    QVERIFY(!l.boton(2)->isEnabled());
    QCOMPARE(l.dato1(0), QStringLiteral("0,00"));
}

// Modificar opens page 1/3 with the action of the current row, by its number.
void TstAcciones::modificar()
{
    Lista l(Fila_Accion(7, 8, QStringLiteral("1"), 100) + Fila_Accion(4, 3, QStringLiteral("0"), 50));
    l.elegir(2);
    l.k.u.click(QStringLiteral("Boton(1)"));
    Lista::Pasar();
    QCOMPARE(l.k.estado().giNroAccion, 7);
    QVERIFY(l.k.estado().gbDesdeAcciones);
    QVERIFY(!l.k.kw->Pantalla(QStringLiteral("FrmAccion")));
    QVERIFY(l.k.kw->Pantalla(QStringLiteral("FrmPN4")));
    QCOMPARE(l.k.estado().gtAccion.QXACNRO, 7);
    QCOMPARE(l.k.estado().gtAccion.QXACDENOM, QStringLiteral("ACCION 7"));
}

// The draft of the current row's action is printed and the list stays.
void TstAcciones::imprimir()
{
    Lista l(Fila_Accion(1, 8, QStringLiteral("1"), 100) + Fila_Accion(2, 8, QStringLiteral("1"), 100));
    l.elegir(2);
    l.k.u.click(QStringLiteral("Boton(4)"));
    QVERIFY(!l.e.impresiones().jobs.isEmpty());
    bool segunda = false;
    for (const report::PrintJob &j : l.e.impresiones().jobs)
        segunda = segunda || j.selectionFormula.contains(u'2');
    QVERIFY(segunda);
    QVERIFY(l.k.kw->Pantalla(QStringLiteral("FrmAccion")));
}

// Pantalla Principal closes the list and gives the toolbar back.
void TstAcciones::principal()
{
    Lista l;
    l.k.estado().gbDesdeAcciones = true;
    l.k.u.click(QStringLiteral("Boton(3)"));
    Lista::Pasar();
    QVERIFY(!l.k.kw->Pantalla(QStringLiteral("FrmAccion")));
    QVERIFY(l.k.barraActiva(QStringLiteral("ACCIO")));
    QVERIFY(!l.k.estado().gbDesdeAcciones);
}

void TstAcciones::imprimirSinImpresoraUnAviso_data()
{
    qxtest::Idiomas();
}

// With no printer the draft's reports are files: once the print is over, one notice in the user's
// language tells where every one of them went, and the list stays.
void TstAcciones::imprimirSinImpresoraUnAviso()
{
    QFETCH(QString, letra);
    Lista l(Fila_Accion(1, 8, QStringLiteral("1"), 100), letra);
    l.elegir(1);
    l.k.u.click(QStringLiteral("Boton(4)"));
    const QStringList ficheros = qxtest::Impresos_Sin_Impresora(l.e.impresiones());
    QVERIFY2(ficheros.size() >= 8, qPrintable(l.e.textos().join(u'|'))); // cover, authorisation, six reports
    QCOMPARE(qxtest::Avisos_De_Impresion(l.e.msg()), QList<QStringList>{ficheros});
    QCOMPARE(l.e.msg().cuenta(), 1);
    QCOMPARE(l.e.msg().ultimo().letra, letra);
    QCOMPARE(l.e.msg().ultimo().titulo, Textos::Texto_Comun(3, letra));
    QVERIFY(l.k.kw->Pantalla(QStringLiteral("FrmAccion")));
}

void TstAcciones::imprimirSinCarpetaDelPrograma_data()
{
    QTest::addColumn<bool>("ninguna");
    QTest::addColumn<QString>("letra");
    QTest::newRow("program folder read-only") << false << "C";
    QTest::newRow("neither folder, Basque") << true << "E";
}

// With no printer and a program folder that cannot be written (as on a shared installation), the
// draft's reports go into the user's own folder and one notice names them. Where that cannot be
// written either, one notice of the print says why, naming both folders, before the program's
// own messages of the reports that failed; no report is written.
void TstAcciones::imprimirSinCarpetaDelPrograma()
{
    QFETCH(bool, ninguna);
    QFETCH(QString, letra);
    qxtest::Escenario e{true};
    QVERIFY(e.idioma(letra));
    QVERIFY(e.sql("BASKW", kFilasInicio + Fila_Accion(1, 8, QStringLiteral("1"), 100)));
    Kawira k(e);
    k.u.click(k.kw->accion(QStringLiteral("ACCIO")));
    QCoreApplication::processEvents();
    qxtest::DatosDelUsuario usuario;
    QVERIFY(usuario.ok());
    const QString impresos = e.dir() + QStringLiteral("/Impresos");
    const QString quexora = usuario.dir() + QStringLiteral("/Quexora");
    k.u.celda(QStringLiteral("GridAcc"), 1, 1);
    std::unique_ptr<qxtest::SoloLectura> soloLectura;
    if (ninguna) {
        for (const QString &ruta : {impresos, quexora}) {
            QFile f(ruta);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write("no es una carpeta") > 0);
        }
    } else {
        soloLectura = std::make_unique<qxtest::SoloLectura>(e.dir());
        if (!soloLectura->ok())
            QSKIP("no folder can be made read-only for this process here");
    }
    e.impresiones().standInForNoPrinter(e.dir());
    QCOMPARE(e.msg().cuenta(), 0);
    k.u.click(QStringLiteral("Boton(4)"));
    soloLectura.reset();

    const QStringList ficheros = qxtest::Impresos_Sin_Impresora(e.impresiones());
    if (ninguna) {
        QVERIFY(ficheros.isEmpty());
        const QString porQue = QStringList{Textos::Texto_Comun(80, letra), Textos::Texto_Comun(74, letra).arg(impresos),
                                           Textos::Texto_Comun(74, letra).arg(quexora)}
                                   .join(u'\r');
        QCOMPARE(qxtest::Avisos_Sin_Guardar(e.msg()), QStringList{porQue});
        QCOMPARE(e.msg().mostrados().first().texto, porQue);
        QCOMPARE(e.msg().mostrados().first().letra, letra);
        QVERIFY(e.msg().cuenta() > 1); // the program's own message of each report follows
        QVERIFY(qxtest::Avisos_De_Impresion(e.msg()).isEmpty());
    } else {
        QVERIFY2(ficheros.size() >= 8, qPrintable(e.textos().join(u'|')));
        for (const QString &f : ficheros)
            QVERIFY2(f.startsWith(quexora + QStringLiteral("/Impresos/")), qPrintable(f));
        QCOMPARE(qxtest::Avisos_De_Impresion(e.msg()), QList<QStringList>{ficheros});
        QCOMPARE(e.msg().cuenta(), 1);
    }
    QVERIFY(k.kw->Pantalla(QStringLiteral("FrmAccion")));
}

// The list opened with the training database locked and Cancelar answered: it says it could not
// be read, shows no totals and offers no new action, change or delete; once the file is free a
// click on it reads the actions, and everything is offered again.
void TstAcciones::sinPoderLeer()
{
    qxtest::Escenario e{true};
    QVERIFY(e.sql("BASKW", kFilasInicio + Fila_Accion(1, 8, QStringLiteral("1"), 100)));
    Kawira k(e);
    e.msg().limpiar();
    auto bloqueo = std::make_unique<qxtest::Bloqueo>(e.carpeta().base(QStringLiteral("BASKW")));
    QVERIFY(bloqueo->ok);
    e.msg().responder(clsMensaje::Cancelar);
    k.u.click(k.kw->accion(QStringLiteral("ACCIO")));
    QCOMPARE(e.msg().cuenta(), 1);
    QCOMPARE(e.msg().ultimo().titulo, Textos::Texto_Comun(6, QStringLiteral("C")));
    auto *grid = k.u.w<GridEX>(QStringLiteral("GridAcc"));
    QVERIFY(grid);
    QVERIFY(grid->avisoSinLeer().startsWith(Textos::Texto_Comun(200, QStringLiteral("C"))));
    for (int b : {0, 1, 2})
        QVERIFY2(!k.u.w(QStringLiteral("Boton(%1)").arg(b))->isEnabled(), qPrintable(QString::number(b)));
    for (int d = 0; d < 5; ++d)
        QCOMPARE(k.u.texto(QStringLiteral("Dato1(%1)").arg(d)), QString());

    bloqueo.reset();
    k.u.click(QStringLiteral("GridAcc"));
    QCOMPARE(e.msg().cuenta(), 1);
    QCOMPARE(grid->filas(), 1);
    QCOMPARE(grid->avisoSinLeer(), QString());
    for (int b : {0, 1, 2})
        QVERIFY2(k.u.w(QStringLiteral("Boton(%1)").arg(b))->isEnabled(), qPrintable(QString::number(b)));
    QCOMPARE(k.u.texto(QStringLiteral("Dato1(0)")), QStringLiteral("100,00"));
}

void TstAcciones::trasLaEspera_data()
{
    QTest::addColumn<QString>("boton"); // Modificar, Borrar or Imprimir Borrador
    QTest::newRow("Modificar") << "Boton(1)";
    QTest::newRow("Borrar") << "Boton(2)";
    QTest::newRow("Imprimir Borrador") << "Boton(4)";
}

// The list opened while another program held the training database, the wait answered Cancelar,
// then read by a click once the file is free: the action nobody touched opens, is deleted with its
// rows (answered yes) or prints its draft as from a list read at once, never told deleted by
// another program.
void TstAcciones::trasLaEspera()
{
    QFETCH(QString, boton);
    qxtest::Escenario e{true};
    QVERIFY(e.sql("BASKW", kFilasInicio + Fila_Accion(1, 8, QStringLiteral("0"), 100) + Detalles(1)));
    Kawira k(e);
    e.msg().limpiar();
    {
        qxtest::Bloqueo bloqueo(e.carpeta().base(QStringLiteral("BASKW")));
        QVERIFY(bloqueo.ok);
        e.msg().responder(clsMensaje::Cancelar);
        k.u.click(k.kw->accion(QStringLiteral("ACCIO")));
        QCOMPARE(e.msg().cuenta(), 1);
    }
    k.u.click(QStringLiteral("GridAcc"));
    QCOMPARE(k.u.w<GridEX>(QStringLiteral("GridAcc"))->filas(), 1);
    k.u.celda(QStringLiteral("GridAcc"), 1, 1);
    e.msg().responder(clsMensaje::Si);
    k.u.click(boton);
    Lista::Pasar();
    QCOMPARE(e.errores().count(), 0);
    for (int texto : {41, 42, 43, 44, 45})
        QVERIFY(!e.textos().contains(Textos::Texto_Comun(texto, QStringLiteral("C"))));
    if (boton == u"Boton(1)") {
        QVERIFY(k.kw->Pantalla(QStringLiteral("FrmPN4")));
        QCOMPARE(k.u.texto(QStringLiteral("Dato1(0)")), QStringLiteral("ACCION 1"));
    } else if (boton == u"Boton(2)") {
        QCOMPARE(e.cuenta("BASKW", "SELECT COUNT(*) FROM DBQXKWAC"), 0);
        QCOMPARE(e.cuenta("BASKW", "SELECT COUNT(*) FROM DBQXKWPE"), 0);
        QCOMPARE(k.u.w<GridEX>(QStringLiteral("GridAcc"))->filas(), 0);
    } else {
        QVERIFY(!e.impresiones().jobs.isEmpty());
    }
}

void TstAcciones::abrirSinPoderLeer_data()
{
    qxtest::Idiomas();
}

// An action opened from the list while another program holds the training database, the wait
// answered Cancelar: the failure is told once, in the user's language, the list stays and no page
// opens; with the file free the same click opens page 1/3 on the stored action.
void TstAcciones::abrirSinPoderLeer()
{
    QFETCH(QString, letra);
    qxtest::Escenario e{true};
    QVERIFY(e.sql("BASKW", kFilasInicio + Fila_Accion(1, 8, QStringLiteral("0"), 100)));
    QVERIFY(e.idioma(letra));
    Kawira k(e);
    k.u.click(k.kw->accion(QStringLiteral("ACCIO")));
    k.u.celda(QStringLiteral("GridAcc"), 1, 1);
    e.msg().limpiar();
    {
        qxtest::Bloqueo bloqueo(e.carpeta().base(QStringLiteral("BASKW")));
        QVERIFY(bloqueo.ok);
        e.msg().responder(clsMensaje::Cancelar);
        k.u.click(QStringLiteral("Boton(1)"));
        Lista::Pasar();
        QCOMPARE(e.msg().cuenta(), 1);
        QCOMPARE(e.msg().ultimo().titulo, Textos::Texto_Comun(6, letra));
        QCOMPARE(e.msg().ultimo().letra, letra);
        QCOMPARE(e.errores().count(), 0);
        QVERIFY(k.kw->Pantalla(QStringLiteral("FrmAccion")));
        QVERIFY(!k.kw->Pantalla(QStringLiteral("FrmPN4")));
    }
    k.u.click(QStringLiteral("Boton(1)"));
    Lista::Pasar();
    QCOMPARE(e.msg().cuenta(), 1);
    QVERIFY(k.kw->Pantalla(QStringLiteral("FrmPN4")));
    QCOMPARE(k.u.texto(QStringLiteral("Dato1(0)")), QStringLiteral("ACCION 1"));
}

void TstAcciones::abrirBorradaPorOtraCopia_data()
{
    qxtest::Idiomas();
}

// An action another copy of the program deleted after the list was read: opening it tells so once,
// opens nothing, and the list is read anew without it.
void TstAcciones::abrirBorradaPorOtraCopia()
{
    QFETCH(QString, letra);
    qxtest::Escenario e{true};
    QVERIFY(e.sql("BASKW", kFilasInicio + Fila_Accion(1, 8, QStringLiteral("0"), 100)
                               + Fila_Accion(2, 8, QStringLiteral("0"), 200)));
    QVERIFY(e.idioma(letra));
    Kawira k(e);
    k.u.click(k.kw->accion(QStringLiteral("ACCIO")));
    auto *grid = k.u.w<GridEX>(QStringLiteral("GridAcc"));
    k.u.celda(QStringLiteral("GridAcc"), grid->buscarFila(5, 1), 1);
    const ModVarCon &s = k.estado();
    QVERIFY(qxtest::En_Otra_Copia([&] { return Borra_Accion(s, 1); }));
    const int antes = e.msg().cuenta();
    k.u.click(QStringLiteral("Boton(1)"));
    Lista::Pasar();
    qxtest::Borrado_Avisado(e, antes, letra, 43);
    QVERIFY(!k.kw->Pantalla(QStringLiteral("FrmPN4")));
    QCOMPARE(k.u.w<GridEX>(QStringLiteral("GridAcc"))->filas(), 1);
    QCOMPARE(k.u.w<GridEX>(QStringLiteral("GridAcc"))->valor(1, 5).toInt(), 2);
}

void TstAcciones::vueltaALaLista_data()
{
    using V = qxtest::VueltaALista;
    V::Columnas();
    V::Caso("changed, Grabar y Salir", 2, "grabar", 2, 2);
    V::Caso("new, Grabar y Salir", 2, "nueva grabar", 4, 4);
    V::Caso("new, the wizard cancelled", 2, "nueva cancelar", 2, 2);
    V::Caso("deleted", 2, "borrar", 2, 3);
    V::Caso("the last one deleted", 3, "borrar", 2, 2);
}

// Back on the list from an action the user left it for, it stands on that action (the new one
// once stored), or where the user left it (a new one never stored); a deletion leaves it on the
// row now in the deleted one's place.
void TstAcciones::vueltaALaLista()
{
    const qxtest::VueltaALista v = qxtest::VueltaALista::Actual();
    const QString &camino = v.camino;
    // Three innovative-systems actions.
    QString acciones;
    for (int n = 1; n <= 3; ++n)
        acciones += Fila_Accion(n, 21, QStringLiteral("0"), 100)
            + QStringLiteral("INSERT INTO DBQXKWCFG (QXCFGNIF, QXCFGDISCRIMI, QXCFGIDPRO, Op16S) VALUES"
                             " (' 12345674', 'ZZ', %1, 1);")
                  .arg(n);
    Lista l(acciones);
    QVERIFY(l.ok);
    QCOMPARE(l.numeros(), (QList<int>{1, 2, 3}));
    const auto pasar = [&l](const char *boton) {
        l.k.u.click(QString::fromLatin1(boton));
        Lista::Pasar();
    };
    const auto en = [&l](const char *pantalla) { return l.k.kw->Pantalla(QString::fromLatin1(pantalla)) != nullptr; };
    l.elegir(v.desde);
    if (camino == u"borrar") {
        l.e.msg().responder(clsMensaje::Si);
        pasar("Boton(2)");
    } else if (camino.startsWith(u"nueva")) {
        pasar("Boton(0)");
        QVERIFY(en("FrmPN1"));
        if (camino.endsWith(u"cancelar")) {
            pasar("Boton(0)");
        } else {
            l.k.u.click(QStringLiteral("V1_6"));
            pasar("Boton(1)");
            pasar("Boton(2)");
            QVERIFY(en("FrmPN3"));
            l.e.msg().responder(clsMensaje::Si);
            pasar("Boton(2)");
            QVERIFY(en("FrmPN4"));
            l.k.u.escribir(QStringLiteral("Dato1(0)"), QStringLiteral("Taller de diseño"));
        }
    } else {
        pasar("Boton(1)");
        QVERIFY(en("FrmPN4"));
    }
    if (camino.endsWith(u"grabar")) {
        l.k.u.escribir(QStringLiteral("Dato2"), QStringLiteral("Diseño"));
        l.k.u.escribir(QStringLiteral("Dato1(1)"), QStringLiteral("Innovar"));
        pasar("Boton(2)");
        pasar("Boton(2)");
        QVERIFY(en("FrmPN6"));
        pasar("Boton(5)");
    }
    QVERIFY2(en("FrmAccion"), qPrintable(l.e.textos().join(u'|')));
    QCOMPARE(l.e.msg().pendientes(), 0);
    QCOMPARE(l.grid()->filas(), camino == u"borrar" ? 2 : camino == u"nueva grabar" ? 4 : 3);
    QCOMPARE(v.Fallo(*l.grid(), 5), QString());
    // What Modificar opens is the action the list stands on.
    pasar("Boton(1)");
    QVERIFY(en("FrmPN4"));
    QCOMPARE(l.k.estado().gtAccion.QXACNRO, v.registro);
}

QX_TEST(TstAcciones)
#include "tst_acciones.moc"
