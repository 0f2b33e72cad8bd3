// The persons and answers of the entity and its actions: the contact person of an action with the
// validation it brings, the training manager, and the risk-prevention and quality questionnaire.
#include "apps/training/shell/Consultas.h"
#include "apps/training/tests/Accion.h"
#include "libs/common/Textos.h"
#include "platform/base/Textos.h"
#include "platform/testsupport/IdaVuelta.h"
#include "platform/testsupport/OtraCopia.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QtTest>
#include "platform/testsupport/TestMain.h"

using ModUtil::Carga_Texto;
using namespace kwtest;

namespace {

const QString kAccion1 = QStringLiteral(
    "INSERT INTO DBQXKWAC (QXACNIF, QXACDISCRIMI, QXACNRO, QXACTIPOAC, QXACDENOM, QXACVAL)"
    " VALUES (' 12345674', 'ZZ', 1, %1, 'ACCION 1', '0');");

// Stand-ins of the criteria screens, which another part of the program provides.
void Criterios(MDISoKaw &v)
{
    for (const char *nombre : {"FrmCri", "FrmCriB"})
        v.Registrar_Pantalla(QString::fromLatin1(nombre), [](ModVarCon &, MDISoKaw &) { return new QWidget; });
}

// The contact-person screen of stored action 1 of the type, reached from the criteria.
struct Responsable : Accion {
    explicit Responsable(int tipo = 8, const QString &sql = {}) : Accion(tipo, kAccion1.arg(tipo) + sql)
    {
        Criterios(*k.kw);
        // Opened from the action list, as the list leaves the state.
        k.estado().gtAccion.QXACNRO = 1;
        k.estado().giNroAccion = 1;
        Guardada();
        Abrir(QStringLiteral("FrmRAc"), QStringLiteral("FrmCri"));
    }
    void rellenar(const QString &nombre, const QString &dni, const QString &letra, const QString &tfno)
    {
        k.u.escribir(QStringLiteral("Dato(0)"), nombre);
        k.u.escribir(QStringLiteral("Dato(1)"), dni);
        k.u.escribir(QStringLiteral("Dato(2)"), letra);
        k.u.escribir(QStringLiteral("Dato(3)"), tfno);
    }
    QString valida() { return e.valor("BASKW", "SELECT QXACVAL FROM DBQXKWAC WHERE QXACNRO = 1"); }
};

// The program started for an entity with these start rows, on its first screen.
struct Inicio {
    explicit Inicio(const QString &filas, const QString &letra = QStringLiteral("C"))
        : ok(e.sql("BASKW", filas) && e.idioma(letra)), k(e)
    {
    }
    QRadioButton *opcion(const QString &nombre) { return k.u.w<QRadioButton>(nombre); }
    void elegir(const QString &nombre) { k.u.click(nombre); }

    qxtest::Escenario e{true};
    bool ok;
    Kawira k;
};

const QString kSoloAutorizacion = QStringLiteral(
    "INSERT INTO DBQXKWAU (QXAUNIF, QXAUDISCRIMI, QXAUNOMAPE) VALUES (' 12345674', 'ZZ', 'ANE GOIRI');");

// Stored action 1 of type 21 (innovative systems) with its contact person.
const QString kAccionConPersona = QStringLiteral(
    "INSERT INTO DBQXKWAC (QXACNIF, QXACDISCRIMI, QXACNRO, QXACTIPOAC, QXACDENOM, QXACVAL)"
    " VALUES (' 12345674', 'ZZ', 1, 21, 'DISEÑO', '1');"
    "INSERT INTO DBQXKWCFG (QXCFGNIF, QXCFGDISCRIMI, QXCFGIDPRO, Op16S) VALUES (' 12345674', 'ZZ', 1, 1);"
    "INSERT INTO DBQXKWRA (QXRANIF, QXRADISCRIMI, QXRANRO, QXRANOMAPE, QXRADNI, QXRALETRA, QXRATFNO)"
    " VALUES (' 12345674', 'ZZ', 1, 'ANE GOIRI', '012345678', 'Z', '943111111');");

// The program on its main window, walked by hand.
struct Recorrido {
    Recorrido() : ok(e.sql("BASKW", kFilasInicio + kAccionConPersona)), k(e) {}
    void pasar(const char *boton)
    {
        k.u.click(QString::fromLatin1(boton));
        Accion::Pasar();
    }
    bool en(const char *pantalla) { return k.kw->Pantalla(QString::fromLatin1(pantalla)) != nullptr; }
    QString errores() { return e.textos().join(u'|'); }
    // Page 1/3 given its description and objectives, left with Siguiente.
    void paginaUno(const QString &descripcion)
    {
        k.u.escribir(QStringLiteral("Dato2"), descripcion);
        k.u.escribir(QStringLiteral("Dato1(1)"), QStringLiteral("Innovar"));
        pasar("Boton(2)");
    }
    // Action 1 opened from the list with Modificar, its pages passed with Siguiente and left with
    // "Grabar y salir", back on the list.
    void abrirDesdeLaLista()
    {
        k.u.click(k.kw->accion(QStringLiteral("ACCIO")));
        k.u.celda(QStringLiteral("GridAcc"), 1, 1);
        pasar("Boton(1)");
        QVERIFY2(en("FrmPN4"), qPrintable(errores()));
        paginaUno(QStringLiteral("Diseño de sistemas"));
        pasar("Boton(2)");
        QVERIFY2(en("FrmPN6"), qPrintable(errores()));
        pasar("Boton(5)");
        QVERIFY2(en("FrmAccion"), qPrintable(errores()));
    }
    // A new innovative-systems action from the wizard, typed page by page, its budget 2.000 and
    // its subsidy 2.000, stored with Siguiente, its criteria given a profile, on its contact person.
    void nuevaHastaElResponsable()
    {
        if (en("FrmAccion"))
            pasar("Boton(0)");
        else
            k.u.click(k.kw->accion(QStringLiteral("ASIST")));
        Accion::Pasar();
        QVERIFY2(en("FrmPN1"), qPrintable(errores()));
        k.u.click(QStringLiteral("V1_6"));
        pasar("Boton(1)");
        pasar("Boton(2)");
        QVERIFY2(en("FrmPN3"), qPrintable(errores()));
        e.msg().responder(clsMensaje::Si);
        pasar("Boton(2)");
        QVERIFY2(en("FrmPN4"), qPrintable(errores()));
        k.u.escribir(QStringLiteral("Dato1(0)"), QStringLiteral("Taller de diseño"));
        paginaUno(QStringLiteral("Diseño de talleres"));
        pasar("Boton(2)");
        QVERIFY2(en("FrmPN6"), qPrintable(errores()));
        pasar("Boton(3)");
        QVERIFY2(en("FrmPN7"), qPrintable(errores()));
        k.u.escribir(QStringLiteral("Dato(4)"), QStringLiteral("2000"));
        pasar("Boton(1)");
        QVERIFY2(en("FrmPN6"), qPrintable(errores()));
        k.u.escribir(QStringLiteral("Dato(5)"), QStringLiteral("2000"));
        e.msg().responder(clsMensaje::Si);
        pasar("Boton(2)");
        QVERIFY2(en("FrmCriB"), qPrintable(errores()));
        const QComboBox *perfil = k.u.w<QComboBox>(QStringLiteral("Valora(0)"));
        k.u.elegir(QStringLiteral("Valora(0)"), perfil->itemText(2));
        pasar("Boton(2)");
        QVERIFY2(en("FrmRAc"), qPrintable(errores()));
        QCOMPARE(k.estado().gtAccion.QXACNRO, 2);
    }

    qxtest::Escenario e{true};
    bool ok;
    Kawira k;
};

} // namespace

class TstPersonas : public QObject {
    Q_OBJECT
private slots:
    void responsable_data();
    void responsable();
    void responsableGuardado();
    void responsableAccionNueva_data();
    void responsableAccionNueva();
    void responsableNuevaSinValidar();
    void responsableOtra();
    void responsableAccionBorrada();
    void responsableAnterior_data();
    void responsableAnterior();

    void autorizacion();
    void autorizacionIncompleta();

    void calidad();
    void calidadIncompleta();
    void calidadCancelar();
    void calidadSinAutorizacion();
    void calidadIncompletaEnEuskera();

    void guardarBaseBloqueada_data();
    void guardarBaseBloqueada();

    void pegadoConMenu_data();
    void pegadoConMenu();
};

void TstPersonas::responsable_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("dni");
    QTest::addColumn<QString>("letra");
    QTest::addColumn<QString>("tfno");
    QTest::addColumn<int>("mensaje"); // 0: stored
    QTest::addColumn<QString>("letraDespues");
    QTest::newRow("sin nombre") << "" << "12345678" << "Z" << "943" << 5101 << "Z";
    QTest::newRow("sin DNI") << "ANE" << "" << "Z" << "943" << 5102 << "Z";
    QTest::newRow("sin letra") << "ANE" << "12345678" << "" << "943" << 5103 << "";
    QTest::newRow("letra mala") << "ANE" << "12345678" << "A" << "943" << 5108 << "";
    QTest::newRow("sin telefono") << "ANE" << "12345678" << "Z" << " " << 5104 << "Z";
    QTest::newRow("nacional") << "ane goiri" << "12345678" << "z" << "943" << 0 << "Z";
    QTest::newRow("extranjero") << "ANE" << "X1234567" << "L" << "943" << 0 << "L";
}

// The checks in order; a person that passes is stored with the action's number and validates it.
void TstPersonas::responsable()
{
    QFETCH(QString, nombre);
    QFETCH(QString, dni);
    QFETCH(QString, letra);
    QFETCH(QString, tfno);
    QFETCH(int, mensaje);
    QFETCH(QString, letraDespues);
    Responsable r;
    r.rellenar(nombre, dni, letra, tfno);
    r.k.u.escribir(QStringLiteral("Dato(5)"), QStringLiteral("ANE@X.ES"));
    r.e.msg().limpiar();
    r.e.msg().responder(4);
    r.k.u.click(QStringLiteral("Boton(2)"));
    Accion::Pasar();
    const QStringList textos = r.e.textos();
    QVERIFY(!textos.isEmpty());
    if (mensaje) {
        QCOMPARE(textos.first(), Carga_Texto(mensaje));
        QVERIFY(r.k.kw->Pantalla(QStringLiteral("FrmRAc")));
        QCOMPARE(r.texto(QStringLiteral("Dato(2)")), letraDespues);
        QCOMPARE(r.e.cuenta("BASKW", "SELECT COUNT(*) FROM DBQXKWRA"), 0);
        QCOMPARE(r.valida(), QStringLiteral("0"));
        return;
    }
    QCOMPARE(textos, QStringList{Carga_Texto(5099)});
    QCOMPARE(r.e.valor("BASKW", "SELECT QXRANOMAPE || '|' || QXRADNI || '|' || QXRALETRA || '|' || QXRAEMAIL"
                                " FROM DBQXKWRA WHERE QXRANRO = 1"),
             QStringLiteral("%1|0%2|%3|ane@x.es").arg(nombre.toUpper(), dni, letraDespues));
    QCOMPARE(r.valida(), QStringLiteral("1"));
    // No: the action list, where the action is validated.
    QVERIFY(r.k.kw->Pantalla(QStringLiteral("FrmAccion")));
}

// The person stored for the action itself shows, its DNI as its last eight characters.
void TstPersonas::responsableGuardado()
{
    Responsable r(8, QStringLiteral("INSERT INTO DBQXKWRA (QXRANIF, QXRADISCRIMI, QXRANRO, QXRANOMAPE, QXRADNI,"
                                    " QXRALETRA, QXRATFNO) VALUES (' 12345674', 'ZZ', 1, 'ANE', '01234567', 'L', '9');"
                                    "INSERT INTO DBQXKWRA (QXRANIF, QXRADISCRIMI, QXRANRO, QXRANOMAPE) VALUES"
                                    " (' 12345674', 'ZZ', 2, 'OTRA');"));
    QCOMPARE(r.texto(QStringLiteral("Dato(0)")), QStringLiteral("ANE"));
    QCOMPARE(r.texto(QStringLiteral("Dato(1)")), QStringLiteral("01234567"));
    r.e.msg().responder(4);
    r.k.u.click(QStringLiteral("Boton(2)"));
    QCOMPARE(r.e.cuenta("BASKW", "SELECT COUNT(*) FROM DBQXKWRA"), 2);
    QCOMPARE(r.e.valor("BASKW", "SELECT QXRADNI FROM DBQXKWRA WHERE QXRANRO = 1"), QStringLiteral("001234567"));
}

void TstPersonas::responsableAccionNueva_data()
{
    QTest::addColumn<bool>("abierta"); // action 1 opened from the list first
    QTest::addColumn<QString>("nombre");
    QTest::newRow("after an action opened from the list") << true << "ANE GOIRI";
    QTest::newRow("no action opened") << false << "";
}

// A new action's contact person starts from the person of the action last opened from the list
// (empty when none was); Siguiente stores the boxes under the new action's own number and leaves
// the other action's person as it was.
void TstPersonas::responsableAccionNueva()
{
    QFETCH(bool, abierta);
    QFETCH(QString, nombre);
    Recorrido r;
    QVERIFY(r.ok);
    if (abierta) {
        r.abrirDesdeLaLista();
        if (QTest::currentTestFailed())
            return;
    }
    r.nuevaHastaElResponsable();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(r.k.u.texto(QStringLiteral("Dato(0)")), nombre);
    QCOMPARE(r.k.u.texto(QStringLiteral("Dato(1)")), abierta ? QStringLiteral("12345678") : QString());
    if (!abierta) {
        r.k.u.escribir(QStringLiteral("Dato(0)"), QStringLiteral("JON LASA"));
        r.k.u.escribir(QStringLiteral("Dato(1)"), QStringLiteral("12345678"));
        r.k.u.escribir(QStringLiteral("Dato(2)"), QStringLiteral("Z"));
        r.k.u.escribir(QStringLiteral("Dato(3)"), QStringLiteral("943222222"));
    }
    r.e.msg().limpiar();
    r.e.msg().responder(clsMensaje::No);
    r.pasar("Boton(2)");
    QCOMPARE(r.e.textos(), QStringList{Carga_Texto(5099)});
    QVERIFY(r.en("FrmAccion"));
    QCOMPARE(r.e.valor("BASKW", "SELECT group_concat(QXRANRO || '|' || QXRANOMAPE || '|' || QXRADNI, ',')"
                                " FROM (SELECT * FROM DBQXKWRA ORDER BY QXRANRO)"),
             QStringLiteral("1|ANE GOIRI|012345678,2|%1|012345678").arg(abierta ? nombre : QStringLiteral("JON LASA")));
    QCOMPARE(r.e.valor("BASKW", "SELECT QXACVAL FROM DBQXKWAC WHERE QXACNRO = 2"), QStringLiteral("1"));
}

// A new action whose cost another copy lowered under its subsidy while this copy was on its contact
// person: the person typed is stored under the new action's number, the action is not validated,
// the rule is told and page 3/3 opens on the subsidy; mended and gone through again, the contact
// person shows the one typed (not that of the action opened from the list) and the action is
// validated.
void TstPersonas::responsableNuevaSinValidar()
{
    Recorrido r;
    QVERIFY(r.ok);
    r.abrirDesdeLaLista();
    r.nuevaHastaElResponsable();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(r.k.u.texto(QStringLiteral("Dato(0)")), QStringLiteral("ANE GOIRI"));
    r.k.u.escribir(QStringLiteral("Dato(0)"), QStringLiteral("JON LASA"));
    const QString base = r.k.estado().baseKW();
    // That copy's budget stores a teaching material of 1.500: a cost of 1.500.
    QVERIFY(qxtest::En_Otra_Copia([&] {
        return Consultas::Ejecutar(base, QStringLiteral("UPDATE DBQXKWAC SET QXACCMD = 1500, QXACCOSTE = 1500"
                                                        " WHERE QXACNRO = 2"),
                                   {});
    }));
    r.e.msg().limpiar();
    r.pasar("Boton(2)");
    QCOMPARE(r.e.textos(), QStringList{Carga_Texto(5026) + QStringLiteral("\n\n") + Carga_Texto(5097)});
    const auto personas = [&r] {
        return r.e.valor("BASKW", "SELECT group_concat(QXRANRO || '|' || QXRANOMAPE, ',')"
                                  " FROM (SELECT * FROM DBQXKWRA ORDER BY QXRANRO)");
    };
    QCOMPARE(personas(), QStringLiteral("1|ANE GOIRI,2|JON LASA"));
    QCOMPARE(r.e.valor("BASKW", "SELECT QXACVAL FROM DBQXKWAC WHERE QXACNRO = 2"), QStringLiteral("0"));
    QVERIFY2(r.en("FrmPN6"), qPrintable(r.errores()));
    QCOMPARE(qxtest::Usuario::enfocado(), QStringLiteral("Dato(5)"));
    QCOMPARE(r.k.u.texto(QStringLiteral("Dato(3)")), QStringLiteral("1.500,00"));
    r.k.u.escribir(QStringLiteral("Dato(5)"), QStringLiteral("1500"));
    r.e.msg().responder(clsMensaje::Si);
    r.pasar("Boton(2)");
    QVERIFY2(r.en("FrmCriB"), qPrintable(r.errores()));
    r.pasar("Boton(2)");
    QVERIFY2(r.en("FrmRAc"), qPrintable(r.errores()));
    QCOMPARE(r.k.u.texto(QStringLiteral("Dato(0)")), QStringLiteral("JON LASA"));
    r.e.msg().limpiar();
    r.e.msg().responder(clsMensaje::No);
    r.pasar("Boton(2)");
    QCOMPARE(r.e.textos(), QStringList{Carga_Texto(5099)});
    QVERIFY(r.en("FrmAccion"));
    QCOMPARE(personas(), QStringLiteral("1|ANE GOIRI,2|JON LASA"));
    QCOMPARE(r.e.valor("BASKW", "SELECT QXACVAL || '|' || QXACCOSTE || '|' || QXACSUBV FROM DBQXKWAC"
                                " WHERE QXACNRO = 2"),
             QStringLiteral("1|1500.0|1500.0"));
}

// Yes to another action starts a fresh wizard.
void TstPersonas::responsableOtra()
{
    Responsable r;
    r.rellenar(QStringLiteral("ANE"), QStringLiteral("12345678"), QStringLiteral("Z"), QStringLiteral("943"));
    r.e.msg().responder(3);
    r.k.u.click(QStringLiteral("Boton(2)"));
    Accion::Pasar();
    QVERIFY(r.k.kw->Pantalla(QStringLiteral("FrmPN1")));
    QVERIFY(!r.k.kw->Pantalla(QStringLiteral("FrmRAc")));
}

// An action another program deleted meanwhile: told, nothing stored, the action list shows.
void TstPersonas::responsableAccionBorrada()
{
    Responsable r;
    r.rellenar(QStringLiteral("ANE"), QStringLiteral("12345678"), QStringLiteral("Z"), QStringLiteral("943"));
    QVERIFY(r.e.sql("BASKW", QStringLiteral("DELETE FROM DBQXKWAC;")));
    r.e.msg().limpiar();
    r.k.u.click(QStringLiteral("Boton(2)"));
    QCOMPARE(r.e.textos(), QStringList{Textos::Texto_Comun(41, QStringLiteral("C"))});
    QCOMPARE(r.e.cuenta("BASKW", "SELECT COUNT(*) FROM DBQXKWRA"), 0);
    Accion::Pasar();
    QVERIFY(!r.k.kw->Pantalla(QStringLiteral("FrmRAc")));
    QVERIFY(r.k.kw->Pantalla(QStringLiteral("FrmAccion")));
}

void TstPersonas::responsableAnterior_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("criterios");
    QTest::newRow("tipo 21") << 21 << "FrmCriB";
    QTest::newRow("tipo 8") << 8 << "FrmCri";
}

void TstPersonas::responsableAnterior()
{
    QFETCH(int, tipo);
    QFETCH(QString, criterios);
    Responsable r(tipo);
    r.k.u.click(QStringLiteral("Boton(0)"));
    Accion::Pasar();
    QVERIFY(r.k.kw->Pantalla(criterios));
    QCOMPARE(r.k.estado().gsFormAnterior, QStringLiteral("FrmRAc"));
}

// The training manager: a seven-digit DNI gets its zero, the e-mail its small letters.
void TstPersonas::autorizacion()
{
    Inicio i(kFilasInicio);
    i.k.u.click(i.k.kw->accion(QStringLiteral("AUTOR")));
    QVERIFY(i.k.kw->Pantalla(QStringLiteral("FrmAut")));
    QVERIFY(!i.k.barraActiva(QStringLiteral("AUTOR")));
    QCOMPARE(i.k.u.texto(QStringLiteral("Dato(0)")), QStringLiteral("ANE GOIRI"));
    i.k.u.escribir(QStringLiteral("Dato(0)"), QStringLiteral("juan perez"));
    i.k.u.escribir(QStringLiteral("Dato(1)"), QStringLiteral("1234567"));
    i.k.u.escribir(QStringLiteral("Dato(2)"), QStringLiteral("L"));
    i.k.u.escribir(QStringLiteral("Dato(3)"), QStringLiteral("943111111"));
    i.k.u.escribir(QStringLiteral("Dato(5)"), QStringLiteral("JUAN@X.ES"));
    i.k.u.click(QStringLiteral("Boton(2)"));
    Accion::Pasar();
    QCOMPARE(i.e.textos(), QStringList());
    QCOMPARE(i.e.valor("BASKW", "SELECT QXAUNOMAPE || '|' || QXAUDNI || '|' || QXAULETRA || '|' || QXAUEMAIL"
                                " FROM DBQXKWAU"),
             QStringLiteral("JUAN PEREZ|01234567|L|juan@x.es"));
    QVERIFY(!i.k.kw->Pantalla(QStringLiteral("FrmAut")));
    QVERIFY(i.k.barraActiva(QStringLiteral("AUTOR")));
    // Opened again, the DNI shows with its zero.
    i.k.u.click(i.k.kw->accion(QStringLiteral("AUTOR")));
    QCOMPARE(i.k.u.texto(QStringLiteral("Dato(1)")), QStringLiteral("01234567"));
}

void TstPersonas::autorizacionIncompleta()
{
    Inicio i(kFilasInicio);
    i.k.u.click(i.k.kw->accion(QStringLiteral("AUTOR")));
    i.k.u.escribir(QStringLiteral("Dato(1)"), QStringLiteral("12345678"));
    i.k.u.escribir(QStringLiteral("Dato(2)"), QStringLiteral("Z"));
    i.k.u.escribir(QStringLiteral("Dato(3)"), QString());
    i.k.u.click(QStringLiteral("Boton(2)"));
    QCOMPARE(i.e.textos(), QStringList{Carga_Texto(5104)});
    QVERIFY(i.k.kw->Pantalla(QStringLiteral("FrmAut")));
    QCOMPARE(i.e.valor("BASKW", "SELECT QXAUDNI FROM DBQXKWAU"), QStringLiteral("123"));
    // Cancelar stores nothing and gives the toolbar back.
    i.k.u.click(QStringLiteral("Boton(1)"));
    Accion::Pasar();
    QVERIFY(!i.k.kw->Pantalla(QStringLiteral("FrmAut")));
    QVERIFY(i.k.barraActiva(QStringLiteral("ACCIO")));
}

// The questionnaire opens at start for an entity without answers; the answers are stored with the
// codes of the settings and shown again.
void TstPersonas::calidad()
{
    Inicio i(kSoloAutorizacion);
    QVERIFY(i.ok);
    QVERIFY(i.k.kw->Pantalla(QStringLiteral("FrmRLC")));
    QVERIFY(!i.k.barraActiva(QStringLiteral("ACCIO")));
    QVERIFY(!i.opcion(QStringLiteral("GRL1(0)"))->isChecked() && !i.opcion(QStringLiteral("GRL1(1)"))->isChecked());
    for (const char *o : {"GRL1(1)", "GRL2(1)", "GRL3(0)", "GRL4(1)", "GRL5(0)"})
        i.elegir(QString::fromLatin1(o));
    i.k.u.click(QStringLiteral("Boton(2)"));
    i.elegir(QStringLiteral("OptCal(4)"));
    i.k.u.click(QStringLiteral("Boton(3)"));
    Accion::Pasar();
    QCOMPARE(i.e.textos(), QStringList());
    const Ajustes &a = i.k.estado().ajustes();
    QCOMPARE(i.e.valor("BASKW", "SELECT QXRCPRL || QXRCDO || QXRCAF || QXRCAE || QXRCCE || QXRCNICA || '|'"
                                " || QXRCSERV || QXRCTIPO || QXRCSUBTIPO || QXRCANIO || QXRCNUMEXP FROM DBQXKWRC"),
             QStringLiteral("001014|") + a.codigo(QStringLiteral("SERKW")) + a.codigo(QStringLiteral("TIPKW"))
                 + a.codigo(QStringLiteral("SUBKW")) + a.codigo(QStringLiteral("AÑO")) + QStringLiteral("0"));
    QVERIFY(!i.k.kw->Pantalla(QStringLiteral("FrmRLC")));
    QVERIFY(i.k.barraActiva(QStringLiteral("ACCIO")));
    i.k.u.click(i.k.kw->accion(QStringLiteral("CALID")));
    for (const char *o : {"GRL1(1)", "GRL2(1)", "GRL3(0)", "GRL4(1)", "GRL5(0)", "OptCal(4)"})
        QVERIFY2(i.opcion(QString::fromLatin1(o))->isChecked(), o);
}

// A question unanswered brings the prevention page back; no level keeps the quality page. The
// toolbar stays disabled while nothing is stored.
void TstPersonas::calidadIncompleta()
{
    Inicio i(kSoloAutorizacion);
    for (const char *o : {"GRL1(1)", "GRL2(1)", "GRL4(1)", "GRL5(0)"})
        i.elegir(QString::fromLatin1(o));
    i.k.u.click(QStringLiteral("Boton(2)"));
    i.k.u.click(QStringLiteral("Boton(3)"));
    QCOMPARE(i.e.textos(), QStringList{Carga_Texto(5019)});
    QVERIFY(i.k.u.w<QWidget>(QStringLiteral("FramePrev"))->isVisible());
    QVERIFY(!i.k.barraActiva(QStringLiteral("ACCIO")));
    i.elegir(QStringLiteral("GRL3(0)"));
    i.k.u.click(QStringLiteral("Boton(2)"));
    i.e.msg().limpiar();
    i.k.u.click(QStringLiteral("Boton(3)"));
    QCOMPARE(i.e.textos(), QStringList{Carga_Texto(5019)});
    QVERIFY(i.k.u.w<QWidget>(QStringLiteral("FrameCal"))->isVisible());
    QCOMPARE(i.e.cuenta("BASKW", "SELECT COUNT(*) FROM DBQXKWRC"), 0);
}

// Cancelar stores nothing: the questionnaire opens again at the next start.
void TstPersonas::calidadCancelar()
{
    Inicio i(kSoloAutorizacion);
    i.k.u.click(QStringLiteral("Boton(1)"));
    Accion::Pasar();
    QVERIFY(!i.k.kw->Pantalla(QStringLiteral("FrmRLC")));
    QVERIFY(i.k.barraActiva(QStringLiteral("ACCIO")));
    QCOMPARE(i.e.cuenta("BASKW", "SELECT COUNT(*) FROM DBQXKWRC"), 0);
    Kawira otra(i.e);
    QVERIFY(otra.kw->Pantalla(QStringLiteral("FrmRLC")));
}

// Without a training manager the authorisation follows, the toolbar still disabled.
void TstPersonas::calidadSinAutorizacion()
{
    Inicio i(QString{});
    QVERIFY(i.k.kw->Pantalla(QStringLiteral("FrmRLC")));
    for (const char *o : {"GRL1(0)", "GRL2(0)", "GRL3(0)", "GRL4(0)", "GRL5(0)"})
        i.elegir(QString::fromLatin1(o));
    i.k.u.click(QStringLiteral("Boton(2)"));
    i.elegir(QStringLiteral("OptCal(9)"));
    i.k.u.click(QStringLiteral("Boton(3)"));
    Accion::Pasar();
    QVERIFY(!i.k.kw->Pantalla(QStringLiteral("FrmRLC")));
    QVERIFY(i.k.kw->Pantalla(QStringLiteral("FrmAut")));
    QVERIFY(!i.k.barraActiva(QStringLiteral("ACCIO")));
    QCOMPARE(i.e.valor("BASKW", "SELECT QXRCNICA FROM DBQXKWRC"), QStringLiteral("9"));
}

// In Basque, the notice of an unanswered question, given on the quality page, names the
// prevention page it is on, which then comes to the front.
void TstPersonas::calidadIncompletaEnEuskera()
{
    Inicio i(kSoloAutorizacion, QStringLiteral("E"));
    QVERIFY(i.ok);
    i.k.u.click(QStringLiteral("Boton(2)"));
    i.elegir(QStringLiteral("OptCal(4)"));
    i.k.u.click(QStringLiteral("Boton(3)"));
    const QStringList textos = i.e.textos();
    const bool prevencion = i.k.u.w<QWidget>(QStringLiteral("FramePrev"))->isVisible();
    ModUtil::Fijar_Idioma(1);
    QCOMPARE(textos, QStringList{QStringLiteral("Prebentzio-orriko galdera bakoitzean aukera bat hautatu behar duzu.")});
    QVERIFY(prevencion);
}

void TstPersonas::guardarBaseBloqueada_data()
{
    QTest::addColumn<QString>("pantalla");
    QTest::addColumn<QString>("tabla");
    QTest::addColumn<QString>("boton");
    QTest::newRow("contact person") << "FrmRAc" << "DBQXKWRA" << "Boton(2)";
    QTest::newRow("training manager") << "FrmAut" << "DBQXKWAU" << "Boton(2)";
    QTest::newRow("questionnaire") << "FrmRLC" << "DBQXKWRC" << "Boton(3)";
}

// A store that meets the training database locked by another program, the wait left with
// Cancelar: only the question is shown (the user chose; nothing failed), nothing is stored and
// the screen stays with what was typed; with the file free the same button stores it.
void TstPersonas::guardarBaseBloqueada()
{
    QFETCH(QString, pantalla);
    QFETCH(QString, tabla);
    QFETCH(QString, boton);
    std::unique_ptr<Responsable> r;
    std::unique_ptr<Inicio> i;
    qxtest::Escenario *e = nullptr;
    Kawira *k = nullptr;
    if (pantalla == u"FrmRAc") {
        r = std::make_unique<Responsable>();
        r->rellenar(QStringLiteral("ANE"), QStringLiteral("12345678"), QStringLiteral("Z"), QStringLiteral("943"));
        e = &r->e;
        k = &r->k;
    } else {
        i = std::make_unique<Inicio>(kFilasInicio);
        e = &i->e;
        k = &i->k;
        if (pantalla == u"FrmAut") {
            k->u.click(k->kw->accion(QStringLiteral("AUTOR")));
            k->u.escribir(QStringLiteral("Dato(0)"), QStringLiteral("JUAN PEREZ"));
            k->u.escribir(QStringLiteral("Dato(1)"), QStringLiteral("1234567"));
            k->u.escribir(QStringLiteral("Dato(2)"), QStringLiteral("L"));
            k->u.escribir(QStringLiteral("Dato(3)"), QStringLiteral("943111111"));
        } else {
            k->u.click(k->kw->accion(QStringLiteral("CALID")));
            for (const char *o : {"GRL1(1)", "GRL2(1)", "GRL3(0)", "GRL4(1)", "GRL5(0)"})
                i->elegir(QString::fromLatin1(o));
            k->u.click(QStringLiteral("Boton(2)"));
            i->elegir(QStringLiteral("OptCal(4)"));
        }
    }
    QVERIFY(k->kw->Pantalla(pantalla));
    const QStringList antes = qxtest::Foto(*e, QStringLiteral("BASKW"), {tabla});
    Con_Base_Bloqueada(*e, e->carpeta().base(QStringLiteral("BASKW")), [&] {
        k->u.click(boton);
        Accion::Pasar();
    });
    QVERIFY(k->kw->Pantalla(pantalla));
    QCOMPARE(qxtest::Foto(*e, QStringLiteral("BASKW"), {tabla}), antes);
    e->msg().limpiar();
    e->msg().responder(clsMensaje::No);
    k->u.click(boton);
    Accion::Pasar();
    QVERIFY2(!k->kw->Pantalla(pantalla), qPrintable(e->textos().join(u'|')));
    QVERIFY(qxtest::Foto(*e, QStringLiteral("BASKW"), {tabla}) != antes);
}

void TstPersonas::pegadoConMenu_data()
{
    QTest::addColumn<QString>("pantalla");
    QTest::addColumn<QString>("caja");
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<QString>("teclas");   // before the paste: H Home, A the whole text selected
    QTest::addColumn<QString>("pegado");
    QTest::addColumn<QString>("conMenu");  // the box as the menu's paste leaves it
    QTest::addColumn<QString>("dejado");   // the box once left
    QTest::addColumn<QString>("columna");  // where it is stored, after the table's prefix
    QTest::addColumn<QString>("guardado");
    // How the box is left: for another box, then stored; by the store button pressed from it; or by
    // that button with a box the store needs empty, whose check's message comes first.
    QTest::addColumn<QString>("salida");
    struct Caja {
        const char *caja, *tecleado, *teclas, *pegado, *conMenu, *dejado, *columna, *guardado;
    };
    const Caja cajas[] = {
        {"Dato(0)", "juan perez", "H", "zz", "zzjuan perez", "ZZJUAN PEREZ", "NOMAPE", "ZZJUAN PEREZ"},
        {"Dato(1)", "x7654321", "A", "x1234567", "x1234567", "X1234567", "DNI", "0X1234567"},
        {"Dato(2)", "a", "A", "l", "l", "L", "LETRA", "L"},
        {"Dato(3)", "943111111 ext", "H", "00", "00943111111 ext", "00943111111 EXT", "TFNO", "00943111111 EXT"},
        {"Dato(4)", "943222222 fax", "H", "00", "00943222222 fax", "00943222222 FAX", "FAX", "00943222222 FAX"},
        {"Dato(5)", "JUAN@X.COM", "H", "zz", "zzJUAN@X.COM", "zzjuan@x.com", "EMAIL", "zzjuan@x.com"},
        {"Dato(6)", "calle mayor 1", "H", "zz", "zzcalle mayor 1", "ZZCALLE MAYOR 1", "DIR", "ZZCALLE MAYOR 1"},
    };
    for (const char *pantalla : {"FrmAut", "FrmRAc"}) {
        for (const Caja &c : cajas) {
            for (const char *salida : {"another box", "store", "store, a message first"}) {
                QTest::addRow("%s %s, %s", pantalla, c.caja, salida)
                    << pantalla << c.caja << c.tecleado << c.teclas << c.pegado << c.conMenu << c.dejado
                    << c.columna << c.guardado << QString::fromLatin1(salida);
            }
        }
    }
}

// Each box of the training manager and of the action's contact person: typed, the caret taken
// home (or the text selected), then a paste through the box's own menu, which opens with the text
// as typed: the paste goes where the caret stood, the case is written once the box is left (for
// another box, or for the store button, whose check may tell first of an empty box), and what is
// stored is what the box shows then.
void TstPersonas::pegadoConMenu()
{
    QFETCH(QString, pantalla);
    QFETCH(QString, caja);
    QFETCH(QString, tecleado);
    QFETCH(QString, teclas);
    QFETCH(QString, pegado);
    QFETCH(QString, conMenu);
    QFETCH(QString, dejado);
    QFETCH(QString, columna);
    QFETCH(QString, guardado);
    QFETCH(QString, salida);
    const bool autorizacion = pantalla == u"FrmAut";
    std::unique_ptr<Responsable> r;
    std::unique_ptr<Inicio> i;
    if (autorizacion) {
        i = std::make_unique<Inicio>(kFilasInicio);
        i->k.u.click(i->k.kw->accion(QStringLiteral("AUTOR")));
    } else {
        r = std::make_unique<Responsable>();
    }
    qxtest::Escenario &e = autorizacion ? i->e : r->e;
    Kawira &k = autorizacion ? i->k : r->k;
    QVERIFY(k.kw->Pantalla(pantalla));
    // A foreigner's number, whose letter is L; every box a store needs filled.
    const QStringList tecleados{QStringLiteral("ANE GOIRI"), QStringLiteral("X1234567"), QStringLiteral("L"),
                                QStringLiteral("943111111")};
    for (int n = 0; n < tecleados.size(); ++n)
        k.u.escribir(QStringLiteral("Dato(%1)").arg(n), tecleados.at(n));
    k.u.escribir(caja, tecleado);
    qxtest::Usuario::editar(teclas);
    k.u.pegarConMenu(caja, pegado);
    QCOMPARE(k.u.texto(caja), conMenu);
    QCOMPARE(qxtest::Usuario::enfocado(), caja);
    if (salida == u"another box") {
        k.u.enfocar(caja == u"Dato(4)" ? QStringLiteral("Dato(3)") : QStringLiteral("Dato(4)"));
        QCOMPARE(k.u.texto(caja), dejado);
    } else if (salida.contains(u"message")) {
        // The phone emptied (the name for the phone's own row): the store tells it and the focus
        // goes there, where it is typed again.
        const bool tfno = caja == u"Dato(3)";
        const QString vacia = tfno ? QStringLiteral("Dato(0)") : QStringLiteral("Dato(3)");
        k.u.escribir(vacia, QString());
        k.u.click(caja);
        e.msg().limpiar();
        k.u.click(QStringLiteral("Boton(2)"));
        QCOMPARE(e.textos(), QStringList{Carga_Texto(tfno ? 5101 : 5104)});
        QCOMPARE(k.u.texto(caja), dejado);
        QCOMPARE(qxtest::Usuario::enfocado(), vacia);
        qxtest::Usuario::teclear(tecleados.at(tfno ? 0 : 3));
    }
    e.msg().limpiar();
    e.msg().responder(clsMensaje::No);
    k.u.click(QStringLiteral("Boton(2)"));
    Accion::Pasar();
    QCOMPARE(e.textos(), autorizacion ? QStringList() : QStringList{Carga_Texto(5099)});
    QVERIFY(!k.kw->Pantalla(pantalla));
    const QString tabla = autorizacion ? QStringLiteral("DBQXKWAU") : QStringLiteral("DBQXKWRA");
    const QString prefijo = autorizacion ? QStringLiteral("QXAU") : QStringLiteral("QXRA");
    QCOMPARE(e.valor("BASKW", QStringLiteral("SELECT %1%2 FROM %3").arg(prefijo, columna, tabla)), guardado);
    if (!autorizacion)
        return;
    // Opened again, the box shows what was stored; stored again, nothing changes.
    k.u.click(k.kw->accion(QStringLiteral("AUTOR")));
    QCOMPARE(k.u.texto(caja), columna == u"DNI" ? guardado.mid(1) : guardado);
    const QStringList antes = qxtest::Foto(e, QStringLiteral("BASKW"), {tabla});
    k.u.click(QStringLiteral("Boton(2)"));
    Accion::Pasar();
    QVERIFY(!k.kw->Pantalla(pantalla));
    QCOMPARE(qxtest::Cambios(antes, qxtest::Foto(e, QStringLiteral("BASKW"), {tabla})), QStringList());
}

QX_TEST(TstPersonas)
#include "tst_personas.moc"
