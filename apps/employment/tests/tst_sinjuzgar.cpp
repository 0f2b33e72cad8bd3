// A store that judges a project's or the company's validated flag in its own transaction, met with
// the auxiliary database (the code tables) held by another program and the lock question answered
// Cancelar: the flag cannot be judged, so nothing is stored, the stored flag stays, the lock
// question is all the user sees and the screen keeps what was typed. With the file free again the
// same click stores, the flag judged.
#include "Guardados.h"
#include "Zj.h"
#include "libs/employment/ClsIL.h"
#include "platform/base/Textos.h"
#include "platform/testsupport/Bloqueo.h"
#include "platform/testsupport/Escenario.h"
#include "platform/testsupport/IdaVuelta.h"
#include "platform/testsupport/Usuario.h"
#include "platform/ui/clsMensaje.h"

#include <QtTest>
#include <functional>
#include "platform/testsupport/TestMain.h"

using qxtest::EntidadPrueba;
using zjtest::Zj;

namespace {

// What is stored before the screen is reached, and the clicks and typing that reach it.
using Llegar = std::function<void(Zj &)>;

// The validated insertion project (one expense line of type 1, the income lines given), opened
// from its list and taken to its step `paso`.
void insercion(Zj &z, int paso, const QList<std::pair<qint32, double>> &ingresos = {})
{
    zjtest::Guardar_Insercion_Valida(z, ingresos);
    z.abrir(4, false, QStringLiteral("FrmPN1"));
    for (int i = 1; i < paso; ++i)
        z.u.click(QStringLiteral("Boton(0)"));
}

// The company complete and validated, with three validated partners paying in its own capital,
// opened on its partner list.
void empresaValida(Zj &z)
{
    T_clsES p = zjtest::empresa(z);
    p.QXZJ_IVCONSTITU = 100;
    p.QXZJ_IGVENTAS = 1000;
    p.QXZJ_VALIDADO = true;
    QVERIFY(ClsIL().Graba_ProyectoES(z.base(), zj::NUEVO, p));
    zjtest::socios(z, {2000, 2000, 2000});
    QVERIFY(ClsIL().Graba_ProyectoES(z.base(), zj::Modificar, p));
    QCOMPARE(z.e.valor("BASZJ", "SELECT QXZJ_FCAPITALPR || ' ' || QXZJ_VALIDADO FROM DBQXESPR"),
             QStringLiteral("6000.0 1"));
    z.linea(2);
    z.u.click(QStringLiteral("Boton(0)"));
}

} // namespace

Q_DECLARE_METATYPE(Llegar)

class TstSinJuzgar : public QObject {
    Q_OBJECT
private slots:
    void codigosSinLeer_data();
    void codigosSinLeer();
};

void TstSinJuzgar::codigosSinLeer_data()
{
    QTest::addColumn<Llegar>("llegar");
    QTest::addColumn<QString>("pantalla");  // the screen the user is on, and stays on
    QTest::addColumn<QString>("boton");     // the click that stores
    QTest::addColumn<bool>("pregunta");     // a deletion asks first (answered yes)
    QTest::addColumn<QStringList>("cajas"); // box, text it keeps, ...
    QTest::addColumn<QString>("validado");  // the flag's query
    QTest::addColumn<QString>("cuenta");    // the rows the store adds or deletes
    QTest::addColumn<QString>("libre");     // flag and rows once stored with the file free
    const QString proyecto = QStringLiteral("SELECT QXZJ_VALIDADO FROM DBQXILPR");
    const QString grabar = QStringLiteral("Boton(0)");
    const QString borrar = QStringLiteral("Boton(3)");
    QTest::newRow("expense line of type 2")
        << Llegar([](Zj &z) {
               insercion(z, 5);
               z.u.click(QStringLiteral("Boton(4)"));
               z.u.click(QStringLiteral("Boton(5)"));
               z.u.escribir(QStringLiteral("QXZJ_CONCEPTO"), QStringLiteral("gestion"));
               z.u.escribir(QStringLiteral("QXZJ_IMPORTE"), QStringLiteral("100"));
               z.u.escribir(QStringLiteral("QXZJ_IMPIMP"), QStringLiteral("100"));
               z.u.enfocar(QStringLiteral("QXZJ_CONCEPTO"));
           })
        << "FrmPNILI53" << grabar << false
        << QStringList{"QXZJ_CONCEPTO", "GESTION", "QXZJ_IMPORTE", "100,00", "QXZJ_IMPIMP", "100,00"} << proyecto
        << "SELECT count(*) FROM DBQXILGC" << "1 2";
    QTest::newRow("income line")
        << Llegar([](Zj &z) {
               insercion(z, 6);
               z.u.click(QStringLiteral("Boton(5)"));
               z.u.escribir(QStringLiteral("QXZJ_ENTIDAD"), QStringLiteral("diputacion"));
               z.u.escribir(QStringLiteral("QXZJ_IMPORTE"), QStringLiteral("1000"));
               z.u.enfocar(QStringLiteral("QXZJ_ENTIDAD"));
           })
        << "FrmPNILI61" << grabar << false << QStringList{"QXZJ_ENTIDAD", "DIPUTACION", "QXZJ_IMPORTE", "1000,00"}
        << proyecto << "SELECT count(*) FROM DBQXILIN" << "1 1";
    QTest::newRow("income line deleted on 6/6")
        << Llegar([](Zj &z) { insercion(z, 6, {{1, 1000}}); }) << "FrmPNILI6" << borrar << true
        << QStringList{"QXZJ_INGENT", "1.000,00"} << proyecto << "SELECT count(*) FROM DBQXILIN" << "1 0";
    // The only expense line of type 1 gone, the project is no longer valid.
    QTest::newRow("expense line deleted")
        << Llegar([](Zj &z) {
               insercion(z, 5);
               z.u.click(QStringLiteral("Boton(3)"));
           })
        << "FrmPNILI51" << borrar << true << QStringList{"TOTALTOTAL", "50.000,00"} << proyecto
        << "SELECT count(*) FROM DBQXILGC" << "0 0";
    // The rules the user is led through meet the unreadable table before anything is stored: the
    // project is neither asked about nor stored as not validated.
    QTest::newRow("final validation")
        << Llegar([](Zj &z) { insercion(z, 6); }) << "FrmPNILI6" << grabar << false << QStringList{} << proyecto
        << "SELECT count(*) FROM DBQXILPR" << "1 1";
    // Two partners left: the company is no longer valid; its municipality's table unread, it is
    // not judged at all.
    QTest::newRow("partner deleted")
        << Llegar(empresaValida) << "FrmPNES2" << borrar << true << QStringList{"QXZJ_FCAPITALPR", "6.000,00"}
        << "SELECT QXZJ_VALIDADO FROM DBQXESPR" << "SELECT count(*) FROM DBQXESSO" << "0 2";
}

void TstSinJuzgar::codigosSinLeer()
{
    QFETCH(Llegar, llegar);
    QFETCH(QString, pantalla);
    QFETCH(QString, boton);
    QFETCH(bool, pregunta);
    QFETCH(QStringList, cajas);
    QFETCH(QString, validado);
    QFETCH(QString, cuenta);
    QFETCH(QString, libre);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    llegar(z);
    QVERIFY(z.pantalla(pantalla));
    QCOMPARE(e.valor("BASZJ", validado), QStringLiteral("1"));
    const QStringList antes = qxtest::Foto(e, QStringLiteral("BASZJ"), zjtest::kTablas);
    auto estado = [&] { return e.valor("BASZJ", validado) + u' ' + e.valor("BASZJ", cuenta); };
    {
        qxtest::Bloqueo bloqueo(e.carpeta().base(QStringLiteral("BASAX")));
        QVERIFY(bloqueo.ok);
        e.msg().limpiar();
        if (pregunta)
            e.msg().responder({3, clsMensaje::Cancelar});
        else
            e.msg().responder(clsMensaje::Cancelar);
        z.u.click(boton);
        QCOMPARE(e.msg().cuenta(), pregunta ? 2 : 1);
        QCOMPARE(e.msg().ultimo().titulo, Textos::Texto_Comun(6, Textos::Letra_Idioma()));
        QCOMPARE(e.errores().count(), 0);
        QCOMPARE(qxtest::Foto(e, QStringLiteral("BASZJ"), zjtest::kTablas), antes);
        QVERIFY(z.pantalla(pantalla));
        for (int i = 0; i + 1 < cajas.size(); i += 2)
            QCOMPARE(z.u.texto(cajas.at(i)), cajas.at(i + 1));
    }
    e.msg().limpiar();
    if (pregunta)
        e.msg().responder(3);
    z.u.click(boton);
    QCOMPARE(e.msg().cuenta(), pregunta ? 1 : 0);
    QCOMPARE(estado(), libre);
    QCOMPARE(e.errores().count(), 0);
}

QX_TEST(TstSinJuzgar)
#include "tst_sinjuzgar.moc"
