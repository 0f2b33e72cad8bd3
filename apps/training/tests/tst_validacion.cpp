// The validated mark of an action, set by its contact person at the end of its path: set only while
// the rules judged on its rows (the budget's management limits, page 3/3's subsidy, the type-A
// criteria's work centres) hold on the action as stored, whatever another copy of the program
// changed in its rows since those screens judged them; otherwise the person is stored all the same,
// the rule is told and the user taken where it is mended, and the path leads back to the contact
// person.
#include "apps/training/criteria/FrmCri.h"
#include "apps/training/screens/FrmAccion.h"
#include "apps/training/tests/AccionConFilas.h"
#include "libs/common/Numeros.h"
#include "platform/base/Textos.h"
#include "platform/testsupport/IdaVuelta.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/clsMensaje.h"

#include <QComboBox>
#include <QDialog>
#include <QtTest>
#include "platform/testsupport/TestMain.h"

using namespace kwtest;

namespace {

// Action 1 of type 21 (innovative systems), validated, whole enough for its pages: own staff 1.000
// and premises 500 in its rows, management 200 typed and consumables 100 stored; cost 1.800 and a
// subsidy of 1.800 (no income). Its criteria are of type B.
const QString kAccion = QStringLiteral(
    "INSERT INTO DBQXKWAC (QXACNIF, QXACDISCRIMI, QXACNRO, QXACTIPOAC, QXACDENOM, QXACDESCRIP, QXACOBJETIVOS,"
    " QXACVAL, QXACCPP, QXACCLOC, QXACCGES, QXACCCON, QXACCOSTE, QXACSUBV)"
    " VALUES (' 12345674', 'ZZ', 1, 21, 'DISEÑO', 'DISEÑO DE SISTEMAS', 'INNOVAR', '1', 1000, 500, 200, 100, 1800,"
    " 1800);"
    "INSERT INTO DBQXKWCFG (QXCFGNIF, QXCFGDISCRIMI, QXCFGIDPRO, Op16S) VALUES (' 12345674', 'ZZ', 1, 1);"
    "INSERT INTO DBQXKWPE (QXPENIF, QXPEDISCRIMI, QXPENRO, QXPENPERS, QXPEDNI, QXPELETRA, QXPENOMB, QXPECOSHOR,"
    " QXPETIPE) VALUES (' 12345674', 'ZZ', 1, 1, '12345678', 'Z', 'ANE', 1000, 'P');"
    "INSERT INTO DBQXKWLO (QXLONIF, QXLODISCRIMI, QXLONRO, QXLOLOC, QXLOTIPLOC, QXLODIRLOC, QXLOAMIMP)"
    " VALUES (' 12345674', 'ZZ', 1, 1, 'A', 'KALE NAGUSIA 1', 500);");

// The same action made an ordinary one (type 10: twelve unemployed participants, 20 hours of
// classroom teaching from March to June), whose criteria are of type A: stored whole with answers
// that ask for no texts, criterion 6.1 (its work centres) ticked, and one work centre.
const QString kTipoA = QStringLiteral(
    "UPDATE DBQXKWAC SET QXACTIPOAC = 10, QXACPD = 1, QXACNPD = 12, QXACNUMPAR = 12, QXACDH1 = 1, QXACNHD1 = 20,"
    " QXACDURHOR = 20, QXACHOFU1 = 'MAÑANAS', QXACFI1 = 1, QXACFF1 = 1, QXACFEIN1 = '2004-03-01',"
    " QXACFEFI1 = '2004-06-30', QXACFECINI = '2004-03-01', QXACFECFIN = '2004-06-30';"
    "UPDATE DBQXKWCFG SET Op16S = 0;"
    "INSERT INTO DBQXKWVA (QXVANIF, QXVADISCRIMI, QXVASERV, QXVATIPO, QXVASUBTIPO, QXVAANIO, QXVANRO, QXVA01,"
    " QXVA02, QXVA04, QXVA05USO, QXVA06IDE) VALUES (' 12345674', 'ZZ', '5', '12', 'KW', '2004', 1, 3, 4, 3, 2, 1);"
    "INSERT INTO DBQXKWCT (QXCTNIF, QXCTDISCRIMI, QXCTNRO, QXCTNREN, QXCTRAZSOC)"
    " VALUES (' 12345674', 'ZZ', 1, 1, 'TALLER');");

// The tables the path writes.
const QStringList kTablas{QStringLiteral("DBQXKWAC"), QStringLiteral("DBQXKWCFG"), QStringLiteral("DBQXKWPE"),
                          QStringLiteral("DBQXKWLO"), QStringLiteral("DBQXKWEQ"), QStringLiteral("DBQXKWGV"),
                          QStringLiteral("DBQXKWVB"), QStringLiteral("DBQXKWVBM"), QStringLiteral("DBQXKWVA"),
                          QStringLiteral("DBQXKWVAM"), QStringLiteral("DBQXKWCT"), QStringLiteral("DBQXKWRA")};

// The program on its main window for the entity with action 1 (with `filas` run on it), worked by
// hand, in the language of `letra`.
struct Camino {
    explicit Camino(const QString &letra, const QString &filas = {})
        : ok(e.sql("BASKW", kFilasInicio + kAccion + filas) && e.idioma(letra)), k(e)
    {
    }

    QString texto(int n) { return Textos::Texto_Numero((letra() == u"C" ? 10000 : 20000) + n); }
    QString letra() { return k.estado().letra(); }
    void pasar(const QString &boton)
    {
        k.u.click(boton);
        Accion::Pasar();
    }
    bool en(const char *pantalla) const { return k.kw->Pantalla(QString::fromLatin1(pantalla)) != nullptr; }
    QString vistos() const { return e.textos().join(u'|'); }
    QString valida() const { return e.valor("BASKW", "SELECT QXACVAL FROM DBQXKWAC WHERE QXACNRO = 1"); }
    QString costes() const { return e.valor("BASKW", kCostes); }
    QString persona() const
    {
        return e.valor("BASKW", "SELECT QXRANOMAPE || '|' || QXRADNI || '|' || QXRALETRA || '|' || QXRATFNO"
                                " FROM DBQXKWRA WHERE QXRANRO = 1");
    }

    // The action list (from the toolbar while it is not up), action 1 opened with Modificar and its
    // pages 1/3 and 2/3 passed with Siguiente, then on from page 3/3 to the contact person.
    void hastaElResponsable()
    {
        if (!en("FrmAccion")) {
            k.u.click(k.kw->accion(QStringLiteral("ACCIO")));
            Accion::Pasar();
        }
        QVERIFY2(en("FrmAccion"), qPrintable(vistos()));
        k.u.celda(QStringLiteral("GridAcc"), 1, 1);
        pasar(QStringLiteral("Boton(1)"));
        QVERIFY2(en("FrmPN4"), qPrintable(vistos()));
        pasar(QStringLiteral("Boton(2)"));
        QVERIFY2(en("FrmPN5"), qPrintable(vistos()));
        pasar(QStringLiteral("Boton(2)"));
        desdePagina3();
    }
    // Page 3/3's Siguiente confirmed (after the own-funds notice when the cost passes the subsidy),
    // the criteria gone through with Siguiente (those of type B given a profile): on the contact
    // person.
    void desdePagina3()
    {
        QVERIFY2(en("FrmPN6"), qPrintable(vistos()));
        const bool propios = e.cuenta("BASKW", "SELECT QXACCOSTE - QXACINGMATSUBV - QXACSUBV > 0.005 FROM DBQXKWAC"
                                               " WHERE QXACNRO = 1");
        e.msg().limpiar();
        if (propios)
            e.msg().responder({clsMensaje::Aceptar, clsMensaje::Si});
        else
            e.msg().responder(clsMensaje::Si);
        pasar(QStringLiteral("Boton(2)"));
        QCOMPARE(e.textos().last(), texto(5029));
        if (en("FrmCri")) {
            criteriosA(0);
            return;
        }
        QVERIFY2(en("FrmCriB"), qPrintable(vistos()));
        const auto *perfil = k.u.w<QComboBox>(QStringLiteral("Valora(0)"));
        k.u.elegir(QStringLiteral("Valora(0)"), perfil->itemText(2));
        pasar(QStringLiteral("Boton(2)"));
        QVERIFY2(en("FrmRAc"), qPrintable(vistos()));
    }
    // The type-A criteria, on page `pagina` (0 to 2), left with Siguiente page by page: on the
    // contact person.
    void criteriosA(int pagina)
    {
        QVERIFY2(en("FrmCri"), qPrintable(vistos()));
        for (int i = pagina; i < 3; ++i)
            pasar(QStringLiteral("Boton(2)"));
        QVERIFY2(en("FrmRAc"), qPrintable(vistos()));
    }
    // The contact person typed into the screen's boxes (stored as kPersona).
    void teclearPersona()
    {
        k.u.escribir(QStringLiteral("Dato(0)"), QStringLiteral("jon lasa"));
        k.u.escribir(QStringLiteral("Dato(1)"), QStringLiteral("12345678"));
        k.u.escribir(QStringLiteral("Dato(2)"), QStringLiteral("Z"));
        k.u.escribir(QStringLiteral("Dato(3)"), QStringLiteral("943222222"));
    }
    // Siguiente on the contact person has validated the action, and the list shows it; opened again
    // and gone through untouched, the person shown as stored, nothing changes.
    void validadaSinCambios();
    // Siguiente on the contact person, the question of another action answered No.
    void siguiente()
    {
        e.msg().limpiar();
        e.msg().responder(clsMensaje::No);
        pasar(QStringLiteral("Boton(2)"));
    }
    // The action list shows action 1 validated: in its colour and with its word.
    void listaValidada()
    {
        QVERIFY2(en("FrmAccion"), qPrintable(vistos()));
        auto *g = k.u.w<GridEX>(QStringLiteral("GridAcc"));
        QCOMPARE(g->colorTexto(1), FrmAccion::kVerde);
        QCOMPARE(g->valor(1, 6).toString(), letra() == u"C" ? QStringLiteral("SI") : QStringLiteral("BAI"));
    }

    qxtest::Escenario e{true};
    bool ok;
    Kawira k;
};

const char *const kPersona = "JON LASA|012345678|Z|943222222";

void Camino::validadaSinCambios()
{
    QCOMPARE(e.textos(), QStringList{texto(5099)});
    QCOMPARE(valida(), QStringLiteral("1"));
    listaValidada();
    if (QTest::currentTestFailed())
        return;
    const QStringList antes = qxtest::Foto(e, QStringLiteral("BASKW"), kTablas);
    hastaElResponsable();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(k.u.texto(QStringLiteral("Dato(0)")), QStringLiteral("JON LASA"));
    siguiente();
    QCOMPARE(e.textos(), QStringList{texto(5099)});
    QCOMPARE(qxtest::Foto(e, QStringLiteral("BASKW"), kTablas), antes);
    listaValidada();
}

} // namespace

class TstValidacion : public QObject {
    Q_OBJECT
private slots:
    void costesDeOtraCopia_data();
    void costesDeOtraCopia();
    void centrosDeOtraCopia_data();
    void centrosDeOtraCopia();
    void criteriosSinPoderLeer();
};

void TstValidacion::costesDeOtraCopia_data()
{
    QTest::addColumn<QString>("letra");
    QTest::addColumn<QString>("otra");  // what another copy does to the rows while this copy is on the person
    QTest::addColumn<bool>("guarda");   // that copy stores the action's cost lines too
    QTest::addColumn<QString>("costes"); // own|external|premises|equipment|misc.|cost stored by Siguiente
    QTest::addColumn<int>("regla");      // the rule the cost as stored breaks (0: validated)
    QTest::addColumn<QString>("gestion");    // management typed on the budget to mend it ("": not sent there)
    QTest::addColumn<QString>("subvencion"); // subsidy typed on page 3/3 to mend it
    const QString sinLocales = QStringLiteral("DELETE FROM DBQXKWLO");
    const QString propio = QStringLiteral("UPDATE DBQXKWPE SET QXPECOSHOR = %1");
    QTest::newRow("nothing changed") << "C" << QString() << false << "1000.0|0.0|500.0|0.0|0.0|1800.0" << 0
                                     << QString() << QString();
    QTest::newRow("another copy adds a miscellaneous line: the rules still hold")
        << "C"
        << "INSERT INTO DBQXKWGV (QXGVNIF, QXGVDISCRIMI, QXGVNRO, QXGVNGV, QXGVCONCEPTO, QXGVIMPORTE)"
           " VALUES (' 12345674', 'ZZ', 1, 1, 'SEGUROS', 50)"
        << true << "1000.0|0.0|500.0|0.0|50.0|1850.0" << 0 << QString() << QString();
    QTest::newRow("another copy raises the own staff row: the rules still hold, in Basque")
        << "E" << propio.arg(1200) << true << "1200.0|0.0|500.0|0.0|0.0|2000.0" << 0 << QString() << QString();
    QTest::newRow("another copy deletes the premises: management and consumables past 20 %")
        << "C" << sinLocales << true << "1000.0|0.0|0.0|0.0|0.0|1300.0" << 5048 << "100" << "1200";
    QTest::newRow("the same in Basque")
        << "E" << sinLocales << true << "1000.0|0.0|0.0|0.0|0.0|1300.0" << 5048 << "100" << "1200";
    QTest::newRow("another program deletes the premises and stores no cost")
        << "C" << sinLocales << false << "1000.0|0.0|0.0|0.0|0.0|1300.0" << 5048 << "100" << "1200";
    QTest::newRow("another copy lowers the own staff row to 100: management past 20 %")
        << "C" << propio.arg(100) << true << "100.0|0.0|500.0|0.0|0.0|900.0" << 5047 << "0" << "700";
    QTest::newRow("another copy lowers the own staff row to 950: the subsidy past cost less income")
        << "C" << propio.arg(950) << true << "950.0|0.0|500.0|0.0|0.0|1750.0" << 5026 << QString() << "1750";
}

// The path gone through up to the contact person, another copy then changes the action's rows, and
// this copy's Siguiente stores the person typed and the mark the stored rows give: validated while
// the rules hold, otherwise not, the rule told (with why) and the user on the screen of its amount,
// which shows the action as stored; mended there and gone through again, the action is validated.
// The list shows the mark as stored; opened again and gone through untouched, nothing changes.
void TstValidacion::costesDeOtraCopia()
{
    QFETCH(QString, letra);
    QFETCH(QString, otra);
    QFETCH(bool, guarda);
    QFETCH(QString, costes);
    QFETCH(int, regla);
    QFETCH(QString, gestion);
    QFETCH(QString, subvencion);
    Camino c(letra);
    QVERIFY(c.ok);
    c.hastaElResponsable();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(c.valida(), QStringLiteral("0"));
    c.teclearPersona();
    if (!otra.isEmpty())
        QVERIFY(Otra_Copia_Cambia(c.k.estado(), otra, guarda));
    c.siguiente();
    QCOMPARE(c.persona(), QString::fromLatin1(kPersona));
    QCOMPARE(c.costes(), costes);
    QCOMPARE(c.e.errores().count(), 0);
    const QString coste = Numeros::Formato_Importe(costes.section(u'|', 5).toDouble());
    if (regla) {
        QCOMPARE(c.valida(), QStringLiteral("0"));
        QCOMPARE(c.e.textos(), QStringList{c.texto(regla) + QStringLiteral("\n\n") + c.texto(5097)});
        QCOMPARE(c.e.msg().ultimo().titulo, c.texto(regla == 5026 ? 6005 : 6007));
        QCOMPARE(c.e.msg().ultimo().letra, letra);
        QVERIFY(!c.en("FrmRAc"));
        if (!gestion.isEmpty()) {
            QVERIFY2(c.en("FrmPN7"), qPrintable(c.vistos()));
            QCOMPARE(qxtest::Usuario::enfocado(), QStringLiteral("Dato(2)"));
            QCOMPARE(c.k.u.texto(QStringLiteral("Dato(9)")), coste);
            c.k.u.escribir(QStringLiteral("Dato(2)"), gestion);
            c.e.msg().limpiar();
            c.pasar(QStringLiteral("Boton(1)"));
            QVERIFY2(c.en("FrmPN6"), qPrintable(c.vistos()));
        } else {
            QVERIFY2(c.en("FrmPN6"), qPrintable(c.vistos()));
            QCOMPARE(qxtest::Usuario::enfocado(), QStringLiteral("Dato(5)"));
            QCOMPARE(c.k.u.texto(QStringLiteral("Dato(3)")), coste);
        }
        c.k.u.escribir(QStringLiteral("Dato(5)"), subvencion);
        c.desdePagina3();
        if (QTest::currentTestFailed())
            return;
        // The person the user typed, as stored.
        QCOMPARE(c.k.u.texto(QStringLiteral("Dato(0)")), QStringLiteral("JON LASA"));
        QCOMPARE(c.valida(), QStringLiteral("0"));
        c.siguiente();
        QCOMPARE(c.persona(), QString::fromLatin1(kPersona));
    }
    c.validadaSinCambios();
}

void TstValidacion::centrosDeOtraCopia_data()
{
    QTest::addColumn<QString>("letra");
    QTest::addColumn<QStringList>("otra"); // what another copy does while this copy is on the person
    QTest::addColumn<bool>("validada");    // the rule of the centres holds on the rows as stored
    const QString borra = QStringLiteral("DELETE FROM DBQXKWCT");
    QTest::newRow("nothing changed") << "C" << QStringList() << true;
    QTest::newRow("another copy adds a centre")
        << "C"
        << QStringList{QStringLiteral("INSERT INTO DBQXKWCT (QXCTNIF, QXCTDISCRIMI, QXCTNRO, QXCTNREN, QXCTRAZSOC)"
                                      " VALUES (' 12345674', 'ZZ', 1, 2, 'FUNDICION')")}
        << true;
    QTest::newRow("another copy deletes the centre") << "C" << QStringList{borra} << false;
    QTest::newRow("the same in Basque") << "E" << QStringList{borra} << false;
    // That copy's criteria stored with 6.1 unticked, scored without its 4 points.
    QTest::newRow("another copy deletes the centre and stores 6.1 unticked")
        << "C" << QStringList{borra, QStringLiteral("UPDATE DBQXKWVA SET QXVA06IDE = 0, QXVAVAL = QXVAVAL - 4")} << true;
}

// The path of an ordinary action gone through up to the contact person with criterion 6.1 ticked
// and one work centre; another copy then changes the centres, and this copy's Siguiente stores the
// person and the mark the stored rows give: validated while the action has a centre (or 6.1 is no
// longer ticked as stored), otherwise not, the check's message told with why, and the user on the
// criteria's page 2 with the work centres open, where a centre typed leads back to the person and
// the action is validated. Opened again and gone through untouched, nothing changes.
void TstValidacion::centrosDeOtraCopia()
{
    QFETCH(QString, letra);
    QFETCH(QStringList, otra);
    QFETCH(bool, validada);
    Camino c(letra, kTipoA);
    QVERIFY(c.ok);
    c.hastaElResponsable();
    if (QTest::currentTestFailed())
        return;
    c.teclearPersona();
    for (const QString &sentencia : otra)
        QVERIFY(Otra_Copia_Cambia(c.k.estado(), sentencia, false));
    QString abierto;
    if (!validada) {
        qxtest::EnDialogo([&](QWidget *d) {
            abierto = d->objectName();
            qxtest::Usuario u(d);
            QCOMPARE(c.e.cuenta("BASKW", "SELECT count(*) FROM DBQXKWCT"), 0);
            u.click(QStringLiteral("Boton(4)"));
            Teclear_Centro(u, QStringLiteral("taller berria"));
            u.click(QStringLiteral("Boton(2)"));
            u.click(QStringLiteral("Boton(1)"));
        });
    }
    c.siguiente();
    QCOMPARE(c.persona(), QString::fromLatin1(kPersona));
    QCOMPARE(c.e.errores().count(), 0);
    if (!validada) {
        QCOMPARE(c.valida(), QStringLiteral("0"));
        QCOMPARE(c.e.textos(), QStringList{c.texto(5200) + QStringLiteral("\n\n") + c.texto(5097)});
        QCOMPARE(c.e.msg().ultimo().titulo, c.texto(6001));
        QCOMPARE(c.e.msg().ultimo().letra, letra);
        QVERIFY(!c.en("FrmRAc"));
        QVERIFY2(c.en("FrmCri"), qPrintable(c.vistos()));
        QTRY_COMPARE(abierto, QStringLiteral("FrmCETR"));
        QCOMPARE(static_cast<FrmCri *>(c.k.kw->Pantalla(QStringLiteral("FrmCri")))->pagina(), 1);
        QCOMPARE(c.e.valor("BASKW", "SELECT group_concat(QXCTNREN || '|' || QXCTRAZSOC) FROM DBQXKWCT"),
                 QStringLiteral("1|TALLER BERRIA"));
        QCOMPARE(c.valida(), QStringLiteral("0"));
        c.e.msg().limpiar();
        c.criteriosA(1);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(c.k.u.texto(QStringLiteral("Dato(0)")), QStringLiteral("JON LASA"));
        c.siguiente();
        QCOMPARE(c.persona(), QString::fromLatin1(kPersona));
    }
    c.validadaSinCambios();
}

// The stored criteria cannot be read as the contact person's Siguiente judges the work centres
// (another program left their long texts unreadable): the failure is told, nothing is stored (no
// person, no mark) and the screen stays; once they read again, Siguiente validates the action.
void TstValidacion::criteriosSinPoderLeer()
{
    Camino c(QStringLiteral("C"), kTipoA);
    QVERIFY(c.ok);
    c.hastaElResponsable();
    if (QTest::currentTestFailed())
        return;
    c.teclearPersona();
    QVERIFY(Otra_Copia_Cambia(c.k.estado(), QStringLiteral("ALTER TABLE DBQXKWVAM RENAME TO OTRA"), false));
    c.siguiente();
    QCOMPARE(c.e.errores().count(), 1);
    QCOMPARE(c.e.textos(), QStringList{c.texto(6014)});
    QCOMPARE(c.persona(), QString());
    QCOMPARE(c.valida(), QStringLiteral("0"));
    QVERIFY2(c.en("FrmRAc"), qPrintable(c.vistos()));
    QVERIFY(Otra_Copia_Cambia(c.k.estado(), QStringLiteral("ALTER TABLE OTRA RENAME TO DBQXKWVAM"), false));
    c.siguiente();
    QCOMPARE(c.e.textos(), QStringList{c.texto(5099)});
    QCOMPARE(c.persona(), QString::fromLatin1(kPersona));
    QCOMPARE(c.valida(), QStringLiteral("1"));
}

QX_TEST(TstValidacion)
#include "tst_validacion.moc"
