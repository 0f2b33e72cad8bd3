// The social-economy line's screens as a user goes through them: the company, its partners, its
// economic data, the validation and the draft print.
#include "Guardados.h"
#include "Zj.h"
#include "apps/employment/shell/Cajas.h"
#include "apps/employment/shell/FrmProy.h"
#include "apps/employment/socialeconomy/FrmPNES2.h"
#include "libs/common/Textos.h"
#include "libs/employment/ClsIL.h"
#include "platform/base/Textos.h"
#include "platform/report/PrintJob.h"
#include "platform/testsupport/OtraCopia.h"
#include "platform/testsupport/PdfText.h"
#include "platform/testsupport/AvisoImpresos.h"
#include "platform/testsupport/Bloqueo.h"
#include "platform/ui/GridEX.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>
#include "platform/testsupport/TestMain.h"

using ModUtil::Carga_Texto;
using qxtest::EntidadPrueba;
using zjtest::Zj;
using zjtest::empresa;
using zjtest::socios;
using namespace zj04;

namespace {

// The company stored with an own capital of 6.000 and three validated partners of 2.000.
void guardarConSocios(const Zj &z, T_clsES p)
{
    p.QXZJ_FCAPITALPR = 6000;
    QVERIFY(ClsIL().Graba_ProyectoES(z.base(), zj::NUEVO, p));
    socios(z, {2000, 2000, 2000});
}

void abrir(Zj &z)
{
    z.linea(2);
    QVERIFY(z.pantalla(QStringLiteral("FrmPNES1")));
}

// The company stored with three partners, opened on its partner list.
void abrirSocios(Zj &z, const T_clsES &p)
{
    guardarConSocios(z, p);
    abrir(z);
    z.u.click(QStringLiteral("Boton(0)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPNES2")));
}

// A new partner typed on its dialog, complete but for what the test changes after.
void socio(Zj &z, const QString &dni, const QString &letra, const QString &desembolso)
{
    z.u.click(QStringLiteral("Boton(5)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPNES21")));
    z.u.escribir(QStringLiteral("QXZJ_DNI"), dni);
    z.u.escribir(QStringLiteral("QXZJ_DNILTR"), letra);
    z.u.escribir(QStringLiteral("QXZJ_NOMBRE"), QStringLiteral("jon"));
    z.u.escribir(QStringLiteral("QXZJ_APELLIDO1"), QStringLiteral("agirre"));
    z.u.escribir(QStringLiteral("QXZJ_APELLIDO2"), QStringLiteral("bilbao"));
    z.fecha(QStringLiteral("QXZJ_FECNAC"), QStringLiteral("01/01/1970"));
    z.u.escribir(QStringLiteral("QXZJ_DOMICILIO"), QStringLiteral("kale 2"));
    z.u.escribir(QStringLiteral("QXZJ_CP"), QStringLiteral("01002"));
    // Any province for a partner.
    z.u.escribir(QStringLiteral("QXZJ_MUNICIPIO"), QStringLiteral("01002"));
    z.u.escribir(QStringLiteral("QXZJ_DESEMBOL"), desembolso);
    z.u.enfocar(QStringLiteral("QXZJ_NOMBRE"));
}

QString capital(const Zj &z)
{
    return z.e.valor("BASZJ", "SELECT QXZJ_FCAPITALPR || ' ' || QXZJ_VALIDADO FROM DBQXESPR");
}

} // namespace

class TstEconomia : public QObject {
    Q_OBJECT
private slots:
    void datosDelSocio_data();
    void datosDelSocio();
    void capitalPropio();
    void validacion_data();
    void validacion();
    void empresaCompleta();
    void descripcionLarga();
    void borrador();
    void socioDeEmpresaBorrada();
    void borrarSocioSinEmpresa();
    void validacionSinPoderLeerLosSocios();
    void empresaBorradaPorOtraCopia();
    void focoTrasDialogo_data();
    void focoTrasDialogo();
};

void TstEconomia::datosDelSocio_data()
{
    QTest::addColumn<QString>("desembolso");
    QTest::addColumn<bool>("colectivos34");
    QTest::addColumn<int>("aviso"); // 0: stored
    QTest::newRow("1.999,99") << "1999,99" << false << 298;
    QTest::newRow("2.000,00") << "2000" << false << 0;
    QTest::newRow("jovenes y mayores") << "2000" << true << 299;
}

// What a partner cannot be stored without: a disbursement of 2.000, and never both the young and
// the over-45 collectives. The first partner stores the company too.
void TstEconomia::datosDelSocio()
{
    QFETCH(QString, desembolso);
    QFETCH(bool, colectivos34);
    QFETCH(int, aviso);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    abrir(z);
    QCOMPARE(z.u.w<QLabel>(QStringLiteral("LblProyecto"))->text(), Carga_Texto(287));
    z.u.escribir(QStringLiteral("QXZJ_RESP"), QStringLiteral("ane lasa"));
    z.u.click(QStringLiteral("Boton(0)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPNES2")));
    socio(z, QStringLiteral("12345678"), QStringLiteral("z"), desembolso);
    QCOMPARE(z.u.texto(QStringLiteral("PROVINCIA")), QStringLiteral("MIRANDE"));
    if (colectivos34) {
        z.u.click(QStringLiteral("QXZJ_COLEC3"));
        z.u.click(QStringLiteral("QXZJ_COLEC4"));
    }
    z.u.click(QStringLiteral("Boton(0)"));
    if (aviso) {
        QCOMPARE(e.msg().cuenta(), 1);
        QCOMPARE(e.msg().ultimo().titulo, Carga_Texto(131));
        QCOMPARE(e.ultimo(), Carga_Texto(aviso));
        QVERIFY(z.pantalla(QStringLiteral("FrmPNES21")));
        QCOMPARE(z.cuenta("DBQXESSO"), 0);
        QCOMPARE(z.cuenta("DBQXESPR"), 0);
        return;
    }
    QCOMPARE(e.msg().cuenta(), 0);
    QVERIFY(z.pantalla(QStringLiteral("FrmPNES2")));
    QCOMPARE(z.cuenta("DBQXESSO"), 1);
    QCOMPARE(e.valor("BASZJ", "SELECT QXZJ_VALIDADO || ' ' || QXZJ_DESEMBOL || ' ' || QXZJ_NOMBRE FROM DBQXESSO"),
             QStringLiteral("1 2000.0 JON"));
    // The company went with its first partner, with what step 1/3 held.
    QCOMPARE(e.valor("BASZJ", "SELECT QXZJ_RESP || ' ' || QXZJ_FCAPITALPR || ' ' || QXZJ_VALIDADO FROM DBQXESPR"),
             QStringLiteral("ANE LASA 2000.0 0"));
    QCOMPARE(z.u.w<QLabel>(QStringLiteral("LblProyecto"))->text(), Carga_Texto(288));
}

// The own capital follows the partners stored and deleted, summed from what is stored; the
// company's flag is judged on the stored company.
void TstEconomia::capitalPropio()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    abrir(z);
    z.u.click(QStringLiteral("Boton(0)"));
    socio(z, QStringLiteral("12345678"), QStringLiteral("Z"), QStringLiteral("2000"));
    z.u.click(QStringLiteral("Boton(0)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPNES2")));
    socio(z, QStringLiteral("87654321"), QStringLiteral("X"), QStringLiteral("4000,50"));
    z.u.click(QStringLiteral("Boton(0)"));
    auto *lista = qobject_cast<FrmPNES2 *>(z.pantalla(QStringLiteral("FrmPNES2")));
    QVERIFY(lista);
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_FCAPITALPR")), QStringLiteral("6.000,50"));
    QCOMPARE(lista->grid()->filas(), 2);
    QCOMPARE(lista->grid()->filaActual(), lista->grid()->buscarFila(7, 2));
    QCOMPARE(capital(z), QStringLiteral("6000.5 0"));

    // Leaving without saving asks nothing: partners alone are no change of the company.
    // The second partner goes.
    e.msg().responder(3);
    z.u.click(QStringLiteral("Boton(3)"));
    QCOMPARE(e.ultimo(), Carga_Texto(143));
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_FCAPITALPR")), QStringLiteral("2.000,00"));
    QCOMPARE(capital(z), QStringLiteral("2000.0 0"));
    QCOMPARE(z.zj->estado().gtProyectoES.QXZJ_FCAPITALPR, 2000.0);
    QVERIFY(!z.zj->estado().gtProyectoES.QXZJ_VALIDADO);

    // A partner opened and left unchanged asks nothing; a change asks.
    const int avisos = e.msg().cuenta();
    z.u.click(QStringLiteral("Boton(4)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPNES21")));
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_DESEMBOL")), QStringLiteral("2000,00"));
    z.u.click(QStringLiteral("Boton(1)"));
    QCOMPARE(e.msg().cuenta(), avisos);
    QVERIFY(z.pantalla(QStringLiteral("FrmPNES2")));
    z.u.click(QStringLiteral("Boton(1)"));
    QCOMPARE(e.msg().cuenta(), avisos);
    QVERIFY(z.zj->findChild<FrmProy *>(QStringLiteral("FrmProy")));
    QCOMPARE(e.errores().count(), 0);
}

void TstEconomia::validacion_data()
{
    QTest::addColumn<double>("constitucion");
    QTest::addColumn<double>("capitalSocios"); // three partners of a third each
    QTest::addColumn<double>("escriturado");
    QTest::addColumn<double>("ventas");
    QTest::addColumn<int>("pregunta");
    QTest::addColumn<QString>("caja");
    QTest::newRow("constitucion 0") << 0.0 << 6000.0 << 0.0 << 100.0 << 300 << "QXZJ_IVCONSTITU";
    QTest::newRow("capital 5.999") << 10.0 << 5999.0 << 0.0 << 100.0 << 301 << "QXZJ_FCAPITALPR";
    QTest::newRow("bajo lo escriturado") << 10.0 << 6000.0 << 7000.0 << 100.0 << 303 << "QXZJ_FCAPITALPR";
    QTest::newRow("ingresos 0") << 10.0 << 6000.0 << 6000.0 << 0.0 << 302 << "QXZJ_IGVENTAS";
}

// The economic checks of step 3/3, typed there: the question, the box it marks; no stores nothing,
// yes stores the company not validated.
void TstEconomia::validacion()
{
    QFETCH(double, constitucion);
    QFETCH(double, capitalSocios);
    QFETCH(double, escriturado);
    QFETCH(double, ventas);
    QFETCH(int, pregunta);
    QFETCH(QString, caja);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    T_clsES p = empresa(z);
    p.QXZJ_IMPESCRITU02 = escriturado;
    p.QXZJ_FCAPITALPR = capitalSocios;
    QVERIFY(ClsIL().Graba_ProyectoES(z.base(), zj::NUEVO, p));
    socios(z, {2000, 2000, capitalSocios - 4000});
    abrir(z);
    z.u.click(QStringLiteral("Boton(0)"));
    z.u.click(QStringLiteral("Boton(0)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPNES3")));
    z.u.escribir(QStringLiteral("QXZJ_IVCONSTITU"), QString::number(constitucion).replace(u'.', u','));
    z.u.escribir(QStringLiteral("QXZJ_IVCONSTRUC"), QStringLiteral("1000"));
    z.u.escribir(QStringLiteral("QXZJ_IGVENTAS"), QString::number(ventas).replace(u'.', u','));
    z.u.escribir(QStringLiteral("QXZJ_FCAPITALAJ"), QStringLiteral("500"));
    z.u.enfocar(QStringLiteral("QXZJ_IGOTROSING"));
    QCOMPARE(z.u.texto(QStringLiteral("TOTAL2")), Cajas::Texto_Importe(capitalSocios + 500, true));
    e.msg().responder(4);
    z.u.click(QStringLiteral("Boton(0)"));
    QCOMPARE(e.msg().textos(), QStringList{Carga_Texto(pregunta)});
    QVERIFY(z.pantalla(QStringLiteral("FrmPNES3")));
    QTRY_VERIFY(z.u.w(caja)->hasFocus());
    QCOMPARE(e.valor("BASZJ", "SELECT QXZJ_IVCONSTRUC FROM DBQXESPR").toDouble(), 0.0);
    e.msg().responder(3);
    z.u.click(QStringLiteral("Boton(0)"));
    QVERIFY(z.zj->findChild<FrmProy *>(QStringLiteral("FrmProy")));
    QCOMPARE(e.valor("BASZJ", "SELECT QXZJ_IVCONSTRUC || ' ' || QXZJ_VALIDADO FROM DBQXESPR"),
             QStringLiteral("1000.0 0"));
}

// A company meeting every rule is stored validated without a question; an incomplete step 1/3 is
// shown first.
void TstEconomia::empresaCompleta()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    T_clsES p = empresa(z);
    p.QXZJ_DESCRIP.clear();
    guardarConSocios(z, p);
    abrir(z);
    QCOMPARE(z.u.texto(QStringLiteral("MUNICIPIO")), QStringLiteral("ARRIGORRIA"));
    z.u.click(QStringLiteral("Boton(0)"));
    z.u.click(QStringLiteral("Boton(0)"));
    z.u.escribir(QStringLiteral("QXZJ_IVCONSTITU"), QStringLiteral("300"));
    z.u.escribir(QStringLiteral("QXZJ_IGVENTAS"), QStringLiteral("20000"));
    z.u.enfocar(QStringLiteral("QXZJ_IVCONSTITU"));
    QCOMPARE(z.u.texto(QStringLiteral("TOTAL4")), QStringLiteral("20.000,00"));
    e.msg().responder(4);
    z.u.click(QStringLiteral("Boton(0)"));
    QCOMPARE(e.ultimo(), Carga_Texto(194));
    QVERIFY(z.pantalla(QStringLiteral("FrmPNES1")));
    QTRY_VERIFY(z.u.w(QStringLiteral("QXZJ_DESCRIP"))->hasFocus());
    z.u.escribir(QStringLiteral("QXZJ_DESCRIP"), QStringLiteral("Taller."));
    z.u.click(QStringLiteral("Boton(0)"));
    z.u.click(QStringLiteral("Boton(0)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPNES3")));
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_IGVENTAS")), QStringLiteral("20000,00"));
    const int avisos = e.msg().cuenta();
    z.u.click(QStringLiteral("Boton(0)"));
    QCOMPARE(e.msg().cuenta(), avisos);
    QCOMPARE(e.valor("BASZJ", "SELECT QXZJ_VALIDADO || ' ' || QXZJ_DESCRIP || ' ' || QXZJ_IGVENTAS FROM DBQXESPR"),
             QStringLiteral("1 Taller. 20000.0"));
}

// The project's description takes 255 characters at most, whatever is typed or pasted; a stored
// description of that length is shown and stored again whole.
void TstEconomia::descripcionLarga()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    guardarConSocios(z, empresa(z));
    abrir(z);
    const QString linea = QStringLiteral("ÁÉÍÓÚ ÑAÑO L'ÚLTIMA ");
    z.u.escribir(QStringLiteral("QXZJ_DESCRIP"), linea.repeated(16));
    const QString typed = z.u.w<QPlainTextEdit>(QStringLiteral("QXZJ_DESCRIP"))->toPlainText();
    QCOMPARE(typed, linea.repeated(16).left(255));
    z.u.click(QStringLiteral("Boton(0)"));
    z.u.click(QStringLiteral("Boton(0)"));
    e.msg().responder(3);
    z.u.click(QStringLiteral("Boton(0)"));
    QCOMPARE(e.valor("BASZJ", "SELECT QXZJ_DESCRIP FROM DBQXESPR"), typed);
    abrir(z);
    QCOMPARE(z.u.w<QPlainTextEdit>(QStringLiteral("QXZJ_DESCRIP"))->toPlainText(), typed);
}

// The draft of the stored company, printed from step 3/3: the company and its partners.
void TstEconomia::borrador()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    abrirSocios(z, empresa(z));
    z.u.click(QStringLiteral("Boton(0)"));
    z.u.click(QStringLiteral("Boton(3)"));
    const report::PrintJobRecorder &r = e.impresiones();
    QCOMPARE(r.sequence(), QStringList{QStringLiteral("INFORME ES")});
    // Without a printer the user is told where the draft went.
    QCOMPARE(qxtest::Avisos_De_Impresion(e.msg()), QList<QStringList>{qxtest::Impresos_Sin_Impresora(r)});
    QCOMPARE(e.msg().cuenta(), 1);
    const report::PrintJob &j = r.jobs.at(0);
    QCOMPARE(j.result, 0);
    QCOMPARE(j.selectionFormula, QStringLiteral("{DBQXESPR.QXZJ_NIF}=' 12345674' and {DBQXESPR.QXZJ_DISCRIMI}='ZZ'"
                                                " and {DBQXESPR.QXZJ_SUBTIPO}='ES'"));
    const QString ax = e.carpeta().base(QStringLiteral("BASAX"));
    QCOMPARE(j.subreportDataFiles.value(QStringLiteral("Socios")).values(), (QStringList{z.base(), ax}));
    QCOMPARE(j.subreportDataFiles.value(QStringLiteral("TotalesSocios")).values(), QStringList{z.base()});
    const QString texto = qxtest::pdfText(r.jobs.at(0).outputFile);
    QVERIFY2(texto.contains(QStringLiteral("ANE LASA")), qPrintable(texto.left(600)));
    QVERIFY(texto.contains(QStringLiteral("SOCIO1")));
    QVERIFY(texto.contains(QStringLiteral("SOCIO3")));
    QVERIFY(texto.contains(QStringLiteral("BORRADOR")));
}

// A partner of a company another copy of the program deleted meanwhile is not stored: the user is
// told in their language and the dialog keeps what was typed.
void TstEconomia::socioDeEmpresaBorrada()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    QVERIFY(e.idioma(QStringLiteral("E")));
    Zj z(e);
    abrirSocios(z, empresa(z));
    socio(z, QStringLiteral("87654321"), QStringLiteral("X"), QStringLiteral("2000"));
    QVERIFY(e.ejecutar("BASZJ", "DELETE FROM DBQXESSO", {}));
    QVERIFY(e.ejecutar("BASZJ", "DELETE FROM DBQXESPR", {}));
    e.msg().limpiar();
    z.u.click(QStringLiteral("Boton(0)"));
    QCOMPARE(e.textos(), QStringList{Textos::Texto_Comun(41, QStringLiteral("E"))});
    QCOMPARE(z.cuenta("DBQXESSO"), 0);
    QCOMPARE(z.cuenta("DBQXESPR"), 0);
    QVERIFY(z.pantalla(QStringLiteral("FrmPNES21")));
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_NOMBRE")), QStringLiteral("JON"));
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_DNI")), QStringLiteral("87654321"));
    QCOMPARE(e.errores().count(), 0);
}

// A partner of a stored company whose row another program deleted meanwhile is not deleted: the
// user is told once, the partners stay, and the line goes back to the chooser.
void TstEconomia::borrarSocioSinEmpresa()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    abrirSocios(z, empresa(z));
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_FCAPITALPR")), QStringLiteral("6.000,00"));
    QVERIFY(e.ejecutar("BASZJ", "DELETE FROM DBQXESPR", {}));
    e.msg().limpiar();
    e.msg().responder(3);
    z.u.celda(QStringLiteral("GridSO"), 2, 1);
    z.u.click(QStringLiteral("Boton(3)"));
    QCOMPARE(e.textos(), (QStringList{Carga_Texto(143), Textos::Texto_Comun(42, QStringLiteral("C"))}));
    QCOMPARE(z.cuenta("DBQXESSO"), 3);
    QCOMPARE(z.cuenta("DBQXESPR"), 0);
    QVERIFY(!z.pantalla(QStringLiteral("FrmPNES2")));
    QWidget *lista = z.pantalla(QStringLiteral("FrmProy"));
    QVERIFY(lista);
    QVERIFY(!lista->findChild<GridEX *>(QStringLiteral("GridPro"))->isVisible());
    QCOMPARE(e.errores().count(), 0);
}

// Step 3/3 validated while another program holds the database locked, Cancelar answered: the
// partners cannot be read, so nothing is asked about them, nothing is stored, the screen stays and
// the stored company stays validated.
void TstEconomia::validacionSinPoderLeerLosSocios()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    T_clsES p = empresa(z);
    p.QXZJ_IVCONSTITU = 300;
    p.QXZJ_IGVENTAS = 20000;
    p.QXZJ_VALIDADO = true;
    abrirSocios(z, p);
    z.u.click(QStringLiteral("Boton(0)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPNES3")));
    e.msg().limpiar();
    {
        qxtest::Bloqueo bloqueo(z.base());
        QVERIFY(bloqueo.ok);
        e.msg().responder(clsMensaje::Cancelar);
        z.u.click(QStringLiteral("Boton(0)"));
    }
    QCOMPARE(e.msg().cuenta(), 1);
    QCOMPARE(e.msg().ultimo().titulo, Textos::Texto_Comun(6, QStringLiteral("C")));
    QCOMPARE(e.valor("BASZJ", "SELECT QXZJ_VALIDADO FROM DBQXESPR"), QStringLiteral("1"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPNES3")));
    QCOMPARE(e.errores().count(), 0);
}

// The stored company deleted with its partners by another program while its screens were open:
// step 3/3's store does not store it again; the user is told once and the screen keeps what was
// typed.
void TstEconomia::empresaBorradaPorOtraCopia()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    guardarConSocios(z, empresa(z));
    abrir(z);
    z.u.click(QStringLiteral("Boton(0)"));
    z.u.click(QStringLiteral("Boton(0)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPNES3")));
    z.u.escribir(QStringLiteral("QXZJ_IGVENTAS"), QStringLiteral("20000"));
    z.u.enfocar(QStringLiteral("QXZJ_IVCONSTITU"));
    qxtest::Grabar_Lo_Borrado(
        e,
        [&] { return e.sql(QStringLiteral("BASZJ"), QStringLiteral("DELETE FROM DBQXESSO; DELETE FROM DBQXESPR;")); },
        [&] {
            e.msg().responder({3, 3, 3, 3});
            z.u.click(QStringLiteral("Boton(0)"));
        });
    QCOMPARE(z.cuenta("DBQXESPR"), 0);
    QVERIFY(z.pantalla(QStringLiteral("FrmPNES3")));
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_IGVENTAS")), QStringLiteral("20000,00"));
}

void TstEconomia::focoTrasDialogo_data()
{
    QTest::addColumn<QString>("abre");
    QTest::addColumn<bool>("elige"); // a row taken, else the dialog left by Escape
    QTest::addColumn<QString>("foco");
    QTest::newRow("representative picker, taken") << "Boton(3)" << true << "Boton(3)";
    QTest::newRow("representative picker, Escape") << "Boton(3)" << false << "Boton(3)";
    // The municipality search ends in its code box, or on the box after it with a municipality taken.
    QTest::newRow("municipality search, Escape") << "Boton(2)" << false << "QXZJ_MUNICIPIO";
}

// A search of the company's page closed by a choice or by Escape: once the window is active again
// the focus is on the button that opened it, or where the search sends it.
void TstEconomia::focoTrasDialogo()
{
    QFETCH(QString, abre);
    QFETCH(bool, elige);
    QFETCH(QString, foco);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    QVERIFY(e.ejecutar("BASGEN", "INSERT INTO DBQXRELE (DG_NIF, DG_DISCRIMI, DG_REPRESEN, DG_DNIREPRE, DG_LETREPRE)"
                                 " VALUES (?, ?, 'MIREN', '22222222', 'J')",
                       {EntidadPrueba::NIF, EntidadPrueba::DISCRIMI}));
    Zj z(e);
    abrir(z);
    const QString enfocado = qxtest::Foco_Tras_Dialogo(z.u, abre, [&](QWidget *d) {
        if (!elige) {
            QCOMPARE(qxtest::Dejar(d), QString());
            return;
        }
        qxtest::Usuario u(d);
        u.celda(QStringLiteral("GridRE"), 1, 1);
        u.click(QStringLiteral("Boton(0)"));
    });
    QCOMPARE(e.textos(), QStringList());
    QCOMPARE(enfocado, foco);
    if (elige)
        QCOMPARE(z.u.texto(QStringLiteral("QXZJ_RESP")), QStringLiteral("MIREN"));
}

QX_TEST(TstEconomia)
#include "tst_economia.moc"
