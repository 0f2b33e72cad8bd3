// The five pages of a project, their dialogs and checks, and a project taken from the list
// through every page to its validation, its draft and its deletion.
#include "apps/infrastructure/tests/Apoyo.h"
#include "libs/common/Textos.h"
#include "platform/base/Textos.h"
#include "platform/testsupport/Bloqueo.h"
#include "platform/testsupport/IdaVuelta.h"
#include "platform/testsupport/OtraCopia.h"
#include "platform/testsupport/PdfText.h"
#include "platform/testsupport/TestMain.h"
#include "platform/ui/clsMensaje.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using ModUtil::Carga_Texto;
using jz::Arranque;
using jz::EnDialogo;
using jz::Hasta;
using jz::kCompleto;
using jz::SqlJZ;
using qxtest::EntidadPrueba;

namespace {

// Project 1's item of 1.000 and its other aid.
const char *const kItemYAyuda =
    "INSERT INTO DBQX70HS VALUES ('%1', '%2', '70', 1, '1101', 1000, 0, 1000);"
    "INSERT INTO DBQX70OA (QXOANIF, QXOADISCRIMI, QXOASUBTIPO, QXOAIDPRO, QXOAIDOAY, QXOAANIO, QXOAPROG,"
    " QXOAIMP_SOL, QXOAIMP_CON) VALUES ('%1', '%2', '70', 1, 1, '2003', 'LEADER', 300, 200);"
    "UPDATE DBQX70PR SET QXPRIMPHS = 1000;";

// A new project of that description with its type and category chosen, on page 1.
void Nuevo_Albergue(Arranque &a, const QString &descripcion)
{
    a.Nuevo_Proyecto(descripcion);
    a.u.elegir(QStringLiteral("TIPO"), QStringLiteral("Infraestructuras turísticas"));
    a.u.elegir(QStringLiteral("CATEGORIA"), QStringLiteral("Alojamientos y albergues"));
}

// An item through the item dialog of page 2.
void Item(Arranque &a, const QString &hecho, const QString &imp2004, const QString &imp2005)
{
    EnDialogo([=](QWidget *d) {
        qxtest::Usuario du(d);
        if (!hecho.isEmpty())
            du.elegir(QStringLiteral("HECHO"), hecho);
        du.escribir(QStringLiteral("QXPRIMP2004"), imp2004);
        du.escribir(QStringLiteral("QXPRIMP2005"), imp2005);
        du.click(QStringLiteral("Boton(0)"));
    });
    a.u.click(QStringLiteral("Boton(5)"));
}

// A new other aid of the programme given through the dialog of page 4.
void Ayuda(Arranque &a, const QString &programa)
{
    EnDialogo([=](QWidget *d) {
        qxtest::Usuario du(d);
        du.escribir(QStringLiteral("QXOAANIO"), QStringLiteral("2003"));
        du.escribir(QStringLiteral("QXOAPROG"), programa);
        du.escribir(QStringLiteral("QXOAIMP_SOL"), QStringLiteral("300"));
        du.escribir(QStringLiteral("QXOAIMP_CON"), QStringLiteral("200"));
        du.click(QStringLiteral("Boton(0)"));
    });
    a.u.click(QStringLiteral("Boton(15)"));
}

// Whatever modal dialog opens while it lives is named and left as a person leaves it, so a click
// that must open none never waits for one.
struct SinDialogo {
    SinDialogo()
    {
        vigia.setInterval(10);
        QObject::connect(&vigia, &QTimer::timeout, [this] {
            if (QWidget *d = QApplication::activeModalWidget()) {
                abierto << d->objectName();
                qxtest::Dejar(d, QStringLiteral("Boton(1)"));
            }
        });
        vigia.start();
    }
    QTimer vigia;
    QStringList abierto;
};

// The test entity with the stored project 1 (and what `sql` adds to it), open on page 1 and
// gone on from there to `pagina`.
struct ConProyecto {
    explicit ConProyecto(const QString &sql = {}, const QString &sqlGeneral = {}, int pagina = 1)
        : e(true, sqlGeneral)
    {
        ok = e.ok && SqlJZ(e, kCompleto) && (sql.isEmpty() || SqlJZ(e, sql));
        if (!ok)
            return;
        a = std::make_unique<Arranque>(e);
        a->Proyectos();
        a->Abrir(1);
        if (pagina > 1)
            Hasta(*a, pagina);
        ok = a->pagina() == pagina;
    }
    qxtest::Escenario e;
    bool ok = false;
    std::unique_ptr<Arranque> a;
};

} // namespace

class TstPaginas : public QObject {
    Q_OBJECT
private slots:
    void letraDni();
    void municipio_data();
    void municipio();
    void tipoYCategoria();
    void clasificacionConHechos();
    void responsable();
    void responsableSinFilas();
    void buscarMunicipio();
    void salirSinGrabar();
    void salirConDatoRechazado_data();
    void salirConDatoRechazado();
    void salirDelHechoConImporteRechazado();
    void items();
    void itemSinImportes();
    void itemQueFalla();
    void financiacion();
    void cantidades();
    void otrasAyudas();
    void ayudasDeUnProyectoDejado();
    void ayudaDeProyectoNuevoConOtraCopia();
    void ayudaSinImportes();
    void validadoPorLosHechos_data();
    void validadoPorLosHechos();
    void validar_data();
    void validar();
    void sinHechos();
    void recorrido();
    void municipioSinPoderLeer();
    void validarSinPoderLeerLosHechos_data();
    void validarSinPoderLeerLosHechos();
    void hechoSinPoderLeerLosPorcentajes();
    void detalleDeProyectoBorrado_data();
    void detalleDeProyectoBorrado();
    void proyectoBorradoPorOtraCopia();
    void filaBorradaPorOtraCopia_data();
    void filaBorradaPorOtraCopia();
    void filaBorradaAntesDeBorrarla_data();
    void filaBorradaAntesDeBorrarla();
    void cambioDePaginaConLaBaseRetenida_data();
    void cambioDePaginaConLaBaseRetenida();
    void abrirSinPoderLeer_data();
    void abrirSinPoderLeer();
    void numeroTomadoPorOtraCopia_data();
    void numeroTomadoPorOtraCopia();
    void itemConBaseBloqueada();
    void proyectoBorradoYOtroConSuNumero_data();
    void proyectoBorradoYOtroConSuNumero();
    void focoTrasDialogo_data();
    void focoTrasDialogo();
};

// 12345678 leaves 14: the letter Z passes; another letter is refused, emptied and focused.
void TstPaginas::letraDni()
{
    ConProyecto p;
    QVERIFY(p.ok);
    qxtest::Escenario &e = p.e;
    Arranque &a = *p.a;
    a.u.escribir(QStringLiteral("QXPRLETRARESP"), QStringLiteral("z"));
    QCOMPARE(a.u.texto(QStringLiteral("QXPRLETRARESP")), QStringLiteral("Z"));
    a.u.enfocar(QStringLiteral("QXPRRESP"));
    QCOMPARE(e.msg().cuenta(), 0);
    a.u.escribir(QStringLiteral("QXPRLETRARESP"), QStringLiteral("A"));
    a.u.enfocar(QStringLiteral("QXPRRESP"));
    QTRY_COMPARE(e.msg().cuenta(), 1);
    QCOMPARE(e.msg().ultimo().titulo, Carga_Texto(6005));
    QCOMPARE(e.msg().ultimo().texto, Carga_Texto(5103));
    QCOMPARE(a.u.texto(QStringLiteral("QXPRLETRARESP")), QString());
    QCOMPARE(a.u.texto(QStringLiteral("QXPRDNIRESP")), QStringLiteral("12345678"));
    // A number changed under a letter of the old one: leaving the number sends the focus to the
    // emptied letter.
    a.u.escribir(QStringLiteral("QXPRLETRARESP"), QStringLiteral("Z"));
    a.u.enfocar(QStringLiteral("QXPRRESP"));
    QCOMPARE(e.msg().cuenta(), 1);
    a.u.escribir(QStringLiteral("QXPRDNIRESP"), QStringLiteral("12345679"));
    a.u.enfocar(QStringLiteral("QXPRRESP"));
    QTRY_COMPARE(e.msg().cuenta(), 2);
    QCOMPARE(e.msg().ultimo().texto, Carga_Texto(5103));
    QTRY_COMPARE(QApplication::focusWidget(), a.u.w(QStringLiteral("QXPRLETRARESP")));
    QCOMPARE(a.u.texto(QStringLiteral("QXPRLETRARESP")), QString());
    QCOMPARE(a.u.texto(QStringLiteral("QXPRDNIRESP")), QStringLiteral("12345679"));
}

void TstPaginas::municipio_data()
{
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<bool>("guardado");
    QTest::addColumn<int>("titulo");
    QTest::addColumn<int>("texto");
    QTest::addColumn<QString>("nombre");
    QTest::newRow("known") << "48044" << false << 0 << 0 << "MENDIKOSTA";
    QTest::newRow("four digits") << "1234" << false << 6005 << 5033 << "";
    QTest::newRow("stored with a letter") << "12a45" << true << 6006 << 5028 << "";
    QTest::newRow("unknown") << "99999" << false << 6005 << 5034 << "";
    QTest::newRow("empty") << "" << false << 0 << 0 << "";
}

// Leaving a municipality code, typed or as stored: its name, or the refusal by number with the
// focus kept. A code no key can give (a letter in it) comes only from what is stored.
void TstPaginas::municipio()
{
    QFETCH(QString, codigo);
    QFETCH(bool, guardado);
    QFETCH(int, texto);
    QFETCH(QString, nombre);
    ConProyecto p(guardado ? QStringLiteral("UPDATE DBQX70PR SET QXPRACTUA_MUNI = '") + codigo + QStringLiteral("';")
                           : QString());
    QVERIFY(p.ok);
    qxtest::Escenario &e = p.e;
    Arranque &a = *p.a;
    if (guardado) {
        QCOMPARE(e.msg().cuenta(), 0); // nothing is told while the page opens
        a.u.enfocar(QStringLiteral("QXPRACTUA_MUNI"));
    } else {
        QCOMPARE(a.u.texto(QStringLiteral("txtMuniNotif")), QStringLiteral("ERLEIBIDE"));
        a.u.escribir(QStringLiteral("QXPRACTUA_MUNI"), codigo);
    }
    a.u.enfocar(QStringLiteral("QXPRACTUA_CPOS"));
    if (texto == 0) {
        QCOMPARE(e.msg().cuenta(), 0);
    } else {
        QTRY_COMPARE(e.msg().cuenta(), 1);
        QFETCH(int, titulo);
        QCOMPARE(e.msg().ultimo().titulo, Carga_Texto(titulo));
        QCOMPARE(e.msg().ultimo().texto, Carga_Texto(texto));
        QTRY_COMPARE(QApplication::focusWidget(), a.u.w(QStringLiteral("QXPRACTUA_MUNI")));
    }
    QCOMPARE(a.u.texto(QStringLiteral("txtMuniNotif")), nombre);
    QCOMPARE(a.u.texto(QStringLiteral("QXPRACTUA_MUNI")), codigo); // the code is never changed
}

// The type fills the categories; Siguiente needs both, else 5125 and the page stays.
void TstPaginas::tipoYCategoria()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Arranque a(e);
    a.Nuevo_Proyecto(QStringLiteral("RUTA"));
    auto *tipo = a.u.w<QComboBox>(QStringLiteral("TIPO"));
    auto *categoria = a.u.w<QComboBox>(QStringLiteral("CATEGORIA"));
    QCOMPARE(tipo->count(), 3);
    QCOMPARE(categoria->count(), 1);
    QVERIFY(tipo->isEnabled());
    a.u.click(QStringLiteral("Boton(1)"));
    QCOMPARE(e.textos(), QStringList{Carga_Texto(5125)});
    QCOMPARE(e.msg().ultimo().titulo, Carga_Texto(6004));
    QCOMPARE(a.pagina(), 1);
    a.u.elegir(QStringLiteral("TIPO"), QStringLiteral("Infraestructuras turísticas"));
    QCOMPARE(categoria->count(), 3);
    a.u.elegir(QStringLiteral("CATEGORIA"), QStringLiteral("Rutas y senderos"));
    // Another type empties the category chosen.
    a.u.elegir(QStringLiteral("TIPO"), QStringLiteral("Infraestructuras de formación y empleo"));
    QCOMPARE(categoria->currentIndex(), 0);
    QCOMPARE(categoria->itemText(1), QStringLiteral("Centros de formación"));
    a.u.click(QStringLiteral("Boton(1)"));
    QCOMPARE(e.msg().cuenta(), 2);
    a.u.elegir(QStringLiteral("CATEGORIA"), QStringLiteral("Viveros de empresas"));
    a.u.click(QStringLiteral("Boton(1)"));
    QTRY_COMPARE(a.pagina(), 2);
    QCOMPARE(a.jz->estado().gtProyecto.QXPRTIPOACTUACION, QStringLiteral("2"));
    QCOMPARE(a.jz->estado().gtProyecto.QXPRCATEGORIA, QStringLiteral("22"));
    // Back on page 1 the choice is as it was left.
    a.u.click(QStringLiteral("Boton(2)"));
    QTRY_COMPARE(a.pagina(), 1);
    QCOMPARE(a.u.w<QComboBox>(QStringLiteral("CATEGORIA"))->currentText(), QStringLiteral("Viveros de empresas"));
}

// A project that has eligible items opens with its type and category shown and fixed.
void TstPaginas::clasificacionConHechos()
{
    ConProyecto p(QStringLiteral("INSERT INTO DBQX70HS VALUES ('%1', '%2', '70', 1, '1101', 1000, 0, 1000);"));
    QVERIFY(p.ok);
    Arranque &a = *p.a;
    auto *tipo = a.u.w<QComboBox>(QStringLiteral("TIPO"));
    auto *categoria = a.u.w<QComboBox>(QStringLiteral("CATEGORIA"));
    QCOMPARE(tipo->currentText(), QStringLiteral("Infraestructuras turísticas"));
    QCOMPARE(categoria->currentText(), QStringLiteral("Alojamientos y albergues"));
    QVERIFY(!tipo->isEnabled());
    QVERIFY(!categoria->isEnabled());
}

// The responsible person taken from the entity's representatives with its registered address.
void TstPaginas::responsable()
{
    ConProyecto p({}, QStringLiteral(
        "UPDATE DBQXDAGE SET DG_DOMSOCIAL = 'KALE NAGUSIA 3', DG_MUNSOCIAL = '48050', DG_CPOSSOCIAL = '48350',"
        " DG_EMAIL = 'info@ondarra.eus', DG_TFNO = '946000000', DG_FAX = '946000001';"
        "INSERT INTO DBQXRELE VALUES (' 12345674', 'ZZ', 'MIREN ARRIBE', '16012345', 'T');"
        "INSERT INTO DBQXRELE VALUES (' 12345674', 'ZZ', NULL, '11111111', 'H');"
        "INSERT INTO DBQXRELE VALUES (' 12345674', 'ZB', 'DE OTRA', '22222222', 'J');"));
    QVERIFY(p.ok);
    qxtest::Escenario &e = p.e;
    Arranque &a = *p.a;
    // Cancelar leaves the page as it was.
    EnDialogo([](QWidget *d) { qxtest::Usuario(d).click(QStringLiteral("Boton(1)")); });
    a.u.click(QStringLiteral("Boton(12)"));
    QCOMPARE(a.u.texto(QStringLiteral("QXPRRESP")), QStringLiteral("JON ARANA"));
    EnDialogo([](QWidget *d) {
        QCOMPARE(d->objectName(), QStringLiteral("FrmBuRes"));
        auto *g = qxtest::Usuario(d).w<GridEX>(QStringLiteral("GridDNI"));
        QCOMPARE(g->filas(), 2);
        QVERIFY(!g->columnaVisible(4));
        // A row without a name is never taken.
        qxtest::Usuario du(d);
        du.celda(QStringLiteral("GridDNI"), 1, 1);
        QCOMPARE(g->valor(1).toString(), QStringLiteral("11111111"));
        du.click(QStringLiteral("Boton(0)"));
        QVERIFY(d->isVisible());
        du.dobleClickCelda(QStringLiteral("GridDNI"), 2, 1);
    });
    a.u.click(QStringLiteral("Boton(12)"));
    QCOMPARE(e.msg().cuenta(), 0);
    QCOMPARE(a.u.texto(QStringLiteral("QXPRDNIRESP")), QStringLiteral("16012345"));
    QCOMPARE(a.u.texto(QStringLiteral("QXPRLETRARESP")), QStringLiteral("T"));
    QCOMPARE(a.u.texto(QStringLiteral("QXPRRESP")), QStringLiteral("MIREN ARRIBE"));
    QCOMPARE(a.u.texto(QStringLiteral("QXPRDOMRES")), QStringLiteral("KALE NAGUSIA 3"));
    QCOMPARE(a.u.texto(QStringLiteral("QXPRMUNRES")), QStringLiteral("48050"));
    QCOMPARE(a.u.texto(QStringLiteral("txtMUNIResponsable")), QStringLiteral("NABARRIZ"));
    QCOMPARE(a.u.texto(QStringLiteral("QXPRCPRES")), QStringLiteral("48350"));
    QCOMPARE(a.u.texto(QStringLiteral("QXPRTFNORES")), QStringLiteral("946000000"));
    QCOMPARE(a.u.texto(QStringLiteral("QXPRFAXRES")), QStringLiteral("946000001"));
    QCOMPARE(a.u.texto(QStringLiteral("QXPRMAILRES")), QStringLiteral("info@ondarra.eus"));
}

// An entity without representatives: Seleccionar tells it, only Cancelar closes.
void TstPaginas::responsableSinFilas()
{
    ConProyecto p;
    QVERIFY(p.ok);
    qxtest::Escenario &e = p.e;
    Arranque &a = *p.a;
    bool abierto = false;
    EnDialogo([&](QWidget *d) {
        qxtest::Usuario(d).click(QStringLiteral("Boton(0)"));
        abierto = d->isVisible();
    });
    a.u.click(QStringLiteral("Boton(12)"));
    QVERIFY(abierto);
    QCOMPARE(e.msg().ultimo().titulo, QStringLiteral("Datos incompletos."));
    QCOMPARE(e.msg().ultimo().texto, QStringLiteral("Debe seleccionar un responsable."));
    QCOMPARE(a.u.texto(QStringLiteral("QXPRDNIRESP")), QStringLiteral("12345678"));
}

// The search lists every municipality, filters by part of the name, and hands the one taken.
void TstPaginas::buscarMunicipio()
{
    ConProyecto p;
    QVERIFY(p.ok);
    qxtest::Escenario &e = p.e;
    Arranque &a = *p.a;
    EnDialogo([](QWidget *d) {
        qxtest::Usuario du(d);
        auto *g = du.w<GridEX>(QStringLiteral("GridMun"));
        QCOMPARE(g->filas(), 14);
        du.escribir(QStringLiteral("TxtMunicipio"), QStringLiteral("ONDARR"));
        du.click(QStringLiteral("Boton(2)"));
        QCOMPARE(g->filas(), 1);
        du.celda(QStringLiteral("GridMun"), 1, 1);
        du.click(QStringLiteral("Boton(0)"));
    });
    a.u.click(QStringLiteral("BotonBusc(0)"));
    QCOMPARE(a.u.texto(QStringLiteral("QXPRMUNRES")), QStringLiteral("20069"));
    QCOMPARE(a.u.texto(QStringLiteral("txtMUNIResponsable")), QStringLiteral("ONDARRETA"));
    QCOMPARE(a.jz->focusWidget(), a.u.w(QStringLiteral("QXPRMUNRES")));
    // Cancelar leaves the action's municipality as it was.
    EnDialogo([](QWidget *d) { qxtest::Usuario(d).click(QStringLiteral("Boton(1)")); });
    a.u.click(QStringLiteral("BotonBusc(1)"));
    QCOMPARE(a.u.texto(QStringLiteral("QXPRACTUA_MUNI")), QStringLiteral("48031"));
    QCOMPARE(e.msg().cuenta(), 0);
}

// A new project asks before it is dropped: its description differs from the blank saved copy.
void TstPaginas::salirSinGrabar()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Arranque a(e);
    a.Nuevo_Proyecto(QStringLiteral("RUTA"));
    e.msg().responder(4);
    a.u.click(QStringLiteral("Boton(0)"));
    QCOMPARE(e.msg().ultimo().titulo, Carga_Texto(5202));
    QCOMPARE(e.msg().ultimo().texto, Carga_Texto(5201));
    QCOMPARE(a.pagina(), 1);
    e.msg().responder(3);
    a.u.click(QStringLiteral("Boton(0)"));
    QTRY_VERIFY(a.jz->lista());
    QCOMPARE(a.pagina(), 0);
    QCOMPARE(e.cuenta("BASJZ", "SELECT count(*) FROM DBQX70PR"), 0);
}

void TstPaginas::salirConDatoRechazado_data()
{
    QTest::addColumn<QString>("caja");
    QTest::addColumn<QString>("texto");
    QTest::newRow("a municipality of four digits") << "QXPRACTUA_MUNI" << "1234";
    QTest::newRow("an unknown municipality") << "QXPRMUNRES" << "99999";
    QTest::newRow("a wrong letter") << "QXPRLETRARESP" << "A";
}

// Leaving without storing is never held by the check of a value being thrown away: only the
// question whether to drop the changes comes, and no answers the check's notice instead.
void TstPaginas::salirConDatoRechazado()
{
    QFETCH(QString, caja);
    QFETCH(QString, texto);
    ConProyecto p;
    QVERIFY(p.ok);
    qxtest::Escenario &e = p.e;
    Arranque &a = *p.a;
    a.u.escribir(caja, texto);
    e.msg().responder(clsMensaje::No);
    a.u.click(QStringLiteral("Boton(0)"));
    QCOMPARE(e.textos(), QStringList{Carga_Texto(5201)});
    QCOMPARE(a.pagina(), 1);
    QCOMPARE(qxtest::Usuario::enfocado(), caja); // the box as it was left, its check in force again
    a.u.enfocar(QStringLiteral("QXPRTFNORES"));
    QCOMPARE(e.msg().cuenta(), 2);
    QTRY_COMPARE(qxtest::Usuario::enfocado(), caja);
    e.msg().responder(clsMensaje::Si);
    a.u.click(QStringLiteral("Boton(0)"));
    QTRY_VERIFY(a.jz->lista());
    QCOMPARE(e.msg().cuenta(), 3);
    QCOMPARE(e.ultimo(), Carga_Texto(5201));
    QCOMPARE(e.cuenta("BASJZ", "SELECT count(*) FROM DBQX70PR WHERE QXPRRESP = 'JON ARANA'"), 1);
}

// The item dialog's Salir is not held by the check of an amount being thrown away.
void TstPaginas::salirDelHechoConImporteRechazado()
{
    ConProyecto p;
    QVERIFY(p.ok);
    qxtest::Escenario &e = p.e;
    Arranque &a = *p.a;
    Hasta(a, 2);
    if (QTest::currentTestFailed())
        return;
    bool cerrado = false;
    EnDialogo([&](QWidget *d) {
        qxtest::Usuario du(d);
        du.escribir(QStringLiteral("QXPRIMP2004"), QStringLiteral(","));
        du.click(QStringLiteral("Boton(1)"));
        cerrado = !d->isVisible();
    });
    a.u.click(QStringLiteral("Boton(5)"));
    QVERIFY(cerrado);
    QCOMPARE(e.msg().cuenta(), 0);
    QCOMPARE(e.cuenta("BASJZ", "SELECT count(*) FROM DBQX70HS"), 0);
}

// Items stored at once: a new project is stored with its first item; the totals follow; a
// deleted item is gone and the total is summed again; every change leaves the project unvalidated.
void TstPaginas::items()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Arranque a(e);
    Nuevo_Albergue(a, QStringLiteral("ALBERGUE"));
    a.u.click(QStringLiteral("Boton(1)"));
    QTRY_COMPARE(a.pagina(), 2);
    QCOMPARE(a.u.texto(QStringLiteral("TOTAL2004")), QStringLiteral("0,00"));
    QVERIFY(!a.u.w<QPushButton>(QStringLiteral("Boton(3)"))->isEnabled());
    QVERIFY(!a.u.w<QPushButton>(QStringLiteral("Boton(4)"))->isEnabled());

    Item(a, QStringLiteral("Equipamiento"), QStringLiteral("1234,5"), QStringLiteral("0"));
    QCOMPARE(e.msg().cuenta(), 0);
    QCOMPARE(a.jz->estado().gsModoProyecto, QStringLiteral("MODIFICAR"));
    QCOMPARE(e.cuenta("BASJZ", "SELECT count(*) FROM DBQX70PR WHERE QXPRDESPRO = 'ALBERGUE'"), 1);
    QCOMPARE(e.valor("BASJZ", "SELECT QXPRIDHS || '/' || QXPRSUBTIPO || '/' || QXPRIMPTOTAL FROM DBQX70HS"),
             QStringLiteral("1102/70/1234.5"));
    // The dialog offers only the classes the project has not got yet.
    EnDialogo([](QWidget *d) {
        auto *hecho = qxtest::Usuario(d).w<QComboBox>(QStringLiteral("HECHO"));
        QCOMPARE(hecho->count(), 1);
        QCOMPARE(hecho->itemText(0), QStringLiteral("Obra civil"));
        QVERIFY(hecho->isEnabled());
        qxtest::Usuario du(d);
        du.escribir(QStringLiteral("QXPRIMP2004"), QStringLiteral("0"));
        du.escribir(QStringLiteral("QXPRIMP2005"), QStringLiteral("1000"));
        QCOMPARE(du.texto(QStringLiteral("QXPRIMP2005")), QStringLiteral("1000"));
        du.enfocar(QStringLiteral("QXPRIMP2004"));
        QCOMPARE(du.texto(QStringLiteral("QXPRIMP2005")), QStringLiteral("1000,00"));
        QCOMPARE(du.texto(QStringLiteral("QXPRIMPTOTAL")), QStringLiteral("1.000,00"));
        du.click(QStringLiteral("Boton(0)"));
    });
    a.u.click(QStringLiteral("Boton(5)"));
    GridEX *g = a.grid(QStringLiteral("GridSO"));
    QCOMPARE(g->filas(), 2);
    QCOMPARE(g->valor(1).toString(), QStringLiteral("1101")); // the new item is current
    QCOMPARE(g->valor(1, 2).toString(), QStringLiteral("Equipamiento")); // ordered by description
    QCOMPARE(a.u.texto(QStringLiteral("TOTAL2004")), QStringLiteral("1.234,50"));
    QCOMPARE(a.u.texto(QStringLiteral("TOTAL2005")), QStringLiteral("1.000,00"));
    QCOMPARE(a.u.texto(QStringLiteral("QXPRIMPHS")), QStringLiteral("2.234,50"));
    QCOMPARE(e.valor("BASJZ", "SELECT QXPRIMPHS || '/' || QXPRVALIDADO FROM DBQX70PR"), QStringLiteral("2234.5/0"));

    // A change of an item: its class cannot change; Salir or Escape after a change asks first.
    a.u.celda(QStringLiteral("GridSO"), 1, 2);
    EnDialogo([&e](QWidget *d) {
        qxtest::Usuario du(d);
        QVERIFY(!du.w<QComboBox>(QStringLiteral("HECHO"))->isEnabled());
        QCOMPARE(du.w<QComboBox>(QStringLiteral("HECHO"))->currentText(), QStringLiteral("Equipamiento"));
        QCOMPARE(du.texto(QStringLiteral("QXPRIMP2004")), QStringLiteral("1234,50"));
        du.escribir(QStringLiteral("QXPRIMP2004"), QStringLiteral("100"));
        e.msg().responder(4);
        du.click(QStringLiteral("Boton(1)"));
        QVERIFY(d->isVisible());
        // Escape asks as Salir does.
        e.msg().responder(4);
        qxtest::Usuario::escape();
        QVERIFY(d->isVisible());
        QCOMPARE(e.msg().cuenta(), 2);
        du.click(QStringLiteral("Boton(0)"));
    });
    a.u.click(QStringLiteral("Boton(4)"));
    QCOMPARE(e.msg().ultimo().texto, Carga_Texto(5201));
    g = a.grid(QStringLiteral("GridSO"));
    QCOMPARE(g->valor(1).toString(), QStringLiteral("1102")); // the changed item is current again
    QCOMPARE(a.u.texto(QStringLiteral("QXPRIMPHS")), QStringLiteral("1.100,00"));

    // Borrar: the question titled 6007, the item gone, the total summed again from what is stored.
    e.msg().responder(3);
    a.u.click(QStringLiteral("Boton(3)"));
    QCOMPARE(e.msg().ultimo().titulo, Carga_Texto(6007));
    QCOMPARE(e.msg().ultimo().texto, Carga_Texto(5002));
    QCOMPARE(e.cuenta("BASJZ", "SELECT count(*) FROM DBQX70HS"), 1);
    QCOMPARE(a.u.texto(QStringLiteral("QXPRIMPHS")), QStringLiteral("1.000,00"));
    QCOMPARE(e.valor("BASJZ", "SELECT QXPRIMPHS || '/' || QXPRVALIDADO FROM DBQX70PR"), QStringLiteral("1000.0/0"));
    // Left without storing (yes to the question: the saved copy of a new project is blank): the
    // project row and its item stay stored.
    e.msg().responder(3);
    a.u.click(QStringLiteral("Boton(1)"));
    QTRY_VERIFY(a.jz->lista());
    QCOMPARE(e.msg().ultimo().texto, Carga_Texto(5201));
    QCOMPARE(e.cuenta("BASJZ", "SELECT count(*) FROM DBQX70HS"), 1);
    QCOMPARE(e.cuenta("BASJZ", "SELECT count(*) FROM DBQX70PR"), 1);
}

// Both amounts 0: 6004 / 5124 and the dialog stays; a letter never reaches an amount box.
void TstPaginas::itemSinImportes()
{
    ConProyecto p;
    QVERIFY(p.ok);
    qxtest::Escenario &e = p.e;
    Arranque &a = *p.a;
    Hasta(a, 2);
    if (QTest::currentTestFailed())
        return;
    bool abierto = false;
    EnDialogo([&](QWidget *d) {
        qxtest::Usuario du(d);
        du.escribir(QStringLiteral("QXPRIMP2004"), QStringLiteral("0"));
        du.escribir(QStringLiteral("QXPRIMP2005"), QStringLiteral("a-.,5,"));
        QCOMPARE(du.texto(QStringLiteral("QXPRIMP2005")), QStringLiteral(",5"));
        du.escribir(QStringLiteral("QXPRIMP2005"), QStringLiteral("0"));
        du.click(QStringLiteral("Boton(0)"));
        abierto = d->isVisible();
        QCOMPARE(QApplication::focusWidget(), du.w(QStringLiteral("QXPRIMP2004")));
        // Nine characters fill the box: only Backspace is taken, even with the text selected.
        du.escribir(QStringLiteral("QXPRIMP2004"), QStringLiteral("1234567890"));
        QCOMPARE(du.texto(QStringLiteral("QXPRIMP2004")), QStringLiteral("123456789"));
        du.escribir(QStringLiteral("QXPRIMP2004"), QStringLiteral("5"));
        QCOMPARE(du.texto(QStringLiteral("QXPRIMP2004")), QStringLiteral("123456789"));
        e.msg().responder(clsMensaje::Si); // the typed amount dropped
        du.click(QStringLiteral("Boton(1)"));
    });
    a.u.click(QStringLiteral("Boton(5)"));
    QVERIFY(abierto);
    QCOMPARE(e.msg().mostrados().first().titulo, Carga_Texto(6004));
    QCOMPARE(e.msg().mostrados().first().texto, Carga_Texto(5124));
    QCOMPARE(e.cuenta("BASJZ", "SELECT count(*) FROM DBQX70HS"), 0);
}

// An item the database refuses: the error is told, the dialog keeps what was typed, and the new
// project stored with it is undone too.
void TstPaginas::itemQueFalla()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    QVERIFY(e.ejecutar(QStringLiteral("BASJZ"),
                       QStringLiteral("CREATE TRIGGER lleno BEFORE INSERT ON DBQX70HS"
                                      " BEGIN SELECT RAISE(ABORT, 'disco lleno'); END"),
                       {}));
    Arranque a(e);
    Nuevo_Albergue(a, QStringLiteral("ALBERGUE"));
    a.u.click(QStringLiteral("Boton(1)"));
    QTRY_COMPARE(a.pagina(), 2);
    bool abierto = false;
    EnDialogo([&](QWidget *d) {
        qxtest::Usuario du(d);
        du.escribir(QStringLiteral("QXPRIMP2004"), QStringLiteral("100"));
        du.click(QStringLiteral("Boton(0)"));
        abierto = d->isVisible();
        QCOMPARE(du.texto(QStringLiteral("QXPRIMP2004")), QStringLiteral("100,00"));
        e.msg().responder(clsMensaje::Si);
        du.click(QStringLiteral("Boton(1)"));
    });
    a.u.click(QStringLiteral("Boton(5)"));
    QVERIFY(abierto);
    QVERIFY(e.errores().count() + e.msg().cuenta() >= 1);
    QCOMPARE(e.cuenta("BASJZ", "SELECT count(*) FROM DBQX70PR"), 0);
    QCOMPARE(e.cuenta("BASJZ", "SELECT count(*) FROM DBQX70HS"), 0);
    QCOMPARE(a.jz->estado().gsModoProyecto, QStringLiteral("NUEVO"));
}

// Amounts of 1 in the three rows: a total of 3,00 and shares of 33,33; decimals beyond two are
// cut; with no financing the shares are 0; another quarter counts as a change.
void TstPaginas::financiacion()
{
    ConProyecto p(QStringLiteral("UPDATE DBQX70PR SET QXPRFINAN_ORB_POR = 40, QXPRIMPHS = 1000;"
                                 "INSERT INTO DBQX70HS VALUES ('%1', '%2', '70', 1, '1101', 1000, 0, 1000);"));
    QVERIFY(p.ok);
    qxtest::Escenario &e = p.e;
    Arranque &a = *p.a;
    Hasta(a, 3);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(a.u.texto(QStringLiteral("txtImporteValidacion")), QStringLiteral("500,00"));
    QCOMPARE(a.u.texto(QStringLiteral("QXPRIMPHS")), QStringLiteral("1.000,00"));
    QCOMPARE(a.u.texto(QStringLiteral("QXPRFINAN_ORB_POR")), QStringLiteral("40,00")); // as stored
    QCOMPARE(a.u.w<QComboBox>(QStringLiteral("QXPRFFIN"))->currentIndex(), 3);
    for (const char *c : {"QXPRFINAN_MUNI", "QXPRFINAN_ORB", "QXPRFINAN_OTROS"})
        a.u.escribir(QString::fromLatin1(c), QStringLiteral("1"));
    a.u.enfocar(QStringLiteral("QXPREDIS_H"));
    QCOMPARE(a.u.texto(QStringLiteral("txtImporteFinanciacion")), QStringLiteral("3,00"));
    for (const char *c : {"QXPRFINAN_MUNI_POR", "QXPRFINAN_ORB_POR", "QXPRFINAN_OTROS_POR"})
        QCOMPARE(a.u.texto(QString::fromLatin1(c)), QStringLiteral("33,33"));
    a.u.escribir(QStringLiteral("QXPRFINAN_ORB"), QStringLiteral("12,349"));
    a.u.enfocar(QStringLiteral("QXPREDIS_H"));
    QCOMPARE(a.u.texto(QStringLiteral("QXPRFINAN_ORB")), QStringLiteral("12,34"));
    QCOMPARE(a.u.texto(QStringLiteral("txtImporteFinanciacion")), QStringLiteral("14,34"));
    for (const char *c : {"QXPRFINAN_MUNI", "QXPRFINAN_ORB", "QXPRFINAN_OTROS"}) {
        a.u.escribir(QString::fromLatin1(c), QString());
        a.u.enfocar(QStringLiteral("QXPREDIS_H"));
        QCOMPARE(a.u.texto(QString::fromLatin1(c)), QStringLiteral("0,00"));
    }
    for (const char *c : {"QXPRFINAN_MUNI_POR", "QXPRFINAN_ORB_POR", "QXPRFINAN_OTROS_POR"})
        QCOMPARE(a.u.texto(QString::fromLatin1(c)), QStringLiteral("0,00"));
    // A page left and shown again shows what it was left with.
    a.u.click(QStringLiteral("Boton(1)"));
    QTRY_COMPARE(a.pagina(), 4);
    a.u.click(QStringLiteral("Boton(2)"));
    QTRY_COMPARE(a.pagina(), 3);
    QCOMPARE(a.u.texto(QStringLiteral("QXPRFINAN_ORB")), QStringLiteral("0,00"));
    QCOMPARE(a.jz->estado().gtProyecto.QXPRFINAN_ORB_POR, 0.0);
    // The amounts are back as stored: leaving asks nothing. Another quarter is a change.
    a.u.elegir(QStringLiteral("QXPRFFIN"), Carga_Texto(323));
    e.msg().responder(4);
    a.u.click(QStringLiteral("Boton(0)"));
    QCOMPARE(e.textos(), QStringList{Carga_Texto(5201)});
    QCOMPARE(a.pagina(), 3);
    a.u.elegir(QStringLiteral("QXPRFFIN"), Carga_Texto(322));
    a.u.click(QStringLiteral("Boton(0)"));
    QTRY_VERIFY(a.jz->lista());
    QCOMPARE(e.msg().cuenta(), 1);
}

// Counts take digits only, four at most; an empty count shows 0 and stores 0.
void TstPaginas::cantidades()
{
    ConProyecto p;
    QVERIFY(p.ok);
    Arranque &a = *p.a;
    Hasta(a, 3);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(a.u.texto(QStringLiteral("QXPRPDIR_H")), QStringLiteral("2"));
    a.u.escribir(QStringLiteral("QXPREDIS_H"), QStringLiteral("1a2-345"));
    QCOMPARE(a.u.texto(QStringLiteral("QXPREDIS_H")), QStringLiteral("1234"));
    a.u.escribir(QStringLiteral("QXPRPDIR_H"), QString());
    a.u.enfocar(QStringLiteral("QXPREDIS_M"));
    QCOMPARE(a.u.texto(QStringLiteral("QXPRPDIR_H")), QStringLiteral("0"));
    a.u.click(QStringLiteral("QXPRBONI"));
    a.u.click(QStringLiteral("Boton(1)"));
    QTRY_COMPARE(a.pagina(), 4);
    const T_clsJZ &t = a.jz->estado().gtProyecto;
    QCOMPARE(t.QXPREDIS_H, 1234);
    QCOMPARE(t.QXPRPDIR_H, 0);
    QCOMPARE(t.QXPRPDIR_M, 1);
    QVERIFY(t.QXPRBONI);
    QCOMPARE(t.QXPRFFIN, QStringLiteral("3"));
}

// Other aid: a new one stored at once and selected; a change kept; a refusal names the field;
// a deleted one leaves the list at once.
void TstPaginas::otrasAyudas()
{
    ConProyecto p;
    QVERIFY(p.ok);
    qxtest::Escenario &e = p.e;
    Arranque &a = *p.a;
    Hasta(a, 4);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!a.u.w<QPushButton>(QStringLiteral("Boton(16)"))->isEnabled());
    a.u.escribir(QStringLiteral("QXPREPIGRAFE"), QStringLiteral("abc12345"));
    QCOMPARE(a.u.texto(QStringLiteral("QXPREPIGRAFE")), QStringLiteral("ABC1234"));
    auto nueva = [&](const QString &anio, const QString &programa, const QString &sol, const QString &con) {
        EnDialogo([=, &e](QWidget *d) {
            qxtest::Usuario du(d);
            du.escribir(QStringLiteral("QXOAANIO"), anio);
            du.escribir(QStringLiteral("QXOAPROG"), programa);
            du.escribir(QStringLiteral("QXOAIMP_SOL"), sol);
            du.escribir(QStringLiteral("QXOAIMP_CON"), con);
            du.click(QStringLiteral("Boton(0)"));
            if (d->isVisible()) {
                QCOMPARE(e.msg().ultimo().texto, Carga_Texto(5127));
                QCOMPARE(QApplication::focusWidget(), du.w(QStringLiteral("QXOAIMP_CON")));
            }
        });
        a.u.click(QStringLiteral("Boton(15)"));
    };
    nueva(QStringLiteral("2003"), QStringLiteral("PLAN RENOVE"), QStringLiteral("1500"), QStringLiteral("0"));
    QCOMPARE(e.cuenta("BASJZ", "SELECT count(*) FROM DBQX70OA"), 0);
    nueva(QStringLiteral("2003"), QStringLiteral("PLAN RENOVE"), QStringLiteral("1234,5"), QStringLiteral("1000"));
    nueva(QStringLiteral("2002"), QStringLiteral("LEADER"), QStringLiteral("300"), QStringLiteral("200"));
    GridEX *g = a.grid(QStringLiteral("GridOA"));
    QCOMPARE(g->filas(), 2);
    QCOMPARE(g->valor(1, 7).toString(), QStringLiteral("LEADER")); // by year
    QCOMPARE(g->filaActual(), 1);
    QCOMPARE(g->valor(5).toInt(), 2); // the new aid, numbered after the first
    QCOMPARE(e.valor("BASJZ", "SELECT QXOASUBTIPO || '/' || QXOAANIO || '/' || QXOAIMP_SOL || '/' || QXOAIMP_CON"
                              " FROM DBQX70OA WHERE QXOAIDOAY = 1"),
             QStringLiteral("70/2003/1234.5/1000.0"));
    // A change of the first aid, shown without thousands dots.
    a.u.celda(QStringLiteral("GridOA"), 2, 6);
    EnDialogo([](QWidget *d) {
        qxtest::Usuario du(d);
        QCOMPARE(du.texto(QStringLiteral("QXOAIMP_SOL")), QStringLiteral("1234,50"));
        du.escribir(QStringLiteral("QXOAANIO"), QStringLiteral("2004"));
        du.click(QStringLiteral("Boton(0)"));
    });
    a.u.click(QStringLiteral("Boton(16)"));
    g = a.grid(QStringLiteral("GridOA"));
    QCOMPARE(g->valor(5).toInt(), 1);
    QCOMPARE(g->valor(6).toString(), QStringLiteral("2004"));
    // Borrar: gone from the table and from the list.
    a.u.celda(QStringLiteral("GridOA"), 2, 6);
    e.msg().responder(3);
    a.u.click(QStringLiteral("Boton(17)"));
    QCOMPARE(e.msg().ultimo().titulo, Carga_Texto(6007));
    QCOMPARE(e.cuenta("BASJZ", "SELECT count(*) FROM DBQX70OA"), 1);
    QCOMPARE(a.grid(QStringLiteral("GridOA"))->filas(), 1);
    QCOMPARE(a.grid(QStringLiteral("GridOA"))->valor(1, 7).toString(), QStringLiteral("LEADER"));
    // The next new aid gets the highest number plus one.
    nueva(QStringLiteral("2001"), QStringLiteral("OTRA"), QStringLiteral("1"), QStringLiteral("1"));
    QCOMPARE(e.cuenta("BASJZ", "SELECT max(QXOAIDOAY) FROM DBQX70OA"), 3);
}

// The first other aid of a new project stores the project with it, as its first item does: left
// then without storing, the project stays stored with its aid, and the next new project takes the
// next number and starts without it.
void TstPaginas::ayudasDeUnProyectoDejado()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Arranque a(e);
    a.Proyectos();
    for (int vez = 0; vez < 2; ++vez) {
        a.Nuevo(QStringLiteral("RUTA"));
        QTRY_COMPARE(a.pagina(), 1);
        QCOMPARE(a.jz->estado().gtProyecto.QXPRIDPRO, vez + 1);
        a.u.elegir(QStringLiteral("TIPO"), QStringLiteral("Infraestructuras turísticas"));
        a.u.elegir(QStringLiteral("CATEGORIA"), QStringLiteral("Rutas y senderos"));
        Hasta(a, 4);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(a.grid(QStringLiteral("GridOA"))->filas(), 0);
        Ayuda(a, QStringLiteral("LEADER"));
        QCOMPARE(a.grid(QStringLiteral("GridOA"))->filas(), 1);
        QCOMPARE(a.jz->estado().gsModoProyecto, QStringLiteral("MODIFICAR"));
        e.msg().responder(3);
        a.u.click(QStringLiteral("Boton(0)"));
        QTRY_VERIFY(a.jz->lista());
    }
    QCOMPARE(e.valor("BASJZ", "SELECT group_concat(P.QXPRIDPRO || ':' || O.QXOAPROG) FROM DBQX70PR P"
                              " JOIN DBQX70OA O ON O.QXOAIDPRO = P.QXPRIDPRO ORDER BY P.QXPRIDPRO"),
             QStringLiteral("1:LEADER,2:LEADER"));
    QCOMPARE(e.cuenta("BASJZ", "SELECT count(*) FROM DBQX70OA"), 2);
}

// A new project's first other aid is stored with the project under the number the project gets:
// another copy storing its own new project meanwhile takes the next number, and neither project
// lists the other's aid.
void TstPaginas::ayudaDeProyectoNuevoConOtraCopia()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Arranque a(e);
    Nuevo_Albergue(a, QStringLiteral("MIO"));
    Hasta(a, 4);
    if (QTest::currentTestFailed())
        return;
    Ayuda(a, QStringLiteral("AYUDA DEL MIO"));
    // The other copy stores its new project under the next free number.
    QVERIFY(SqlJZ(e, QStringLiteral("INSERT INTO DBQX70PR (QXPRNIF, QXPRDISCRIMI, QXPRSERV, QXPRTIPO, QXPRSUBTIPO,"
                                    " QXPRANIO, QXPRNUMEXP, QXPRIDPRO, QXPRDESPRO) SELECT '%1', '%2', '4', '12', '70',"
                                    " '2004', 0, coalesce(max(QXPRIDPRO), 0) + 1, 'DEL OTRO' FROM DBQX70PR;")));
    // Back on page 2, an item stored.
    while (a.pagina() > 2) {
        const int antes = a.pagina();
        a.u.click(QStringLiteral("Boton(2)"));
        QTRY_COMPARE(a.pagina(), antes - 1);
    }
    Item(a, QStringLiteral("Equipamiento"), QStringLiteral("100"), QStringLiteral("0"));
    QCOMPARE(e.msg().cuenta(), 0);
    QCOMPARE(e.valor("BASJZ", "SELECT group_concat(P.QXPRDESPRO || ':' || coalesce(O.QXOAPROG, '-'), ' | ')"
                              " FROM (SELECT * FROM DBQX70PR ORDER BY QXPRIDPRO) P LEFT JOIN DBQX70OA O"
                              " ON O.QXOANIF = P.QXPRNIF AND O.QXOADISCRIMI = P.QXPRDISCRIMI AND O.QXOAIDPRO = P.QXPRIDPRO"),
             QStringLiteral("MIO:AYUDA DEL MIO | DEL OTRO:-"));
    QCOMPARE(e.cuenta("BASJZ", "SELECT count(*) FROM DBQX70HS H JOIN DBQX70PR P ON P.QXPRIDPRO = H.QXPRIDPRO"
                               " WHERE P.QXPRDESPRO = 'MIO'"),
             1);
}

// An aid stored without amounts opens with 0 in both, which Aceptar refuses until they are filled.
void TstPaginas::ayudaSinImportes()
{
    ConProyecto p(QStringLiteral("INSERT INTO DBQX70OA (QXOANIF, QXOADISCRIMI, QXOASUBTIPO, QXOAIDPRO, QXOAIDOAY,"
                                 " QXOAANIO, QXOAPROG) VALUES ('%1', '%2', '70', 1, 1, '2003', 'LEADER');"));
    QVERIFY(p.ok);
    qxtest::Escenario &e = p.e;
    Arranque &a = *p.a;
    Hasta(a, 4);
    if (QTest::currentTestFailed())
        return;
    a.u.celda(QStringLiteral("GridOA"), 1, 6);
    EnDialogo([&e](QWidget *d) {
        qxtest::Usuario du(d);
        QCOMPARE(du.texto(QStringLiteral("QXOAIMP_SOL")), QStringLiteral("0"));
        QCOMPARE(du.texto(QStringLiteral("QXOAIMP_CON")), QStringLiteral("0"));
        du.click(QStringLiteral("Boton(0)"));
        QVERIFY(d->isVisible());
        QCOMPARE(e.msg().ultimo().texto, Carga_Texto(5127));
        QCOMPARE(QApplication::focusWidget(), du.w(QStringLiteral("QXOAIMP_SOL")));
        du.escribir(QStringLiteral("QXOAIMP_SOL"), QStringLiteral("1500"));
        du.escribir(QStringLiteral("QXOAIMP_CON"), QStringLiteral("900,5"));
        du.click(QStringLiteral("Boton(0)"));
    });
    a.u.click(QStringLiteral("Boton(16)"));
    QCOMPARE(e.valor("BASJZ", "SELECT QXOAIMP_SOL || '/' || QXOAIMP_CON FROM DBQX70OA"),
             QStringLiteral("1500.0/900.5"));
}

void TstPaginas::validadoPorLosHechos_data()
{
    QTest::addColumn<QString>("financiacion");
    QTest::addColumn<QString>("antes");
    QTest::addColumn<QString>("hecho");
    QTest::addColumn<QString>("validado");
    QTest::newRow("financing typed on page 3, not stored, does not count")
        << "QXPRFINAN_MUNI = 500, QXPRVALIDADO = 1" << "financing" << "Equipamiento" << "0";
    QTest::newRow("the stored financing meets the new total")
        << "QXPRFINAN_MUNI = 600, QXPRVALIDADO = 0" << "" << "Equipamiento" << "1";
    QTest::newRow("a description cleared on page 1, not stored, does not count")
        << "QXPRFINAN_MUNI = 500, QXPRVALIDADO = 1" << "description" << "" << "1";
}

// A change of the items judges the project row as it stands once stored: its stored fields and
// financing against the new items total; what the pages hold unstored takes no part.
void TstPaginas::validadoPorLosHechos()
{
    QFETCH(QString, financiacion);
    QFETCH(QString, antes);
    QFETCH(QString, hecho);
    ConProyecto p("INSERT INTO DBQX70HS VALUES ('%1', '%2', '70', 1, '1101', 1000, 0, 1000);"
                  "UPDATE DBQX70PR SET QXPRIMPHS = 1000, QXPRFINAN_ORB = 500, " + financiacion + u';');
    QVERIFY(p.ok);
    qxtest::Escenario &e = p.e;
    Arranque &a = *p.a;
    if (antes == u"description") {
        a.u.escribir(QStringLiteral("QXPRDESPRO"), QString());
    } else if (antes == u"financing") {
        Hasta(a, 3);
        a.u.escribir(QStringLiteral("QXPRFINAN_MUNI"), QStringLiteral("600"));
        a.u.click(QStringLiteral("Boton(2)"));
        QTRY_COMPARE(a.pagina(), 2);
    }
    Hasta(a, 2);
    if (QTest::currentTestFailed())
        return;
    if (hecho.isEmpty()) {
        // The item stored again as it is.
        a.u.celda(QStringLiteral("GridSO"), 1, 2);
        EnDialogo([](QWidget *d) { qxtest::Usuario(d).click(QStringLiteral("Boton(0)")); });
        a.u.click(QStringLiteral("Boton(4)"));
    } else {
        Item(a, hecho, QStringLiteral("100"), QStringLiteral("0"));
    }
    QCOMPARE(e.msg().cuenta(), 0);
    QTEST(e.valor("BASJZ", "SELECT QXPRVALIDADO FROM DBQX70PR"), "validado");
    QCOMPARE(a.jz->estado().gtProyecto.QXPRVALIDADO, e.valor("BASJZ", "SELECT QXPRVALIDADO FROM DBQX70PR") == u"1");
}

void TstPaginas::validar_data()
{
    QTest::addColumn<QString>("cambio");
    QTest::addColumn<int>("texto");
    QTest::addColumn<int>("respuesta");
    QTest::addColumn<int>("pagina");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("guardado");
    QTest::newRow("all hold") << "" << 0 << 0 << 0 << "" << "1";
    QTest::newRow("epigraph missing, corrected now") << "UPDATE DBQX70PR SET QXPREPIGRAFE = ''" << 5123 << 3 << 4
                                                     << "QXPREPIGRAFE" << "";
    QTest::newRow("epigraph missing, stored as it is") << "UPDATE DBQX70PR SET QXPREPIGRAFE = ''" << 5123 << 4 << 0
                                                       << "" << "0";
    QTest::newRow("responsible's municipality short") << "UPDATE DBQX70PR SET QXPRMUNRES = '4802'" << 5107 << 3 << 1
                                                      << "QXPRMUNRES" << "";
    QTest::newRow("over the maximum, corrected now") << "UPDATE DBQX70PR SET QXPRFINAN_ORB = 600, QXPRFINAN_MUNI = 400"
                                                     << 5204 << 3 << 3 << "QXPRFINAN_ORB" << "";
    QTest::newRow("financing short, stored as it is") << "UPDATE DBQX70PR SET QXPRFINAN_MUNI = 499.99" << 5205 << 4
                                                      << 0 << "" << "0";
}

// Validation from page 5: the first failing rule, the offer to correct it now, and what is stored.
void TstPaginas::validar()
{
    QFETCH(QString, cambio);
    QFETCH(int, texto);
    QFETCH(int, respuesta);
    QFETCH(int, pagina);
    QFETCH(QString, control);
    QFETCH(QString, guardado);
    ConProyecto p("INSERT INTO DBQX70HS VALUES ('%1', '%2', '70', 1, '1101', 1000, 0, 1000);"
                  "UPDATE DBQX70PR SET QXPRIMPHS = 1000, QXPRFINAN_MUNI = 500, QXPRFINAN_ORB = 500;"
                  + cambio + u';');
    QVERIFY(p.ok);
    qxtest::Escenario &e = p.e;
    Arranque &a = *p.a;
    Hasta(a, 5);
    if (QTest::currentTestFailed())
        return;
    if (respuesta)
        e.msg().responder({clsMensaje::Aceptar, respuesta}); // the rule's notice, then the question
    a.u.click(QStringLiteral("Boton(0)"));
    if (texto == 0) {
        QCOMPARE(e.msg().cuenta(), 0);
    } else {
        QCOMPARE(e.msg().mostrados().at(0).texto, Carga_Texto(texto));
        QCOMPARE(e.msg().mostrados().at(1).texto, Carga_Texto(5200));
        const bool maximoOFinanciacion = texto == 5204 || texto == 5205;
        QCOMPARE(e.msg().cuenta(), respuesta == 4 && maximoOFinanciacion ? 3 : 2);
        if (e.msg().cuenta() == 3)
            QCOMPARE(e.msg().ultimo().texto, Carga_Texto(5208));
    }
    if (pagina) {
        QTRY_COMPARE(a.pagina(), pagina);
        QCOMPARE(QApplication::focusWidget(), a.u.w(control));
        QCOMPARE(e.valor("BASJZ", "SELECT QXPRVALIDADO FROM DBQX70PR"), QStringLiteral("0"));
        return;
    }
    QTRY_VERIFY(a.jz->lista());
    QCOMPARE(e.valor("BASJZ", "SELECT QXPRVALIDADO FROM DBQX70PR"), guardado);
    GridEX *g = a.grid(QStringLiteral("GridPro"));
    QCOMPARE(g->filaActual(), 1);
    QCOMPARE(g->colorTexto(1), guardado == u"1" ? QColor(0x00, 0x80, 0x40) : QColor(0xD8, 0x05, 0x1B));
}

// A project without items asks 5203: no stores nothing and page 5 stays; yes stores it unvalidated.
void TstPaginas::sinHechos()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    QVERIFY(SqlJZ(e, "INSERT INTO DBQX70PR (QXPRNIF, QXPRDISCRIMI, QXPRSUBTIPO, QXPRIDPRO, QXPRDESPRO) VALUES"
                     " ('%1', '%2', '70', 1, 'UNO');"));
    Arranque a(e);
    a.Nuevo_Proyecto(QStringLiteral("SIN NADA"));
    // Page 1 filled so that every field rule holds.
    const QList<QPair<const char *, const char *>> cajas{
        {"QXPRDNIRESP", "12345678"}, {"QXPRLETRARESP", "Z"}, {"QXPRRESP", "ANE"},  {"QXPRDOMRES", "KALEA"},
        {"QXPRMUNRES", "48020"},     {"QXPRCPRES", "48300"}, {"QXPRTFNORES", "1"}, {"QXPRACTUA_DOMI", "MONTE"},
        {"QXPRACTUA_MUNI", "48031"}, {"QXPRACTUA_CPOS", "48310"}};
    for (const auto &c : cajas)
        a.u.escribir(QString::fromLatin1(c.first), QString::fromLatin1(c.second));
    a.u.escribir(QStringLiteral("QXPRACTUA_TXT"), QStringLiteral("RUTA"));
    a.u.escribir(QStringLiteral("QXPRACTUA_DESC"), QStringLiteral("SENDA"));
    a.u.elegir(QStringLiteral("TIPO"), QStringLiteral("Infraestructuras turísticas"));
    a.u.elegir(QStringLiteral("CATEGORIA"), QStringLiteral("Rutas y senderos"));
    Hasta(a, 3);
    if (QTest::currentTestFailed())
        return;
    a.u.elegir(QStringLiteral("QXPRFFIN"), Carga_Texto(322));
    a.u.escribir(QStringLiteral("QXPRFINAN_ORB"), QStringLiteral("100"));
    Hasta(a, 4);
    if (QTest::currentTestFailed())
        return;
    a.u.escribir(QStringLiteral("QXPREPIGRAFE"), QStringLiteral("673"));
    Hasta(a, 5);
    if (QTest::currentTestFailed())
        return;
    e.msg().responder(4);
    a.u.click(QStringLiteral("Boton(0)"));
    QCOMPARE(e.textos(), QStringList{Carga_Texto(5203)});
    QCOMPARE(a.pagina(), 5);
    QCOMPARE(e.cuenta("BASJZ", "SELECT count(*) FROM DBQX70PR"), 1);
    e.msg().responder(3);
    a.u.click(QStringLiteral("Boton(0)"));
    QTRY_VERIFY(a.jz->lista());
    QCOMPARE(e.valor("BASJZ", "SELECT QXPRVALIDADO || '/' || QXPRFINAN_ORB || '/' || QXPREPIGRAFE FROM DBQX70PR"
                              " WHERE QXPRIDPRO = 2"),
             QStringLiteral("0/100.0/673"));
    // The new project is the row after those the list had.
    QCOMPARE(a.grid(QStringLiteral("GridPro"))->filaActual(), 2);
}

// A project typed from the list through the five pages, validated, printed and deleted.
void TstPaginas::recorrido()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Arranque a(e);
    a.Nuevo_Proyecto(QStringLiteral("albergue de zubietxe"));
    const QList<QPair<const char *, const char *>> cajas{
        {"QXPRDNIRESP", "12345678"},  {"QXPRLETRARESP", "z"},         {"QXPRRESP", "ane zubia"},
        {"QXPRDOMRES", "plaza 1"},    {"QXPRMUNRES", "48101"},        {"QXPRCPRES", "48390"},
        {"QXPRTFNORES", "946111222"}, {"QXPRMAILRES", "Ane@Zubia.EUS"}, {"QXPRACTUA_DOMI", "barrio goiko 4"},
        {"QXPRACTUA_MUNI", "48101"},  {"QXPRACTUA_CPOS", "48390"}};
    for (const auto &c : cajas)
        a.u.escribir(QString::fromLatin1(c.first), QString::fromLatin1(c.second));
    a.u.escribir(QStringLiteral("QXPRACTUA_TXT"), QStringLiteral("Rehabilitacion del albergue"));
    a.u.escribir(QStringLiteral("QXPRACTUA_DESC"), QStringLiteral("Obras y equipamiento"));
    a.u.elegir(QStringLiteral("TIPO"), QStringLiteral("Infraestructuras turísticas"));
    a.u.elegir(QStringLiteral("CATEGORIA"), QStringLiteral("Alojamientos y albergues"));
    QCOMPARE(a.u.texto(QStringLiteral("txtMUNIResponsable")), QStringLiteral("ZUBIETXE"));
    a.u.click(QStringLiteral("Boton(1)"));
    QTRY_COMPARE(a.pagina(), 2);
    Item(a, QStringLiteral("Obra civil"), QStringLiteral("600"), QStringLiteral("400"));
    Item(a, QStringLiteral("Equipamiento"), QStringLiteral("500"), QStringLiteral("0"));
    QCOMPARE(a.u.texto(QStringLiteral("QXPRIMPHS")), QStringLiteral("1.500,00"));
    a.u.click(QStringLiteral("Boton(0)"));
    QTRY_COMPARE(a.pagina(), 3);
    // 1.000 at 50 % and 500 at 40 %: at most 700.
    QCOMPARE(a.u.texto(QStringLiteral("txtImporteValidacion")), QStringLiteral("700,00"));
    a.u.elegir(QStringLiteral("QXPRFFIN"), Carga_Texto(324));
    a.u.escribir(QStringLiteral("QXPREDIS_M"), QStringLiteral("1"));
    a.u.escribir(QStringLiteral("QXPRFINAN_MUNI"), QStringLiteral("800"));
    a.u.escribir(QStringLiteral("QXPRFINAN_ORB"), QStringLiteral("700"));
    a.u.enfocar(QStringLiteral("QXPREDIS_H"));
    QCOMPARE(a.u.texto(QStringLiteral("txtImporteFinanciacion")), QStringLiteral("1.500,00"));
    QCOMPARE(a.u.texto(QStringLiteral("QXPRFINAN_ORB_POR")), QStringLiteral("46,67"));
    a.u.click(QStringLiteral("Boton(1)"));
    QTRY_COMPARE(a.pagina(), 4);
    a.u.escribir(QStringLiteral("QXPREPIGRAFE"), QStringLiteral("673"));
    EnDialogo([](QWidget *d) {
        qxtest::Usuario du(d);
        du.escribir(QStringLiteral("QXOAANIO"), QStringLiteral("2003"));
        du.escribir(QStringLiteral("QXOAPROG"), QStringLiteral("LEADER"));
        du.escribir(QStringLiteral("QXOAIMP_SOL"), QStringLiteral("2000"));
        du.escribir(QStringLiteral("QXOAIMP_CON"), QStringLiteral("1500"));
        du.click(QStringLiteral("Boton(0)"));
    });
    a.u.click(QStringLiteral("Boton(15)"));
    a.u.click(QStringLiteral("Boton(4)"));
    QTRY_COMPARE(a.pagina(), 5);
    QCOMPARE(a.u.w<QLabel>(QStringLiteral("LblProyecto"))->text(), QStringLiteral("1 - ALBERGUE DE ZUBIETXE"));
    a.u.click(QStringLiteral("Boton(0)"));
    QTRY_VERIFY(a.jz->lista());
    QCOMPARE(e.textos(), QStringList{});
    QCOMPARE(e.valor("BASJZ", "SELECT QXPRVALIDADO || '/' || QXPRRESP || '/' || QXPRLETRARESP || '/' || QXPRMAILRES"
                              " || '/' || QXPRFFIN || '/' || QXPREDIS_M || '/' || QXPRFINAN_ORB_POR || '/' || QXPRIMPHS"
                              " FROM DBQX70PR"),
             QStringLiteral("1/ANE ZUBIA/Z/ane@zubia.eus/5/1/46.67/1500.0"));
    GridEX *g = a.grid(QStringLiteral("GridPro"));
    QCOMPARE(g->filas(), 1);
    QCOMPARE(g->colorTexto(1), QColor(0x00, 0x80, 0x40));

    a.u.celda(QStringLiteral("GridPro"), 1, 1);
    a.u.click(QStringLiteral("Boton(4)"));
    QCOMPARE(e.impresiones().jobs.size(), 1);
    const QString pdf = qxtest::pdfText(e.impresiones().jobs.first().outputFile);
    for (const char *t : {"ALBERGUE DE ZUBIETXE", "ANE ZUBIA", "LEADER", "BORRADOR"})
        QVERIFY2(pdf.contains(QString::fromUtf8(t)), t);

    e.msg().responder({3, 3});
    a.u.click(QStringLiteral("Boton(2)"));
    QCOMPARE(a.grid(QStringLiteral("GridPro"))->filas(), 0);
    for (const char *tabla : {"DBQX70PR", "DBQX70HS", "DBQX70OA"})
        QCOMPARE(e.cuenta("BASJZ", QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(tabla))), 0);
}

// A municipality code left with the auxiliary database locked, Cancelar answered: no "does not
// exist", the focus stays; with the file free the name shows.
void TstPaginas::municipioSinPoderLeer()
{
    ConProyecto p;
    QVERIFY(p.ok);
    qxtest::Escenario &e = p.e;
    Arranque &a = *p.a;
    a.u.escribir(QStringLiteral("QXPRACTUA_MUNI"), QStringLiteral("48044"));
    e.msg().limpiar();
    {
        qxtest::Bloqueo bloqueo(e.carpeta().base(QStringLiteral("BASAX")));
        QVERIFY(bloqueo.ok);
        e.msg().responder({clsMensaje::Cancelar, clsMensaje::Aceptar});
        a.u.enfocar(QStringLiteral("QXPRACTUA_CPOS"));
        QCOMPARE(e.msg().cuenta(), 1);
        QCOMPARE(e.msg().ultimo().titulo, Textos::Texto_Comun(6, Textos::Letra_Idioma()));
        QTRY_COMPARE(QApplication::focusWidget(), a.u.w(QStringLiteral("QXPRACTUA_MUNI")));
        QCOMPARE(a.u.texto(QStringLiteral("txtMuniNotif")), QString());
    }
    a.u.enfocar(QStringLiteral("QXPRACTUA_CPOS"));
    QCOMPARE(a.u.texto(QStringLiteral("txtMuniNotif")), QStringLiteral("MENDIKOSTA"));
    QCOMPARE(e.msg().cuenta(), 1);
}

void TstPaginas::validarSinPoderLeerLosHechos_data()
{
    QTest::addColumn<bool>("soltada"); // the file held is let go of as the user is asked about it
    QTest::newRow("the file held") << false;
    QTest::newRow("the file let go of before Cancelar") << true;
}

// Validating with the items unreadable (the database locked, Cancelar answered, also when the file
// was let go of before the answer): no "no items", nothing stored, page 5 stays; with the file free
// the project is validated and stored.
void TstPaginas::validarSinPoderLeerLosHechos()
{
    QFETCH(bool, soltada);
    ConProyecto p("INSERT INTO DBQX70HS VALUES ('%1', '%2', '70', 1, '1101', 1000, 0, 1000);"
                  "UPDATE DBQX70PR SET QXPRIMPHS = 1000, QXPRFINAN_MUNI = 500, QXPRFINAN_ORB = 500;");
    QVERIFY(p.ok);
    qxtest::Escenario &e = p.e;
    Arranque &a = *p.a;
    Hasta(a, 5);
    if (QTest::currentTestFailed())
        return;
    const QStringList antes = qxtest::Foto(e, QStringLiteral("BASJZ"), {QStringLiteral("DBQX70PR")});
    e.msg().limpiar();
    {
        qxtest::Bloqueo bloqueo(e.carpeta().base(QStringLiteral("BASJZ")));
        QVERIFY(bloqueo.ok);
        MensajesPrueba::alMostrarse([&](const MensajesPrueba::Mostrado &m) {
            if (soltada && m.titulo == Textos::Texto_Comun(6, Textos::Letra_Idioma()))
                bloqueo.soltar();
        });
        e.msg().responder({clsMensaje::Cancelar, clsMensaje::Aceptar, clsMensaje::Si});
        a.u.click(QStringLiteral("Boton(0)"));
        MensajesPrueba::alMostrarse({});
        QCOMPARE(e.msg().cuenta(), 1);
        QCOMPARE(e.msg().ultimo().titulo, Textos::Texto_Comun(6, Textos::Letra_Idioma()));
        QCOMPARE(a.pagina(), 5);
    }
    QCOMPARE(qxtest::Foto(e, QStringLiteral("BASJZ"), {QStringLiteral("DBQX70PR")}), antes);
    e.msg().limpiar();
    a.u.click(QStringLiteral("Boton(0)"));
    QCOMPARE(e.msg().cuenta(), 0);
    QTRY_VERIFY(a.jz->lista());
    QCOMPARE(e.valor("BASJZ", "SELECT QXPRVALIDADO FROM DBQX70PR"), QStringLiteral("1"));
}

// An item deleted while the items' percentages cannot be read: the project cannot be judged, so
// nothing is kept: the error is told once, the item stays and the stored flag stays validated.
void TstPaginas::hechoSinPoderLeerLosPorcentajes()
{
    ConProyecto p("INSERT INTO DBQX70HS VALUES ('%1', '%2', '70', 1, '1101', 1000, 0, 1000);"
                  "INSERT INTO DBQX70HS VALUES ('%1', '%2', '70', 1, '1102', 100, 0, 100);"
                  "UPDATE DBQX70PR SET QXPRIMPHS = 1100, QXPRFINAN_MUNI = 600, QXPRFINAN_ORB = 500, QXPRVALIDADO = 1;");
    QVERIFY(p.ok);
    qxtest::Escenario &e = p.e;
    Arranque &a = *p.a;
    Hasta(a, 2);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(SqlJZ(e, QStringLiteral("ALTER TABLE Tabla_Clasificacion_Accion DROP COLUMN PORCENTAJE;")));
    a.u.celda(QStringLiteral("GridSO"), 1, 2);
    e.msg().responder(3);
    a.u.click(QStringLiteral("Boton(3)"));
    QCOMPARE(e.errores().count(), 1);
    QCOMPARE(e.cuenta("BASJZ", "SELECT count(*) FROM DBQX70HS"), 2);
    QCOMPARE(e.valor("BASJZ", "SELECT QXPRIMPHS || '/' || QXPRVALIDADO FROM DBQX70PR"), QStringLiteral("1100.0/1"));
    QVERIFY(a.jz->estado().gtProyecto.QXPRVALIDADO);
    QCOMPARE(a.grid(QStringLiteral("GridSO"))->filas(), 2);
}

void TstPaginas::detalleDeProyectoBorrado_data()
{
    QTest::addColumn<int>("pagina");
    QTest::addColumn<QString>("tabla");
    QTest::addColumn<QString>("caja");
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<QString>("mostrado");
    QTest::newRow("item") << 2 << "DBQX70HS" << "QXPRIMP2004" << "100" << "100,00";
    QTest::newRow("otra ayuda") << 4 << "DBQX70OA" << "QXOAPROG" << "LEADER" << "LEADER";
}

// An item or other aid of a project another copy of the program deleted meanwhile (with all its
// rows) is not stored: the user is told, the dialog keeps what was typed, and the project is not
// stored again.
void TstPaginas::detalleDeProyectoBorrado()
{
    QFETCH(int, pagina);
    QFETCH(QString, tabla);
    QFETCH(QString, caja);
    QFETCH(QString, tecleado);
    QFETCH(QString, mostrado);
    ConProyecto p;
    QVERIFY(p.ok);
    Hasta(*p.a, pagina);
    if (QTest::currentTestFailed())
        return;
    bool abierto = false;
    EnDialogo([&](QWidget *d) {
        qxtest::Usuario du(d);
        if (pagina == 4) {
            du.escribir(QStringLiteral("QXOAANIO"), QStringLiteral("2003"));
            du.escribir(QStringLiteral("QXOAIMP_SOL"), QStringLiteral("300"));
            du.escribir(QStringLiteral("QXOAIMP_CON"), QStringLiteral("200"));
        }
        du.escribir(caja, tecleado);
        for (const char *t : {"DBQX70HS", "DBQX70OA", "DBQX70PR"})
            QVERIFY(p.e.ejecutar(QStringLiteral("BASJZ"), QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)), {}));
        p.e.msg().limpiar();
        du.click(QStringLiteral("Boton(0)"));
        abierto = d->isVisible();
        QCOMPARE(du.texto(caja), mostrado);
        p.e.msg().responder(clsMensaje::Si);
        du.click(QStringLiteral("Boton(1)"));
    });
    p.a->u.click(QStringLiteral("Boton(%1)").arg(pagina == 2 ? 5 : 15));
    QVERIFY(abierto);
    QCOMPARE(p.e.textos().value(0), Textos::Texto_Comun(41, QStringLiteral("C")));
    QCOMPARE(p.e.cuenta("BASJZ", QStringLiteral("SELECT count(*) FROM %1").arg(tabla)), 0);
    QCOMPARE(p.e.cuenta("BASJZ", "SELECT count(*) FROM DBQX70PR"), 0);
    QCOMPARE(p.e.errores().count(), 0);
}

// An item stored while another program holds the database locked: after the wait the user is
// asked, and on Cancelar nothing is stored and the dialog keeps what was typed.
void TstPaginas::itemConBaseBloqueada()
{
    ConProyecto p;
    QVERIFY(p.ok);
    Hasta(*p.a, 2);
    bool abierto = false;
    EnDialogo([&](QWidget *d) {
        qxtest::Usuario du(d);
        du.escribir(QStringLiteral("QXPRIMP2004"), QStringLiteral("100"));
        {
            qxtest::Bloqueo bloqueo(p.a->jz->estado().baseJZ());
            QVERIFY(bloqueo.ok);
            p.e.msg().limpiar();
            p.e.msg().responder(clsMensaje::Cancelar);
            du.click(QStringLiteral("Boton(0)"));
        }
        abierto = d->isVisible();
        QCOMPARE(du.texto(QStringLiteral("QXPRIMP2004")), QStringLiteral("100,00"));
        QCOMPARE(p.e.msg().mostrados().value(0).titulo, Textos::Texto_Comun(6, QStringLiteral("C")));
        p.e.msg().responder(clsMensaje::Si);
        du.click(QStringLiteral("Boton(1)"));
    });
    p.a->u.click(QStringLiteral("Boton(5)"));
    QVERIFY(abierto);
    QCOMPARE(p.e.cuenta("BASJZ", "SELECT count(*) FROM DBQX70HS"), 0);
    QCOMPARE(p.e.errores().count(), 0);
}

// A stored project another copy of the program deleted, with its items, while its pages were open:
// page 5's store (asked to store it without items, yes) does not store it again. The
// user is told once and page 5 stays, and "Salir sin Grabar" leaves it for the list, read anew
// without the project, storing nothing.
void TstPaginas::proyectoBorradoPorOtraCopia()
{
    ConProyecto p("INSERT INTO DBQX70HS VALUES ('%1', '%2', '70', 1, '1101', 1000, 0, 1000);"
                  "UPDATE DBQX70PR SET QXPRIMPHS = 1000, QXPRFINAN_MUNI = 500, QXPRFINAN_ORB = 500;");
    QVERIFY(p.ok);
    Arranque &a = *p.a;
    Hasta(a, 5);
    if (QTest::currentTestFailed())
        return;
    const T_clsJZ &proyecto = a.jz->estado().gtProyecto;
    qxtest::Grabar_Lo_Borrado(
        p.e,
        [&] {
            return ClsJZ().Borrar_Proyecto(a.jz->estado().baseJZ(), proyecto.QXPRNIF, proyecto.QXPRDISCRIMI, 1,
                                           proyecto.Identidad);
        },
        [&] {
            p.e.msg().responder(clsMensaje::Si); // no items: stored all the same
            a.u.click(QStringLiteral("Boton(0)"));
        });
    QCOMPARE(p.e.cuenta("BASJZ", "SELECT count(*) FROM DBQX70PR"), 0);
    QCOMPARE(p.e.cuenta("BASJZ", "SELECT count(*) FROM DBQX70HS"), 0);
    QCOMPARE(a.pagina(), 5);
    QVERIFY(!a.jz->lista());
    p.e.msg().limpiar();
    p.e.msg().responder(clsMensaje::Si); // what was typed is dropped
    a.u.click(QStringLiteral("Boton(1)"));
    QTRY_VERIFY(a.jz->lista());
    QCOMPARE(a.pagina(), 0);
    QVERIFY(a.grid(QStringLiteral("GridPro"))->leida());
    QCOMPARE(a.grid(QStringLiteral("GridPro"))->filas(), 0);
    for (const QString &texto : p.e.textos())
        QCOMPARE(texto, Carga_Texto(5201));
    QCOMPARE(p.e.cuenta("BASJZ", "SELECT count(*) FROM DBQX70PR"), 0);
    QCOMPARE(p.e.cuenta("BASJZ", "SELECT count(*) FROM DBQX70HS"), 0);
}

void TstPaginas::filaBorradaPorOtraCopia_data()
{
    QTest::addColumn<int>("pagina");
    QTest::addColumn<QString>("tabla");
    QTest::addColumn<QString>("caja");
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<QString>("mostrado");
    QTest::newRow("item") << 2 << "DBQX70HS" << "QXPRIMP2004" << "200" << "200,00";
    QTest::newRow("otra ayuda") << 4 << "DBQX70OA" << "QXOAPROG" << "FEDER" << "FEDER";
}

// An item or other aid opened with Modificar that another copy of the program deleted meanwhile
// (its project still stored): Aceptar tells it once and stores nothing, so the row does not come
// back; the dialog keeps what was typed, and the list shows what is stored.
void TstPaginas::filaBorradaPorOtraCopia()
{
    QFETCH(int, pagina);
    QFETCH(QString, tabla);
    QFETCH(QString, caja);
    QFETCH(QString, tecleado);
    QFETCH(QString, mostrado);
    ConProyecto p(QString::fromLatin1(kItemYAyuda));
    QVERIFY(p.ok);
    qxtest::Escenario &e = p.e;
    Arranque &a = *p.a;
    Hasta(a, pagina);
    if (QTest::currentTestFailed())
        return;
    const QString grid = pagina == 2 ? QStringLiteral("GridSO") : QStringLiteral("GridOA");
    QStringList proyecto; // as the other copy's delete left it
    const QString base = a.jz->estado().baseJZ();
    bool abierto = false;
    EnDialogo([&](QWidget *d) {
        qxtest::Usuario du(d);
        du.escribir(caja, tecleado);
        qxtest::Grabar_Lo_Borrado(
            e,
            [&] {
                if (pagina == 2)
                    return ClsJZ().Borrar_HS(
                        base, EntidadPrueba::NIF, EntidadPrueba::DISCRIMI, QStringLiteral("70"), 1,
                        QStringLiteral("1101"),
                        ClsJZ().Recupera_HS(base, EntidadPrueba::NIF, EntidadPrueba::DISCRIMI, 1, QStringLiteral("1101"))
                            .Identidad);
                return e.ejecutar(QStringLiteral("BASJZ"), QStringLiteral("DELETE FROM DBQX70OA"), {});
            },
            [&] {
                proyecto = qxtest::Foto(e, QStringLiteral("BASJZ"), {QStringLiteral("DBQX70PR")});
                du.click(QStringLiteral("Boton(0)"));
            });
        abierto = d->isVisible();
        QCOMPARE(du.texto(caja), mostrado);
        e.msg().responder(clsMensaje::Si);
        du.click(QStringLiteral("Boton(1)"));
    });
    a.u.celda(grid, 1, pagina == 2 ? 2 : 6);
    a.u.click(pagina == 2 ? QStringLiteral("Boton(4)") : QStringLiteral("Boton(16)"));
    QVERIFY(abierto);
    QCOMPARE(e.cuenta("BASJZ", QStringLiteral("SELECT count(*) FROM %1").arg(tabla)), 0);
    QCOMPARE(qxtest::Foto(e, QStringLiteral("BASJZ"), {QStringLiteral("DBQX70PR")}), proyecto);
    QCOMPARE(a.grid(grid)->filas(), 0);
    QCOMPARE(e.errores().count(), 0);
}

void TstPaginas::filaBorradaAntesDeBorrarla_data()
{
    QTest::addColumn<int>("pagina");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<int>("columna"); // a cell of the first row, clicked to make it current
    QTest::addColumn<int>("clave");   // the column of the row's number
    QTest::addColumn<QString>("boton");
    QTest::addColumn<QString>("borrado"); // what the other copy deletes
    QTest::addColumn<QString>("guardado");
    QTest::addColumn<QString>("quedan");
    QTest::newRow("item") << 2 << "GridSO" << 2 << 1 << "Boton(3)" << "DELETE FROM DBQX70HS WHERE QXPRIDHS = '1101'"
                          << "SELECT group_concat(QXPRIDHS || '/' || QXPRIMPTOTAL) FROM DBQX70HS" << "1102/500.0";
    QTest::newRow("otra ayuda") << 4 << "GridOA" << 6 << 5 << "Boton(17)" << "DELETE FROM DBQX70OA WHERE QXOAIDOAY = 1"
                                << "SELECT group_concat(QXOAIDOAY || '/' || QXOAPROG) FROM DBQX70OA" << "2/FEDER";
}

// An item or other aid another copy of the program deleted while the list still shows it: Borrar
// tells it once by the common notice that nothing was deleted, deletes nothing else (the project's
// totals stay as stored), and the list shows what is stored.
void TstPaginas::filaBorradaAntesDeBorrarla()
{
    QFETCH(int, pagina);
    QFETCH(QString, grid);
    QFETCH(int, columna);
    QFETCH(int, clave);
    QFETCH(QString, boton);
    QFETCH(QString, borrado);
    QFETCH(QString, guardado);
    QFETCH(QString, quedan);
    ConProyecto p("INSERT INTO DBQX70HS VALUES ('%1', '%2', '70', 1, '1101', 1000, 0, 1000),"
                  " ('%1', '%2', '70', 1, '1102', 500, 0, 500);"
                  "INSERT INTO DBQX70OA (QXOANIF, QXOADISCRIMI, QXOASUBTIPO, QXOAIDPRO, QXOAIDOAY, QXOAANIO, QXOAPROG,"
                  " QXOAIMP_SOL, QXOAIMP_CON) VALUES ('%1', '%2', '70', 1, 1, '2003', 'LEADER', 300, 200),"
                  " ('%1', '%2', '70', 1, 2, '2004', 'FEDER', 500, 400);"
                  "UPDATE DBQX70PR SET QXPRIMPHS = 1500;",
                  {}, pagina);
    QVERIFY(p.ok);
    qxtest::Escenario &e = p.e;
    Arranque &a = *p.a;
    QCOMPARE(a.grid(grid)->filas(), 2);
    const QStringList otras =
        qxtest::Foto(e, QStringLiteral("BASJZ"),
                     {QStringLiteral("DBQX70PR"), pagina == 2 ? QStringLiteral("DBQX70OA") : QStringLiteral("DBQX70HS")});
    const QVariant borrada = pagina == 2 ? QVariant(QStringLiteral("1101")) : QVariant(1);
    const int fila = a.grid(grid)->buscarFila(clave, borrada);
    QVERIFY(fila > 0);
    a.u.celda(grid, fila, columna);
    QCOMPARE(a.grid(grid)->valor(clave).toString(), borrada.toString());
    e.msg().responder(clsMensaje::Si);
    QVERIFY(qxtest::En_Otra_Copia([&] { return e.ejecutar(QStringLiteral("BASJZ"), borrado, {}); }));
    const int antes = e.msg().cuenta();
    a.u.click(boton);
    qxtest::Borrado_Avisado(e, antes, QStringLiteral("C"), 42);
    QCOMPARE(e.valor("BASJZ", guardado), quedan);
    QCOMPARE(qxtest::Foto(e, QStringLiteral("BASJZ"),
                          {QStringLiteral("DBQX70PR"), pagina == 2 ? QStringLiteral("DBQX70OA") : QStringLiteral("DBQX70HS")}),
             otras);
    GridEX *g = a.grid(grid);
    QCOMPARE(g->filas(), 1);
    QCOMPARE(g->valor(1, clave).toString(), pagina == 2 ? QStringLiteral("1102") : QStringLiteral("2"));
}

void TstPaginas::cambioDePaginaConLaBaseRetenida_data()
{
    QTest::addColumn<int>("desde");
    QTest::addColumn<QString>("boton");
    QTest::addColumn<int>("hasta");     // the page shown then
    QTest::addColumn<int>("preguntas"); // the lock questions of the page gone to alone
    QTest::addColumn<bool>("soltada");  // the other program lets go of the file as it is asked about
    QTest::newRow("1 to 2") << 1 << "Boton(1)" << 2 << 1 << false;
    QTest::newRow("2 to 3, which stays on 2") << 2 << "Boton(0)" << 2 << 1 << false;
    QTest::newRow("3 to 4") << 3 << "Boton(1)" << 4 << 1 << false;
    QTest::newRow("4 to 5") << 4 << "Boton(4)" << 5 << 0 << false;
    QTest::newRow("2 back to 1") << 2 << "Boton(2)" << 1 << 0 << false;
    QTest::newRow("3 back to 2") << 3 << "Boton(2)" << 2 << 1 << false;
    QTest::newRow("5 back to 4") << 5 << "Boton(2)" << 4 << 1 << false;
    QTest::newRow("1 to 2, let go of before Cancelar") << 1 << "Boton(1)" << 2 << 1 << true;
    QTest::newRow("2 to 3, let go of before Cancelar, which stays on 2") << 2 << "Boton(0)" << 2 << 1 << true;
    QTest::newRow("4 back to 3, let go of before Cancelar, which stays on 4") << 4 << "Boton(2)" << 4 << 1 << true;
}

// A page change while another program holds the database, every lock question answered
// Cancelar: only the page gone to is read, so the user is asked only for its lists, never again
// for those of the page being left; page 3, whose items total could not be read, is not shown,
// nor where the file was let go of before the answer: the user chose not to wait.
void TstPaginas::cambioDePaginaConLaBaseRetenida()
{
    QFETCH(int, desde);
    QFETCH(QString, boton);
    QFETCH(int, hasta);
    QFETCH(int, preguntas);
    QFETCH(bool, soltada);
    ConProyecto p(QString::fromLatin1(kItemYAyuda), {}, desde);
    QVERIFY(p.ok);
    qxtest::Escenario &e = p.e;
    Arranque &a = *p.a;
    const QStringList antes = qxtest::Foto(e, QStringLiteral("BASJZ"), {QStringLiteral("DBQX70PR"),
                                                                        QStringLiteral("DBQX70HS"), QStringLiteral("DBQX70OA")});
    qxtest::Bloqueo bloqueo(e.carpeta().base(QStringLiteral("BASJZ")));
    QVERIFY(bloqueo.ok);
    const QString bloqueado = Textos::Texto_Comun(6, QStringLiteral("C"));
    MensajesPrueba::alMostrarse([&](const MensajesPrueba::Mostrado &m) {
        if (soltada && m.titulo == bloqueado)
            bloqueo.soltar();
    });
    e.msg().limpiar();
    e.msg().responder({clsMensaje::Cancelar, clsMensaje::Cancelar, clsMensaje::Cancelar});
    a.u.click(boton);
    QTRY_COMPARE_WITH_TIMEOUT(a.pagina(), hasta, 2000);
    MensajesPrueba::alMostrarse({});
    QCOMPARE(e.msg().cuenta(), preguntas);
    for (const auto &m : e.msg().mostrados())
        QCOMPARE(m.titulo, bloqueado);
    bloqueo.soltar();
    QCOMPARE(qxtest::Foto(e, QStringLiteral("BASJZ"), {QStringLiteral("DBQX70PR"), QStringLiteral("DBQX70HS"),
                                                        QStringLiteral("DBQX70OA")}),
             antes);
}

void TstPaginas::abrirSinPoderLeer_data()
{
    QTest::addColumn<QString>("letra");
    QTest::addColumn<int>("pagina"); // 0 the project from the list, 2 an item
    for (const char *letra : {"C", "E"}) {
        QTest::addRow("proyecto %s", letra) << letra << 0;
        QTest::addRow("item %s", letra) << letra << 2;
    }
}

// A project (from the list) or an item (page 2) opened while another program holds the database,
// Cancelar answered: the failure is told once in the user's language and nothing opens; the
// project list stays as it was, the item list, read again to open the item, says it could not be
// read until a click reads it. With the file free it opens with what is stored.
void TstPaginas::abrirSinPoderLeer()
{
    QFETCH(QString, letra);
    QFETCH(int, pagina);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    QVERIFY(e.idioma(letra));
    QVERIFY(SqlJZ(e, QString::fromLatin1(kCompleto)
                         + QStringLiteral("INSERT INTO DBQX70HS VALUES ('%1', '%2', '70', 1, '1101', 1000, 0, 1000);")));
    Arranque a(e);
    a.Proyectos();
    if (pagina > 0) {
        a.Abrir(1);
        Hasta(a, pagina);
        if (QTest::currentTestFailed())
            return;
    }
    const QString grid = pagina == 0 ? QStringLiteral("GridPro") : QStringLiteral("GridSO");
    const QString boton = pagina == 0 ? QStringLiteral("Boton(1)") : QStringLiteral("Boton(4)");
    a.u.celda(grid, 1, 2);
    e.msg().limpiar();
    {
        qxtest::Bloqueo bloqueo(e.carpeta().base(QStringLiteral("BASJZ")));
        QVERIFY(bloqueo.ok);
        SinDialogo vigia;
        e.msg().responder(clsMensaje::Cancelar);
        a.u.click(boton);
        QCOMPARE(vigia.abierto, QStringList());
    }
    QCOMPARE(e.msg().cuenta(), 1);
    QCOMPARE(e.msg().ultimo().titulo, Textos::Texto_Comun(6, letra));
    QCOMPARE(a.pagina(), pagina);
    if (pagina > 0) {
        QVERIFY(!a.grid(grid)->leida());
        a.u.click(grid);
        QCOMPARE(e.msg().cuenta(), 1);
        a.u.celda(grid, 1, 2);
    }
    QCOMPARE(a.grid(grid)->filas(), 1);
    QVERIFY(a.grid(grid)->leida());
    QCOMPARE(a.grid(grid)->filaActual(), 1);

    if (pagina == 0) {
        a.u.click(boton);
        QTRY_COMPARE(a.pagina(), 1);
        QCOMPARE(a.u.texto(QStringLiteral("QXPRDESPRO")), QStringLiteral("REFUGIO"));
    } else {
        QString importe;
        EnDialogo([&](QWidget *d) { importe = qxtest::Usuario(d).texto(QStringLiteral("QXPRIMP2004")); });
        a.u.click(boton);
        QCOMPARE(importe, QStringLiteral("1000,00"));
    }
    QCOMPARE(e.msg().cuenta(), 1);
}

void TstPaginas::numeroTomadoPorOtraCopia_data()
{
    QTest::addColumn<QString>("primero"); // what stores the project first
    QTest::newRow("first item, then Salir sin Grabar") << "item";
    QTest::newRow("first other aid, then Salir sin Grabar") << "ayuda";
    QTest::newRow("Validar, Grabar y Salir") << "validar";
}

// A new project stored under number 2, because another copy of the program stored its own
// project as 1 meanwhile, with an item and an other aid (with our first item or our first aid, or
// by page 5's store). Until it is stored the pages show none of that project's rows as this one's:
// no item, sums and maximum 0,00, no other aid, the type and category free, every class offered.
// Its first aid is numbered 1 under the number it is stored under, not after the other project's
// aid, and the next 2. Once stored every page heads it with 2, the list shows it on its own row,
// the other project keeps its rows, and opened again and stored again it stays as it was stored.
void TstPaginas::numeroTomadoPorOtraCopia()
{
    QFETCH(QString, primero);
    const bool conItem = primero == u"item";
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Arranque a(e);
    auto encabezado = [&a] { return a.u.w<QLabel>(QStringLiteral("LblProyecto"))->text(); };
    Nuevo_Albergue(a, QStringLiteral("PROYECTO JZ A"));
    QCOMPARE(encabezado(), QStringLiteral("1 - PROYECTO JZ A"));
    Hasta(a, 2);
    if (QTest::currentTestFailed())
        return;
    const QString base = a.jz->estado().baseJZ();
    QVERIFY(qxtest::En_Otra_Copia([&base] {
        ClsJZ jz;
        T_clsJZ otro = jz.Inicializa_Proyecto(EntidadPrueba::NIF, EntidadPrueba::DISCRIMI, {}, base);
        otro.QXPRDESPRO = QStringLiteral("DEL OTRO");
        T_clsHS hs = jz.Inicializa_HS(EntidadPrueba::NIF, EntidadPrueba::DISCRIMI, 1, {}, base);
        hs.QXPRIDHS = QStringLiteral("1102");
        hs.QXPRIMP2004 = hs.QXPRIMPTOTAL = 1000;
        return otro.QXPRIDPRO == 1 && jz.Graba_Proyecto(base, Modo_Grabar::Nuevo, otro)
            && jz.Graba_HS(base, Modo_Grabar::Nuevo, hs);
    }));
    QVERIFY(SqlJZ(e, "INSERT INTO DBQX70OA (QXOANIF, QXOADISCRIMI, QXOASUBTIPO, QXOAIDPRO, QXOAIDOAY, QXOAANIO,"
                     " QXOAPROG, QXOAIMP_SOL, QXOAIMP_CON) VALUES ('%1', '%2', '70', 1, 1, '2003', 'DEL OTRO', 300,"
                     " 200);"));
    const QStringList tablas{QStringLiteral("DBQX70PR"), QStringLiteral("DBQX70HS"), QStringLiteral("DBQX70OA")};
    const QStringList delOtro = qxtest::Foto(e, QStringLiteral("BASJZ"), tablas);
    // Page 2 shown again, and page 1: nothing of the other project.
    a.u.click(QStringLiteral("Boton(0)"));
    QTRY_COMPARE(a.pagina(), 3);
    a.u.click(QStringLiteral("Boton(2)"));
    QTRY_COMPARE(a.pagina(), 2);
    QCOMPARE(a.grid(QStringLiteral("GridSO"))->filas(), 0);
    for (const char *suma : {"TOTAL2004", "TOTAL2005", "QXPRIMPHS"})
        QCOMPARE(a.u.texto(QLatin1String(suma)), QStringLiteral("0,00"));
    a.u.click(QStringLiteral("Boton(2)"));
    QTRY_COMPARE(a.pagina(), 1);
    QVERIFY(a.u.w(QStringLiteral("TIPO"))->isEnabled());
    QVERIFY(a.u.w(QStringLiteral("CATEGORIA"))->isEnabled());
    Hasta(a, 2);
    if (QTest::currentTestFailed())
        return;
    const QString almacenados = QStringLiteral("1:DEL OTRO | 2:PROYECTO JZ A");
    const QString leer = QStringLiteral("SELECT group_concat(QXPRIDPRO || ':' || QXPRDESPRO, ' | ') FROM"
                                        " (SELECT * FROM DBQX70PR ORDER BY QXPRIDPRO)");
    if (conItem) {
        // The class the other project has is offered.
        Item(a, QStringLiteral("Equipamiento"), QStringLiteral("100"), QStringLiteral("0"));
        QCOMPARE(e.msg().cuenta(), 0);
        QCOMPARE(e.valor(QStringLiteral("BASJZ"), leer), almacenados);
        QCOMPARE(e.valor(QStringLiteral("BASJZ"), "SELECT group_concat(QXPRIDPRO || ':' || QXPRIDHS || ':' ||"
                                                  " QXPRIMPTOTAL, ' | ') FROM (SELECT * FROM DBQX70HS ORDER BY"
                                                  " QXPRIDPRO)"),
                 QStringLiteral("1:1102:1000.0 | 2:1102:100.0"));
        QCOMPARE(encabezado(), QStringLiteral("2 - PROYECTO JZ A"));
        QCOMPARE(a.grid(QStringLiteral("GridSO"))->filas(), 1);
        for (int k : {3, 4, 5}) {
            Hasta(a, k);
            QCOMPARE(encabezado(), QStringLiteral("2 - PROYECTO JZ A"));
        }
        for (int k : {4, 3, 2, 1}) {
            a.u.click(QStringLiteral("Boton(2)"));
            QTRY_COMPARE(a.pagina(), k);
        }
        QCOMPARE(encabezado(), QStringLiteral("2 - PROYECTO JZ A"));
        e.msg().responder(clsMensaje::Si);
        a.u.click(QStringLiteral("Boton(0)"));
    } else if (primero == u"ayuda") {
        Hasta(a, 4);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(a.grid(QStringLiteral("GridOA"))->filas(), 0);
        const QString ayudas = QStringLiteral("SELECT group_concat(QXOAIDPRO || ':' || QXOAIDOAY || ':' || QXOAPROG,"
                                              " ' | ') FROM (SELECT * FROM DBQX70OA ORDER BY QXOAIDPRO, QXOAIDOAY)");
        Ayuda(a, QStringLiteral("AYUDA A"));
        QCOMPARE(e.msg().cuenta(), 0);
        QCOMPARE(e.valor(QStringLiteral("BASJZ"), leer), almacenados);
        QCOMPARE(e.valor(QStringLiteral("BASJZ"), ayudas), QStringLiteral("1:1:DEL OTRO | 2:1:AYUDA A"));
        QCOMPARE(encabezado(), QStringLiteral("2 - PROYECTO JZ A"));
        QCOMPARE(a.grid(QStringLiteral("GridOA"))->filas(), 1);
        QCOMPARE(a.grid(QStringLiteral("GridOA"))->valor(1, 5).toInt(), 1);
        QCOMPARE(a.grid(QStringLiteral("GridOA"))->valor(1, 7).toString(), QStringLiteral("AYUDA A"));
        Ayuda(a, QStringLiteral("AYUDA B"));
        QCOMPARE(e.valor(QStringLiteral("BASJZ"), ayudas),
                 QStringLiteral("1:1:DEL OTRO | 2:1:AYUDA A | 2:2:AYUDA B"));
        QCOMPARE(a.grid(QStringLiteral("GridOA"))->filas(), 2);
        QCOMPARE(e.msg().cuenta(), 0);
        e.msg().responder(clsMensaje::Si);
        a.u.click(QStringLiteral("Boton(0)"));
    } else {
        Hasta(a, 3);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(a.u.texto(QStringLiteral("txtImporteValidacion")), QStringLiteral("0,00"));
        Hasta(a, 4);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(a.grid(QStringLiteral("GridOA"))->filas(), 0);
        Hasta(a, 5);
        if (QTest::currentTestFailed())
            return;
        // The first rule the project fails is told; not corrected now, it is stored unvalidated.
        e.msg().responder({clsMensaje::Aceptar, clsMensaje::No});
        a.u.click(QStringLiteral("Boton(0)"));
    }
    QTRY_VERIFY(a.jz->lista());
    QCOMPARE(e.valor(QStringLiteral("BASJZ"), leer), almacenados);
    GridEX *g = a.grid(QStringLiteral("GridPro"));
    QCOMPARE(g->filas(), 2);
    QCOMPARE(g->filaActual(), 2);
    QCOMPARE(g->valor(1).toInt(), 2);
    QCOMPARE(g->valor(2).toString(), QStringLiteral("PROYECTO JZ A"));
    // The other project's rows are as that copy stored them.
    const QStringList guardados = qxtest::Foto(e, QStringLiteral("BASJZ"), tablas);
    for (const QString &fila : qxtest::Cambios(delOtro, guardados))
        QVERIFY2(!fila.contains(QStringLiteral("QXPRIDPRO=1,")) && !fila.contains(QStringLiteral("QXOAIDPRO=1,")),
                 qPrintable(fila));
    // Opened again from its row and stored again as it is: headed 2 on every page, nothing changes.
    a.Abrir(2);
    for (int k = 1; k <= 5; ++k) {
        Hasta(a, k);
        QCOMPARE(encabezado(), QStringLiteral("2 - PROYECTO JZ A"));
    }
    e.msg().responder({clsMensaje::Aceptar, clsMensaje::No});
    a.u.click(QStringLiteral("Boton(0)"));
    QTRY_VERIFY(a.jz->lista());
    QCOMPARE(qxtest::Cambios(guardados, qxtest::Foto(e, QStringLiteral("BASJZ"), tablas)), QStringList());
}

void TstPaginas::focoTrasDialogo_data()
{
    QTest::addColumn<int>("pagina");
    QTest::addColumn<QString>("lista"); // the list a row is chosen in first
    QTest::addColumn<QString>("abre");
    QTest::addColumn<QString>("cierre"); // "escape", "aceptar" (the dialog's data typed) or the button clicked
    QTest::addColumn<QString>("foco");   // where the focus then stands
    QTest::newRow("responsible person search, Cancelar") << 1 << "" << "Boton(12)" << "Boton(1)" << "Boton(12)";
    QTest::newRow("responsible person search, Escape") << 1 << "" << "Boton(12)" << "escape" << "Boton(12)";
    // The item dialog and a new other aid end on their list, showing the row written.
    QTest::newRow("new item, Aceptar") << 2 << "" << "Boton(5)" << "aceptar" << "GridSO";
    QTest::newRow("new item, Escape") << 2 << "" << "Boton(5)" << "escape" << "GridSO";
    QTest::newRow("new other aid, Aceptar") << 4 << "" << "Boton(15)" << "aceptar" << "GridOA";
    QTest::newRow("new other aid, Escape") << 4 << "" << "Boton(15)" << "escape" << "GridOA";
    QTest::newRow("other aid changed, Escape") << 4 << "GridOA" << "Boton(16)" << "escape" << "Boton(16)";
}

// A dialog of the pages closed by its Aceptar, Escape or its Cancelar: once the window is active
// again the focus is on the button that opened it, or on the list the page shows the row in.
void TstPaginas::focoTrasDialogo()
{
    QFETCH(int, pagina);
    QFETCH(QString, lista);
    QFETCH(QString, abre);
    QFETCH(QString, cierre);
    QFETCH(QString, foco);
    ConProyecto p(QString::fromLatin1(kItemYAyuda).arg(EntidadPrueba::NIF, EntidadPrueba::DISCRIMI), {}, pagina);
    QVERIFY(p.ok);
    Arranque &a = *p.a;
    if (!lista.isEmpty())
        a.u.celda(lista, 1, 6);
    const QString enfocado = qxtest::Foco_Tras_Dialogo(a.u, abre, [&](QWidget *d) {
        qxtest::Usuario du(d);
        if (cierre == u"escape") {
            QCOMPARE(qxtest::Dejar(d), QString());
            return;
        }
        if (cierre == u"aceptar" && pagina == 2) {
            du.elegir(QStringLiteral("HECHO"), QStringLiteral("Equipamiento"));
            du.escribir(QStringLiteral("QXPRIMP2004"), QStringLiteral("100"));
            du.escribir(QStringLiteral("QXPRIMP2005"), QStringLiteral("0"));
        } else if (cierre == u"aceptar") {
            du.escribir(QStringLiteral("QXOAANIO"), QStringLiteral("2003"));
            du.escribir(QStringLiteral("QXOAPROG"), QStringLiteral("FEDER"));
            du.escribir(QStringLiteral("QXOAIMP_SOL"), QStringLiteral("300"));
            du.escribir(QStringLiteral("QXOAIMP_CON"), QStringLiteral("200"));
        }
        du.click(cierre == u"aceptar" ? QStringLiteral("Boton(0)") : cierre);
        QVERIFY(!d->isVisible());
    });
    QCOMPARE(p.e.textos(), QStringList());
    QCOMPARE(enfocado, foco);
}

void TstPaginas::proyectoBorradoYOtroConSuNumero_data()
{
    QTest::addColumn<int>("pagina");
    QTest::addColumn<QString>("lista");  // the row changed, current by a click on one of its cells;
    QTest::addColumn<int>("columna");    // none for a row added
    QTest::addColumn<QString>("boton");  // the page's button that opens the dialog, or that stores
    QTest::addColumn<QStringList>("cajas"); // typed in the dialog: box, value ...; none: no dialog
    QTest::newRow("item added") << 2 << QString() << 0 << "Boton(5)"
                                << QStringList{"QXPRIMP2004", "100", "QXPRIMP2005", "0"};
    QTest::newRow("item changed") << 2 << "GridSO" << 2 << "Boton(4)" << QStringList{"QXPRIMP2004", "200"};
    QTest::newRow("other aid added") << 4 << QString() << 0 << "Boton(15)"
                                     << QStringList{"QXOAANIO", "2003", "QXOAPROG", "FEDER", "QXOAIMP_SOL", "300",
                                                    "QXOAIMP_CON", "200"};
    QTest::newRow("other aid changed") << 4 << "GridOA" << 6 << "Boton(16)" << QStringList{"QXOAPROG", "FEDER"};
    QTest::newRow("project stored on page 5") << 5 << QString() << 0 << "Boton(0)" << QStringList{};
}

// The project's pages open on stored project 1 while another copy of the program deletes it with
// its rows and stores a project 1 of its own with an item and another aid under the same code and
// number. An item or other aid added or changed, or the project stored, is refused with the
// common notice that another copy deleted the project, and nothing of the other copy's project
// and rows changes.
void TstPaginas::proyectoBorradoYOtroConSuNumero()
{
    QFETCH(int, pagina);
    QFETCH(QString, lista);
    QFETCH(int, columna);
    QFETCH(QString, boton);
    QFETCH(QStringList, cajas);
    ConProyecto p(QString::fromLatin1(kItemYAyuda), {}, pagina);
    QVERIFY(p.ok);
    qxtest::Escenario &e = p.e;
    Arranque &a = *p.a;
    const QString base = a.jz->estado().baseJZ();
    const QStringList tablas{QStringLiteral("DBQX70PR"), QStringLiteral("DBQX70HS"), QStringLiteral("DBQX70OA")};
    const auto otra = [&] {
        return ClsJZ().Borrar_Proyecto(base, EntidadPrueba::NIF, EntidadPrueba::DISCRIMI, 1,
                                       ClsJZ().Recupera_Proyecto(base, EntidadPrueba::NIF, EntidadPrueba::DISCRIMI, 1).Identidad)
            && SqlJZ(e, QString::fromLatin1(kCompleto).replace(QStringLiteral("'REFUGIO'"), QStringLiteral("'DEL OTRO'"))
                            + QString::fromLatin1(kItemYAyuda).replace(QStringLiteral("'LEADER'"), QStringLiteral("'DEL OTRO'")));
    };
    QStringList delOtro;
    const auto grabar = [&](qxtest::Usuario &u, const QString &b) {
        delOtro = qxtest::Foto(e, QStringLiteral("BASJZ"), tablas);
        e.msg().responder(clsMensaje::Si); // page 5: stored all the same
        u.click(b);
    };
    if (cajas.isEmpty()) {
        qxtest::Grabar_Lo_Borrado(e, otra, [&] { grabar(a.u, boton); });
    } else {
        bool abierto = false;
        EnDialogo([&](QWidget *d) {
            qxtest::Usuario du(d);
            for (int i = 0; i + 1 < cajas.size(); i += 2)
                du.escribir(cajas[i], cajas[i + 1]);
            qxtest::Grabar_Lo_Borrado(e, otra, [&] { grabar(du, QStringLiteral("Boton(0)")); });
            abierto = d->isVisible();
            e.msg().responder(clsMensaje::Si);
            du.click(QStringLiteral("Boton(1)"));
        });
        if (!lista.isEmpty())
            a.u.celda(lista, 1, columna);
        a.u.click(boton);
        QVERIFY(abierto);
    }
    QVERIFY(!delOtro.isEmpty());
    QCOMPARE(qxtest::Cambios(delOtro, qxtest::Foto(e, QStringLiteral("BASJZ"), tablas)), QStringList());
    QCOMPARE(e.errores().count(), 0);
}

QX_TEST(TstPaginas)
#include "tst_paginas.moc"
