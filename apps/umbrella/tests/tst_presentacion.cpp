// QX04's inventory: every form and dialog of the program as the user reaches it, at the main
// window's size, in Spanish and in Basque, with the longest data its boxes take (accented
// capitals, lists with more rows than they show). Each caption, label, button text and column
// title must show whole in its space, no control may lie over another or outside the window, and
// each dialog must let the user out with Escape or its cancel button. Each screen is tabbed through:
// it opens in the box that reads first, Tab goes through the boxes as they read and stops on no
// button between two boxes one types into, and leaving its boxes raises no message. The run leaves
// a picture of each screen in the build folder.
#include "apps/umbrella/FrmDatos.h"
#include "apps/umbrella/FrmDept.h"
#include "apps/umbrella/FrmEntid.h"
#include "apps/umbrella/ModVaCo.h"
#include "apps/umbrella/tests/Escenario.h"
#include "libs/entity/ModIdioma.h"
#include "platform/testsupport/LayoutCheck.h"
#include "platform/testsupport/Presentacion.h"
#include "platform/testsupport/SampleApplications.h"
#include "platform/ui/GridEX.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QtTest>
#include "platform/testsupport/TestMain.h"

using ModUtil::Carga_Texto;
using qxtest::Orden;

namespace {

// A text of `n` characters of wide letters, accented capitals, a Ñ and an apostrophe.
QString Largo(int n, const QString &inicio = {})
{
    return Texto_Largo(n, QStringLiteral("MÁÑEZ O'WÍGUEZ ÚBEDA ÉCIJA "), inicio);
}

// The entity with every box of its general data at its longest, its lists longer than they show,
// many other entities, and register rows of one body with many departments.
QString Datos()
{
    QString s = QStringLiteral(
        "INSERT INTO DBQXDAGE VALUES ('A', ' 12345674', 'ZZ', %1, %2, %3, '48093', '48950', %4, %5, '944110201000000',"
        " '944110202000000', %6, '12345678', %7, '48093', '48950', %8, '946250700000000', '946250701000000',"
        " '946250702000000', 39996, 9999, 9999, 9999, 9999, 19998, 19998, 9999, 9999, 9999, '2004', '2004', '2004',"
        " '2004', %9, %10, %11, %12, %13, '2100', '0418', '45', '0200051332', 1, 'A', 'A');")
                    .arg(Literal(Largo(60, QStringLiteral("ÁNGELES "))), Literal(Largo(60, QStringLiteral("ÁREA "))),
                         Literal(Largo(50)), Literal(Largo(50).toLower()), Literal(Largo(50).toLower()), Literal(Largo(50)), Literal(Largo(50)),
                         Literal(Largo(50).toLower()), Literal(Largo(50)))
                    .arg(Literal(Largo(50)), Literal(Largo(50)), Literal(Largo(50)), Literal(Largo(50)));
    // Other entities: the list runs longer than it shows.
    for (int i = 0; i < 30; ++i)
        s += QStringLiteral("INSERT INTO DBQXDAGE (DG_FJURIDICA, DG_NIF, DG_DISCRIMI, DG_RAZSOCIAL, DG_DEPARTAMENTO, DG_FJE)"
                            " VALUES ('B', ' 1234567%1', 'Z%2', %3, %4, 'B');")
                 .arg(i % 10).arg(QChar(u'A' + i % 26)).arg(Literal(Largo(60, QStringLiteral("ÑÚÑEZ %1 ").arg(i))),
                                                              Literal(Largo(60)));
    for (int i = 0; i < 12; ++i) {
        // Representatives with the right check letters: the tab walk leaves their boxes.
        const QString dni = QString::number(12345600 + i);
        s += QStringLiteral("INSERT INTO DBQXRELE VALUES (' 12345674', 'ZZ', %1, '%2', '%3');")
                 .arg(Literal(Largo(50, QStringLiteral("%1 ").arg(i))), dni, qxtest::letraDni(dni));
        s += QStringLiteral("INSERT INTO DBQXMINI VALUES (%1, '2003', %2, 999999999999, 'A', ' 12345674', 'ZZ');")
                 .arg(Literal(Largo(75)), Literal(Largo(50)));
    }
    const QStringList codigos{"741", "011", "012", "151", "158", "221", "222", "281", "285", "292", "452", "453"};
    for (const QString &c : codigos)
        s += QStringLiteral("INSERT INTO DBQXCNAE VALUES (' 12345674', 'ZZ', '%1', %2, %3);")
                 .arg(c, Literal(Largo(255)), c == u"741" ? QStringLiteral("1") : QStringLiteral("0"));
    // The activities' names at their longest.
    s += QStringLiteral("UPDATE CNAE93_DG SET CNAE93_T = %1;").arg(Literal(Largo(150)));
    // A body of the register with more departments than its list shows.
    for (int i = 3; i < 20; ++i)
        s += QStringLiteral("INSERT INTO DBVNREAP (ReaForJur, ReaNifDni, ReaDiscri, ReaRazSocNom, DEPARTAMENTO)"
                            " VALUES ('P', ' 4806500G', '%1', 'AYUNTAMIENTO DE ZUBIETXE', %2);")
                 .arg(i, 2, 10, QChar(u'0'))
                 .arg(Literal(Largo(60, QStringLiteral("DEPARTAMENTO %1 ").arg(i))));
    return s;
}

// Municipalities for the search: more than its list shows, with long names.
QString Municipios()
{
    QString s;
    for (int i = 0; i < 20; ++i)
        s += QStringLiteral("INSERT INTO DBQXMUNI VALUES (%1, 'ÁLAVA', '011%2');")
                 .arg(Literal(Largo(40, QStringLiteral("PEÑACERRADA-URIZAHARRA %1 ").arg(i))))
                 .arg(i, 2, 10, QChar(u'0'));
    return s;
}

// Validated applications of several programmes: more than the submission list shows.
const char *kSolicitudes[][2] = {
    {"BASJZ", "INSERT INTO DBQX70PR (QXPRNIF, QXPRDISCRIMI, QXPRIDPRO, QXPRDESPRO, QXPRVALIDADO) VALUES"
              " (' 12345674', 'ZZ', %1, 'PABELLÓN POLIDEPORTIVO Y ÁREA DE SERVICIOS DE ÉIBAR, FASE %1', 1);"},
    {"BASXK", "INSERT INTO DBQXXKPR (QXPRNIF, QXPRDISCRIMI, QXPRIDPRO, QXPRDESPRO, QXPRVALIDADO) VALUES"
              " (' 12345674', 'ZZ', %1, 'EQUIPOS DE SOLDADURA Y ÚTILES DE MECANIZADO, LOTE %1', 1);"},
    {"BASKW", "INSERT INTO DBQXKWAC (QXACNIF, QXACDISCRIMI, QXACNRO, QXACDENOM, QXACVAL) VALUES"
              " (' 12345674', 'ZZ', %1, 'CURSO DE CALDERERÍA Y SOLDADURA EN ATMÓSFERA PROTEGIDA, GRUPO %1', '1');"},
};

} // namespace

class TstPresentacion : public QObject {
    Q_OBJECT
private slots:
    void pantallas_data() { qxtest::Idiomas_Y_Textos(); }
    void pantallas();
    void detectaCortesYSolapes();

private:
    void principal(Escenario &e, qxtest::Revision &r);
    void asistente(Escenario &e, qxtest::Revision &r);
    void datosGenerales(Escenario &e, qxtest::Revision &r);
    void documentos(Escenario &e, qxtest::Revision &r);
    void envio(Escenario &e, qxtest::Revision &r);
    // Cancelar, answered yes.
    void cerrarDatos(Escenario &e);
};

// A list that holds more rows than it shows.
static bool Desborda(const GridEX *g)
{
    return g && g->verticalScrollBar()->maximum() > 0;
}

void TstPresentacion::pantallas()
{
    QFETCH(QString, letra);
    Escenario e(Datos());
    QVERIFY(e.ok);
    QVERIFY(e.sqlAux(Municipios()));
    for (const auto &[base, sql] : kSolicitudes)
        for (int i = 1; i <= 6; ++i)
            QVERIFY(e.sql(QLatin1String(base), QString::fromUtf8(sql).arg(i)));
    ModIdioma::Grabar_Idioma(ModVaCo::gtAjustes.usuario, letra == u"C" ? 1 : 2, ModVaCo::Base_General());
    Arranque::Leer_Idioma();
    QCOMPARE(ModVaCo::gtAjustes.letraIdioma, letra);
    e.mdi()->Mostrar_Entidades();
    qxtest::Revision r(QStringLiteral("qx04"), letra);

    principal(e, r);
    if (!QTest::currentTestFailed())
        asistente(e, r);
    if (!QTest::currentTestFailed())
        datosGenerales(e, r);
    if (!QTest::currentTestFailed())
        documentos(e, r);
    if (!QTest::currentTestFailed())
        envio(e, r);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(r.sinMirar({QStringLiteral("apps/umbrella")}, {QStringLiteral("FrmBuMun"), QStringLiteral("FrmBuCNAE")}),
             QStringList{});
    QVERIFY2(r.fallos().isEmpty(), qPrintable(r.informe()));
}

// The entity list at start and over the side bar, the side bar, and the language dialog.
void TstPresentacion::principal(Escenario &e, qxtest::Revision &r)
{
    QVERIFY(Desborda(e.w<GridEX>(QStringLiteral("Entidades"))));
    r.mirar(e.mdi(), QStringLiteral("FrmEntid inicio"));
    r.mirar(e.mdi(), QStringLiteral("MDIQX04"));
    QVERIFY(e.elegirEntidad(QStringLiteral(" 12345674"), QStringLiteral("ZZ")));
    QTRY_VERIFY(e.w<FrmDept>(QStringLiteral("FrmDept")));
    r.mirar(e.mdi(), QStringLiteral("FrmDept"));
    e.click(QStringLiteral("Barra(3)"));
    QTRY_VERIFY(e.w<FrmEntid>(QStringLiteral("FrmEntid")));
    r.mirar(e.mdi(), QStringLiteral("FrmEntid sobre-la-barra"));
    e.click(QStringLiteral("Boton(4)"));
    QTRY_VERIFY(!e.w<FrmEntid>(QStringLiteral("FrmEntid")));
    qxtest::EnDialogo([&r](QWidget *d) { r.mirarModal(d, QStringLiteral("FrmIdioma"), QStringLiteral("Boton(1)")); });
    e.click(QStringLiteral("Barra(5)"));
}

// Step 1, and step 2 in each of its layouts (letter only, classification, department, both,
// self-employed) with the longest name and department and the register's list.
void TstPresentacion::asistente(Escenario &e, qxtest::Revision &r)
{
    e.click(QStringLiteral("Barra(3)"));
    QTRY_VERIFY(e.w<FrmEntid>(QStringLiteral("FrmEntid")));
    e.click(QStringLiteral("Boton(1)"));
    QTRY_VERIFY(e.w(QStringLiteral("FrmIDen1")));
    r.mirar(e.mdi(), QStringLiteral("FrmIDen1"));
    struct Paso2 { int tipo; const char *numero; };
    for (const Paso2 p : {Paso2{0, "48102313"}, Paso2{6, "12345674"}, Paso2{9, "4806500G"}, Paso2{10, "1234567D"},
                          Paso2{12, "12345678"}}) {
        e.click(QStringLiteral("TIPENT(%1)").arg(p.tipo));
        e.click(QStringLiteral("Boton(1)"));
        QTRY_VERIFY(e.w(QStringLiteral("FrmIDen2")));
        const QString forma = QStringLiteral("FrmIDen2 forma-%1").arg(p.tipo);
        r.orden(e.mdi(), forma);
        e.escribir(QStringLiteral("Dato(1)"), QLatin1String(p.numero));
        if (p.tipo == 12)
            e.escribir(QStringLiteral("Dato(2)"), QStringLiteral("Z"));
        e.escribir(QStringLiteral("Dato(3)"), Largo(60));
        if (e.w(QStringLiteral("Dato(4)"))->isVisible())
            e.escribir(QStringLiteral("Dato(4)"), Largo(60));
        if (e.w(QStringLiteral("ClaEnt"))->isVisible())
            e.elegir(QStringLiteral("ClaEnt"), Carga_Texto(p.tipo == 6 ? 1026 : 1031));
        if (p.tipo == 9)
            QVERIFY(Desborda(e.w<GridEX>(QStringLiteral("GridENT"))));
        r.mirar(e.mdi(), forma, Orden::No);
        e.click(QStringLiteral("Boton(0)"));
        QTRY_VERIFY(e.w(QStringLiteral("FrmIDen1")));
    }
    e.click(QStringLiteral("Boton(0)"));
    QTRY_VERIFY(e.w<FrmEntid>(QStringLiteral("FrmEntid")));
    QVERIFY(e.elegirEntidad(QStringLiteral(" 12345674"), QStringLiteral("ZZ")));
}

void TstPresentacion::cerrarDatos(Escenario &e)
{
    e.msg().responder(clsMensaje::Si);
    e.click(QStringLiteral("Boton(8)"));
    QTRY_VERIFY(!e.w<FrmDatos>(QStringLiteral("FrmDatos")));
}

// The six pages, the three editors open on a stored row, and the three searches.
void TstPresentacion::datosGenerales(Escenario &e, qxtest::Revision &r)
{
    QVERIFY(e.abrirDatos());
    auto *datos = e.w<FrmDatos>(QStringLiteral("FrmDatos"));
    for (int pagina = 0; pagina < 6; ++pagina) {
        if (pagina > 0)
            e.click(QStringLiteral("Boton(1)"));
        QCOMPARE(datos->Ventana(), pagina);
        r.mirar(e.mdi(), QStringLiteral("FrmDatos pagina-%1").arg(pagina + 1));
    }
    for (int pagina = 5; pagina > 0; --pagina)
        e.click(QStringLiteral("Boton(0)"));

    // Page 1: the representatives and the municipality search.
    QVERIFY(Desborda(e.w<GridEX>(QStringLiteral("GridRele"))));
    e.celda(QStringLiteral("GridRele"), 12, 3);
    e.click(QStringLiteral("BotRepr(1)"));
    r.mirarPanel(e.mdi(), QStringLiteral("FrameRELE"), QStringLiteral("FrmDatos representante"), QStringLiteral("BotRepr(4)"));
    qxtest::EnDialogo([&r](QWidget *d) {
        qxtest::Usuario u(d);
        u.click(QStringLiteral("Boton(2)"));
        QVERIFY(Desborda(u.w<GridEX>(QStringLiteral("GridMun"))));
        r.mirarModal(d, QStringLiteral("FrmBuMun"), QStringLiteral("Boton(1)"), Orden::Desde_El_Foco);
    });
    e.click(QStringLiteral("Boton(3)"));

    // Page 2: the representative picker.
    e.click(QStringLiteral("Boton(1)"));
    qxtest::EnDialogo([&r](QWidget *d) {
        QCOMPARE(qxtest::Usuario(d).w<GridEX>(QStringLiteral("GridRE"))->filas(), 12);
        r.mirarModal(d, QStringLiteral("FrmRELE"), QStringLiteral("Boton(1)"));
    });
    e.click(QStringLiteral("Boton(6)"));

    // Page 3: a new activity, a stored one and the activity search.
    e.click(QStringLiteral("Boton(1)"));
    e.click(QStringLiteral("BotCNAE(0)"));
    r.mirarPanel(e.mdi(), QStringLiteral("FrameCNAE"), QStringLiteral("FrmDatos actividad-nueva"), QStringLiteral("BotCNAE(4)"));
    QVERIFY(Desborda(e.w<GridEX>(QStringLiteral("GridCNAE"))));
    e.celda(QStringLiteral("GridCNAE"), 1, 3);
    e.click(QStringLiteral("BotCNAE(1)"));
    r.orden(e.mdi(), QStringLiteral("FrmDatos actividad"));
    qxtest::EnDialogo([&r](QWidget *d) {
        qxtest::Usuario u(d);
        u.click(QStringLiteral("Boton(2)"));
        QVERIFY(Desborda(u.w<GridEX>(QStringLiteral("GridCNAE"))));
        r.mirarModal(d, QStringLiteral("FrmBuCNAE"), QStringLiteral("Boton(1)"), Orden::Desde_El_Foco);
    });
    e.click(QStringLiteral("Boton(4)"));
    r.mirarPanel(e.mdi(), QStringLiteral("FrameCNAE"), QStringLiteral("FrmDatos actividad"), QStringLiteral("BotCNAE(4)"),
                 Orden::No);

    // Page 5: a new aid, and one of the largest amount.
    e.click(QStringLiteral("Boton(1)"));
    e.click(QStringLiteral("Boton(1)"));
    e.click(QStringLiteral("BotMini(0)"));
    r.mirarPanel(e.mdi(), QStringLiteral("FrameMini"), QStringLiteral("FrmDatos ayuda-nueva"), QStringLiteral("BotMini(4)"));
    QVERIFY(Desborda(e.w<GridEX>(QStringLiteral("GridMINI"))));
    e.celda(QStringLiteral("GridMINI"), 1, 1);
    e.click(QStringLiteral("BotMini(1)"));
    r.mirarPanel(e.mdi(), QStringLiteral("FrameMini"), QStringLiteral("FrmDatos ayuda"), QStringLiteral("BotMini(4)"));
    cerrarDatos(e);
}

// Page 6 lists the specific documents of each classification.
void TstPresentacion::documentos(Escenario &e, qxtest::Revision &r)
{
    for (const char *fje : {"A", "", "GF", "GA", "P", "QR", "QO"}) {
        QVERIFY(e.sql(QStringLiteral("UPDATE DBQXDAGE SET DG_FJE = '%1' WHERE DG_DISCRIMI = 'ZZ'").arg(QLatin1String(fje))));
        QVERIFY(e.abrirDatos());
        for (int pagina = 0; pagina < 5; ++pagina)
            e.click(QStringLiteral("Boton(1)"));
        e.pestana(QStringLiteral("Docum"), 1);
        r.mirar(e.mdi(), QStringLiteral("FrmDatos documentos-%1").arg(*fje ? QLatin1String(fje) : QLatin1String("autonomo")),
                Orden::Desde_El_Foco);
        cerrarDatos(e);
    }
}

// The submission dialog over the main window, clear of its status bar, and the medium dialog; with
// the long names, the medium dialog names a send folder whose path has 120 characters more.
void TstPresentacion::envio(Escenario &e, qxtest::Revision &r)
{
    auto &disco = ModVaCo::gtDisco;
    const QString envios = disco.ENVIOS;
    if (qxtest::Una_Palabra())
        disco.ENVIOS = envios + QString(119, u'c') + u'/';
    qxtest::EnDialogo([&e, &r](QWidget *d) {
        QVERIFY(Desborda(qxtest::Usuario(d).w<GridEX>(QStringLiteral("Grid"))));
        const QStatusBar *estado = e.mdi()->statusBar();
        const QRect sitioEstado(estado->mapToGlobal(QPoint()), estado->size());
        QVERIFY2(!d->frameGeometry().intersects(sitioEstado), "the dialog covers the status bar");
        qxtest::Usuario(d).celda(QStringLiteral("Grid"), 1, 4);
        qxtest::EnDialogo([&r](QWidget *m) { r.mirarModal(m, QStringLiteral("FrmTiEnv"), QStringLiteral("Boton(1)")); });
        qxtest::Usuario(d).click(QStringLiteral("Boton(1)"));
        r.mirarModal(d, QStringLiteral("FrmGenDis"), QStringLiteral("Boton(0)"), Orden::Desde_El_Foco);
    });
    e.click(QStringLiteral("Barra(9)"));
    disco.ENVIOS = envios;
}

// The checker itself finds a cut caption, a cut list row and two overlapping controls.
void TstPresentacion::detectaCortesYSolapes()
{
    QWidget ventana;
    ventana.resize(400, 300);
    auto *corta = new QLabel(QStringLiteral("Clasificación de Entidad:"), &ventana);
    corta->setObjectName(QStringLiteral("Corta"));
    corta->setGeometry(10, 10, 60, 20);
    auto *baja = new QLabel(QStringLiteral("Ágape"), &ventana);
    baja->setObjectName(QStringLiteral("Baja"));
    baja->setGeometry(10, 40, 200, 8);
    auto *a = new QPushButton(QStringLiteral("Uno"), &ventana);
    a->setObjectName(QStringLiteral("A"));
    a->setGeometry(10, 100, 100, 30);
    auto *b = new QPushButton(QStringLiteral("Dos"), &ventana);
    b->setObjectName(QStringLiteral("B"));
    b->setGeometry(90, 110, 100, 30);
    auto *bien = new QLabel(QStringLiteral("JOSÉ MARÍA PEÑA IBÁÑEZ"), &ventana);
    bien->setGeometry(10, 200, 380, 40);
    ventana.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ventana));
    const QString cortes = qxtest::clippedTexts(&ventana).join(u'\n');
    QVERIFY2(cortes.contains(QStringLiteral("Corta: text needs")), qPrintable(cortes));
    QVERIFY2(cortes.contains(QStringLiteral("Baja: text needs")), qPrintable(cortes));
    QVERIFY2(!cortes.contains(QStringLiteral("JOSÉ")), qPrintable(cortes));
    const QStringList solapes = qxtest::overlappingControls(&ventana);
    QCOMPARE(solapes.size(), 1);
    QVERIFY2(solapes.first().startsWith(QStringLiteral("B drawn over A")), qPrintable(solapes.first()));
    // An opaque control that covers another entirely hides it: no overlap.
    b->setGeometry(0, 90, 130, 50);
    QVERIFY(qxtest::overlappingControls(&ventana).isEmpty());
}

QX_TEST(TstPresentacion)
#include "tst_presentacion.moc"
