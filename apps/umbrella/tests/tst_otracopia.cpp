// Two copies of QX04 on one general database: what the user does from a list, or with the current
// entity, after the other copy deleted the row or the entity, or deleted it and stored another under
// its key. Each list refuses what was not the row it showed, tells it once by the common notice of
// what was not done and reads itself again; the other copy's rows stay whole. A row or entity nobody
// touched is deleted, changed and opened as before, also after a lock wait answered Cancelar.
#include "apps/umbrella/FrmDept.h"
#include "apps/umbrella/FrmGenDis.h"
#include "apps/umbrella/tests/Escenario.h"
#include "apps/umbrella/tests/PasosEnvio.h"
#include "libs/entity/clsDG.h"
#include "platform/db/SharedConnections.h"
#include "platform/testsupport/Bloqueo.h"
#include "platform/testsupport/IdaVuelta.h"
#include "platform/testsupport/OtraCopia.h"
#include "platform/testsupport/TestMain.h"

#include <QGroupBox>
#include <QtTest>

#include <memory>

namespace {

// The entity ZZ with complete general data and one row in each list, its aid the last row of its
// table; another entity under the same number, whose rows no list of ZZ may touch.
const char *kEntidades =
    "INSERT INTO DBQXDAGE (DG_FJURIDICA, DG_NIF, DG_DISCRIMI, DG_RAZSOCIAL, DG_DEPARTAMENTO, DG_FJE, DG_ESTADO,"
    " DG_DOMSOCIAL, DG_MUNSOCIAL, DG_CPOSSOCIAL, DG_TFNO, DG_RESPONSA, DG_DNIRESPON, DG_DOMNOTIF, DG_MUNNOTIF,"
    " DG_CPOSNOTIF, DG_TFNONOTIF, DG_CEF, DG_CS, DG_DIGC, DG_NCB, DG_DATOSCOR) VALUES ('A', ' 12345674', 'ZZ',"
    " 'TALLERES ONDARRA', '', 'A', 'A', 'CALLE NAGUSIA 4', '48020', '48950', '944110201', 'ANE URIARTE', '12345678',"
    " 'CALLE 2', '48031', '48380', '946250700', '2100', '0418', '45', '0200051332', 1);"
    "INSERT INTO DBQXDAGE (DG_FJURIDICA, DG_NIF, DG_DISCRIMI, DG_RAZSOCIAL, DG_FJE)"
    " VALUES ('B', ' 12345674', 'ZB', 'OTRA', 'B');"
    "INSERT INTO DBQXRELE VALUES (' 12345674', 'ZB', 'DE OTRA', '11111111', 'H');"
    "INSERT INTO DBQXMINI VALUES ('DE OTRA', 2000, 'AYUNTAMIENTO', 10, 'B', ' 12345674', 'ZB');"
    "INSERT INTO DBQXRELE VALUES (' 12345674', 'ZZ', 'JON ARANA', '12345678', 'Z');"
    "INSERT INTO DBQXCNAE VALUES (' 12345674', 'ZZ', '281', 'ESTRUCTURAS', 1);"
    "INSERT INTO DBQXMINI VALUES ('OBRAS', 2001, 'AYUNTAMIENTO', 50, 'A', ' 12345674', 'ZZ');";

// A validated business-centre application of ZZ, for the package.
const char *kSolicitud =
    "INSERT INTO DBQXWQPR (QXPRNIF, QXPRDISCRIMI, QXPRIDPRO, QXPRVALIDADO) VALUES (' 12345674', 'ZZ', 1, 1);";

const QStringList kTablas{QStringLiteral("DBQXDAGE"), QStringLiteral("DBQXRELE"), QStringLiteral("DBQXCNAE"),
                          QStringLiteral("DBQXMINI")};

// What the other copy does meanwhile.
enum class Otra { Nada, Borra, Borra_Y_Graba };

// The other copy deletes the entity ZZ through the library, as its entity list does, and with
// `otraConSuClave` stores another entity under the same key, complete, with rows of its own.
bool Otra_Copia_Borra_Entidad(const Escenario &e, bool otraConSuClave)
{
    const QString base = e.carpeta().general();
    return qxtest::En_Otra_Copia([&] {
        clsDG dg;
        T_clsDG leida;
        if (!dg.Recuperar_Datos_Entidad(QStringLiteral(" 12345674"), QStringLiteral("ZZ"), base, leida)
            || !dg.Borrar_Entidad(leida.DG_NIF, leida.DG_DISCRIMI, base, leida.Identidad))
            return false;
        if (!otraConSuClave)
            return true;
        T_clsDG nueva = leida;
        nueva.DG_RAZSOCIAL = QStringLiteral("DE LA OTRA COPIA");
        nueva.Identidad = {};
        db::UserAction accion(base);
        return accion.active()
            && accion.connection().exec(QStringLiteral(
                "INSERT INTO DBQXRELE VALUES (' 12345674', 'ZZ', 'DE LA OTRA', '22222222', 'J')"))
            && accion.connection().exec(QStringLiteral(
                "INSERT INTO DBQXCNAE VALUES (' 12345674', 'ZZ', '722', 'PROGRAMAS', 1)"))
            && dg.Grabar_Datos_Entidad(nueva.DG_NIF, nueva.DG_DISCRIMI, base, nueva) && accion.commit();
    });
}

// The other copy deletes the row of ZZ that `clave` names in `tabla` and, with `otraEnSuLugar`,
// stores another in its place under the same key (`fila`, the new row's values), then judges the
// entity's completeness again, all in one user action of its own.
bool Otra_Copia_Cambia_Fila(const Escenario &e, const QString &tabla, const QString &clave, const QString &fila,
                            bool otraEnSuLugar)
{
    const QString base = e.carpeta().general();
    return qxtest::En_Otra_Copia([&] {
        db::UserAction accion(base);
        bool correctos = false;
        return accion.active()
            && accion.connection().exec(QStringLiteral("DELETE FROM %1 WHERE %2").arg(tabla, clave))
            && (!otraEnSuLugar || accion.connection().exec(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(tabla, fila)))
            && clsDG().Revisar_Datos_Correctos(QStringLiteral(" 12345674"), QStringLiteral("ZZ"), base, correctos)
            && accion.commit();
    });
}

// Another program holding the general database, every lock question on it answered Cancelar.
std::unique_ptr<qxtest::Bloqueo> Retener(const Escenario &e)
{
    auto bloqueo = std::make_unique<qxtest::Bloqueo>(e.carpeta().general());
    for (int i = 0; i < 20; ++i)
        e.msg().responder(clsMensaje::Cancelar);
    return bloqueo;
}

// The entity list shown with the rows stored, no entity current and no side bar.
void En_La_Lista_Sin_Entidad(const Escenario &e)
{
    QTRY_VERIFY(!e.w<FrmDatos>(QStringLiteral("FrmDatos")));
    QTRY_VERIFY(!e.mdi()->findChild<FrmDept *>());
    auto *lista = e.w<GridEX>(QStringLiteral("Entidades"));
    QVERIFY(lista && lista->isVisible());
    QCOMPARE(lista->filas(), e.cuenta(QStringLiteral("SELECT count(*) FROM DBQXDAGE")));
    QCOMPARE(ModVaCo::gtEntidad.DG_NIF, QString());
    QCOMPARE(e.mdi()->textoEntidad(), QString());
    QCOMPARE(e.mdi()->findChildren<FrmEntid *>().size(), 1);
}

} // namespace

Q_DECLARE_METATYPE(Otra)

class TstOtraCopia : public QObject {
    Q_OBJECT
private slots:
    void listaDeEntidades_data();
    void listaDeEntidades();
    void filasDeLaEntidad_data();
    void filasDeLaEntidad();
    void entidadActual_data();
    void entidadActual();
};

void TstOtraCopia::listaDeEntidades_data()
{
    QTest::addColumn<Otra>("otra");
    QTest::addColumn<bool>("bloqueo"); // the list read after a lock wait answered Cancelar, by a click
    QTest::addColumn<QString>("accion");
    QTest::addColumn<int>("aviso"); // the common notice; 0: done as asked
    for (const char *accion : {"borrar", "seleccionar"}) {
        const int aviso = QLatin1String(accion) == u"borrar" ? 42 : 43;
        QTest::addRow("%s, deleted and stored again", accion) << Otra::Borra_Y_Graba << false << accion << aviso;
        QTest::addRow("%s, deleted", accion) << Otra::Borra << false << accion << aviso;
        QTest::addRow("%s, untouched", accion) << Otra::Nada << false << accion << 0;
        QTest::addRow("%s, untouched, after a lock wait", accion) << Otra::Nada << true << accion << 0;
    }
}

// The entity list, not read again since the other copy acted: the entity ZZ deleted (answering yes
// twice) or chosen with "Seleccionar".
void TstOtraCopia::listaDeEntidades()
{
    QFETCH(Otra, otra);
    QFETCH(bool, bloqueo);
    QFETCH(QString, accion);
    QFETCH(int, aviso);
    Escenario e(QString::fromLatin1(kEntidades));
    QVERIFY(e.ok);
    std::unique_ptr<qxtest::Bloqueo> bloqueado;
    if (bloqueo)
        QVERIFY((bloqueado = Retener(e))->ok);
    e.mdi()->Mostrar_Entidades();
    auto *lista = e.w<GridEX>(QStringLiteral("Entidades"));
    QVERIFY(lista);
    if (bloqueo) {
        QVERIFY(!lista->leida());
        bloqueado.reset();
        e.click(QStringLiteral("Entidades"));
        QVERIFY(lista->leida());
    }
    QCOMPARE(lista->filas(), 2);
    e.celda(QStringLiteral("Entidades"), lista->buscarFila(3, QStringLiteral("ZZ")), 2);
    if (otra != Otra::Nada)
        QVERIFY(Otra_Copia_Borra_Entidad(e, otra == Otra::Borra_Y_Graba));
    const QStringList antes = qxtest::Foto(e, QStringLiteral("BASGEN"), kTablas);
    e.msg().limpiar();
    e.errores().clear();
    if (accion == u"borrar") {
        e.msg().responder({clsMensaje::Si, clsMensaje::Si});
        e.click(QStringLiteral("Boton(3)"));
    } else {
        e.click(QStringLiteral("Boton(0)"));
    }
    QCOMPARE(e.errores().count(), 0);
    if (aviso) {
        // Nothing done, told once after the questions; the list shows what is stored.
        QCOMPARE(e.msg().cuenta(), accion == u"borrar" ? 3 : 1);
        qxtest::Borrado_Avisado(e, 0, QStringLiteral("C"), aviso);
        QCOMPARE(qxtest::Cambios(antes, qxtest::Foto(e, QStringLiteral("BASGEN"), kTablas)), QStringList());
        QVERIFY(lista->isVisible());
        QCOMPARE(lista->filas(), otra == Otra::Borra ? 1 : 2);
        if (otra == Otra::Borra_Y_Graba)
            QCOMPARE(lista->valor(lista->buscarFila(3, QStringLiteral("ZZ")), 4).toString(),
                     QStringLiteral("DE LA OTRA COPIA"));
        QCOMPARE(ModVaCo::gtEntidad.DG_NIF, QString());
        QCOMPARE(e.mdi()->textoEntidad(), QString());
        QVERIFY(!e.mdi()->findChild<FrmDept *>());
        return;
    }
    if (accion == u"borrar") {
        QCOMPARE(e.msg().cuenta(), 2);
        QCOMPARE(e.cuenta("SELECT count(*) FROM DBQXDAGE WHERE DG_DISCRIMI = 'ZZ'"), 0);
        QCOMPARE(e.cuenta("SELECT count(*) FROM DBQXRELE WHERE DG_DISCRIMI = 'ZZ'"), 0);
        QCOMPARE(e.cuenta("SELECT count(*) FROM DBQXCNAE WHERE DG_DISCRIMI = 'ZZ'"), 0);
        QCOMPARE(e.cuenta("SELECT count(*) FROM DBQXMINI WHERE MI_DISCRIMI = 'ZZ'"), 0);
        QCOMPARE(e.cuenta("SELECT count(*) FROM DBQXRELE WHERE DG_DISCRIMI = 'ZB'"), 1);
        QCOMPARE(lista->filas(), 1);
        return;
    }
    QCOMPARE(e.msg().cuenta(), 0);
    QTRY_VERIFY(!e.w<FrmEntid>(QStringLiteral("FrmEntid")));
    QCOMPARE(ModVaCo::gtEntidad.DG_RAZSOCIAL, QStringLiteral("TALLERES ONDARRA"));
    QVERIFY(e.mdi()->textoEntidad().contains(QStringLiteral("TALLERES ONDARRA")));
    QVERIFY(e.mdi()->findChild<FrmDept *>());
}

void TstOtraCopia::filasDeLaEntidad_data()
{
    QTest::addColumn<int>("pagina");
    QTest::addColumn<QString>("lista");
    QTest::addColumn<QString>("botones");
    QTest::addColumn<QString>("tabla");
    QTest::addColumn<QString>("clave");    // the condition that finds the row of ZZ the list shows
    QTest::addColumn<QString>("otraFila"); // the other copy's row stored in its place, same key
    QTest::addColumn<int>("caja");         // the box a change types into
    QTest::addColumn<QString>("columna");  // the column it is stored in
    QTest::addColumn<Otra>("otra");
    QTest::addColumn<bool>("bloqueo");
    QTest::addColumn<QString>("accion");
    QTest::addColumn<int>("aviso");
    struct Lista {
        const char *nombre;
        int pagina;
        const char *lista, *botones, *tabla, *clave, *otraFila;
        int caja;
        const char *columna;
    };
    const Lista listas[] = {
        {"representatives", 0, "GridRele", "BotRepr", "DBQXRELE", "DG_DISCRIMI = 'ZZ' AND DG_DNIREPRE = '12345678'",
         "' 12345674', 'ZZ', 'DE LA OTRA', '12345678', 'Z'", 4, "DG_REPRESEN"},
        {"activities", 2, "GridCNAE", "BotCNAE", "DBQXCNAE", "DG_DISCRIMI = 'ZZ' AND DG_CODCNAE = '281'",
         "' 12345674', 'ZZ', '281', 'DE LA OTRA', 1", 15, "DG_DESCNAE"},
        // The aid rows are known by their row id: the last one deleted, the next row takes it.
        {"de-minimis aid", 4, "GridMINI", "BotMini", "DBQXMINI", "MI_DISCRIMI = 'ZZ'",
         "'DE LA OTRA', 2002, 'DIPUTACION', 70, 'A', ' 12345674', 'ZZ'", 39, "MI_ORGAN"},
    };
    for (const Lista &l : listas) {
        for (const char *accion : {"borrar", "cambiar"}) {
            const int aviso = QLatin1String(accion) == u"borrar" ? 42 : 41;
            const auto fila = [&](const char *caso, Otra otra, bool bloqueo, int avisoFila) {
                QTest::addRow("%s: %s, %s", l.nombre, accion, caso)
                    << l.pagina << l.lista << l.botones << l.tabla << l.clave << l.otraFila << l.caja << l.columna
                    << otra << bloqueo << accion << avisoFila;
            };
            fila("deleted and stored again", Otra::Borra_Y_Graba, false, aviso);
            fila("deleted", Otra::Borra, false, aviso);
            fila("untouched", Otra::Nada, false, 0);
            fila("untouched, after a lock wait", Otra::Nada, true, 0);
        }
    }
}

// A list of the general-data screen, not read again since the other copy acted: its row deleted
// (answering yes), or changed through its panel (a box typed over, Aceptar). Refused, the screen
// stays on the entity, which nobody deleted, with the list read again; a change refused keeps its
// panel open with what was typed. Done, the row and the entity's completeness are as stored.
void TstOtraCopia::filasDeLaEntidad()
{
    QFETCH(int, pagina);
    QFETCH(QString, lista);
    QFETCH(QString, botones);
    QFETCH(QString, tabla);
    QFETCH(QString, clave);
    QFETCH(QString, otraFila);
    QFETCH(int, caja);
    QFETCH(QString, columna);
    QFETCH(Otra, otra);
    QFETCH(bool, bloqueo);
    QFETCH(QString, accion);
    QFETCH(int, aviso);
    Escenario e(QString::fromLatin1(kEntidades));
    QVERIFY(e.ok);
    const QString rowid = e.valor(QStringLiteral("SELECT rowid FROM %1 WHERE %2").arg(tabla, clave));
    QVERIFY(e.elegirEntidad(QStringLiteral(" 12345674"), QStringLiteral("ZZ")));
    std::unique_ptr<qxtest::Bloqueo> bloqueado;
    if (bloqueo)
        QVERIFY((bloqueado = Retener(e))->ok);
    e.click(QStringLiteral("Barra(1,1)"));
    QVERIFY(e.w<FrmDatos>(QStringLiteral("FrmDatos")));
    e.paginaDatos(pagina);
    auto *grid = e.w<GridEX>(lista);
    QVERIFY(grid);
    if (bloqueo) {
        QVERIFY(!grid->leida());
        bloqueado.reset();
        e.msg().limpiar();
        e.click(lista);
        QVERIFY(grid->leida());
    }
    QCOMPARE(grid->filas(), 1);
    e.celda(lista, 1, 3);
    const QString nuevo = QStringLiteral("ESCRITO POR LA PRIMERA");
    if (accion == u"cambiar") {
        e.click(botones + QStringLiteral("(1)"));
        e.escribir(QStringLiteral("Dato(%1)").arg(caja), nuevo);
    }
    if (otra != Otra::Nada) {
        QVERIFY(Otra_Copia_Cambia_Fila(e, tabla, clave, otraFila, otra == Otra::Borra_Y_Graba));
        if (otra == Otra::Borra_Y_Graba) // the same key, and the same row id, for another row
            QCOMPARE(e.valor(QStringLiteral("SELECT rowid FROM %1 WHERE %2").arg(tabla, clave)), rowid);
    }
    const QStringList antes = qxtest::Foto(e, QStringLiteral("BASGEN"), kTablas);
    e.msg().limpiar();
    e.errores().clear();
    if (accion == u"borrar") {
        e.msg().responder(clsMensaje::Si);
        e.click(botones + QStringLiteral("(2)"));
    } else {
        e.click(botones + QStringLiteral("(3)"));
    }
    QCOMPARE(e.errores().count(), 0);
    QVERIFY(e.w<FrmDatos>(QStringLiteral("FrmDatos")));
    QCOMPARE(ModVaCo::gtEntidad.DG_DISCRIMI, QStringLiteral("ZZ"));
    const QString filasGuardadas = QStringLiteral("SELECT count(*) FROM %1 WHERE %2").arg(tabla, clave);
    QCOMPARE(grid->filas(), e.cuenta(filasGuardadas));
    if (aviso) {
        QCOMPARE(e.msg().cuenta(), accion == u"borrar" ? 2 : 1);
        qxtest::Borrado_Avisado(e, 0, QStringLiteral("C"), aviso);
        QCOMPARE(qxtest::Cambios(antes, qxtest::Foto(e, QStringLiteral("BASGEN"), kTablas)), QStringList());
        // The list shows the other copy's row in the place of the one it showed.
        if (otra == Otra::Borra_Y_Graba)
            QCOMPARE(grid->valor(1, pagina == 0 ? 3 : pagina == 2 ? 4 : 1).toString(), QStringLiteral("DE LA OTRA"));
        if (accion == u"cambiar") {
            auto *marco = e.w(botones + QStringLiteral("(3)"))->parentWidget();
            QVERIFY(marco->isVisible());
            QCOMPARE(e.texto(QStringLiteral("Dato(%1)").arg(caja)), nuevo);
            e.click(botones + QStringLiteral("(4)"));
        }
        return;
    }
    if (accion == u"borrar") {
        QCOMPARE(e.msg().cuenta(), 1);
        QCOMPARE(e.cuenta(filasGuardadas), 0);
        // The only representative or activity gone, the entity is stored incomplete at once.
        QCOMPARE(e.cuenta("SELECT DG_DATOSCOR FROM DBQXDAGE WHERE DG_DISCRIMI = 'ZZ'"), pagina == 4 ? 1 : 0);
    } else {
        QCOMPARE(e.msg().cuenta(), 0);
        QCOMPARE(e.valor(QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(columna, tabla, clave)), nuevo);
        QCOMPARE(e.cuenta("SELECT DG_DATOSCOR FROM DBQXDAGE WHERE DG_DISCRIMI = 'ZZ'"), 1);
    }
    QCOMPARE(ModVaCo::gtEntidad.DG_DATOSCOR,
             bool(e.cuenta("SELECT DG_DATOSCOR FROM DBQXDAGE WHERE DG_DISCRIMI = 'ZZ'")));
    // The other entity's rows are untouched.
    QCOMPARE(e.cuenta("SELECT count(*) FROM DBQXRELE WHERE DG_DISCRIMI = 'ZB'"), 1);
    QCOMPARE(e.cuenta("SELECT count(*) FROM DBQXMINI WHERE MI_DISCRIMI = 'ZB'"), 1);
}

void TstOtraCopia::entidadActual_data()
{
    QTest::addColumn<QString>("accion");
    QTest::addColumn<bool>("otraConSuClave");
    QTest::addColumn<int>("aviso");
    for (bool otra : {true, false}) {
        const char *caso = otra ? "deleted and stored again" : "deleted";
        QTest::addRow("entity list, Pantalla principal, %s", caso) << "principal" << otra << 43;
        QTest::addRow("side bar, general data, %s", caso) << "datos" << otra << 45;
        QTest::addRow("side bar, print, %s", caso) << "imprimir" << otra << 44;
        QTest::addRow("side bar, programme, %s", caso) << "programa" << otra << 43;
        QTest::addRow("toolbar, package, %s", caso) << "paquete" << otra << 43;
        QTest::addRow("package dialog, build, %s", caso) << "generar" << otra << 45;
        QTest::addRow("package dialog, print, %s", caso) << "imprimir paquete" << otra << 44;
    }
}

// The entity ZZ chosen while the other copy deletes it, and perhaps stores another under its key:
// every action on the current entity tells it once by the common notice of what was not done,
// does nothing for it (no print, no programme, no package), and goes back to the entity list read
// again, with no entity current.
void TstOtraCopia::entidadActual()
{
    QFETCH(QString, accion);
    QFETCH(bool, otraConSuClave);
    QFETCH(int, aviso);
    Escenario e(QString::fromLatin1(kEntidades));
    QVERIFY(e.ok);
    QVERIFY(e.sql(QStringLiteral("BASWQ"), QString::fromLatin1(kSolicitud)));
    QVERIFY(e.elegirEntidad(QStringLiteral(" 12345674"), QStringLiteral("ZZ")));
    QVERIFY(e.mdi()->findChild<FrmDept *>());
    if (accion == u"principal")
        e.click(QStringLiteral("Barra(3)"));
    const auto borrar = [&] {
        QVERIFY(Otra_Copia_Borra_Entidad(e, otraConSuClave));
        e.msg().limpiar();
        e.errores().clear();
    };
    if (accion == u"generar" || accion == u"imprimir paquete") {
        bool abierto = false;
        qxtest::EnDialogo([&](QWidget *dialogo) {
            abierto = true;
            const qxtest::Usuario u(dialogo);
            QVERIFY(seleccionarSolicitudes(dialogo, {{QStringLiteral("WQ"), QStringLiteral("1")}}));
            if (accion == u"imprimir paquete") {
                responderMedio(1);
                u.click(QStringLiteral("Boton(1)"));
                QVERIFY(u.w(QStringLiteral("Boton(2)"))->isEnabled());
                borrar();
                u.click(QStringLiteral("Boton(2)"));
            } else {
                borrar();
                responderMedio(1);
                u.click(QStringLiteral("Boton(1)"));
            }
            QVERIFY(!dialogo->isVisible());
        });
        e.click(QStringLiteral("Barra(9)"));
        QVERIFY(abierto);
    } else {
        borrar();
        if (accion == u"principal") {
            e.click(QStringLiteral("Boton(4)"));
        } else if (accion == u"datos") {
            e.click(QStringLiteral("Barra(1,1)"));
        } else if (accion == u"imprimir") {
            e.click(QStringLiteral("Barra(1,2)"));
        } else if (accion == u"programa") {
            e.click(QStringLiteral("Barra2(1,1)")); // JZ04, not there: told if it were started
        } else {
            QCOMPARE(qxtest::EnCadaDialogo([&] { e.click(QStringLiteral("Barra(9)")); }, [](QWidget *) {},
                                           QStringLiteral("Boton(0)")),
                     QStringList());
        }
    }
    QCOMPARE(e.msg().cuenta(), 1);
    qxtest::Borrado_Avisado(e, 0, QStringLiteral("C"), aviso);
    QCOMPARE(e.impresiones().jobs.size(), 0);
    En_La_Lista_Sin_Entidad(e);
    QVERIFY(!QTest::currentTestFailed());
    auto *lista = e.w<GridEX>(QStringLiteral("Entidades"));
    QCOMPARE(lista->buscarFila(3, QStringLiteral("ZZ")) > 0, otraConSuClave);
    if (otraConSuClave)
        QCOMPARE(lista->valor(lista->buscarFila(3, QStringLiteral("ZZ")), 4).toString(),
                 QStringLiteral("DE LA OTRA COPIA"));
}

QX_TEST(TstOtraCopia)
#include "tst_otracopia.moc"
