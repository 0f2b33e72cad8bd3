#include "apps/shared/RegistroAbierto.h"
#include "platform/base/Textos.h"
#include "platform/db/Bootstrap.h"
#include "platform/db/Connection.h"
#include "platform/db/RowIdentity.h"
#include "platform/db/SharedConnections.h"
#include "platform/testsupport/ErrorRecorder.h"
#include "platform/testsupport/OtraCopia.h"
#include "platform/ui/clsMensaje.h"

#include <QTemporaryDir>
#include <sqlite3.h>
#include <QtTest>
#include "platform/testsupport/TestMain.h"

using AccionUsuario::Aviso;
using AccionUsuario::Resultado;

namespace {

// What another copy of the program does to a record meanwhile.
enum class Otra { Nada, Borra, Borra_Y_Graba, Borra_Una_Fila };

} // namespace

// The record a program's screens hold open: checked before its rows are read again, written under,
// and told gone once, whichever finds it first.
class TstRegistroAbierto : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_base;
    qxtest::ErrorRecorder m_errores;

    bool ejecutar(const QString &sql)
    {
        db::Connection c;
        return c.open(m_base) && c.exec(sql);
    }
    // The record's stored row as the screens read it: its key and identity.
    db::Parent leido(int numero)
    {
        db::Parent p{QStringLiteral("PROYECTO"), {{QStringLiteral("NUMERO")}, {numero}}};
        db::Connection c;
        bool hallado = false;
        if (!c.open(m_base) || !db::readIdentity(c, p.table, p.key, p.identity, hallado) || !hallado)
            qFatal("no se ha leído el proyecto");
        return p;
    }
    db::Parent fila(int numero, int linea)
    {
        db::Parent p{QStringLiteral("LINEA"), {{QStringLiteral("NUMERO"), QStringLiteral("LINEA")}, {numero, linea}}};
        db::Connection c;
        bool hallado = false;
        if (!c.open(m_base) || !db::readIdentity(c, p.table, p.key, p.identity, hallado) || !hallado)
            qFatal("no se ha leído la línea");
        return p;
    }
    void otraCopia(Otra o)
    {
        const QString base = m_base;
        QVERIFY(qxtest::En_Otra_Copia([o, base] {
            db::Connection c;
            if (!c.open(base))
                return false;
            switch (o) {
            case Otra::Nada:
                return true;
            case Otra::Borra:
                return c.exec(QStringLiteral("DELETE FROM PROYECTO WHERE NUMERO = 1"));
            case Otra::Borra_Y_Graba:
                return c.exec(QStringLiteral("DELETE FROM PROYECTO WHERE NUMERO = 1"))
                    && c.exec(QStringLiteral("INSERT INTO PROYECTO VALUES (1, 'De la otra copia')"));
            case Otra::Borra_Una_Fila:
                return c.exec(QStringLiteral("DELETE FROM LINEA WHERE NUMERO = 1 AND LINEA = 1"));
            }
            return false;
        }));
    }
    // The messages shown since `desde` by their texts' numbers, each a notice of a record or row
    // gone (title 40; 0 for any other message).
    static QList<int> avisos(const MensajesPrueba &, int desde)
    {
        QList<int> r;
        const auto &m = MensajesPrueba::mostrados();
        for (int i = desde; i < m.size(); ++i) {
            int texto = 0;
            for (int n : {41, 42, 43, 44, 45})
                if (m[i].titulo == Textos::Texto_Comun(40, QStringLiteral("C"))
                    && m[i].texto == Textos::Texto_Comun(n, QStringLiteral("C")))
                    texto = n;
            r << texto;
        }
        return r;
    }

private slots:
    void init()
    {
        db::closeAllShared();
        m_errores.clear();
        m_base = m_dir.filePath(QStringLiteral("registro.sdb"));
        QFile::remove(m_base);
        QString problema;
        QVERIFY2(Bootstrap::createDatabase(m_base,
                                           QStringLiteral("CREATE TABLE PROYECTO (NUMERO INTEGER PRIMARY KEY, NOMBRE TEXT);"
                                                          "CREATE TABLE LINEA (NUMERO INTEGER, LINEA INTEGER, IMPORTE DOUBLE,"
                                                          " PRIMARY KEY (NUMERO, LINEA));"),
                                           nullptr, &problema),
                 qPrintable(problema));
        db::Connection c;
        QVERIFY(c.open(m_base));
        QVERIFY(db::prepareIdentities(c, {QStringLiteral("PROYECTO"), QStringLiteral("LINEA")}, nullptr));
        QVERIFY(c.exec(QStringLiteral("INSERT INTO PROYECTO VALUES (1, 'Propio')")));
        QVERIFY(c.exec(QStringLiteral("INSERT INTO LINEA VALUES (1, 1, 10), (1, 2, 20)")));
    }

    // Checked before its rows are read again: told once, by the first check that finds it gone.
    void comprobadoAntesDeLeer_data()
    {
        QTest::addColumn<int>("otra");
        QTest::addColumn<bool>("sigue");
        QTest::newRow("nadie lo toca") << int(Otra::Nada) << true;
        QTest::newRow("borrado") << int(Otra::Borra) << false;
        QTest::newRow("borrado y grabado otra vez") << int(Otra::Borra_Y_Graba) << false;
        QTest::newRow("borrada una fila") << int(Otra::Borra_Una_Fila) << true;
    }
    void comprobadoAntesDeLeer()
    {
        QFETCH(int, otra);
        QFETCH(bool, sigue);
        MensajesPrueba msg;
        const db::Parent p = leido(1);
        RegistroAbierto r([this] { return m_base; }, [p] { return RegistroAbierto::Fila(p); });
        r.Abierto();
        otraCopia(Otra(otra));
        QCOMPARE(r.Sigue_O_Avisa_Una_Vez(nullptr), sigue);
        QCOMPARE(avisos(msg, 0), sigue ? QList<int>{} : QList<int>{45});
        // Asked again, by another screen and for another reason: untold.
        QCOMPARE(r.Sigue_O_Avisa_Una_Vez(nullptr, Aviso::Abrir), sigue);
        QCOMPARE(r.Borrado_Por_Otra_Copia(), !sigue);
        QCOMPARE(r.Borrado(), !sigue);
        QCOMPARE(avisos(msg, 0), sigue ? QList<int>{} : QList<int>{45});
        // Opened again (read afresh from its list), it is asked and told anew.
        r.Abierto();
        QCOMPARE(r.Sigue_O_Avisa_Una_Vez(nullptr, Aviso::Abrir), sigue);
        QCOMPARE(avisos(msg, 0), sigue ? QList<int>{} : (QList<int>{45, 43}));
        QCOMPARE(m_errores.count(), 0);
    }

    // Written under: a record gone refuses the write and is then no more told as its rows are read;
    // a row gone refuses it and leaves the record as it is.
    void escritoBajoElRegistro_data()
    {
        QTest::addColumn<int>("otra");
        QTest::addColumn<bool>("conFila");
        QTest::addColumn<int>("resultado");
        QTest::addColumn<bool>("borrado");
        QTest::newRow("nadie lo toca") << int(Otra::Nada) << false << int(Resultado::Hecho) << false;
        QTest::newRow("nadie toca la fila") << int(Otra::Nada) << true << int(Resultado::Hecho) << false;
        QTest::newRow("borrado") << int(Otra::Borra) << false << int(Resultado::Sin_Padre) << true;
        QTest::newRow("borrado, con su fila") << int(Otra::Borra) << true << int(Resultado::Sin_Padre) << true;
        QTest::newRow("grabado otra vez") << int(Otra::Borra_Y_Graba) << true << int(Resultado::Sin_Padre) << true;
        QTest::newRow("borrada la fila") << int(Otra::Borra_Una_Fila) << true << int(Resultado::Sin_Padre) << false;
    }
    void escritoBajoElRegistro()
    {
        QFETCH(int, otra);
        QFETCH(bool, conFila);
        QFETCH(int, resultado);
        QFETCH(bool, borrado);
        MensajesPrueba msg;
        const db::Parent p = leido(1);
        const db::Parent f = fila(1, 1);
        RegistroAbierto r([this] { return m_base; }, [p] { return RegistroAbierto::Fila(p); });
        otraCopia(Otra(otra));
        bool escrito = false;
        const Resultado hecho = r.Escribir(nullptr, [&] {
            db::Connection c;
            escrito = c.openShared(m_base) && c.exec(QStringLiteral("UPDATE LINEA SET IMPORTE = 99 WHERE NUMERO = 1"));
            return escrito;
        }, conFila ? RegistroAbierto::Fila(f) : std::nullopt);
        QCOMPARE(int(hecho), resultado);
        QCOMPARE(escrito, hecho == Resultado::Hecho);
        QCOMPARE(avisos(msg, 0), hecho == Resultado::Hecho ? QList<int>{} : QList<int>{41});
        QCOMPARE(r.Borrado(), borrado);
        // The record told gone by the write is not told again as its rows are read; a row gone
        // leaves the record readable.
        QCOMPARE(r.Sigue_O_Avisa_Una_Vez(nullptr), !borrado);
        QCOMPARE(avisos(msg, 0), hecho == Resultado::Hecho ? QList<int>{} : QList<int>{41});
        // Every store refused is told, however often it is tried.
        if (hecho != Resultado::Hecho) {
            QCOMPARE(r.Escribir(nullptr, [] { return true; }, conFila ? RegistroAbierto::Fila(f) : std::nullopt),
                     Resultado::Sin_Padre);
            QCOMPARE(avisos(msg, 0), (QList<int>{41, 41}));
        }
        QCOMPARE(m_errores.count(), 0);
    }

    // A record never stored is not gone: its first write stores it, under nothing.
    void nuncaGrabado()
    {
        MensajesPrueba msg;
        RegistroAbierto r([this] { return m_base; }, [] { return RegistroAbierto::Fila(); });
        otraCopia(Otra::Borra);
        QVERIFY(r.Sigue_O_Avisa_Una_Vez(nullptr));
        QVERIFY(!r.Borrado_Por_Otra_Copia());
        QCOMPARE(r.Escribir(nullptr, [this] {
            db::Connection c;
            return c.openShared(m_base) && c.exec(QStringLiteral("INSERT INTO PROYECTO VALUES (1, 'Nuevo')"));
        }), Resultado::Hecho);
        QCOMPARE(msg.cuenta(), 0);
    }

    // What a screen shows together of the record is read as one read, only while it is stored; a
    // record gone is told once that read is over.
    void leidoJunto_data()
    {
        QTest::addColumn<int>("otra");
        QTest::newRow("nadie lo toca") << int(Otra::Nada);
        QTest::newRow("borrado") << int(Otra::Borra);
        QTest::newRow("borrado y grabado otra vez") << int(Otra::Borra_Y_Graba);
    }
    void leidoJunto()
    {
        QFETCH(int, otra);
        const bool sigue = Otra(otra) == Otra::Nada;
        MensajesPrueba msg;
        const db::Parent p = leido(1);
        RegistroAbierto r([this] { return m_base; }, [p] { return RegistroAbierto::Fila(p); });
        otraCopia(Otra(otra));
        int leidos = 0;
        bool otraGrabo = true;
        QCOMPARE(r.Lee_Junto(nullptr, [&] {
            ++leidos;
            db::Connection c;
            QVERIFY(c.openShared(m_base));
            QCOMPARE(c.scalar(QStringLiteral("SELECT count(*) FROM LINEA")).toInt(), 2);
            // Another program's store meanwhile waits for the read to end.
            sqlite3 *h = nullptr;
            otraGrabo = sqlite3_open_v2(QFile::encodeName(m_base).constData(), &h, SQLITE_OPEN_READWRITE, nullptr)
                    == SQLITE_OK
                && sqlite3_exec(h, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
            sqlite3_close(h);
        }), sigue);
        QCOMPARE(leidos, sigue ? 1 : 0);
        QCOMPARE(otraGrabo, !sigue);
        QCOMPARE(avisos(msg, 0), sigue ? QList<int>{} : QList<int>{45});
        QCOMPARE(r.Lee_Junto(nullptr, [&] { ++leidos; }), sigue);
        QCOMPARE(avisos(msg, 0), sigue ? QList<int>{} : QList<int>{45});
    }

    // The screens of one program may hold several records: each is told once on its own.
    void variosRegistros()
    {
        MensajesPrueba msg;
        QVERIFY(ejecutar(QStringLiteral("INSERT INTO PROYECTO VALUES (2, 'Otro')")));
        const db::Parent uno = leido(1);
        const db::Parent dos = leido(2);
        RegistroAbierto r([this] { return m_base; });
        QVERIFY(!r.Padre());
        QVERIFY(ejecutar(QStringLiteral("DELETE FROM PROYECTO")));
        QVERIFY(!r.Sigue_O_Avisa_Una_Vez(nullptr, uno));
        QVERIFY(!r.Sigue_O_Avisa_Una_Vez(nullptr, uno));
        QCOMPARE(avisos(msg, 0), QList<int>{45});
        QVERIFY(!r.Sigue_O_Avisa_Una_Vez(nullptr, dos, Aviso::Imprimir));
        QCOMPARE(avisos(msg, 0), (QList<int>{45, 44}));
        QVERIFY(r.Borrado_Por_Otra_Copia(uno));
    }
};

QX_TEST(TstRegistroAbierto)
#include "tst_registroabierto.moc"
