// New-entity wizard: legal form, tax number with its checks, register list, discriminators and
// the stored entity.
#include "apps/umbrella/AltaEntidad.h"
#include "apps/umbrella/FrmEntid.h"
#include "apps/umbrella/FrmIDen1.h"
#include "apps/umbrella/FrmIDen2.h"
#include "apps/umbrella/tests/Escenario.h"
#include "platform/ui/GridEX.h"

#include <QComboBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QtTest>
#include "platform/testsupport/TestMain.h"

using ModUtil::Carga_Texto;

namespace {

// Index of the self-employed option among the radio buttons TIPENT(0) to TIPENT(12). It is the one
// option that leaves the legal form empty, so step 2 asks for a person's number and letter
// instead.
constexpr int kAutonomos = 12;

// Builds one INSERT for the entity table, always with the name EXISTENTE, so a later query can
// tell the seeded row from the one the wizard stores. The closing semicolon lets callers join
// several results with + and hand them to Escenario as one script.
QString Insertar(const QString &forma, const QString &nif, const QString &discri)
{
    // The values go between the quotes exactly as given, so an apostrophe would have to arrive
    // doubled. The number must carry its leading blank, as in " 12345674", because that blank is
    // part of a company's stored key.
    return QStringLiteral("INSERT INTO DBQXDAGE (DG_FJURIDICA, DG_NIF, DG_DISCRIMI, DG_RAZSOCIAL) VALUES"
                          " ('%1', '%2', '%3', 'EXISTENTE');")
        .arg(forma, nif, discri);
}

} // namespace

// The first four tests call AltaEntidad's functions directly with table rows; the others drive the
// screens through an Escenario of their own, so nothing stored by one test reaches the next. Qt
// Test runs the slot with the _data suffix first and then its partner once per row, and each
// QFETCH must repeat the name and type of a column declared there.
class TstWizard : public QObject {
    Q_OBJECT
private slots:
    void letraSiguienteDelDiscriminador_data();
    void letraSiguienteDelDiscriminador();
    void discriminadorSiguienteDeLosExistentes_data();
    void discriminadorSiguienteDeLosExistentes();
    void claveNif_data();
    void claveNif();
    void clasificacionSegunFormaJuridica_data();
    void clasificacionSegunFormaJuridica();

    // From here on the tests work on the screens by control name. A name such as Boton(1) means a
    // different button on each screen: Nueva on the entity list, the way forward on step 1,
    // Cancelar on step 2. On step 2, Boton(0) is Anterior, Boton(2) Aceptar, and Boton(3),
    // Boton(4) and Boton(5) are the register list's Seleccionar, Cancelar and Nuevo.
    void pasoUnoSinOpcionLoDice();
    void mismaLetraEnEuskera();
    void personaJuridicaSeGuarda();
    void numeroCortoDeSociedad_data();
    void numeroCortoDeSociedad();
    void discriminadorAlGuardarPorPantalla_data();
    void discriminadorAlGuardarPorPantalla();
    void juegoDeDiscriminadoresCompleto();
    void autonomoSeGuardaConSuLetra();
    void letraErroneaSeRechaza();
    void cifErroneoVaciaLaLista();
    void entidadTomadaDelRegistro();
    void nuevoEnLaListaDelRegistro_data();
    void nuevoEnLaListaDelRegistro();
    void listaVaciaYValidarSinGuardar();
    void anteriorConservaValores();
    void cancelarNoGraba();
    void entidadNuevaEsLaActual_data();
    void entidadNuevaEsLaActual();
    void listaVuelveALaEntidadActual_data();
    void listaVuelveALaEntidadActual();
    void clasificacionObligatoria();
    void cifErroneoEnEuskera();

private:
    // From the entity list to step 2 with the option of step 1.
    void abrirPaso2(Escenario &e, int opcion);
    // Tells whether the entity list is open and not hidden. It gives a bool and makes no check
    // itself, so callers can put it inside QVERIFY or poll it with QTRY_VERIFY.
    bool listaVisible(Escenario &e);
};

// The rows pin the letter that follows a given one, always behind a Z. An empty letter counts as A
// and gives ZB, Ñ stands between N and O, and both Z and a character that is no letter give ZA.
void TstWizard::letraSiguienteDelDiscriminador_data()
{
    QTest::addColumn<QString>("letra");
    QTest::addColumn<QString>("siguiente");
    QTest::newRow("empty") << "" << "ZB";
    QTest::newRow("lower case") << "a" << "ZB";
    QTest::newRow("N to Ñ") << "N" << "ZÑ";
    QTest::newRow("Ñ to O") << "Ñ" << "ZO";
    QTest::newRow("Y to Z") << "Y" << "ZZ";
    QTest::newRow("Z") << "Z" << "ZA";
    QTest::newRow("not a letter") << "1" << "ZA";
}

void TstWizard::letraSiguienteDelDiscriminador()
{
    QFETCH(QString, letra);
    QFETCH(QString, siguiente);
    QCOMPARE(AltaEntidad::SIGUIENTE(letra), siguiente);
}

// The next discriminator follows the highest letter in use after Z, with ZZ left out of that
// search because it is the first one handed out. With ZZ, ZD and ZB the highest is D, so the
// answer is ZE and the free ZC stays unused.
void TstWizard::discriminadorSiguienteDeLosExistentes_data()
{
    QTest::addColumn<QStringList>("existentes");
    QTest::addColumn<QString>("siguiente");
    QStringList todos;
    // Twenty-five letters: the alphabet with Ñ, less A and Z. ZA is not in the set, and ZZ is
    // added after the loop.
    for (QChar c : QStringLiteral("BCDEFGHIJKLMNÑOPQRSTUVWXY"))
        todos << QStringLiteral("Z") + c;
    todos << QStringLiteral("ZZ");
    QTest::newRow("none") << QStringList{} << "ZZ";
    QTest::newRow("ZZ only") << QStringList{"ZZ"} << "ZB";
    QTest::newRow("gap not reused") << QStringList{"ZZ", "ZD", "ZB"} << "ZE";
    QTest::newRow("after ZN") << QStringList{"ZN", "ZZ"} << "ZÑ";
    // Ñ has a higher character code than Z, so a plain comparison of codes would place it after O.
    // This row and the one before it hold the Spanish order: N, Ñ, O.
    QTest::newRow("after ZÑ") << QStringList{"ZZ", "ZÑ", "ZN"} << "ZO";
    QTest::newRow("no ZZ") << QStringList{"ZC"} << "ZD";
    QTest::newRow("case ignored") << QStringList{"zz", "zc"} << "ZD";
    QTest::newRow("other discriminators ignored") << QStringList{"00", "01", "ZZ"} << "ZB";
    // With ZY present the next one is ZZ again, which is already taken. A full set thus shows
    // itself as a discriminator that exists, and juegoDeDiscriminadoresCompleto checks what the
    // screen makes of it.
    QTest::newRow("full set") << todos << "ZZ";
}

void TstWizard::discriminadorSiguienteDeLosExistentes()
{
    QFETCH(QStringList, existentes);
    QFETCH(QString, siguiente);
    QCOMPARE(AltaEntidad::Siguiente_Discriminador(existentes), siguiente);
}

// A person's number keeps its value in 8 characters; a legal form's number is taken as typed.
void TstWizard::claveNif_data()
{
    QTest::addColumn<QString>("numero");
    QTest::addColumn<bool>("persona");
    QTest::addColumn<QString>("clave");
    QTest::newRow("full DNI") << "12345678" << true << "012345678";
    QTest::newRow("short DNI") << "1234567" << true << "001234567";
    // The padding goes between the letter and the digits: X12345 becomes X0012345, eight
    // characters, and the leading 0 makes nine.
    QTest::newRow("short NIE") << "X12345" << true << "0X0012345";
    QTest::newRow("DNI among blanks") << " 123 " << true << "000000123";
    QTest::newRow("full CIF") << "12345674" << false << " 12345674";
    // A company's number gets one blank in front and no padding, so a short one gives a short key.
    // Its own blanks are kept too, as the next row shows, while a person's are trimmed.
    QTest::newRow("short CIF") << "2345674" << false << " 2345674";
    QTest::newRow("CIF with a blank") << "234567 " << false << " 234567 ";
}

void TstWizard::claveNif()
{
    QFETCH(QString, numero);
    QFETCH(bool, persona);
    QFETCH(QString, clave);
    AltaEntidad::Datos d;
    d.numero = numero;
    // An empty legal form is what marks the entity as a person; the letter A stands here for any
    // company.
    d.formaJuridica = persona ? QString() : QStringLiteral("A");
    QCOMPARE(AltaEntidad::Clave_NIF(d), clave);
}

// The classification code is the legal form plus a letter picked by the index in the ClaEnt box,
// for the forms that have one. Q with index 3 gives QB; P and A give just their own letter
// whatever the index; S with index 2, beyond its choices, gives an empty code.
void TstWizard::clasificacionSegunFormaJuridica_data()
{
    QTest::addColumn<QString>("forma");
    QTest::addColumn<int>("indice");
    QTest::addColumn<QString>("fje");
    QTest::newRow("G 0") << "G" << 0 << "GA";
    QTest::newRow("G 1") << "G" << 1 << "GF";
    QTest::newRow("Q 3") << "Q" << 3 << "QB";
    QTest::newRow("Q 4") << "Q" << 4 << "QO";
    QTest::newRow("S 1") << "S" << 1 << "SI";
    QTest::newRow("S out of range") << "S" << 2 << "";
    QTest::newRow("P") << "P" << -1 << "P";
    QTest::newRow("A with an index") << "A" << 3 << "A";
    QTest::newRow("self-employed") << "" << -1 << "";
}

void TstWizard::clasificacionSegunFormaJuridica()
{
    QFETCH(QString, forma);
    QFETCH(int, indice);
    QFETCH(QString, fje);
    QCOMPARE(AltaEntidad::Calcula_FJE(forma, indice), fje);
}

void TstWizard::abrirPaso2(Escenario &e, int opcion)
{
    // The list may already be open, either because the test opened it or because an earlier pass
    // through the wizard came back to it. It is asked for only when it is not there, so this
    // helper can be called twice in one test.
    if (!e.w<FrmEntid>(QStringLiteral("FrmEntid")))
        e.mdi()->Mostrar_Entidades();
    QTRY_VERIFY(e.w<FrmEntid>(QStringLiteral("FrmEntid")));
    e.click(QStringLiteral("Boton(1)"));
    QVERIFY(e.w<FrmIDen1>(QStringLiteral("FrmIDen1")));
    // The list must be out of sight while the wizard is up; the tests that leave the wizard check
    // that it comes back.
    QVERIFY(!listaVisible(e));
    e.click(QStringLiteral("TIPENT(%1)").arg(opcion));
    e.click(QStringLiteral("Boton(1)"));
    QTRY_VERIFY(e.w<FrmIDen2>(QStringLiteral("FrmIDen2")));
    // Step 1 has to be gone before the caller goes on, since both steps have controls named
    // Boton(0) and Boton(1). The QTRY form keeps events running until the window has closed or the
    // wait runs out.
    QTRY_VERIFY(!e.w<FrmIDen1>(QStringLiteral("FrmIDen1")));
}

bool TstWizard::listaVisible(Escenario &e)
{
    auto *l = e.w<FrmEntid>(QStringLiteral("FrmEntid"));
    // isVisibleTo asks whether the list would show if the main window did, so the answer does not
    // depend on the main window itself being on screen. The null test covers a list that is not
    // open.
    return l && l->isVisibleTo(e.mdi());
}

void TstWizard::pasoUnoSinOpcionLoDice()
{
    Escenario e;
    QVERIFY(e.ok);
    e.mdi()->Mostrar_Entidades();
    e.click(QStringLiteral("Boton(1)"));
    QVERIFY(e.w<FrmIDen1>(QStringLiteral("FrmIDen1")));
    // None of the thirteen options may be chosen beforehand; otherwise the click that follows
    // would move on to step 2 instead of giving the message.
    for (int i = 0; i < 13; ++i)
        QVERIFY(!e.w<QRadioButton>(QStringLiteral("TIPENT(%1)").arg(i))->isChecked());
    QCOMPARE(e.w<QRadioButton>(QStringLiteral("TIPENT(12)"))->text(), Carga_Texto(1013));
    e.click(QStringLiteral("Boton(1)"));
    QCOMPARE(e.textos(), QStringList{Carga_Texto(5086)});
    QCOMPARE(e.msg().ultimo().titulo, Carga_Texto(6004));
    QVERIFY(e.w<FrmIDen1>(QStringLiteral("FrmIDen1")));
    // CANCELAR: back to the list, nothing stored.
    e.click(QStringLiteral("Boton(0)"));
    QTRY_VERIFY(!e.w<FrmIDen1>(QStringLiteral("FrmIDen1")));
    QVERIFY(listaVisible(e));
}

void TstWizard::mismaLetraEnEuskera()
{
    Escenario e;
    QVERIFY(e.ok);
    Arranque::Fijar_Idioma(2);
    abrirPaso2(e, 10);
    // The language goes back to 1 before the checks, because a failed check returns at once and
    // would leave the following tests in Basque. The window was built under language 2 and is read
    // afterwards.
    Arranque::Fijar_Idioma(1);
    // Option 10 must give Q in either language: the letter is stored, so it may not vary with the
    // text shown on the button.
    QCOMPARE(e.w<FrmIDen2>(QStringLiteral("FrmIDen2"))->Datos().formaJuridica, QStringLiteral("Q"));
    QCOMPARE(e.w<QComboBox>(QStringLiteral("ClaEnt"))->itemText(0), ModUtil::Texto_Numero(21027));
}

void TstWizard::personaJuridicaSeGuarda()
{
    Escenario e;
    QVERIFY(e.ok);
    abrirPaso2(e, 0); // "A. Sociedades Anónimas"
    QCOMPARE(e.texto(QStringLiteral("Dato(0)")), QStringLiteral("A"));
    QVERIFY(!e.w(QStringLiteral("Dato(2)"))->isVisibleTo(e.mdi()));
    QVERIFY(!e.w(QStringLiteral("Dato(4)"))->isVisibleTo(e.mdi()));
    QVERIFY(!e.w(QStringLiteral("ClaEnt"))->isVisibleTo(e.mdi()));
    // The control digit is right: of 1234567 the digits in odd places, doubled and with their own
    // digits added, give 2, 6, 1 and 5, the others 2, 4 and 6. The sum is 26, and 4 more reach the
    // next ten.
    e.escribir(QStringLiteral("Dato(1)"), QStringLiteral("12345674"));
    // The apostrophe checks that the name gets through to the database intact, and the small
    // letters that the box turns them into capitals.
    e.escribir(QStringLiteral("Dato(3)"), QStringLiteral("talleres o'neill"));
    QCOMPARE(e.texto(QStringLiteral("Dato(3)")), QStringLiteral("TALLERES O'NEILL"));
    e.click(QStringLiteral("Boton(2)"));
    // Comparing with an empty list, rather than asking for its emptiness, makes a failure print
    // the messages that did appear.
    QCOMPARE(e.textos(), QStringList{});
    QTRY_VERIFY(!e.w<FrmIDen2>(QStringLiteral("FrmIDen2")));
    QVERIFY(listaVisible(e));
    QCOMPARE(e.cuenta("SELECT count(*) FROM DBQXDAGE WHERE DG_NIF = ' 12345674' AND DG_DISCRIMI = 'ZZ'"
                      " AND DG_FJURIDICA = 'A' AND DG_RAZSOCIAL = 'TALLERES O''NEILL' AND DG_ESTADO = 'A'"
                      " AND DG_FJE = 'A' AND DG_DATOSCOR = 0 AND DG_DEPARTAMENTO = ''"),
             1);
    QCOMPARE(ModVaCo::gtEntidad.DG_NIF, QStringLiteral(" 12345674"));
    // The list shows the new entity at once.
    auto *grid = e.w<GridEX>(QStringLiteral("Entidades"));
    // Column 4 holds the name. Rows count from 1, so a result above 0 means the name was found.
    QVERIFY(grid->buscarFila(4, QStringLiteral("TALLERES O'NEILL")) > 0);
}

// A company's number is its seven digits and its control character: a shorter one is refused by
// the check's own message, even when its last character is right for the digits typed, and
// nothing is stored.
void TstWizard::numeroCortoDeSociedad_data()
{
    QTest::addColumn<QString>("numero");
    QTest::newRow("7 characters, right as typed") << "1234566";
    QTest::newRow("6 characters, right as typed") << "345742";
    // Padded to 01000017, the digits give 2 and 1, a sum of 3, and the control digit 7 fits. The
    // row therefore fails if the number is filled up with a zero before the check, as a person's
    // number is for its key.
    QTest::newRow("7 characters, right only padded with a zero") << "1000017";
    QTest::newRow("7 characters ending in a blank") << "234567 ";
}

void TstWizard::numeroCortoDeSociedad()
{
    QFETCH(QString, numero);
    Escenario e;
    QVERIFY(e.ok);
    abrirPaso2(e, 0); // "A"
    // The name goes in before the number on purpose: moving from the number to the name would run
    // the number's check and give its message before Validar is clicked.
    e.escribir(QStringLiteral("Dato(3)"), QStringLiteral("TALLERES CORTOS"));
    e.escribir(QStringLiteral("Dato(1)"), numero);
    e.click(QStringLiteral("Validar"));
    QCOMPARE(e.textos(), QStringList{Carga_Texto(5026)});
    QCOMPARE(e.msg().ultimo().titulo, Carga_Texto(6005));
    // textos() keeps growing until it is cleared. Without this, the message from Validar would
    // still be in the list when the one from Aceptar is compared.
    e.msg().limpiar();
    e.click(QStringLiteral("Boton(2)"));
    QCOMPARE(e.textos(), QStringList{Carga_Texto(5026)});
    QVERIFY(e.w<FrmIDen2>(QStringLiteral("FrmIDen2")));
    QCOMPARE(e.cuenta("SELECT count(*) FROM DBQXDAGE"), 0);
}

void TstWizard::discriminadorAlGuardarPorPantalla_data()
{
    QTest::addColumn<QString>("existentes");
    QTest::addColumn<QString>("esperado");
    // The stored row has legal form A and the new entity B. Sharing the number is enough to move
    // the discriminator on from ZZ to ZB, even though the legal forms differ.
    QTest::newRow("second form of one number") << Insertar("A", " 12345674", "ZZ") << "ZB";
    QTest::newRow("third") << Insertar("A", " 12345674", "ZZ") + Insertar("C", " 12345674", "ZB") << "ZC";
    QTest::newRow("after ZN") << Insertar("A", " 12345674", "ZZ") + Insertar("C", " 12345674", "ZN") << "ZÑ";
    QTest::newRow("after ZÑ") << Insertar("A", " 12345674", "ZZ") + Insertar("C", " 12345674", "ZN")
                                     + Insertar("D", " 12345674", "ZÑ")
                              << "ZO";
    // A row under another number must not count, so the new entity still gets ZZ, the first one.
    QTest::newRow("other numbers ignored") << Insertar("A", " 99999999", "ZZ") << "ZZ";
}

void TstWizard::discriminadorAlGuardarPorPantalla()
{
    QFETCH(QString, existentes);
    QFETCH(QString, esperado);
    // The rows are fetched before the Escenario is made because its constructor takes the SQL that
    // fills the database.
    Escenario e(existentes);
    QVERIFY(e.ok);
    abrirPaso2(e, 1); // "B"
    e.escribir(QStringLiteral("Dato(1)"), QStringLiteral("12345674"));
    e.escribir(QStringLiteral("Dato(3)"), QStringLiteral("OTRA"));
    e.click(QStringLiteral("Boton(2)"));
    QCOMPARE(e.textos(), QStringList{});
    QCOMPARE(e.valor("SELECT DG_DISCRIMI FROM DBQXDAGE WHERE DG_RAZSOCIAL = 'OTRA'"), esperado);
}

void TstWizard::juegoDeDiscriminadoresCompleto()
{
    QString todos = Insertar("A", " 12345674", "ZZ");
    for (QChar c : QStringLiteral("BCDEFGHIJKLMNÑOPQRSTUVWXY"))
        todos += Insertar("B", " 12345674", QStringLiteral("Z") + c);
    Escenario e(todos);
    QVERIFY(e.ok);
    // Option 2 is legal form C, which none of the seeded rows has. The refusal thus comes from the
    // discriminators being used up, not from an entity with the same legal form.
    abrirPaso2(e, 2);
    e.escribir(QStringLiteral("Dato(1)"), QStringLiteral("12345674"));
    e.escribir(QStringLiteral("Dato(3)"), QStringLiteral("UNA MAS"));
    e.click(QStringLiteral("Boton(2)"));
    QCOMPARE(e.textos(), QStringList{Carga_Texto(5055)});
    QCOMPARE(e.msg().ultimo().titulo, Carga_Texto(6008));
    // ZZ plus the twenty-five of the loop make 26, so the refused entity added no row.
    QCOMPARE(e.cuenta("SELECT count(*) FROM DBQXDAGE"), 26);
    QVERIFY(e.w<FrmIDen2>(QStringLiteral("FrmIDen2")));
    QCOMPARE(e.texto(QStringLiteral("Dato(3)")), QStringLiteral("UNA MAS"));
}

void TstWizard::autonomoSeGuardaConSuLetra()
{
    Escenario e;
    QVERIFY(e.ok);
    abrirPaso2(e, kAutonomos);
    QVERIFY(!e.w(QStringLiteral("Dato(0)"))->isVisibleTo(e.mdi()));
    QVERIFY(e.w(QStringLiteral("Dato(2)"))->isVisibleTo(e.mdi()));
    e.escribir(QStringLiteral("Dato(1)"), QStringLiteral("12345678"));
    // 12345678 divided by 23 leaves 14, which is the letter Z in the DNI table. It is typed small
    // to check that the case does not matter.
    e.escribir(QStringLiteral("Dato(2)"), QStringLiteral("z"));
    e.escribir(QStringLiteral("Dato(3)"), QStringLiteral("Miren Etxeberria"));
    e.click(QStringLiteral("Boton(2)"));
    QCOMPARE(e.textos(), QStringList{});
    // A person is stored with discriminator 00 and both the legal form and its classification
    // empty; the ZZ series is for legal forms.
    QCOMPARE(e.cuenta("SELECT count(*) FROM DBQXDAGE WHERE DG_NIF = '012345678' AND DG_DISCRIMI = '00'"
                      " AND DG_FJURIDICA = '' AND DG_FJE = '' AND DG_ESTADO = 'A'"),
             1);

    // The same person again: refused, nothing stored over it.
    abrirPaso2(e, kAutonomos);
    e.escribir(QStringLiteral("Dato(1)"), QStringLiteral("12345678"));
    e.escribir(QStringLiteral("Dato(2)"), QStringLiteral("Z"));
    e.escribir(QStringLiteral("Dato(3)"), QStringLiteral("OTRO NOMBRE"));
    e.click(QStringLiteral("Boton(2)"));
    QCOMPARE(e.textos(), QStringList{Carga_Texto(5055)});
    // The first name is still there, in capitals, so the refusal did not overwrite the row.
    QCOMPARE(e.valor("SELECT DG_RAZSOCIAL FROM DBQXDAGE WHERE DG_NIF = '012345678'"), QStringLiteral("MIREN ETXEBERRIA"));

    // Limpiar empties the boxes; a short number is stored in its 9 characters, padded with zeros,
    // which leave its letter as it is.
    e.click(QStringLiteral("Limpiar"));
    QCOMPARE(e.texto(QStringLiteral("Dato(3)")), QString());
    // Removes the 5055 of the refused entry, which would otherwise still be in textos() after the
    // next Aceptar.
    e.msg().limpiar();
    e.escribir(QStringLiteral("Dato(1)"), QStringLiteral("1234567"));
    // 1234567 divided by 23 leaves 19, the letter L. The two zeros put in front for the key do not
    // change the value, so the same letter holds for 001234567.
    e.escribir(QStringLiteral("Dato(2)"), QStringLiteral("L"));
    e.escribir(QStringLiteral("Dato(3)"), QStringLiteral("CORTO"));
    e.click(QStringLiteral("Boton(2)"));
    QCOMPARE(e.textos(), QStringList{});
    QCOMPARE(e.cuenta("SELECT count(*) FROM DBQXDAGE WHERE DG_NIF = '001234567'"), 1);
}

void TstWizard::letraErroneaSeRechaza()
{
    Escenario e;
    QVERIFY(e.ok);
    abrirPaso2(e, kAutonomos);
    // Leaving the number while the letter box is empty checks nothing.
    e.escribir(QStringLiteral("Dato(1)"), QStringLiteral("12345678"));
    // The checks run when a box loses the focus, so the test moves the focus on to set them off.
    e.enfocar(QStringLiteral("Dato(3)"));
    QCOMPARE(e.textos(), QStringList{});
    // A wrong letter: 5045 and the focus stays in the letter box, with what was typed.
    e.escribir(QStringLiteral("Dato(2)"), QStringLiteral("T"));
    e.enfocar(QStringLiteral("Dato(3)"));
    QCOMPARE(e.textos(), QStringList{Carga_Texto(5045)});
    // The focus may come back only after pending events have run, hence the QTRY form, which waits
    // for it instead of looking once.
    QTRY_COMPARE(QApplication::focusWidget(), e.w(QStringLiteral("Dato(2)")));
    QCOMPARE(e.texto(QStringLiteral("Dato(2)")), QStringLiteral("T"));
    // Aceptar meets the letter's check again and stores nothing.
    e.msg().limpiar();
    e.click(QStringLiteral("Boton(2)"));
    QCOMPARE(e.textos(), QStringList{Carga_Texto(5045)});
    QCOMPARE(e.cuenta("SELECT count(*) FROM DBQXDAGE"), 0);
    QTRY_COMPARE(QApplication::focusWidget(), e.w(QStringLiteral("Dato(2)")));
    // Limpiar acts whatever the letter holds; a foreign number with its letter is accepted.
    e.msg().limpiar();
    e.click(QStringLiteral("Limpiar"));
    QCOMPARE(e.textos(), QStringList{});
    QCOMPARE(e.texto(QStringLiteral("Dato(2)")), QString());
    e.msg().limpiar();
    e.escribir(QStringLiteral("Dato(1)"), QStringLiteral("X1234567"));
    // In a NIE the X counts as 0, so the letter is worked out on 01234567: remainder 19, letter L.
    // The X itself is kept in the key, 0X1234567.
    e.escribir(QStringLiteral("Dato(2)"), QStringLiteral("L"));
    e.escribir(QStringLiteral("Dato(3)"), QStringLiteral("NOMBRE"));
    e.click(QStringLiteral("Boton(2)"));
    QCOMPARE(e.textos(), QStringList{});
    QCOMPARE(e.cuenta("SELECT count(*) FROM DBQXDAGE WHERE DG_NIF = '0X1234567' AND DG_DISCRIMI = '00'"), 1);
}

void TstWizard::cifErroneoVaciaLaLista()
{
    Escenario e;
    QVERIFY(e.ok);
    abrirPaso2(e, 0);
    // 4810231 gives 8, 2, 4 and 2 from the odd places and 8, 0 and 3 from the even ones, 27 in
    // all, so the control digit is 3. The number is right, and the list fills with the one entity
    // the register has under it.
    e.escribir(QStringLiteral("Dato(1)"), QStringLiteral("48102313"));
    e.enfocar(QStringLiteral("Dato(3)"));
    auto *grid = e.w<GridEX>(QStringLiteral("GridENT"));
    QCOMPARE(grid->filas(), 1);
    QCOMPARE(e.textos(), QStringList{});
    // A wrong control digit: the check's message, the list emptied, the focus back in the box.
    e.escribir(QStringLiteral("Dato(1)"), QStringLiteral("48102314"));
    e.enfocar(QStringLiteral("Dato(3)"));
    QCOMPARE(e.textos(), QStringList{Carga_Texto(5026)});
    // The row found for the earlier number must not stay, or it could be taken for an entity whose
    // number is not the one in the box.
    QCOMPARE(grid->filas(), 0);
    QTRY_COMPARE(QApplication::focusWidget(), e.w(QStringLiteral("Dato(1)")));
}

void TstWizard::entidadTomadaDelRegistro()
{
    Escenario e;
    QVERIFY(e.ok);
    abrirPaso2(e, 9); // "P. Corporaciones Locales"
    QVERIFY(e.w(QStringLiteral("Dato(4)"))->isVisibleTo(e.mdi()));
    // List mode with an empty number does nothing.
    e.click(QStringLiteral("Busqueda"));
    // The list's Seleccionar is enabled only in list mode, so finding it disabled shows that the
    // click did not enter that mode.
    QVERIFY(!e.w(QStringLiteral("Boton(3)"))->isEnabled());
    e.escribir(QStringLiteral("Dato(1)"), QStringLiteral("4806500G"));
    // Leaving the number box runs the search: the register has two entities under this number, and
    // the name box takes the name AYUNTAMIENTO DE ZUBIETXE without a row being chosen.
    e.enfocar(QStringLiteral("Busqueda"));
    auto *grid = e.w<GridEX>(QStringLiteral("GridENT"));
    QCOMPARE(grid->filas(), 2);
    // For legal form P the list shows column 4 and hides column 3. The two rows share one number
    // and differ by department.
    QVERIFY(grid->columnaVisible(4));
    QVERIFY(!grid->columnaVisible(3));
    QCOMPARE(e.texto(QStringLiteral("Dato(3)")), QStringLiteral("AYUNTAMIENTO DE ZUBIETXE"));
    e.click(QStringLiteral("Busqueda"));
    // In list mode Aceptar and the number box are locked, so nothing can be stored and the number
    // cannot drift away from the rows on show. Seleccionar or the list's Cancelar ends the mode.
    QVERIFY(!e.w(QStringLiteral("Boton(2)"))->isEnabled());
    QVERIFY(!e.w(QStringLiteral("Dato(1)"))->isEnabled());
    e.celda(QStringLiteral("GridENT"), 2, 2);
    e.click(QStringLiteral("Boton(3)"));
    QCOMPARE(e.texto(QStringLiteral("Dato(4)")), QStringLiteral("ÁREA DE FORMACIÓN"));
    QVERIFY(!e.w(QStringLiteral("Dato(1)"))->isEnabled());
    // An entity taken from the register is no longer new, which decides how it is stored: it keeps
    // its own discriminator and gets an empty DG_ESTADO, where a new one gets A.
    QVERIFY(!e.w<FrmIDen2>(QStringLiteral("FrmIDen2"))->Datos().nueva);
    // Limpiar empties the boxes and the list and makes the entity new again.
    e.click(QStringLiteral("Limpiar"));
    QVERIFY(e.w(QStringLiteral("Dato(1)"))->isEnabled());
    QCOMPARE(e.texto(QStringLiteral("Dato(4)")), QString());
    QCOMPARE(grid->filas(), 0);
    QVERIFY(e.w<FrmIDen2>(QStringLiteral("FrmIDen2"))->Datos().nueva);
    // The whole path is walked again after Limpiar, to show that the cleared screen can search and
    // select as before, and this time the result is stored.
    e.escribir(QStringLiteral("Dato(1)"), QStringLiteral("4806500G"));
    e.enfocar(QStringLiteral("Busqueda"));
    e.click(QStringLiteral("Busqueda"));
    e.celda(QStringLiteral("GridENT"), 2, 2);
    e.click(QStringLiteral("Boton(3)"));
    e.click(QStringLiteral("Boton(2)"));
    QCOMPARE(e.textos(), QStringList{});
    // The address, telephone, e-mail and contact were never typed: they come from the chosen
    // register row. Discriminator 02 is that row's own, not one from the ZZ series.
    QCOMPARE(e.cuenta("SELECT count(*) FROM DBQXDAGE WHERE DG_NIF = ' 4806500G' AND DG_DISCRIMI = '02'"
                      " AND DG_ESTADO = '' AND DG_FJE = 'P' AND DG_DEPARTAMENTO = 'ÁREA DE FORMACIÓN'"
                      " AND DG_DOMSOCIAL = 'PLAZA DEL AYUNTAMIENTO, 1' AND DG_MUNSOCIAL = '48101'"
                      " AND DG_CPOSSOCIAL = '48100' AND DG_TFNO = '946150010' AND DG_FAX = ''"
                      " AND DG_EMAIL = 'prestakuntza@zubietxe.example' AND DG_RESPONSA = 'KOLDO AZKUE'"),
             1);
}

// "Nuevo" puts "ZZ" in the hidden box: an entity stored under the number with "ZZ" and the same
// legal form is refused, whatever discriminator the new one would get; another legal form is not.
void TstWizard::nuevoEnLaListaDelRegistro_data()
{
    QTest::addColumn<int>("opcion");
    QTest::addColumn<bool>("duplicada");
    QTest::newRow("same legal form") << 1 << true;    // "B"
    QTest::newRow("another legal form") << 2 << false; // "C"
}

void TstWizard::nuevoEnLaListaDelRegistro()
{
    QFETCH(int, opcion);
    QFETCH(bool, duplicada);
    // The seeded entity has legal form B and discriminator ZZ, so option 1 meets the same pair and
    // option 2, legal form C, only the same number.
    Escenario e(Insertar("B", " 48204572", "ZZ"));
    QVERIFY(e.ok);
    abrirPaso2(e, opcion);
    e.escribir(QStringLiteral("Dato(1)"), QStringLiteral("48204572"));
    e.enfocar(QStringLiteral("Busqueda"));
    e.click(QStringLiteral("Busqueda"));
    e.click(QStringLiteral("Boton(5)"));
    QCOMPARE(e.texto(QStringLiteral("Dato(5)")), QStringLiteral("ZZ"));
    QVERIFY(e.w(QStringLiteral("Dato(3)"))->isEnabled());
    e.escribir(QStringLiteral("Dato(3)"), QStringLiteral("TALLERES NUEVOS"));
    e.click(QStringLiteral("Boton(2)"));
    if (duplicada) {
        QCOMPARE(e.textos(), QStringList{Carga_Texto(5055)});
        QCOMPARE(e.msg().ultimo().titulo, Carga_Texto(6008));
        QVERIFY(e.w<FrmIDen2>(QStringLiteral("FrmIDen2")));
        QCOMPARE(e.texto(QStringLiteral("Dato(3)")), QStringLiteral("TALLERES NUEVOS"));
        QCOMPARE(e.cuenta("SELECT count(*) FROM DBQXDAGE"), 1);
    } else {
        QCOMPARE(e.textos(), QStringList{});
        // ZZ in the hidden box is not what gets stored: as the number already has a ZZ, the entity
        // is given the next one, ZB.
        QCOMPARE(e.valor("SELECT DG_DISCRIMI FROM DBQXDAGE WHERE DG_RAZSOCIAL = 'TALLERES NUEVOS'"),
                 QStringLiteral("ZB"));
    }
    // In both cases the seeded row keeps its name, so neither path writes over it.
    QCOMPARE(e.valor("SELECT DG_RAZSOCIAL FROM DBQXDAGE WHERE DG_DISCRIMI = 'ZZ'"), QStringLiteral("EXISTENTE"));
}

void TstWizard::listaVaciaYValidarSinGuardar()
{
    Escenario e;
    QVERIFY(e.ok);
    abrirPaso2(e, 0);
    e.escribir(QStringLiteral("Dato(1)"), QStringLiteral("12345674"));
    e.click(QStringLiteral("Validar"));
    // The number is right but the register has nothing under it, so Validar answers with 5106
    // rather than with the control digit's 5026.
    QCOMPARE(e.textos(), QStringList{Carga_Texto(5106)});
    QVERIFY(e.msg().ultimo().sistema);
    QCOMPARE(e.msg().ultimo().titulo, QStringLiteral("Validación"));
    QCOMPARE(e.w<GridEX>(QStringLiteral("GridENT"))->filas(), 0);
    // "Seleccionar" on an empty list does nothing: the screen stays in list mode.
    e.click(QStringLiteral("Busqueda"));
    e.click(QStringLiteral("Boton(3)"));
    // Seleccionar still enabled and Aceptar still locked together show that list mode goes on.
    QVERIFY(e.w(QStringLiteral("Boton(3)"))->isEnabled());
    QVERIFY(!e.w(QStringLiteral("Boton(2)"))->isEnabled());
    // The list's "Cancelar" gives a new entity its boxes back.
    e.click(QStringLiteral("Boton(4)"));
    QVERIFY(e.w(QStringLiteral("Dato(1)"))->isEnabled());
    QVERIFY(e.w(QStringLiteral("Boton(2)"))->isEnabled());
    QVERIFY(!e.w(QStringLiteral("Boton(3)"))->isEnabled());
}

void TstWizard::anteriorConservaValores()
{
    Escenario e;
    QVERIFY(e.ok);
    abrirPaso2(e, 10); // "Q"
    e.escribir(QStringLiteral("Dato(1)"), QStringLiteral("1234567D"));
    e.escribir(QStringLiteral("Dato(3)"), QStringLiteral("OBISPADO"));
    e.escribir(QStringLiteral("Dato(4)"), QStringLiteral("CARITAS"));
    // Text 1030 is the fourth entry of the box for legal form Q, index 3, which becomes QB in
    // DG_FJE when the entity is stored.
    e.elegir(QStringLiteral("ClaEnt"), Carga_Texto(1030));
    e.click(QStringLiteral("Boton(0)"));
    QTRY_VERIFY(e.w<FrmIDen1>(QStringLiteral("FrmIDen1")));
    QVERIFY(e.w<QRadioButton>(QStringLiteral("TIPENT(10)"))->isChecked());
    e.click(QStringLiteral("Boton(1)"));
    QTRY_VERIFY(e.w<FrmIDen2>(QStringLiteral("FrmIDen2")));
    QCOMPARE(e.texto(QStringLiteral("Dato(1)")), QStringLiteral("1234567D"));
    QCOMPARE(e.texto(QStringLiteral("Dato(4)")), QStringLiteral("CARITAS"));
    QCOMPARE(e.w<QComboBox>(QStringLiteral("ClaEnt"))->currentIndex(), 3);
    // Coming forward again with the same legal form, step 2 has its values back but the number is
    // locked; Limpiar, or another legal form, is what frees it.
    QVERIFY(!e.w(QStringLiteral("Dato(1)"))->isEnabled());
    e.click(QStringLiteral("Boton(2)"));
    QCOMPARE(e.textos(), QStringList{});
    QCOMPARE(e.cuenta("SELECT count(*) FROM DBQXDAGE WHERE DG_NIF = ' 1234567D' AND DG_FJE = 'QB'"
                      " AND DG_DEPARTAMENTO = 'CARITAS'"),
             1);

    // Another legal form brings step 2 back empty.
    abrirPaso2(e, 10);
    e.escribir(QStringLiteral("Dato(1)"), QStringLiteral("1234567D"));
    e.click(QStringLiteral("Boton(0)"));
    QTRY_VERIFY(e.w<FrmIDen1>(QStringLiteral("FrmIDen1")));
    // Step 1 comes back with Q marked, so choosing A here is what changes the legal form and makes
    // step 2 start afresh.
    e.click(QStringLiteral("TIPENT(0)"));
    e.click(QStringLiteral("Boton(1)"));
    QTRY_VERIFY(e.w<FrmIDen2>(QStringLiteral("FrmIDen2")));
    QCOMPARE(e.texto(QStringLiteral("Dato(1)")), QString());
    QVERIFY(e.w(QStringLiteral("Dato(1)"))->isEnabled());
}

void TstWizard::cancelarNoGraba()
{
    Escenario e;
    QVERIFY(e.ok);
    abrirPaso2(e, 0);
    // Both boxes are filled with values Aceptar would store, so the empty table at the end is due
    // to Cancelar and not to a failed check.
    e.escribir(QStringLiteral("Dato(1)"), QStringLiteral("12345674"));
    e.escribir(QStringLiteral("Dato(3)"), QStringLiteral("NADA"));
    e.click(QStringLiteral("Boton(1)"));
    QTRY_VERIFY(!e.w<FrmIDen2>(QStringLiteral("FrmIDen2")));
    QVERIFY(listaVisible(e));
    QCOMPARE(e.cuenta("SELECT count(*) FROM DBQXDAGE"), 0);
}

// A new entity stored is the current one: the status bar names it, "Pantalla principal" takes it
// back to the main screen, and the general data opened are its own.
void TstWizard::entidadNuevaEsLaActual_data()
{
    QTest::addColumn<bool>("otraElegida");
    QTest::newRow("another entity chosen before") << true;
    QTest::newRow("none chosen before") << false;
}

void TstWizard::entidadNuevaEsLaActual()
{
    QFETCH(bool, otraElegida);
    Escenario e(Insertar("A", " 12345674", "ZZ"));
    QVERIFY(e.ok);
    if (otraElegida) {
        // Makes the seeded entity the current one first, so the test can tell a status bar that
        // changes from one that merely fills. Barra(3) then goes to the entity list, which
        // abrirPaso2 finds already open.
        QVERIFY(e.elegirEntidad(QStringLiteral(" 12345674"), QStringLiteral("ZZ")));
        e.click(QStringLiteral("Barra(3)"));
    }
    abrirPaso2(e, 1); // "B"
    e.escribir(QStringLiteral("Dato(1)"), QStringLiteral("48204572"));
    e.escribir(QStringLiteral("Dato(3)"), QStringLiteral("TALLERES NUEVOS"));
    e.click(QStringLiteral("Boton(2)"));
    QTRY_VERIFY(listaVisible(e));
    // The number is shown as stored, with its leading blank, which is why two blanks follow the
    // first dash.
    const QString texto = QStringLiteral("B -  48204572  -  TALLERES NUEVOS");
    QCOMPARE(e.mdi()->textoEntidad(), texto);
    e.click(QStringLiteral("Boton(4)"));
    QCOMPARE(e.textos(), QStringList{});
    QTRY_VERIFY(!e.w<FrmEntid>(QStringLiteral("FrmEntid")));
    QVERIFY(e.mdi()->boton(3)->isEnabled());
    QCOMPARE(e.mdi()->textoEntidad(), texto);
    if (otraElegida) {
        e.click(QStringLiteral("Barra(1,1)"));
        QVERIFY(e.w<FrmDatos>(QStringLiteral("FrmDatos")));
        // On this screen Dato(0) is the name, not the legal form's letter as on step 2.
        QCOMPARE(e.texto(QStringLiteral("Dato(0)")), QStringLiteral("TALLERES NUEVOS"));
        QCOMPARE(e.mdi()->textoEntidad(), texto);
    }
}

// Back at the list from the wizard, the row it stands on, the entity the status bar names and
// the one Seleccionar takes are one: the entity just stored, or, the wizard cancelled, the
// current one; with none current, the row the user stood on.
void TstWizard::listaVuelveALaEntidadActual_data()
{
    QTest::addColumn<QString>("elegida"); // discriminator of the entity chosen first; "" none
    QTest::addColumn<int>("marcada");     // the row the user clicks in the list before Nueva
    QTest::addColumn<QString>("salida");  // Aceptar, or the Cancelar of step 1 or step 2
    QTest::addColumn<QString>("nif");     // where the list stands, and what Seleccionar takes
    QTest::addColumn<QString>("discri");
    QTest::addColumn<QString>("nombre");  // that entity as the status bar names it
    QTest::addColumn<bool>("actual");     // the status bar names it back at the list already
    const QString segunda = QStringLiteral("A -  12345674  -  SEGUNDA");
    const QString nueva = QStringLiteral("B -  48204572  -  TALLERES NUEVOS");
    QTest::newRow("stored, the first chosen") << "ZZ" << 1 << "Aceptar" << " 48204572" << "ZZ" << nueva << true;
    QTest::newRow("stored, the second chosen") << "ZB" << 2 << "Aceptar" << " 48204572" << "ZZ" << nueva << true;
    QTest::newRow("stored, none chosen") << "" << 2 << "Aceptar" << " 48204572" << "ZZ" << nueva << true;
    // The entity chosen is the second but the row clicked is the first. After cancelling, the list
    // must stand on the second: the current entity wins over the row last clicked.
    QTest::newRow("cancelled on step 2") << "ZB" << 1 << "paso 2" << " 12345674" << "ZB" << segunda << true;
    QTest::newRow("cancelled on step 1") << "ZB" << 1 << "paso 1" << " 12345674" << "ZB" << segunda << true;
    // With no current entity the clicked row 2 is kept, and the status bar stays empty until
    // Seleccionar takes that row.
    QTest::newRow("cancelled, none chosen") << "" << 2 << "paso 2" << " 12345674" << "ZB" << segunda << false;
}

void TstWizard::listaVuelveALaEntidadActual()
{
    QFETCH(QString, elegida);
    QFETCH(int, marcada);
    QFETCH(QString, salida);
    QFETCH(QString, nif);
    QFETCH(QString, discri);
    QFETCH(QString, nombre);
    QFETCH(bool, actual);
    // Written out instead of using Insertar, since the two entities need names of their own: they
    // share number and legal form, and the status bar text tells them apart by name alone.
    Escenario e(QStringLiteral("INSERT INTO DBQXDAGE (DG_FJURIDICA, DG_NIF, DG_DISCRIMI, DG_RAZSOCIAL) VALUES"
                               " ('A', ' 12345674', 'ZZ', 'PRIMERA'), ('A', ' 12345674', 'ZB', 'SEGUNDA');"));
    QVERIFY(e.ok);
    if (!elegida.isEmpty()) {
        QVERIFY(e.elegirEntidad(QStringLiteral(" 12345674"), elegida));
        e.click(QStringLiteral("Barra(3)"));
    } else {
        e.mdi()->Mostrar_Entidades();
    }
    QTRY_VERIFY(listaVisible(e));
    // Clicks the row after the list is open and before the wizard starts, so the position the list
    // had when Nueva was pressed is known.
    e.celda(QStringLiteral("Entidades"), marcada, 2);
    if (salida == u"paso 1") {
        e.click(QStringLiteral("Boton(1)"));
        QVERIFY(e.w<FrmIDen1>(QStringLiteral("FrmIDen1")));
        e.click(QStringLiteral("TIPENT(1)"));
        e.click(QStringLiteral("Boton(0)"));
    } else {
        abrirPaso2(e, 1); // "B"
        e.escribir(QStringLiteral("Dato(1)"), QStringLiteral("48204572"));
        e.escribir(QStringLiteral("Dato(3)"), QStringLiteral("TALLERES NUEVOS"));
        e.click(salida == u"Aceptar" ? QStringLiteral("Boton(2)") : QStringLiteral("Boton(1)"));
    }
    QTRY_VERIFY(listaVisible(e));
    QCOMPARE(e.textos(), QStringList{});
    QCOMPARE(e.mdi()->textoEntidad(), actual ? nombre : QString());
    auto *grid = e.w<GridEX>(QStringLiteral("Entidades"));
    // Two rows are seeded and only Aceptar adds a third, so the cancelled paths are also checked
    // for storing nothing.
    QCOMPARE(grid->filas(), salida == u"Aceptar" ? 3 : 2);
    QVERIFY(grid->filaActualSeleccionada());
    // valor with one argument reads the current row: column 2 is the number and column 3 the
    // discriminator. Both are needed, as the seeded entities share the number.
    QCOMPARE(grid->valor(2).toString(), nif);
    QCOMPARE(grid->valor(3).toString(), discri);

    // Boton(0) on the list is Seleccionar. It must take the row the list stands on, so number,
    // discriminator and status bar are compared with the same expected values as before.
    e.click(QStringLiteral("Boton(0)"));
    QTRY_VERIFY(!e.w<FrmEntid>(QStringLiteral("FrmEntid")));
    QCOMPARE(ModVaCo::gtEntidad.DG_NIF, nif);
    QCOMPARE(ModVaCo::gtEntidad.DG_DISCRIMI, discri);
    QCOMPARE(e.mdi()->textoEntidad(), nombre);
    QVERIFY(e.w(QStringLiteral("FrmDept")));
    QCOMPARE(e.textos(), QStringList{});
}

void TstWizard::clasificacionObligatoria()
{
    Escenario e;
    QVERIFY(e.ok);
    abrirPaso2(e, 6); // "G"
    QCOMPARE(e.w<QComboBox>(QStringLiteral("ClaEnt"))->count(), 2);
    e.escribir(QStringLiteral("Dato(1)"), QStringLiteral("12345674"));
    e.escribir(QStringLiteral("Dato(3)"), QStringLiteral("ELKARTEA"));
    e.click(QStringLiteral("Boton(2)"));
    // The number and name are right, so the missing classification is the one message.
    QCOMPARE(e.textos(), QStringList{Carga_Texto(5068)});
    // A wrong number and no classification: both messages, in that order. The number leaves its
    // box unchecked only by Anterior; forward again, it comes back locked with the name.
    e.escribir(QStringLiteral("Dato(1)"), QStringLiteral("12345675"));
    e.click(QStringLiteral("Boton(0)"));
    QTRY_VERIFY(e.w<FrmIDen1>(QStringLiteral("FrmIDen1")));
    e.click(QStringLiteral("Boton(1)"));
    QTRY_VERIFY(e.w<FrmIDen2>(QStringLiteral("FrmIDen2")));
    QVERIFY(!e.w(QStringLiteral("Dato(1)"))->isEnabled());
    e.msg().limpiar();
    e.click(QStringLiteral("Boton(2)"));
    // The extra parentheses are needed: the preprocessor does not see braces as grouping, and the
    // comma between the two texts would split the macro's argument.
    QCOMPARE(e.textos(), (QStringList{Carga_Texto(5026), Carga_Texto(5068)}));
    QCOMPARE(e.cuenta("SELECT count(*) FROM DBQXDAGE"), 0);
    e.click(QStringLiteral("Limpiar"));
    e.escribir(QStringLiteral("Dato(1)"), QStringLiteral("12345674"));
    e.escribir(QStringLiteral("Dato(3)"), QStringLiteral("ELKARTEA"));
    // Text 1026 is the second of the two choices for G, index 1, stored as GF.
    e.elegir(QStringLiteral("ClaEnt"), Carga_Texto(1026));
    e.msg().limpiar();
    e.click(QStringLiteral("Boton(2)"));
    QCOMPARE(e.textos(), QStringList{});
    QCOMPARE(e.valor("SELECT DG_FJE FROM DBQXDAGE"), QStringLiteral("GF"));
}

// In Basque, a wrong control digit of the tax number is told by the name the box carries, IFZ.
void TstWizard::cifErroneoEnEuskera()
{
    Escenario e;
    QVERIFY(e.ok);
    Arranque::Fijar_Idioma(2);
    abrirPaso2(e, 0);
    // The label is read while the language is still Basque, and the comparison waits until
    // language 1 is back, so that a failed check cannot leave the later tests in Basque.
    const QString etiqueta = e.w<QLabel>(QStringLiteral("Etiqueta(1)"))->text();
    // The digits 4810231 call for 3, so this 4 is refused as soon as the focus leaves the box.
    e.escribir(QStringLiteral("Dato(1)"), QStringLiteral("48102314"));
    e.enfocar(QStringLiteral("Dato(3)"));
    Arranque::Fijar_Idioma(1);
    QCOMPARE(etiqueta, QStringLiteral("IFZ:"));
    QCOMPARE(e.textos(), QStringList{QStringLiteral("IFZ okerra.")});
}

QX_TEST(TstWizard)
#include "tst_wizard.moc"
