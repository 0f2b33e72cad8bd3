#include "Apoyo.h"
#include "libs/small/ClsXK.h"
#include "platform/base/Textos.h"
#include "platform/testsupport/ErrorRecorder.h"
#include "platform/testsupport/ProgramFolder.h"

#include <QtTest>
#include "platform/testsupport/TestMain.h"

namespace {

const QString kNif = QStringLiteral("B12345678");
const QString kDis = QStringLiteral("01");

QString base(const qxtest::ProgramFolder &pf) { return pf.base(QStringLiteral("BASXK")); }

// A stored project of the test entity.
T_clsXK guarda(const QString &b, qint32 nro, bool validado = false)
{
    T_clsXK p = ClsXK().fgt_Inicializa_Proyecto(kNif, kDis, {}, b, QStringLiteral("5"), QStringLiteral("12"),
                                                QStringLiteral("XK"), QStringLiteral("2004"));
    p.QXPRIDPRO = nro;
    p.QXPRDESPRO = QStringLiteral("Proyecto %1").arg(nro);
    p.QXPRTISB = QStringLiteral("E");
    p.QXPRVALIDADO = validado;
    if (!ClsXK().fgb_Graba_Proyecto(b, Modo_Grabar::Nuevo, p))
        qWarning("project not stored");
    return p;
}

bool validado(const QString &b, qint32 nro)
{
    return ClsXK().fgt_Recupera_Proyecto(b, kNif, kDis, nro).QXPRVALIDADO;
}

// Adds a cost item the way the program does: number, insert, then fill.
qint32 anadeCoste(const QString &b, qint32 nro, const QString &tipo, double importe, const QString &desc = {})
{
    ClsXK xk;
    const qint32 id = xk.fgl_Obten_Numero_AI(b, kNif, kDis, nro);
    xk.pg_Insertar_Coste(b, kNif, kDis, nro, id);
    xk.pg_Modificar_Coste(b, kNif, kDis, QStringLiteral("5"), QStringLiteral("12"), QStringLiteral("XK"),
                          QStringLiteral("2004"), 0, nro, id, tipo, desc, importe);
    return id;
}

void anadeFamilia2(const QString &b, qint32 nro, const QString &fa, int cursos, bool anexo2)
{
    apoyo::ejecuta(b, QStringLiteral("INSERT INTO DBQXXKF2 (QXPRNIF, QXPRDISCRIMI, QXPRIDPRO, QXPRIDFA, QXPRNCUR, "
                                     "QXPRANX2) VALUES (?, ?, ?, ?, ?, ?)"),
                   {kNif, kDis, nro, fa, cursos, anexo2 ? 1 : 0});
}

} // namespace

class TstClsXK : public QObject {
    Q_OBJECT
private slots:
    void numeroDeProyecto_data();
    void numeroDeProyecto();
    void inicializarNoGrabaNada();
    void numeroDeFilasDeDetalle_data();
    void numeroDeFilasDeDetalle();
    void idaYVueltaDeTodosLosCampos();
    void modosDeGrabar();
    void nullSeLeeVacioOCero();
    void fechaVaciaSeGuardaNull();
    void proyectoQueNoExiste();
    void totalesParcialesSoloEnFilaExistente();
    void totalesQueCambianQuitanValidado();
    void totalDeCursos_data();
    void totalDeCursos();
    void costes();
    void cambioDeCosteQuitaValidado();
    void borrarFamilia();
    void borrarProyectoBorraSusDetalles();
    void borradoQueFallaNoBorraNada();
    void numeracionFallidaRechazaAlta();
};

void TstClsXK::numeroDeProyecto_data()
{
    QTest::addColumn<QString>("filas");
    QTest::addColumn<int>("esperado");
    const QString mio = QStringLiteral("INSERT INTO DBQXXKPR (QXPRNIF, QXPRDISCRIMI, QXPRIDPRO) VALUES ('B12345678', '01', %1);");
    QTest::newRow("sin proyectos") << QString() << 1;
    QTest::newRow("otra entidad y otro discriminante no cuentan")
        << QStringLiteral("INSERT INTO DBQXXKPR (QXPRNIF, QXPRDISCRIMI, QXPRIDPRO) VALUES ('A11111111', '01', 9);"
                          "INSERT INTO DBQXXKPR (QXPRNIF, QXPRDISCRIMI, QXPRIDPRO) VALUES ('B12345678', '02', 7);")
        << 1;
    QTest::newRow("1 y 3 dan 4, el hueco no se llena") << mio.arg(1) + mio.arg(3) << 4;
    QTest::newRow("filas de un proyecto nunca grabado no se heredan")
        << mio.arg(2) + QStringLiteral("INSERT INTO DBQXXKSC (QXPRNIF, QXPRDISCRIMI, QXPRIDPRO, QXPRIDSC) "
                                       "VALUES ('B12345678', '01', 5, 1);")
        << 6;
}

void TstClsXK::numeroDeProyecto()
{
    QFETCH(QString, filas);
    QFETCH(int, esperado);
    qxtest::ProgramFolder pf;
    QVERIFY(pf.ok());
    if (!filas.isEmpty())
        QVERIFY(pf.sql(QStringLiteral("BASXK"), filas));
    const T_clsXK p = ClsXK().fgt_Inicializa_Proyecto(kNif, kDis, pf.general(), base(pf), QStringLiteral("5"),
                                                      QStringLiteral("12"), QStringLiteral("XK"),
                                                      QStringLiteral("2004"));
    QCOMPARE(p.QXPRIDPRO, esperado);
}

void TstClsXK::inicializarNoGrabaNada()
{
    qxtest::ProgramFolder pf;
    ClsXK xk;
    const T_clsXK a = xk.fgt_Inicializa_Proyecto(kNif, kDis, {}, base(pf), QStringLiteral("5"), QStringLiteral("12"),
                                                 QStringLiteral("XK"), QStringLiteral("2004"));
    const T_clsXK b = ClsXK().fgt_Inicializa_Proyecto(kNif, kDis, {}, base(pf), QStringLiteral("5"),
                                                      QStringLiteral("12"), QStringLiteral("XK"),
                                                      QStringLiteral("2004"));
    QCOMPARE(a.QXPRIDPRO, 1);
    QCOMPARE(b.QXPRIDPRO, 1);
    QCOMPARE(apoyo::cuenta(base(pf), QStringLiteral("DBQXXKPR")), 0);
    T_clsXK esperado;
    esperado.QXPRNIF = kNif;
    esperado.QXPRDISCRIMI = kDis;
    esperado.QXPRSERV = QStringLiteral("5");
    esperado.QXPRTIPO = QStringLiteral("12");
    esperado.QXPRSUBTIPO = QStringLiteral("XK");
    esperado.QXPRANIO = QStringLiteral("2004");
    esperado.QXPRIDPRO = 1;
    QVERIFY(a == esperado);
    QCOMPARE(xk.fgi_ID_Proyecto(base(pf), kNif, kDis), qint16(0));
}

void TstClsXK::numeroDeFilasDeDetalle_data()
{
    QTest::addColumn<QString>("tabla");
    QTest::addColumn<QString>("columna");
    QTest::newRow("costes") << "DBQXXKAI" << "QXPRIDAI";
    QTest::newRow("subvenciones") << "DBQXXKSC" << "QXPRIDSC";
    QTest::newRow("empresas") << "DBQXXKEP" << "QXPRIDEP";
}

void TstClsXK::numeroDeFilasDeDetalle()
{
    QFETCH(QString, tabla);
    QFETCH(QString, columna);
    qxtest::ProgramFolder pf;
    const QString b = base(pf);
    const auto siguiente = [&](qint32 nro) {
        ClsXK xk;
        if (columna == QLatin1String("QXPRIDAI"))
            return xk.fgl_Obten_Numero_AI(b, kNif, kDis, nro);
        if (columna == QLatin1String("QXPRIDSC"))
            return xk.fgl_Obten_Numero_SC(b, kNif, kDis, nro);
        return xk.fgl_Obten_Numero_EP(b, kNif, kDis, nro);
    };
    QCOMPARE(siguiente(1), 1);
    const QString ins = QStringLiteral("INSERT INTO %1 (QXPRNIF, QXPRDISCRIMI, QXPRIDPRO, %2) VALUES (?, ?, ?, ?)")
                            .arg(tabla, columna);
    for (int n : {1, 2, 5})
        QVERIFY(apoyo::ejecuta(b, ins, {kNif, kDis, 1, n}));
    QVERIFY(apoyo::ejecuta(b, ins, {kNif, kDis, 2, 40}));
    QVERIFY(apoyo::ejecuta(b, ins, {QStringLiteral("A11111111"), kDis, 1, 50}));
    QCOMPARE(siguiente(1), 6);
    QCOMPARE(siguiente(2), 41);
    QCOMPARE(siguiente(3), 1);
}

void TstClsXK::idaYVueltaDeTodosLosCampos()
{
    qxtest::ProgramFolder pf;
    T_clsXK p = apoyo::lleno<T_clsXK>();
    p.QXPRNIF = kNif;
    p.QXPRDISCRIMI = kDis;
    p.QXPRIDPRO = 3;
    QVERIFY(ClsXK().fgb_Graba_Proyecto(base(pf), Modo_Grabar::Nuevo, p));
    const T_clsXK leido = ClsXK().fgt_Recupera_Proyecto(base(pf), kNif, kDis, 3);
    int distintos = 0;
    leido.Visita([&](const QString &nombre, Tipo_Campo, const auto &campo) {
        p.Visita([&](const QString &otro, Tipo_Campo, const auto &original) {
            if (nombre == otro && !(QVariant::fromValue(campo) == QVariant::fromValue(original))) {
                qWarning().noquote() << nombre << QVariant::fromValue(campo) << QVariant::fromValue(original);
                ++distintos;
            }
        });
    });
    QCOMPARE(distintos, 0);
    QVERIFY(leido == p);
    QCOMPARE(T_clsXK::Campos().size(), 38);
    QCOMPARE(ClsXK().fgi_ID_Proyecto(base(pf), kNif, kDis), qint16(3));
}

void TstClsXK::modosDeGrabar()
{
    qxtest::ProgramFolder pf;
    qxtest::ErrorRecorder errores;
    const QString b = base(pf);
    T_clsXK p = ClsXK().fgt_Inicializa_Proyecto(kNif, kDis, {}, b, QStringLiteral("5"), QStringLiteral("12"),
                                                QStringLiteral("XK"), QStringLiteral("2004"));
    p.QXPRDESPRO = QStringLiteral("Primera");
    QVERIFY(ClsXK().fgb_Graba_Proyecto(b, Modo_Grabar::Modificar, p)); // not stored yet: added
    QCOMPARE(apoyo::cuenta(b, QStringLiteral("DBQXXKPR")), 1);
    p.QXPRDESPRO = QStringLiteral("Segunda");
    QVERIFY(ClsXK().fgb_Graba_Proyecto(b, Modo_Grabar::Modificar, p));
    QCOMPARE(apoyo::cuenta(b, QStringLiteral("DBQXXKPR")), 1);
    QCOMPARE(ClsXK().fgt_Recupera_Proyecto(b, kNif, kDis, 1).QXPRDESPRO, QStringLiteral("Segunda"));
    QCOMPARE(errores.count(), 0);

    // A new project whose number another program stored since it was made is stored under the
    // entity's next number, past the rows of a project never stored (number 3), and the record
    // receives it; the stored one stays.
    QVERIFY(pf.sql(QStringLiteral("BASXK"), QStringLiteral("INSERT INTO DBQXXKAI (QXPRNIF, QXPRDISCRIMI, QXPRIDPRO, QXPRIDAI)"
                                                           " VALUES ('%1', '%2', 3, 1)").arg(kNif, kDis)));
    p.QXPRDESPRO = QStringLiteral("Tercera");
    QVERIFY(ClsXK().fgb_Graba_Proyecto(b, Modo_Grabar::Nuevo, p));
    QCOMPARE(p.QXPRIDPRO, 4);
    QCOMPARE(errores.count(), 0);
    QCOMPARE(ClsXK().fgt_Recupera_Proyecto(b, kNif, kDis, 1).QXPRDESPRO, QStringLiteral("Segunda"));
    QCOMPARE(ClsXK().fgt_Recupera_Proyecto(b, kNif, kDis, 4).QXPRDESPRO, QStringLiteral("Tercera"));

    // A cost item's number is the caller's: a stored one is refused, in the sentence every
    // library uses.
    ClsXK xk;
    QVERIFY(xk.pg_Insertar_Coste(b, kNif, kDis, 1, 1));
    QVERIFY(!xk.pg_Insertar_Coste(b, kNif, kDis, 1, 1));
    QCOMPARE(errores.count(), 1);
    QCOMPARE(errores.entries.first().title, QStringLiteral("XK04LIB"));
    QVERIFY2(errores.entries.first().text.endsWith(QStringLiteral(" - ") + Textos::Texto_Comun(8, QStringLiteral("C"))),
             qPrintable(errores.entries.first().text));
}

void TstClsXK::nullSeLeeVacioOCero()
{
    qxtest::ProgramFolder pf;
    QVERIFY(pf.sql(QStringLiteral("BASXK"),
                   QStringLiteral("INSERT INTO DBQXXKPR (QXPRNIF, QXPRDISCRIMI, QXPRIDPRO, QXPRVALIDADO) "
                                  "VALUES ('B12345678', '01', 2, 1)")));
    const T_clsXK p = ClsXK().fgt_Recupera_Proyecto(base(pf), kNif, kDis, 2);
    T_clsXK esperado;
    esperado.QXPRNIF = kNif;
    esperado.QXPRDISCRIMI = kDis;
    esperado.QXPRIDPRO = 2;
    esperado.QXPRVALIDADO = true;
    QVERIFY(p == esperado);
    QVERIFY(p.QXPRDEAD.isEmpty());
    QCOMPARE(p.QXPRPORC, 0.0);
}

void TstClsXK::fechaVaciaSeGuardaNull()
{
    qxtest::ProgramFolder pf;
    const QString b = base(pf);
    T_clsXK p = guarda(b, 1);
    QVERIFY(!apoyo::valor(b, QStringLiteral("SELECT QXPRFEDI FROM DBQXXKPR")).isValid());
    QCOMPARE(apoyo::valor(b, QStringLiteral("SELECT QXPRDEAD FROM DBQXXKPR")), QVariant(QStringLiteral("")));
    QCOMPARE(ClsXK().fgt_Recupera_Proyecto(b, kNif, kDis, 1).QXPRFEDI, QString());
    p.QXPRFEDI = QStringLiteral("15/06/2004");
    QVERIFY(ClsXK().fgb_Graba_Proyecto(b, Modo_Grabar::Modificar, p));
    QCOMPARE(apoyo::valor(b, QStringLiteral("SELECT QXPRFEDI FROM DBQXXKPR")).toString(), QStringLiteral("2004-06-15"));
    QCOMPARE(ClsXK().fgt_Recupera_Proyecto(b, kNif, kDis, 1).QXPRFEDI, QStringLiteral("15/06/2004"));
}

void TstClsXK::proyectoQueNoExiste()
{
    qxtest::ProgramFolder pf;
    qxtest::ErrorRecorder errores;
    guarda(base(pf), 1);
    const T_clsXK p = ClsXK().fgt_Recupera_Proyecto(base(pf), kNif, kDis, 9);
    QVERIFY(p == T_clsXK{});
    QCOMPARE(errores.count(), 0);
}

void TstClsXK::totalesParcialesSoloEnFilaExistente()
{
    qxtest::ProgramFolder pf;
    const QString b = base(pf);
    T_clsXK p = apoyo::lleno<T_clsXK>();
    p.QXPRNIF = kNif;
    p.QXPRDISCRIMI = kDis;
    p.QXPRIDPRO = 1;
    QVERIFY(!ClsXK().fgb_Graba_Proyecto_Costes(b, Modo_Grabar::Modificar, p));
    QVERIFY(!ClsXK().fgb_Graba_Proyecto_Totales(b, Modo_Grabar::Nuevo, p));
    QCOMPARE(apoyo::cuenta(b, QStringLiteral("DBQXXKPR")), 0);

    const T_clsXK guardado = guarda(b, 1);
    QVERIFY(ClsXK().fgb_Graba_Proyecto_Costes(b, Modo_Grabar::Modificar, p));
    QVERIFY(ClsXK().fgb_Graba_Proyecto_Totales(b, Modo_Grabar::Modificar, p));
    T_clsXK esperado = guardado;
    esperado.QXPRTOAD = p.QXPRTOAD;
    esperado.QXPRTOIN = p.QXPRTOIN;
    esperado.QXPRTOAI = p.QXPRTOAI;
    esperado.QXPRTOCU = p.QXPRTOCU;
    esperado.QXPRTCA2 = p.QXPRTCA2;
    esperado.QXPRPORC = p.QXPRPORC;
    QVERIFY(ClsXK().fgt_Recupera_Proyecto(b, kNif, kDis, 1) == esperado);
}

void TstClsXK::totalesQueCambianQuitanValidado()
{
    qxtest::ProgramFolder pf;
    const QString b = base(pf);
    T_clsXK p = guarda(b, 1, true);
    p.QXPRTOAD = 0.1 + 0.2; // the same cents as the stored 0.3 below
    p.QXPRTOAI = 0.3;
    QVERIFY(apoyo::ejecuta(b, QStringLiteral("UPDATE DBQXXKPR SET QXPRTOAD = 0.3, QXPRTOAI = 0.3")));
    QVERIFY(ClsXK().fgb_Graba_Proyecto_Costes(b, Modo_Grabar::Modificar, p));
    QVERIFY(validado(b, 1));
    QVERIFY(ClsXK().fgb_Graba_Proyecto_Totales(b, Modo_Grabar::Modificar, p)); // counts unchanged
    QVERIFY(validado(b, 1));

    p.QXPRTOIN = 10;
    p.QXPRTOAI = 10.3;
    QVERIFY(ClsXK().fgb_Graba_Proyecto_Costes(b, Modo_Grabar::Modificar, p));
    QVERIFY(!validado(b, 1));

    QVERIFY(apoyo::ejecuta(b, QStringLiteral("UPDATE DBQXXKPR SET QXPRVALIDADO = 1")));
    p.QXPRTOCU = 8;
    QVERIFY(ClsXK().fgb_Graba_Proyecto_Totales(b, Modo_Grabar::Modificar, p));
    QVERIFY(!validado(b, 1));
}

void TstClsXK::totalDeCursos_data()
{
    QTest::addColumn<QList<int>>("cursos");
    QTest::addColumn<QList<bool>>("anexo2");
    QTest::addColumn<double>("todos");
    QTest::addColumn<double>("deAnexo2");
    QTest::newRow("sin filas") << QList<int>{} << QList<bool>{} << 0.0 << 0.0;
    QTest::newRow("3 de anexo 2 y 5 no") << QList<int>{3, 5} << QList<bool>{true, false} << 8.0 << 3.0;
    QTest::newRow("todas de anexo 2") << QList<int>{4, 6, 1} << QList<bool>{true, true, true} << 11.0 << 11.0;
}

void TstClsXK::totalDeCursos()
{
    QFETCH(QList<int>, cursos);
    QFETCH(QList<bool>, anexo2);
    QFETCH(double, todos);
    QFETCH(double, deAnexo2);
    qxtest::ProgramFolder pf;
    const QString b = base(pf);
    guarda(b, 1);
    for (int i = 0; i < cursos.size(); ++i)
        anadeFamilia2(b, 1, QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')), cursos[i], anexo2[i]);
    anadeFamilia2(b, 2, QStringLiteral("09"), 100, true); // another project
    QCOMPARE(ClsXK().fgl_Obten_Total(b, kNif, kDis, 1, QStringLiteral("QXPRTOCU")), todos);
    QCOMPARE(ClsXK().fgl_Obten_Total(b, kNif, kDis, 1, QStringLiteral("QXPRTCA2")), deAnexo2);
}

void TstClsXK::costes()
{
    qxtest::ProgramFolder pf;
    const QString b = base(pf);
    guarda(b, 1);
    ClsXK xk;
    QCOMPARE(xk.fgd_Obten_Coste(b, kNif, kDis, 1, QStringLiteral("AI")), 0.0);
    QCOMPARE(anadeCoste(b, 1, QStringLiteral("A"), 100.50, QStringLiteral("Torno d'\"ocasión\"")), 1);
    QCOMPARE(anadeCoste(b, 1, QStringLiteral("I"), 20), 2);
    QCOMPARE(anadeCoste(b, 1, QStringLiteral("A"), 0.1), 3);
    QCOMPARE(anadeCoste(b, 1, QStringLiteral("A"), 0.2), 4);
    anadeCoste(b, 2, QStringLiteral("A"), 999); // project 2 numbers its own items
    QCOMPARE(xk.fgd_Obten_Coste(b, kNif, kDis, 1, QStringLiteral("AD")), 100.8);
    QCOMPARE(xk.fgd_Obten_Coste(b, kNif, kDis, 1, QStringLiteral("IN")), 20.0);
    QCOMPARE(xk.fgd_Obten_Coste(b, kNif, kDis, 1, QStringLiteral("AI")), 120.8);

    // Every column of the item as written, the amount as a number.
    db::Connection c;
    QVERIFY(c.open(b));
    QSqlQuery q;
    QVERIFY(c.query(q, QStringLiteral("SELECT *, typeof(QXPRIMPO) FROM DBQXXKAI WHERE QXPRIDPRO = 1 AND QXPRIDAI = 1")));
    QVERIFY(q.next());
    const QVariantList esperado{kNif, kDis, QStringLiteral("5"), QStringLiteral("12"), QStringLiteral("XK"),
                                QStringLiteral("2004"), 0, 1, 1, QStringLiteral("A"),
                                QStringLiteral("Torno d'\"ocasión\""), 100.5, QStringLiteral("real")};
    for (int i = 0; i < esperado.size(); ++i)
        QCOMPARE(q.value(i).toString(), esperado[i].toString());
    c.close();

    xk.pg_Borrar_Coste(b, kNif, kDis, 1, 2);
    QCOMPARE(xk.fgd_Obten_Coste(b, kNif, kDis, 1, QStringLiteral("IN")), 0.0);
    QCOMPARE(apoyo::valor(b, QStringLiteral("SELECT group_concat(QXPRIDAI) FROM (SELECT QXPRIDAI FROM DBQXXKAI "
                                            "WHERE QXPRIDPRO = 1 ORDER BY QXPRIDAI)"))
                 .toString(),
             QStringLiteral("1,3,4"));
    QCOMPARE(xk.fgl_Obten_Numero_AI(b, kNif, kDis, 1), 5);
}

void TstClsXK::cambioDeCosteQuitaValidado()
{
    qxtest::ProgramFolder pf;
    const QString b = base(pf);
    guarda(b, 1);
    anadeCoste(b, 1, QStringLiteral("A"), 50);
    QVERIFY(apoyo::ejecuta(b, QStringLiteral("UPDATE DBQXXKPR SET QXPRVALIDADO = 1")));
    ClsXK xk;
    const auto modifica = [&](const QString &tipo, const QString &desc, double importe) {
        return xk.pg_Modificar_Coste(b, kNif, kDis, QStringLiteral("5"), QStringLiteral("12"), QStringLiteral("XK"),
                                     QStringLiteral("2004"), 0, 1, 1, tipo, desc, importe);
    };
    QVERIFY(modifica(QStringLiteral("A"), QStringLiteral("Otra descripción"), 50.001)); // same cents
    QVERIFY(validado(b, 1));
    QVERIFY(modifica(QStringLiteral("I"), QStringLiteral("Otra descripción"), 50)); // moves to installation
    QVERIFY(!validado(b, 1));

    QVERIFY(apoyo::ejecuta(b, QStringLiteral("UPDATE DBQXXKPR SET QXPRVALIDADO = 1")));
    QVERIFY(xk.pg_Insertar_Coste(b, kNif, kDis, 1, 2)); // no amount yet: totals unchanged
    QVERIFY(validado(b, 1));
    QVERIFY(xk.pg_Borrar_Coste(b, kNif, kDis, 1, 1));
    QVERIFY(!validado(b, 1));

    QVERIFY(!modifica(QStringLiteral("A"), QString(), 1)); // item 1 is gone: nothing changes
    QCOMPARE(apoyo::cuenta(b, QStringLiteral("DBQXXKAI")), 1);
}

void TstClsXK::borrarFamilia()
{
    qxtest::ProgramFolder pf;
    qxtest::ErrorRecorder errores;
    const QString b = base(pf);
    guarda(b, 1, true);
    const QString f1 = QStringLiteral("INSERT INTO DBQXXKF1 (QXPRNIF, QXPRDISCRIMI, QXPRIDPRO, QXPRIDFA, QXPRNALU) "
                                      "VALUES (?, ?, ?, ?, 10)");
    for (const QString &fa : {QStringLiteral("01"), QStringLiteral("02")})
        QVERIFY(apoyo::ejecuta(b, f1, {kNif, kDis, 1, fa}));
    QVERIFY(apoyo::ejecuta(b, f1, {kNif, kDis, 2, QStringLiteral("03")}));
    anadeFamilia2(b, 1, QStringLiteral("01"), 4, false);
    anadeFamilia2(b, 1, QStringLiteral("08"), 2, true);

    ClsXK xk;
    QVERIFY(xk.pg_Borrar_Familia(b, kNif, kDis, 1, QStringLiteral("01"), QStringLiteral("E")));
    QCOMPARE(apoyo::cuenta(b, QStringLiteral("DBQXXKF1")), 2);
    QCOMPARE(apoyo::cuenta(b, QStringLiteral("DBQXXKF2")), 2);
    QCOMPARE(apoyo::valor(b, QStringLiteral("SELECT COUNT(*) FROM DBQXXKF1 WHERE QXPRIDFA = '01'")).toInt(), 0);
    QVERIFY(validado(b, 1)); // students are no total of the project

    QVERIFY(xk.pg_Borrar_Familia(b, kNif, kDis, 1, QStringLiteral("08"), QStringLiteral("G")));
    QCOMPARE(apoyo::cuenta(b, QStringLiteral("DBQXXKF1")), 2);
    QCOMPARE(apoyo::cuenta(b, QStringLiteral("DBQXXKF2")), 1);
    QVERIFY(!validado(b, 1)); // the course totals changed
    QCOMPARE(errores.count(), 0);

    // A type that is neither deletes nothing, told in the user's language naming the type and
    // the family.
    for (int idioma : {1, 2}) {
        Textos::Fijar_Idioma(idioma);
        const bool borrado = xk.pg_Borrar_Familia(b, kNif, kDis, 1, QStringLiteral("01"), QStringLiteral("X"));
        Textos::Fijar_Idioma(1);
        QVERIFY(!borrado);
        QCOMPARE(errores.count(), idioma);
        QCOMPARE(errores.entries.last().text,
                 Textos::Texto_Comun(156, idioma == 1 ? QStringLiteral("C") : QStringLiteral("E"))
                     .arg(QStringLiteral("X"), QStringLiteral("01")));
    }
    QCOMPARE(apoyo::cuenta(b, QStringLiteral("DBQXXKF2")), 1);
}

void TstClsXK::borrarProyectoBorraSusDetalles()
{
    qxtest::ProgramFolder pf;
    const QString b = base(pf);
    for (qint32 nro : {1, 2}) {
        guarda(b, nro);
        anadeCoste(b, nro, QStringLiteral("A"), 10);
        anadeFamilia2(b, nro, QStringLiteral("0%1").arg(nro), 3, false);
        for (const char *t : {"DBQXXKF1 (QXPRNIF, QXPRDISCRIMI, QXPRIDPRO, QXPRIDFA) VALUES (?, ?, ?, '01')",
                              "DBQXXKSC (QXPRNIF, QXPRDISCRIMI, QXPRIDPRO, QXPRIDSC) VALUES (?, ?, ?, 1)",
                              "DBQXXKEP (QXPRNIF, QXPRDISCRIMI, QXPRIDPRO, QXPRIDEP) VALUES (?, ?, ?, 1)"})
            QVERIFY(apoyo::ejecuta(b, QStringLiteral("INSERT INTO ") + QLatin1String(t), {kNif, kDis, nro}));
    }
    QVERIFY(ClsXK().pg_Borrar_Proyecto(b, kNif, kDis, 2));
    for (const char *t : {"DBQXXKPR", "DBQXXKAI", "DBQXXKF1", "DBQXXKF2", "DBQXXKSC", "DBQXXKEP"}) {
        const QString tabla = QLatin1String(t);
        QCOMPARE(apoyo::valor(b, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE QXPRIDPRO = 2").arg(tabla)).toInt(), 0);
        QCOMPARE(apoyo::valor(b, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE QXPRIDPRO = 1").arg(tabla)).toInt(), 1);
    }
    // The next project takes the freed number and inherits nothing.
    const T_clsXK nuevo = guarda(b, ClsXK().fgt_Inicializa_Proyecto(kNif, kDis, {}, b, {}, {}, {}, {}).QXPRIDPRO);
    QCOMPARE(nuevo.QXPRIDPRO, 2);
    ClsXK xk;
    QCOMPARE(xk.fgd_Obten_Coste(b, kNif, kDis, 2, QStringLiteral("AI")), 0.0);
    QCOMPARE(xk.fgl_Obten_Total(b, kNif, kDis, 2, QStringLiteral("QXPRTOCU")), 0.0);
    QCOMPARE(xk.fgl_Obten_Numero_SC(b, kNif, kDis, 2), 1);
    QCOMPARE(xk.fgl_Obten_Numero_EP(b, kNif, kDis, 2), 1);
}

void TstClsXK::borradoQueFallaNoBorraNada()
{
    qxtest::ProgramFolder pf;
    qxtest::ErrorRecorder errores;
    const QString b = base(pf);
    guarda(b, 1);
    anadeCoste(b, 1, QStringLiteral("A"), 10);
    QVERIFY(apoyo::ejecuta(b, QStringLiteral("DROP TABLE DBQXXKEP"))); // the last detail delete fails
    QVERIFY(!ClsXK().pg_Borrar_Proyecto(b, kNif, kDis, 1));
    QCOMPARE(errores.count(), 1);
    QCOMPARE(apoyo::cuenta(b, QStringLiteral("DBQXXKPR")), 1);
    QCOMPARE(apoyo::cuenta(b, QStringLiteral("DBQXXKAI")), 1);
}

void TstClsXK::numeracionFallidaRechazaAlta()
{
    qxtest::ProgramFolder pf;
    qxtest::ErrorRecorder errores;
    const QString falta = pf.dir() + QStringLiteral("/Bases/NOEXISTE.sdb");
    ClsXK xk;
    T_clsXK p = xk.fgt_Inicializa_Proyecto(kNif, kDis, {}, falta, QStringLiteral("5"), QStringLiteral("12"),
                                           QStringLiteral("XK"), QStringLiteral("2004"));
    QCOMPARE(p.QXPRIDPRO, 0);
    QCOMPARE(errores.count(), 1);
    QCOMPARE(errores.entries.first().title, QStringLiteral("XK04LIB"));
    QCOMPARE(xk.fgl_Obten_Numero_AI(falta, kNif, kDis, 1), 0);
    QCOMPARE(xk.fgd_Obten_Coste(falta, kNif, kDis, 1, QStringLiteral("AI")), 0.0);
    QVERIFY(xk.fgt_Recupera_Proyecto(falta, kNif, kDis, 1) == T_clsXK{});

    // The unnumbered record and item are refused on the real database.
    errores.clear();
    QVERIFY(!xk.fgb_Graba_Proyecto(base(pf), Modo_Grabar::Nuevo, p));
    QVERIFY(!xk.pg_Insertar_Coste(base(pf), kNif, kDis, 1, 0));
    QCOMPARE(errores.count(), 2);
    QCOMPARE(apoyo::cuenta(base(pf), QStringLiteral("DBQXXKPR")), 0);
    QCOMPARE(apoyo::cuenta(base(pf), QStringLiteral("DBQXXKAI")), 0);
}

QX_TEST(TstClsXK)
#include "tst_clsxk.moc"
