// The insertion line's screens as a user goes through them: project, prospection, preparation,
// participants, expenses, incomes and the final validation, and what is stored.
#include "Guardados.h"
#include "Zj.h"
#include "apps/employment/insertion/FrmPNILI4.h"
#include "apps/employment/rules/ModFunci.h"
#include "apps/employment/shell/FrmProy.h"
#include "apps/employment/shell/MDISoZJ.h"
#include "apps/shared/Programa.h"
#include "controls/date/UCFecha.h"
#include "libs/common/Textos.h"
#include "libs/employment/ClsIL.h"
#include "platform/base/Textos.h"
#include "platform/testsupport/Bloqueo.h"
#include "platform/testsupport/Escenario.h"
#include "platform/testsupport/OtraCopia.h"
#include "platform/testsupport/Usuario.h"
#include "platform/ui/Campos.h"
#include "platform/ui/GridEX.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>
#include "platform/testsupport/TestMain.h"

using ModUtil::Carga_Texto;
using qxtest::EntidadPrueba;
using namespace zj04;

namespace {

struct Zj : zjtest::Zj {
    using zjtest::Zj::Zj;
    // Opens the insertion list and a new project.
    void nuevo() { abrir(4, true, QStringLiteral("FrmPN1")); }
    QString valor(const char *campo) const
    {
        return e.valor("BASZJ", QStringLiteral("SELECT %1 FROM DBQXILPR").arg(QLatin1String(campo)));
    }
};

// A stored insertion project with its eight statistics rows, opened from the list on screen 1/6.
T_clsIL guardado(const Zj &z)
{
    T_clsIL p = zjtest::ProyectoIL(1, QStringLiteral("I"), QStringLiteral("GUARDADO"));
    ClsIL il;
    il.Graba_Proyecto(z.base(), zj::NUEVO, p);
    il.Graba_Estadistica_Inicio(z.base(), p);
    return p;
}

void abrirGuardado(Zj &z)
{
    z.abrir(4, false, QStringLiteral("FrmPN1"));
}

// The stored project opened and moved on to screen 6/6.
void pantalla6(Zj &z)
{
    abrirGuardado(z);
    for (int i = 0; i < 5; ++i)
        z.u.click(QStringLiteral("Boton(0)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPNILI6")));
}

// Stored income lines of project 1, by number and amount, each of the body "ENTE <number>".
void lineasDeIngreso(const Zj &z, const QList<std::pair<int, double>> &lineas)
{
    for (const auto &[id, importe] : lineas)
        QVERIFY(z.e.ejecutar("BASZJ", "INSERT INTO DBQXILIN (QXZJ_NIF, QXZJ_DISCRIMI, QXZJ_SUBTIPO, QXZJ_IDPRO,"
                                      " QXZJ_IDING, QXZJ_ENTIDAD, QXZJ_IMPORTE) VALUES (?, ?, 'IL', 1, ?, ?, ?)",
                             {EntidadPrueba::NIF, EntidadPrueba::DISCRIMI, id, QStringLiteral("ENTE %1").arg(id),
                              importe}));
}

// A stored expense line of project 1, of a type, by number and amount (all of it charged).
void lineaDeGasto(const Zj &z, int tipo, int id, double importe)
{
    QVERIFY(z.e.ejecutar("BASZJ", "INSERT INTO DBQXILGC (QXZJ_NIF, QXZJ_DISCRIMI, QXZJ_SUBTIPO, QXZJ_IDPRO, QXZJ_TIPO,"
                                  " QXZJ_IDGASTO, QXZJ_CONCEPTO, QXZJ_IMPORTE, QXZJ_IMPIMP) VALUES (?, ?, 'IL', 1, ?, ?,"
                                  " 'TUTOR', ?, ?)",
                         {EntidadPrueba::NIF, EntidadPrueba::DISCRIMI, QString::number(tipo), id, importe, importe}));
}

void celda(Zj &z, int boton, const QList<int> &cuentas)
{
    z.u.click(QStringLiteral("Boton(%1)").arg(boton));
    QVERIFY(z.pantalla(QStringLiteral("FrmPNILI41")));
    const char *cajas[12] = {"QXZJ_DESE_6", "QXZJ_DESE_612", "QXZJ_DESE_1224", "QXZJ_DESE_24", "QXZJ_DESE_0",
                             "QXZJ_DISCA", "QXZJ_EXCLU", "QXZJ_RESTO", "QXZJ_EST_I", "QXZJ_EST_II",
                             "QXZJ_EST_III", "QXZJ_EST_IV"};
    for (int i = 0; i < 12; ++i)
        z.u.escribir(QString::fromLatin1(cajas[i]), QString::number(cuentas.value(i)));
    z.u.enfocar(QStringLiteral("QXZJ_DESE_6"));
}

} // namespace

class TstInsercion : public QObject {
    Q_OBJECT
private slots:
    void proyectoCompleto();
    void pantalla1();
    void grabarPantalla1();
    void prospeccionYPreparacion();
    void participantes();
    void descripcionDesdeSuPrincipio();
    void desglose();
    void gastos();
    void gastoBorradoPorOtraCopia();
    void ingresos();
    void ingresoNumeradoPorOtraCopia();
    void borrarIngresoConPropiosSinGrabar();
    void borrarGastoConPropiosSinGrabar();
    void validacionConFallos();
    void validacionConGastoDeOtraCopia();
    void salirConCambios();
    void codigoSinPoderLeer();
    void colectivoDesdeElPrincipio_data();
    void colectivoDesdeElPrincipio();
    void clicEnLosParticipantes_data();
    void clicEnLosParticipantes();
    void detalleDeProyectoBorrado_data();
    void detalleDeProyectoBorrado();
    void proyectoBorradoPorOtraCopia_data();
    void proyectoBorradoPorOtraCopia();
};

// A whole project typed and clicked through the six screens, validated, stored and deleted.
void TstInsercion::proyectoCompleto()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    z.nuevo();
    zjtest::Teclear_Proyecto(z.u, QStringLiteral("taller de soldadura"));
    QCOMPARE(z.u.texto(QStringLiteral("MUNICIPIO")), QStringLiteral("ARRIGORRIA"));
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_DENCOR")), QStringLiteral("TALLER DE SOLDADURA"));
    z.u.click(QStringLiteral("Boton(0)"));

    QVERIFY(z.pantalla(QStringLiteral("FrmPNILI2")));
    QVERIFY(!z.pantalla(QStringLiteral("FrmPN1")));
    z.u.escribir(QStringLiteral("QXZJ_NUMPUES"), QStringLiteral("5"));
    z.u.escribir(QStringLiteral("QXZJ_PROSPECCION"), QStringLiteral("Captación por los servicios sociales."));
    z.u.click(QStringLiteral("Boton(0)"));

    QVERIFY(z.pantalla(QStringLiteral("FrmPNILI3")));
    z.fecha(QStringLiteral("QXZJ_FINI"), QStringLiteral("01/03/2004"));
    z.fecha(QStringLiteral("QXZJ_FFIN"), QStringLiteral("30/11/2004"));
    z.u.escribir(QStringLiteral("QXZJ_HORAS"), QStringLiteral("0300"));
    z.u.enfocar(QStringLiteral("QXZJ_INSE"));
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_HORAS")), QStringLiteral("300"));
    z.u.escribir(QStringLiteral("QXZJ_INSE"), QStringLiteral("Soldadura por arco."));
    z.u.click(QStringLiteral("Boton(0)"));

    QVERIFY(z.pantalla(QStringLiteral("FrmPNILI4")));
    z.u.escribir(QStringLiteral("QXZJ_COLEC"), QStringLiteral("2"));
    z.u.escribir(QStringLiteral("QXZJ_NUMINS"), QStringLiteral("2"));
    z.u.enfocar(QStringLiteral("QXZJ_COLEC"));
    QCOMPARE(z.u.texto(QStringLiteral("COLECTIVO")), QStringLiteral("PARADOS DE LARGA DURACIÓN"));
    QCOMPARE(z.cuenta("DBQXILPR"), 0); // nothing stored yet
    // Women under 25 and men under 25: five each, broken down three ways.
    celda(z, 4, {5, 0, 0, 0, 0, 0, 0, 5, 5, 0, 0, 0});
    z.u.click(QStringLiteral("Boton(0)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPNILI4")));
    QCOMPARE(z.cuenta("DBQXILPR"), 1);
    QCOMPARE(z.cuenta("DBQXILCO"), 8);
    QCOMPARE(z.zj->estado().gsModoProyecto, QStringLiteral("MODIFICAR"));
    celda(z, 8, {3, 2, 0, 0, 0, 0, 0, 5, 0, 5, 0, 0});
    z.u.click(QStringLiteral("Boton(0)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPNILI4")));
    QCOMPARE(z.u.texto(QStringLiteral("TOTALP6(0)")), QStringLiteral("10"));
    QCOMPARE(z.u.texto(QStringLiteral("TOTALMV1(0)")), QStringLiteral("5"));
    QCOMPARE(z.u.texto(QStringLiteral("TOTALHH2(0)")), QStringLiteral("2"));
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_PORINS")), QStringLiteral("20"));
    z.u.click(QStringLiteral("Boton(0)"));

    QVERIFY(z.pantalla(QStringLiteral("FrmPNILI5")));
    const struct {
        int boton;
        const char *concepto, *importe;
    } gastos[] = {{3, "tutor", "10000"}, {4, "gestion", "1000"}, {5, "material", "500"}};
    for (const auto &g : gastos) {
        z.u.click(QStringLiteral("Boton(%1)").arg(g.boton));
        QVERIFY(z.pantalla(QStringLiteral("FrmPNILI51")));
        z.u.click(QStringLiteral("Boton(5)"));
        QVERIFY(z.pantalla(QStringLiteral("FrmPNILI53")));
        z.u.escribir(QStringLiteral("QXZJ_CONCEPTO"), QString::fromLatin1(g.concepto));
        z.u.escribir(QStringLiteral("QXZJ_IMPORTE"), QString::fromLatin1(g.importe));
        z.u.escribir(QStringLiteral("QXZJ_IMPIMP"), QString::fromLatin1(g.importe));
        z.u.enfocar(QStringLiteral("QXZJ_CONCEPTO"));
        z.u.click(QStringLiteral("Boton(0)"));
        QWidget *lista = z.pantalla(QStringLiteral("FrmPNILI51"));
        QVERIFY(lista);
        auto *grid = lista->findChild<GridEX *>(QStringLiteral("GridGA"));
        QCOMPARE(grid->filas(), 1);
        QCOMPARE(grid->filaActual(), 1);
        z.u.click(QStringLiteral("Boton(2)"));
        QVERIFY(z.pantalla(QStringLiteral("FrmPNILI5")));
    }
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_GASTO1")), QStringLiteral("10.000,00"));
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_IMPPRE")), QStringLiteral("11.500,00"));
    QCOMPARE(z.u.texto(QStringLiteral("VALIDACION1")), QStringLiteral("1.500,00"));
    QCOMPARE(z.u.texto(QStringLiteral("VALIDACION2")), QStringLiteral("2.000,00"));
    z.u.click(QStringLiteral("Boton(0)"));

    QVERIFY(z.pantalla(QStringLiteral("FrmPNILI6")));
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_IMPPRE")), QStringLiteral("11.500,00"));
    z.u.click(QStringLiteral("Boton(5)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPNILI61")));
    z.u.escribir(QStringLiteral("QXZJ_ENTIDAD"), QStringLiteral("ayuntamiento"));
    z.u.escribir(QStringLiteral("QXZJ_IMPORTE"), QStringLiteral("2500"));
    z.u.enfocar(QStringLiteral("QXZJ_ENTIDAD"));
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_IMPORTE")), QStringLiteral("2500,00"));
    z.u.click(QStringLiteral("Boton(0)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPNILI6")));
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_INGENT")), QStringLiteral("2.500,00"));
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_TOTAL")), QStringLiteral("9.000,00"));
    z.u.escribir(QStringLiteral("QXZJ_INGPRO"), QStringLiteral("500"));
    z.u.enfocar(QStringLiteral("QXZJ_INGENT"));
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_TOTAL")), QStringLiteral("8.500,00"));
    z.u.click(QStringLiteral("Boton(0)"));

    // Validated without a question, stored, and back in the list with the project selected.
    QCOMPARE(e.msg().cuenta(), 0);
    QVERIFY(!z.pantalla(QStringLiteral("FrmPNILI6")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!z.zj->findChild<QWidget *>(QStringLiteral("FrmPN1")));
    auto *lista = z.zj->findChild<FrmProy *>(QStringLiteral("FrmProy"));
    QVERIFY(lista);
    QCOMPARE(lista->grid()->filas(), 1);
    QCOMPARE(lista->grid()->filaActual(), 1);
    QCOMPARE(lista->grid()->colorFondo(1), QColor(128, 255, 128));
    QCOMPARE(z.valor("QXZJ_VALIDADO"), QStringLiteral("1"));
    QCOMPARE(z.valor("QXZJ_DENCOR"), QStringLiteral("TALLER DE SOLDADURA"));
    QCOMPARE(z.valor("QXZJ_FINI"), QStringLiteral("2004-03-01"));
    QCOMPARE(z.valor("QXZJ_IN_TIPO"), QStringLiteral("CA"));
    QCOMPARE(z.valor("QXZJ_INSE"), QStringLiteral("Soldadura por arco."));
    QCOMPARE(z.valor("QXZJ_NPAR_M || '/' || QXZJ_NPAR_H || '/' || QXZJ_PORINS"), QStringLiteral("5/5/20.0"));
    QCOMPARE(z.valor("QXZJ_GASTO1 || '/' || QXZJ_GASTO2 || '/' || QXZJ_GASTO3 || '/' || QXZJ_IMPPRE"),
             QStringLiteral("10000.0/1000.0/500.0/11500.0"));
    QCOMPARE(z.valor("QXZJ_INGENT || '/' || QXZJ_INGPRO || '/' || QXZJ_TOTAL"), QStringLiteral("2500.0/500.0/8500.0"));
    QCOMPARE(z.cuenta("DBQXILCO"), 8);
    QCOMPARE(e.cuenta("BASZJ", "SELECT sum(QXZJ_PART) FROM DBQXILCO"), 10);
    QCOMPARE(z.cuenta("DBQXILGC"), 3);
    QCOMPARE(z.cuenta("DBQXILIN"), 1);

    // Deleted from the list, it leaves no row.
    e.msg().responder(3);
    z.u.click(QStringLiteral("Boton(2)"));
    for (const char *t : {"DBQXILPR", "DBQXILCO", "DBQXILGC", "DBQXILIN"})
        QCOMPARE(z.cuenta(t), 0);
    QCOMPARE(e.errores().count(), 0);
}

// Screen 1/6: a new project, the municipality code and the keys that boxes refuse.
void TstInsercion::pantalla1()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    z.nuevo();
    QWidget *p = z.pantalla(QStringLiteral("FrmPN1"));
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_ACCI")), QStringLiteral("I"));
    QVERIFY(z.u.w<QRadioButton>(QStringLiteral("OpCA"))->isChecked());
    QVERIFY(!p->findChild<QPushButton *>(QStringLiteral("Boton(2)"))->isVisible());
    QVERIFY(p->findChild<QLabel *>(QStringLiteral("LblProyecto"))->text().isEmpty());

    z.u.escribir(QStringLiteral("QXZJ_MUNRES"), QStringLiteral("480"));
    z.u.enfocar(QStringLiteral("QXZJ_RESP"));
    QCOMPARE(e.ultimo(), Carga_Texto(184));
    QCOMPARE(e.msg().ultimo().titulo, Carga_Texto(131));
    QTRY_VERIFY(z.u.w(QStringLiteral("QXZJ_MUNRES"))->hasFocus());
    z.u.escribir(QStringLiteral("QXZJ_MUNRES"), QStringLiteral("48999"));
    z.u.enfocar(QStringLiteral("QXZJ_RESP"));
    QCOMPARE(e.ultimo(), Carga_Texto(132));
    QVERIFY(z.u.texto(QStringLiteral("MUNICIPIO")).isEmpty());
    z.u.escribir(QStringLiteral("QXZJ_MUNRES"), QStringLiteral("01002"));
    z.u.enfocar(QStringLiteral("QXZJ_RESP"));
    QCOMPARE(z.u.texto(QStringLiteral("PROVINCIA")), QStringLiteral("MIRANDE"));
    z.u.escribir(QStringLiteral("QXZJ_MUNRES"), QString());
    z.u.enfocar(QStringLiteral("QXZJ_RESP"));
    QVERIFY(z.u.texto(QStringLiteral("MUNICIPIO")).isEmpty());
    const int avisos = e.msg().cuenta();
    // Letters are refused in the postcode; a wrong letter of the DNI is told and emptied.
    z.u.escribir(QStringLiteral("QXZJ_CPRES"), QStringLiteral("48a0b2"));
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_CPRES")), QStringLiteral("4802"));
    z.u.escribir(QStringLiteral("QXZJ_DNIRESP"), QStringLiteral("12345678"));
    z.u.escribir(QStringLiteral("QXZJ_LETRARESP"), QStringLiteral("a"));
    z.u.enfocar(QStringLiteral("QXZJ_RESP"));
    QCOMPARE(e.msg().cuenta(), avisos + 1);
    QCOMPARE(e.ultimo(), Carga_Texto(192));
    QVERIFY(z.u.texto(QStringLiteral("QXZJ_LETRARESP")).isEmpty());
    // Siguiente asks nothing and stores nothing; Anterior of 2/6 brings back what was typed.
    z.u.escribir(QStringLiteral("QXZJ_DENCOR"), QStringLiteral("NUEVO"));
    z.u.click(QStringLiteral("Boton(0)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPNILI2")));
    QCOMPARE(z.cuenta("DBQXILPR"), 0);
    z.u.click(QStringLiteral("Boton(2)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPN1")));
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_DENCOR")), QStringLiteral("NUEVO"));
    // The search with the province free.
    qxtest::EnDialogo([](QWidget *d) {
        QVERIFY(!d->findChild<QLineEdit *>(QStringLiteral("TxtProvincia"))->isReadOnly());
        auto *g = d->findChild<GridEX *>(QStringLiteral("GridMun"));
        qxtest::Usuario(d).dobleClickCelda(QStringLiteral("GridMun"), g->buscarFila(3, QStringLiteral("48093")), 1);
    });
    z.u.click(QStringLiteral("Boton(3)"));
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_MUNRES")), QStringLiteral("48093"));
    QCOMPARE(z.u.texto(QStringLiteral("MUNICIPIO")), QStringLiteral("SAN MARTÍN DE URKIOLA"));
}

// A stored project: screen 1/6 stores it, not validated, after asking about missing data.
void TstInsercion::grabarPantalla1()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    T_clsIL p = guardado(z);
    p.QXZJ_VALIDADO = true;
    p.QXZJ_DNIRESP = QStringLiteral("12345678");
    p.QXZJ_LETRARESP = QStringLiteral("Z");
    p.QXZJ_RESP = QStringLiteral("ANE");
    p.QXZJ_CPRES = QStringLiteral("48020");
    p.QXZJ_DOMRES = QStringLiteral("KALE 1");
    p.QXZJ_MUNRES = QStringLiteral("48020");
    ClsIL().Graba_Proyecto(z.base(), zj::Modificar, p);
    abrirGuardado(z);
    QWidget *f = z.pantalla(QStringLiteral("FrmPN1"));
    QVERIFY(f->findChild<QPushButton *>(QStringLiteral("Boton(2)"))->isVisible());
    QCOMPARE(z.u.texto(QStringLiteral("MUNICIPIO")), QStringLiteral("ARRIGORRIA"));
    QCOMPARE(f->findChild<QLabel *>(QStringLiteral("LblProyecto"))->text(), QStringLiteral("1 - GUARDADO"));
    // Salir without edits asks nothing.
    z.u.escribir(QStringLiteral("QXZJ_DOMRES"), QString());
    e.msg().responder(4);
    z.u.click(QStringLiteral("Boton(2)"));
    QCOMPARE(e.ultimo(), Carga_Texto(194));
    QTRY_VERIFY(z.u.w(QStringLiteral("QXZJ_DOMRES"))->hasFocus());
    QCOMPARE(z.valor("QXZJ_VALIDADO"), QStringLiteral("1"));
    e.msg().responder(3);
    z.u.click(QStringLiteral("Boton(2)"));
    QCOMPARE(z.valor("QXZJ_VALIDADO"), QStringLiteral("0"));
    QCOMPARE(z.valor("QXZJ_DOMRES"), QString());
    // Stored: leaving asks nothing.
    const int avisos = e.msg().cuenta();
    z.u.click(QStringLiteral("Boton(1)"));
    QCOMPARE(e.msg().cuenta(), avisos);
    QVERIFY(z.zj->findChild<FrmProy *>(QStringLiteral("FrmProy")));
}

// Screens 2/6 and 3/6: counts as their value, an impossible date refused and emptied.
void TstInsercion::prospeccionYPreparacion()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    z.nuevo();
    z.u.click(QStringLiteral("Boton(0)"));
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_NUMPUES")), QStringLiteral("0"));
    z.u.escribir(QStringLiteral("QXZJ_NUMPUES"), QString());
    z.u.enfocar(QStringLiteral("QXZJ_PROSPECCION"));
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_NUMPUES")), QStringLiteral("0"));
    z.u.click(QStringLiteral("Boton(0)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPNILI3")));
    z.fecha(QStringLiteral("QXZJ_FINI"), QStringLiteral("31/02/2004"));
    z.u.enfocar(QStringLiteral("QXZJ_HORAS"));
    QCOMPARE(e.ultimo(), Carga_Texto(130));
    QCOMPARE(z.u.w<UCFecha>(QStringLiteral("QXZJ_FINI"))->Fecha(), QStringLiteral("//"));
    // A number box takes digits pasted: "12" copied from the preparation text.
    z.u.escribir(QStringLiteral("QXZJ_INSE"), QStringLiteral("12"));
    qxtest::Usuario::tecla(Qt::Key_A, Qt::ControlModifier);
    qxtest::Usuario::tecla(Qt::Key_C, Qt::ControlModifier);
    z.u.click(QStringLiteral("QXZJ_HORAS"));
    qxtest::Usuario::tecla(Qt::Key_V, Qt::ControlModifier);
    z.u.enfocar(QStringLiteral("QXZJ_INSE"));
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_HORAS")), QStringLiteral("12"));
    z.u.click(QStringLiteral("Boton(2)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPNILI2")));
    z.u.click(QStringLiteral("Boton(0)"));
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_HORAS")), QStringLiteral("12"));
    QCOMPARE(z.zj->estado().gtProyecto.QXZJ_FINI, QString());
}

// Screen 4/6: the share of persons to insert, the target group and the tab kept.
void TstInsercion::participantes()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    T_clsIL p = guardado(z);
    T_clsEstadistica c = ClsIL().Recupera_Estadistica(z.base(), p.QXZJ_NIF, p.QXZJ_DISCRIMI, "IL", 1, "M", "1");
    c.QXZJ_PART = c.QXZJ_DESE_6 = c.QXZJ_RESTO = c.QXZJ_EST_I = 3;
    ClsIL().Graba_Estadistica(z.base(), zj::Modificar, c);
    abrirGuardado(z);
    for (int i = 0; i < 3; ++i)
        z.u.click(QStringLiteral("Boton(0)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPNILI4")));
    QCOMPARE(z.u.texto(QStringLiteral("TOTALP6(0)")), QStringLiteral("3"));
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_PORINS")), QStringLiteral("0"));
    z.u.escribir(QStringLiteral("QXZJ_NUMINS"), QStringLiteral("1"));
    z.u.enfocar(QStringLiteral("QXZJ_COLEC"));
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_PORINS")), QStringLiteral("33"));
    c.QXZJ_EDAD = QStringLiteral("2");
    c.QXZJ_PART = c.QXZJ_DESE_6 = c.QXZJ_RESTO = c.QXZJ_EST_I = 5;
    ClsIL().Graba_Estadistica(z.base(), zj::Modificar, c);
    // Coming back from 5/6 the screen rebuilds its totals.
    z.u.click(QStringLiteral("Boton(0)"));
    z.u.click(QStringLiteral("Boton(2)"));
    z.u.escribir(QStringLiteral("QXZJ_NUMINS"), QStringLiteral("5"));
    z.u.enfocar(QStringLiteral("QXZJ_COLEC"));
    QCOMPARE(z.u.texto(QStringLiteral("TOTALP6(1)")), QStringLiteral("8"));
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_PORINS")), QStringLiteral("62"));
    // Group "9" is "others" without reading the table; an unknown code is told.
    z.u.escribir(QStringLiteral("QXZJ_COLEC"), QStringLiteral("9"));
    z.u.enfocar(QStringLiteral("QXZJ_NUMINS"));
    QCOMPARE(z.u.texto(QStringLiteral("COLECTIVO")), QStringLiteral("OTROS"));
    // Only digits are typed: a letter beeps and the code stays.
    {
        Campos::PitidosPrueba pitidos;
        z.u.escribir(QStringLiteral("QXZJ_COLEC"), QStringLiteral("A"));
        QCOMPARE(pitidos.cuenta(), 1);
    }
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_COLEC")), QStringLiteral("9"));
    z.u.escribir(QStringLiteral("QXZJ_COLEC"), QStringLiteral("7"));
    z.u.enfocar(QStringLiteral("QXZJ_NUMINS"));
    QCOMPARE(e.ultimo(), Carga_Texto(132));
    QVERIFY(z.u.texto(QStringLiteral("COLECTIVO")).isEmpty());
    z.u.escribir(QStringLiteral("QXZJ_COLEC"), QStringLiteral("5"));
    z.u.enfocar(QStringLiteral("QXZJ_NUMINS"));
    // The dialog opened from the studies tab comes back to it, with the legend.
    z.u.pestana(QStringLiteral("TabEstadisticas"), 2);
    z.u.click(QStringLiteral("Boton(23)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPNILI41")));
    z.u.click(QStringLiteral("Boton(1)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPNILI4")));
    QCOMPARE(z.u.w<QTabWidget>(QStringLiteral("TabEstadisticas"))->currentIndex(), 2);
    QVERIFY(z.u.w(QStringLiteral("fraEstudios"))->isVisible());
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_COLEC")), QStringLiteral("5"));
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_NUMINS")), QStringLiteral("5"));
}

// A description longer than its box shows from its start, each time the screen shows.
void TstInsercion::descripcionDesdeSuPrincipio()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    T_clsIL p = guardado(z);
    p.QXZJ_COLEC = QStringLiteral("6");
    ClsIL().Graba_Proyecto(z.base(), zj::Modificar, p);
    abrirGuardado(z);
    for (int i = 0; i < 3; ++i)
        z.u.click(QStringLiteral("Boton(0)"));
    for (int vez = 0; vez < 2; ++vez) {
        auto *colectivo = z.u.w<QLineEdit>(QStringLiteral("COLECTIVO"));
        QCOMPARE(colectivo->text(), QStringLiteral("PERSONAS EN RIESGO DE EXCLUSIÓN SOCIAL"));
        QVERIFY(colectivo->fontMetrics().horizontalAdvance(colectivo->text()) > colectivo->width());
        QCOMPARE(colectivo->cursorPosition(), 0);
        z.u.click(QStringLiteral("Boton(0)"));
        z.u.click(QStringLiteral("Boton(2)"));
    }
}

// The cell dialog: totals of each breakdown, and a cell whose breakdowns disagree is not stored.
void TstInsercion::desglose()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    guardado(z);
    abrirGuardado(z);
    for (int i = 0; i < 3; ++i)
        z.u.click(QStringLiteral("Boton(0)"));
    celda(z, 9, {3, 2, 0, 0, 1, 1, 2, 3, 1, 1, 1, 2});
    QCOMPARE(z.u.texto(QStringLiteral("TOTAL1")), QStringLiteral("6"));
    QCOMPARE(z.u.texto(QStringLiteral("TOTAL2")), QStringLiteral("6"));
    QCOMPARE(z.u.texto(QStringLiteral("TOTAL3")), QStringLiteral("5"));
    z.u.click(QStringLiteral("Boton(0)"));
    QCOMPARE(e.ultimo(), Carga_Texto(261));
    QVERIFY(z.pantalla(QStringLiteral("FrmPNILI41")));
    QTRY_VERIFY(z.u.w(QStringLiteral("QXZJ_DESE_6"))->hasFocus());
    QCOMPARE(e.cuenta("BASZJ", "SELECT sum(QXZJ_PART) FROM DBQXILCO"), 0);
    // Letters are refused; a count takes eight digits at most.
    z.u.escribir(QStringLiteral("QXZJ_EST_IV"), QStringLiteral("3x"));
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_EST_IV")), QStringLiteral("3"));
    z.u.escribir(QStringLiteral("QXZJ_DESE_0"), QStringLiteral("1234567890"));
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_DESE_0")), QStringLiteral("12345678"));
    z.u.escribir(QStringLiteral("QXZJ_DESE_0"), QStringLiteral("1"));
    z.u.enfocar(QStringLiteral("QXZJ_DESE_6"));
    z.u.click(QStringLiteral("Boton(0)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPNILI4")));
    QCOMPARE(e.valor("BASZJ", "SELECT QXZJ_PART FROM DBQXILCO WHERE QXZJ_SEXO = 'H' AND QXZJ_EDAD = '2'"),
             QStringLiteral("6"));
    QCOMPARE(z.valor("QXZJ_NPAR_H"), QStringLiteral("6"));
    QCOMPARE(z.u.texto(QStringLiteral("TOTALHV2(0)")), QStringLiteral("6"));
}

// Expense lines: the imputed amount within the amount; amounts as typed and refused.
void TstInsercion::gastos()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    z.nuevo();
    for (int i = 0; i < 4; ++i)
        z.u.click(QStringLiteral("Boton(0)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPNILI5")));
    z.u.click(QStringLiteral("Boton(5)"));
    QWidget *lista = z.pantalla(QStringLiteral("FrmPNILI51"));
    QVERIFY(!lista->findChild<QPushButton *>(QStringLiteral("Boton(3)"))->isEnabled());
    QVERIFY(!lista->findChild<QPushButton *>(QStringLiteral("Boton(4)"))->isEnabled());
    z.u.click(QStringLiteral("Boton(5)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPNILI53")));
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_IMPORTE")), QStringLiteral("0,00"));
    z.u.click(QStringLiteral("Boton(0)"));
    QCOMPARE(e.ultimo(), Carga_Texto(2));
    z.u.escribir(QStringLiteral("QXZJ_CONCEPTO"), QStringLiteral("Alquiler"));
    z.u.escribir(QStringLiteral("QXZJ_IMPORTE"), QStringLiteral("100.a"));
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_IMPORTE")), QStringLiteral("100"));
    z.u.escribir(QStringLiteral("QXZJ_IMPORTE"), QStringLiteral("12345678,99"));
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_IMPORTE")).size(), 9);
    z.u.escribir(QStringLiteral("QXZJ_IMPORTE"), QStringLiteral("100"));
    z.u.escribir(QStringLiteral("QXZJ_IMPIMP"), QStringLiteral("100,01"));
    z.u.enfocar(QStringLiteral("QXZJ_CONCEPTO"));
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_IMPORTE")), QStringLiteral("100,00"));
    z.u.click(QStringLiteral("Boton(0)"));
    QCOMPARE(e.ultimo(), Carga_Texto(335));
    QCOMPARE(z.cuenta("DBQXILPR"), 0);
    QTRY_VERIFY(z.u.w(QStringLiteral("QXZJ_IMPIMP"))->hasFocus());
    z.u.escribir(QStringLiteral("QXZJ_IMPIMP"), QStringLiteral("100"));
    z.u.enfocar(QStringLiteral("QXZJ_CONCEPTO"));
    z.u.click(QStringLiteral("Boton(0)"));
    // The first line stores the new project with its statistics rows, in one go.
    QCOMPARE(z.cuenta("DBQXILPR"), 1);
    QCOMPARE(z.cuenta("DBQXILCO"), 8);
    QCOMPARE(z.valor("QXZJ_GASTO3 || '/' || QXZJ_IMPPRE || '/' || QXZJ_TOTAL"), QStringLiteral("100.0/100.0/100.0"));
    QCOMPARE(z.zj->estado().glUltimoProyecto, 1);
    lista = z.pantalla(QStringLiteral("FrmPNILI51"));
    QCOMPARE(lista->findChild<QLineEdit *>(QStringLiteral("TOTALTOTAL"))->text(), QStringLiteral("100,00"));
    // Deleting it puts the totals back, worked out from what is stored.
    e.msg().responder(3);
    z.u.click(QStringLiteral("Boton(3)"));
    QCOMPARE(z.cuenta("DBQXILGC"), 0);
    QCOMPARE(z.valor("QXZJ_GASTO3 || '/' || QXZJ_IMPPRE"), QStringLiteral("0.0/0.0"));
    QCOMPARE(lista->findChild<QLineEdit *>(QStringLiteral("TOTALTOTAL"))->text(), QStringLiteral("0,00"));
    QVERIFY(!lista->findChild<QPushButton *>(QStringLiteral("Boton(3)"))->isEnabled());
}

// A line deleted by another copy of the program meanwhile: opening it reads the list again.
void TstInsercion::gastoBorradoPorOtraCopia()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    guardado(z);
    lineaDeGasto(z, 1, 1, 50);
    abrirGuardado(z);
    for (int i = 0; i < 4; ++i)
        z.u.click(QStringLiteral("Boton(0)"));
    z.u.click(QStringLiteral("Boton(3)"));
    auto *grid = z.pantalla(QStringLiteral("FrmPNILI51"))->findChild<GridEX *>(QStringLiteral("GridGA"));
    QCOMPARE(grid->filas(), 1);
    QVERIFY(e.ejecutar("BASZJ", "DELETE FROM DBQXILGC", {}));
    z.u.click(QStringLiteral("Boton(4)"));
    QVERIFY(!z.pantalla(QStringLiteral("FrmPNILI53")));
    QCOMPARE(grid->filas(), 0);
    QCOMPARE(e.errores().count(), 0);
}

// Income lines: numbered after the highest, and the deletion's totals taken from what is stored.
void TstInsercion::ingresos()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    guardado(z);
    lineaDeGasto(z, 1, 1, 50000);
    lineasDeIngreso(z, {{1, 1000}, {3, 1000}});
    pantalla6(z);
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_IMPPRE")), QStringLiteral("50.000,00"));
    z.u.click(QStringLiteral("Boton(5)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPNILI61")));
    z.u.escribir(QStringLiteral("QXZJ_ENTIDAD"), QStringLiteral("   "));
    z.u.escribir(QStringLiteral("QXZJ_IMPORTE"), QStringLiteral("10000"));
    z.u.enfocar(QStringLiteral("QXZJ_ENTIDAD"));
    z.u.click(QStringLiteral("Boton(0)"));
    QCOMPARE(e.ultimo(), Carga_Texto(2));
    z.u.escribir(QStringLiteral("QXZJ_ENTIDAD"), QStringLiteral("diputacion"));
    z.u.enfocar(QStringLiteral("QXZJ_IMPORTE"));
    z.u.click(QStringLiteral("Boton(0)"));
    QWidget *seis = z.pantalla(QStringLiteral("FrmPNILI6"));
    QVERIFY(seis);
    QCOMPARE(e.valor("BASZJ", "SELECT QXZJ_IDING FROM DBQXILIN WHERE QXZJ_ENTIDAD = 'DIPUTACION'"), QStringLiteral("4"));
    auto *grid = seis->findChild<GridEX *>(QStringLiteral("GridIN"));
    QCOMPARE(grid->filas(), 3);
    QCOMPARE(grid->valor(grid->filaActual(), 3).toInt(), 4);
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_INGENT")), QStringLiteral("12.000,00"));
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_TOTAL")), QStringLiteral("38.000,00"));
    QCOMPARE(z.valor("QXZJ_INGENT || '/' || QXZJ_TOTAL"), QStringLiteral("12000.0/38000.0"));
    // An own income that is no number is told and leaves the total.
    z.u.escribir(QStringLiteral("QXZJ_INGPRO"), QStringLiteral("1,2,3"));
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_INGPRO")), QStringLiteral("1,23"));
    z.u.escribir(QStringLiteral("QXZJ_INGPRO"), QString());
    z.u.enfocar(QStringLiteral("QXZJ_INGENT"));
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_INGPRO")), QStringLiteral("0,00"));
    // Deleting a line of 1.000,00 (the list is by body: DIPUTACION, ENTE 1, ENTE 3).
    z.u.celda(QStringLiteral("GridIN"), 2, 1);
    e.msg().responder(3);
    z.u.click(QStringLiteral("Boton(3)"));
    QCOMPARE(grid->filas(), 2);
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_INGENT")), QStringLiteral("11.000,00"));
    QCOMPARE(z.valor("QXZJ_INGENT || '/' || QXZJ_TOTAL"), QStringLiteral("11000.0/39000.0"));
    QCOMPARE(z.u.w(QStringLiteral("Etiqueta(5)"))->property("text").toString(), Carga_Texto(235));
}

// A new income line whose number another copy of the program stored meanwhile takes the next one:
// the other copy's line stays as it was, and the total counts both.
void TstInsercion::ingresoNumeradoPorOtraCopia()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    guardado(z);
    pantalla6(z);
    z.u.click(QStringLiteral("Boton(5)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPNILI61")));
    lineasDeIngreso(z, {{1, 500}});
    z.u.escribir(QStringLiteral("QXZJ_ENTIDAD"), QStringLiteral("diputacion"));
    z.u.escribir(QStringLiteral("QXZJ_IMPORTE"), QStringLiteral("1000"));
    z.u.enfocar(QStringLiteral("QXZJ_ENTIDAD"));
    z.u.click(QStringLiteral("Boton(0)"));
    QWidget *seis = z.pantalla(QStringLiteral("FrmPNILI6"));
    QVERIFY(seis);
    QCOMPARE(e.textos(), QStringList());
    QCOMPARE(e.valor("BASZJ", "SELECT group_concat(QXZJ_IDING || ' ' || QXZJ_ENTIDAD || ' ' || QXZJ_IMPORTE, '/')"
                              " FROM (SELECT * FROM DBQXILIN ORDER BY QXZJ_IDING)"),
             QStringLiteral("1 ENTE 1 500.0/2 DIPUTACION 1000.0"));
    auto *grid = seis->findChild<GridEX *>(QStringLiteral("GridIN"));
    QCOMPARE(grid->filas(), 2);
    QCOMPARE(grid->valor(grid->filaActual(), 3).toInt(), 2);
    QCOMPARE(z.valor("QXZJ_INGENT").toDouble(), 1500.0);
    QCOMPARE(e.errores().count(), 0);
}

// Deleting an income line while an own income is typed and not stored: the stored total is the
// stored expense less the stored incomes, the stored own income included, and stays so when the
// user leaves without storing; the screen's total counts what is typed.
void TstInsercion::borrarIngresoConPropiosSinGrabar()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    T_clsIL p = guardado(z);
    lineaDeGasto(z, 1, 1, 50000);
    lineasDeIngreso(z, {{1, 7500}, {2, 2500}});
    ClsIL().Graba_Proyecto(z.base(), zj::Modificar, p);
    QCOMPARE(z.valor("QXZJ_IMPPRE || '/' || QXZJ_INGENT || '/' || QXZJ_TOTAL"), QStringLiteral("50000.0/10000.0/40000.0"));
    pantalla6(z);
    z.u.escribir(QStringLiteral("QXZJ_INGPRO"), QStringLiteral("5000"));
    z.u.enfocar(QStringLiteral("QXZJ_INGENT"));
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_TOTAL")), QStringLiteral("35.000,00"));
    z.u.celda(QStringLiteral("GridIN"), 2, 1);
    e.msg().responder(3);
    z.u.click(QStringLiteral("Boton(3)"));
    QCOMPARE(z.cuenta("DBQXILIN"), 1);
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_INGENT")), QStringLiteral("7.500,00"));
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_TOTAL")), QStringLiteral("37.500,00"));
    const QString guardados = QStringLiteral("50000.0/7500.0/0.0/42500.0");
    const char *campos = "QXZJ_IMPPRE || '/' || QXZJ_INGENT || '/' || QXZJ_INGPRO || '/' || QXZJ_TOTAL";
    QCOMPARE(z.valor(campos), guardados);
    e.msg().limpiar();
    e.msg().responder(3);
    z.u.click(QStringLiteral("Boton(1)"));
    QCOMPARE(e.textos(), QStringList{Carga_Texto(191)});
    QVERIFY(z.pantalla(QStringLiteral("FrmProy")));
    QCOMPARE(z.valor(campos), guardados);
}

// Deleting an expense line after an own income was typed on screen 6/6 and not stored: the stored
// total is worked out from the stored parts.
void TstInsercion::borrarGastoConPropiosSinGrabar()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    T_clsIL p = guardado(z);
    lineaDeGasto(z, 1, 1, 10000);
    ClsIL().Graba_Proyecto(z.base(), zj::Modificar, p);
    pantalla6(z);
    z.u.escribir(QStringLiteral("QXZJ_INGPRO"), QStringLiteral("3000"));
    z.u.enfocar(QStringLiteral("QXZJ_INGENT"));
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_TOTAL")), QStringLiteral("7.000,00"));
    z.u.click(QStringLiteral("Boton(2)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPNILI5")));
    z.u.click(QStringLiteral("Boton(3)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPNILI51")));
    e.msg().responder(3);
    z.u.click(QStringLiteral("Boton(3)"));
    QCOMPARE(z.cuenta("DBQXILGC"), 0);
    QCOMPARE(z.valor("QXZJ_GASTO1 || '/' || QXZJ_IMPPRE || '/' || QXZJ_INGPRO || '/' || QXZJ_TOTAL"),
             QStringLiteral("0.0/0.0/0.0/0.0"));
}

// The final validation leads the user to what is wrong; no stores nothing, yes stores it not
// validated.
void TstInsercion::validacionConFallos()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    z.nuevo();
    z.u.escribir(QStringLiteral("QXZJ_DENCOR"), QStringLiteral("INCOMPLETO"));
    for (int i = 0; i < 5; ++i)
        z.u.click(QStringLiteral("Boton(0)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPNILI6")));
    e.msg().responder(4);
    z.u.click(QStringLiteral("Boton(0)"));
    QCOMPARE(e.ultimo(), Carga_Texto(194));
    QVERIFY(z.pantalla(QStringLiteral("FrmPN1")));
    QVERIFY(!z.pantalla(QStringLiteral("FrmPNILI6")));
    QTRY_VERIFY(z.u.w(QStringLiteral("QXZJ_DNIRESP"))->hasFocus());
    QCOMPARE(z.cuenta("DBQXILPR"), 0);
    // Back to 6/6; yes to each question stores the project not validated.
    for (int i = 0; i < 5; ++i)
        z.u.click(QStringLiteral("Boton(0)"));
    e.msg().limpiar();
    e.msg().responder({3, 3, 3});
    z.u.click(QStringLiteral("Boton(0)"));
    QCOMPARE(e.textos(), (QStringList{Carga_Texto(194), Carga_Texto(330),
                                      Carga_Texto(262) + u'\r' + Carga_Texto(268)}));
    QCOMPARE(z.cuenta("DBQXILPR"), 1);
    QCOMPARE(z.cuenta("DBQXILCO"), 8);
    QCOMPARE(z.valor("QXZJ_VALIDADO"), QStringLiteral("0"));
    auto *lista = z.zj->findChild<FrmProy *>(QStringLiteral("FrmProy"));
    QVERIFY(lista);
    QCOMPARE(lista->grid()->filaActual(), 1);
    QCOMPARE(lista->grid()->colorFondo(1), QColor(255, 128, 128));
}

// A project valid as screen 6/6 opened it: another copy adds an expense of type 2 beyond 20 % of
// type 1. The final validation judges the expenses as stored: it asks about the proportion and
// leads to screen 5/6, which shows them; yes stores them not validated.
void TstInsercion::validacionConGastoDeOtraCopia()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    zjtest::Guardar_Insercion_Valida(z, {});
    pantalla6(z);
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_TOTAL")), QStringLiteral("50.000,00"));
    const QString base = z.base();
    QVERIFY(qxtest::En_Otra_Copia([&] {
        return ClsIL().En_Transaccion(base, [&](ClsIL &t) {
            auto g = t.Inicializa_Gasto234(EntidadPrueba::NIF, EntidadPrueba::DISCRIMI, base, QStringLiteral("IL"), 1, 2);
            g->QXZJ_CONCEPTO = QStringLiteral("GESTION");
            g->QXZJ_IMPORTE = g->QXZJ_IMPIMP = 20000;
            T_clsIL p = zjtest::ProyectoIL(1, QStringLiteral("I"), QString());
            return t.Graba_Gasto234(base, zj::NUEVO, *g)
                && t.Actualiza_Totales_Proyecto(base, p, [](const T_clsIL &q) {
                       return ModFunci::Es_Valido_ProyectoI(q);
                   });
        });
    }));
    const char *guardados = "QXZJ_GASTO2 || ' ' || QXZJ_IMPPRE || ' ' || QXZJ_TOTAL || ' ' || QXZJ_VALIDADO";
    QCOMPARE(z.valor(guardados), QStringLiteral("20000.0 70000.0 70000.0 0"));
    e.msg().limpiar();
    e.msg().responder(4);
    z.u.click(QStringLiteral("Boton(0)"));
    QCOMPARE(e.textos(), QStringList{Carga_Texto(264) + u'\r' + Carga_Texto(268)});
    QVERIFY(z.pantalla(QStringLiteral("FrmPNILI5")));
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_GASTO2")), QStringLiteral("20.000,00"));
    QCOMPARE(z.u.texto(QStringLiteral("VALIDACION1")), QStringLiteral("20.000,00"));
    QCOMPARE(z.valor(guardados), QStringLiteral("20000.0 70000.0 70000.0 0"));
    z.u.click(QStringLiteral("Boton(0)"));
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_TOTAL")), QStringLiteral("70.000,00"));
    e.msg().limpiar();
    e.msg().responder(3);
    z.u.click(QStringLiteral("Boton(0)"));
    QCOMPARE(e.textos(), QStringList{Carga_Texto(264) + u'\r' + Carga_Texto(268)});
    QVERIFY(z.pantalla(QStringLiteral("FrmProy")));
    QCOMPARE(z.valor(guardados), QStringLiteral("20000.0 70000.0 70000.0 0"));
    QCOMPARE(e.errores().count(), 0);
}

// Leaving with unsaved changes asks first; no keeps everything as it was.
void TstInsercion::salirConCambios()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    guardado(z);
    abrirGuardado(z);
    z.u.click(QStringLiteral("Boton(1)"));
    QCOMPARE(e.msg().cuenta(), 0);
    z.u.click(QStringLiteral("Boton(1)")); // Modificar again
    z.u.click(QStringLiteral("Boton(0)"));
    z.u.escribir(QStringLiteral("QXZJ_PROSPECCION"), QStringLiteral("algo"));
    e.msg().responder(4);
    z.u.click(QStringLiteral("Boton(1)"));
    QCOMPARE(e.ultimo(), Carga_Texto(191));
    QCOMPARE(e.msg().ultimo().titulo, Carga_Texto(277));
    QVERIFY(z.pantalla(QStringLiteral("FrmPNILI2")));
    QCOMPARE(z.u.w<QPlainTextEdit>(QStringLiteral("QXZJ_PROSPECCION"))->toPlainText(), QStringLiteral("algo"));
    z.u.click(QStringLiteral("Boton(2)"));
    e.msg().responder(3);
    z.u.click(QStringLiteral("Boton(1)"));
    QCOMPARE(e.ultimo(), Carga_Texto(151));
    QVERIFY(z.zj->findChild<FrmProy *>(QStringLiteral("FrmProy")));
    QCOMPARE(z.valor("QXZJ_PROSPECCION"), QString());
}

// A municipality code left with the auxiliary database locked, Cancelar answered: no "the code does
// not exist", and the focus goes where the user sent it; with the file free the box, left again,
// shows the code's name.
void TstInsercion::codigoSinPoderLeer()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    z.nuevo();
    QVERIFY(z.pantalla(QStringLiteral("FrmPN1")));
    z.u.escribir(QStringLiteral("QXZJ_MUNRES"), QStringLiteral("01002"));
    e.msg().limpiar();
    {
        qxtest::Bloqueo bloqueo(e.carpeta().base(QStringLiteral("BASAX")));
        QVERIFY(bloqueo.ok);
        e.msg().responder({clsMensaje::Cancelar, clsMensaje::Aceptar});
        z.u.enfocar(QStringLiteral("QXZJ_RESP"));
        QCOMPARE(e.msg().cuenta(), 1);
        QCOMPARE(e.msg().ultimo().titulo, Textos::Texto_Comun(6, Textos::Letra_Idioma()));
        QCoreApplication::processEvents();
        QCOMPARE(qxtest::Usuario::enfocado(), QStringLiteral("QXZJ_RESP"));
        QVERIFY(z.u.texto(QStringLiteral("MUNICIPIO")).isEmpty());
    }
    z.u.enfocar(QStringLiteral("QXZJ_MUNRES"));
    z.u.enfocar(QStringLiteral("QXZJ_RESP"));
    QCOMPARE(z.u.texto(QStringLiteral("PROVINCIA")), QStringLiteral("MIRANDE"));
    QCOMPARE(e.msg().cuenta(), 1);
}

void TstInsercion::colectivoDesdeElPrincipio_data()
{
    QTest::addColumn<QString>("letra");
    QTest::addColumn<QString>("nombre");
    QTest::newRow("Spanish") << "C" << "JÓVENES MENORES DE 25 AÑOS";
    QTest::newRow("Basque") << "E" << "25 URTETIK BEHERAKO GAZTEAK";
}

// The target group's name shows from its start in its narrow box, and again once the user, who
// moved its caret to the end to read the rest, leaves it.
void TstInsercion::colectivoDesdeElPrincipio()
{
    QFETCH(QString, letra);
    QFETCH(QString, nombre);
    qxtest::Escenario e(true);
    QVERIFY(e.idioma(letra));
    Zj z(e);
    guardado(z);
    abrirGuardado(z);
    for (int i = 0; i < 3; ++i)
        z.u.click(QStringLiteral("Boton(0)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPNILI4")));
    z.u.escribir(QStringLiteral("QXZJ_COLEC"), QStringLiteral("3"));
    z.u.enfocar(QStringLiteral("QXZJ_NUMINS"));
    QCoreApplication::processEvents();
    const auto *colectivo = z.u.w<QLineEdit>(QStringLiteral("COLECTIVO"));
    QCOMPARE(colectivo->text(), nombre);
    QCOMPARE(colectivo->cursorPosition(), 0);
    z.u.click(QStringLiteral("COLECTIVO"));
    z.u.tecla(Qt::Key_End);
    QCOMPARE(colectivo->cursorPosition(), int(nombre.size()));
    z.u.enfocar(QStringLiteral("QXZJ_NUMINS"));
    QCoreApplication::processEvents();
    QCOMPARE(colectivo->cursorPosition(), 0);
}

void TstInsercion::clicEnLosParticipantes_data()
{
    QTest::addColumn<int>("pestana");
    QTest::addColumn<QString>("lista");
    QTest::newRow("women, by unemployment") << 0 << "Grid1M(0)";
    QTest::newRow("men, by education") << 2 << "Grid1H(2)";
}

// Screen 4/6 of a stored project, its target group 2 typed last: a click on a cell of the read-only
// participants' list takes the focus there, so the digits and Enter typed next change no box, and
// the project stored next through a count's dialog keeps its target group.
void TstInsercion::clicEnLosParticipantes()
{
    QFETCH(int, pestana);
    QFETCH(QString, lista);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    T_clsIL p = guardado(z);
    p.QXZJ_COLEC = QStringLiteral("2");
    p.QXZJ_NUMINS = 3;
    QVERIFY(ClsIL().Graba_Proyecto(z.base(), zj::Modificar, p));
    abrirGuardado(z);
    for (int i = 0; i < 3; ++i)
        z.u.click(QStringLiteral("Boton(0)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPNILI4")));
    z.u.pestana(QStringLiteral("TabEstadisticas"), pestana);
    z.u.click(QStringLiteral("QXZJ_COLEC"));
    const QStringList cajas{"QXZJ_COLEC", "COLECTIVO", "QXZJ_NUMINS", "QXZJ_PORINS"};
    QStringList antes;
    for (const QString &c : cajas)
        antes << z.u.texto(c);
    QCOMPARE(antes.at(0), QStringLiteral("2"));
    z.u.celda(lista, 2, 1);
    qxtest::Usuario::teclear(QStringLiteral("5"));
    qxtest::Usuario::intro();
    qxtest::Usuario::teclear(QStringLiteral("12"));
    QStringList despues;
    for (const QString &c : cajas)
        despues << z.u.texto(c);
    QCOMPARE(despues, antes);
    QCOMPARE(qxtest::Usuario::enfocado(), lista);
    QCOMPARE(e.msg().cuenta(), 0);
    QCOMPARE(z.valor("QXZJ_COLEC"), QStringLiteral("2"));
    // Stored with the women's counts under 25 that the project has, through the tab's button.
    celda(z, 4 + 8 * pestana, {});
    z.u.click(QStringLiteral("Boton(0)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPNILI4")));
    QCOMPARE(z.valor("QXZJ_COLEC || '/' || QXZJ_NUMINS"), QStringLiteral("2/3.0"));
}

void TstInsercion::detalleDeProyectoBorrado_data()
{
    QTest::addColumn<QString>("tabla");
    QTest::addColumn<QString>("dialogo");
    QTest::addColumn<QString>("caja");
    QTest::addColumn<QString>("tecleado");
    QTest::newRow("gasto") << "DBQXILGC" << "FrmPNILI53" << "QXZJ_CONCEPTO" << "ALQUILER";
    QTest::newRow("ingreso") << "DBQXILIN" << "FrmPNILI61" << "QXZJ_ENTIDAD" << "DIPUTACION";
    QTest::newRow("participantes") << "DBQXILCO" << "FrmPNILI41" << "QXZJ_DESE_6" << "5";
}

// An item of a project another copy of the program deleted meanwhile (with all its rows) is not
// stored, nor the project again: the user is told and the dialog keeps what was typed.
void TstInsercion::detalleDeProyectoBorrado()
{
    QFETCH(QString, tabla);
    QFETCH(QString, dialogo);
    QFETCH(QString, caja);
    QFETCH(QString, tecleado);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    guardado(z);
    if (dialogo == u"FrmPNILI53") {
        abrirGuardado(z);
        for (int i = 0; i < 4; ++i)
            z.u.click(QStringLiteral("Boton(0)"));
        z.u.click(QStringLiteral("Boton(5)"));
        z.u.click(QStringLiteral("Boton(5)"));
        QVERIFY(z.pantalla(dialogo));
        z.u.escribir(caja, tecleado);
        z.u.escribir(QStringLiteral("QXZJ_IMPORTE"), QStringLiteral("100"));
        z.u.escribir(QStringLiteral("QXZJ_IMPIMP"), QStringLiteral("100"));
        z.u.enfocar(caja);
    } else if (dialogo == u"FrmPNILI61") {
        pantalla6(z);
        z.u.click(QStringLiteral("Boton(5)"));
        QVERIFY(z.pantalla(dialogo));
        z.u.escribir(caja, tecleado);
        z.u.escribir(QStringLiteral("QXZJ_IMPORTE"), QStringLiteral("10000"));
        z.u.enfocar(caja);
    } else {
        abrirGuardado(z);
        for (int i = 0; i < 3; ++i)
            z.u.click(QStringLiteral("Boton(0)"));
        celda(z, 4, {5, 0, 0, 0, 0, 0, 0, 5, 5, 0, 0, 0});
    }
    for (const char *t : {"DBQXILCO", "DBQXILGC", "DBQXILIN", "DBQXILPR"})
        QVERIFY(e.ejecutar("BASZJ", QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)), {}));
    e.msg().limpiar();
    z.u.click(QStringLiteral("Boton(0)"));
    QCOMPARE(e.textos(), QStringList{Textos::Texto_Comun(41, QStringLiteral("C"))});
    QCOMPARE(z.cuenta(qPrintable(tabla)), 0);
    QCOMPARE(z.cuenta("DBQXILPR"), 0);
    QVERIFY(z.pantalla(dialogo));
    QCOMPARE(z.u.texto(caja), tecleado);
    QCOMPARE(e.errores().count(), 0);
}

void TstInsercion::proyectoBorradoPorOtraCopia_data()
{
    QTest::addColumn<bool>("validacion"); // the final validation, or screen 1/6's Grabar
    QTest::newRow("screen 1/6") << false;
    QTest::newRow("final validation") << true;
}

// A stored project another copy of the program deleted, with all its rows, while its screens were
// open: neither screen 1/6's Grabar nor the final validation stores it again (it would come back
// without its statistics rows). The user is told once and stays on the project's screens with
// what was typed.
void TstInsercion::proyectoBorradoPorOtraCopia()
{
    QFETCH(bool, validacion);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    guardado(z);
    abrirGuardado(z);
    z.u.escribir(QStringLiteral("QXZJ_DENCOR"), QStringLiteral("taller borrado"));
    if (validacion) {
        for (int i = 0; i < 5; ++i)
            z.u.click(QStringLiteral("Boton(0)"));
        QVERIFY(z.pantalla(QStringLiteral("FrmPNILI6")));
    }
    qxtest::Grabar_Lo_Borrado(
        e,
        [&] { return zjtest::Borrar_Proyecto(z.base(), 1); },
        [&] {
            e.msg().responder({3, 3, 3, 3, 3, 3});
            z.u.click(validacion ? QStringLiteral("Boton(0)") : QStringLiteral("Boton(2)"));
        });
    QCOMPARE(z.cuenta("DBQXILPR"), 0);
    QCOMPARE(z.cuenta("DBQXILCO"), 0);
    // The final validation judges no rule of a project gone: the user stays on 6/6, the project's
    // screens all open.
    QVERIFY(!z.pantalla(QStringLiteral("FrmProy")));
    QVERIFY(z.pantalla(validacion ? QStringLiteral("FrmPNILI6") : QStringLiteral("FrmPN1")));
    QVERIFY(z.zj->findChild<QWidget *>(QStringLiteral("FrmPN1")));
    QCOMPARE(z.zj->estado().gtProyecto.QXZJ_DENCOR, QStringLiteral("TALLER BORRADO"));
}

QX_TEST(TstInsercion)
#include "tst_insercion.moc"
