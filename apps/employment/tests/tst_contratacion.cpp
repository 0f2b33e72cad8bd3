// The contracting line's screens as a user goes through them: the project, its contract lists,
// the contract-at-date and later-contract wizards, and what is stored.
#include "Guardados.h"
#include "Zj.h"
#include "apps/employment/contracting/FrmPN2.h"
#include "apps/employment/shell/FrmProy.h"
#include "libs/common/Textos.h"
#include "platform/base/Textos.h"
#include "platform/testsupport/OtraCopia.h"
#include "platform/testsupport/Bloqueo.h"
#include "platform/testsupport/IdaVuelta.h"
#include "libs/employment/ClsIL.h"
#include "platform/ui/GridEX.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <optional>
#include "platform/testsupport/TestMain.h"

using ModUtil::Carga_Texto;
using qxtest::EntidadPrueba;
using zjtest::Zj;
using namespace zj04;

namespace {

// A stored contracting project with complete data, no contracts.
T_clsIL guardado(const Zj &z)
{
    T_clsIL p = zjtest::ProyectoCompleto(1, QStringLiteral("C"), QStringLiteral("CONTRATOS"));
    ClsIL().Graba_Proyecto(z.base(), zj::NUEVO, p);
    return p;
}

// Opens the contracting projects and the first one (or a new one) on screen 1/3.
void abrir(Zj &z, bool nuevo)
{
    z.abrir(3, nuevo, QStringLiteral("FrmPNC1"));
}

// Screen 1/3 of the stored project, then the list of its contracts at date.
void abrirLista(Zj &z)
{
    abrir(z, false);
    z.u.click(QStringLiteral("Boton(0)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPN2")));
}

// The person of a contract at date, complete, on step 1/3.
void persona(Zj &z)
{
    z.u.escribir(QStringLiteral("QXZJ_DNI"), QStringLiteral("12345678"));
    z.u.escribir(QStringLiteral("QXZJ_DNILTR"), QStringLiteral("z"));
    z.u.escribir(QStringLiteral("QXZJ_NOMBRE"), QStringLiteral("miren"));
    z.u.escribir(QStringLiteral("QXZJ_APELLIDO1"), QStringLiteral("etxeberria"));
    z.u.escribir(QStringLiteral("QXZJ_APELLIDO2"), QStringLiteral("goikoetxea"));
    z.fecha(QStringLiteral("QXZJ_FECNAC"), QStringLiteral("15/06/1980"));
    z.u.escribir(QStringLiteral("QXZJ_TIEMDES"), QStringLiteral("0120"));
    z.u.click(QStringLiteral("OpM"));
    z.u.escribir(QStringLiteral("QXZJ_DOMICILIO"), QStringLiteral("kale berria 2"));
    z.u.escribir(QStringLiteral("QXZJ_CP"), QStringLiteral("48020"));
    z.u.escribir(QStringLiteral("QXZJ_MUNICIPIO"), QStringLiteral("48020"));
    z.u.escribir(QStringLiteral("QXZJ_PARENTESCO"), QStringLiteral("ninguno"));
}

// The contract of a contract at date on step 2/3: complete, with its pay.
void contrato(Zj &z, const QString &inicio, const QString &salario, const QString &costes)
{
    z.u.escribir(QStringLiteral("QXZJ_TIPCON"), QStringLiteral("401"));
    z.fecha(QStringLiteral("QXZJ_FECINI"), inicio);
    z.fecha(QStringLiteral("QXZJ_FECFIN"), QStringLiteral("31/08/2004"));
    z.u.escribir(QStringLiteral("QXZJ_CENTRO_DOMICILIO"), QStringLiteral("poligono 3"));
    z.u.escribir(QStringLiteral("QXZJ_CENTRO_CP"), QStringLiteral("48020"));
    z.u.escribir(QStringLiteral("QXZJ_CENTRO_MUNICIPIO"), QStringLiteral("48020"));
    z.u.escribir(QStringLiteral("QXZJ_PUESTO"), QStringLiteral("soldador"));
    z.u.escribir(QStringLiteral("QXZJ_TITACA"), QStringLiteral("06"));
    z.u.escribir(QStringLiteral("QXZJ_TITESP"), QStringLiteral("soldadura"));
    z.u.escribir(QStringLiteral("QXZJ_OCUPACION"), QStringLiteral("762"));
    z.u.escribir(QStringLiteral("QXZJ_GRUCOT"), QStringLiteral("08"));
    z.u.escribir(QStringLiteral("QXZJ_SALARIO"), salario);
    z.u.escribir(QStringLiteral("QXZJ_COSTSS"), costes);
    z.u.enfocar(QStringLiteral("QXZJ_PUESTO"));
}

// A new contract at date typed on the stored project's list through its person and contract
// steps, left on step 2/3.
void nuevoContrato(Zj &z, const QString &inicio, const QString &salario, const QString &costes)
{
    abrirLista(z);
    z.u.click(QStringLiteral("Boton(5)"));
    persona(z);
    z.u.click(QStringLiteral("Boton(0)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPN22")));
    contrato(z, inicio, salario, costes);
}

// The origin of a contract on its last step: a project of this call's year, a natural person.
void origen(Zj &z)
{
    z.u.escribir(QStringLiteral("QXZJ_NOMPRO"), QStringLiteral("taller de empleo"));
    z.u.elegir(QStringLiteral("QXZJ_ANIO_EP"), QStringLiteral("2004"));
    z.u.escribir(QStringLiteral("QXZJ_NIFPRO"), QStringLiteral("12345678"));
    z.u.escribir(QStringLiteral("QXZJ_LETPRO"), QStringLiteral("z"));
    z.u.escribir(QStringLiteral("QXZJ_RAZPRO"), QStringLiteral("ana ruiz"));
    z.u.enfocar(QStringLiteral("QXZJ_NOMPRO"));
}

// A new contract at date of the stored project typed through its person and contract steps, left
// on its origin step.
void contratoEnSuUltimoPaso(Zj &z)
{
    guardado(z);
    nuevoContrato(z, QStringLiteral("01/09/2003"), QStringLiteral("1000"), QStringLiteral("300"));
    z.u.click(QStringLiteral("Boton(0)"));
    origen(z);
}

// A new later contract of the stored project, its step 1/2 typed.
void posteriorEnSuPrimerPaso(Zj &z)
{
    guardado(z);
    abrirLista(z);
    z.u.click(QStringLiteral("Boton(0)"));
    z.u.click(QStringLiteral("Boton(5)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPN31")));
    z.u.escribir(QStringLiteral("QXZJ_TIPCON"), QStringLiteral("401"));
    z.u.escribir(QStringLiteral("QXZJ_COLEC"), QStringLiteral("9"));
    z.u.escribir(QStringLiteral("QXZJ_CNO"), QStringLiteral("761"));
    z.u.escribir(QStringLiteral("QXZJ_MUNI"), QStringLiteral("48020"));
    z.u.enfocar(QStringLiteral("QXZJ_TIPCON"));
}

// A new later contract of the stored project typed through step 1/2, left on its last step.
void posteriorEnSuUltimoPaso(Zj &z)
{
    posteriorEnSuPrimerPaso(z);
    z.u.click(QStringLiteral("Boton(0)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPN32")));
    origen(z);
}

double total(const Zj &z)
{
    return z.e.valor("BASZJ", "SELECT QXZJ_IMPPRE FROM DBQXILPR").toDouble();
}

GridEX *lista(const Zj &z)
{
    auto *l = qobject_cast<FrmPN2 *>(z.pantalla(QStringLiteral("FrmPN2")));
    return l ? l->grid() : nullptr;
}

// A code box's screen with the rest of its data typed: 1/3 of the stored project, step 2/3 of a
// new contract at date or step 1/2 of a new later contract.
void pantallaDeCodigo(Zj &z, const QString &pantalla)
{
    if (pantalla == u"FrmPNC1") {
        guardado(z);
        abrir(z, false);
    } else if (pantalla == u"FrmPN22") {
        guardado(z);
        nuevoContrato(z, QStringLiteral("01/09/2003"), QStringLiteral("1000"), QStringLiteral("300"));
    } else {
        posteriorEnSuPrimerPaso(z);
    }
    QVERIFY(z.pantalla(pantalla));
}

// A code table that cannot be read while it lives: another program holds its database (`base`),
// or, with `tabla`, the table is renamed away and comes back at the end.
class TablaIlegible {
public:
    TablaIlegible(const qxtest::Escenario &e, const QString &base, const QString &tabla)
        : m_e(e), m_base(base), m_tabla(tabla)
    {
        if (tabla.isEmpty()) {
            m_bloqueo.emplace(e.carpeta().base(base));
            ok = m_bloqueo->ok;
        } else {
            ok = e.ejecutar(base, QStringLiteral("ALTER TABLE %1 RENAME TO ILEGIBLE").arg(tabla), {});
        }
    }
    ~TablaIlegible()
    {
        if (!m_tabla.isEmpty())
            m_e.ejecutar(m_base, QStringLiteral("ALTER TABLE ILEGIBLE RENAME TO %1").arg(m_tabla), {});
    }
    bool retenida() const { return m_bloqueo.has_value(); }

    bool ok = false;

private:
    const qxtest::Escenario &m_e;
    QString m_base, m_tabla;
    std::optional<qxtest::Bloqueo> m_bloqueo;
};

// The failures told so far: the lock questions and the data-access error boxes.
int fallos(const qxtest::Escenario &e)
{
    int n = e.errores().count();
    for (const auto &m : e.msg().mostrados())
        n += m.titulo == Textos::Texto_Comun(6, Textos::Letra_Idioma());
    return n;
}

// The other messages shown so far.
QStringList otros(const qxtest::Escenario &e)
{
    QStringList t;
    for (const auto &m : e.msg().mostrados())
        if (m.titulo != Textos::Texto_Comun(6, Textos::Letra_Idioma()))
            t << m.texto;
    return t;
}

} // namespace

class TstContratacion : public QObject {
    Q_OBJECT
private slots:
    void proyectoNuevo();
    void municipioConProvincia_data();
    void municipioConProvincia();
    void importes_data();
    void importes();
    void fechaDeInicio();
    void siguienteDescartaCambios();
    void contratosYTotales();
    void contratoPosterior();
    void nombresEnElBorrador_data();
    void nombresEnElBorrador();
    void origenDelContrato();
    void sinContratoHuerfano();
    void contratoSinPoderLeerElProyecto();
    void sinContratoPosteriorHuerfano();
    void contratoPosteriorConBaseBloqueada();
    void contratosSinPoderLeer_data();
    void contratosSinPoderLeer();
    void codigoSinPoderLeerSeDeja_data();
    void codigoSinPoderLeerSeDeja();
    void codigoSinPoderLeerNoSeGraba_data();
    void codigoSinPoderLeerNoSeGraba();
    void codigoGuardadoSinPoderLeer_data();
    void codigoGuardadoSinPoderLeer();
    void proyectoBorradoPorOtraCopia();
};

// Screen 1/3: a new project goes on only once stored; without contracts it is stored only as not
// validated.
void TstContratacion::proyectoNuevo()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    abrir(z, true);
    QCOMPARE(z.u.w<QLineEdit>(QStringLiteral("QXZJ_ACCI"))->text(), QStringLiteral("C"));
    // Leaving a form nothing was typed in asks nothing.
    z.u.click(QStringLiteral("Boton(1)"));
    QCOMPARE(e.msg().cuenta(), 0);
    QVERIFY(z.zj->findChild<FrmProy *>(QStringLiteral("FrmProy")));
    z.u.click(QStringLiteral("Boton(0)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPNC1")));

    z.u.escribir(QStringLiteral("QXZJ_DENCOR"), QStringLiteral("contratos de soldadura"));
    z.u.click(QStringLiteral("Boton(0)"));
    QCOMPARE(e.msg().ultimo().titulo, Carga_Texto(134));
    QCOMPARE(e.ultimo(), Carga_Texto(267));
    QVERIFY(z.pantalla(QStringLiteral("FrmPNC1")));
    z.u.escribir(QStringLiteral("QXZJ_DNIRESP"), QStringLiteral("12345678"));
    z.u.escribir(QStringLiteral("QXZJ_LETRARESP"), QStringLiteral("z"));
    z.u.escribir(QStringLiteral("QXZJ_RESP"), QStringLiteral("ane lasa"));
    z.u.escribir(QStringLiteral("QXZJ_DOMRES"), QStringLiteral("kale nagusia 1"));
    z.u.escribir(QStringLiteral("QXZJ_CPRES"), QStringLiteral("01002"));
    // Any province for the responsible person.
    z.u.escribir(QStringLiteral("QXZJ_MUNRES"), QStringLiteral("01002"));
    z.u.enfocar(QStringLiteral("QXZJ_RESP"));
    QCOMPARE(z.u.texto(QStringLiteral("PROVINCIA")), QStringLiteral("MIRANDE"));

    e.msg().responder(4);
    z.u.click(QStringLiteral("Boton(2)"));
    QCOMPARE(e.ultimo(), Carga_Texto(195));
    QCOMPARE(z.cuenta("DBQXILPR"), 0);
    QCOMPARE(z.zj->estado().gsModoProyecto, QStringLiteral("NUEVO"));
    e.msg().responder(3);
    z.u.click(QStringLiteral("Boton(2)"));
    QCOMPARE(z.cuenta("DBQXILPR"), 1);
    QCOMPARE(e.valor("BASZJ", "SELECT QXZJ_VALIDADO || QXZJ_ACCI || QXZJ_IN_TIPO || QXZJ_DENCOR FROM DBQXILPR"),
             QStringLiteral("0CCACONTRATOS DE SOLDADURA"));
    QCOMPARE(z.zj->estado().gsModoProyecto, QStringLiteral("MODIFICAR"));
    QCOMPARE(z.zj->estado().glUltimoProyecto, 1);

    // Stored: Siguiente opens the contracts at date, an empty list.
    const int avisos = e.msg().cuenta();
    z.u.click(QStringLiteral("Boton(0)"));
    QCOMPARE(e.msg().cuenta(), avisos);
    QWidget *l = z.pantalla(QStringLiteral("FrmPN2"));
    QVERIFY(l);
    QCOMPARE(lista(z)->filas(), 0);
    QVERIFY(!l->findChild<QPushButton *>(QStringLiteral("Boton(3)"))->isEnabled());
    QVERIFY(!l->findChild<QPushButton *>(QStringLiteral("Boton(4)"))->isEnabled());
    QVERIFY(l->findChild<QPushButton *>(QStringLiteral("Boton(5)"))->isEnabled());
    // Left with Salir, the project's flag is worked out again: still no contract.
    z.u.click(QStringLiteral("Boton(1)"));
    QVERIFY(z.zj->findChild<FrmProy *>(QStringLiteral("FrmProy")));
    QCOMPARE(e.valor("BASZJ", "SELECT QXZJ_VALIDADO FROM DBQXILPR"), QStringLiteral("0"));
}

void TstContratacion::municipioConProvincia_data()
{
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<int>("aviso"); // 0 none
    QTest::addColumn<QString>("nombre");
    QTest::newRow("un 4") << "4" << 331 << "";
    QTest::newRow("otra provincia") << "12345" << 331 << "";
    QTest::newRow("corto") << "480" << 184 << "";
    QTest::newRow("desconocido") << "48999" << 132 << "";
    QTest::newRow("de Vorlena") << "48020" << 0 << "ARRIGORRIA";
    QTest::newRow("vacio") << "" << 0 << "";
}

// The person's municipality: of the province only, checked before its length; the code stays.
void TstContratacion::municipioConProvincia()
{
    QFETCH(QString, codigo);
    QFETCH(int, aviso);
    QFETCH(QString, nombre);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    guardado(z);
    abrirLista(z);
    z.u.click(QStringLiteral("Boton(5)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPN21")));
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_TIEMDES")), QStringLiteral("0"));
    QVERIFY(z.u.w<QRadioButton>(QStringLiteral("OpH"))->isChecked());
    z.u.escribir(QStringLiteral("QXZJ_MUNICIPIO"), QStringLiteral("48020"));
    z.u.enfocar(QStringLiteral("QXZJ_NOMBRE"));
    z.u.escribir(QStringLiteral("QXZJ_MUNICIPIO"), codigo);
    z.u.enfocar(QStringLiteral("QXZJ_NOMBRE"));
    QCOMPARE(e.msg().cuenta(), aviso ? 1 : 0);
    if (aviso) {
        QCOMPARE(e.msg().ultimo().titulo, Carga_Texto(131));
        QCOMPARE(e.ultimo(), Carga_Texto(aviso));
        QTRY_VERIFY(z.u.w(QStringLiteral("QXZJ_MUNICIPIO"))->hasFocus());
        // Refused, the box keeps it: Siguiente does not act.
        z.u.click(QStringLiteral("Boton(0)"));
        QVERIFY(z.pantalla(QStringLiteral("FrmPN21")));
    }
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_MUNICIPIO")), codigo);
    QCOMPARE(z.u.texto(QStringLiteral("MUNICIPIO")), nombre);
}

void TstContratacion::importes_data()
{
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<QString>("mostrado");
    QTest::newRow("vacio") << "" << "0,00";
    QTest::newRow("un decimal") << "12,5" << "12,50";
    QTest::newRow("dos comas") << "1,2,3" << "1,23";
    QTest::newRow("una palabra") << "mil" << "0,00";
    QTest::newRow("punto") << "1.5" << "15,00";
}

// The amount boxes: shown "0,00"; typed, they take digits and one comma, and what they take is
// always an amount, so the screen goes on without a notice; a paste is refused, leaving what was
// typed.
void TstContratacion::importes()
{
    QFETCH(QString, tecleado);
    QFETCH(QString, mostrado);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    guardado(z);
    abrirLista(z);
    z.u.click(QStringLiteral("Boton(5)"));
    z.u.click(QStringLiteral("Boton(0)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPN22")));
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_SALARIO")), QStringLiteral("0,00"));
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_RETRIBUCION")), QStringLiteral("0,00"));
    // Typed, then the same text copied from a text box and pasted over it.
    for (bool pegar : {false, true}) {
        if (pegar && tecleado.isEmpty())
            break;
        if (pegar) {
            z.u.escribir(QStringLiteral("QXZJ_PUESTO"), tecleado);
            qxtest::Usuario::tecla(Qt::Key_A, Qt::ControlModifier);
            qxtest::Usuario::tecla(Qt::Key_C, Qt::ControlModifier);
            z.u.click(QStringLiteral("QXZJ_SALARIO"));
            qxtest::Usuario::tecla(Qt::Key_V, Qt::ControlModifier);
        } else {
            z.u.escribir(QStringLiteral("QXZJ_SALARIO"), tecleado);
        }
        z.u.enfocar(QStringLiteral("QXZJ_COSTSS"));
        QCOMPARE(z.u.texto(QStringLiteral("QXZJ_SALARIO")), mostrado);
    }
    z.u.click(QStringLiteral("Boton(0)"));
    QCOMPARE(e.msg().cuenta(), 0);
    QVERIFY(z.pantalla(QStringLiteral("FrmPN23")));
}

// The pay total as the amounts are left; the start date inside the call's window and not after
// the end date, each asked when the contract is stored.
void TstContratacion::fechaDeInicio()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    guardado(z);
    nuevoContrato(z, QStringLiteral("31/07/2003"), QStringLiteral("1000"), QStringLiteral("300,5"));
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_RETRIBUCION")), QStringLiteral("1.300,50"));
    QCOMPARE(z.u.texto(QStringLiteral("TITULACION")), QStringLiteral("FORMACIÓN PROFESIONAL DE GRADO MEDIO"));
    QCOMPARE(z.u.texto(QStringLiteral("OCUPACION")), QStringLiteral("CALDERERO"));
    QCOMPARE(e.msg().cuenta(), 0);
    // A contribution group of one digit is refused.
    z.u.escribir(QStringLiteral("QXZJ_GRUCOT"), QStringLiteral("8"));
    z.u.enfocar(QStringLiteral("QXZJ_PUESTO"));
    QCOMPARE(e.ultimo(), Carga_Texto(185));
    QVERIFY(z.u.texto(QStringLiteral("GRUPOCOTIZACION")).isEmpty());
    z.u.escribir(QStringLiteral("QXZJ_GRUCOT"), QStringLiteral("08"));
    z.u.enfocar(QStringLiteral("QXZJ_PUESTO"));
    z.u.click(QStringLiteral("Boton(0)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPN23")));
    origen(z);
    // Before August 2003: asked; no brings the start date back and stores nothing.
    e.msg().limpiar();
    e.msg().responder(4);
    z.u.click(QStringLiteral("Boton(0)"));
    QCOMPARE(e.msg().textos(), QStringList{Carga_Texto(329)});
    QVERIFY(z.pantalla(QStringLiteral("FrmPN22")));
    QCOMPARE(z.cuenta("DBQXILDC"), 0);
    // After the end date (31/08/2004): asked (193), and no does the same.
    z.fecha(QStringLiteral("QXZJ_FECINI"), QStringLiteral("01/09/2004"));
    z.u.click(QStringLiteral("Boton(0)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPN23")));
    e.msg().responder(4);
    z.u.click(QStringLiteral("Boton(0)"));
    QCOMPARE(e.msg().textos(), (QStringList{Carga_Texto(329), Carga_Texto(193)}));
    QCOMPARE(e.msg().ultimo().titulo, Carga_Texto(131));
    QVERIFY(z.pantalla(QStringLiteral("FrmPN22")));
    QCOMPARE(z.cuenta("DBQXILDC"), 0);
    z.fecha(QStringLiteral("QXZJ_FECINI"), QStringLiteral("01/08/2003"));
    z.u.click(QStringLiteral("Boton(0)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPN23")));
    z.u.click(QStringLiteral("Boton(0)"));
    QCOMPARE(e.msg().cuenta(), 2);
    QVERIFY(lista(z));
    QCOMPARE(z.cuenta("DBQXILDC"), 1);
    QCOMPARE(e.valor("BASZJ", "SELECT QXZJ_VALIDADO || ' ' || QXZJ_FECINI || ' ' || QXZJ_RETRIBUCION FROM DBQXILDC"),
             QStringLiteral("1 2003-08-01 1300.5"));
}

// Screen 1/3 of a stored project: Siguiente without a change asks nothing; after a change it asks
// 151, no keeps the screen with what was typed, yes drops the change and opens the contracts at
// date, and the project opens again as it is stored.
void TstContratacion::siguienteDescartaCambios()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    guardado(z);
    abrirLista(z);
    QCOMPARE(e.msg().cuenta(), 0);
    z.u.click(QStringLiteral("Boton(1)"));
    QVERIFY(z.zj->findChild<FrmProy *>(QStringLiteral("FrmProy")));
    abrir(z, false);
    z.u.escribir(QStringLiteral("QXZJ_DENCOR"), QStringLiteral("otro nombre"));
    e.msg().responder(4);
    z.u.click(QStringLiteral("Boton(0)"));
    QCOMPARE(e.msg().textos(), QStringList{Carga_Texto(151)});
    QCOMPARE(e.msg().ultimo().titulo, Carga_Texto(277));
    QVERIFY(z.pantalla(QStringLiteral("FrmPNC1")));
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_DENCOR")), QStringLiteral("OTRO NOMBRE"));
    e.msg().responder(3);
    z.u.click(QStringLiteral("Boton(0)"));
    QCOMPARE(e.msg().cuenta(), 2);
    QVERIFY(lista(z));
    QCOMPARE(e.valor("BASZJ", "SELECT QXZJ_DENCOR FROM DBQXILPR"), QStringLiteral("CONTRATOS"));
    QCOMPARE(z.zj->estado().gtProyecto.QXZJ_DENCOR, QStringLiteral("CONTRATOS"));
    z.u.click(QStringLiteral("Boton(1)"));
    QVERIFY(z.zj->findChild<FrmProy *>(QStringLiteral("FrmProy")));
    abrir(z, false);
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_DENCOR")), QStringLiteral("CONTRATOS"));
    z.u.click(QStringLiteral("Boton(1)"));
    QCOMPARE(e.msg().cuenta(), 2);
}

// Contracts at date of 1.300,50 (validated) and 2.000 (not validated): the project's pay total
// follows every save and every delete; a stored contract opens and leaves unchanged.
void TstContratacion::contratosYTotales()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    guardado(z);
    abrirLista(z);
    z.u.click(QStringLiteral("Boton(5)"));
    persona(z);
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_TIEMDES")), QStringLiteral("120"));
    QCOMPARE(z.u.texto(QStringLiteral("PROVINCIA")), QStringLiteral("VORLENA"));
    z.u.click(QStringLiteral("Boton(0)"));
    contrato(z, QStringLiteral("01/09/2003"), QStringLiteral("1000"), QStringLiteral("300,5"));
    z.u.click(QStringLiteral("Boton(0)"));
    origen(z);
    z.u.click(QStringLiteral("Boton(0)"));
    QCOMPARE(e.msg().cuenta(), 0);
    QCOMPARE(lista(z)->filas(), 1);
    QCOMPARE(lista(z)->filaActual(), 1);
    QCOMPARE(lista(z)->colorFondo(1), QColor(128, 255, 128));
    QCOMPARE(total(z), 1300.5);

    // The second, with only its pay: stored not validated after the user's yes.
    z.u.click(QStringLiteral("Boton(5)"));
    z.u.escribir(QStringLiteral("QXZJ_DNI"), QStringLiteral("87654321"));
    z.u.click(QStringLiteral("Boton(0)"));
    z.u.escribir(QStringLiteral("QXZJ_SALARIO"), QStringLiteral("2000"));
    z.u.enfocar(QStringLiteral("QXZJ_COSTSS"));
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_RETRIBUCION")), QStringLiteral("2.000,00"));
    z.u.click(QStringLiteral("Boton(0)"));
    e.msg().responder(3);
    z.u.click(QStringLiteral("Boton(0)"));
    QCOMPARE(e.ultimo(), Carga_Texto(194));
    QVERIFY(lista(z));
    QCOMPARE(lista(z)->filas(), 2);
    QCOMPARE(total(z), 3300.5);
    QCOMPARE(z.zj->estado().gtProyecto.QXZJ_TOTAL, 3300.5);

    // The first opens and is left without a question: its screens show what is stored.
    const int avisos = e.msg().cuenta();
    z.u.celda(QStringLiteral("GridCO"), lista(z)->buscarFila(1, QStringLiteral("12345678")), 1);
    z.u.click(QStringLiteral("Boton(4)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPN21")));
    QVERIFY(z.u.w<QRadioButton>(QStringLiteral("OpM"))->isChecked());
    z.u.click(QStringLiteral("Boton(0)"));
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_RETRIBUCION")), QStringLiteral("1.300,50"));
    QCOMPARE(z.u.texto(QStringLiteral("TIPOCONTRATO")), QStringLiteral("OBRA O SERVICIO DETERMINADO"));
    z.u.click(QStringLiteral("Boton(0)"));
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_NOMPRO")), QStringLiteral("TALLER DE EMPLEO"));
    QCOMPARE(z.u.w<QComboBox>(QStringLiteral("QXZJ_ANIO_EP"))->currentText(), QStringLiteral("2004"));
    z.u.click(QStringLiteral("Boton(1)"));
    QCOMPARE(e.msg().cuenta(), avisos);
    QVERIFY(lista(z));
    QCOMPARE(lista(z)->filaActual(), 1);

    // The second goes: the total is worked out again from what is left.
    z.u.celda(QStringLiteral("GridCO"), lista(z)->buscarFila(1, QStringLiteral("87654321")), 1);
    e.msg().responder(4);
    z.u.click(QStringLiteral("Boton(3)"));
    QCOMPARE(e.ultimo(), Carga_Texto(143));
    QCOMPARE(z.cuenta("DBQXILDC"), 2);
    e.msg().responder(3);
    z.u.click(QStringLiteral("Boton(3)"));
    QCOMPARE(z.cuenta("DBQXILDC"), 1);
    QCOMPARE(lista(z)->filas(), 1);
    QCOMPARE(total(z), 1300.5);
    QCOMPARE(e.valor("BASZJ", "SELECT QXZJ_TOTAL FROM DBQXILPR").toDouble(), 1300.5);

    // Left towards the project, which is now complete with one validated contract.
    z.u.click(QStringLiteral("Boton(2)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPNC1")));
    QCOMPARE(e.valor("BASZJ", "SELECT QXZJ_VALIDADO FROM DBQXILPR"), QStringLiteral("1"));
    QCOMPARE(e.errores().count(), 0);
}

// A later contract typed through its two steps, stored validated, listed with its type, sex and
// target group, reopened unchanged and deleted; the project's pay total is not touched.
void TstContratacion::contratoPosterior()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    guardado(z);
    abrirLista(z);
    z.u.click(QStringLiteral("Boton(0)"));
    QWidget *l = z.pantalla(QStringLiteral("FrmPN2"));
    QVERIFY(l);
    QVERIFY(!l->findChild<QPushButton *>(QStringLiteral("Boton(0)"))->isVisible());
    z.u.click(QStringLiteral("Boton(5)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPN31")));
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_DURA")), QStringLiteral("0"));
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_IMPCON")), QStringLiteral("0,00"));
    z.u.escribir(QStringLiteral("QXZJ_TIPCON"), QStringLiteral("401"));
    z.u.click(QStringLiteral("OpM"));
    z.u.escribir(QStringLiteral("QXZJ_COLEC"), QStringLiteral("9"));
    z.u.enfocar(QStringLiteral("QXZJ_CNO"));
    QCOMPARE(z.u.texto(QStringLiteral("COLECTIVO")), QStringLiteral("OTROS"));
    z.u.escribir(QStringLiteral("QXZJ_COLEC"), QStringLiteral("1"));
    z.u.escribir(QStringLiteral("QXZJ_CNO"), QStringLiteral("761"));
    z.u.escribir(QStringLiteral("QXZJ_DURA"), QStringLiteral("012"));
    z.u.escribir(QStringLiteral("QXZJ_IMPCON"), QStringLiteral("5000"));
    z.u.escribir(QStringLiteral("QXZJ_MUNI"), QStringLiteral("48020"));
    z.u.enfocar(QStringLiteral("QXZJ_TIPCON"));
    QCOMPARE(z.u.texto(QStringLiteral("COLECTIVO")), QStringLiteral("MUJERES"));
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_DURA")), QStringLiteral("12"));
    z.u.click(QStringLiteral("Boton(0)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPN32")));
    origen(z);
    // Target group 1 needs its kind of exclusion: back on step 1/2; no stores nothing.
    e.msg().responder(4);
    z.u.click(QStringLiteral("Boton(0)"));
    QCOMPARE(e.ultimo(), Carga_Texto(194));
    QVERIFY(z.pantalla(QStringLiteral("FrmPN31")));
    QTRY_VERIFY(z.u.w(QStringLiteral("QXZJ_DESC_RIESG"))->hasFocus());
    QCOMPARE(z.cuenta("DBQXILCP"), 0);
    z.u.escribir(QStringLiteral("QXZJ_DESC_RIESG"), QStringLiteral("violencia"));
    z.u.click(QStringLiteral("Boton(0)"));
    const int avisos = e.msg().cuenta();
    z.u.click(QStringLiteral("Boton(0)"));
    QCOMPARE(e.msg().cuenta(), avisos);
    QVERIFY(lista(z));
    QCOMPARE(lista(z)->filas(), 1);
    QCOMPARE(lista(z)->filaActual(), 1);
    QCOMPARE(lista(z)->valor(2).toString(), QStringLiteral("OBRA O SERVICIO DETERMINADO"));
    QCOMPARE(lista(z)->valor(3).toString(), QStringLiteral("Mujer"));
    QCOMPARE(lista(z)->valor(4).toString(), QStringLiteral("MUJERES"));
    QCOMPARE(e.valor("BASZJ", "SELECT QXZJ_VALIDADO || ' ' || QXZJ_DURA || ' ' || QXZJ_IMPCON || ' ' || QXZJ_SEXO"
                              " || ' ' || QXZJ_DESC_RIESG || ' ' || QXZJ_ANIO_EP || ' ' || QXZJ_SUBTIPO_EP FROM DBQXILCP"),
             QStringLiteral("1 12 5000.0 2 VIOLENCIA 2004 IL"));
    QCOMPARE(total(z), 0.0);

    // Reopened and left unchanged: no question.
    z.u.click(QStringLiteral("Boton(4)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPN31")));
    z.u.click(QStringLiteral("Boton(0)"));
    z.u.click(QStringLiteral("Boton(1)"));
    QCOMPARE(e.msg().cuenta(), avisos);
    // A change asks; no keeps the screen.
    z.u.click(QStringLiteral("Boton(4)"));
    z.u.escribir(QStringLiteral("QXZJ_DURA"), QStringLiteral("6"));
    e.msg().responder(4);
    z.u.click(QStringLiteral("Boton(1)"));
    QCOMPARE(e.ultimo(), Carga_Texto(191));
    QVERIFY(z.pantalla(QStringLiteral("FrmPN31")));
    e.msg().responder(3);
    z.u.click(QStringLiteral("Boton(1)"));
    QVERIFY(lista(z));
    QCOMPARE(e.valor("BASZJ", "SELECT QXZJ_DURA FROM DBQXILCP"), QStringLiteral("12"));

    // Back to the contracts at date, then to the project: complete with a validated later contract.
    z.u.click(QStringLiteral("Boton(2)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPN2"))->findChild<QPushButton *>(QStringLiteral("Boton(0)"))->isVisible());
    z.u.click(QStringLiteral("Boton(1)"));
    QCOMPARE(e.valor("BASZJ", "SELECT QXZJ_VALIDADO FROM DBQXILPR"), QStringLiteral("1"));
    // Deleted from its list.
    abrirLista(z);
    z.u.click(QStringLiteral("Boton(0)"));
    e.msg().responder(3);
    z.u.click(QStringLiteral("Boton(3)"));
    QCOMPARE(z.cuenta("DBQXILCP"), 0);
    QCOMPARE(lista(z)->filas(), 0);
    QCOMPARE(e.errores().count(), 0);
}

void TstContratacion::nombresEnElBorrador_data()
{
    QTest::addColumn<QString>("pantalla");
    QTest::addColumn<QString>("buscar");
    QTest::addColumn<QString>("titulo"); // the title picked in the search; empty: the code's first row
    QTest::addColumn<QStringList>("cajas");
    QTest::addColumn<QString>("ocupacion");
    const QStringList aFecha{"QXZJ_TIPCON/TIPOCONTRATO", "QXZJ_CENTRO_MUNICIPIO/MUNICIPIO", "QXZJ_TITACA/TITULACION",
                             "QXZJ_OCUPACION/OCUPACION", "QXZJ_GRUCOT/GRUPOCOTIZACION"};
    const QStringList posterior{"QXZJ_TIPCON/TIPOCONTRATO", "QXZJ_COLEC/COLECTIVO", "QXZJ_CNO/OCUPACION",
                                "QXZJ_MUNI/MUNICIPIO"};
    QTest::newRow("contract at date, chosen") << "FrmPN22" << "Boton(6)" << "" << aFecha
                                              << "430 - AUXILIAR ADMINISTRATIVO";
    QTest::newRow("later contract, chosen") << "FrmPN31" << "Boton(4)" << "" << posterior
                                            << "430 - AUXILIAR ADMINISTRATIVO";
    // A code of several titles, typed or picked on another of its titles: named by its first title.
    QTest::newRow("later contract, typed") << "FrmPN31" << "" << "" << posterior << "761 - OXICORTADOR";
    QTest::newRow("contract at date, another title chosen") << "FrmPN22" << "Boton(6)" << "SOLDADOR" << aFecha
                                                            << "761 - OXICORTADOR";
    QTest::newRow("later contract, another title chosen") << "FrmPN31" << "Boton(4)" << "COCINERO" << posterior
                                                          << "501 - AYUDANTE DE COCINA";
}

// The occupation, chosen in its search or typed, and every other code beside its name, read the
// same on the contract's screen, on that screen reopened and in the project's draft. The
// occupations' rows stand in another order than their titles.
void TstContratacion::nombresEnElBorrador()
{
    QFETCH(QString, pantalla);
    QFETCH(QString, buscar);
    QFETCH(QString, titulo);
    QFETCH(QStringList, cajas);
    QFETCH(QString, ocupacion);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    QVERIFY(zjtest::Ocupaciones_En_Otro_Orden(e));
    Zj z(e);
    const bool aFecha = pantalla == u"FrmPN22";
    if (aFecha) {
        guardado(z);
        nuevoContrato(z, QStringLiteral("01/09/2003"), QStringLiteral("1000"), QStringLiteral("300"));
    } else {
        posteriorEnSuPrimerPaso(z);
    }
    if (!buscar.isEmpty())
        z.elegirOcupacion(buscar, ocupacion.left(3), titulo);
    const QStringList nombres = z.nombres(pantalla, cajas);
    QVERIFY2(nombres.contains(ocupacion), qPrintable(nombres.join(u'|')));
    z.u.click(QStringLiteral("Boton(0)"));
    origen(z);
    z.u.click(QStringLiteral("Boton(0)"));
    QVERIFY(lista(z));
    QCOMPARE(lista(z)->filas(), 1);

    // Reopened: its codes are looked up again and show the same names.
    z.u.click(QStringLiteral("Boton(4)"));
    if (aFecha)
        z.u.click(QStringLiteral("Boton(0)"));
    QCOMPARE(z.nombres(pantalla, cajas), nombres);
    z.u.click(QStringLiteral("Boton(1)"));
    QVERIFY(lista(z));
    QCOMPARE(e.msg().cuenta(), 0);

    z.u.click(QStringLiteral("Boton(1)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmProy")));
    const QString borrador = z.borrador();
    for (const QString &n : nombres)
        QVERIFY2(borrador.contains(n), qPrintable(n + QStringLiteral(" / ") + borrador));
    QCOMPARE(e.errores().count(), 0);
}

// The origin screen: the years of the entity's earlier files and their numbers, the letter of the
// executing entity, and the applicant copied as the executing entity.
void TstContratacion::origenDelContrato()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    for (int numero : {15, 7})
        QVERIFY(e.ejecutar("BASZJ", "INSERT INTO Expedientes VALUES (?, ?, '9', '12', 'IL', '2003', ?)",
                           {EntidadPrueba::NIF, EntidadPrueba::DISCRIMI, numero}));
    Zj z(e);
    guardado(z);
    abrirLista(z);
    z.u.click(QStringLiteral("Boton(5)"));
    z.u.click(QStringLiteral("Boton(0)"));
    z.u.click(QStringLiteral("Boton(0)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPN23")));
    auto *anio = z.u.w<QComboBox>(QStringLiteral("QXZJ_ANIO_EP"));
    QCOMPARE(anio->count(), 2);
    QCOMPARE(anio->currentIndex(), -1);
    QCOMPARE(z.u.texto(QStringLiteral("RUTAEXP")), QStringLiteral("9/12/IL"));
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_NUMEXP_EP")), QStringLiteral("0"));
    z.u.elegir(QStringLiteral("QXZJ_ANIO_EP"), QStringLiteral("2003"));
    auto *numeros = z.u.w<QComboBox>(QStringLiteral("QXZJ_NUMEXP_EP_C"));
    QVERIFY(qxtest::Usuario::Visible(numeros) && numeros->isVisible());
    QVERIFY(!z.u.w(QStringLiteral("QXZJ_NUMEXP_EP"))->isVisible());
    QCOMPARE(numeros->count(), 2);
    QCOMPARE(numeros->currentIndex(), 0);
    const QString primero = numeros->currentText();

    // With a legal form the number takes no letter; the letter alone is checked as a DNI's.
    z.u.escribir(QStringLiteral("QXZJ_FJUPRO"), QStringLiteral("B"));
    z.u.escribir(QStringLiteral("QXZJ_NIFPRO"), QStringLiteral("12345678"));
    z.u.escribir(QStringLiteral("QXZJ_LETPRO"), QStringLiteral("Z"));
    z.u.enfocar(QStringLiteral("QXZJ_RAZPRO"));
    QCOMPARE(e.msg().cuenta(), 0);
    z.u.enfocar(QStringLiteral("QXZJ_NIFPRO"));
    z.u.enfocar(QStringLiteral("QXZJ_RAZPRO"));
    QCOMPARE(e.ultimo(), Carga_Texto(192));
    QVERIFY(z.u.texto(QStringLiteral("QXZJ_LETPRO")).isEmpty());

    // The applicant as the executing entity.
    z.u.click(QStringLiteral("Boton(3)"));
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_NIFPRO")), EntidadPrueba::NIF);
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_RAZPRO")), z.zj->estado().sesion.entidad.DG_RAZSOCIAL);
    QCOMPARE(z.u.w<QLineEdit>(QStringLiteral("QXZJ_DISPRO"))->text(), EntidadPrueba::DISCRIMI);
    // Back and forth, the year and number chosen stay.
    z.u.click(QStringLiteral("Boton(2)"));
    z.u.click(QStringLiteral("Boton(0)"));
    QCOMPARE(z.zj->estado().gtContratoFecha.QXZJ_NUMEXP_EP, primero);
    QCOMPARE(z.u.w<QComboBox>(QStringLiteral("QXZJ_ANIO_EP"))->currentText(), QStringLiteral("2003"));
    QCOMPARE(z.u.w<QComboBox>(QStringLiteral("QXZJ_NUMEXP_EP_C"))->currentText(), primero);
}

// A project deleted meanwhile by another copy of the program: the contract is not stored alone,
// the user is told, and the screen keeps what was typed.
void TstContratacion::sinContratoHuerfano()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    contratoEnSuUltimoPaso(z);
    QVERIFY(e.ejecutar("BASZJ", "DELETE FROM DBQXILPR", {}));
    e.msg().limpiar();
    z.u.click(QStringLiteral("Boton(0)"));
    QCOMPARE(e.textos(), QStringList{Textos::Texto_Comun(41, QStringLiteral("C"))});
    QCOMPARE(z.cuenta("DBQXILDC"), 0);
    QVERIFY(z.pantalla(QStringLiteral("FrmPN23")));
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_NOMPRO")), QStringLiteral("TALLER DE EMPLEO"));
}

// The same store with the employment database locked, Cancelar answered: the project cannot be
// read, so it is not told deleted; nothing is stored, the screen keeps what was typed.
void TstContratacion::contratoSinPoderLeerElProyecto()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    contratoEnSuUltimoPaso(z);
    e.msg().limpiar();
    {
        qxtest::Bloqueo bloqueo(e.carpeta().base(QStringLiteral("BASZJ")));
        QVERIFY(bloqueo.ok);
        e.msg().responder({clsMensaje::Cancelar, clsMensaje::Aceptar});
        z.u.click(QStringLiteral("Boton(0)"));
        QVERIFY(!e.textos().contains(Textos::Texto_Comun(41, Textos::Letra_Idioma())));
        QCOMPARE(e.msg().mostrados().first().titulo, Textos::Texto_Comun(6, Textos::Letra_Idioma()));
    }
    QCOMPARE(z.cuenta("DBQXILDC"), 0);
    QVERIFY(z.pantalla(QStringLiteral("FrmPN23")));
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_NOMPRO")), QStringLiteral("TALLER DE EMPLEO"));
}

// A later contract of a project another copy of the program deleted meanwhile: it is not stored
// alone, the user is told, and the screen keeps what was typed: the entity's next project,
// numbered 1 again, finds no contract of it.
void TstContratacion::sinContratoPosteriorHuerfano()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    posteriorEnSuUltimoPaso(z);
    QVERIFY(e.ejecutar("BASZJ", "DELETE FROM DBQXILPR", {}));
    e.msg().limpiar();
    z.u.click(QStringLiteral("Boton(0)"));
    QCOMPARE(e.textos(), QStringList{Textos::Texto_Comun(41, QStringLiteral("C"))});
    QCOMPARE(e.msg().ultimo().titulo, Textos::Texto_Comun(40, QStringLiteral("C")));
    QCOMPARE(z.cuenta("DBQXILCP"), 0);
    QVERIFY(z.pantalla(QStringLiteral("FrmPN32")));
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_NOMPRO")), QStringLiteral("TALLER DE EMPLEO"));
    QCOMPARE(z.zj->estado().gtContratoPosterior.QXZJ_CNO, QStringLiteral("761"));
    QCOMPARE(e.errores().count(), 0);
    const auto nuevo = ClsIL().Inicializa_Proyecto(EntidadPrueba::NIF, EntidadPrueba::DISCRIMI, z.base(),
                                                   QStringLiteral("9"), QStringLiteral("12"), QStringLiteral("IL"),
                                                   QStringLiteral("C"), QStringLiteral("2004"));
    QVERIFY(nuevo);
    QCOMPARE(nuevo->QXZJ_IDPRO, 1);
}

// A later contract stored while another program holds the database locked: after the wait the
// user is asked, and on Cancelar nothing is stored, nothing more is told, and the screen keeps
// what was typed.
void TstContratacion::contratoPosteriorConBaseBloqueada()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    posteriorEnSuUltimoPaso(z);
    qxtest::Bloqueo bloqueo(z.base());
    QVERIFY(bloqueo.ok);
    e.msg().limpiar();
    e.msg().responder(clsMensaje::Cancelar);
    z.u.click(QStringLiteral("Boton(0)"));
    bloqueo.soltar();
    QCOMPARE(e.msg().cuenta(), 1);
    QCOMPARE(e.msg().ultimo().titulo, Textos::Texto_Comun(6, QStringLiteral("C")));
    QCOMPARE(e.errores().count(), 0);
    QCOMPARE(z.cuenta("DBQXILCP"), 0);
    QVERIFY(z.pantalla(QStringLiteral("FrmPN32")));
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_NOMPRO")), QStringLiteral("TALLER DE EMPLEO"));
}

void TstContratacion::contratosSinPoderLeer_data()
{
    QTest::addColumn<QString>("desde");      // "" screen 1/3, else the contract list "FrmPNC1" or "FrmPN2"
    QTest::addColumn<QString>("boton");      // the button pressed there
    QTest::addColumn<QList<int>>("bloqueo"); // the lock question's answers; none: the table gone
    QTest::addColumn<QString>("llega");      // the screen shown after
    const QList<int> cancelar{clsMensaje::Cancelar};
    const QList<int> reintentar{clsMensaje::Reintentar, clsMensaje::Cancelar};
    QTest::newRow("Grabar 1/3, table unreadable") << "" << "Boton(2)" << QList<int>() << "FrmPNC1";
    QTest::newRow("Grabar 1/3, file held") << "" << "Boton(2)" << cancelar << "FrmPNC1";
    QTest::newRow("Salir of the list, table unreadable") << "FrmPNC1" << "Boton(1)" << QList<int>() << "FrmProy";
    QTest::newRow("Salir of the list, file held") << "FrmPNC1" << "Boton(1)" << cancelar << "FrmProy";
    QTest::newRow("Salir of the list, file held, retried") << "FrmPNC1" << "Boton(1)" << reintentar << "FrmProy";
    QTest::newRow("Anterior of the list, table unreadable") << "FrmPNC1" << "Boton(2)" << QList<int>() << "FrmPNC1";
    QTest::newRow("Anterior of the list, file held") << "FrmPNC1" << "Boton(2)" << cancelar << "FrmPNC1";
    QTest::newRow("Salir of the later contracts, table unreadable")
        << "FrmPN2" << "Boton(1)" << QList<int>() << "FrmProy";
    QTest::newRow("Salir of the later contracts, file held") << "FrmPN2" << "Boton(1)" << cancelar << "FrmProy";
}

// A validated project whose later contracts cannot be read: told once (by the lock question, or
// by the error box; a retry asks again), nothing is asked about its contracts, and the stored
// flag stays validated. Grabar on screen 1/3 stores nothing and the screen stays; the contract
// list is left by Salir and Anterior all the same.
void TstContratacion::contratosSinPoderLeer()
{
    QFETCH(QString, desde);
    QFETCH(QString, boton);
    QFETCH(QList<int>, bloqueo);
    QFETCH(QString, llega);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    T_clsIL p = guardado(z);
    p.QXZJ_VALIDADO = true;
    QVERIFY(ClsIL().Graba_Proyecto(z.base(), zj::Modificar, p));
    QVERIFY(e.ejecutar("BASZJ", "INSERT INTO DBQXILCP (QXZJ_NIF, QXZJ_DISCRIMI, QXZJ_SUBTIPO, QXZJ_IDPRO, QXZJ_IDCON,"
                                " QXZJ_VALIDADO) VALUES (?, ?, 'IL', 1, 1, 1)",
                       {EntidadPrueba::NIF, EntidadPrueba::DISCRIMI}));
    if (desde.isEmpty()) {
        abrir(z, false);
    } else {
        abrirLista(z);
        if (desde == u"FrmPN2")
            z.u.click(QStringLiteral("Boton(0)"));
        QCOMPARE(lista(z)->filas(), desde == u"FrmPN2" ? 1 : 0);
    }
    e.msg().limpiar();
    {
        std::optional<qxtest::Bloqueo> retenida;
        if (!bloqueo.isEmpty()) {
            retenida.emplace(z.base());
            QVERIFY(retenida->ok);
            for (int respuesta : bloqueo)
                e.msg().responder(respuesta);
        } else {
            QVERIFY(e.ejecutar("BASZJ", "ALTER TABLE DBQXILCP RENAME TO ILEGIBLE", {}));
        }
        z.u.click(boton);
    }
    QCOMPARE(e.msg().cuenta() + e.errores().count(), bloqueo.isEmpty() ? 1 : bloqueo.size());
    for (const auto &m : e.msg().mostrados())
        QCOMPARE(m.titulo, Textos::Texto_Comun(6, QStringLiteral("C")));
    QCOMPARE(e.msg().pendientes(), 0);
    if (bloqueo.isEmpty())
        QVERIFY(e.ejecutar("BASZJ", "ALTER TABLE ILEGIBLE RENAME TO DBQXILCP", {}));
    QCOMPARE(e.valor("BASZJ", "SELECT QXZJ_VALIDADO FROM DBQXILPR"), QStringLiteral("1"));
    QCOMPARE(z.zj->estado().gtProyecto.QXZJ_VALIDADO, true);
    if (llega == u"FrmProy")
        QVERIFY(z.zj->findChild<FrmProy *>(QStringLiteral("FrmProy")));
    else
        QVERIFY(z.pantalla(llega));
    QVERIFY(!z.pantalla(QStringLiteral("FrmPN2")));
}

void TstContratacion::codigoSinPoderLeerSeDeja_data()
{
    QTest::addColumn<QString>("pantalla");
    QTest::addColumn<QString>("caja");
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("tabla"); // renamed away; empty: the database held, Cancelar answered
    QTest::addColumn<QString>("boton"); // the way out
    QTest::addColumn<int>("pregunta");  // the leave question, answered yes; 0: none
    QTest::addColumn<QString>("llega");
    QTest::addColumn<int>("fallosDeLlegada"); // what the screen reached could not read, told by it
    QTest::addColumn<bool>("real");           // the messages shown for real, modal
    QTest::newRow("municipality of the project, auxiliary database held, Salir")
        << "FrmPNC1" << "QXZJ_MUNRES" << "01002" << "BASAX" << "" << "Boton(1)" << 151 << "FrmProy" << 0 << false;
    QTest::newRow("municipality of the project, auxiliary database held, Salir, messages shown for real")
        << "FrmPNC1" << "QXZJ_MUNRES" << "01002" << "BASAX" << "" << "Boton(1)" << 151 << "FrmProy" << 0 << true;
    QTest::newRow("municipality of the project, table gone, Siguiente")
        << "FrmPNC1" << "QXZJ_MUNRES" << "01002" << "BASAX" << "DBQXMUNI" << "Boton(0)" << 151 << "FrmPN2" << 0
        << false;
    QTest::newRow("contract type of a contract at date, table gone, Anterior")
        << "FrmPN22" << "QXZJ_TIPCON" << "402" << "BASZJ" << "Tabla_Tipo_Contrato" << "Boton(2)" << 0 << "FrmPN21"
        << 0 << false;
    QTest::newRow("contract type of a contract at date, table gone, Salir")
        << "FrmPN22" << "QXZJ_TIPCON" << "402" << "BASZJ" << "Tabla_Tipo_Contrato" << "Boton(1)" << 191 << "FrmPN2"
        << 0 << false;
    // The later contracts' list shows the target groups' names: it says it could not be read.
    QTest::newRow("target group of a later contract, table gone, Salir")
        << "FrmPN31" << "QXZJ_COLEC" << "3" << "BASZJ" << "Tabla_Colectivos_Contratos_IL" << "Boton(1)" << 191
        << "FrmPN2" << 1 << false;
    QTest::newRow("occupation of a later contract, auxiliary database held, Salir")
        << "FrmPN31" << "QXZJ_CNO" << "762" << "BASAX" << "" << "Boton(1)" << 191 << "FrmPN2" << 0 << false;
}

// A code typed into its box while its table cannot be read, then the screen's way out clicked:
// the failure is told once (the lock question or the error box), no notice of a wrong code, the
// leave question as always, and the one click leaves the screen; nothing is stored.
void TstContratacion::codigoSinPoderLeerSeDeja()
{
    QFETCH(QString, pantalla);
    QFETCH(QString, caja);
    QFETCH(QString, codigo);
    QFETCH(QString, base);
    QFETCH(QString, tabla);
    QFETCH(QString, boton);
    QFETCH(int, pregunta);
    QFETCH(QString, llega);
    QFETCH(int, fallosDeLlegada);
    QFETCH(bool, real);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    pantallaDeCodigo(z, pantalla);
    const QStringList antes = qxtest::Foto(e, QStringLiteral("BASZJ"), zjtest::kTablas);
    e.msg().limpiar();
    {
        TablaIlegible ilegible(e, base, tabla);
        QVERIFY(ilegible.ok);
        if (ilegible.retenida())
            e.msg().responder(clsMensaje::Cancelar);
        if (pregunta)
            e.msg().responder(3);
        z.u.escribir(caja, codigo);
        std::optional<MensajesPrueba::Reales> reales;
        if (real)
            reales.emplace();
        z.u.click(boton);
        if (real)
            QVERIFY(QTest::qWaitForWindowActive(z.zj));
        QCOMPARE(fallos(e), 1 + fallosDeLlegada);
        QCOMPARE(otros(e), pregunta ? QStringList{Carga_Texto(pregunta)} : QStringList{});
        QCOMPARE(e.msg().pendientes(), 0);
        QVERIFY(!z.pantalla(pantalla));
        if (llega == u"FrmProy")
            QVERIFY(z.zj->findChild<FrmProy *>(QStringLiteral("FrmProy")));
        else
            QVERIFY(z.pantalla(llega));
    }
    QCOMPARE(qxtest::Foto(e, QStringLiteral("BASZJ"), zjtest::kTablas), antes);
}

void TstContratacion::codigoSinPoderLeerNoSeGraba_data()
{
    QTest::addColumn<QString>("pantalla");
    QTest::addColumn<QString>("caja");
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<QString>("descripcion");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("tabla"); // renamed away; empty: the database held, Cancelar answered
    QTest::addColumn<QString>("otra");  // the box clicked next
    QTest::addColumn<QString>("grabar"); // the screen whose button stores the record
    QTest::newRow("municipality of the project, auxiliary database held")
        << "FrmPNC1" << "QXZJ_MUNRES" << "01002" << "MUNICIPIO" << "BASAX" << "" << "QXZJ_RESP" << "FrmPNC1";
    QTest::newRow("municipality of the project, table gone")
        << "FrmPNC1" << "QXZJ_MUNRES" << "01002" << "MUNICIPIO" << "BASAX" << "DBQXMUNI" << "QXZJ_RESP"
        << "FrmPNC1";
    QTest::newRow("contract type of a contract at date, table gone")
        << "FrmPN22" << "QXZJ_TIPCON" << "402" << "TIPOCONTRATO" << "BASZJ" << "Tabla_Tipo_Contrato"
        << "QXZJ_PUESTO" << "FrmPN23";
    QTest::newRow("target group of a later contract, table gone")
        << "FrmPN31" << "QXZJ_COLEC" << "3" << "COLECTIVO" << "BASZJ" << "Tabla_Colectivos_Contratos_IL"
        << "QXZJ_DESC_RIESG" << "FrmPN32";
}

// A code typed while its table cannot be read, its box left: told once, the focus goes where the
// user sent it, the description empty. The record's store judges the code again: told once more,
// nothing stored, validated or not, and the storing screen stays.
void TstContratacion::codigoSinPoderLeerNoSeGraba()
{
    QFETCH(QString, pantalla);
    QFETCH(QString, caja);
    QFETCH(QString, codigo);
    QFETCH(QString, descripcion);
    QFETCH(QString, base);
    QFETCH(QString, tabla);
    QFETCH(QString, otra);
    QFETCH(QString, grabar);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    pantallaDeCodigo(z, pantalla);
    const QStringList antes = qxtest::Foto(e, QStringLiteral("BASZJ"), zjtest::kTablas);
    e.msg().limpiar();
    {
        TablaIlegible ilegible(e, base, tabla);
        QVERIFY(ilegible.ok);
        if (ilegible.retenida())
            e.msg().responder({clsMensaje::Cancelar, clsMensaje::Cancelar});
        z.u.escribir(caja, codigo);
        z.u.enfocar(otra);
        QCOMPARE(fallos(e), 1);
        QCOMPARE(qxtest::Usuario::enfocado(), otra);
        QVERIFY(z.u.texto(descripcion).isEmpty());
        QCOMPARE(z.u.texto(caja), codigo);
        if (grabar != pantalla) {
            z.u.click(QStringLiteral("Boton(0)"));
            QVERIFY(z.pantalla(grabar));
            origen(z);
        }
        z.u.click(grabar == u"FrmPNC1" ? QStringLiteral("Boton(2)") : QStringLiteral("Boton(0)"));
        QCOMPARE(fallos(e), 2);
        QCOMPARE(otros(e), QStringList{});
        QCOMPARE(e.msg().pendientes(), 0);
        QVERIFY(z.pantalla(grabar));
    }
    QCOMPARE(qxtest::Foto(e, QStringLiteral("BASZJ"), zjtest::kTablas), antes);
    QCOMPARE(z.zj->estado().gsModoProyecto, QStringLiteral("MODIFICAR"));
}

void TstContratacion::codigoGuardadoSinPoderLeer_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("tabla"); // renamed away; empty: the database held, Cancelar answered
    QTest::newRow("auxiliary database held") << "BASAX" << "";
    QTest::newRow("table gone") << "BASAX" << "DBQXMUNI";
}

// The stored project opened while its municipality's table cannot be read: told once as the
// screen shows, the focus stays where the screen puts it, and Salir leaves asking nothing.
void TstContratacion::codigoGuardadoSinPoderLeer()
{
    QFETCH(QString, base);
    QFETCH(QString, tabla);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    guardado(z);
    const QStringList antes = qxtest::Foto(e, QStringLiteral("BASZJ"), zjtest::kTablas);
    e.msg().limpiar();
    {
        TablaIlegible ilegible(e, base, tabla);
        QVERIFY(ilegible.ok);
        if (ilegible.retenida())
            e.msg().responder(clsMensaje::Cancelar);
        abrir(z, false);
        QCOMPARE(fallos(e), 1);
        QCOMPARE(otros(e), QStringList{});
        QCOMPARE(qxtest::Usuario::enfocado(), QStringLiteral("QXZJ_DENCOR"));
        QCOMPARE(z.u.texto(QStringLiteral("QXZJ_MUNRES")), QStringLiteral("48020"));
        QVERIFY(z.u.texto(QStringLiteral("MUNICIPIO")).isEmpty());
        z.u.click(QStringLiteral("QXZJ_MUNRES"));
        z.u.click(QStringLiteral("Boton(1)"));
        QCOMPARE(fallos(e), 1);
        QCOMPARE(otros(e), QStringList{});
        QVERIFY(z.zj->findChild<FrmProy *>(QStringLiteral("FrmProy")));
        QVERIFY(!z.pantalla(QStringLiteral("FrmPNC1")));
    }
    QCOMPARE(qxtest::Foto(e, QStringLiteral("BASZJ"), zjtest::kTablas), antes);
}

// A stored project another copy of the program deleted, with its contracts, while its screen 1/3
// was open: Grabar does not store it again; the user is told once and the screen keeps what was
// typed.
void TstContratacion::proyectoBorradoPorOtraCopia()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    guardado(z);
    abrir(z, false);
    z.u.escribir(QStringLiteral("QXZJ_DENCOR"), QStringLiteral("contratos borrados"));
    qxtest::Grabar_Lo_Borrado(
        e,
        [&] { return zjtest::Borrar_Proyecto(z.base(), 1); },
        [&] {
            e.msg().responder({3, 3, 3});
            z.u.click(QStringLiteral("Boton(2)"));
        });
    QCOMPARE(z.cuenta("DBQXILPR"), 0);
    QVERIFY(z.pantalla(QStringLiteral("FrmPNC1")));
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_DENCOR")), QStringLiteral("CONTRATOS BORRADOS"));
    QCOMPARE(z.zj->estado().gsModoProyecto, QStringLiteral("MODIFICAR"));
}

QX_TEST(TstContratacion)
#include "tst_contratacion.moc"
