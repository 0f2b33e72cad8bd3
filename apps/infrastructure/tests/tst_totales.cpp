// The project's items total and validated flag while another copy of the program changes the
// items under the open pages: every screen that stores them stores what the stored items give, the
// screens show it when they come back into view, and storing again unchanged changes nothing;
// page 2's sums are those of the items it lists, whatever another copy stores as they are read.
#include "apps/infrastructure/tests/Apoyo.h"
#include "apps/infrastructure/Controles.h"
#include "apps/infrastructure/ModFunci.h"
#include "libs/common/Textos.h"
#include "libs/small/ClsJZ.h"
#include "platform/base/Textos.h"
#include "platform/testsupport/Bloqueo.h"
#include "platform/testsupport/IdaVuelta.h"
#include "platform/testsupport/OtraCopia.h"
#include "platform/testsupport/TestMain.h"
#include "platform/ui/GridEnlace.h"
#include "platform/ui/clsMensaje.h"

#include <optional>

using ModUtil::Carga_Texto;
using jz::Arranque;
using jz::EnDialogo;
using jz::Hasta;
using qxtest::EntidadPrueba;

namespace {

const QStringList kTablas{QStringLiteral("DBQX70PR"), QStringLiteral("DBQX70HS")};

// What the other copy of the program does to project 1's items, through its data class.
bool Cambio_De_La_Otra_Copia(const QString &base, const QString &cambio)
{
    return qxtest::En_Otra_Copia([&] {
        ClsJZ jz;
        if (cambio == u"borra")
            return jz.Borrar_HS(
                base, EntidadPrueba::NIF, EntidadPrueba::DISCRIMI, QStringLiteral("70"), 1, QStringLiteral("1101"),
                jz.Recupera_HS(base, EntidadPrueba::NIF, EntidadPrueba::DISCRIMI, 1, QStringLiteral("1101")).Identidad);
        T_clsHS hs = jz.Recupera_HS(base, EntidadPrueba::NIF, EntidadPrueba::DISCRIMI, 1, QStringLiteral("1101"));
        Modo_Grabar modo = Modo_Grabar::Modificar;
        if (cambio == u"añade") {
            hs = jz.Inicializa_HS(EntidadPrueba::NIF, EntidadPrueba::DISCRIMI, 1, {}, base);
            hs.QXPRIDHS = QStringLiteral("1102");
            hs.QXPRIMP2005 = 500;
            modo = Modo_Grabar::Nuevo;
        } else {
            hs.QXPRIMP2004 = 800;
        }
        hs.QXPRIMPTOTAL = hs.QXPRIMP2004 + hs.QXPRIMP2005;
        return jz.Graba_HS(base, modo, hs);
    });
}

// Project 1, complete but for its items and financing, with item 1101 of `importe` (2004) as its
// items total, and what `mas` adds.
bool Con_El_Item(const qxtest::Escenario &e, int importe, const QString &mas = {})
{
    return jz::SqlJZ(e, QString::fromLatin1(jz::kCompleto)
                            + QStringLiteral("INSERT INTO DBQX70HS VALUES ('%1', '%2', '70', 1, '1101', %3, 0, %3);"
                                             "UPDATE DBQX70PR SET QXPRIMPHS = %3;")
                                  .arg(QStringLiteral("%1"), QStringLiteral("%2"), QString::number(importe))
                            + mas);
}

// Project 1 opened from the list and taken on to page 3; false (the test failed) when it is not.
bool En_Pagina3(Arranque &a)
{
    a.Proyectos();
    a.Abrir(1);
    Hasta(a, 3);
    return !QTest::currentTestFailed();
}

// The answers to page 5's validation of the project as stored: none when every rule holds; yes to
// storing it without items; otherwise the failed rule's notice, no to correcting it now, and the
// notice that it is stored unvalidated.
void Responder(const qxtest::Escenario &e, const QString &importe, const QString &validado)
{
    if (validado == u"1")
        return;
    if (importe == u"0,00")
        e.msg().responder(clsMensaje::Si);
    else
        e.msg().responder({clsMensaje::Aceptar, clsMensaje::No, clsMensaje::Aceptar});
}

} // namespace

class TstTotales : public QObject {
    Q_OBJECT
private slots:
    void almacenadoComoLasFilas_data();
    void almacenadoComoLasFilas();
    void sumasConSuLista_data();
    void sumasConSuLista();
    void totalDePagina3_data();
    void totalDePagina3();
    void restauradaBajoUnMensaje();
};

void TstTotales::almacenadoComoLasFilas_data()
{
    QTest::addColumn<QString>("pantalla"); // the screen the user stores through, or leaves
    QTest::addColumn<QString>("cambio");   // what the other copy does to the items meanwhile
    QTest::addColumn<double>("otros");     // the other financing the project stands with
    QTest::addColumn<QString>("tecleado"); // the 2004 amount typed into item 1101 (item dialog)
    QTest::addColumn<QString>("importe");  // the items total stored and shown
    QTest::addColumn<QString>("validado");
    struct Caso {
        const char *pantalla, *cambio;
        double otros;
        const char *tecleado, *importe, *validado;
    };
    const Caso casos[] = {
        {"validar", "añade", 0, "", "1.500,00", "0"},
        {"validar", "cambia", 0, "", "800,00", "0"},
        {"validar", "borra", 0, "", "0,00", "0"},
        {"validar", "añade", 500, "", "1.500,00", "1"},
        {"item", "añade", 0, "900", "1.400,00", "0"},
        {"item", "cambia", 0, "900", "900,00", "0"},
        {"item", "borra", 0, "900", "0,00", "0"},
        {"item", "añade", 500, "1000", "1.500,00", "1"},
        {"borrar", "añade", 0, "", "500,00", "0"},
        {"borrar", "cambia", 0, "", "0,00", "0"},
        {"borrar", "borra", 0, "", "0,00", "0"},
        {"dialogo dejado", "añade", 0, "", "1.500,00", "0"},
        {"dialogo dejado", "cambia", 0, "", "800,00", "0"},
        {"dialogo dejado", "borra", 0, "", "0,00", "0"},
        {"dialogo dejado", "añade", 500, "", "1.500,00", "1"},
    };
    for (const Caso &c : casos)
        QTest::addRow("%s, the other copy %s%s", c.pantalla, c.cambio, c.otros > 0 ? ", complete then" : "")
            << QString::fromUtf8(c.pantalla) << QString::fromUtf8(c.cambio) << c.otros << QString::fromLatin1(c.tecleado)
            << QString::fromLatin1(c.importe) << QString::fromLatin1(c.validado);
}

// Project 1 (item 1101 of 1.000, financed 600 + 400 + the others) open on its pages; the other
// copy adds item 1102 of 500, changes 1101 to 800 or deletes it; then the user stores as a person
// does (page 5's validation, an item stored or deleted on page 2) or leaves the item dialog
// without storing. The stored total is the sum of the stored items and the flag the rules' verdict
// on them; page 2 or 3 shows that total; opened again and validated again, nothing changes.
void TstTotales::almacenadoComoLasFilas()
{
    QFETCH(QString, pantalla);
    QFETCH(QString, cambio);
    QFETCH(double, otros);
    QFETCH(QString, tecleado);
    QFETCH(QString, importe);
    QFETCH(QString, validado);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    QVERIFY(Con_El_Item(e, 1000,
                        QStringLiteral("UPDATE DBQX70PR SET QXPRFINAN_MUNI = 600, QXPRFINAN_ORB = 400, QXPRFINAN_OTROS = ")
                            + QString::number(otros) + QStringLiteral(", QXPRVALIDADO = ") + (otros > 0 ? u'0' : u'1')
                            + u';'));
    Arranque a(e);
    a.Proyectos();
    a.Abrir(1);
    const QString base = a.jz->estado().baseJZ();
    const QStringList avisos{Textos::Texto_Comun(41, QStringLiteral("C")), Textos::Texto_Comun(42, QStringLiteral("C"))};
    if (pantalla == u"validar") {
        Hasta(a, 5);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(Cambio_De_La_Otra_Copia(base, cambio));
        // Back on page 3 the total is the one the items give now.
        for (int k : {4, 3}) {
            a.u.click(QStringLiteral("Boton(2)"));
            QTRY_COMPARE(a.pagina(), k);
        }
        QCOMPARE(a.u.texto(QStringLiteral("QXPRIMPHS")), importe);
        Hasta(a, 5);
        if (QTest::currentTestFailed())
            return;
        Responder(e, importe, validado);
        a.u.click(QStringLiteral("Boton(0)"));
        QTRY_VERIFY(a.jz->lista());
        QCOMPARE(a.grid(QStringLiteral("GridPro"))->colorTexto(1),
                 validado == u"1" ? QColor(0x00, 0x80, 0x40) : QColor(0xD8, 0x05, 0x1B));
    } else {
        Hasta(a, 2);
        if (QTest::currentTestFailed())
            return;
        a.u.celda(QStringLiteral("GridSO"), 1, 2);
        const bool borrada = cambio == u"borra";
        if (pantalla == u"borrar") {
            e.msg().responder(clsMensaje::Si);
            if (borrada) {
                // Told once that nothing was deleted.
                QVERIFY(Cambio_De_La_Otra_Copia(base, cambio));
                const int antes = e.msg().cuenta();
                a.u.click(QStringLiteral("Boton(3)"));
                qxtest::Borrado_Avisado(e, antes, QStringLiteral("C"), 42);
            } else {
                QVERIFY(Cambio_De_La_Otra_Copia(base, cambio));
                a.u.click(QStringLiteral("Boton(3)"));
            }
        } else {
            EnDialogo([&](QWidget *d) {
                qxtest::Usuario du(d);
                if (pantalla == u"dialogo dejado") {
                    QVERIFY(Cambio_De_La_Otra_Copia(base, cambio));
                    du.click(QStringLiteral("Boton(1)"));
                    return;
                }
                du.escribir(QStringLiteral("QXPRIMP2004"), tecleado);
                if (borrada) {
                    qxtest::Grabar_Lo_Borrado(
                        e, [&] { return Cambio_De_La_Otra_Copia(base, cambio); },
                        [&] { du.click(QStringLiteral("Boton(0)")); });
                    e.msg().responder(clsMensaje::Si); // what was typed is dropped
                    du.click(QStringLiteral("Boton(1)"));
                } else {
                    QVERIFY(Cambio_De_La_Otra_Copia(base, cambio));
                    du.click(QStringLiteral("Boton(0)"));
                }
            });
            a.u.click(QStringLiteral("Boton(4)"));
        }
        QCOMPARE(a.pagina(), 2);
        QCOMPARE(a.u.texto(QStringLiteral("QXPRIMPHS")), importe);
        QCOMPARE(a.grid(QStringLiteral("GridSO"))->filas(), e.cuenta("BASJZ", "SELECT count(*) FROM DBQX70HS"));
        a.u.click(QStringLiteral("Boton(1)"));
        QTRY_VERIFY(a.jz->lista());
    }
    QCOMPARE(e.errores().count(), 0);
    for (const QString &texto : e.textos())
        QVERIFY2(!avisos.contains(texto) || cambio == u"borra", qPrintable(texto));
    const QString almacenado = QStringLiteral("SELECT QXPRIMPHS || '/' || QXPRVALIDADO FROM DBQX70PR");
    const QString filas = QStringLiteral("SELECT ((SELECT ifnull(sum(QXPRIMPTOTAL), 0) FROM DBQX70HS) * 1.0) || '/' || %1");
    QCOMPARE(e.valor("BASJZ", almacenado), e.valor("BASJZ", filas.arg(validado)));
    QCOMPARE(Controles::Importe_Agrupado(e.valor("BASJZ", "SELECT QXPRIMPHS FROM DBQX70PR").toDouble()), importe);

    // Opened again and validated again as it stands: nothing changes.
    const QStringList antes = qxtest::Foto(e, QStringLiteral("BASJZ"), kTablas);
    a.Abrir(1);
    Hasta(a, 5);
    if (QTest::currentTestFailed())
        return;
    e.msg().limpiar();
    Responder(e, importe, validado);
    a.u.click(QStringLiteral("Boton(0)"));
    QTRY_VERIFY(a.jz->lista());
    QCOMPARE(qxtest::Cambios(antes, qxtest::Foto(e, QStringLiteral("BASJZ"), kTablas)), QStringList());
}

void TstTotales::sumasConSuLista_data()
{
    QTest::addColumn<QString>("lectura"); // what reads page 2's list
    QTest::newRow("page 2 shown") << "pagina";
    QTest::newRow("the list read again after the item dialog") << "dialogo";
}

// Project 1 (item 1101 of 1.000) with page 2's items read, as the page is shown or after the item
// dialog is left, while another copy of the program stores item 1102 of 500 just after the list
// read its rows: the sums under the list (2004, 2005, the items total) are those of the items it
// lists, whether or not the other copy's item is among them.
void TstTotales::sumasConSuLista()
{
    QFETCH(QString, lectura);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    QVERIFY(Con_El_Item(e, 1000));
    Arranque a(e);
    a.Proyectos();
    a.Abrir(1);
    if (lectura == u"dialogo")
        Hasta(a, 2);
    const QString base = a.jz->estado().baseJZ();
    std::optional<qxtest::OtraCopiaEnCurso> otra;
    {
        ListaLeidaPrueba trasLeer([&](const QString &ruta) {
            if (otra || ruta != base)
                return;
            otra.emplace([&] { return Cambio_De_La_Otra_Copia(base, QStringLiteral("añade")); });
            // Stored at once between the reads; within one read it waits for it to end.
            otra->Terminada(2000);
        });
        if (lectura == u"pagina") {
            a.u.click(QStringLiteral("Boton(1)"));
        } else {
            EnDialogo([](QWidget *d) { qxtest::Usuario(d).click(QStringLiteral("Boton(1)")); });
            a.u.click(QStringLiteral("Boton(5)"));
        }
        QTRY_COMPARE(a.pagina(), 2);
    }
    QVERIFY(otra);
    QVERIFY(otra->Hecho());
    QCOMPARE(e.cuenta("BASJZ", "SELECT count(*) FROM DBQX70HS"), 2);
    GridEX *g = a.grid(QStringLiteral("GridSO"));
    QVERIFY(g->leida());
    double listado[3] = {0, 0, 0};
    for (int fila = 1; fila <= g->filas(); ++fila)
        for (int c = 0; c < 3; ++c)
            listado[c] += g->valor(fila, 3 + c).toDouble();
    const QStringList sumas{a.u.texto(QStringLiteral("TOTAL2004")), a.u.texto(QStringLiteral("TOTAL2005")),
                            a.u.texto(QStringLiteral("QXPRIMPHS"))};
    QCOMPARE(sumas, (QStringList{Controles::Importe_Agrupado(listado[0]), Controles::Importe_Agrupado(listado[1]),
                                 Controles::Importe_Agrupado(listado[2])}));
    QCOMPARE(e.errores().count(), 0);
}

void TstTotales::totalDePagina3_data()
{
    QTest::addColumn<int>("desde");     // the page the user comes back to page 3 from; 3 the main window restored over it
    QTest::addColumn<bool>("retenida"); // another program holds the file then, and its wait is answered Cancelar
    QTest::addColumn<bool>("recrea");   // the other copy deletes the project and stores its own under its number
    for (const bool retenida : {false, true}) {
        const char *como = retenida ? ", the file held" : "";
        QTest::addRow("main window restored%s", como) << 3 << retenida << false;
        QTest::addRow("from page 2%s", como) << 2 << retenida << false;
        QTest::addRow("from page 4%s", como) << 4 << retenida << false;
    }
    QTest::newRow("main window restored, the project stored again by the other copy") << 3 << false << true;
}

// Project 1 (item 1101 of 3.700) on page 3, its "(C)" 3.700,00, with 3700 typed as the applicant's
// contribution (and the box left); the user goes to page 2 or 4, or minimises the main window, while another copy of
// the program makes the item 4.200; then comes back to page 3, or restores the window. Page 3's
// "(C)" and maximum are those of the items stored now, and what was typed stays. With the file held
// by another program then and its wait answered Cancelar, no figure shows as if read: the user
// stays where they were (a restored page 3 as it was), and once the file is free page 3 shows the
// items as stored. A project the other copy deleted, storing its own under its number with an item
// of 9.999, is told once, and the project list shows instead of that one's total.
void TstTotales::totalDePagina3()
{
    QFETCH(int, desde);
    QFETCH(bool, retenida);
    QFETCH(bool, recrea);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    QVERIFY(Con_El_Item(e, 3700));
    Arranque a(e);
    if (!En_Pagina3(a))
        return;
    const QString base = a.jz->estado().baseJZ();
    const auto maximo = [&] {
        const std::optional<qint64> m = ModFunci::Importe_Maximo(base, EntidadPrueba::NIF, EntidadPrueba::DISCRIMI,
                                                                 QStringLiteral("70"), 1);
        return m ? Controles::Importe_Agrupado(double(*m)) : QString();
    };
    const QString maximoAntes = maximo();
    QCOMPARE(a.u.texto(QStringLiteral("QXPRIMPHS")), QStringLiteral("3.700,00"));
    QCOMPARE(a.u.texto(QStringLiteral("txtImporteValidacion")), maximoAntes);
    a.u.escribir(QStringLiteral("QXPRFINAN_MUNI"), QStringLiteral("3700"));
    a.u.tab();
    const QString tecleado = QStringLiteral("3700,00");
    if (desde == 3) {
        a.jz->showMinimized();
        QTRY_VERIFY(a.jz->isMinimized());
    } else {
        a.u.click(desde == 2 ? QStringLiteral("Boton(2)") : QStringLiteral("Boton(1)"));
        QTRY_COMPARE(a.pagina(), desde);
    }
    QVERIFY(qxtest::En_Otra_Copia([&] {
        if (recrea)
            return jz::SqlJZ(e, QStringLiteral("DELETE FROM DBQX70HS; DELETE FROM DBQX70PR;"))
                && Con_El_Item(e, 9999);
        ClsJZ jz;
        T_clsHS hs = jz.Recupera_HS(base, EntidadPrueba::NIF, EntidadPrueba::DISCRIMI, 1, QStringLiteral("1101"));
        hs.QXPRIMP2005 = 500;
        hs.QXPRIMPTOTAL = 4200;
        return jz.Graba_HS(base, Modo_Grabar::Modificar, hs);
    }));
    QVERIFY(maximo() != maximoAntes);
    if (recrea) {
        a.jz->showMaximized();
        QTRY_VERIFY(a.jz->lista());
        qxtest::Borrado_Avisado(e, 0, QStringLiteral("C"), 45);
        QCOMPARE(a.pagina(), 0);
        return;
    }
    // Back to page 3, or the window restored over it.
    const auto volver = [&] {
        if (desde == 3)
            a.jz->showMaximized();
        else
            a.u.click(desde == 2 ? QStringLiteral("Boton(0)") : QStringLiteral("Boton(2)"));
    };
    e.msg().limpiar();
    if (retenida) {
        qxtest::Bloqueo bloqueo(base);
        QVERIFY(bloqueo.ok);
        e.msg().responder({clsMensaje::Cancelar, clsMensaje::Cancelar});
        volver();
        QTRY_VERIFY_WITH_TIMEOUT(e.msg().cuenta() > 0, 20000); // once the wait for the file ran out
        QTest::qWait(50);
        for (const auto &m : e.msg().mostrados())
            QCOMPARE(m.titulo, Textos::Texto_Comun(6, QStringLiteral("C")));
        QCOMPARE(a.pagina(), desde);
        if (desde == 3) {
            QCOMPARE(a.u.texto(QStringLiteral("QXPRIMPHS")), QStringLiteral("3.700,00"));
            QCOMPARE(a.u.texto(QStringLiteral("txtImporteValidacion")), maximoAntes);
            QCOMPARE(a.u.texto(QStringLiteral("QXPRFINAN_MUNI")), tecleado);
            return;
        }
    }
    volver(); // once the file is free
    QTRY_COMPARE(a.pagina(), 3);
    QTRY_COMPARE(a.u.texto(QStringLiteral("QXPRIMPHS")), QStringLiteral("4.200,00"));
    QCOMPARE(a.u.texto(QStringLiteral("txtImporteValidacion")), maximo());
    QCOMPARE(a.u.texto(QStringLiteral("QXPRFINAN_MUNI")), tecleado);
    QCOMPARE(a.u.texto(QStringLiteral("txtImporteFinanciacion")), QStringLiteral("3.700,00"));
    QCOMPARE(e.errores().count(), 0);
}

// Project 1 on page 3 with 3700 typed as the applicant's contribution, while another copy of the
// program deletes it and stores its own project under its number. "Salir sin Grabar" asks before
// dropping what was typed; the main window is minimised and restored while the question is up:
// the page reads nothing under it, so nothing else is told and the page stays under the question.
// Answered No, the user is on page 3 with what was typed. The window restored again, the page
// reads the project's totals again: its deletion is told once, and the project list shows.
void TstTotales::restauradaBajoUnMensaje()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    QVERIFY(Con_El_Item(e, 3700));
    Arranque a(e);
    if (!En_Pagina3(a))
        return;
    a.u.escribir(QStringLiteral("QXPRFINAN_MUNI"), QStringLiteral("3700"));
    a.u.tab();
    QVERIFY(qxtest::En_Otra_Copia([&] {
        return jz::SqlJZ(e, QStringLiteral("DELETE FROM DBQX70HS; DELETE FROM DBQX70PR;")) && Con_El_Item(e, 9999);
    }));
    const auto restaurar = [&] {
        a.jz->showMinimized();
        QTRY_VERIFY(a.jz->isMinimized());
        a.jz->showMaximized();
        QTRY_VERIFY(!a.jz->isMinimized());
        QTest::qWait(50); // the restore's events over
    };
    e.msg().limpiar();
    QStringList bajoLaPregunta; // what was shown by the time the window was restored under it
    int pagina = -1;            // the page under the question then
    MensajesPrueba::alMostrarse([&](const MensajesPrueba::Mostrado &m) {
        if (pagina >= 0 || m.texto != Carga_Texto(5201))
            return;
        restaurar();
        bajoLaPregunta = e.msg().textos();
        pagina = a.pagina();
    });
    e.msg().responder(clsMensaje::No);
    {
        MensajesPrueba::Reales reales;
        a.u.click(QStringLiteral("Boton(0)"));
    }
    MensajesPrueba::alMostrarse({});
    QCOMPARE(bajoLaPregunta, QStringList{Carga_Texto(5201)});
    QCOMPARE(pagina, 3);
    QCOMPARE(e.msg().textos(), QStringList{Carga_Texto(5201)});
    QCOMPARE(a.pagina(), 3);
    QCOMPARE(a.u.texto(QStringLiteral("QXPRFINAN_MUNI")), QStringLiteral("3700,00"));
    restaurar();
    QTRY_VERIFY(a.jz->lista());
    qxtest::Borrado_Avisado(e, 1, QStringLiteral("C"), 45);
    QCOMPARE(a.pagina(), 0);
}

QX_TEST(TstTotales)
#include "tst_totales.moc"
