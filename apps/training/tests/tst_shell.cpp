// The training program's start and main window: the entity's special code, the first screen, the
// toolbar, the report-context row, the key classes and the identification check.
#include "apps/training/shell/CargaEntidad.h"
#include "apps/training/shell/ModStr.h"
#include "apps/training/shell/ValidaNIF.h"
#include "libs/common/ModDNI.h"
#include "apps/training/tests/Kawira.h"
#include "libs/common/Textos.h"
#include "platform/db/Bootstrap.h"

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QSet>
#include <QTimer>
#include <QToolBar>
#include <QtEndian>
#include <QtTest>
#include "platform/testsupport/TestMain.h"

using ModUtil::Carga_Texto;
using namespace kwtest;

namespace {

// Stand-ins of the questionnaire and the authorisation screens, which another part of the
// program provides.
void Pantallas_De_Prueba(MDISoKaw &v)
{
    for (const char *nombre : {"FrmRLC", "FrmAut"})
        v.Registrar_Pantalla(QString::fromLatin1(nombre), [](ModVarCon &, MDISoKaw &) { return new QWidget; });
}

// The change counter in a database file's header, which every committed write raises.
quint32 Escrituras(const QString &ruta)
{
    QFile f(ruta);
    // In an SQLite file the change counter is the four bytes at offset 24. A file that cannot be
    // opened or positioned there counts as 0.
    if (!f.open(QIODevice::ReadOnly) || !f.seek(24))
        return 0;
    const QByteArray contador = f.read(4);
    // The counter is stored most significant byte first, so the bytes 00 00 01 02 are 258 on
    // whatever machine runs the test. The size check keeps the conversion from reading past a
    // short array.
    return contador.size() == 4 ? qFromBigEndian<quint32>(contador.constData()) : 0;
}

// The names come in toolbar order, so a comparison with a fixed list checks the order of the
// buttons as well as which are enabled. Separators are actions too and are left out.
QStringList Activos(MDISoKaw *v)
{
    QStringList activos;
    for (QAction *a : v->barra()->actions())
        if (a->isEnabled() && !a->isSeparator())
            activos << a->objectName();
    return activos;
}

} // namespace

// Qt Test runs each private slot as a test, except those ending in _data, which fill the table of
// rows for the slot of the same name. Tests that need the databases build their own Escenario, so
// they share no stored rows and no window.
class TstShell : public QObject {
    Q_OBJECT
private slots:
    void primeraPantalla_data();
    void primeraPantalla();
    void barraDisponible();
    void contextoInforme();
    void entidadEspecial_data();
    void entidadEspecial();
    void entidadEspecialAlArrancar();
    void tipoTecla_data();
    void tipoTecla();
    void letrasYNumeros();
    void validaNif_data();
    void validaNif();
    void informacionNoTocaLaBarra();
    void textosEnLosDosIdiomas();
};

// The two flags say which records exist before the start. A missing quality record decides first:
// the questionnaire opens whether or not the authorisation is there. An empty pantalla means that
// no screen opens.
void TstShell::primeraPantalla_data()
{
    QTest::addColumn<bool>("calidad");
    QTest::addColumn<bool>("autorizacion");
    QTest::addColumn<QString>("pantalla");
    QTest::newRow("neither: the questionnaire") << false << false << "FrmRLC";
    QTest::newRow("authorisation only: the questionnaire") << false << true << "FrmRLC";
    QTest::newRow("quality only: the authorisation") << true << false << "FrmAut";
    QTest::newRow("both: no screen") << true << true << "";
}

// With a screen opened at start the whole toolbar is disabled; with none it is enabled.
void TstShell::primeraPantalla()
{
    QFETCH(bool, calidad);
    QFETCH(bool, autorizacion);
    QFETCH(QString, pantalla);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    if (calidad)
        QVERIFY(e.sql("BASKW", "INSERT INTO DBQXKWRC (QXRCNIF, QXRCDISCRIMI) VALUES (' 12345674', 'ZZ')"));
    // The discriminator is in lower case here, while the entity's own is ZZ. The "both" row
    // expects no screen, so it passes only if the record is found regardless of case.
    if (autorizacion)
        QVERIFY(e.sql("BASKW", "INSERT INTO DBQXKWAU (QXAUNIF, QXAUDISCRIMI) VALUES (' 12345674', 'zz')"));
    Kawira k(e, Pantallas_De_Prueba);
    // Both names are checked in each row, so opening the wrong screen, or a second one, fails too.
    // With an empty pantalla both must be absent.
    for (const char *nombre : {"FrmRLC", "FrmAut"})
        QCOMPARE(k.kw->Pantalla(QString::fromLatin1(nombre)) != nullptr, pantalla == QLatin1String(nombre));
    const QList<QAction *> acciones = k.kw->barra()->actions();
    // The count also keeps the loop below from passing on an empty toolbar.
    QCOMPARE(acciones.size(), 14);
    if (pantalla.isEmpty()) {
        QVERIFY(k.barraActiva("SALIR"));
        QVERIFY(k.barraActiva("INFOR"));
    } else {
        for (QAction *a : acciones)
            QVERIFY(!a->isEnabled());
    }
    QCOMPARE(e.msg().cuenta(), 0);
}

// The buttons of the screens this program has are enabled; the others stay disabled.
void TstShell::barraDisponible()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    QVERIFY(e.sql("BASKW", kFilasInicio));
    Kawira k(e);
    // The diskette's button is hidden, and a hidden button cannot be pressed.
    QCOMPARE(Activos(k.kw), (QStringList{"SALIR", "ASIST", "ACCIO", "CALID", "AUTOR", "INFOR"}));
}

// The report-context row is made at the first start with action 1 and follows the entity's name.
void TstShell::contextoInforme()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    {
        // The block destroys this window before the counter is read, so each Kawira in this test
        // is a separate start on the same databases.
        Kawira k(e);
        // In SQL, joining NULL to a text gives NULL for the whole result. Without ifnull an unset
        // REPRESEN would hide the other four values.
        QCOMPARE(e.valor("BASKW", "SELECT NIF || '|' || DISCRIMINANTE || '|' || Accion || '|' || RAZSOCIAL"
                                  " || '|' || ifnull(REPRESEN, 'NULL') FROM DBQXKWAX"),
                 QStringLiteral(" 12345674|ZZ|1|Talleres Ondarra|NULL"));
    }
    // A start that finds the row as it should be writes nothing to the database.
    const quint32 escrituras = Escrituras(Bootstrap::databasePath(e.dir(), QStringLiteral("BASKW")));
    {
        Kawira k(e);
        QCOMPARE(Escrituras(Bootstrap::databasePath(e.dir(), QStringLiteral("BASKW"))), escrituras);
    }
    // Both values differ from those of a new row (1 and NULL), so a start that remade the row
    // would lose them. The name is changed only in BASGEN, which leaves RAZSOCIAL the one column
    // to bring up to date.
    QVERIFY(e.sql("BASKW", "UPDATE DBQXKWAX SET Accion = 4, REPRESEN = 'X'"));
    QVERIFY(e.sql("BASGEN", "UPDATE DBQXDAGE SET DG_RAZSOCIAL = 'Talleres Ondarra S.L.'"));
    Kawira k(e);
    QCOMPARE(e.cuenta("BASKW", "SELECT count(*) FROM DBQXKWAX"), 1);
    QCOMPARE(e.valor("BASKW", "SELECT Accion || '|' || RAZSOCIAL || '|' || REPRESEN FROM DBQXKWAX"),
             QStringLiteral("4|Talleres Ondarra S.L.|X"));
}

void TstShell::entidadEspecial_data()
{
    QTest::addColumn<QString>("forma");
    QTest::addColumn<QString>("nif");
    QTest::addColumn<QString>("codigo");
    // The table holds Q9900001A twice, first as QIR and last as KRENA; the first entry must win.
    QTest::newRow("first entry") << "Q" << " 9900001A" << "QIR";
    // The form and the number are joined and compared in upper case without blanks: "q" and "
    // 9900004d" make Q9900004D, which is SORRIN.
    QTest::newRow("lower case made upper") << "q" << " 9900004d" << "SORRIN";
    QTest::newRow("blanks around the number") << "Q" << "9900006F " << "ZQ";
    QTest::newRow("no entry") << "A" << " 12345674" << "";
    QTest::newRow("nothing") << "" << "" << "";
}

void TstShell::entidadEspecial()
{
    QFETCH(QString, forma);
    QFETCH(QString, nif);
    QFETCH(QString, codigo);
    const QList<EntidadEspecial::Entrada> tabla{{"Q9900001A", "QIR"}, {"Q9900002B", "TOLM"}, {"Q9900004D", "SORRIN"},
                                                {"Q9900006F", "ZQ"}, {"Q9900001A", "KRENA"}};
    T_clsDG entidad;
    entidad.DG_FJURIDICA = forma;
    entidad.DG_NIF = nif;
    QCOMPARE(EntidadEspecial::Codigo(entidad, tabla), codigo);
}

// The tax numbers come from the settings file.
void TstShell::entidadEspecialAlArrancar()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    QVERIFY(e.sql("BASKW", kFilasInicio));
    // The setting is changed before Kawira is built, because the start works out the code. The
    // small "a" checks that the case of the setting does not matter either.
    QVERIFY(Cambiar_Ajuste(e, QStringLiteral("MURDEKO=Q9900003C"), QStringLiteral("MURDEKO=a12345674")));
    Kawira k(e);
    QCOMPARE(k.estado().gsEntidadEspecial, QStringLiteral("MURDEKO"));
    QCOMPARE(k.estado().gsRazonSocial, EntidadPrueba::RAZSOCIAL);
}

void TstShell::tipoTecla_data()
{
    // The codes are single-byte character codes, in which Ñ is 209 and ñ is 241. These two count
    // as letters, but an accented vowel such as á (225) falls into OTRAS.
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QString>("tipo");
    QTest::newRow("Backspace") << 8 << "TABULADO";
    QTest::newRow("Enter") << 13 << "TABULADO";
    QTest::newRow("comma") << 44 << "COMA";
    QTest::newRow("0") << 48 << "NUMEROS";
    QTest::newRow("9") << 57 << "NUMEROS";
    QTest::newRow("A") << 65 << "CARACTER";
    QTest::newRow("z") << 122 << "CARACTER";
    QTest::newRow("Ñ") << 209 << "CARACTER";
    QTest::newRow("ñ") << 241 << "CARACTER";
    QTest::newRow("point") << 46 << "OTRAS";
    QTest::newRow("á") << 225 << "OTRAS";
    QTest::newRow("blank") << 32 << "OTRAS";
}

void TstShell::tipoTecla()
{
    QFETCH(int, codigo);
    QFETCH(QString, tipo);
    QCOMPARE(ModStr::Tipo_Tecla(codigo), tipo);
}

void TstShell::letrasYNumeros()
{
    QVERIFY(!ModStr::Es_Letra(231)); // ç
    QVERIFY(!ModStr::Es_Letra(233)); // é
    QVERIFY(ModStr::Es_Letra(ModStr::Codigo(QChar(0xD1))));
    // 44 is the comma, which has its own class and is not part of a number here.
    QVERIFY(!ModStr::Es_Numero(44));
    QVERIFY(ModStr::Es_Numero(ModStr::Codigo(u'7')));
    // -1 and not a cut-off code: the low byte of 0x20AC alone would be 172, another character.
    QCOMPARE(ModStr::Codigo(QChar(0x20AC)), -1); // the euro sign is outside
}

void TstShell::validaNif_data()
{
    QTest::addColumn<QString>("numero");
    QTest::addColumn<QString>("letra");
    QTest::addColumn<int>("resultado");
    QTest::addColumn<int>("mensaje");
    // 12345678 leaves 14 when divided by 23: Z.
    QTest::newRow("national, right letter") << "12345678" << "z" << 0 << 0;
    // T is the letter for remainder 0, and this number leaves 14.
    QTest::newRow("national, wrong letter") << "12345678" << "T" << 6 << 5108;
    // The X counts as 0: 1234567 leaves 19 when divided by 23, which is L.
    QTest::newRow("foreign") << "X1234567" << "L" << 0 << 0;
    // The digits and the letter are those of the row above, so only the first character can cause
    // the refusal.
    QTest::newRow("neither digit nor K, L, W") << "A1234567" << "L" << 4 << 5111;
}

// The training program's messages: title 6007, a stop notice.
void TstShell::validaNif()
{
    QFETCH(QString, numero);
    QFETCH(QString, letra);
    QFETCH(int, resultado);
    QFETCH(int, mensaje);
    MensajesPrueba msg;
    bool extranjero = kw04::ModDNI::Es_Extranjero(numero);
    // The number is passed with a 0 in front, as "012345678" or "0X1234567", while Es_Extranjero
    // is asked about it without the 0.
    QCOMPARE(kw04::ModDNI::Valida_NIF(extranjero, QString(), u'0' + numero, letra, QStringLiteral("C")), resultado);
    QCOMPARE(msg.cuenta(), mensaje ? 1 : 0);
    if (mensaje) {
        QCOMPARE(msg.ultimo().texto, Carga_Texto(mensaje));
        QCOMPARE(msg.ultimo().titulo, Carga_Texto(6007));
        QCOMPARE(msg.ultimo().tipo, 1);
    }
}

// The regulation documents open as a modal dialog and leave the toolbar as it was.
void TstShell::informacionNoTocaLaBarra()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    QVERIFY(e.sql("BASKW", kFilasInicio));
    Kawira k(e);
    bool visto = false;
    // The handler is set before the click because a modal dialog holds the click until it closes;
    // Boton(0) closes it. If no dialog opened, visto would stay false and the test would fail.
    qxtest::EnDialogo([&](QWidget *d) {
        visto = d->objectName() == u"FrmInfor";
        qxtest::Usuario(d).click(QStringLiteral("Boton(0)"));
    });
    k.u.click(k.kw->accion(QStringLiteral("INFOR")));
    QVERIFY(visto);
    QVERIFY(k.barraActiva("SALIR"));
    QVERIFY(k.barraActiva("INFOR"));
}

// Every text has its Spanish and its Basque, and the numbers the program shows are there.
void TstShell::textosEnLosDosIdiomas()
{
    QFile f(QStringLiteral(":/texts/KW04.txt"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QSet<int> castellano, euskera;
    for (const QByteArray &linea : f.readAll().split('\n')) {
        // The number stands before the tab. An empty line, or one with no number there, gives 0
        // and falls in neither range.
        const int n = linea.left(linea.indexOf('\t')).toInt();
        // A text's number is raised by 10000 for Spanish and by 20000 for Basque: 16007 and 26007
        // are both text 6007.
        if (n > 10000 && n < 20000)
            castellano << n - 10000;
        else if (n > 20000 && n < 30000)
            euskera << n - 20000;
    }
    // With the two sets equal, looking up the used numbers in the Spanish one below covers the
    // Basque as well.
    QCOMPARE(castellano, euskera);
    QList<int> usados{1, 5001, 5002, 5003, 5004, 5005, 5006, 5007, 5008, 5090, 5091, 5092, 5106, 5107, 5108,
                      5109, 5110, 5111, 5225, 5226, 5227, 5302};
    for (int n = 2501; n <= 2505; ++n)
        usados << n;
    for (int n = 6001; n <= 6014; ++n)
        usados << n;
    for (int n = 8001; n <= 8008; ++n)
        usados << n;
    for (int n = 9001; n <= 9012; ++n)
        usados << n;
    // The wizard, the action's pages and its breakdowns.
    const std::pair<int, int> bloques[] = {{101, 112}, {151, 165}, {201, 214}, {251, 254}, {302, 310}, {352, 365},
                                           {401, 414}, {451, 460}, {514, 518}, {5009, 5010}, {5012, 5017},
                                           {5019, 5020}, {5023, 5042}, {5047, 5048}, {5051, 5053}, {5205, 5214},
                                           {5220, 5224}, {5300, 5301}};
    // Both ends belong to the block: {251, 254} adds 251, 252, 253 and 254.
    for (const auto &[desde, hasta] : bloques)
        for (int n = desde; n <= hasta; ++n)
            if (n != 301 && n != 5018 && n != 5043)
                usados << n;
    usados << 504 << 510 << 5044 << 5059 << 5200 << 5203;
    for (int n : usados)
        QVERIFY2(castellano.contains(n), qPrintable(QString::number(n)));
}

QX_TEST(TstShell)
#include "tst_shell.moc"
