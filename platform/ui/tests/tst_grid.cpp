#include "platform/base/Numeros.h"
#include "platform/base/Textos.h"
#include "platform/db/Connection.h"
#include "platform/db/OneRead.h"
#include "platform/db/RowIdentity.h"
#include "platform/db/SharedConnections.h"
#include "platform/testsupport/ErrorRecorder.h"
#include "platform/testsupport/OtraCopia.h"
#include "platform/testsupport/OtroNombre.h"
#include "platform/testsupport/Usuario.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/clsMensaje.h"
#include "platform/ui/tests/Pruebas.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QHeaderView>
#include <QTreeView>
#include <QVBoxLayout>
#include <QtTest>
#include <optional>
#include "platform/testsupport/TestMain.h"

namespace {

const QString kLista =
    QStringLiteral("SELECT NOMBRE, IMPORTE, VALIDADO, GRUPO, FECHA, ID, %1 FROM PERSONA WHERE TIPO = ?")
        .arg(db::identityColumn(QStringLiteral("PERSONA")));

// Values of a column of the table, by key order.
QVariantList columna(const QString &ruta, const QString &sql)
{
    QVariantList r;
    {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("leer"));
        d.setDatabaseName(ruta);
        d.open();
        QSqlQuery q(d);
        q.exec(sql);
        while (q.next())
            r << (q.value(0).isNull() ? QVariant() : q.value(0));
        d.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("leer"));
    return r;
}

} // namespace

class TstGrid : public QObject {
    Q_OBJECT
private slots:
    void init();
    void enlazaConParametros();
    void tituloCambiadoEnPantalla();
    void ordena_data();
    void ordena();
    void agrupa();
    void seleccionMultipleYBusqueda();
    void coloresPorValor();
    void senales();
    void otraBaseAdjunta();
    void unaLecturaConLoDeAlLado_data();
    void unaLecturaConLoDeAlLado();
    void sinBaseOConsultaMala_data();
    void sinBaseOConsultaMala();
    void anadeModificaYCancela();
    void borraUnaDeDosFilasIguales();
    void filaDeOtraCopiaConSuClave_data();
    void filaDeOtraCopiaConSuClave();
    void listaSinIdentidad();
    void identidadSinLeer_data();
    void identidadSinLeer();
    void edicionEnLinea();
    void tecladoEnLaFila();
    void preguntaDeBorrar_data();
    void preguntaDeBorrar();
    void anchoAlContenido();
    void cabeceraFija();
    void clicDaElFoco_data();
    void clicDaElFoco();

private:
    void cargar(GridEX &g, const QString &tipo = QStringLiteral("A"));
    QString m_ruta;
    qxtest::ErrorRecorder m_errores;
};

void TstGrid::init()
{
    m_errores.clear();
    m_ruta = pruebas::baseVacia(QStringLiteral("grid"));
    QVERIFY(pruebas::sql(m_ruta, {
        QStringLiteral("CREATE TABLE PERSONA (ID INTEGER PRIMARY KEY, TIPO TEXT, NOMBRE TEXT, "
                       "IMPORTE DOUBLE DEFAULT 0, VALIDADO BOOLEAN NOT NULL DEFAULT 0, GRUPO TEXT, "
                       "FECHA DATE)"),
        QStringLiteral("INSERT INTO PERSONA VALUES (1, 'A', 'Zeta', 1234.5, 1, 'G2', '2004-03-05')"),
        QStringLiteral("INSERT INTO PERSONA VALUES (2, 'A', 'Ñandú', 10, 0, 'G1', NULL)"),
        QStringLiteral("INSERT INTO PERSONA VALUES (3, 'A', 'Nube', 2.25, 1, 'G2', NULL)"),
        QStringLiteral("INSERT INTO PERSONA VALUES (4, 'A', 'ábaco', NULL, 0, 'G1', NULL)"),
        QStringLiteral("INSERT INTO PERSONA VALUES (5, 'A', NULL, 0, 0, 'G3', NULL)"),
        QStringLiteral("INSERT INTO PERSONA VALUES (6, 'B', 'Otro tipo', 0, 0, 'G1', NULL)"),
        QStringLiteral("CREATE TABLE DOBLE (ID INTEGER PRIMARY KEY, A TEXT, B DOUBLE)"),
        QStringLiteral("INSERT INTO DOBLE VALUES (1, 'AYUDA', 100), (2, 'AYUDA', 100)"),
    }));
}

void TstGrid::cargar(GridEX &g, const QString &tipo)
{
    g.setBaseDatos(m_ruta);
    g.setOrigen(kLista, {tipo});
    QVERIFY(g.Reenlazar());
}

void TstGrid::enlazaConParametros()
{
    GridEX g;
    cargar(g);
    QCOMPARE(g.filas(), 5);
    QCOMPARE(g.columnas(), 7); // the identity last, hidden
    QVERIFY(!g.columnaVisible(7));
    QCOMPARE(g.nombreColumna(2), QStringLiteral("IMPORTE"));
    QCOMPARE(g.columnaDe(QStringLiteral("grupo")), 4);
    g.setFormato(2, GridEX::Formato::Importe);
    g.setFormato(5, GridEX::Formato::Fecha);
    QCOMPARE(g.textoMostrado(1, 2), QStringLiteral("1.234,50"));
    g.setFormato(2, GridEX::Formato::Entero);
    QCOMPARE(g.textoMostrado(1, 2), QStringLiteral("1.235"));
    QCOMPARE(g.textoMostrado(4, 2), QString());
    g.setFormato(2, GridEX::Formato::Importe);
    QCOMPARE(g.model()->index(0, 1).data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight, int(Qt::AlignRight));
    g.setAlineacion(1, Qt::AlignHCenter);
    QCOMPARE(g.model()->index(2, 0).data(Qt::TextAlignmentRole).toInt() & Qt::AlignHCenter, int(Qt::AlignHCenter));
    QCOMPARE(g.valor(1, 2).toDouble(), 1234.5); // the value stays a number
    QCOMPARE(g.textoMostrado(1, 5), QStringLiteral("05/03/2004"));
    QVERIFY(!g.valor(4, 2).isValid());          // Null kept
    QCOMPARE(g.textoMostrado(4, 2), QString());
    QCOMPARE(g.filaActual(), 1);
    g.setFilaActual(3);
    QCOMPARE(g.valor(1).toString(), QStringLiteral("Nube"));

    g.setTitulo(1, QStringLiteral("Denominación"));
    g.setAnchoTwips(1, 3600);
    QCOMPARE(g.anchoTwips(1), 3600);
    QCOMPARE(g.columnWidth(0), 240);
    g.setColumnaVisible(6, false);
    QVERIFY(g.isColumnHidden(5));
    QCOMPARE(g.model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Denominación"));

    // Another parameter value, the same text: only that type's row.
    g.setOrigen(kLista, {QStringLiteral("B")});
    QVERIFY(g.Reenlazar());
    QCOMPARE(g.filas(), 1);
    QVERIFY(g.isColumnHidden(5)); // same columns keep their settings
    g.Limpiar();
    QCOMPARE(g.filas(), 0);
    QCOMPARE(g.filaActual(), 0);
    QVERIFY(!g.valor(1).isValid());
    QCOMPARE(m_errores.count(), 0);
}

// A caption changed on a list already shown is painted at once.
void TstGrid::tituloCambiadoEnPantalla()
{
    struct Pintadas : QObject {
        int n = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            n += e->type() == QEvent::Paint;
            return false;
        }
    } pintadas;
    GridEX g;
    cargar(g);
    g.resize(400, 200);
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    QApplication::processEvents();
    g.header()->viewport()->installEventFilter(&pintadas);
    g.setTitulo(1, QStringLiteral("Denominación"));
    QTRY_VERIFY(pintadas.n > 0);
    QCOMPARE(g.model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Denominación"));
    QCOMPARE(g.filaActual(), 1);
}

void TstGrid::ordena_data()
{
    QTest::addColumn<int>("columna");
    QTest::addColumn<bool>("ascendente");
    QTest::addColumn<QVariantList>("ids");
    // Null first, accents and case ignored, Ñ after N.
    QTest::newRow("nombre") << 1 << true << QVariantList{5, 4, 3, 2, 1};
    QTest::newRow("nombre descendente") << 1 << false << QVariantList{1, 2, 3, 4, 5};
    QTest::newRow("importe") << 2 << true << QVariantList{4, 5, 3, 2, 1};
}

void TstGrid::ordena()
{
    QFETCH(int, columna);
    QFETCH(bool, ascendente);
    QFETCH(QVariantList, ids);
    GridEX g;
    cargar(g);
    g.limpiarOrden();
    g.anadirOrden(columna, ascendente);
    QVariantList vistos;
    for (int f = 1; f <= g.filas(); ++f)
        vistos << g.valor(f, 6).toInt();
    QCOMPARE(vistos, ids);
}

void TstGrid::agrupa()
{
    GridEX g;
    cargar(g);
    g.setTitulo(4, QStringLiteral("Grupo"));
    g.anadirOrden(1);
    g.anadirGrupo(4);
    QCOMPARE(g.filas(), 5);
    QCOMPARE(g.model()->rowCount(), 3); // one header row per group
    QCOMPARE(g.model()->index(0, 0).data().toString(), QStringLiteral("Grupo: G1 (2)"));
    QVariantList vistos;
    for (int f = 1; f <= g.filas(); ++f)
        vistos << g.valor(f, 6).toInt();
    QCOMPARE(vistos, (QVariantList{4, 2, 3, 1, 5})); // G1: ábaco, Ñandú; G2: Nube, Zeta; G3
    QCOMPARE(g.filaActual(), 1);
    QVERIFY(!g.enCabeceraDeGrupo());

    // A group header row is current: no row number, no values, a double click does nothing.
    QSignalSpy doble(&g, &GridEX::dobleClic);
    g.setCurrentIndex(g.model()->index(1, 0));
    QVERIFY(g.enCabeceraDeGrupo());
    QCOMPARE(g.filaActual(), 0);
    QVERIFY(!g.valor(6).isValid());
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    const QRect r = g.visualRect(g.model()->index(1, 0));
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, r.center());
    QCOMPARE(doble.count(), 0);
    const QRect fila = g.visualRect(g.model()->index(0, 0, g.model()->index(1, 0)));
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, fila.center());
    QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, fila.center());
    QCOMPARE(doble.count(), 1);
    QCOMPARE(doble.first().first().toInt(), 3);

    // A hidden first column keeps the group header rows on show.
    g.setColumnaVisible(1, false);
    QVERIFY(!g.columnaVisible(1));
    QCOMPARE(g.columnWidth(0), 0);
    QVERIFY(g.visualRect(g.model()->index(0, 0)).width() > 0);
    g.setColumnaVisible(1, true);
    QVERIFY(g.columnWidth(0) > 0);
}

void TstGrid::seleccionMultipleYBusqueda()
{
    GridEX g;
    cargar(g);
    g.setSeleccionMultiple(true);
    QCOMPARE(g.buscarFila(6, 3), 3);
    QCOMPARE(g.buscarFila(1, QStringLiteral("NANDU")), 0);
    QCOMPARE(g.buscarFila(1, QStringLiteral("ÑANDÚ")), 2);
    QCOMPARE(g.buscarFila(6, 99), 0);
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualRect(g.model()->index(0, 0)).center());
    QTest::mouseClick(g.viewport(), Qt::LeftButton, Qt::ControlModifier,
                      g.visualRect(g.model()->index(2, 0)).center());
    QTest::mouseClick(g.viewport(), Qt::LeftButton, Qt::ControlModifier,
                      g.visualRect(g.model()->index(4, 0)).center());
    QCOMPARE(g.filasSeleccionadas(), (QList<int>{1, 3, 5}));
    QCOMPARE(g.filaActual(), 5);
    QVERIFY(g.filaActualSeleccionada());
}

void TstGrid::coloresPorValor()
{
    GridEX g;
    cargar(g);
    const QColor verde(128, 255, 128), rojo(255, 128, 128), tinta(0, 128, 64);
    g.anadirCondicion(3, true, verde, tinta);
    g.anadirCondicion(3, false, rojo);
    QCOMPARE(g.colorFondo(1), verde);  // VALIDADO 1
    QCOMPARE(g.colorTexto(1), tinta);
    QCOMPARE(g.colorFondo(2), rojo);   // VALIDADO 0
    QVERIFY(!g.colorTexto(2).isValid());
    g.limpiarCondiciones();
    g.anadirCondicion(1, QStringLiteral("NUBE"), rojo); // text compared the suite's way
    QCOMPARE(g.colorFondo(3), rojo);
    QVERIFY(!g.colorFondo(1).isValid());
    // Colours follow the rows when they are sorted again.
    g.anadirOrden(1);
    QCOMPARE(g.colorFondo(g.buscarFila(6, 3)), rojo);
}

void TstGrid::senales()
{
    GridEX g;
    QSignalSpy cambio(&g, &GridEX::filaCambiada);
    cargar(g);
    QVERIFY(cambio.count() >= 1);
    QCOMPARE(cambio.last().first().toInt(), 1);
    cambio.clear();
    g.setFilaActual(4);
    QCOMPARE(cambio.count(), 1);
    QCOMPARE(cambio.first().first().toInt(), 4);
    g.setColumnaActual(3); // another column of the same row
    QCOMPARE(cambio.count(), 1);
    QCOMPARE(g.columnaActual(), 3);

    QSignalSpy doble(&g, &GridEX::dobleClic);
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    const QPoint p = g.visualRect(g.model()->index(1, 1)).center();
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, p);
    QCOMPARE(doble.count(), 1);
    QCOMPARE(doble.first().first().toInt(), 2);
}

// One list over two database files, as the submission list unites the programmes' databases.
void TstGrid::otraBaseAdjunta()
{
    const QString otra = pruebas::baseVacia(QStringLiteral("otra"));
    QVERIFY(pruebas::sql(otra, {QStringLiteral("CREATE TABLE SOLICITUD (NOMBRE TEXT, TIPO TEXT)"),
                                QStringLiteral("INSERT INTO SOLICITUD VALUES ('De la otra', 'A')")}));
    GridEX g;
    g.setBaseDatos(m_ruta);
    g.setAdjuntas({{QStringLiteral("otra"), otra}});
    g.setOrigen(QStringLiteral("SELECT NOMBRE FROM PERSONA WHERE TIPO = ? UNION "
                               "SELECT NOMBRE FROM otra.SOLICITUD WHERE TIPO = ?"),
                {QStringLiteral("B"), QStringLiteral("A")});
    QVERIFY(g.Reenlazar());
    QCOMPARE(g.filas(), 2);
    QCOMPARE(g.buscarFila(1, QStringLiteral("de la otra")), 1);
    // A missing attached file is an error like a missing database.
    g.setAdjuntas({{QStringLiteral("otra"), otra + QStringLiteral(".no")}});
    QVERIFY(!g.Reenlazar());
    QCOMPARE(g.filas(), 0);
    QCOMPARE(m_errores.count(), 1);
}

void TstGrid::unaLecturaConLoDeAlLado_data()
{
    QTest::addColumn<bool>("enUnaLectura");
    QTest::addColumn<QString>("lecturaDe"); // how the read names the file the list reads
    QTest::newRow("en una lectura") << true << "";
    QTest::newRow("en una lectura, por otro camino") << true << "..";
    QTest::newRow("en una lectura, por un enlace") << true << "enlace";
    QTest::newRow("lecturas aparte") << false << "";
}

// A list and what is read beside it (a total) inside one read of the file: another program's store
// of a row, put just after the list read its rows, waits for the read to end.
void TstGrid::unaLecturaConLoDeAlLado()
{
    QFETCH(bool, enUnaLectura);
    QFETCH(QString, lecturaDe);
    const QString ruta = m_ruta;
    const QString unaLectura = lecturaDe.isEmpty() ? m_ruta : qxtest::Otro_Nombre(m_ruta, lecturaDe);
    QVERIFY(!unaLectura.isEmpty());
    std::optional<qxtest::OtraCopiaEnCurso> otra;
    ListaLeidaPrueba trasLeer([&](const QString &leida) {
        QCOMPARE(leida, ruta);
        otra.emplace([ruta] {
            db::Connection c;
            return c.open(ruta) && c.exec(QStringLiteral("INSERT INTO PERSONA (ID, TIPO, NOMBRE) VALUES (7, 'A', 'Nueva')"));
        });
        otra->Terminada(enUnaLectura ? 300 : 5000);
    });
    GridEX g;
    int total = 0;
    {
        std::optional<db::OneRead> leyendo;
        if (enUnaLectura)
            leyendo.emplace(unaLectura);
        cargar(g);
        db::Connection c;
        QVERIFY(c.openShared(m_ruta));
        total = c.scalar(QStringLiteral("SELECT count(*) FROM PERSONA WHERE TIPO = 'A'")).toInt();
    }
    QVERIFY(otra);
    QVERIFY(otra->Hecho());
    QCOMPARE(g.filas(), 5);
    QCOMPARE(total == g.filas(), enUnaLectura);
    QCOMPARE(m_errores.count(), 0);
    db::closeAllShared();
}

void TstGrid::sinBaseOConsultaMala_data()
{
    QTest::addColumn<bool>("baseExiste");
    QTest::addColumn<QString>("consulta");
    QTest::newRow("sin base") << false << kLista;
    QTest::newRow("consulta mala") << true << QStringLiteral("SELECT NADA FROM NINGUNA WHERE 1 = ?");
}

void TstGrid::sinBaseOConsultaMala()
{
    QFETCH(bool, baseExiste);
    QFETCH(QString, consulta);
    GridEX g;
    cargar(g);
    QList<bool> cambios;
    connect(&g, &GridEX::lecturaCambiada, this, [&](bool leida) { cambios << leida; });
    g.setBaseDatos(baseExiste ? m_ruta : m_ruta + QStringLiteral(".no"));
    g.setOrigen(consulta, {QStringLiteral("A")});
    QVERIFY(!g.Reenlazar());
    QCOMPARE(cambios, QList<bool>{false});
    QCOMPARE(g.filas(), 0);
    QCOMPARE(g.filaActual(), 0);
    QCOMPARE(m_errores.count(), 1);
    QCOMPARE(m_errores.entries.first().icon, ErrorReporter::Icon::Critical);
    QVERIFY(!QFile::exists(m_ruta + QStringLiteral(".no")));
    // The list says it was not read, never that it is empty; the way to read it again is offered
    // only once its owner gives one, and Enter takes it.
    QVERIFY(!g.leida());
    QCOMPARE(g.avisoSinLeer(), Textos::Texto_Comun(200, Textos::Letra_Idioma()));
    int releida = 0;
    g.setReleer([&] {
        ++releida;
        g.setBaseDatos(m_ruta);
        g.setOrigen(kLista, {QStringLiteral("A")});
        g.Reenlazar();
    });
    QVERIFY(g.avisoSinLeer().endsWith(Textos::Texto_Comun(201, Textos::Letra_Idioma())));
    QTest::keyClick(&g, Qt::Key_Return);
    QCOMPARE(releida, 1);
    QVERIFY(g.leida());
    QCOMPARE(g.avisoSinLeer(), QString());
    QVERIFY(g.filas() > 0);
    // Told once, when the rows read are there; a reading that changes nothing tells nothing.
    QCOMPARE(cambios, (QList<bool>{false, true}));
    g.Reenlazar();
    QCOMPARE(cambios.size(), 2);
    // A list that is read takes Enter as before.
    QTest::keyClick(&g, Qt::Key_Return);
    QCOMPARE(releida, 1);
}

void TstGrid::anadeModificaYCancela()
{
    GridEX g;
    cargar(g);
    g.setTablaEdicion(QStringLiteral("PERSONA"), {QStringLiteral("ID")});
    // Switches off: nothing is written.
    QVERIFY(!g.nuevaFila());
    g.setFilaActual(1);
    QVERIFY(g.setValor(1, QStringLiteral("Cambiado")));
    QVERIFY(!g.grabar());
    QCOMPARE(columna(m_ruta, "SELECT NOMBRE FROM PERSONA WHERE ID = 1").first().toString(), QStringLiteral("Zeta"));

    // The before-write hook refuses a negative amount and rounds the others.
    int llamadas = 0;
    g.setAntesDeGrabar([&](bool &cancelar) {
        ++llamadas;
        const double importe = g.valor(2).toDouble();
        if (importe < 0) {
            cancelar = true;
            return;
        }
        g.setValor(2, std::round(importe * 100) / 100);
        g.setValor(4, QStringLiteral("G9"));
    });
    g.setPermitirAnadir(true);
    g.setPermitirModificar(true);
    QVERIFY(g.nuevaFila());
    QCOMPARE(g.filas(), 6);
    QCOMPARE(g.filaActual(), 6);
    g.setValor(1, QStringLiteral("Nuevo"));
    g.setValor(2, -1.0);
    g.setValor(6, 7);
    g.setValor(3, 0);
    QVERIFY(!g.grabar());
    QCOMPARE(columna(m_ruta, "SELECT COUNT(*) FROM PERSONA").first().toInt(), 6);
    g.setValor(2, 12.345);
    QVERIFY(g.grabar());
    QCOMPARE(llamadas, 2);
    QCOMPARE(columna(m_ruta, "SELECT IMPORTE || '|' || GRUPO || '|' || IFNULL(TIPO, 'null') FROM PERSONA WHERE ID = 7"),
             (QVariantList{QStringLiteral("12.35|G9|null")}));

    // A change is written by the key of the row as it was read, to that row only.
    g.setFilaActual(1);
    g.setValor(1, QStringLiteral("Zeta cambiada"));
    g.setValor(2, 1.0);
    QVERIFY(g.grabar());
    QCOMPARE(columna(m_ruta, "SELECT NOMBRE FROM PERSONA ORDER BY ID"),
             (QVariantList{QStringLiteral("Zeta cambiada"), QStringLiteral("Ñandú"), QStringLiteral("Nube"),
                           QStringLiteral("ábaco"), QVariant(), QStringLiteral("Otro tipo"),
                           QStringLiteral("Nuevo")}));
    QCOMPARE(m_errores.count(), 0);

    // A row deleted meanwhile by someone else is reported in the user's language, not silently
    // re-created.
    QVERIFY(pruebas::sql(m_ruta, {QStringLiteral("DELETE FROM PERSONA WHERE ID = 3")}));
    g.setFilaActual(g.buscarFila(6, 3));
    g.setValor(1, QStringLiteral("Fantasma"));
    Textos::Fijar_Idioma(2);
    const bool grabada = g.grabar();
    Textos::Fijar_Idioma(1);
    QVERIFY(!grabada);
    QCOMPARE(m_errores.count(), 1);
    QCOMPARE(m_errores.entries.first().text, QStringLiteral("3021 - ") + Textos::Texto_Comun(79, QStringLiteral("E")));
    QCOMPARE(columna(m_ruta, "SELECT COUNT(*) FROM PERSONA WHERE NOMBRE = 'Fantasma'").first().toInt(), 0);
}

void TstGrid::borraUnaDeDosFilasIguales()
{
    GridEX g;
    g.setBaseDatos(m_ruta);
    g.setOrigen(QStringLiteral("SELECT A, B, ID, %1 FROM DOBLE").arg(db::identityColumn(QStringLiteral("DOBLE"))));
    QVERIFY(g.Reenlazar());
    g.setColumnaVisible(3, false);
    g.setTablaEdicion(QStringLiteral("DOBLE"), {QStringLiteral("ID")});
    g.setFilaActual(2);
    QVERIFY(!g.borrar()); // not allowed yet
    g.setPermitirBorrar(true);
    QSignalSpy borrada(&g, &GridEX::filaBorrada);
    QVERIFY(g.borrar());
    g.setPermitirBorrar(false);
    QCOMPARE(borrada.count(), 1);
    QCOMPARE(g.filas(), 1);
    QCOMPARE(columna(m_ruta, "SELECT ID FROM DOBLE"), (QVariantList{1}));
    QCOMPARE(g.valor(3).toInt(), 1);
    QCOMPARE(m_errores.count(), 0);
}

void TstGrid::filaDeOtraCopiaConSuClave_data()
{
    QTest::addColumn<bool>("borrar"); // else a change of the row
    QTest::newRow("borrar") << true;
    QTest::newRow("cambiar") << false;
}

// A row another copy deleted and stored again under the same key since the list read it is not
// the row the list shows: neither deleted nor changed (told as a row gone), the other copy's row
// whole; the list's own rows, also one it has just added, are deleted and changed as usual.
void TstGrid::filaDeOtraCopiaConSuClave()
{
    QFETCH(bool, borrar);
    {
        db::Connection c;
        QVERIFY(c.open(m_ruta));
        QVERIFY(db::prepareIdentities(c, {QStringLiteral("PERSONA")}, nullptr));
    }
    QVERIFY(pruebas::sql(m_ruta, {QStringLiteral("DELETE FROM PERSONA WHERE ID = 3"),
                                  QStringLiteral("INSERT INTO PERSONA VALUES (3, 'A', 'Nube', 2.25, 1, 'G2', NULL)")}));
    GridEX g;
    cargar(g);
    g.setTablaEdicion(QStringLiteral("PERSONA"), {QStringLiteral("ID")});
    g.setPermitirAnadir(true);
    g.setPermitirModificar(true);
    g.setPermitirBorrar(true);
    QVERIFY(!g.columnaVisible(7));
    QVERIFY(g.identidad(g.buscarFila(6, 3)).value > 0);
    QVERIFY(pruebas::sql(m_ruta, {QStringLiteral("DELETE FROM PERSONA WHERE ID = 3"),
                                  QStringLiteral("INSERT INTO PERSONA VALUES (3, 'A', 'Otra nube', 9, 0, 'G2', NULL)")}));
    g.setFilaActual(g.buscarFila(6, 3));
    if (borrar) {
        QVERIFY(!g.borrar());
    } else {
        g.setValor(1, QStringLiteral("Cambiada"));
        QVERIFY(!g.grabar());
    }
    // Told as what was not done: the store, or the delete.
    QCOMPARE(m_errores.count(), 1);
    QCOMPARE(m_errores.entries.first().text,
             QStringLiteral("3021 - ") + Textos::Texto_Comun(borrar ? 81 : 79, Textos::Letra_Idioma()));
    QCOMPARE(columna(m_ruta, "SELECT NOMBRE || '|' || IMPORTE FROM PERSONA WHERE ID = 3"),
             (QVariantList{QStringLiteral("Otra nube|9.0")}));
    m_errores.clear();
    // A row the list adds takes the identity of its row as stored: the list deletes or changes it.
    g.Reenlazar();
    QVERIFY(g.nuevaFila());
    g.setValor(1, QStringLiteral("Nueva"));
    g.setValor(6, 8);
    QVERIFY(g.grabar());
    QVERIFY(g.identidad(g.filaActual()).value > 0);
    if (borrar) {
        QVERIFY(g.borrar());
        QCOMPARE(columna(m_ruta, "SELECT COUNT(*) FROM PERSONA WHERE ID = 8").first().toInt(), 0);
    } else {
        g.setValor(1, QStringLiteral("Nueva cambiada"));
        QVERIFY(g.grabar());
        QCOMPARE(columna(m_ruta, "SELECT NOMBRE FROM PERSONA WHERE ID = 8"),
                 (QVariantList{QStringLiteral("Nueva cambiada")}));
    }
    QCOMPARE(m_errores.count(), 0);
}

// A list whose SQL reads no identity has no row a write may take for the one it shows: asking for
// one is a fault of its screen, told, and nothing is deleted.
void TstGrid::listaSinIdentidad()
{
    GridEX g;
    g.setBaseDatos(m_ruta);
    g.setOrigen(QStringLiteral("SELECT NOMBRE, ID FROM PERSONA ORDER BY ID"));
    QVERIFY(g.Reenlazar());
    g.setTablaEdicion(QStringLiteral("PERSONA"), {QStringLiteral("ID")});
    g.setPermitirBorrar(true);
    g.setFilaActual(1);
    QCOMPARE(g.identidad(1).value, db::Identity::kUnread);
    QVERIFY(!g.borrar());
    QVERIFY(m_errores.count() >= 1);
    QCOMPARE(columna(m_ruta, "SELECT COUNT(*) FROM PERSONA").first().toInt(), 6);
}

void TstGrid::identidadSinLeer_data()
{
    QTest::addColumn<QString>("identidad"); // the list's identity column
    QTest::addColumn<bool>("borrar");       // else a change of the row
    QTest::addColumn<bool>("escrita");
    const QString nula = QStringLiteral("NULL AS ") + db::kIdentityColumn;
    // A database without the identities table reads its rows as identity 0: they are its rows.
    const QString antigua = db::identityColumn(QStringLiteral("PERSONA"));
    QTest::newRow("Null, borrar") << nula << true << false;
    QTest::newRow("Null, cambiar") << nula << false << false;
    QTest::newRow("sin identidades, borrar") << antigua << true << true;
    QTest::newRow("sin identidades, cambiar") << antigua << false << true;
}

// A row whose identity the list read as Null is a row the read could not tell: no stored row is
// it, so it is neither changed nor deleted (told as a row gone). A database without identities
// reads identity 0, and its rows are changed and deleted as before.
void TstGrid::identidadSinLeer()
{
    QFETCH(QString, identidad);
    QFETCH(bool, borrar);
    QFETCH(bool, escrita);
    GridEX g;
    g.setBaseDatos(m_ruta);
    g.setOrigen(QStringLiteral("SELECT NOMBRE, ID, %1 FROM PERSONA ORDER BY ID").arg(identidad));
    QVERIFY(g.Reenlazar());
    g.setTablaEdicion(QStringLiteral("PERSONA"), {QStringLiteral("ID")});
    g.setPermitirModificar(true);
    g.setPermitirBorrar(true);
    g.setFilaActual(g.buscarFila(2, 3));
    QCOMPARE(g.identidad(g.filaActual()).value, escrita ? qint64(0) : db::Identity::kUnread);
    bool hecho = false;
    if (borrar) {
        hecho = g.borrar();
    } else {
        g.setValor(1, QStringLiteral("Cambiada"));
        hecho = g.grabar();
    }
    QCOMPARE(hecho, escrita);
    QCOMPARE(m_errores.count(), escrita ? 0 : 1);
    const QVariantList guardada = columna(m_ruta, "SELECT NOMBRE FROM PERSONA WHERE ID = 3");
    if (!escrita)
        QCOMPARE(guardada, (QVariantList{QStringLiteral("Nube")}));
    else
        QCOMPARE(guardada, borrar ? QVariantList{} : QVariantList{QStringLiteral("Cambiada")});

    // A Null that keeps its type (as Qt's SQL driver gives one) is as unread as the list's own.
    GridModelo m;
    m.setColumnas({QStringLiteral("ID"), db::kIdentityColumn.toString()});
    const int fila = m.empezarFilaNueva();
    m.grabada(fila, {3, escrita ? QVariant(qlonglong(0)) : QVariant(QMetaType::fromType<qlonglong>())});
    QCOMPARE(GridEnlace::identidad(m, fila).value, escrita ? qint64(0) : db::Identity::kUnread);
}

void TstGrid::edicionEnLinea()
{
    MensajesPrueba mensajes;
    GridEX g;
    cargar(g);
    g.setFormato(2, GridEX::Formato::Importe);
    g.setTablaEdicion(QStringLiteral("PERSONA"), {QStringLiteral("ID")});
    g.setPermitirAnadir(true);
    g.setPermitirModificar(true);
    g.setEdicionEnLinea(true);
    g.setLongitudMaxima(1, 10);
    g.setValorInicial(4, QStringLiteral("NUEVOS"));
    QCOMPARE(g.model()->rowCount(), 6); // five rows and the new-row line
    QCOMPARE(g.filas(), 5);

    QStringList columnasVistas;
    g.setAntesDeActualizarColumna([&](int col, QVariant &valor, bool &cancelar) {
        columnasVistas << QString::number(col);
        if (col == 2 && !Numeros::Es_Numerico(valor.toString())) {
            clsMensaje().Mostrar(QStringLiteral("Error de tipo de datos."),
                                 QStringLiteral("El dato debe ser numérico."), 0, 0, QStringLiteral("C"));
            cancelar = true;
        }
    });
    int insertadas = 0;
    g.setAntesDeInsertar([&](bool &cancelar) {
        if (g.valor(1).toString().trimmed().isEmpty()) {
            cancelar = true;
            g.setColumnaActual(1);
            return;
        }
        ++insertadas;
        g.setValor(6, 50);
        g.setValor(7, QStringLiteral("ignored")); // no such column
    });
    QSignalSpy grabada(&g, &GridEX::filaGrabada);

    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    g.setFocus();
    // Type into the new-row line, as the user does.
    auto teclear = [&](const QModelIndex &i, const QString &texto) {
        g.setCurrentIndex(i);
        g.edit(i);
        auto *e = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(e);
        e->selectAll();
        QTest::keyClicks(e, texto);
        QTest::keyClick(e, Qt::Key_Return);
        QCoreApplication::processEvents(); // the editor commits once back in the loop
    };
    teclear(g.model()->index(5, 1), QStringLiteral("abc"));
    QCOMPARE(mensajes.cuenta(), 1);
    QCOMPARE(g.filas(), 5); // a refused cell on the new-row line starts no row
    teclear(g.model()->index(5, 1), QStringLiteral("1.500,5"));
    QCOMPARE(g.filas(), 6);
    QCOMPARE(g.model()->rowCount(), 7); // a fresh new-row line below
    QCOMPARE(g.valor(6, 2).toDouble(), 1500.5);
    QCOMPARE(g.valor(6, 4).toString(), QStringLiteral("NUEVOS"));

    // Leaving the row without a name: the insert is refused and the cursor stays.
    g.setCurrentIndex(g.model()->index(0, 0));
    QCOMPARE(insertadas, 0);
    QCOMPARE(g.filaActual(), 6);
    QCOMPARE(g.columnaActual(), 1);
    QVERIFY(g.filaPendiente());
    teclear(g.model()->index(5, 0), QStringLiteral("Un nombre demasiado largo"));
    QCOMPARE(g.valor(1).toString(), QStringLiteral("Un nombre "));
    // Moving on stores it.
    g.setCurrentIndex(g.model()->index(0, 0));
    QCOMPARE(insertadas, 1);
    QCOMPARE(grabada.count(), 1);
    QCOMPARE(g.filaActual(), 1);
    QCOMPARE(columna(m_ruta, "SELECT NOMBRE || '|' || IMPORTE || '|' || GRUPO || '|' || VALIDADO FROM PERSONA WHERE ID = 50"),
             (QVariantList{QStringLiteral("Un nombre |1500.5|NUEVOS|0")}));
    QCOMPARE(g.valor(6, 3).toInt(), 0); // the table's default read back

    // Change a cell of an existing row; it is written when the row is left.
    teclear(g.model()->index(1, 0), QStringLiteral("Otro"));
    QCOMPARE(columna(m_ruta, "SELECT NOMBRE FROM PERSONA WHERE ID = 2").first().toString(), QStringLiteral("Ñandú"));
    g.siguienteFila();
    QCOMPARE(columna(m_ruta, "SELECT NOMBRE FROM PERSONA WHERE ID = 2").first().toString(), QStringLiteral("Otro"));

    // Delete asks first; no keeps the row.
    g.setPermitirBorrar(true);
    g.setFilaActual(1);
    mensajes.responder(clsMensaje::No);
    QTest::keyClick(&g, Qt::Key_Delete);
    QCOMPARE(columna(m_ruta, "SELECT COUNT(*) FROM PERSONA WHERE ID = 1").first().toInt(), 1);
    mensajes.responder(clsMensaje::Si);
    QTest::keyClick(&g, Qt::Key_Delete);
    QCOMPARE(columna(m_ruta, "SELECT COUNT(*) FROM PERSONA WHERE ID = 1").first().toInt(), 0);
    QCOMPARE(g.filas(), 5);
    QCOMPARE(m_errores.count(), 0);
}

// Typing along a row as a person does: Tab goes to the next shown cell of the row and from its
// last one to the next row; a refused cell keeps the cursor and takes the next keys; an editor left
// untouched starts no row; Escape leaves the editor, a second one takes the row back; the input
// limit never cuts the text a cell shows.
void TstGrid::tecladoEnLaFila()
{
    MensajesPrueba mensajes;
    GridEX g;
    cargar(g);
    g.setFormato(2, GridEX::Formato::Importe);
    g.setColumnaVisible(3, false);
    g.setTablaEdicion(QStringLiteral("PERSONA"), {QStringLiteral("ID")});
    g.setPermitirAnadir(true);
    g.setPermitirModificar(true);
    g.setEdicionEnLinea(true);
    g.setLongitudMaxima(2, 6);
    int rechazos = 0;
    g.setAntesDeActualizarColumna([&](int col, QVariant &valor, bool &cancelar) {
        if (col == 2 && !Numeros::Es_Numerico(valor.toString())) {
            ++rechazos;
            cancelar = true;
        }
    });
    g.setAntesDeInsertar([&](bool &) { g.setValor(6, 60); });
    g.resize(700, 300);
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    auto editor = [] { return qobject_cast<QLineEdit *>(QApplication::focusWidget()); };
    auto teclas = [](const QString &texto) {
        for (QChar c : texto)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        QCoreApplication::processEvents();
    };
    auto pulsar = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), k, m);
        QCoreApplication::processEvents();
    };

    // The new-row line: a name, Tab to the amount (the hidden column 3 is passed over).
    const int linea = g.model()->rowCount() - 1;
    g.setCurrentIndex(g.model()->index(linea, 0));
    g.setFocus();
    pulsar(Qt::Key_F2);
    pulsar(Qt::Key_Tab); // an untouched editor starts no row
    QCOMPARE(g.filas(), 5);
    QCOMPARE(g.columnaActual(), 2);
    pulsar(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(g.columnaActual(), 1);
    teclas(QStringLiteral("Ana"));
    pulsar(Qt::Key_Tab);
    QCOMPARE(g.filas(), 6);
    QCOMPARE(g.filaActual(), 6);
    QCOMPARE(g.columnaActual(), 2);
    QVERIFY(editor());
    teclas(QStringLiteral("abc"));
    pulsar(Qt::Key_Tab);
    QCOMPARE(rechazos, 1);
    QCOMPARE(g.filaActual(), 6);
    QCOMPARE(g.columnaActual(), 2);
    QVERIFY(g.hasFocus());
    teclas(QStringLiteral("12,5")); // typing on the refused cell edits it
    pulsar(Qt::Key_Tab);
    QCOMPARE(rechazos, 1);
    QCOMPARE(g.valor(6, 2).toDouble(), 12.5);
    QCOMPARE(g.columnaActual(), 4);
    // Escape leaves the editor, the second Escape takes the row back.
    pulsar(Qt::Key_Escape);
    QVERIFY(g.hasFocus());
    QCOMPARE(g.filas(), 6);
    pulsar(Qt::Key_Escape);
    QCOMPARE(g.filas(), 5);
    QCOMPARE(columna(m_ruta, "SELECT COUNT(*) FROM PERSONA").first().toInt(), 6);

    // A stored amount longer than the typing limit comes whole into the editor and stays as it was.
    g.setCurrentIndex(g.model()->index(0, 1));
    g.setFocus();
    pulsar(Qt::Key_F2);
    QVERIFY(editor());
    QCOMPARE(editor()->text(), QStringLiteral("1.234,50"));
    pulsar(Qt::Key_Tab);
    QVERIFY(!g.filaPendiente());
    // A changed row taken back with Escape; then one stored by Tab past its last cell.
    g.setCurrentIndex(g.model()->index(1, 0));
    pulsar(Qt::Key_F2);
    teclas(QStringLiteral("Otro"));
    pulsar(Qt::Key_Return);
    QCOMPARE(g.valor(2, 1).toString(), QStringLiteral("Otro"));
    pulsar(Qt::Key_Escape);
    QCOMPARE(g.valor(2, 1).toString(), QStringLiteral("Ñandú"));
    QVERIFY(!g.filaPendiente());
    pulsar(Qt::Key_F2);
    teclas(QStringLiteral("Otro"));
    for (int i = 0; i < 5; ++i) // amount, group, date, key, then the next row
        pulsar(Qt::Key_Tab);
    QCOMPARE(g.filaActual(), 3);
    QCOMPARE(columna(m_ruta, "SELECT NOMBRE FROM PERSONA WHERE ID = 2").first().toString(), QStringLiteral("Otro"));
    QCOMPARE(mensajes.cuenta(), 0);
    QCOMPARE(m_errores.count(), 0);
}

void TstGrid::clicDaElFoco_data()
{
    QTest::addColumn<int>("politica");
    QTest::addColumn<bool>("paradaTab");
    QTest::newRow("no focus") << int(Qt::NoFocus) << false;
    QTest::newRow("Tab only") << int(Qt::TabFocus) << true;
}

// A read-only list whose screen keeps it out of the focus: a click on a cell takes the focus to it
// all the same, so what is typed next changes no box; Tab reaches it only where its policy says.
void TstGrid::clicDaElFoco()
{
    QFETCH(int, politica);
    QFETCH(bool, paradaTab);
    QWidget ventana;
    auto *capa = new QVBoxLayout(&ventana);
    auto *caja = new QLineEdit(&ventana);
    caja->setObjectName(QStringLiteral("Caja"));
    auto *g = new GridEX(&ventana);
    g->setObjectName(QStringLiteral("Lista"));
    g->setFocusPolicy(Qt::FocusPolicy(politica));
    cargar(*g);
    auto *otra = new QLineEdit(&ventana);
    otra->setObjectName(QStringLiteral("Otra"));
    for (QWidget *w : {static_cast<QWidget *>(caja), static_cast<QWidget *>(g), static_cast<QWidget *>(otra)})
        capa->addWidget(w);
    ventana.resize(600, 400);
    ventana.show();
    QVERIFY(QTest::qWaitForWindowActive(&ventana));
    qxtest::Usuario u(&ventana);
    u.escribir(QStringLiteral("Caja"), QStringLiteral("7"));
    u.celda(QStringLiteral("Lista"), 2, 1);
    QCOMPARE(qxtest::Usuario::enfocado(), QStringLiteral("Lista"));
    QCOMPARE(g->filaActual(), 2);
    qxtest::Usuario::teclear(QStringLiteral("5"));
    qxtest::Usuario::intro();
    qxtest::Usuario::teclear(QStringLiteral("12"));
    QCOMPARE(u.texto(QStringLiteral("Caja")), QStringLiteral("7"));
    QCOMPARE(u.texto(QStringLiteral("Otra")), QString());
    QCOMPARE(qxtest::Usuario::enfocado(), QStringLiteral("Lista"));
    // Left by the keyboard, and Tab from the box before it.
    qxtest::Usuario::tab();
    QCOMPARE(qxtest::Usuario::enfocado(), QStringLiteral("Otra"));
    u.click(QStringLiteral("Caja"));
    qxtest::Usuario::tab();
    QCOMPARE(qxtest::Usuario::enfocado(), paradaTab ? QStringLiteral("Lista") : QStringLiteral("Otra"));
    QCOMPARE(m_errores.count(), 0);
}

void TstGrid::preguntaDeBorrar_data()
{
    QTest::addColumn<QString>("letraDada");
    QTest::addColumn<int>("idioma");
    QTest::addColumn<QString>("letra");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("texto");
    const QString es = QStringLiteral("¿Desea borrar la fila seleccionada?");
    const QString eu = QStringLiteral("Hautatutako errenkada ezabatu nahi duzu?");
    const QString ninguna, c = QStringLiteral("C"), e = QStringLiteral("E");
    const QString borrar = QStringLiteral("Borrar"), ezabatu = QStringLiteral("Ezabatu");
    QTest::newRow("program Spanish") << ninguna << 1 << c << borrar << es;
    QTest::newRow("program Basque") << ninguna << 2 << e << ezabatu << eu;
    QTest::newRow("given Spanish") << c << 2 << c << borrar << es;
    QTest::newRow("given Basque") << e << 1 << e << ezabatu << eu;
}

// Delete asks in the letter the screen gives the grid, or else in the program's language.
void TstGrid::preguntaDeBorrar()
{
    QFETCH(QString, letraDada);
    QFETCH(int, idioma);
    MensajesPrueba mensajes;
    Textos::Fijar_Idioma(idioma);
    GridEX g;
    cargar(g);
    g.setTablaEdicion(QStringLiteral("PERSONA"), {QStringLiteral("ID")});
    g.setPermitirBorrar(true);
    g.setEdicionEnLinea(true);
    if (!letraDada.isEmpty())
        g.setLetra(letraDada);
    g.setFilaActual(1);
    mensajes.responder(clsMensaje::No);
    QTest::keyClick(&g, Qt::Key_Delete);
    Textos::Fijar_Idioma(1);
    QCOMPARE(mensajes.cuenta(), 1);
    const auto m = mensajes.ultimo();
    QTEST(m.letra, "letra");
    QTEST(m.titulo, "titulo");
    QTEST(m.texto, "texto");
    QCOMPARE(m.tipo, int(clsMensaje::Pregunta));
    QCOMPARE(m.botones, int(clsMensaje::SiNo));
    QCOMPARE(g.filas(), 5);
}

QX_TEST(TstGrid)
void TstGrid::anchoAlContenido()
{
    // Widths come out as a plain view's own sizing to contents gives them, on texts with kerning
    // pairs, letters outside Latin-1, Null, and a list longer than the rows measured, whose
    // widest text lies beyond them.
    QStringList filas = {QStringLiteral("INSERT INTO DOBLE (A, B) VALUES ('AVAVAVAV', 1)"),
                         QStringLiteral("INSERT INTO DOBLE (A, B) VALUES ('Ñandú €€€ ααα', 2)"),
                         QStringLiteral("INSERT INTO DOBLE (A, B) VALUES (NULL, NULL)")};
    for (int i = 0; i < 1200; ++i)
        filas << QStringLiteral("INSERT INTO DOBLE (ID, A, B) VALUES (%1, 'fila %1', %1)").arg(5000 + i);
    filas << QStringLiteral("INSERT INTO DOBLE (A, B) VALUES ('%1', 1e12)").arg(QString(80, u'W'));
    QVERIFY(pruebas::sql(m_ruta, filas));
    GridEX g;
    g.resize(600, 300);
    g.setBaseDatos(m_ruta);
    g.setOrigen(QStringLiteral("SELECT A, B, ID FROM DOBLE ORDER BY ID"));
    QVERIFY(g.Reenlazar());
    g.setFormato(2, GridEX::Formato::Importe);
    g.show();
    QTreeView vista; // the same rows, sized by the view alone
    vista.setModel(g.model());
    vista.setFont(g.font());
    vista.setRootIsDecorated(false);
    vista.setUniformRowHeights(true);
    vista.header()->setStretchLastSection(false);
    vista.resize(g.size());
    vista.show();
    for (int col = 1; col <= 3; ++col) {
        vista.resizeColumnToContents(col - 1);
        const int porLaVista = vista.columnWidth(col - 1);
        g.setAnchoPixeles(col, 5);
        g.ajustarAlContenido(col);
        QVERIFY2(std::abs(g.columnWidth(col - 1) - porLaVista) <= 1,
                 qPrintable(QStringLiteral("column %1: %2 against %3").arg(col).arg(g.columnWidth(col - 1)).arg(porLaVista)));
    }
}

void TstGrid::cabeceraFija()
{
    // The header keeps its height, its titles to the left, and the rows start right below it,
    // before and after the columns change.
    GridEX g;
    g.resize(400, 200);
    g.show();
    const int alto = g.header()->height();
    QCOMPARE(g.header()->minimumHeight(), g.header()->maximumHeight());
    QCOMPARE(alto, g.header()->minimumHeight());
    for (const char *sql : {"SELECT A FROM DOBLE", "SELECT A, B, ID FROM DOBLE"}) {
        g.setBaseDatos(m_ruta);
        g.setOrigen(QString::fromLatin1(sql));
        QVERIFY(g.Reenlazar());
        QApplication::processEvents();
        QCOMPARE(g.header()->height(), alto);
        QCOMPARE(g.viewport()->geometry().top(), g.header()->geometry().bottom() + 1);
        QCOMPARE(g.header()->defaultAlignment(), Qt::AlignLeft | Qt::AlignVCenter);
    }
}

#include "tst_grid.moc"
