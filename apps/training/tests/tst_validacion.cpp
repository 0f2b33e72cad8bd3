// The validated mark of an action, set by its contact person at the end of its path: set only while
// the rules of its cost (the budget's management limits, page 3/3's subsidy) hold on the action as
// stored, whatever another copy of the program changed in its rows since those screens judged
// them; otherwise the person is stored all the same, the rule is told and the user taken where its
// amount is typed, and the path leads back to the contact person.
#include "apps/training/screens/FrmAccion.h"
#include "apps/training/tests/AccionConFilas.h"
#include "libs/common/Numeros.h"
#include "platform/base/Textos.h"
#include "platform/testsupport/IdaVuelta.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/clsMensaje.h"

#include <QComboBox>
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

// The tables the path writes.
const QStringList kTablas{QStringLiteral("DBQXKWAC"), QStringLiteral("DBQXKWCFG"), QStringLiteral("DBQXKWPE"),
                          QStringLiteral("DBQXKWLO"), QStringLiteral("DBQXKWEQ"), QStringLiteral("DBQXKWGV"),
                          QStringLiteral("DBQXKWVB"), QStringLiteral("DBQXKWVBM"), QStringLiteral("DBQXKWRA")};

// The program on its main window for the entity with action 1, worked by hand, in the language of
// `letra`.
struct Camino {
    explicit Camino(const QString &letra) : ok(e.sql("BASKW", kFilasInicio + kAccion) && e.idioma(letra)), k(e) {}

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
    // the criteria given a profile and left with Siguiente: on the contact person.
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
        QVERIFY2(en("FrmCriB"), qPrintable(vistos()));
        const auto *perfil = k.u.w<QComboBox>(QStringLiteral("Valora(0)"));
        k.u.elegir(QStringLiteral("Valora(0)"), perfil->itemText(2));
        pasar(QStringLiteral("Boton(2)"));
        QVERIFY2(en("FrmRAc"), qPrintable(vistos()));
    }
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

} // namespace

class TstValidacion : public QObject {
    Q_OBJECT
private slots:
    void costesDeOtraCopia_data();
    void costesDeOtraCopia();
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
    c.k.u.escribir(QStringLiteral("Dato(0)"), QStringLiteral("jon lasa"));
    c.k.u.escribir(QStringLiteral("Dato(1)"), QStringLiteral("12345678"));
    c.k.u.escribir(QStringLiteral("Dato(2)"), QStringLiteral("Z"));
    c.k.u.escribir(QStringLiteral("Dato(3)"), QStringLiteral("943222222"));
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
    QCOMPARE(c.e.textos(), QStringList{c.texto(5099)});
    QCOMPARE(c.valida(), QStringLiteral("1"));
    c.listaValidada();
    if (QTest::currentTestFailed())
        return;
    const QStringList antes = qxtest::Foto(c.e, QStringLiteral("BASKW"), kTablas);
    c.hastaElResponsable();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(c.k.u.texto(QStringLiteral("Dato(0)")), QStringLiteral("JON LASA"));
    c.siguiente();
    QCOMPARE(c.e.textos(), QStringList{c.texto(5099)});
    QCOMPARE(qxtest::Foto(c.e, QStringLiteral("BASKW"), kTablas), antes);
    c.listaValidada();
}

QX_TEST(TstValidacion)
#include "tst_validacion.moc"
