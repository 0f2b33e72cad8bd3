// The wizard that classifies a new action: the type decision, the stored answers, and the three
// screens' rules as a user meets them.
#include "apps/training/screens/FrmPN3.h"
#include "apps/training/screens/ReglasAccion.h"
#include "apps/training/shell/ModNav.h"
#include "apps/training/tests/Kawira.h"
#include "libs/common/Textos.h"
#include "platform/ui/BarraQK2.h"

#include <QAction>
#include <QCheckBox>
#include <QToolBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QtTest>
#include "platform/testsupport/TestMain.h"

// Checks the wizard on two levels. Type and range decisions are called directly with hand-built
// input, while the three screens are driven by simulated clicks on a main window over a scenario's
// database. R() turns a compact row into the answers that the type table, the storage test and the
// screen tests share. Asistente opens the wizard, and its Abrir swaps in another screen after
// placing answers in the window's shared state. Screen tests then look controls up by name and
// check their flags, the last message and that state. The metatype declaration lets whole answer
// sets be columns of a Qt Test table.
Q_DECLARE_METATYPE(kw04::ModNav::Respuestas)

using ModUtil::Carga_Texto;
using namespace kwtest;

namespace {

// Answers of screens 1 and 2 from a compact form: the kind of course (0 none, 1 Master, 2 company,
// 3 other), the statements 12 to 16 ("01000"), the situation ('D' unemployed, 'E' employed, 'M'
// both, '-' none) and the seven groups ("1000100").
ModNav::Respuestas R(int curso, const char *opciones, char situacion, const char *grupos)
{
    // Only the answers of screens 1 and 2 are filled in. gbOp3, gbOp17S and gsColectivo23 stay as
    // default construction leaves them, so a test that needs them sets them afterwards.
    ModNav::Respuestas r;
    r.gbOp11S = curso > 0;
    r.giOP11 = curso;
    // The position in the string picks the field: "00100" sets gbOp14S alone. Neither string's
    // length is checked, so opciones needs at least five characters and grupos seven.
    bool *op[] = {&r.gbOp12S, &r.gbOp13S, &r.gbOp14S, &r.gbOp15S, &r.gbOp16S};
    for (int i = 0; i < 5; ++i)
        *op[i] = opciones[i] == '1';
    // At most one of the three flags becomes true. '-' matches none of them, which stands for a
    // situation not chosen yet.
    r.gbOp21S = situacion == 'D';
    r.gbOp22S = situacion == 'E';
    r.gbOp23S = situacion == 'M';
    for (int i = 0; i < 7; ++i)
        r.gbOp2[i] = grupos[i] == '1';
    return r;
}

// Finds a control by name. Names such as OP1(0) and Boton(2) exist on more than one screen, so the
// lookup relies on a single wizard screen being open. The callers use the pointer without a check.
template <class T = QWidget>
T *W(Kawira &k, const QString &nombre)
{
    return k.u.w<T>(nombre);
}

// Qt also reports a control as disabled when one of its parents is, so this tells whether the user
// can really reach it.
bool Activo(Kawira &k, const QString &nombre)
{
    return W(k, nombre)->isEnabled();
}

// QAbstractButton covers check boxes and radio buttons alike. A disabled button can still be
// ticked, which is why several tests check both this and Activo.
bool Marcado(Kawira &k, const QString &nombre)
{
    return W<QAbstractButton>(k, nombre)->isChecked();
}

// The program on its main window, the wizard opened from the toolbar.
struct Asistente {
    // The comma expression loads the starting rows before k is built on the scenario, so the
    // window comes up with its data already in place.
    explicit Asistente(const QString &especial = {}) : k((void(e.sql("BASKW", kFilasInicio)), e))
    {
        // Set before the click because screen 1 decides which course kinds to offer from this code
        // when it is used.
        k.estado().gsEntidadEspecial = especial;
        k.u.click(k.kw->accion(QStringLiteral("ASIST")));
        QCoreApplication::processEvents();
    }
    // Opens a screen with the answers given, as the screen before it would.
    void Abrir(const QString &pantalla, const ModNav::Respuestas &r, const QString &anterior = {})
    {
        // Pantalla gives null for a screen that is not open, so this closes whichever of the three
        // is there.
        for (const QString &p : {QStringLiteral("FrmPN1"), QStringLiteral("FrmPN2"), QStringLiteral("FrmPN3")})
            if (QWidget *w = k.kw->Pantalla(p))
                k.kw->Cerrar_Pantalla(w);
        // A plain processEvents need not deliver deferred deletions. Sending them here removes
        // closed screens before another one with the same control names opens.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The answers and the previous screen's name have to be in the state before
        // Mostrar_Pantalla, since the new screen sets up its controls from them.
        k.estado().respuestas = r;
        k.estado().gsFormAnterior = anterior;
        // On failure QVERIFY returns from Abrir only; the calling test carries on with its next
        // statement.
        QVERIFY(k.kw->Mostrar_Pantalla(pantalla));
    }
    // Must stay declared before k: members are built in this order and destroyed in reverse, so
    // the scenario outlives the window that refers to it.
    qxtest::Escenario e{true};
    Kawira k;
};

} // namespace

// Qt Test runs the private slots in turn, and a slot ending in _data fills the table for its
// namesake, which then runs once per row. The class has no fields; a test that needs a window or a
// database builds its own.
class TstAsistente : public QObject {
    Q_OBJECT
private slots:
    void tipoAccion_data();
    void tipoAccion();
    void respuestasGuardadas();
    void representantes_data();
    void representantes();
    void rangos_data();
    void rangos();

    void pantalla1Nueva();
    void pantalla1CursosPorEntidad_data();
    void pantalla1CursosPorEntidad();
    void pantalla1Restaurada_data();
    void pantalla1Restaurada();
    void pantalla1Becas();
    void pantalla1PracticasYExtranjero();
    void pantalla1Mensajes();
    void pantalla2DisenoInnovador();
    void pantalla2Practicas();
    void pantalla2MasterLimpiaLoDeshabilitado();
    void pantalla2Reglas();
    void pantalla2Mensajes();
    void pantalla3Rangos_data();
    void pantalla3Rangos();
    void pantalla3Mezcla();
    void pantalla3QirSinNiveles();
    void pantalla3TipoConfirmado();
    void cancelarVuelveAlPrincipal();
};

// Each row pairs a set of answers with the type expected, 0 meaning that they define no action.
// Neighbouring rows differ in little, to pin down what tips the decision: another course with
// practice for the unemployed is 8, with the over-45 group 9, and with women plus low
// qualification 7.
void TstAsistente::tipoAccion_data()
{
    QTest::addColumn<ModNav::Respuestas>("r");
    QTest::addColumn<int>("tipo");
    QTest::newRow("company course, no group") << R(2, "00000", 'D', "0000000") << 1;
    QTest::newRow("company course, a group") << R(2, "00000", 'E', "0000010") << 2;
    QTest::newRow("advice alone") << R(0, "10000", 'M', "0000000") << 3;
    QTest::newRow("advice alone, women, unemployed") << R(0, "10000", 'D', "1000000") << 4;
    QTest::newRow("company course with advice, mixed") << R(2, "10000", 'M', "0000000") << 5;
    QTest::newRow("company course with advice, a group") << R(2, "10000", 'D', "0100000") << 6;
    QTest::newRow("other, practice, unemployed, women and low qualification")
        << R(3, "00100", 'D', "1000100") << 7;
    QTest::newRow("other, practice, unemployed") << R(3, "00100", 'D', "0000000") << 8;
    QTest::newRow("other, practice, unemployed, over 45") << R(3, "00100", 'D', "0010000") << 9;
    QTest::newRow("other, abroad, unemployed") << R(3, "00010", 'D', "0000000") << 10;
    QTest::newRow("other, abroad, unemployed, long-term") << R(3, "00010", 'D', "0001000") << 11;
    QTest::newRow("practice and abroad without theory") << R(0, "00110", 'D', "0000000") << 12;
    QTest::newRow("practice and abroad without theory, a group") << R(0, "00110", 'D', "0000001") << 13;
    QTest::newRow("other, practice and abroad") << R(3, "00110", 'D', "0000000") << 14;
    QTest::newRow("other, practice and abroad, a group") << R(3, "00110", 'D', "1000000") << 15;
    QTest::newRow("grants, unemployed") << R(0, "01000", 'D', "0000000") << 16;
    QTest::newRow("Master, employed") << R(1, "00000", 'E', "0000000") << 17;
    QTest::newRow("Master, employed, women") << R(1, "00000", 'E', "1000000") << 18;
    QTest::newRow("other, employed") << R(3, "00000", 'E', "0000000") << 19;
    QTest::newRow("other, employed, disabled") << R(3, "00000", 'E', "0100000") << 20;
    QTest::newRow("innovative systems alone") << R(0, "00001", '-', "0000000") << 21;
    // Not every group is accepted with every course. An employed Master with women is 18, but with
    // low qualification it is 0; likewise another course for the employed is 20 with the disabled
    // group and 0 with over 45.
    QTest::newRow("Master, employed, low qualification") << R(1, "00000", 'E', "0000100") << 0;
    QTest::newRow("other, no practice, no abroad, unemployed") << R(3, "00000", 'D', "0000000") << 0;
    QTest::newRow("other, practice, mixed") << R(3, "00100", 'M', "0000000") << 0;
    QTest::newRow("grants, employed") << R(0, "01000", 'E', "0000000") << 0;
    QTest::newRow("other, employed, over 45") << R(3, "00000", 'E', "0010000") << 0;
    // Innovative systems give 21 only when they stand alone; next to a Master the course decides
    // and the result is 17.
    QTest::newRow("Master and innovative systems, unemployed") << R(1, "00001", 'D', "0000000") << 17;
    QTest::newRow("nothing") << ModNav::Respuestas{} << 0;
}

void TstAsistente::tipoAccion()
{
    QFETCH(ModNav::Respuestas, r);
    QFETCH(int, tipo);
    QCOMPARE(ModNav::Tipo_Accion(r), tipo);
}

// One row per action: a second store writes it again; the texts keep their leading blank.
void TstAsistente::respuestasGuardadas()
{
    qxtest::Escenario e(true);
    QVERIFY(e.sql("BASKW", kFilasInicio));
    Kawira k(e);
    ModNav::Respuestas r = R(3, "00100", 'D', "1000001");
    // 255 characters plus the leading blank make 256 in the table, so this also shows that a text
    // of that length is stored uncut.
    r.gsColectivo23 = QString(255, u'x');
    r.gbOp3[4] = true;
    QVERIFY(ModNav::Graba_Configuracion(k.estado(), r, 3));
    // Changing one answer between the two saves lets the query below tell an updated row from one
    // left as it was.
    r.gbOp2[0] = false;
    QVERIFY(ModNav::Graba_Configuracion(k.estado(), r, 3));
    QCOMPARE(e.cuenta("BASKW", "SELECT count(*) FROM DBQXKWCFG"), 1);
    // Reads as follows: 255 + 1 characters, then an empty text stored as a single blank, then
    // course kind 3, the withdrawn group at 0 and the fifth level, gbOp3[4], at 1.
    QCOMPARE(e.valor("BASKW", "SELECT length(Colectivo23) || '|' || Colectivo210 || '|' || OP11 || Op24S || Op35S"
                              " FROM DBQXKWCFG WHERE QXCFGIDPRO = 3"),
             QStringLiteral("256| |301"));
    bool hallada = false;
    // r holds its texts without the blank, so reading has to take off what saving put in front.
    QCOMPARE(ModNav::Lee_Configuracion(k.estado(), 3, &hallada), r);
    QVERIFY(hallada);
    // hallada is still true from the call before, so the check also proves that a missing row sets
    // it to false rather than leaving it alone.
    ModNav::Lee_Configuracion(k.estado(), 4, &hallada);
    QVERIFY(!hallada);
}

void TstAsistente::representantes_data()
{
    QTest::addColumn<QString>("filas");
    QTest::addColumn<QString>("lista");
    QTest::newRow("none") << "" << "";
    QTest::newRow("two in stored order") << "ZUBIA|ARANA" << "ZUBIA, ARANA";
    // An empty name after the first keeps its separator, giving "A, , C", while an empty first
    // name leaves none, so "|B" becomes "B" and not ", B".
    QTest::newRow("an empty name between two") << "A||C" << "A, , C";
    QTest::newRow("an empty name first") << "|B" << "B";
}

void TstAsistente::representantes()
{
    QFETCH(QString, filas);
    QFETCH(QString, lista);
    qxtest::Escenario e(true);
    QVERIFY(e.sql("BASKW", kFilasInicio));
    int n = 0;
    // Splitting an empty string yields one empty element, which would insert a nameless row; the
    // "none" case needs no rows at all.
    const QStringList nombres = filas.isEmpty() ? QStringList{} : filas.split(u'|');
    // The counter gives each representative a different DG_DNIREPRE. ZUBIA gets 1 and ARANA 2, so
    // sorting by name would break the expected "ZUBIA, ARANA".
    for (const QString &nombre : nombres)
        QVERIFY(e.ejecutar("BASGEN", "INSERT INTO DBQXRELE (DG_NIF, DG_DISCRIMI, DG_REPRESEN, DG_DNIREPRE) VALUES (?, ?, ?, ?)",
                           {EntidadPrueba::NIF, EntidadPrueba::DISCRIMI, nombre, QString::number(++n)}));
    // A representative of another NIF with the same DG_DISCRIMI. OTRA must not show up in any
    // row's list, not even in the one that expects an empty list.
    QVERIFY(e.ejecutar("BASGEN", "INSERT INTO DBQXRELE (DG_NIF, DG_DISCRIMI, DG_REPRESEN, DG_DNIREPRE) VALUES (?, ?, ?, ?)",
                       {QStringLiteral(" 99999999"), EntidadPrueba::DISCRIMI, QStringLiteral("OTRA"), QStringLiteral("9")}));
    Kawira k(e);
    QCOMPARE(ModNav::Lista_Representantes(k.estado()), lista);
}

// The range first follows from the type, then the qualification flags replace it: type 7 alone
// gives "1-7", with middle qualification "5-7". An empty text means that no level is offered.
void TstAsistente::rangos_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<bool>("baja");
    QTest::addColumn<bool>("media");
    QTest::addColumn<QString>("rango");
    QTest::newRow("1") << 1 << false << false << "1-12";
    QTest::newRow("9") << 9 << false << false << "1-12";
    QTest::newRow("7") << 7 << false << false << "1-7";
    QTest::newRow("12") << 12 << false << false << "8-11";
    QTest::newRow("16") << 16 << false << false << "9-11";
    QTest::newRow("20") << 20 << false << false << "9-11";
    QTest::newRow("17") << 17 << false << false << "10-11";
    QTest::newRow("21") << 21 << false << false << "";
    QTest::newRow("0") << 0 << false << false << "";
    QTest::newRow("2 with low qualification") << 2 << true << false << "1-4";
    QTest::newRow("7 with middle qualification") << 7 << false << true << "5-7";
    QTest::newRow("both: middle wins") << 7 << true << true << "5-7";
    // The flag replaces the range rather than narrowing it: type 21 has none of its own and still
    // ends up with "1-4".
    QTest::newRow("21 with low qualification") << 21 << true << false << "1-4";
}

void TstAsistente::rangos()
{
    QFETCH(int, tipo);
    QFETCH(bool, baja);
    QFETCH(bool, media);
    QFETCH(QString, rango);
    QCOMPARE(ReglasAccion::Rango_Aplicado(ReglasAccion::Rango_Titulaciones(tipo), baja, media), rango);
}

// A new wizard: everything unticked, the course kinds disabled, the answers cleared.
void TstAsistente::pantalla1Nueva()
{
    Asistente a;
    Kawira &k = a.k;
    QVERIFY(k.kw->Pantalla(QStringLiteral("FrmPN1")));
    // While the wizard is open no toolbar action can be started; cancelling it brings ASIST back.
    for (QAction *x : k.kw->barra()->actions())
        QVERIFY(!x->isEnabled());
    for (int i = 1; i <= 7; ++i)
        QVERIFY(!Marcado(k, QStringLiteral("V1_%1").arg(i)));
    // The kinds of course wait until V1_1, the theory statement, is ticked.
    QVERIFY(!Activo(k, "OP1(0)") && !Activo(k, "OP1(1)") && !Activo(k, "OP1(2)"));
    QVERIFY(!Activo(k, "V1_3"));
    QVERIFY(Activo(k, "V1_7"));
    QCOMPARE(k.estado().gsModo, QString());
    QCOMPARE(W<BarraQK2>(k, "BarraQK21")->Titulo(), Carga_Texto(101));
}

// Each digit of activos is one button from OP1(0) to OP1(2): Master, company creation, other.
// "011" therefore means everything but the Master, and "010" the company course alone.
void TstAsistente::pantalla1CursosPorEntidad_data()
{
    QTest::addColumn<QString>("especial");
    QTest::addColumn<QString>("activos");
    QTest::newRow("none") << "" << "011";
    QTest::newRow("QIR") << "QIR" << "111";
    QTest::newRow("MURDEKO") << "MURDEKO" << "011";
    QTest::newRow("SORRIN") << "SORRIN" << "011";
    QTest::newRow("KRENA") << "KRENA" << "011";
    QTest::newRow("TOLM") << "TOLM" << "011";
    QTest::newRow("ZQ") << "ZQ" << "010";
}

void TstAsistente::pantalla1CursosPorEntidad()
{
    QFETCH(QString, especial);
    QFETCH(QString, activos);
    Asistente a(especial);
    Kawira &k = a.k;
    k.u.click(QStringLiteral("V1_1"));
    QString visto;
    for (int i = 0; i < 3; ++i)
        visto += Activo(k, QStringLiteral("OP1(%1)").arg(i)) ? u'1' : u'0';
    QCOMPARE(visto, activos);
    // Theory rules out V1_3 and V1_6 for each of these codes, including SORRIN, which could tick
    // V1_3 before.
    QVERIFY(!Activo(k, "V1_3") && !Activo(k, "V1_6"));
}

void TstAsistente::pantalla1Restaurada_data()
{
    QTest::addColumn<QString>("especial");
    QTest::addColumn<bool>("master");
    QTest::newRow("no code") << "" << false;
    QTest::newRow("QIR") << "QIR" << true;
}

// Back from screen 2: another course with work practice comes back with its rules replayed.
void TstAsistente::pantalla1Restaurada()
{
    QFETCH(QString, especial);
    QFETCH(bool, master);
    Asistente a(especial);
    // Naming FrmPN2 as the previous screen reproduces a user going back, so the answers are
    // restored instead of cleared.
    a.Abrir(QStringLiteral("FrmPN1"), R(3, "00100", 'D', "0000000"), QStringLiteral("FrmPN2"));
    Kawira &k = a.k;
    // With practice ticked the company course is closed for both rows, but QIR still has the
    // Master on offer.
    QCOMPARE(Activo(k, "OP1(0)"), master);
    QVERIFY(!Activo(k, "OP1(1)"));
    QVERIFY(Marcado(k, "OP1(2)"));
    QVERIFY(Marcado(k, "V1_4"));
    QVERIFY(Activo(k, "V1_5"));
    QVERIFY(!Activo(k, "V1_2") && !Activo(k, "V1_3") && !Activo(k, "V1_6"));
}

// Grants (SORRIN only) stand alone; unticking them offers everything again.
void TstAsistente::pantalla1Becas()
{
    // The code is needed here: without it V1_3 is disabled on a new screen and could not be
    // clicked.
    Asistente a(QStringLiteral("SORRIN"));
    Kawira &k = a.k;
    k.u.click(QStringLiteral("V1_3"));
    for (int i : {1, 2, 4, 5, 6})
        QVERIFY(!Activo(k, QStringLiteral("V1_%1").arg(i)));
    QVERIFY(Activo(k, "V1_7"));
    k.u.click(QStringLiteral("V1_3"));
    for (int i = 1; i <= 7; ++i)
        QVERIFY(Activo(k, QStringLiteral("V1_%1").arg(i)));
}

// One screen is carried through all the steps, so each part starts from what the one before left.
// The reset after unticking advice is what lets the practice part begin with nothing ticked.
void TstAsistente::pantalla1PracticasYExtranjero()
{
    Asistente a;
    Kawira &k = a.k;
    // Advice first, then theory: only the company-creation course.
    k.u.click(QStringLiteral("V1_2"));
    k.u.click(QStringLiteral("V1_1"));
    QVERIFY(!Activo(k, "OP1(0)") && Activo(k, "OP1(1)") && !Activo(k, "OP1(2)"));
    // Unticking advice resets the whole screen.
    k.u.click(QStringLiteral("V1_2"));
    QVERIFY(!Marcado(k, "V1_1"));
    QVERIFY(!Activo(k, "OP1(1)"));
    // Practice first, then theory: only the other course.
    k.u.click(QStringLiteral("V1_4"));
    k.u.click(QStringLiteral("V1_1"));
    QVERIFY(!Activo(k, "OP1(0)") && !Activo(k, "OP1(1)") && Activo(k, "OP1(2)"));
    k.u.click(QStringLiteral("OP1(2)"));
    k.u.click(QStringLiteral("V1_5"));
    // One of practice and abroad unticked leaves the other and the course.
    k.u.click(QStringLiteral("V1_4"));
    QVERIFY(Marcado(k, "V1_5") && Marcado(k, "V1_1") && Marcado(k, "OP1(2)"));
    // The last one unticked resets the screen.
    k.u.click(QStringLiteral("V1_5"));
    QVERIFY(!Marcado(k, "V1_1") && !Marcado(k, "OP1(2)"));
}

void TstAsistente::pantalla1Mensajes()
{
    Asistente a;
    Kawira &k = a.k;
    // V1_7 alone is not enough to go on, and stays ticked through the whole test so that its
    // arrival in gbOp17S can be checked at the end.
    k.u.click(QStringLiteral("V1_7"));
    k.u.click(QStringLiteral("Boton(1)"));
    QCOMPARE(a.e.ultimo(), Carga_Texto(5019));
    QCOMPARE(a.e.msg().ultimo().titulo, Carga_Texto(6001));
    k.u.click(QStringLiteral("V1_1"));
    k.u.click(QStringLiteral("Boton(1)"));
    QCOMPARE(a.e.ultimo(), Carga_Texto(5020));
    QVERIFY(k.kw->Pantalla(QStringLiteral("FrmPN1")));
    k.u.click(QStringLiteral("OP1(1)"));
    k.u.click(QStringLiteral("Boton(1)"));
    QCoreApplication::processEvents();
    QVERIFY(k.kw->Pantalla(QStringLiteral("FrmPN2")));
    // The state counts course kinds from 1, with 0 for none, so the button OP1(1) is stored as 2.
    QCOMPARE(k.estado().respuestas.giOP11, 2);
    QVERIFY(k.estado().respuestas.gbOp17S);
}

// Innovative systems only: screen 2 offers nothing and goes on to type 21.
void TstAsistente::pantalla2DisenoInnovador()
{
    Asistente a;
    a.Abrir(QStringLiteral("FrmPN2"), R(0, "00001", '-', "0000000"), QStringLiteral("FrmPN1"));
    Kawira &k = a.k;
    for (int i = 0; i < 3; ++i)
        QVERIFY(!Activo(k, QStringLiteral("OP1(%1)").arg(i)));
    for (int i = 0; i < 7; ++i)
        QVERIFY(!Activo(k, QStringLiteral("OP2(%1)").arg(i)));
    // No situation has been chosen, yet Next raises no message. The same click with grants and no
    // situation, in pantalla2Mensajes, stops at text 5009.
    k.u.click(QStringLiteral("Boton(2)"));
    QCoreApplication::processEvents();
    QCOMPARE(a.e.msg().cuenta(), 0);
    QVERIFY(k.kw->Pantalla(QStringLiteral("FrmPN3")));
    QCOMPARE(k.estado().giTipoAccion, 21);
}

void TstAsistente::pantalla2Practicas()
{
    Asistente a;
    a.Abrir(QStringLiteral("FrmPN2"), R(3, "00100", '-', "0000000"));
    Kawira &k = a.k;
    // The answers carried no situation, so the tick on unemployed comes from the practice rule
    // itself.
    QVERIFY(Marcado(k, "OP1(0)"));
    QVERIFY(!Activo(k, "OP1(1)") && !Activo(k, "OP1(2)"));
    QVERIFY(Activo(k, "OP2(2)") && Activo(k, "OP2(3)"));
}

// A Master: employed only and the qualification groups are taken away, and so are choices kept
// from an earlier visit, which would otherwise stand behind disabled controls.
void TstAsistente::pantalla2MasterLimpiaLoDeshabilitado()
{
    Asistente a;
    // Comes in as employed with groups 0 and 4. The screen drops the situation and group 4, and
    // keeps group 0 because a Master still allows it.
    a.Abrir(QStringLiteral("FrmPN2"), R(1, "00000", 'E', "1000100"));
    Kawira &k = a.k;
    QVERIFY(!Activo(k, "OP1(1)") && !Marcado(k, "OP1(1)"));
    QVERIFY(!Activo(k, "OP2(4)") && !Marcado(k, "OP2(4)"));
    QVERIFY(!Activo(k, "OP2(5)"));
    QVERIFY(Marcado(k, "OP2(0)"));
    // The situation was dropped on opening, so one has to be chosen again. Both unemployed and
    // employed, with the women group kept, gives type 18.
    k.u.click(QStringLiteral("OP1(2)"));
    k.u.click(QStringLiteral("Boton(2)"));
    QCoreApplication::processEvents();
    QCOMPARE(a.e.msg().cuenta(), 0);
    QCOMPARE(ModNav::Tipo_Accion(k.estado().respuestas), 18);
}

void TstAsistente::pantalla2Reglas()
{
    Asistente a;
    a.Abrir(QStringLiteral("FrmPN2"), R(3, "00000", '-', "0000000"));
    Kawira &k = a.k;
    k.u.click(QStringLiteral("OP1(0)"));
    k.u.click(QStringLiteral("OP2(2)"));
    // Changing to employed disables the over-45 and long-term groups and unticks the one chosen.
    // Going back to unemployed offers them again but does not restore the tick.
    k.u.click(QStringLiteral("OP1(1)"));
    QVERIFY(!Activo(k, "OP2(2)") && !Marcado(k, "OP2(2)") && !Activo(k, "OP2(3)"));
    k.u.click(QStringLiteral("OP1(0)"));
    QVERIFY(Activo(k, "OP2(2)") && !Marcado(k, "OP2(2)"));
    k.u.click(QStringLiteral("OP2(4)"));
    // Low and middle qualification exclude each other: ticking the second unticks the first
    // without any message.
    k.u.click(QStringLiteral("OP2(5)"));
    QVERIFY(!Marcado(k, "OP2(4)") && Marcado(k, "OP2(5)"));
    auto *colectivo = W<QPlainTextEdit>(k, "Dato(0)");
    QVERIFY(!colectivo->isEnabled());
    k.u.click(QStringLiteral("OP2(6)"));
    QVERIFY(colectivo->isEnabled());
    k.u.escribir(QStringLiteral("Dato(0)"), QStringLiteral("Mujeres rurales"));
    k.u.click(QStringLiteral("OP2(6)"));
    QVERIFY(!colectivo->isEnabled());
    // Unticking the group also empties its text, so nothing typed earlier stays behind the
    // disabled field.
    QCOMPARE(colectivo->toPlainText(), QString());
}

void TstAsistente::pantalla2Mensajes()
{
    Asistente a;
    a.Abrir(QStringLiteral("FrmPN2"), R(0, "01000", '-', "0000000"));
    Kawira &k = a.k;
    k.u.click(QStringLiteral("Boton(2)"));
    QCOMPARE(a.e.ultimo(), Carga_Texto(5009));
    k.u.click(QStringLiteral("OP1(0)"));
    k.u.click(QStringLiteral("OP2(6)"));
    // Blanks alone count as an empty description, and the focus goes to the field that has to be
    // filled in.
    k.u.escribir(QStringLiteral("Dato(0)"), QStringLiteral("   "));
    k.u.click(QStringLiteral("Boton(2)"));
    QCOMPARE(a.e.ultimo(), Carga_Texto(5010));
    QCOMPARE(QApplication::focusWidget(), W(k, "Dato(0)"));
    // The group is withdrawn first, so its missing text no longer stops Next and the check on the
    // action type is reached.
    k.u.click(QStringLiteral("OP2(6)"));
    k.u.click(QStringLiteral("OP1(1)"));
    k.u.click(QStringLiteral("Boton(2)"));
    // Grants for employed participants define no action.
    QCOMPARE(a.e.ultimo(), Carga_Texto(5203));
    QCOMPARE(a.e.msg().ultimo().titulo, Carga_Texto(6007));
    // The answers reach the shared state even though the type is refused and the screen stays
    // open.
    QVERIFY(k.estado().respuestas.gbOp22S);
    QVERIFY(k.kw->Pantalla(QStringLiteral("FrmPN2")));
}

// Digit i stands for OP1(i), which is level i + 1. The range "8-11" of type 14 thus enables OP1(7)
// to OP1(10), and the last button, "Sin definir", opens only with the full range 1 to 12.
void TstAsistente::pantalla3Rangos_data()
{
    QTest::addColumn<ModNav::Respuestas>("r");
    QTest::addColumn<QString>("activos");
    QTest::newRow("type 8: all") << R(3, "00100", 'D', "0000000") << "111111111111";
    QTest::newRow("type 7 low qualification: 1-4") << R(3, "00100", 'D', "0000100") << "111100000000";
    QTest::newRow("both qualifications: 5-7") << R(3, "00100", 'D', "0000110") << "000011100000";
    QTest::newRow("type 14: 8-11") << R(3, "00110", 'D', "0000000") << "000000011110";
    QTest::newRow("type 17: 10-11") << R(1, "00000", 'E', "0000000") << "000000000110";
    QTest::newRow("type 21: none") << R(0, "00001", '-', "0000000") << "000000000000";
}

void TstAsistente::pantalla3Rangos()
{
    QFETCH(ModNav::Respuestas, r);
    QFETCH(QString, activos);
    Asistente a;
    // Abrir sets answers but no type, so the screen has to work out the type and its range from
    // the answers.
    a.Abrir(QStringLiteral("FrmPN3"), r, QStringLiteral("FrmPN2"));
    Kawira &k = a.k;
    QString visto;
    for (int i = 0; i < 12; ++i)
        visto += Activo(k, QStringLiteral("OP1(%1)").arg(i)) ? u'1' : u'0';
    QCOMPARE(visto, activos);
}

// Levels of two groups: only "Sin definir" stays; unticking it gives the range back.
void TstAsistente::pantalla3Mezcla()
{
    Asistente a;
    a.Abrir(QStringLiteral("FrmPN3"), R(3, "00100", 'D', "0000000"));
    Kawira &k = a.k;
    // Level 2 closes "Sin definir". Level 6, ticked next, belongs to another group, so both ticks
    // are replaced by "Sin definir".
    k.u.click(QStringLiteral("OP1(1)"));
    QVERIFY(!Activo(k, "OP1(11)"));
    k.u.click(QStringLiteral("OP1(5)"));
    QVERIFY(Marcado(k, "OP1(11)"));
    for (int i = 0; i < 11; ++i)
        QVERIFY(!Activo(k, QStringLiteral("OP1(%1)").arg(i)) && !Marcado(k, QStringLiteral("OP1(%1)").arg(i)));
    k.u.click(QStringLiteral("OP1(11)"));
    for (int i = 0; i < 12; ++i)
        QVERIFY(Activo(k, QStringLiteral("OP1(%1)").arg(i)));
}

// QIR with a range of levels 1 to 4: nothing can be ticked, and Next asks for a group.
void TstAsistente::pantalla3QirSinNiveles()
{
    Asistente a(QStringLiteral("QIR"));
    // The same answers without a code enable levels 1 to 4, as in the type 7 row of
    // pantalla3Rangos_data; here the QIR code alone leaves them all closed.
    a.Abrir(QStringLiteral("FrmPN3"), R(3, "00100", 'D', "0000100"));
    Kawira &k = a.k;
    for (int i = 0; i < 12; ++i)
        QVERIFY(!Activo(k, QStringLiteral("OP1(%1)").arg(i)));
    k.u.click(QStringLiteral("Boton(2)"));
    QCOMPARE(a.e.ultimo(), Carga_Texto(5017));
    QCOMPARE(a.e.msg().ultimo().titulo, Carga_Texto(6001));
}

// A type 8 with a level below 8 is confirmed as a 7; declined, nothing moves; with group C only it
// stays an 8 and page 1/3 opens with its description.
void TstAsistente::pantalla3TipoConfirmado()
{
    Asistente a;
    a.Abrir(QStringLiteral("FrmPN3"), R(3, "00100", 'D', "0000000"), QStringLiteral("FrmPN2"));
    Kawira &k = a.k;
    k.u.click(QStringLiteral("OP1(2)"));
    // The reply is set up before the click because the question is asked and answered while the
    // click is being handled.
    a.e.msg().responder(clsMensaje::No);
    k.u.click(QStringLiteral("Boton(2)"));
    QCOMPARE(a.e.msg().ultimo().titulo, Carga_Texto(5013));
    QCOMPARE(a.e.ultimo(), QStringLiteral("Curso con prácticas para desempleados/as de baja cualificación") + Carga_Texto(5014)
                               + u' ' + Carga_Texto(5015));
    // The type worked out stays in the state after the refusal; pressing Next again works it out
    // afresh from the levels then ticked.
    QCOMPARE(k.estado().giTipoAccion, 7);
    QVERIFY(k.kw->Pantalla(QStringLiteral("FrmPN3")));
    // Level 3 is unticked before level 9 is ticked; with both ticked the screen would turn to "Sin
    // definir" and the action would not be a plain type 8.
    k.u.click(QStringLiteral("OP1(2)"));
    k.u.click(QStringLiteral("OP1(8)"));
    a.e.msg().responder(clsMensaje::Si);
    k.u.click(QStringLiteral("Boton(2)"));
    QCoreApplication::processEvents();
    QCOMPARE(k.estado().gsDescAccion, QStringLiteral("Curso con prácticas para desempleados/as"));
    QVERIFY(k.kw->Pantalla(QStringLiteral("FrmPN4")));
    QCOMPARE(k.estado().gtAccion.QXACTIPOAC, 8);
    QCOMPARE(k.estado().gtAccion.QXACNRO, 1);
    QVERIFY(k.estado().gbAccionNueva);
    QVERIFY(k.estado().respuestas.gbOp3[8]);
}

void TstAsistente::cancelarVuelveAlPrincipal()
{
    Asistente a;
    Kawira &k = a.k;
    k.u.click(QStringLiteral("Boton(0)"));
    QCoreApplication::processEvents();
    // The closed screen may still be waiting for its deferred deletion, so it is flushed before
    // checking that FrmPN1 is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!k.kw->Pantalla(QStringLiteral("FrmPN1")));
    QVERIFY(k.barraActiva("ASIST"));
    QVERIFY(!k.estado().gbAccionNueva);
}

// The moc file included below is needed because a class with Q_OBJECT is defined in this source
// file; without it the class's meta-object code would be missing at link time.
QX_TEST(TstAsistente)
#include "tst_asistente.moc"
