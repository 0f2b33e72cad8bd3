#include "apps/shared/RegistroAbierto.h"
#include "platform/base/Textos.h"
#include "platform/db/Bootstrap.h"
#include "platform/db/Connection.h"
#include "platform/db/RowIdentity.h"
#include "platform/db/SharedConnections.h"
#include "platform/db/OneRead.h"
#include "platform/testsupport/Bloqueo.h"
#include "platform/testsupport/ErrorRecorder.h"
#include "platform/testsupport/OtraCopia.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/clsMensaje.h"

#include <QTemporaryDir>
#include <sqlite3.h>
#include <QtTest>
#include "platform/testsupport/TestMain.h"

using AccionUsuario::Aviso;
using AccionUsuario::Resultado;

namespace {

// What another copy of the program does to a record meanwhile.
enum class Otra { Nada, Borra, Borra_Y_Graba, Borra_Una_Fila, Cambia_Una_Fila, Graba_Otra_Vez_Una_Fila };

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
            case Otra::Cambia_Una_Fila:
                return c.exec(QStringLiteral("UPDATE LINEA SET IMPORTE = 15 WHERE NUMERO = 1 AND LINEA = 1"));
            case Otra::Graba_Otra_Vez_Una_Fila:
                return c.exec(QStringLiteral("DELETE FROM LINEA WHERE NUMERO = 1 AND LINEA = 1"))
                    && c.exec(QStringLiteral("INSERT INTO LINEA VALUES (1, 1, 30)"));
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
        QCOMPARE(r.Sigue(nullptr), sigue);
        QCOMPARE(avisos(msg, 0), sigue ? QList<int>{} : QList<int>{45});
        // Asked again, by another screen and for another reason: untold.
        QCOMPARE(r.Sigue(nullptr, Aviso::Abrir), sigue);
        QCOMPARE(r.Borrado_Por_Otra_Copia(), !sigue);
        QCOMPARE(r.Borrado(), !sigue);
        QCOMPARE(avisos(msg, 0), sigue ? QList<int>{} : QList<int>{45});
        // Opened again (read afresh from its list), it is asked and told anew.
        r.Abierto();
        QCOMPARE(r.Sigue(nullptr, Aviso::Abrir), sigue);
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
        QCOMPARE(r.Sigue(nullptr), !borrado);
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
        QVERIFY(r.Sigue(nullptr));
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

    // Checked while another program holds the file and the user chose not to wait for it, also
    // when it was let go before Cancelar was pressed: not known, nothing more told and the screens
    // not left; a read of its rows again goes on (its reads fail as the check did and say so),
    // nothing else that was asked does.
    void comprobadoSinPoderLeer_data()
    {
        QTest::addColumn<int>("aviso");
        QTest::addColumn<bool>("soltadoAntes");
        QTest::addColumn<bool>("sigue");
        for (const bool soltado : {false, true}) {
            const char *cuando = soltado ? ", soltado antes de Cancelar" : "";
            QTest::addRow("leer%s", cuando) << int(Aviso::Leer) << soltado << true;
            QTest::addRow("abrir%s", cuando) << int(Aviso::Abrir) << soltado << false;
            QTest::addRow("imprimir%s", cuando) << int(Aviso::Imprimir) << soltado << false;
            QTest::addRow("grabar%s", cuando) << int(Aviso::Grabar) << soltado << false;
        }
    }
    void comprobadoSinPoderLeer()
    {
        QFETCH(int, aviso);
        QFETCH(bool, soltadoAntes);
        QFETCH(bool, sigue);
        MensajesPrueba msg;
        const db::Parent p = leido(1);
        int perdidos = 0;
        RegistroAbierto r([this] { return m_base; }, [p] { return RegistroAbierto::Fila(p); },
                          [&](QWidget *) { ++perdidos; });
        {
            qxtest::Bloqueo bloqueo(m_base);
            QVERIFY(bloqueo.ok);
            if (soltadoAntes)
                MensajesPrueba::alMostrarse([&](const MensajesPrueba::Mostrado &) { bloqueo.soltar(); });
            msg.responder(clsMensaje::Cancelar);
            QCOMPARE(r.Comprueba(nullptr, Aviso(aviso)), AccionUsuario::Estado::Sin_Leer);
            MensajesPrueba::alMostrarse({});
        }
        QCOMPARE(msg.cuenta(), 1); // the question alone
        QCOMPARE(avisos(msg, 0), QList<int>{0});
        QCOMPARE(perdidos, 0);
        QVERIFY(!r.Borrado());
        QCOMPARE(m_errores.count(), 0);
        {
            qxtest::Bloqueo bloqueo(m_base);
            msg.responder(clsMensaje::Cancelar);
            QCOMPARE(r.Sigue(nullptr, Aviso(aviso)), sigue);
        }
        QCOMPARE(perdidos, 0);
        QCOMPARE(m_errores.count(), 0);
        // Once the file is free, it is stored.
        QCOMPARE(r.Comprueba(nullptr, Aviso(aviso)), AccionUsuario::Estado::Guardado);
    }

    // Every check that finds the record gone leaves its screens the one way the program gave, from
    // the screen that asked; a write that finds it gone leaves that to the next check.
    void perdidoDesdeQuienPregunta()
    {
        MensajesPrueba msg;
        const db::Parent p = leido(1);
        QList<QWidget *> desde;
        RegistroAbierto r([this] { return m_base; }, [p] { return RegistroAbierto::Fila(p); },
                          [&](QWidget *w) { desde << w; });
        QWidget pantalla;
        QCOMPARE(r.Comprueba(&pantalla), AccionUsuario::Estado::Guardado);
        QVERIFY(r.Lee_Junto(&pantalla, [] {}));
        QVERIFY(desde.isEmpty());
        otraCopia(Otra::Borra);
        QCOMPARE(r.Escribir(&pantalla, [] { return true; }), Resultado::Sin_Padre);
        QVERIFY(desde.isEmpty());
        QWidget otra;
        QCOMPARE(r.Comprueba(&otra, Aviso::Abrir), AccionUsuario::Estado::Borrado);
        QVERIFY(!r.Lee_Junto(&pantalla, [] { QFAIL("leído un registro borrado"); }));
        QCOMPARE(desde, (QList<QWidget *>{&otra, &pantalla}));
        // Told once, by the write.
        QCOMPARE(avisos(msg, 0), QList<int>{41});
    }

    // A row of a list opened to be changed opens as it is stored now, in one read with its record's
    // check: the list read again behind it, standing on it; a row gone, or the record, opens
    // nothing and is told; a file that cannot be read opens nothing and tells nothing more.
    void abreFila_data()
    {
        QTest::addColumn<int>("otra");
        QTest::addColumn<bool>("bloqueada");
        QTest::addColumn<int>("estado");
        QTest::addColumn<QList<int>>("avisados");
        QTest::addColumn<int>("perdidos");
        QTest::addColumn<QVariant>("importe"); // of the current row once it returns
        QTest::addColumn<int>("filas");
        using E = AccionUsuario::Estado;
        QTest::newRow("nadie la toca") << int(Otra::Nada) << false << int(E::Guardado) << QList<int>{} << 0
                                       << QVariant(10.0) << 2;
        QTest::newRow("cambiada en su sitio") << int(Otra::Cambia_Una_Fila) << false << int(E::Guardado)
                                              << QList<int>{} << 0 << QVariant(15.0) << 2;
        QTest::newRow("borrada") << int(Otra::Borra_Una_Fila) << false << int(E::Borrado) << QList<int>{43} << 0
                                 << QVariant(20.0) << 1;
        QTest::newRow("borrada y grabada otra vez") << int(Otra::Graba_Otra_Vez_Una_Fila) << false << int(E::Borrado)
                                                    << QList<int>{43} << 0 << QVariant() << 2;
        QTest::newRow("su registro borrado") << int(Otra::Borra) << false << int(E::Borrado) << QList<int>{45} << 1
                                             << QVariant(10.0) << 2;
        QTest::newRow("fichero retenido, Cancelar") << int(Otra::Nada) << true << int(E::Sin_Leer) << QList<int>{0}
                                                    << 0 << QVariant() << 0;
    }
    void abreFila()
    {
        QFETCH(int, otra);
        QFETCH(bool, bloqueada);
        QFETCH(int, estado);
        QFETCH(QList<int>, avisados);
        QFETCH(int, perdidos);
        QFETCH(QVariant, importe);
        QFETCH(int, filas);
        MensajesPrueba msg;
        const db::Parent p = leido(1);
        int salidas = 0;
        RegistroAbierto r([this] { return m_base; }, [p] { return RegistroAbierto::Fila(p); },
                          [&](QWidget *) { ++salidas; });
        GridEX grid;
        grid.setBaseDatos(m_base);
        grid.setOrigen(QStringLiteral("SELECT NUMERO, LINEA, IMPORTE, %1 FROM LINEA WHERE NUMERO = ? ORDER BY LINEA")
                           .arg(db::identityColumn(QStringLiteral("LINEA"))),
                       {1});
        int leidas = 0;
        const auto leer = [&] {
            QVERIFY(db::OneRead::covers(m_base));
            ++leidas;
            grid.Reenlazar();
        };
        QVERIFY(grid.Reenlazar());
        grid.setFilaActual(1);
        otraCopia(Otra(otra));
        // The program holds its shared connection to the file open, as it does from its start.
        db::Connection compartida;
        QVERIFY(compartida.openShared(m_base));
        compartida.close();
        std::optional<qxtest::Bloqueo> bloqueo;
        if (bloqueada) {
            bloqueo.emplace(m_base);
            msg.responder(clsMensaje::Cancelar);
        }
        QVariant leidoDeLaFila;
        const AccionUsuario::Estado e = r.Abre_Fila(nullptr, grid, {1, 2}, leer, [&] {
            // What the dialog reads beyond the list, in the same read.
            db::Connection c;
            leidoDeLaFila = c.openShared(m_base) && db::OneRead::covers(m_base)
                ? c.scalar(QStringLiteral("SELECT IMPORTE FROM LINEA WHERE NUMERO = 1 AND LINEA = 1"))
                : QVariant();
            return leidoDeLaFila.isValid();
        });
        bloqueo.reset();
        QCOMPARE(int(e), estado);
        QCOMPARE(avisos(msg, 0), avisados);
        QCOMPARE(salidas, perdidos);
        QCOMPARE(leidas, perdidos ? 0 : 1);
        QCOMPARE(grid.filas(), filas);
        QCOMPARE(grid.leida(), !bloqueada);
        if (e == AccionUsuario::Estado::Guardado) {
            QCOMPARE(grid.valor(3), importe);
            QCOMPARE(leidoDeLaFila, importe);
        } else {
            QVERIFY(!leidoDeLaFila.isValid());
        }
        if (importe.isValid() && e != AccionUsuario::Estado::Guardado)
            QCOMPARE(grid.valor(1, 3), importe);
        QCOMPARE(m_errores.count(), 0);
    }

    // Where the check cannot be read (the file held, the user chose not to wait), what the screen
    // shows together is read all the same inside that one read, where it fails as the check did:
    // nothing is read outside it, nothing more told, the screens not left.
    void leidoJuntoSinPoderLeer()
    {
        MensajesPrueba msg;
        const db::Parent p = leido(1);
        int perdidos = 0;
        RegistroAbierto r([this] { return m_base; }, [p] { return RegistroAbierto::Fila(p); },
                          [&](QWidget *) { ++perdidos; });
        db::Connection compartida;
        QVERIFY(compartida.openShared(m_base));
        compartida.close();
        qxtest::Bloqueo bloqueo(m_base);
        QVERIFY(bloqueo.ok);
        msg.responder(clsMensaje::Cancelar);
        int leidos = 0;
        bool dentro = false;
        bool leyo = true;
        QVERIFY(r.Lee_Junto(nullptr, [&] {
            ++leidos;
            dentro = db::OneRead::covers(m_base);
            db::Connection c;
            bool ok = false;
            leyo = c.openShared(m_base) && (c.scalar(QStringLiteral("SELECT count(*) FROM LINEA"), {}, nullptr, &ok), ok);
        }));
        QCOMPARE(leidos, 1);
        QVERIFY(dentro);
        QVERIFY(!leyo);
        QCOMPARE(msg.cuenta(), 1); // the question alone
        QCOMPARE(perdidos, 0);
        QCOMPARE(m_errores.count(), 0);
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
        QVERIFY(!r.Sigue(nullptr, uno));
        QVERIFY(!r.Sigue(nullptr, uno));
        QCOMPARE(avisos(msg, 0), QList<int>{45});
        QVERIFY(!r.Sigue(nullptr, dos, Aviso::Imprimir));
        QCOMPARE(avisos(msg, 0), (QList<int>{45, 44}));
        QVERIFY(r.Borrado_Por_Otra_Copia(uno));
    }
};

QX_TEST(TstRegistroAbierto)
#include "tst_registroabierto.moc"
