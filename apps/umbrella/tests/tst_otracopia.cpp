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

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QtTest>

#include <memory>
#include <optional>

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

// A second row of ZZ in each list, beside the one the lists above show: the representative and
// the activity after it in key order (the activity known, not principal), the aid before it in its
// table, which keeps that one its last row.
const char *kVecinaAyuda =
    "INSERT INTO DBQXMINI VALUES ('MAQUINARIA', 2002, 'GOBIERNO', 30, 'A', ' 12345674', 'ZZ');";
const char *kVecinas =
    "INSERT INTO DBQXRELE VALUES (' 12345674', 'ZZ', 'MIREN ETXEBERRIA', '87654321', 'X');"
    "INSERT INTO DBQXCNAE VALUES (' 12345674', 'ZZ', '452', 'CONSTRUCCION', 0);";

QString Con_Vecinas()
{
    return QString::fromLatin1(kVecinaAyuda) + QString::fromLatin1(kEntidades) + QString::fromLatin1(kVecinas);
}

// A validated business-centre application of ZZ, for the package.
const char *kSolicitud =
    "INSERT INTO DBQXWQPR (QXPRNIF, QXPRDISCRIMI, QXPRIDPRO, QXPRVALIDADO) VALUES (' 12345674', 'ZZ', 1, 1);";

const QStringList kTablas{QStringLiteral("DBQXDAGE"), QStringLiteral("DBQXRELE"), QStringLiteral("DBQXCNAE"),
                          QStringLiteral("DBQXMINI")};

// What the other copy does meanwhile: deletes the row (and stores another under its key), deletes
// the entity, changes the row in place; or another program holds the general database, every
// question on it answered Cancelar, and lets go of it as it is asked (Suelta_Al_Preguntar).
enum class Otra { Nada, Borra, Borra_Y_Graba, Borra_La_Entidad, Cambia, Retiene, Suelta_Al_Preguntar };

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
    QString sql = QStringLiteral("DELETE FROM %1 WHERE %2").arg(tabla, clave);
    if (otraEnSuLugar)
        sql += QStringLiteral(";INSERT INTO %1 VALUES (%2)").arg(tabla, fila);
    return Otra_Copia_Cambia_Filas(e, sql);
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

// A box of a row's panel and the text it shows.
struct Caja {
    int caja;
    const char *texto;
};

// The lists of the general-data screen, each with two rows of ZZ (kVecinas), for an edit of one.
struct ListaDeDos {
    const char *nombre;
    int pagina;
    const char *lista, *botones, *tabla;
    const char *clave;    // the condition that finds the row edited, and the other copy's in its place
    const char *otraFila; // the other copy's row stored in its place, same key (same row id)
    int columna;          // a shown column of the list and the value that finds the row edited in it
    const char *valor;
    int caja;             // the box a change types into
    const char *campo;    // the column it is stored in
    const char *marca;    // a tick box the change clicks too (empty: none)
    const char *cambio;   // the other copy's change of the row in place, its key kept
    Caja cajas[4];        // every box of the panel then, as it shows the row so stored (caja 0: no more)
    int marcada;          // the tick box then: 1 ticked, 0 not, -1 none
};
const ListaDeDos kListasDeDos[] = {
    {"representatives", 0, "GridRele", "BotRepr", "DBQXRELE", "DG_DISCRIMI = 'ZZ' AND DG_DNIREPRE = '12345678'",
     "' 12345674', 'ZZ', 'DE LA OTRA', '12345678', 'Z'", 4, "12345678", 4, "DG_REPRESEN", "",
     "UPDATE DBQXRELE SET DG_REPRESEN = 'ANA LOPEZ RUIZ' WHERE DG_DISCRIMI = 'ZZ' AND DG_DNIREPRE = '12345678'",
     {{4, "ANA LOPEZ RUIZ"}, {5, "12345678"}, {37, "Z"}, {0, nullptr}}, -1},
    // The change takes the principal mark away, which the other copy's row has; changed in place,
    // the mark goes to the other activity.
    {"activities", 2, "GridCNAE", "BotCNAE", "DBQXCNAE", "DG_DISCRIMI = 'ZZ' AND DG_CODCNAE = '281'",
     "' 12345674', 'ZZ', '281', 'DE LA OTRA', 1", 3, "281", 15, "DG_DESCNAE", "ChkPrin",
     "UPDATE DBQXCNAE SET DG_DESCNAE = 'ESTRUCTURAS METALICAS', DG_PRINCIPAL = 0"
     " WHERE DG_DISCRIMI = 'ZZ' AND DG_CODCNAE = '281';"
     "UPDATE DBQXCNAE SET DG_PRINCIPAL = 1 WHERE DG_DISCRIMI = 'ZZ' AND DG_CODCNAE = '452'",
     {{14, "281"}, {15, "ESTRUCTURAS METALICAS"}, {0, nullptr}, {0, nullptr}}, 0},
    {"de-minimis aid", 4, "GridMINI", "BotMini", "DBQXMINI", "MI_DISCRIMI = 'ZZ' AND MI_IMPORTE = 50",
     "'DE LA OTRA', 2002, 'DIPUTACION', 50, 'A', ' 12345674', 'ZZ'", 1, "OBRAS", 39, "MI_ORGAN", "",
     "UPDATE DBQXMINI SET MI_AYUDA = 'OBRAS NUEVAS', MI_ANIO = 2003, MI_ORGAN = 'DIPUTACION', MI_IMPORTE = 75.5"
     " WHERE MI_DISCRIMI = 'ZZ' AND MI_IMPORTE = 50",
     {{27, "OBRAS NUEVAS"}, {28, "2003"}, {39, "DIPUTACION"}, {40, "75,50"}}, -1},
};

void Filas_De_Dos(std::initializer_list<std::pair<const char *, Otra>> casos)
{
    QTest::addColumn<ListaDeDos>("l");
    QTest::addColumn<Otra>("otra");
    for (const ListaDeDos &l : kListasDeDos)
        for (const auto &[caso, otra] : casos)
            QTest::addRow("%s, %s", l.nombre, caso) << l << otra;
}

// The general-data screen of ZZ with two rows in each list, on the page of the list `l`, its row to
// edit clicked; the list, or none.
GridEX *En_La_Fila(Escenario &e, const ListaDeDos &l)
{
    if (!e.abrirDatos())
        return nullptr;
    e.paginaDatos(l.pagina);
    auto *grid = e.w<GridEX>(QString::fromLatin1(l.lista));
    if (!grid || grid->filas() != 2)
        return nullptr;
    const int fila = grid->buscarFila(l.columna, QString::fromLatin1(l.valor));
    if (fila == 0)
        return nullptr;
    e.celda(QString::fromLatin1(l.lista), fila, l.columna);
    return QTest::currentTestFailed() ? nullptr : grid;
}

// Whether a row of the list shows the text in one of its cells.
bool Muestra(const GridEX *grid, const QString &texto)
{
    for (int f = 1; f <= grid->filas(); ++f)
        for (int c = 1; c <= grid->columnas(); ++c)
            if (grid->valor(f, c).toString() == texto)
                return true;
    return false;
}

} // namespace

Q_DECLARE_METATYPE(Otra)
Q_DECLARE_METATYPE(ListaDeDos)

class TstOtraCopia : public QObject {
    Q_OBJECT
private slots:
    void listaDeEntidades_data();
    void listaDeEntidades();
    void filasDeLaEntidad_data();
    void filasDeLaEntidad();
    void entidadActual_data();
    void entidadActual();
    void aceptarOtraVez_data();
    void aceptarOtraVez();
    void modificarFilaIda_data();
    void modificarFilaIda();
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
    e.click(QStringLiteral("Barra(1,1)"));
    QVERIFY(e.w<FrmDatos>(QStringLiteral("FrmDatos")));
    e.paginaDatos(pagina);
    auto *grid = e.w<GridEX>(lista);
    QVERIFY(grid);
    std::unique_ptr<qxtest::Bloqueo> bloqueado;
    if (bloqueo) {
        // The list read again while another program holds the file, Cancelar answered.
        QVERIFY(bloqueado = e.listaSinLeer(lista, botones));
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

void TstOtraCopia::aceptarOtraVez_data()
{
    Filas_De_Dos({{"deleted and stored again", Otra::Borra_Y_Graba}, {"deleted", Otra::Borra}, {"untouched", Otra::Nada}});
}

// A row of a list of two changed through its panel (MODIFICAR, a box typed over) while the other
// copy deletes it, perhaps storing its own under the same key: Aceptar is refused and told, and so
// is Aceptar again, with the panel still open on what was typed; neither writes the other copy's
// row, nor the entity's other row that the list read again shows in its place. A row nobody
// touched is stored as typed, and only it.
void TstOtraCopia::aceptarOtraVez()
{
    QFETCH(ListaDeDos, l);
    QFETCH(Otra, otra);
    const QString tabla = QString::fromLatin1(l.tabla), clave = QString::fromLatin1(l.clave);
    const QString botones = QString::fromLatin1(l.botones), marca = QString::fromLatin1(l.marca);
    Escenario e(Con_Vecinas());
    QVERIFY(e.ok);
    const QString rowid = e.valor(QStringLiteral("SELECT rowid FROM %1 WHERE %2").arg(tabla, clave));
    GridEX *grid = En_La_Fila(e, l);
    QVERIFY(grid);
    e.click(botones + QStringLiteral("(1)"));
    QWidget *marco = e.w(botones + QStringLiteral("(3)"))->parentWidget();
    QVERIFY(marco->isVisible());
    const QString nuevo = QStringLiteral("ESCRITO POR LA PRIMERA");
    const QString dato = QStringLiteral("Dato(%1)").arg(l.caja);
    e.escribir(dato, nuevo);
    if (!marca.isEmpty())
        e.click(marca);
    if (otra != Otra::Nada) {
        QVERIFY(Otra_Copia_Cambia_Fila(e, tabla, clave, QString::fromLatin1(l.otraFila), otra == Otra::Borra_Y_Graba));
        if (otra == Otra::Borra_Y_Graba && tabla == u"DBQXMINI") // known by the row id, which another row has
            QCOMPARE(e.valor(QStringLiteral("SELECT rowid FROM %1 WHERE %2").arg(tabla, clave)), rowid);
    }
    const QStringList antes = qxtest::Foto(e, QStringLiteral("BASGEN"), kTablas);
    e.msg().limpiar();
    e.errores().clear();
    e.click(botones + QStringLiteral("(3)"));
    QCOMPARE(e.errores().count(), 0);
    if (otra == Otra::Nada) {
        QCOMPARE(e.msg().cuenta(), 0);
        QVERIFY(!marco->isVisible());
        QCOMPARE(e.valor(QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(QString::fromLatin1(l.campo), tabla, clave)),
                 nuevo);
        if (!marca.isEmpty())
            QCOMPARE(e.cuenta(QStringLiteral("SELECT DG_PRINCIPAL FROM %1 WHERE %2").arg(tabla, clave)), 0);
        // Of the list's table, only the row changed went and came back.
        QStringList cambios = qxtest::Cambios(antes, qxtest::Foto(e, QStringLiteral("BASGEN"), kTablas));
        cambios = cambios.filter(QRegularExpression(QStringLiteral("^[-+] %1:").arg(tabla)));
        QCOMPARE(cambios.size(), 2);
        QVERIFY2(cambios.last().contains(nuevo), qPrintable(cambios.join(u'\n')));
        return;
    }
    for (int vez = 1; vez <= 2; ++vez) {
        if (vez == 2)
            e.click(botones + QStringLiteral("(3)"));
        QCOMPARE(e.errores().count(), 0);
        QCOMPARE(e.msg().cuenta(), vez);
        qxtest::Borrado_Avisado(e, vez - 1, QStringLiteral("C"), 41);
        QCOMPARE(qxtest::Cambios(antes, qxtest::Foto(e, QStringLiteral("BASGEN"), kTablas)), QStringList());
        QVERIFY(e.w<FrmDatos>(QStringLiteral("FrmDatos")));
        QVERIFY(marco->isVisible());
        QCOMPARE(e.texto(dato), nuevo);
        QCOMPARE(grid->filas(), otra == Otra::Borra ? 1 : 2);
        QCOMPARE(Muestra(grid, QStringLiteral("DE LA OTRA")), otra == Otra::Borra_Y_Graba);
    }
    if (otra == Otra::Borra_Y_Graba && tabla == u"DBQXCNAE")
        QCOMPARE(e.cuenta(QStringLiteral("SELECT DG_PRINCIPAL FROM %1 WHERE %2").arg(tabla, clave)), 1);
    e.click(botones + QStringLiteral("(4)"));
    QVERIFY(!marco->isVisible());
    QCOMPARE(qxtest::Cambios(antes, qxtest::Foto(e, QStringLiteral("BASGEN"), kTablas)), QStringList());
}

void TstOtraCopia::modificarFilaIda_data()
{
    Filas_De_Dos({{"changed in place", Otra::Cambia},
                  {"deleted and stored again", Otra::Borra_Y_Graba},
                  {"deleted", Otra::Borra},
                  {"entity deleted", Otra::Borra_La_Entidad},
                  {"file held, Cancelar", Otra::Retiene},
                  {"file held, let go of before Cancelar", Otra::Suelta_Al_Preguntar},
                  {"untouched", Otra::Nada}});
}

// MODIFICAR on a row of a list of two, not read again since the other copy changed it in place,
// deleted it (perhaps storing its own under the same key) or deleted the entity. Changed, the
// panel opens on the row as stored now, every box, over the list read again, and Aceptar untouched
// keeps the other copy's row as it is. Deleted: told once by the open notice, no panel opens and
// the list is read again, with what the page shows from its rows (the principal activity) and the
// entity's completeness as stored; the entity gone, told once that its rows are not shown, and the
// entity list. The file held, Cancelar answered (the file let go of or not): no panel opens and
// nothing more is told; once the file is free, the row opens. A row nobody touched opens with its
// values.
void TstOtraCopia::modificarFilaIda()
{
    QFETCH(ListaDeDos, l);
    QFETCH(Otra, otra);
    const QString tabla = QString::fromLatin1(l.tabla), clave = QString::fromLatin1(l.clave);
    const QString lista = QString::fromLatin1(l.lista), botones = QString::fromLatin1(l.botones);
    Escenario e(Con_Vecinas());
    QVERIFY(e.ok);
    GridEX *grid = En_La_Fila(e, l);
    QVERIFY(grid);
    const QString guardado =
        e.valor(QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(QString::fromLatin1(l.campo), tabla, clave));
    QPointer<QWidget> marco = e.w(botones + QStringLiteral("(3)"))->parentWidget();
    std::optional<qxtest::Bloqueo> bloqueo;
    switch (otra) {
    case Otra::Borra_La_Entidad:
        QVERIFY(Otra_Copia_Borra_Entidad(e, false));
        break;
    case Otra::Borra:
    case Otra::Borra_Y_Graba:
        QVERIFY(Otra_Copia_Cambia_Fila(e, tabla, clave, QString::fromLatin1(l.otraFila), otra == Otra::Borra_Y_Graba));
        break;
    case Otra::Cambia:
        QVERIFY(Otra_Copia_Cambia_Filas(e, QString::fromLatin1(l.cambio)));
        break;
    default:
        break;
    }
    const QStringList antes = qxtest::Foto(e, QStringLiteral("BASGEN"), kTablas);
    e.msg().limpiar();
    e.errores().clear();
    if (otra == Otra::Retiene || otra == Otra::Suelta_Al_Preguntar) {
        bloqueo.emplace(e.carpeta().general());
        QVERIFY(bloqueo->ok);
        if (otra == Otra::Suelta_Al_Preguntar)
            MensajesPrueba::alMostrarse([&](const MensajesPrueba::Mostrado &) { bloqueo->soltar(); });
        e.msg().responder(clsMensaje::Cancelar);
    }
    e.click(botones + QStringLiteral("(1)"));
    MensajesPrueba::alMostrarse({});
    QCOMPARE(e.errores().count(), 0);
    if (otra == Otra::Nada) {
        QCOMPARE(e.msg().cuenta(), 0);
        QVERIFY(marco->isVisible());
        QCOMPARE(e.texto(QStringLiteral("Dato(%1)").arg(l.caja)), guardado);
        e.click(botones + QStringLiteral("(4)"));
        return;
    }
    if (otra == Otra::Cambia) {
        QCOMPARE(e.msg().cuenta(), 0);
        QVERIFY(marco->isVisible());
        // Every box shows the row as the other copy stored it, and so does the list behind it.
        QString cambiado;
        for (const Caja &c : l.cajas) {
            if (c.caja == 0)
                break;
            QCOMPARE(e.texto(QStringLiteral("Dato(%1)").arg(c.caja)), QString::fromLatin1(c.texto));
            if (c.caja == l.caja)
                cambiado = QString::fromLatin1(c.texto);
        }
        if (l.marcada >= 0)
            QCOMPARE(e.w<QCheckBox>(QString::fromLatin1(l.marca))->isChecked(), l.marcada == 1);
        QCOMPARE(grid->filas(), 2);
        QVERIFY(Muestra(grid, cambiado));
        // Aceptar untouched stores what is stored: the other copy's change stays whole.
        e.click(botones + QStringLiteral("(3)"));
        QCOMPARE(e.errores().count(), 0);
        QCOMPARE(e.msg().cuenta(), 0);
        QVERIFY(!marco->isVisible());
        QCOMPARE(qxtest::Cambios(antes, qxtest::Foto(e, QStringLiteral("BASGEN"), kTablas)), QStringList());
        QVERIFY(Muestra(grid, cambiado));
        QCOMPARE(ModVaCo::gtEntidad.DG_DATOSCOR,
                 bool(e.cuenta("SELECT DG_DATOSCOR FROM DBQXDAGE WHERE DG_DISCRIMI = 'ZZ'")));
        // The principal activity below the list, as stored: the one the other copy marked.
        if (tabla == u"DBQXCNAE")
            QCOMPARE(e.w<QLabel>(QStringLiteral("Etiqueta(49)"))->text(), QStringLiteral("CONSTRUCCION"));
        return;
    }
    if (bloqueo) {
        // The question alone, answered Cancelar: nothing opens, and the list says it was not read
        // (the action leaves the file alone, let go of or not).
        QCOMPARE(e.msg().cuenta(), 1);
        QCOMPARE(e.msg().ultimo().titulo, Textos::Texto_Comun(6, QStringLiteral("C")));
        QVERIFY(e.w<FrmDatos>(QStringLiteral("FrmDatos")));
        QVERIFY(!marco->isVisible());
        QVERIFY(!grid->leida());
        bloqueo.reset();
        QCOMPARE(qxtest::Cambios(antes, qxtest::Foto(e, QStringLiteral("BASGEN"), kTablas)), QStringList());
        // The file free, the row opens with its values.
        e.msg().limpiar();
        if (!grid->leida())
            e.click(lista);
        QVERIFY(grid->leida());
        e.celda(lista, grid->buscarFila(l.columna, QString::fromLatin1(l.valor)), l.columna);
        e.click(botones + QStringLiteral("(1)"));
        QCOMPARE(e.msg().cuenta(), 0);
        QVERIFY(marco->isVisible());
        QCOMPARE(e.texto(QStringLiteral("Dato(%1)").arg(l.caja)), guardado);
        e.click(botones + QStringLiteral("(4)"));
        return;
    }
    QCOMPARE(e.msg().cuenta(), 1);
    qxtest::Borrado_Avisado(e, 0, QStringLiteral("C"), otra == Otra::Borra_La_Entidad ? 45 : 43);
    QCOMPARE(qxtest::Cambios(antes, qxtest::Foto(e, QStringLiteral("BASGEN"), kTablas)), QStringList());
    if (otra == Otra::Borra_La_Entidad) {
        En_La_Lista_Sin_Entidad(e);
        return;
    }
    QVERIFY(e.w<FrmDatos>(QStringLiteral("FrmDatos")));
    QVERIFY(!marco->isVisible());
    QCOMPARE(grid->filas(), otra == Otra::Borra ? 1 : 2);
    QCOMPARE(Muestra(grid, QStringLiteral("DE LA OTRA")), otra == Otra::Borra_Y_Graba);
    QCOMPARE(ModVaCo::gtEntidad.DG_DATOSCOR,
             bool(e.cuenta("SELECT DG_DATOSCOR FROM DBQXDAGE WHERE DG_DISCRIMI = 'ZZ'")));
    // The principal activity below the list, as stored: the other copy's, or none.
    if (tabla == u"DBQXCNAE")
        QCOMPARE(e.w<QLabel>(QStringLiteral("Etiqueta(49)"))->text(),
                 otra == Otra::Borra_Y_Graba ? QStringLiteral("DE LA OTRA") : QString());
}

QX_TEST(TstOtraCopia)
#include "tst_otracopia.moc"
