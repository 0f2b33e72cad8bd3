// A deletion the employment database cannot take for lack of room: the library's error box tells
// it in the user's language, naming the file, and the project stays. An employment database of an
// older program folder, made before its records had identities, read where it cannot be written or
// while another program holds it at the start: the program reads and prints it as before.
#include "Guardados.h"
#include "Zj.h"
#include "libs/employment/ClsIL.h"
#include "platform/testsupport/BaseAntigua.h"
#include "platform/testsupport/Bloqueo.h"
#include "platform/testsupport/FicherosAveriados.h"
#include "platform/testsupport/OtraCopia.h"
#include "platform/ui/clsMensaje.h"
#include "platform/testsupport/Presentacion.h"
#include "platform/testsupport/TestMain.h"

#include <QPushButton>
#include <optional>

class TstFallos : public QObject {
    Q_OBJECT
private slots:
    void discoLleno_data()
    {
        qxtest::Idiomas();
    }
    void discoLleno()
    {
        QFETCH(QString, letra);
        qxtest::Escenario e(true);
        QVERIFY(e.ok);
        QVERIFY(e.idioma(letra));
        zjtest::Zj z(e);
        T_clsIL proyecto = zjtest::ProyectoIL(5, QStringLiteral("I"), QStringLiteral("BAKARRA"));
        QVERIFY(ClsIL().Graba_Proyecto(z.base(), zj::NUEVO, proyecto));
        z.linea(4);
        qxtest::BaseEnDiscoLleno disco(z.base());
        QVERIFY(disco.ok());
        {
            qxtest::DiscoLleno::Lleno lleno(disco.disco());
            e.msg().responder(clsMensaje::Si);
            z.u.click(QStringLiteral("Boton(2)"));
        }
        QCOMPARE(e.errores().count(), 1);
        QCOMPARE(e.errores().entries.first().title, QStringLiteral("ZJ04LIB"));
        QCOMPARE(e.errores().entries.first().text, disco.error(letra));
        QCOMPARE(e.cuenta("BASZJ", "SELECT count(*) FROM DBQXILPR"), 1);
    }

    void baseAntigua_data()
    {
        QTest::addColumn<bool>("soloLectura"); // else held by another program while the program starts
        QTest::newRow("read-only") << true;
        QTest::newRow("held at the start, then let go") << false;
    }
    // Every record of the database stored before it had identities. The lists, a project's pages
    // with their rows and a draft read as before, nothing told. A new contracting project stored
    // from its page 1/3: on a read-only file refused by the library's error box that says so
    // (nothing stored, never "damaged"); let go by the other program, the store gives the database
    // its identities and the new project has one. A project of before, listed with no identity,
    // which another copy then deletes and replaces under its number, is not deleted from the list
    // (told once); the one listed then is.
    void baseAntigua()
    {
        QFETCH(bool, soloLectura);
        qxtest::Escenario e(true);
        QVERIFY(e.ok);
        std::optional<zjtest::Zj> z;
        z.emplace(e);
        zjtest::Guardar_Todo(*z);
        const QString base = z->base();
        z.reset();
        QVERIFY(qxtest::Sin_Identidades(base));
        std::optional<qxtest::SoloLectura> fija;
        if (soloLectura) {
            fija.emplace(base);
            if (!fija->ok())
                QSKIP("no way to make a file read-only here");
            z.emplace(e);
        } else {
            qxtest::Bloqueo otro(base);
            QVERIFY(otro.ok);
            z.emplace(e);
        }
        QCOMPARE(e.errores().count(), 0);
        z->abrir(4, false, QStringLiteral("FrmPN1"));
        for (int i = 0; i < 5; ++i)
            z->u.click(QStringLiteral("Boton(0)"));
        QVERIFY(z->pantalla(QStringLiteral("FrmPNILI6")));
        QCOMPARE(z->u.w<GridEX>(QStringLiteral("GridIN"))->filas(), 1);
        QCOMPARE(z->u.texto(QStringLiteral("QXZJ_INGENT")), QStringLiteral("400,00"));
        z->u.click(QStringLiteral("Boton(1)"));
        z->linea(3);
        QVERIFY2(z->borrador().contains(QStringLiteral("CONTRATOS")), "the contracting project's draft");
        QCOMPARE(e.errores().count(), 0);

        z->u.click(QStringLiteral("Boton(0)"));
        QVERIFY(z->pantalla(QStringLiteral("FrmPNC1")));
        zjtest::Teclear_Proyecto(z->u, QStringLiteral("nuevo"));
        e.msg().limpiar();
        e.msg().responder({3, 3, 3, 3, 3, 3});
        z->u.click(QStringLiteral("Boton(2)"));
        e.msg().limpiar();
        const char *nuevo = "SELECT count(*) FROM DBQXILPR WHERE QXZJ_DENCOR = 'NUEVO'";
        if (soloLectura) {
            QCOMPARE(e.errores().count(), 1);
            QCOMPARE(e.errores().entries.first().text,
                     QStringLiteral("8 - ") + qxtest::Frase_De_Fichero(11, QStringLiteral("C"), base)
                         + QStringLiteral(" (attempt to write a readonly database)"));
            QCOMPARE(e.cuenta("BASZJ", nuevo), 0);
            QVERIFY(z->pantalla(QStringLiteral("FrmPNC1")));
            return;
        }
        QCOMPARE(e.errores().count(), 0);
        QCOMPARE(e.cuenta("BASZJ", nuevo), 1);
        QCOMPARE(e.cuenta("BASZJ", "SELECT count(*) FROM QX_IDENTIDADES i JOIN DBQXILPR p ON i.FILA = p.rowid"
                                   " WHERE i.TABLA = 'DBQXILPR' AND p.QXZJ_DENCOR = 'NUEVO'"),
                 1);
        z->u.click(QStringLiteral("Boton(1)"));
        z->linea(4);
        // Another copy deletes the project of before and stores one of its own under its number:
        // this copy's delete of the row it listed deletes nothing.
        QVERIFY(qxtest::En_Otra_Copia([&] {
            T_clsIL otro = zjtest::ProyectoIL(1, QStringLiteral("I"), QStringLiteral("DEL OTRO"));
            return zjtest::Borrar_Proyecto(base, 1) && ClsIL().Graba_Proyecto(base, zj::NUEVO, otro)
                && otro.QXZJ_IDPRO == 1;
        }));
        const int antes = e.msg().cuenta();
        e.msg().responder(3);
        z->u.click(QStringLiteral("Boton(2)"));
        qxtest::Borrado_Avisado(e, antes, QStringLiteral("C"), 42);
        QCOMPARE(e.cuenta("BASZJ", "SELECT count(*) FROM DBQXILPR WHERE QXZJ_IDPRO = 1 AND QXZJ_DENCOR = 'DEL OTRO'"),
                 1);
        auto *lista = z->u.w<GridEX>(QStringLiteral("GridPro"));
        QCOMPARE(lista->filas(), 1);
        QCOMPARE(lista->valor(1, 1).toString(), QStringLiteral("DEL OTRO"));
        // The project listed now is deleted.
        e.msg().limpiar();
        e.msg().responder(3);
        z->u.click(QStringLiteral("Boton(2)"));
        QCOMPARE(e.msg().cuenta(), 1);
        QCOMPARE(e.cuenta("BASZJ", "SELECT count(*) FROM DBQXILPR WHERE QXZJ_ACCI = 'I'"), 0);
        QCOMPARE(lista->filas(), 0);
        QCOMPARE(e.errores().count(), 0);
    }
};

QX_TEST(TstFallos)
#include "tst_fallos.moc"
