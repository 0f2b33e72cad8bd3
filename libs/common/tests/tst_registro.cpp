// The record layer's stores of a record that carries its row's identity: written only over that
// very row, and given the identity of the row as stored only once the store is kept.
#include "libs/common/Registro.h"
#include "platform/base/Textos.h"
#include "platform/db/Bootstrap.h"
#include "platform/db/RowIdentity.h"
#include "platform/db/SharedConnections.h"
#include "platform/testsupport/DiscoLleno.h"
#include "platform/testsupport/TestMain.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

enum class Tipo : quint8 {
    TEXT = quint8(registro::Clase::Texto),
    LONG = quint8(registro::Clase::Entero),
};

#define QX_T_PRUEBA_FIELDS(F) F(TEXT, E) F(LONG, N) F(TEXT, X)

struct T_Prueba {
    QX_T_PRUEBA_FIELDS(QX_REGISTRO_MIEMBRO)
    db::Identity Identidad;
    QX_REGISTRO_DECLARA(T_Prueba, Tipo)
};

QX_REGISTRO_LISTA(T_Prueba, Tipo, QX_T_PRUEBA_FIELDS)

const QString kTabla = QStringLiteral("R");
const QString kEsquema = QStringLiteral("CREATE TABLE R (E TEXT, N INTEGER, X TEXT, PRIMARY KEY (E, N));");

db::Columns clave(const T_Prueba &r)
{
    return {{QStringLiteral("E"), QStringLiteral("N")}, {r.E, r.N}};
}

} // namespace

class TstRegistro : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_ruta;

    bool otro(const QString &sql)
    {
        db::Connection c;
        return c.open(m_ruta) && c.exec(sql);
    }
    QString guardado()
    {
        db::Connection c;
        return c.open(m_ruta) ? c.scalar(QStringLiteral("SELECT group_concat(E || N || X, ' ') FROM R")).toString()
                              : QString();
    }

private slots:
    void init()
    {
        db::closeAllShared();
        m_ruta = m_dir.filePath(QStringLiteral("registro.sdb"));
        QFile::remove(m_ruta);
        QString problema;
        QVERIFY2(Bootstrap::createDatabase(m_ruta, kEsquema, nullptr, &problema), qPrintable(problema));
        db::Connection c;
        QVERIFY(c.open(m_ruta));
        QVERIFY(db::prepareIdentities(c, {kTabla}, nullptr));
    }

    // A record read (or stored) is written again, whole or some of its columns, only while the row
    // its key names is the row it was read from: not once another program deleted it, whether or
    // not it stored another under the same key since. Then nothing is written, and the record is
    // told apart by the error ParentMissing. A record never stored is written under any key.
    void unRegistroSeGrabaSoloSobreSuFila_data()
    {
        QTest::addColumn<QString>("despues"); // what another program does after the read
        QTest::addColumn<bool>("propia");     // the row is still the record's own
        QTest::newRow("untouched") << QString() << true;
        QTest::newRow("changed") << QStringLiteral("UPDATE R SET X = 'otro'") << true;
        QTest::newRow("deleted") << QStringLiteral("DELETE FROM R") << false;
        QTest::newRow("deleted and stored again") << QStringLiteral("DELETE FROM R;INSERT INTO R VALUES ('a', 1, 'suyo')")
                                                  << false;
    }
    void unRegistroSeGrabaSoloSobreSuFila()
    {
        QFETCH(QString, despues);
        QFETCH(bool, propia);
        db::Connection c;
        QVERIFY(c.open(m_ruta));
        db::Error e;
        T_Prueba r;
        r.E = QStringLiteral("a");
        r.N = 1;
        r.X = QStringLiteral("nuevo");
        QVERIFY2(registro::graba(c, kTabla, T_Prueba::Lista(), r, clave(r), Modo_Grabar::Modificar, e), qPrintable(e.text()));
        QVERIFY(r.Identidad.value > 0);
        for (const QString &sql : despues.split(u';', Qt::SkipEmptyParts))
            QVERIFY2(otro(sql), qPrintable(sql));
        const QString antes = guardado();
        const db::Identity leida = r.Identidad;

        r.X = QStringLiteral("mio");
        QCOMPARE(registro::graba(c, kTabla, T_Prueba::Lista(), r, clave(r), Modo_Grabar::Modificar, e), propia);
        QCOMPARE(e.number, propia ? 0 : int(db::ParentMissing));
        QCOMPARE(r.Identidad.value, leida.value);
        int escritas = -1;
        e = {};
        r.X = QStringLiteral("cambio");
        QCOMPARE(registro::cambia(c, kTabla, T_Prueba::Lista(), r, clave(r), {QStringLiteral("X")}, escritas, e), propia);
        QCOMPARE(e.number, propia ? 0 : int(db::ParentMissing));
        QCOMPARE(escritas, propia ? 1 : 0);
        QCOMPARE(guardado(), propia ? QStringLiteral("a1cambio") : antes);

        // The same values as a record never stored are written over whatever row the key names.
        T_Prueba nuevo = r;
        nuevo.Identidad = {};
        QVERIFY2(registro::graba(c, kTabla, T_Prueba::Lista(), nuevo, clave(nuevo), Modo_Grabar::Modificar, e),
                 qPrintable(e.text()));
        QCOMPARE(guardado(), QStringLiteral("a1cambio"));
    }

    // A store that is not kept (the disk fills as it is written) leaves the record as it was: its
    // number and its identity are not those of a row that was never stored.
    void unaGrabacionNoGuardadaDejaElRegistroComoEstaba_data()
    {
        QTest::addColumn<bool>("numerada");
        QTest::newRow("by its key") << false;
        QTest::newRow("numbered") << true;
    }
    void unaGrabacionNoGuardadaDejaElRegistroComoEstaba()
    {
        QFETCH(bool, numerada);
        qxtest::DiscoLleno disco(64 * 1024);
        QVERIFY(disco.ok());
        const QString ruta = disco.dir() + QStringLiteral("/lleno.sdb");
        QString problema;
        QVERIFY2(Bootstrap::createDatabase(ruta, kEsquema, nullptr, &problema), qPrintable(problema));
        db::Connection c;
        QVERIFY(c.open(ruta));
        QVERIFY(db::prepareIdentities(c, {kTabla}, nullptr));
        QVERIFY(c.exec(QStringLiteral("INSERT INTO R VALUES ('a', 1, 'uno')")));
        T_Prueba r;
        r.E = QStringLiteral("a");
        r.N = numerada ? 1 : 2; // numbered: 1 is taken, the store would take 2
        r.X = QString(200000, u'x'); // more than the disk has left
        db::Error e;
        bool guardada = true;
        {
            qxtest::DiscoLleno::Lleno lleno(disco);
            guardada = numerada ? registro::grabaNumerado(c, kTabla, T_Prueba::Lista(), r, QStringLiteral("N"),
                                                           {QStringLiteral("E")}, e)
                                : registro::graba(c, kTabla, T_Prueba::Lista(), r, clave(r), Modo_Grabar::Nuevo, e);
        }
        QVERIFY(!guardada);
        QVERIFY(e.isSet());
        QVERIFY(!r.Identidad.known());
        QCOMPARE(r.N, numerada ? 1 : 2);
        QCOMPARE(c.scalar(QStringLiteral("SELECT count(*) FROM R")).toInt(), 1);
    }
};

QX_TEST(TstRegistro)

#include "tst_registro.moc"
