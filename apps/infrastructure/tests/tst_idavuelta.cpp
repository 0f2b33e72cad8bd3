// Every JZ04 screen that shows a stored record gives it back unchanged: the record is stored with
// its boundary values, opened as a person opens it, passed through box by box without typing and
// stored with the screen's own button; the stored rows must be the same to the last digit and no
// notice may show. A stored code the screen's check refuses is told exactly once. Both languages.
#include "apps/infrastructure/tests/Apoyo.h"
#include "apps/infrastructure/ModFunci.h"
#include "libs/common/Numeros.h"
#include "libs/common/Textos.h"
#include "libs/small/ClsJZ.h"
#include "platform/testsupport/IdaVuelta.h"
#include "platform/testsupport/Presentacion.h"
#include "platform/testsupport/TestMain.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/clsMensaje.h"

using ModUtil::Carga_Texto;
using jz::Arranque;
using jz::EnDialogo;
using qxtest::EntidadPrueba;

namespace {

// Project 1 at its boundaries, and valid: the description as long as the new-project dialog takes
// it (longer than page 1 lets type), every text to its length with accented capitals, "ñ" and an
// apostrophe, counts of four digits, amounts longer than their boxes let type, with cents, and a
// financing plan that matches its two items to the cent and stays within the maximum.
// `salto`: the line break of its texts of several lines.
T_clsJZ Proyecto(const QString &salto = QStringLiteral("\n"))
{
    T_clsJZ p = jz::Proyecto_Largo(1);
    p.QXPRDESPRO = jz::Largo(240) + QStringLiteral(" año, niño'");
    p.QXPRDESPRO = p.QXPRDESPRO.left(255);
    p.QXPRRESP = QStringLiteral("MARÍA JOSÉ IBÁÑEZ D'ORTÚZAR Y ÑARRONDO-ÁLVAREZ ÚB");
    p.QXPRTIPOACTUACION = QStringLiteral("1");
    p.QXPRCATEGORIA = QStringLiteral("11");
    p.QXPRACTUA_TXT = QStringLiteral("Rehabilitación del albergue de Ñarrondo, señalización 'de montaña' ")
                          .repeated(4)
                          .left(255);
    p.QXPRACTUA_DESC = QStringLiteral("Obras de reforma en el año 2004.") + salto
                       + QStringLiteral("Equipamiento del albergue d'Ibáñez.");
    p.QXPRFINAN_MUNI = 9999999.99;
    p.QXPRFINAN_ORB = 1234567.89;
    p.QXPRFINAN_OTROS = 8780659.67;
    p.QXPRFINAN_MUNI_POR = 49.96;
    p.QXPRFINAN_ORB_POR = 6.17;
    p.QXPRFINAN_OTROS_POR = 43.87;
    p.QXPRIMPHS = 20015227.55;
    p.QXPREPIGRAFE = QStringLiteral("Ñ'9ÁÉ-Z");
    p.QXPRVALIDADO = true;
    return p;
}

bool Guardar(const qxtest::Escenario &e, const T_clsJZ &p, const QString &salto = QStringLiteral("\n"))
{
    const auto item = [&](const char *codigo, double a2004, double a2005) {
        return e.ejecutar(QStringLiteral("BASJZ"), QStringLiteral("INSERT INTO DBQX70HS VALUES (?, ?, '70', 1, ?, ?, ?, ?)"),
                          {EntidadPrueba::NIF, EntidadPrueba::DISCRIMI, QLatin1String(codigo), a2004, a2005,
                           Numeros::Redondea(a2004 + a2005)});
    };
    const auto ayuda = [&](int n, const QString &anio, const QString &programa, double pedida, double concedida) {
        return e.ejecutar(QStringLiteral("BASJZ"), QStringLiteral("INSERT INTO DBQX70OA VALUES (?, ?, '70', 1, ?, ?, ?, ?, ?)"),
                          {EntidadPrueba::NIF, EntidadPrueba::DISCRIMI, n, anio, programa, pedida, concedida});
    };
    // The items first: the project's items total is stored as they give it, and its flag as the
    // program's rules judge it.
    ClsJZ::Instalar_Veredicto(ModFunci::Proyecto_Completo);
    T_clsJZ proyecto = p;
    return item("1101", 9999999.99, 9999999.99) && item("1102", 0.01, 15227.56)
        && ayuda(1, QStringLiteral("2003"),
                 QStringLiteral("PROGRAMA EUROPEO D'AYUDAS ÑARRONDO-ÁLAVA ").repeated(3).left(60) + salto
                     + QStringLiteral("Año de la señalización: ÚLTIMA FASE ").repeated(2).left(39),
                 99999999.99, 0.01)
        && ayuda(2, QStringLiteral("9"), QStringLiteral("LEADER"), 1234567.89, 15227.56)
        && ClsJZ().Graba_Proyecto(e.carpeta().base(QStringLiteral("BASJZ")), Modo_Grabar::Nuevo, proyecto)
        && proyecto.QXPRIMPHS == p.QXPRIMPHS;
}

const QStringList kTablas{QStringLiteral("DBQX70PR"), QStringLiteral("DBQX70HS"), QStringLiteral("DBQX70OA")};

// Passes through the page shown, then on with its "Siguiente" to page `hasta`.
void Pasar(Arranque &a, int hasta)
{
    for (int k = a.pagina(); k <= hasta; ++k) {
        qxtest::Recorrer(a.jz);
        if (k == hasta || QTest::currentTestFailed())
            return;
        a.u.click(k == 2 ? QStringLiteral("Boton(0)") : k == 4 ? QStringLiteral("Boton(4)") : QStringLiteral("Boton(1)"));
        QTRY_COMPARE(a.pagina(), k + 1);
    }
}

// The dialog that `boton` opens on the current row: passed through from its box `caja` and stored
// with its first button.
void Dialogo(Arranque &a, const QString &boton, const QString &caja)
{
    EnDialogo([caja](QWidget *d) {
        qxtest::Usuario du(d);
        du.enfocar(caja);
        qxtest::Recorrer(d);
        du.click(QStringLiteral("Boton(0)"));
    });
    a.u.click(boton);
}

} // namespace

class TstIdaVuelta : public QObject {
    Q_OBJECT
private slots:
    void pantallas_data();
    void pantallas();
    void codigoRechazado_data();
    void codigoRechazado();
    void importesMostrados_data();
    void importesMostrados();
};

void TstIdaVuelta::pantallas_data()
{
    QTest::addColumn<QString>("letra");
    QTest::addColumn<QString>("pantalla");
    QTest::addColumn<QString>("salto"); // the stored texts' line break
    for (const char *letra : {"C", "E"}) {
        for (const char *pantalla : {"validar, grabar y salir", "salir sin grabar", "hecho", "otra ayuda"})
            for (const char *salto : {"\n", "\r\n"})
                QTest::addRow("%s: %s%s", qxtest::Sufijo(QLatin1String(letra)).toLatin1().constData(), pantalla,
                              salto[0] == '\r' ? ", CR LF" : "")
                    << QString::fromLatin1(letra) << QString::fromLatin1(pantalla) << QString::fromLatin1(salto);
    }
}

// The stored project through its five pages and out again, an item and an other aid through their
// dialogs (an unchanged item stored again keeps the project validated).
void TstIdaVuelta::pantallas()
{
    QFETCH(QString, letra);
    QFETCH(QString, pantalla);
    QFETCH(QString, salto);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    QVERIFY(Guardar(e, Proyecto(salto), salto));
    QVERIFY(e.idioma(letra));
    const QStringList antes = qxtest::Foto(e, QStringLiteral("BASJZ"), kTablas);
    Arranque a(e);
    a.Proyectos();
    a.Abrir(1);
    if (pantalla == u"hecho") {
        a.u.click(QStringLiteral("Boton(1)"));
        QTRY_COMPARE(a.pagina(), 2);
        a.u.celda(QStringLiteral("GridSO"), 2, 2);
        Dialogo(a, QStringLiteral("Boton(4)"), QStringLiteral("QXPRIMP2004"));
    } else if (pantalla == u"otra ayuda") {
        for (int k = 1; k < 4; ++k) {
            a.u.click(k == 2 ? QStringLiteral("Boton(0)") : QStringLiteral("Boton(1)"));
            QTRY_COMPARE(a.pagina(), k + 1);
        }
        a.u.celda(QStringLiteral("GridOA"), 1, 6);
        Dialogo(a, QStringLiteral("Boton(16)"), QStringLiteral("QXOAANIO"));
    } else {
        const bool salir = pantalla == u"salir sin grabar";
        Pasar(a, salir ? 4 : 5);
        a.u.click(QStringLiteral("Boton(0)"));
        QTRY_VERIFY(a.jz->lista());
    }
    QCOMPARE(e.textos(), QStringList());
    QCOMPARE(qxtest::Cambios(antes, qxtest::Foto(e, QStringLiteral("BASJZ"), kTablas)), QStringList());
}

void TstIdaVuelta::codigoRechazado_data()
{
    QTest::addColumn<QString>("letra");
    QTest::addColumn<QString>("caja");
    QTest::addColumn<int>("texto");
    for (const char *letra : {"C", "E"}) {
        const QString s = qxtest::Sufijo(QLatin1String(letra));
        QTest::newRow(qPrintable(s + QStringLiteral(": action municipality")))
            << QString::fromLatin1(letra) << "QXPRACTUA_MUNI" << 5034;
        QTest::newRow(qPrintable(s + QStringLiteral(": responsible's municipality")))
            << QString::fromLatin1(letra) << "QXPRMUNRES" << 5034;
        QTest::newRow(qPrintable(s + QStringLiteral(": responsible's letter")))
            << QString::fromLatin1(letra) << "QXPRLETRARESP" << 5103;
    }
}

// A stored code page 1 refuses (a municipality the table lacks, a letter that is not the
// document's): nothing is told while the page opens; passing through the page tells it once, on
// leaving its box, and the focus stays in that box for the code to be typed again.
void TstIdaVuelta::codigoRechazado()
{
    QFETCH(QString, letra);
    QFETCH(QString, caja);
    QFETCH(int, texto);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    T_clsJZ p = Proyecto();
    if (caja == u"QXPRACTUA_MUNI")
        p.QXPRACTUA_MUNI = QStringLiteral("99999");
    else if (caja == u"QXPRMUNRES")
        p.QXPRMUNRES = QStringLiteral("99999");
    else
        p.QXPRLETRARESP = p.QXPRLETRARESP == u"A" ? QStringLiteral("B") : QStringLiteral("A");
    QVERIFY(Guardar(e, p));
    QVERIFY(e.idioma(letra));
    Arranque a(e);
    a.Proyectos();
    a.Abrir(1);
    QCOMPARE(e.msg().cuenta(), 0);
    for (int i = 0; i < 60 && e.msg().cuenta() == 0; ++i)
        qxtest::Usuario::tab();
    QCOMPARE(e.textos(), QStringList{Carga_Texto(texto)});
    QCOMPARE(e.msg().ultimo().titulo, Carga_Texto(6005));
    QCOMPARE(qxtest::Usuario::enfocado(), caja);
}

void TstIdaVuelta::importesMostrados_data()
{
    qxtest::Idiomas();
}

// What the screens show of the stored record, in either language: texts whole, amounts with their
// thousands dots and decimal comma in the lists, without dots but whole in the boxes.
void TstIdaVuelta::importesMostrados()
{
    QFETCH(QString, letra);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    const T_clsJZ p = Proyecto();
    QVERIFY(Guardar(e, p));
    QVERIFY(e.idioma(letra));
    Arranque a(e);
    a.Proyectos();
    a.Abrir(1);
    QCOMPARE(a.u.texto(QStringLiteral("QXPRDESPRO")), p.QXPRDESPRO);
    a.u.click(QStringLiteral("Boton(1)"));
    QTRY_COMPARE(a.pagina(), 2);
    GridEX *g = a.grid(QStringLiteral("GridSO"));
    const QStringList filas[2] = {{"0,01", "15.227,56", "15.227,57"}, {"9.999.999,99", "9.999.999,99", "19.999.999,98"}};
    for (int fila = 1; fila <= 2; ++fila) {
        for (int col = 3; col <= 5; ++col)
            QCOMPARE(g->textoMostrado(fila, col), filas[fila - 1].at(col - 3));
    }
    a.u.click(QStringLiteral("Boton(0)"));
    QTRY_COMPARE(a.pagina(), 3);
    QCOMPARE(a.u.texto(QStringLiteral("QXPRFINAN_MUNI")), QStringLiteral("9999999,99"));
    QCOMPARE(a.u.texto(QStringLiteral("QXPRIMPHS")), QStringLiteral("20.015.227,55"));
    a.u.click(QStringLiteral("Boton(1)"));
    QTRY_COMPARE(a.pagina(), 4);
    g = a.grid(QStringLiteral("GridOA"));
    QCOMPARE(g->textoMostrado(1, 8), QStringLiteral("99.999.999,99"));
    QCOMPARE(g->textoMostrado(1, 9), QStringLiteral("0,01"));
    a.u.celda(QStringLiteral("GridOA"), 1, 6);
    EnDialogo([](QWidget *d) {
        qxtest::Usuario du(d);
        QCOMPARE(du.texto(QStringLiteral("QXOAIMP_SOL")), QStringLiteral("99999999,99"));
        QCOMPARE(du.texto(QStringLiteral("QXOAPROG")).size(), 100);
        du.click(QStringLiteral("Boton(1)"));
    });
    a.u.click(QStringLiteral("Boton(16)"));
    QCOMPARE(e.msg().cuenta(), 0);
}

QX_TEST(TstIdaVuelta)
#include "tst_idavuelta.moc"
