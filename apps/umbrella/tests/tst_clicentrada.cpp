// A box of the general data that selects its text as it is entered keeps it selected when a mouse
// click enters it, wherever the click lands (or a press at its left edge that drags into it): digits
// typed then replace the stored value, and what is stored is what was typed.
#include "apps/umbrella/tests/Escenario.h"
#include "platform/testsupport/Bloqueadas.h"
#include "platform/testsupport/IdaVuelta.h"
#include "platform/ui/Estilo.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest>
#include "platform/testsupport/TestMain.h"

using qxtest::Usuario;

namespace {

// A complete entity: every box holds a value, so a click that drops the selection shows.
const char *kEntidad =
    "INSERT INTO DBQXDAGE (DG_FJURIDICA, DG_NIF, DG_DISCRIMI, DG_RAZSOCIAL, DG_DEPARTAMENTO, DG_FJE, DG_ESTADO,"
    " DG_DOMSOCIAL, DG_MUNSOCIAL, DG_CPOSSOCIAL, DG_TFNO, DG_FAX, DG_RESPONSA, DG_DNIRESPON, DG_DOMNOTIF,"
    " DG_MUNNOTIF, DG_CPOSNOTIF, DG_TFNONOTIF, DG_TFNONOTIF2, DG_FAXNOTIF, DG_CEF, DG_CS, DG_DIGC, DG_NCB,"
    " DG_NUMHOMF, DG_NUMHOMT, DG_NUMMUJF, DG_NUMMUJT, DG_DISCAPA33, DG_DISCAPA64, DG_DISCAPA100,"
    " DG_PLANTILLA, DG_NUMFIJOS, DG_NUMTEMP,"
    " DG_DGA1, DG_DGP1, DG_DEA1, DG_DEP1)"
    " VALUES ('A', ' 12345674', 'ZZ', 'TALLERES ONDARRA', '', 'A', 'A',"
    " 'CALLE NAGUSIA 4', '48020', '48950', '944110201', '944110202', 'ANE URIARTE', '12345678', 'CALLE 2',"
    " '48031', '48380', '946250700', '946250701', '946250702', '2100', '0418', '45', '0200051332',"
    " 12, 10, 20, 8, 1, 2, 3, 50, 32, 18, '2002', '1001', '2003', '3001');"
    "INSERT INTO DBQXRELE VALUES (' 12345674', 'ZZ', 'JON ARANA', '12345678', 'Z');"
    "INSERT INTO DBQXCNAE VALUES (' 12345674', 'ZZ', '281', 'ESTRUCTURAS', 1);"
    "INSERT INTO DBQXMINI VALUES ('FORMACION', '2001', 'DIPUTACION', 1500, 'A', ' 12345674', 'ZZ');";

const QStringList kTablas{QStringLiteral("DBQXDAGE"), QStringLiteral("DBQXRELE"), QStringLiteral("DBQXCNAE"),
                          QStringLiteral("DBQXMINI")};

struct Caja {
    const char *fila;    // the row's name
    int pagina;          // 0 .. 5
    const char *editor;  // the buttons of the list editor the box belongs to ("" for the entity's own)
    const char *lista;   // that editor's list
    const char *caja;
    const char *desde;   // the box that has the focus before the click, when not another one
    const char *antes;   // statement that gives the box its stored value ("" for the entity's own)
    const char *digitos; // typed after the click
    const char *guardado; // count of the rows that hold what was typed: 1 after the store
    // A box typed into after it, as a person fills it in ("" for none).
    const char *otra = "";
    const char *otraDigitos = "";
    // The box stands for its kind (a code, a telephone, a bank box, a count, a box of a list's
    // editor): also entered with a press at its left edge dragged into it, the move with the
    // button held keeping the whole text selected.
    bool arrastrar = false;
};

const Caja kCajas[] = {
    {"postcode", 0, "", "", "Dato(3)", "", "", "48001",
     "SELECT count(*) FROM DBQXDAGE WHERE DG_DISCRIMI = 'ZZ' AND DG_CPOSSOCIAL = '48001'", "", "", true},
    {"municipality", 0, "", "", "Dato(2)", "", "", "48031",
     "SELECT count(*) FROM DBQXDAGE WHERE DG_DISCRIMI = 'ZZ' AND DG_MUNSOCIAL = '48031'"},
    {"telephone", 0, "", "", "Dato(8)", "", "", "55",
     "SELECT count(*) FROM DBQXDAGE WHERE DG_DISCRIMI = 'ZZ' AND DG_TFNO = '55'", "", "", true},
    {"fax", 0, "", "", "Dato(9)", "", "", "55",
     "SELECT count(*) FROM DBQXDAGE WHERE DG_DISCRIMI = 'ZZ' AND DG_FAX = '55'"},
    {"responsible's number", 1, "", "", "Dato(30)", "", "", "12345701",
     "SELECT count(*) FROM DBQXDAGE WHERE DG_DISCRIMI = 'ZZ' AND DG_DNIRESPON = '12345701'"},
    {"notification postcode", 1, "", "", "Dato(33)", "", "", "48001",
     "SELECT count(*) FROM DBQXDAGE WHERE DG_DISCRIMI = 'ZZ' AND DG_CPOSNOTIF = '48001'"},
    {"notification municipality", 1, "", "", "Dato(32)", "", "", "48020",
     "SELECT count(*) FROM DBQXDAGE WHERE DG_DISCRIMI = 'ZZ' AND DG_MUNNOTIF = '48020'"},
    {"notification telephone", 1, "", "", "Dato(35)", "", "", "55",
     "SELECT count(*) FROM DBQXDAGE WHERE DG_DISCRIMI = 'ZZ' AND DG_TFNONOTIF = '55'"},
    {"second notification telephone", 1, "", "", "Dato(26)", "", "", "55",
     "SELECT count(*) FROM DBQXDAGE WHERE DG_DISCRIMI = 'ZZ' AND DG_TFNONOTIF2 = '55'"},
    {"notification fax", 1, "", "", "Dato(36)", "", "", "55",
     "SELECT count(*) FROM DBQXDAGE WHERE DG_DISCRIMI = 'ZZ' AND DG_FAXNOTIF = '55'"},
    // The bank boxes: the one tried holds a wrong value, and the control digits are not yet
    // typed, so no check of the four runs before; typed last, they agree with the others only
    // when the digits typed in the box tried were taken whole.
    {"bank", 2, "", "", "Dato(10)", "Dato(11)", "UPDATE DBQXDAGE SET DG_CEF = '9999', DG_DIGC = 'X';", "2100",
     "SELECT count(*) FROM DBQXDAGE WHERE DG_DISCRIMI = 'ZZ' AND DG_CEF = '2100' AND DG_DIGC = '45'",
     "Dato(12)", "45"},
    {"branch", 2, "", "", "Dato(11)", "", "UPDATE DBQXDAGE SET DG_CS = '9999', DG_DIGC = 'X';", "0418",
     "SELECT count(*) FROM DBQXDAGE WHERE DG_DISCRIMI = 'ZZ' AND DG_CS = '0418' AND DG_DIGC = '45'",
     "Dato(12)", "45", true},
    {"control digits", 2, "", "", "Dato(12)", "", "UPDATE DBQXDAGE SET DG_DIGC = 'X';", "45",
     "SELECT count(*) FROM DBQXDAGE WHERE DG_DISCRIMI = 'ZZ' AND DG_DIGC = '45'"},
    {"account", 2, "", "", "Dato(13)", "", "UPDATE DBQXDAGE SET DG_NCB = '9999999999', DG_DIGC = 'X';", "0200051332",
     "SELECT count(*) FROM DBQXDAGE WHERE DG_DISCRIMI = 'ZZ' AND DG_NCB = '0200051332' AND DG_DIGC = '45'",
     "Dato(12)", "45"},
    {"activity", 2, "BotCNAE", "GridCNAE", "Dato(14)", "Dato(15)", "", "151",
     "SELECT count(*) FROM DBQXCNAE WHERE DG_DISCRIMI = 'ZZ' AND DG_CODCNAE = '151'"},
    {"men, permanent", 3, "", "", "Dato(16)", "Dato(17)", "", "55",
     "SELECT count(*) FROM DBQXDAGE WHERE DG_DISCRIMI = 'ZZ' AND DG_NUMHOMF = 55", "", "", true},
    {"men, temporary", 3, "", "", "Dato(17)", "", "", "55",
     "SELECT count(*) FROM DBQXDAGE WHERE DG_DISCRIMI = 'ZZ' AND DG_NUMHOMT = 55"},
    {"women, permanent", 3, "", "", "Dato(18)", "", "", "55",
     "SELECT count(*) FROM DBQXDAGE WHERE DG_DISCRIMI = 'ZZ' AND DG_NUMMUJF = 55"},
    {"women, temporary", 3, "", "", "Dato(19)", "", "", "55",
     "SELECT count(*) FROM DBQXDAGE WHERE DG_DISCRIMI = 'ZZ' AND DG_NUMMUJT = 55"},
    {"disabled 33%", 3, "", "", "Dato(20)", "", "", "4",
     "SELECT count(*) FROM DBQXDAGE WHERE DG_DISCRIMI = 'ZZ' AND DG_DISCAPA33 = 4"},
    {"disabled 34%-64%", 3, "", "", "Dato(21)", "", "", "4",
     "SELECT count(*) FROM DBQXDAGE WHERE DG_DISCRIMI = 'ZZ' AND DG_DISCAPA64 = 4"},
    {"disabled 65%-100%", 3, "", "", "Dato(22)", "", "", "4",
     "SELECT count(*) FROM DBQXDAGE WHERE DG_DISCRIMI = 'ZZ' AND DG_DISCAPA100 = 4"},
    {"aid's year", 4, "BotMini", "GridMINI", "Dato(28)", "", "", "2003",
     "SELECT count(*) FROM DBQXMINI WHERE MI_DISCRIMI = 'ZZ' AND MI_ANIO = '2003'"},
    {"aid's amount", 4, "BotMini", "GridMINI", "Dato(40)", "", "", "55",
     "SELECT count(*) FROM DBQXMINI WHERE MI_DISCRIMI = 'ZZ' AND MI_IMPORTE = 55", "", "", true},
    {"general document's programme", 5, "", "", "Dato(23)", "", "", "55",
     "SELECT count(*) FROM DBQXDAGE WHERE DG_DISCRIMI = 'ZZ' AND DG_DGP1 = '55'"},
    {"specific document's programme", 5, "", "", "Dato(41)", "", "", "55",
     "SELECT count(*) FROM DBQXDAGE WHERE DG_DISCRIMI = 'ZZ' AND DG_DEP1 = '55'"},
};

} // namespace

class TstClicEntrada : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void clicYDigitos_data();
    void clicYDigitos();
    void bloqueadas_data();
    void bloqueadas();
    void ventanaDeAlLado_data();
    void ventanaDeAlLado();

private:
    // The general data open on that page; on the specific documents' tab for page 5's boxes there.
    static bool Abrir(Escenario &e, int pagina, const QString &caja);
};

// The program's style, as the program starts with it: the window of a screen takes no focus from a
// click, a read-only box is reached with a click only.
void TstClicEntrada::initTestCase()
{
    Estilo::Instalar();
}

void TstClicEntrada::clicYDigitos_data()
{
    QTest::addColumn<int>("pagina");
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("lista");
    QTest::addColumn<QString>("caja");
    QTest::addColumn<QString>("desde");
    QTest::addColumn<QString>("antes");
    QTest::addColumn<QString>("digitos");
    QTest::addColumn<QString>("guardado");
    QTest::addColumn<QString>("otra");
    QTest::addColumn<QString>("otraDigitos");
    QTest::addColumn<int>("lugar");
    QTest::addColumn<int>("pixeles"); // moved with the button held, 0 a plain click
    for (const Caja &c : kCajas) {
        const auto fila = [&](const char *como, Usuario::Lugar lugar, int pixeles) {
            QTest::addRow("%s, %s", c.fila, como)
                << c.pagina << QString::fromLatin1(c.editor) << QString::fromLatin1(c.lista)
                << QString::fromLatin1(c.caja) << QString::fromLatin1(c.desde) << QString::fromLatin1(c.antes)
                << QString::fromLatin1(c.digitos) << QString::fromLatin1(c.guardado) << QString::fromLatin1(c.otra)
                << QString::fromLatin1(c.otraDigitos) << int(lugar) << pixeles;
        };
        for (const auto &[lugar, nombre] : Usuario::kLugares)
            fila(nombre, lugar, 0);
        if (c.arrastrar)
            fila("a press at its left edge dragged", Usuario::Lugar::Izquierda, 4);
    }
}

bool TstClicEntrada::Abrir(Escenario &e, int pagina, const QString &caja)
{
    if (!e.abrirDatos())
        return false;
    e.paginaDatos(pagina);
    if (pagina == 5 && caja == u"Dato(41)")
        e.pestana(QStringLiteral("Docum"), 1);
    return !QTest::currentTestFailed();
}

void TstClicEntrada::clicYDigitos()
{
    QFETCH(int, pagina);
    QFETCH(QString, editor);
    QFETCH(QString, lista);
    QFETCH(QString, caja);
    QFETCH(QString, desde);
    QFETCH(QString, antes);
    QFETCH(QString, digitos);
    QFETCH(QString, guardado);
    QFETCH(QString, otra);
    QFETCH(QString, otraDigitos);
    QFETCH(int, lugar);
    QFETCH(int, pixeles);
    Escenario e(QString::fromLatin1(kEntidad) + antes);
    QVERIFY(e.ok);
    QVERIFY(Abrir(e, pagina, caja));
    if (!editor.isEmpty()) {
        e.celda(lista, 1, 3);
        e.click(editor + QStringLiteral("(1)")); // the row changed in its editor
    }
    if (!desde.isEmpty())
        e.enfocar(desde);
    QVERIFY(!e.texto(caja).isEmpty());
    QVERIFY(Usuario::enfocado() != caja);

    if (pixeles)
        e.arrastrarEn(caja, Usuario::Lugar(lugar), pixeles);
    else
        e.clickEn(caja, Usuario::Lugar(lugar));
    QCOMPARE(Usuario::enfocado(), caja);
    Usuario::teclear(digitos);
    QCOMPARE(e.texto(caja), digitos);
    Usuario::tab();
    if (!otra.isEmpty()) {
        e.escribir(otra, otraDigitos);
        Usuario::tab();
    }
    if (!editor.isEmpty())
        e.click(editor + QStringLiteral("(3)")); // Aceptar stores the row
    e.click(QStringLiteral("Boton(2)"));          // Terminar
    QCOMPARE(e.textos(), QStringList{});
    QTRY_VERIFY(!e.w<FrmDatos>(QStringLiteral("FrmDatos")));
    QCOMPARE(e.cuenta(guardado), 1);

    // Opened again and stored untouched, nothing changes.
    const QStringList foto = qxtest::Foto(e, QStringLiteral("BASGEN"), kTablas);
    QVERIFY(Abrir(e, pagina, caja));
    e.click(QStringLiteral("Boton(2)"));
    QCOMPARE(e.textos(), QStringList{});
    QTRY_VERIFY(!e.w<FrmDatos>(QStringLiteral("FrmDatos")));
    QCOMPARE(qxtest::Cambios(foto, qxtest::Foto(e, QStringLiteral("BASGEN"), kTablas)), QStringList{});
}

void TstClicEntrada::bloqueadas_data()
{
    QTest::addColumn<QString>("donde"); // the new entity's step 2, a representative changed, else the general data
    QTest::addColumn<QString>("antes");
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<QString>("dejado"); // what it shows once left
    QTest::addColumn<QStringList>("bloqueadas");
    QTest::newRow("general data, the entity's name")
        << "datos" << "Dato(8)" << "55" << "55" << QStringList{QStringLiteral("Dato(0)")};
    QTest::newRow("new entity, the legal form's letter")
        << "asistente" << "Dato(3)" << "talleres" << "TALLERES" << QStringList{QStringLiteral("Dato(0)")};
    QTest::newRow("a representative changed, the number and its letter")
        << "representante" << "Dato(4)" << "MIREN ARANA" << "MIREN ARANA"
        << QStringList{QStringLiteral("Dato(0)"), QStringLiteral("Dato(5)"), QStringLiteral("Dato(37)")};
}

// A click on a locked box after typing into another: the focus goes to the locked box, the box
// before is left as by any click, and what is typed next changes nothing; Tab passes the locked
// boxes by; what was typed is stored.
void TstClicEntrada::bloqueadas()
{
    QFETCH(QString, donde);
    QFETCH(QString, antes);
    QFETCH(QString, tecleado);
    QFETCH(QString, dejado);
    QFETCH(QStringList, bloqueadas);
    Escenario e(QString::fromLatin1(kEntidad));
    QVERIFY(e.ok);
    if (donde == u"asistente") {
        e.mdi()->Mostrar_Entidades();
        QTRY_VERIFY(e.w(QStringLiteral("FrmEntid")));
        e.click(QStringLiteral("Boton(1)"));
        e.click(QStringLiteral("TIPENT(0)")); // "A. Sociedades Anónimas": its letter shown locked
        e.click(QStringLiteral("Boton(1)"));
        QTRY_VERIFY(e.w(QStringLiteral("FrmIDen2")));
    } else {
        QVERIFY(Abrir(e, 0, {}));
        if (donde == u"representante") {
            e.celda(QStringLiteral("GridRele"), 1, 3);
            e.click(QStringLiteral("BotRepr(1)")); // a change keeps the number and its letter
        }
    }
    const QStringList fallos = qxtest::Clics_En_Bloqueadas(e, antes, tecleado, dejado, bloqueadas);
    QVERIFY2(fallos.isEmpty(), qPrintable(fallos.join(u'\n')));
    QCOMPARE(e.textos(), QStringList{});
    // Tab from the box typed into passes the locked boxes by.
    e.click(antes);
    Usuario::tab();
    QVERIFY2(!bloqueadas.contains(Usuario::enfocado()), qPrintable(Usuario::enfocado()));
    if (donde == u"asistente") {
        e.click(QStringLiteral("Boton(0)"));
        QTRY_VERIFY(!e.w(QStringLiteral("FrmIDen2")));
        return;
    }
    if (donde == u"representante") {
        e.click(QStringLiteral("BotRepr(3)"));
        QCOMPARE(e.textos(), QStringList{});
        QCOMPARE(e.cuenta("SELECT count(*) FROM DBQXRELE WHERE DG_DISCRIMI = 'ZZ' AND DG_REPRESEN = 'MIREN ARANA'"
                          " AND DG_DNIREPRE = '12345678' AND DG_LETREPRE = 'Z'"),
                 1);
        return;
    }
    e.click(QStringLiteral("Boton(2)")); // Terminar
    QCOMPARE(e.textos(), QStringList{});
    QTRY_VERIFY(!e.w<FrmDatos>(QStringLiteral("FrmDatos")));
    QCOMPARE(e.cuenta("SELECT count(*) FROM DBQXDAGE WHERE DG_DISCRIMI = 'ZZ' AND DG_TFNO = '55'"
                      " AND DG_RAZSOCIAL = 'TALLERES ONDARRA'"),
             1);
}

void TstClicEntrada::ventanaDeAlLado_data()
{
    QTest::addColumn<int>("pagina");
    QTest::addColumn<QString>("editor"); // the buttons of the list editor the box belongs to ("" for the entity's own)
    QTest::addColumn<QString>("lista");
    QTest::addColumn<QString>("caja");
    QTest::addColumn<QString>("donde"); // on the side bar: "boton" a button turned off, "blanco" its blank space
    QTest::addColumn<QString>("guardado");
    for (const char *donde : {"boton", "blanco"}) {
        QTest::addRow("entity's telephone, %s", donde)
            << 0 << "" << "" << "Dato(8)" << donde
            << "SELECT count(*) FROM DBQXDAGE WHERE DG_DISCRIMI = 'ZZ' AND DG_TFNO = '1234'";
        QTest::addRow("aid's amount, %s", donde)
            << 4 << "BotMini" << "GridMINI" << "Dato(40)" << donde
            << "SELECT count(*) FROM DBQXMINI WHERE MI_DISCRIMI = 'ZZ' AND MI_IMPORTE = 1234";
    }
}

// The side bar and the general data side by side, a box of the general data typed into: the side
// bar's buttons are off while the general data are open, so a click on one of them or on its blank
// space finds nothing to take the focus and leaves it in the box, and the window in use as it was:
// what is typed next follows what was typed, and is stored.
void TstClicEntrada::ventanaDeAlLado()
{
    QFETCH(int, pagina);
    QFETCH(QString, editor);
    QFETCH(QString, lista);
    QFETCH(QString, caja);
    QFETCH(QString, donde);
    QFETCH(QString, guardado);
    Escenario e(QString::fromLatin1(kEntidad));
    QVERIFY(e.ok);
    QVERIFY(Abrir(e, pagina, caja));
    if (!editor.isEmpty()) {
        e.celda(lista, 1, 3);
        e.click(editor + QStringLiteral("(1)")); // the row changed in its editor
    }
    auto *area = e.mdi()->findChild<QMdiArea *>(QStringLiteral("Area"));
    auto *datos = e.w<FrmDatos>(QStringLiteral("FrmDatos"));
    QVERIFY(area && datos && e.w(QStringLiteral("FrmDept")));
    QCOMPARE(area->activeSubWindow()->widget(), datos);
    e.escribir(caja, QStringLiteral("12"));
    // The side bar's page of buttons, turned off with them: its middle is blank, below the buttons.
    QWidget *boton = e.w(QStringLiteral("Barra(1,1)"));
    QWidget *barra = boton->parentWidget();
    QVERIFY(!boton->isEnabled() && !barra->isEnabled());
    QVERIFY(!barra->childAt(barra->rect().center()));
    e.clickApagado(donde == u"boton" ? boton : barra);
    QCOMPARE(area->activeSubWindow()->widget(), datos);
    QCOMPARE(Usuario::enfocado(), caja);
    Usuario::teclear(QStringLiteral("34"));
    QCOMPARE(e.texto(caja), QStringLiteral("1234"));
    Usuario::tab();
    if (!editor.isEmpty())
        e.click(editor + QStringLiteral("(3)")); // Aceptar stores the row
    e.click(QStringLiteral("Boton(2)")); // Terminar
    QCOMPARE(e.textos(), QStringList{});
    QTRY_VERIFY(!e.w<FrmDatos>(QStringLiteral("FrmDatos")));
    QCOMPARE(e.cuenta(guardado), 1);
}

QX_TEST(TstClicEntrada)
#include "tst_clicentrada.moc"
