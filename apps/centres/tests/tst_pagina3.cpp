// Page 3: the section of the chosen fact, its boxes as the user types in and leaves them, the
// rent and works total and the municipality of the work centre.
#include "apps/centres/tests/ProgramaWQ.h"
#include "platform/testsupport/TestMain.h"
#include "libs/common/Textos.h"
#include "platform/base/Textos.h"
#include "platform/testsupport/Bloqueo.h"
#include "platform/ui/Campos.h"
#include "platform/ui/ComprobacionSalida.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/clsMensaje.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using ModUtil::Carga_Texto;
using wqtest::Foco;
using wqtest::ProgramaWQ;

namespace {

// A new application of the fact given, on page 3.
void Hasta_Pagina3(ProgramaWQ &p, int hecho)
{
    p.nueva();
    p.u.click("Boton(1)");
    p.u.click(QStringLiteral("QXPRHESUBV0%1").arg(hecho));
    p.u.click("Boton(1)");
}

QString Mensaje(int titulo, int texto)
{
    return Carga_Texto(titulo) + QStringLiteral(" / ") + Carga_Texto(texto);
}

QStringList Mostrados(const ProgramaWQ &p)
{
    QStringList l;
    for (const auto &m : p.e.msg().mostrados())
        l << m.titulo + QStringLiteral(" / ") + m.texto;
    return l;
}

} // namespace

class TstPagina3 : public QObject {
    Q_OBJECT
private slots:
    void seccionDelHecho_data();
    void seccionDelHecho();
    void cifras_data();
    void cifras();
    void nueveCaracteres();
    void pegadoEnCifras();
    void fechas_data();
    void fechas();
    void anio();
    void informacion();
    void total();
    void municipioTecleado_data();
    void municipioTecleado();
    void municipioDeUnaSolaTabla_data();
    void municipioDeUnaSolaTabla();
    void municipioAlAbrir();
    void busquedaDeMunicipio();
    void recogeYGraba();
    void municipioSinPoderLeer();
    void dobleClicEnCancelarDelBloqueo();
};

void TstPagina3::seccionDelHecho_data()
{
    QTest::addColumn<int>("hecho");
    QTest::addColumn<QString>("primera");
    QTest::newRow("5.1") << 1 << "QXPR51WQN";
    QTest::newRow("5.2") << 2 << "QXPR52WQN";
    QTest::newRow("5.3") << 3 << "QXPR53DIR";
}

// Only the chosen section shows, with its heading; the focus starts on its first box; stored
// numbers show grouped, 0 as 0, an empty date as nothing.
void TstPagina3::seccionDelHecho()
{
    QFETCH(int, hecho);
    QFETCH(QString, primera);
    ProgramaWQ p(wqtest::Solicitud(hecho));
    QVERIFY(p.ok);
    QVERIFY(p.e.sql(QStringLiteral("BASWQ"), QStringLiteral("UPDATE DBQXWQPR SET QXPR52TRA = 0, QXPR53IAE = NULL")));
    p.abrirEnPagina(3);
    for (int s = 0; s < 3; ++s)
        QCOMPARE(p.u.w(QStringLiteral("Frame(%1)").arg(s))->isVisibleTo(p.pagina()), s == hecho - 1);
    QCOMPARE(p.u.w<QLabel>(QStringLiteral("Cabecera(%1)").arg(hecho - 1))->text(), Carga_Texto(15 + hecho));
    QTRY_COMPARE(Foco(), primera);
    if (hecho == 1) {
        QCOMPARE(p.u.texto("QXPR51TRA"), QStringLiteral("4"));
        QCOMPARE(p.u.texto("QXPR51VOL"), QStringLiteral("250.000"));
    } else if (hecho == 2) {
        QCOMPARE(p.u.texto("QXPR52TRA"), QStringLiteral("0"));
        QCOMPARE(p.u.texto("QXPR52IMF"), QStringLiteral("1.234,56"));
        QCOMPARE(p.u.texto("QXPR52MUNDES"), QStringLiteral("ARRIGORRIA"));
    } else {
        QCOMPARE(p.u.texto("QXPR53IAE"), QString());
        QCOMPARE(p.u.texto("TOTAL"), QStringLiteral("1250"));
        QCOMPARE(p.u.texto("QXPR53MUNDES"), QStringLiteral("ZUBIETXE"));
    }
    QCOMPARE(p.textos(), QStringList());
    p.u.click("Boton(0)");
}

void TstPagina3::cifras_data()
{
    QTest::addColumn<QString>("caja");
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<QString>("mostrado");
    QTest::addColumn<QString>("alVolver");
    QTest::newRow("amount cut") << "QXPR51IMF" << "1234,567" << "1.234,56" << "1234,56";
    QTest::newRow("amount ,00") << "QXPR51IMF" << "5,00" << "5" << "5";
    QTest::newRow("amount ,5") << "QXPR51VOL" << ",5" << "0,5" << "0,5";
    QTest::newRow("amount 0,50") << "QXPR51VOL" << "0,50" << "0,50" << "0,50";
    QTest::newRow("amount empty") << "QXPR51IMF" << "" << "0" << "0";
    QTest::newRow("amount second comma") << "QXPR51IMF" << "12,3,4" << "12,34" << "12,34";
    QTest::newRow("count grouped") << "QXPR51SUP" << "1500" << "1.500" << "1500";
    QTest::newRow("count letters") << "QXPR51TRA" << "1a2b3" << "123" << "123";
    QTest::newRow("count comma") << "QXPR51TRA" << "1,5" << "15" << "15";
    QTest::newRow("count Enter") << "QXPR51SUP" << "12\r3" << "123" << "123";
}

// Typed key by key, left for the next box, entered again.
void TstPagina3::cifras()
{
    QFETCH(QString, caja);
    QFETCH(QString, tecleado);
    QFETCH(QString, mostrado);
    QFETCH(QString, alVolver);
    ProgramaWQ p;
    QVERIFY(p.ok);
    Hasta_Pagina3(p, 1);
    p.u.escribir(caja, tecleado);
    QCOMPARE(p.u.w<QLineEdit>(caja)->palette().color(QPalette::Base), Campos::kColorFoco);
    p.u.enfocar("QXPR51WQN");
    QCOMPARE(p.u.texto(caja), mostrado);
    QVERIFY(p.u.w<QLineEdit>(caja)->palette().color(QPalette::Base) != Campos::kColorFoco);
    p.u.enfocar(caja);
    QCOMPARE(p.u.texto(caja), alVolver);
    QCOMPARE(p.u.w<QLineEdit>(caja)->selectedText(), alVolver);
    QCOMPARE(p.textos(), QStringList()); // wrong keys are refused without a message
    p.u.click("Boton(0)");
}

// A box of 9 characters takes only Backspace, also when its text is selected on entry; shown
// with its dots it is longer than 9.
void TstPagina3::nueveCaracteres()
{
    ProgramaWQ p;
    QVERIFY(p.ok);
    Hasta_Pagina3(p, 1);
    p.u.escribir("QXPR51VOL", "123456789");
    auto *caja = p.u.w<QLineEdit>("QXPR51VOL");
    qxtest::Usuario::teclear("1,");
    QCOMPARE(caja->text(), QStringLiteral("123456789"));
    p.u.enfocar("QXPR51WQN");
    QCOMPARE(caja->text(), QStringLiteral("123.456.789"));
    p.u.enfocar("QXPR51VOL");
    QCOMPARE(caja->selectedText(), QStringLiteral("123456789"));
    qxtest::Usuario::teclear("7");
    QCOMPARE(caja->text(), QStringLiteral("123456789"));
    qxtest::Usuario::tecla(Qt::Key_End);
    qxtest::Usuario::tecla(Qt::Key_Backspace);
    qxtest::Usuario::teclear(",5");
    QCOMPARE(caja->text(), QStringLiteral("12345678,"));
    p.u.click("Boton(0)");
}

// A paste that the box's filter or length would change is refused whole; one that fits is taken,
// and what reaches the record is a number.
void TstPagina3::pegadoEnCifras()
{
    ProgramaWQ p;
    QVERIFY(p.ok);
    Hasta_Pagina3(p, 1);
    auto *caja = p.u.w<QLineEdit>("QXPR51IMF");
    p.u.enfocar("QXPR51IMF");
    wqtest::Copiado(QStringLiteral("1.5O0,25 €"));
    qxtest::Usuario::tecla(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(caja->text(), QStringLiteral("0"));
    wqtest::Copiado(QStringLiteral("150,25"));
    qxtest::Usuario::tecla(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(caja->text(), QStringLiteral("150,25"));
    wqtest::Copiado(QStringLiteral("98765432109"));
    auto *superficie = p.u.w<QLineEdit>("QXPR51SUP");
    p.u.enfocar("QXPR51SUP");
    qxtest::Usuario::tecla(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(superficie->text(), QStringLiteral("0"));
    wqtest::Copiado(QStringLiteral("987654321"));
    qxtest::Usuario::tecla(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(superficie->text(), QStringLiteral("987654321"));
    QVERIFY(!caja->acceptDrops());
    p.u.click("Boton(3)");
    QCOMPARE(p.valor("SELECT QXPR51IMF || '|' || QXPR51SUP FROM DBQXWQPR"), QStringLiteral("150.25|987654321.0"));
}

void TstPagina3::fechas_data()
{
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<QString>("queda");
    QTest::addColumn<bool>("aceptada");
    QTest::addColumn<bool>("conTab"); // left by Tab, not by a click on "Siguiente"
    QTest::addColumn<QString>("caja");
    const QString ftr = QStringLiteral("QXPR52FTR");
    const QString ffc = QStringLiteral("QXPR51FFC"); // with its information row
    QTest::newRow("day before month") << "1/2/2004" << "01/02/2004" << true << false << ftr;
    QTest::newRow("empty") << "" << "" << true << false << ftr;
    QTest::newRow("31 February") << "31/02/2004" << "31/02/2004" << false << false << ftr;
    QTest::newRow("letters") << "1/feb/04" << "1/feb/04" << false << false << ftr;
    QTest::newRow("no slashes") << "31052005" << "31052005" << false << false << ftr;
    QTest::newRow("no slashes, Tab") << "31052005" << "31052005" << false << true << ftr;
    QTest::newRow("no slashes, Tab, 5.1") << "31052005" << "31052005" << false << true << ffc;
    QTest::newRow("no slashes, 5.1") << "31052005" << "31052005" << false << false << ffc;
}

// A date is rewritten dd/mm/yyyy when left; a wrong one, whatever its form, is told (6005 / 5009),
// keeps the focus and its text, and the Tab or the click that left it does not act.
void TstPagina3::fechas()
{
    QFETCH(QString, tecleado);
    QFETCH(QString, queda);
    QFETCH(bool, aceptada);
    QFETCH(bool, conTab);
    QFETCH(QString, caja);
    ProgramaWQ p;
    QVERIFY(p.ok);
    Hasta_Pagina3(p, caja == u"QXPR51FFC" ? 1 : 2);
    auto enElRegistro = [&] {
        const T_clsWQ &t = p.v->estado().gtProyecto;
        return caja == u"QXPR51FFC" ? t.QXPR51FFC : t.QXPR52FTR;
    };
    p.u.escribir(caja, tecleado);
    if (conTab)
        qxtest::Usuario::tab();
    else
        p.u.click("Boton(1)");
    if (aceptada) {
        QCOMPARE(p.numeroPagina(), 4);
        QCOMPARE(enElRegistro(), queda);
        QCOMPARE(p.textos(), QStringList());
    } else {
        QCOMPARE(p.numeroPagina(), 3);
        QCOMPARE(Mostrados(p), QStringList{Mensaje(6005, 5009)});
        QTRY_COMPARE(QApplication::focusWidget(), p.u.w<QWidget>(caja));
        QCOMPARE(p.u.texto(caja), queda);
        QCOMPARE(enElRegistro(), QString());
        // Going on afterwards is refused again, once.
        p.u.click("Boton(1)");
        QCOMPARE(p.numeroPagina(), 3);
        QCOMPARE(Mostrados(p), (QStringList{Mensaje(6005, 5009), Mensaje(6005, 5009)}));
        QTRY_COMPARE(QApplication::focusWidget(), p.u.w<QWidget>(caja));
    }
    // Leaving without saving checks nothing and stores nothing, whatever the box holds.
    const int mensajes = p.e.msg().cuenta();
    p.u.click("Boton(0)");
    QCOMPARE(p.numeroPagina(), 0);
    QCOMPARE(p.e.msg().cuenta(), mensajes);
    QVERIFY(!ComprobacionSalida::ocupado());
    QCOMPARE(p.filas("DBQXWQPR"), 0);
}

// The year takes any number and refuses other text with 5015.
void TstPagina3::anio()
{
    ProgramaWQ p;
    QVERIFY(p.ok);
    Hasta_Pagina3(p, 3);
    p.u.escribir("QXPR53FPA", "20a4");
    p.u.enfocar("QXPR53VOL");
    QCOMPARE(Mostrados(p), QStringList{Mensaje(6005, 5015)});
    QTRY_COMPARE(QApplication::focusWidget(), p.u.w<QWidget>("QXPR53FPA"));
    QCOMPARE(p.u.texto("QXPR53FPA"), QStringLiteral("20a4"));
    p.e.msg().limpiar();
    p.u.escribir("QXPR53FPA", "1850");
    p.u.enfocar("QXPR53VOL");
    QCOMPARE(p.textos(), QStringList());
    QCOMPARE(QApplication::focusWidget(), p.u.w<QWidget>("QXPR53VOL"));
    // Four characters at most are typed.
    p.u.escribir("QXPR53FPA", "20045");
    QCOMPARE(p.u.texto("QXPR53FPA"), QStringLiteral("2004"));
    p.u.click("Boton(0)");
}

// The information row shows the entered box's text and goes when it is left.
void TstPagina3::informacion()
{
    ProgramaWQ p;
    QVERIFY(p.ok);
    Hasta_Pagina3(p, 3);
    auto *info = p.u.w<QLineEdit>("txtDato(2)");
    QVERIFY(!info->isVisibleTo(p.pagina()));
    p.u.enfocar("QXPR53SOC");
    QVERIFY(info->isVisibleTo(p.pagina()));
    QCOMPARE(info->text(), Carga_Texto(52));
    p.u.enfocar("QXPR53IFA");
    QCOMPARE(info->text(), Carga_Texto(32));
    p.u.enfocar("QXPR53DIR");
    QVERIFY(!info->isVisibleTo(p.pagina()));
    p.u.click("Boton(0)");

    ProgramaWQ q;
    QVERIFY(q.ok);
    Hasta_Pagina3(q, 1);
    // A wrong date keeps its row shown.
    q.u.escribir("QXPR51FFC", "32/01/2004");
    QVERIFY(q.u.w<QLineEdit>("txtDato(0)")->isVisibleTo(q.pagina()));
    QCOMPARE(q.u.texto("txtDato(0)"), Carga_Texto(31));
    q.u.enfocar("QXPR51IMF");
    QTRY_COMPARE(QApplication::focusWidget(), q.u.w<QWidget>("QXPR51FFC"));
    QVERIFY(q.u.w<QLineEdit>("txtDato(0)")->isVisibleTo(q.pagina()));
    q.u.click("Boton(0)");
}

// Rent 1.000 and works 250 show 1250; the total is never typed into nor stored.
void TstPagina3::total()
{
    ProgramaWQ p;
    QVERIFY(p.ok);
    Hasta_Pagina3(p, 3);
    QCOMPARE(p.u.texto("TOTAL"), QStringLiteral("0"));
    QVERIFY(p.u.w<QLineEdit>("TOTAL")->isReadOnly());
    p.u.escribir("QXPR53IFA", "1000");
    p.u.enfocar("QXPR53IFO");
    QCOMPARE(p.u.texto("QXPR53IFA"), QStringLiteral("1.000"));
    QCOMPARE(p.u.texto("TOTAL"), QStringLiteral("1000"));
    p.u.escribir("QXPR53IFO", "250");
    p.u.enfocar("QXPR53DIR");
    QCOMPARE(p.u.texto("TOTAL"), QStringLiteral("1250"));
    p.u.escribir("QXPR53IFO", "500,5");
    p.u.enfocar("QXPR53DIR");
    QCOMPARE(p.u.texto("TOTAL"), QStringLiteral("1500,5"));
    p.u.click("Boton(1)");
    QCOMPARE(p.v->estado().gtProyecto.QXPR53IFA, 1000.0);
    QCOMPARE(p.v->estado().gtProyecto.QXPR53IFO, 500.5);
    p.u.click("Boton(0)");
}

void TstPagina3::municipioTecleado_data()
{
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<QString>("nombre");   // the name box afterwards
    QTest::addColumn<QStringList>("mensajes");
    QTest::newRow("known") << "48020" << "ARRIGORRIA" << QStringList();
    QTest::newRow("empty") << "" << "" << QStringList();
    QTest::newRow("four digits") << "4802" << "" << QStringList{Mensaje(6005, 5012)};
    QTest::newRow("letter keeps the name") << "48o20" << "ZUBIETXE" << QStringList{Mensaje(6006, 5011)};
    QTest::newRow("unknown") << "99999" << "" << QStringList{Mensaje(6005, 5013)};
    QTest::newRow("quote") << "4'020" << "ZUBIETXE" << QStringList{Mensaje(6006, 5011)};
}

// The code is checked when left; the name shows beside it.
void TstPagina3::municipioTecleado()
{
    QFETCH(QString, codigo);
    QFETCH(QString, nombre);
    QFETCH(QStringList, mensajes);
    ProgramaWQ p;
    QVERIFY(p.ok);
    Hasta_Pagina3(p, 2);
    p.u.escribir("QXPR52MUN", "48101");
    p.u.enfocar("QXPR52FFC");
    QCOMPARE(p.u.texto("QXPR52MUNDES"), QStringLiteral("ZUBIETXE"));
    p.u.escribir("QXPR52MUN", codigo);
    p.u.enfocar("QXPR52FFC");
    QCOMPARE(Mostrados(p), mensajes);
    QCOMPARE(p.u.texto("QXPR52MUNDES"), nombre);
    QCOMPARE(p.u.texto("QXPR52MUN"), codigo);
    if (!mensajes.isEmpty())
        QTRY_COMPARE(QApplication::focusWidget(), p.u.w<QWidget>("QXPR52MUN"));
    // Leaving without saving is not held by the check of the code thrown away.
    p.u.click("Boton(0)");
    QCOMPARE(p.numeroPagina(), 0);
    QCOMPARE(Mostrados(p), mensajes);
}

void TstPagina3::municipioDeUnaSolaTabla_data()
{
    QTest::addColumn<QString>("clave"); // the database whose municipality table holds the code
    QTest::addColumn<QString>("tabla");
    QTest::addColumn<bool>("conocido");
    QTest::newRow("general only") << "BASGEN" << "Tabla_Municipios" << true;
    QTest::newRow("auxiliary only") << "BASAX" << "DBQXMUNI" << false;
}

// The code is known when the general database's municipality table, the one the draft prints
// from, holds it, whatever the auxiliary table the search lists holds; a municipality chosen in
// the search that the general table lacks is told as the code box is left.
void TstPagina3::municipioDeUnaSolaTabla()
{
    QFETCH(QString, clave);
    QFETCH(QString, tabla);
    QFETCH(bool, conocido);
    ProgramaWQ p;
    QVERIFY(p.ok);
    QVERIFY(p.e.ejecutar(clave, QStringLiteral("INSERT INTO %1 (RNCECMUN, MUTANMUN, MUTAPROV) VALUES (?, ?, ?)").arg(tabla),
                         {QStringLiteral("30001"), QStringLiteral("ÚRBEL DE ARRIBA"), QStringLiteral("ÑALAVA")}));
    Hasta_Pagina3(p, 3);
    p.u.escribir("QXPR53MUN", "30001");
    p.u.enfocar("QXPR53FPA");
    QCOMPARE(Mostrados(p), conocido ? QStringList() : QStringList{Mensaje(6005, 5013)});
    QCOMPARE(p.u.texto("QXPR53MUNDES"), conocido ? QStringLiteral("ÚRBEL DE ARRIBA") : QString());
    if (!conocido) {
        QTRY_COMPARE(QApplication::focusWidget(), p.u.w<QWidget>("QXPR53MUN"));
        p.e.msg().limpiar();
        p.u.escribir("QXPR53MUN", "");
        p.conDialogo("BotonBusc(1)", [](qxtest::Usuario &d) {
            d.escribir("TxtMunicipio", "rbel de");
            d.click("Boton(2)");
            d.celda("GridMun", 1, 1);
            d.click("Boton(0)");
        });
        QCOMPARE(p.u.texto("QXPR53MUN"), QStringLiteral("30001"));
        p.u.enfocar("QXPR53FPA");
        QCOMPARE(Mostrados(p), QStringList{Mensaje(6005, 5013)});
        QCOMPARE(p.u.texto("QXPR53MUNDES"), QString());
    }
    p.u.click("Boton(0)");
}

// An application whose stored code is no longer known says so as the page opens and puts the
// focus on the code; section 5.1 looks nothing up.
void TstPagina3::municipioAlAbrir()
{
    ProgramaWQ p(wqtest::Solicitud(3) + QStringLiteral("UPDATE DBQXWQPR SET QXPR53MUN = '77777';"));
    QVERIFY(p.ok);
    p.abrirEnPagina(3);
    QCOMPARE(Mostrados(p), QStringList{Mensaje(6005, 5013)});
    QTRY_COMPARE(QApplication::focusWidget(), p.u.w<QWidget>("QXPR53MUN"));
    QCOMPARE(p.u.texto("QXPR53MUNDES"), QString());
    p.u.click("Boton(0)");

    ProgramaWQ q(wqtest::Solicitud(1));
    QVERIFY(q.ok);
    q.modificar();
    q.hastaPagina(3);
    QCOMPARE(q.textos(), QStringList());
    q.u.click("Boton(0)");
}

// The search lists the municipalities; a choice fills code and name, a cancel changes nothing;
// a wrong code typed before does not keep the user from searching.
void TstPagina3::busquedaDeMunicipio()
{
    ProgramaWQ p;
    QVERIFY(p.ok);
    Hasta_Pagina3(p, 3);
    p.u.escribir("QXPR53MUN", "123");
    int filas = -1;
    p.conDialogo("BotonBusc(1)", [&](qxtest::Usuario &d) {
        filas = d.w<GridEX>("GridMun")->filas();
        d.escribir("TxtMunicipio", "zubi");
        d.click("Boton(2)");
        QCOMPARE(d.w<GridEX>("GridMun")->filas(), 1);
        d.celda("GridMun", 1, 1);
        d.click("Boton(0)");
    });
    QCOMPARE(filas, 14);
    QCOMPARE(p.u.texto("QXPR53MUN"), QStringLiteral("48101"));
    QCOMPARE(p.u.texto("QXPR53MUNDES"), QStringLiteral("ZUBIETXE"));
    QTRY_COMPARE(QApplication::focusWidget(), p.u.w<QWidget>("QXPR53MUN"));
    p.conDialogo("BotonBusc(1)", [](qxtest::Usuario &d) { d.click("Boton(1)"); });
    QCOMPARE(p.u.texto("QXPR53MUN"), QStringLiteral("48101"));
    QCOMPARE(p.u.texto("QXPR53MUNDES"), QStringLiteral("ZUBIETXE"));
    QCOMPARE(p.textos(), QStringList());
    p.u.click("Boton(1)");
    QCOMPARE(p.v->estado().gtProyecto.QXPR53MUN, QStringLiteral("48101"));
    p.u.click("Boton(0)");
}

// What the boxes hold reaches the record by "Siguiente" and the database by "Grabar y Salir":
// texts as typed, numbers as numbers, dates stored as dates.
void TstPagina3::recogeYGraba()
{
    ProgramaWQ p;
    QVERIFY(p.ok);
    Hasta_Pagina3(p, 2);
    p.u.escribir("QXPR52WQN", "Wuquen de O'Donnell");
    p.u.escribir("QXPR52NMO", "B-7");
    p.u.escribir("QXPR52SUP", "85");
    p.u.escribir("QXPR52DIR", "   ");
    p.u.escribir("QXPR52MUN", "20045");
    p.u.escribir("QXPR52FFC", "5-3-04");
    p.u.escribir("QXPR52TRA", "12");
    p.u.escribir("QXPR52FTR", "1/4/2004");
    p.u.escribir("QXPR52IMF", "2500,75");
    p.u.enfocar("QXPR52WQN");
    QCOMPARE(p.u.texto("QXPR52MUNDES"), QStringLiteral("ITSASERTZ"));
    p.u.click("Boton(3)");
    QCOMPARE(p.numeroPagina(), 0);
    QCOMPARE(p.valor("SELECT QXPR52WQN || '|' || QXPR52NMO || '|' || QXPR52SUP || '|' || QXPR52DIR || '|'"
                     " || QXPR52MUN || '|' || QXPR52FFC || '|' || QXPR52TRA || '|' || QXPR52FTR || '|' || QXPR52IMF"
                     " FROM DBQXWQPR"),
             QStringLiteral("Wuquen de O'Donnell|B-7|85.0|   |20045|2004-03-05|12|2004-04-01|2500.75"));
    QCOMPARE(p.textos(), QStringList());
}

// The code left with the general database locked, Cancelar answered: no "does not exist", the
// focus stays; with the file free the name shows.
void TstPagina3::municipioSinPoderLeer()
{
    ProgramaWQ p;
    QVERIFY(p.ok);
    Hasta_Pagina3(p, 2);
    p.u.escribir("QXPR52MUN", "48020");
    p.e.msg().limpiar();
    {
        qxtest::Bloqueo bloqueo(p.e.carpeta().general());
        QVERIFY(bloqueo.ok);
        p.e.msg().responder({clsMensaje::Cancelar, clsMensaje::Aceptar});
        p.u.enfocar("QXPR52FFC");
        QCOMPARE(p.e.msg().cuenta(), 1);
        QCOMPARE(p.e.msg().ultimo().titulo, Textos::Texto_Comun(6, Textos::Letra_Idioma()));
        QTRY_COMPARE(QApplication::focusWidget(), p.u.w<QWidget>("QXPR52MUN"));
        QCOMPARE(p.u.texto("QXPR52MUNDES"), QString());
    }
    p.u.enfocar("QXPR52FFC");
    QCOMPARE(p.u.texto("QXPR52MUNDES"), QStringLiteral("ARRIGORRIA"));
    QCOMPARE(p.e.msg().cuenta(), 1);
}

// "Grabar y Salir" with the program's database held by another program: the question on the locked
// file, shown for real, stands below the page's boxes, where no place leaves its buttons clear of the
// page's own, Cancelar over "Salir sin Grabar". A double click on Cancelar does what Cancelar does
// and no more: the page stays, what was typed in it too, and nothing is stored until the file is
// free and "Grabar y Salir" is clicked again.
void TstPagina3::dobleClicEnCancelarDelBloqueo()
{
    ProgramaWQ p;
    QVERIFY(p.ok);
    Hasta_Pagina3(p, 2);
    p.u.escribir("QXPR52WQN", "Wuquen de O'Donnell");
    p.u.escribir("QXPR52SUP", "85");
    p.e.msg().limpiar();
    QStringList bajo; // the controls of the page the question's buttons stood over
    p.e.msg().alMostrarse([&bajo, &p](const MensajesPrueba::Mostrado &m) {
        bajo << qxtest::Bajo_Botones(m, qxtest::Pulsables(p.v));
    });
    {
        qxtest::Bloqueo bloqueo(p.v->estado().baseWQ());
        QVERIFY(bloqueo.ok);
        MensajesPrueba::Reales reales(qxtest::Responder_Con_Clic);
        p.e.msg().responder(clsMensaje::Cancelar);
        p.u.click("Boton(3)");
        QCOMPARE(p.e.msg().cuenta(), 1);
        QCOMPARE(p.e.msg().ultimo().titulo, Textos::Texto_Comun(6, Textos::Letra_Idioma()));
        QCOMPARE(bajo, QStringList{QStringLiteral("Boton(0)")});
        p.u.clickAhiMismo();
        QCOMPARE(p.numeroPagina(), 3);
        QCOMPARE(p.e.msg().cuenta(), 1);
        QCOMPARE(p.u.texto("QXPR52WQN"), QStringLiteral("Wuquen de O'Donnell"));
        QCOMPARE(p.u.texto("QXPR52SUP"), QStringLiteral("85"));
    }
    QCOMPARE(p.filas(QStringLiteral("DBQXWQPR")), 0);
    p.u.click("Boton(3)");
    QCOMPARE(p.numeroPagina(), 0);
    QCOMPARE(p.valor(QStringLiteral("SELECT QXPR52WQN || '|' || QXPR52SUP FROM DBQXWQPR")),
             QStringLiteral("Wuquen de O'Donnell|85.0"));
    QCOMPARE(p.e.msg().cuenta(), 1);
}

QX_TEST(TstPagina3)
#include "tst_pagina3.moc"
