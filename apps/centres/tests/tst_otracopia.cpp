// WQ04 while another copy of the program works on the same entity: its one application stored by
// the other copy after this one began a new one, its other documents changed under the open pages,
// and a new application begun while the file is held.
#include "apps/centres/tests/ProgramaWQ.h"
#include "libs/common/Textos.h"
#include "platform/base/Textos.h"
#include "platform/testsupport/Bloqueo.h"
#include "platform/testsupport/IdaVuelta.h"
#include "platform/testsupport/OtraCopia.h"
#include "platform/testsupport/Presentacion.h"
#include "platform/testsupport/TestMain.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/clsMensaje.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <optional>

using ModUtil::Carga_Texto;
using wqtest::Con_Documentos;
using wqtest::Descripciones;
using wqtest::EnDocumentos;
using wqtest::ProgramaWQ;

namespace {

const QStringList kTablas{QStringLiteral("DBQXWQPR"), QStringLiteral("DBQXWQOD")};

// The other copy stores the entity's application as its own new one: a new company (N) with
// criterion 2 and fact 1, and an other document.
bool Solicitud_De_La_Otra_Copia(const qxtest::Escenario &e)
{
    return qxtest::En_Otra_Copia([&] {
        return e.sql(QStringLiteral("BASWQ"),
                     wqtest::Solicitud(1)
                         + QStringLiteral("INSERT INTO DBQXWQOD VALUES (' 12345674', 'ZZ', '4', '12', 'WQ', '2004', 0,"
                                          " 1, 1, 1, 'DEL OTRO');"));
    });
}

// What another copy of the program does meanwhile to document 2: deletes it, and with `recrear`
// adds one of its own, which takes number 2 again (the highest number is taken again); or, with
// `enSuSitio`, describes it "DEL OTRO" where it stands.
bool Documento_De_La_Otra_Copia(const qxtest::Escenario &e, bool recrear, bool enSuSitio = false)
{
    return qxtest::En_Otra_Copia([&] {
        if (enSuSitio)
            return e.sql(QStringLiteral("BASWQ"),
                         QStringLiteral("UPDATE DBQXWQOD SET QXODDES = 'DEL OTRO' WHERE QXODIDDOC = 2"));
        return e.sql(QStringLiteral("BASWQ"), QStringLiteral("DELETE FROM DBQXWQOD WHERE QXODIDDOC = 2"))
            && (!recrear
                || e.sql(QStringLiteral("BASWQ"),
                         QStringLiteral("INSERT INTO DBQXWQOD VALUES (' 12345674', 'ZZ', '4', '12', 'WQ', '2004', 0,"
                                        " 1, 2, 1, 'DEL OTRO');")));
    });
}

// The common notices of a record or row found gone (texts 41 to 45) shown among the messages.
int Avisos_De_Borrado(const qxtest::Escenario &e)
{
    int n = 0;
    for (int texto = 41; texto <= 45; ++texto)
        n += int(e.textos().count(Textos::Texto_Comun(texto, QStringLiteral("C"))));
    return n;
}

} // namespace

class TstOtraCopia : public QObject {
    Q_OBJECT
private slots:
    void solicitudDeOtraCopia_data();
    void solicitudDeOtraCopia();
    void primerDocumentoTrasOtraCopia();
    void nuevaSinPoderLeerElNumero_data();
    void nuevaSinPoderLeerElNumero();
    void documentosDeOtraCopia_data();
    void documentosDeOtraCopia();
    void solicitudBorradaYOtraConSuNumero_data();
    void solicitudBorradaYOtraConSuNumero();
    void documentoDeOtraCopia_data();
    void documentoDeOtraCopia();
    void rehusadoCadaVez_data();
    void rehusadoCadaVez();
    void solicitudBorradaDichaUnaVez_data();
    void solicitudBorradaDichaUnaVez();
    void trasEsperaCancelada_data();
    void trasEsperaCancelada();
    void abrirComoEstaGuardado_data();
    void abrirComoEstaGuardado();
};

void TstOtraCopia::solicitudDeOtraCopia_data()
{
    QTest::addColumn<QString>("letra");
    QTest::addColumn<bool>("documento"); // stored by its first other document, not by "Grabar y Salir"
    QTest::addColumn<QString>("aviso");
    for (const char *letra : {"C", "E"}) {
        const QString aviso = QString::fromUtf8(
            *letra == 'C' ? "Otro programa ya ha grabado la solicitud de la entidad. No se ha guardado nada."
                          : "Beste programa batek grabatu du jada erakundearen eskabidea. Ez da ezer gorde.");
        QTest::addRow("%s: Grabar y Salir, page 1", letra) << QString::fromLatin1(letra) << false << aviso;
        QTest::addRow("%s: first other document", letra) << QString::fromLatin1(letra) << true << aviso;
    }
}

// A new application begun (number 1) while another copy of the program stores the entity's
// application 1 with an other document: page 5 lists none of that application's documents as
// this one's, its first document is numbered 1, and neither "Grabar y Salir" nor the first other document stores a second one. The
// user is told once in the user's language, the page or the dialog keeps what was typed, and the
// application window then shows the application the other copy stored.
void TstOtraCopia::solicitudDeOtraCopia()
{
    QFETCH(QString, letra);
    QFETCH(bool, documento);
    QFETCH(QString, aviso);
    ProgramaWQ p({}, letra);
    QVERIFY(p.ok);
    p.nueva(QStringLiteral("E"));
    QCOMPARE(p.numeroPagina(), 1);
    QCOMPARE(p.v->estado().gtProyecto.QXPRIDPRO, 1);
    p.u.click("QXPRCONS04");
    QVERIFY(Solicitud_De_La_Otra_Copia(p.e));
    const QStringList guardado = qxtest::Foto(p.e, QStringLiteral("BASWQ"), kTablas);
    p.e.msg().limpiar();
    if (documento) {
        p.u.click("Boton(1)");
        p.u.click("QXPRHESUBV01");
        p.hastaPagina(5);
        QCOMPARE(p.numeroPagina(), 5);
        p.pestana(2);
        QCOMPARE(p.u.w<GridEX>("GridOD")->filas(), 0);
        bool abierto = false;
        p.conDialogo("Boton(4)", [&](qxtest::Usuario &d) {
            // Numbered as the application's first document, not after the other copy's.
            QCOMPARE(d.texto("QXODIDDOC"), QStringLiteral("1"));
            d.escribir("QXODDES", "ESCRITURAS");
            d.click("Boton(0)");
            abierto = d.ventana()->isVisible();
            QCOMPARE(d.w<QPlainTextEdit>("QXODDES")->toPlainText(), QStringLiteral("ESCRITURAS"));
            d.click("Boton(1)");
        });
        QVERIFY(abierto);
        QCOMPARE(p.u.w<GridEX>("GridOD")->filas(), 0);
        QCOMPARE(p.numeroPagina(), 5);
    } else {
        p.u.click("Boton(3)");
        QCOMPARE(p.numeroPagina(), 1);
        QVERIFY(p.u.w<QCheckBox>("QXPRCONS04")->isChecked());
    }
    QCOMPARE(p.textos(), QStringList{aviso});
    QCOMPARE(p.e.msg().ultimo().texto, Carga_Texto(5019));
    QCOMPARE(p.e.msg().ultimo().titulo, Carga_Texto(1));
    QCOMPARE(p.e.errores().count(), 0);
    QVERIFY(!p.barraActiva());
    QCOMPARE(qxtest::Cambios(guardado, qxtest::Foto(p.e, QStringLiteral("BASWQ"), kTablas)), QStringList());
    QCOMPARE(p.filas(QStringLiteral("DBQXWQPR")), 1);

    // Left without storing: the application window shows the stored one, which opens.
    p.u.click("Boton(0)");
    QCOMPARE(p.numeroPagina(), 0);
    p.proyectos([&](qxtest::Usuario &d) {
        QCOMPARE(d.w<QLabel>("Etiqueta(2)")->text(), Carga_Texto(76).toUpper());
        QVERIFY(!d.w<QPushButton>("Boton(0)")->isEnabled());
        QVERIFY(d.w<QRadioButton>("optDato(0)")->isChecked());
        d.click("Boton(1)");
    });
    QCOMPARE(p.numeroPagina(), 1);
    QVERIFY(p.u.w<QCheckBox>("QXPRCONS02")->isChecked());
    QVERIFY(!p.u.w<QCheckBox>("QXPRCONS04")->isChecked());
    p.u.click("Boton(3)");
    QCOMPARE(p.numeroPagina(), 0);
    QCOMPARE(p.filas(QStringLiteral("DBQXWQPR")), 1);
    QCOMPARE(p.valor("SELECT QXPRIDPRO || QXPRSITEMP || QXPRCONS02 || QXPRCONS04 FROM DBQXWQPR"),
             QStringLiteral("1N10"));
    QCOMPARE(p.textos(), QStringList{aviso});
}

// A new application begun (number 1) while another copy of the program stores the entity's
// application 1 with documents 1 and 2, and deletes it again (with its documents) while this
// copy's first document dialog is open. The first document is numbered 1 in the dialog, stored as
// document 1 of the application as stored, and listed as the page's only document; the next is
// numbered 2; the application reopened and stored again changes nothing.
void TstOtraCopia::primerDocumentoTrasOtraCopia()
{
    ProgramaWQ p;
    QVERIFY(p.ok);
    p.nueva(QStringLiteral("E"));
    QCOMPARE(p.v->estado().gtProyecto.QXPRIDPRO, 1);
    p.u.click("Boton(1)");
    p.u.click("QXPRHESUBV01");
    p.hastaPagina(5);
    QCOMPARE(p.numeroPagina(), 5);
    QVERIFY(qxtest::En_Otra_Copia([&] {
        return p.e.sql(QStringLiteral("BASWQ"),
                       wqtest::Solicitud(1)
                           + QStringLiteral("INSERT INTO DBQXWQOD VALUES (' 12345674', 'ZZ', '4', '12', 'WQ', '2004',"
                                            " 0, 1, 1, 1, 'DEL OTRO 1'), (' 12345674', 'ZZ', '4', '12', 'WQ', '2004',"
                                            " 0, 1, 2, 1, 'DEL OTRO 2');"));
    }));
    p.pestana(2);
    const auto lista = [&] { return p.u.w<GridEX>("GridOD"); };
    QCOMPARE(lista()->filas(), 0);
    const auto documento = [&](const QString &descripcion, const QString &mostrado, bool borraLaOtra) {
        p.conDialogo("Boton(4)", [&](qxtest::Usuario &d) {
            QCOMPARE(d.texto("QXODIDDOC"), mostrado);
            if (borraLaOtra)
                QVERIFY(qxtest::En_Otra_Copia([&] {
                    return p.e.sql(QStringLiteral("BASWQ"),
                                   QStringLiteral("DELETE FROM DBQXWQOD; DELETE FROM DBQXWQPR;"));
                }));
            d.escribir("QXODDES", descripcion);
            d.click("Boton(0)");
        });
    };
    documento(QStringLiteral("ESCRITURAS"), QStringLiteral("1"), true);
    QCOMPARE(p.textos(), QStringList());
    QCOMPARE(p.numeroPagina(), 5);
    const QString guardados = QStringLiteral(
        "SELECT group_concat(QXODIDPRO || ':' || QXODIDDOC || ':' || QXODDES, ' | ') FROM"
        " (SELECT * FROM DBQXWQOD ORDER BY QXODIDPRO, QXODIDDOC)");
    QCOMPARE(p.valor("SELECT group_concat(QXPRIDPRO || QXPRSITEMP) FROM DBQXWQPR"), QStringLiteral("1E"));
    QCOMPARE(p.valor(guardados), QStringLiteral("1:1:ESCRITURAS"));
    QCOMPARE(Descripciones(lista()), QStringList{QStringLiteral("ESCRITURAS")});
    QCOMPARE(lista()->valor(1, 9).toInt(), 1);
    documento(QStringLiteral("BALANCE 2003"), QStringLiteral("2"), false);
    QCOMPARE(p.valor(guardados), QStringLiteral("1:1:ESCRITURAS | 1:2:BALANCE 2003"));
    QCOMPARE(Descripciones(lista()), (QStringList{QStringLiteral("BALANCE 2003"), QStringLiteral("ESCRITURAS")}));
    p.u.click("Boton(3)");
    QCOMPARE(p.numeroPagina(), 0);
    QCOMPARE(p.textos(), QStringList());
    // Opened again and stored again as it is: nothing changes.
    const QStringList antes = qxtest::Foto(p.e, QStringLiteral("BASWQ"), kTablas);
    p.abrirEnPagina(5);
    p.pestana(2);
    QCOMPARE(Descripciones(lista()), (QStringList{QStringLiteral("BALANCE 2003"), QStringLiteral("ESCRITURAS")}));
    p.u.click("Boton(3)");
    QCOMPARE(p.numeroPagina(), 0);
    QCOMPARE(qxtest::Cambios(antes, qxtest::Foto(p.e, QStringLiteral("BASWQ"), kTablas)), QStringList());
}

void TstOtraCopia::nuevaSinPoderLeerElNumero_data()
{
    qxtest::Idiomas();
}

// "Nuevo" while another program holds the file and the question is answered Cancelar: no page
// opens and nothing is stored; the window stays as it was, and with the file free "Nuevo" opens
// page 1 of application 1.
void TstOtraCopia::nuevaSinPoderLeerElNumero()
{
    QFETCH(QString, letra);
    ProgramaWQ p({}, letra);
    QVERIFY(p.ok);
    bool visto = false;
    p.proyectos([&](qxtest::Usuario &d) {
        d.click("optDato(1)");
        auto bloqueo = std::make_unique<qxtest::Bloqueo>(p.v->estado().baseWQ());
        QVERIFY(bloqueo->ok);
        p.e.msg().limpiar();
        p.e.msg().responder(clsMensaje::Cancelar);
        d.click("Boton(0)");
        QCOMPARE(p.e.msg().cuenta(), 1);
        QCOMPARE(p.e.msg().ultimo().titulo, Textos::Texto_Comun(6, letra));
        visto = d.ventana()->isVisible();
        QCOMPARE(p.numeroPagina(), 0);
        QVERIFY(d.w<QRadioButton>("optDato(1)")->isChecked());
        QVERIFY(d.w<QPushButton>("Boton(0)")->isEnabled());
        QVERIFY(d.w<QLabel>("Etiqueta(2)")->isHidden());
        bloqueo.reset();
        QCOMPARE(p.filas(QStringLiteral("DBQXWQPR")), 0);
        d.click("Boton(0)");
    });
    QVERIFY(visto);
    QCOMPARE(p.numeroPagina(), 1);
    QCOMPARE(p.v->estado().gtProyecto.QXPRIDPRO, 1);
    QCOMPARE(p.v->estado().gtProyecto.QXPRSITEMP, QStringLiteral("E"));
    QCOMPARE(p.e.msg().cuenta(), 1);
    QCOMPARE(p.filas(QStringLiteral("DBQXWQPR")), 0);
    p.u.click("Boton(0)");
}

void TstOtraCopia::documentosDeOtraCopia_data()
{
    QTest::addColumn<QString>("store"); // how the user stores the application, or its documents
    QTest::addColumn<QString>("cambio"); // what the other copy does to the documents meanwhile
    QTest::addColumn<QStringList>("lista"); // the documents stored, as page 5 lists them
    for (const char *cambio : {"añade", "borra"}) {
        const bool anade = QByteArray(cambio) == "añade";
        const QStringList otros = anade ? QStringList{"ALTA IAE", "BALANCE 2003"} : QStringList();
        QTest::addRow("Grabar y Salir, page 1; the other copy %s", cambio) << "pagina 1" << cambio << otros;
        QTest::addRow("Validar, Grabar y Salir; the other copy %s", cambio) << "validar" << cambio << otros;
        QTest::addRow("a document of its own; the other copy %s", cambio)
            << "documento" << cambio << (otros + QStringList{"ESCRITURAS"});
    }
}

// The application has no value computed from its other documents: whatever another copy of the
// program adds to them or deletes from them while the pages are open, every store of the
// application keeps them as that copy left them, page 5 lists what is stored when it comes into
// view and after its dialog, and storing again unchanged changes nothing.
void TstOtraCopia::documentosDeOtraCopia()
{
    QFETCH(QString, store);
    QFETCH(QString, cambio);
    QFETCH(QStringList, lista);
    std::sort(lista.begin(), lista.end());
    ProgramaWQ p(wqtest::Solicitud(1) + QStringLiteral("INSERT INTO DBQXWQOD VALUES (' 12345674', 'ZZ', '4', '12',"
                                                       " 'WQ', '2004', 0, 1, 1, 1, 'BALANCE 2003');"));
    QVERIFY(p.ok);
    p.modificar();
    const QString otraCopia = cambio == u"añade"
        ? QStringLiteral("INSERT INTO DBQXWQOD VALUES (' 12345674', 'ZZ', '4', '12', 'WQ', '2004', 0, 1, 2, 1,"
                         " 'ALTA IAE');")
        : QStringLiteral("DELETE FROM DBQXWQOD;");
    QVERIFY(qxtest::En_Otra_Copia([&] { return p.e.sql(QStringLiteral("BASWQ"), otraCopia); }));
    const auto lista5 = [&] { return p.u.w<GridEX>("GridOD"); };
    if (store == u"pagina 1") {
        p.u.click("QXPRCONS04");
        p.u.click("Boton(3)");
    } else {
        p.hastaPagina(5);
        QCOMPARE(p.numeroPagina(), 5);
        p.pestana(2);
        if (store == u"documento") {
            p.conDialogo("Boton(4)", [](qxtest::Usuario &d) {
                d.escribir("QXODDES", "ESCRITURAS");
                d.click("Boton(0)");
            });
        }
        QCOMPARE(Descripciones(lista5()), lista);
        p.u.click(store == u"validar" ? "Boton(1)" : "Boton(3)");
    }
    QCOMPARE(p.numeroPagina(), 0);
    QCOMPARE(p.textos(), QStringList());
    QCOMPARE(p.valor("SELECT group_concat(QXODDES, '|') FROM (SELECT QXODDES FROM DBQXWQOD ORDER BY QXODDES)"),
             lista.join(u'|'));
    QCOMPARE(p.valor("SELECT QXPRCONS04 || QXPRVALIDADO FROM DBQXWQPR"),
             store == u"pagina 1" ? QStringLiteral("10") : store == u"validar" ? QStringLiteral("01")
                                                                              : QStringLiteral("00"));
    // Opened again, page 5 lists what is stored; stored again unchanged, nothing changes.
    const QStringList antes = qxtest::Foto(p.e, QStringLiteral("BASWQ"), kTablas);
    p.abrirEnPagina(5);
    p.pestana(2);
    QCOMPARE(Descripciones(lista5()), lista);
    p.u.click(store == u"validar" ? "Boton(1)" : "Boton(3)");
    QCOMPARE(p.numeroPagina(), 0);
    QCOMPARE(qxtest::Cambios(antes, qxtest::Foto(p.e, QStringLiteral("BASWQ"), kTablas)), QStringList());
}

void TstOtraCopia::solicitudBorradaYOtraConSuNumero_data()
{
    QTest::addColumn<QString>("pantalla"); // what this copy shows while the other copy works
    QTest::addColumn<QString>("accion");   // what the user then does there
    QTest::addColumn<bool>("vuelve");      // the pages go back to the application window
    QTest::addColumn<int>("aviso");        // the common text of what was not done
    QTest::newRow("application window: deleted") << "solicitud" << "borrar" << false << 42;
    QTest::newRow("application window: opened") << "solicitud" << "abrir" << false << 43;
    QTest::newRow("page 5: a document deleted") << "pagina 5" << "borrar" << true << 42;
    QTest::newRow("page 5: a document opened") << "pagina 5" << "abrir" << true << 45;
    QTest::newRow("page 5: Grabar y Salir") << "pagina 5" << "grabar" << false << 41;
    QTest::newRow("page 5 shown again") << "pagina 4" << "siguiente" << true << 45;
    QTest::newRow("dialog: a document added") << "nuevo" << "aceptar" << true << 41;
    QTest::newRow("dialog: a document changed") << "cambio" << "aceptar" << true << 41;
    QTest::newRow("dialog: left unwritten") << "nuevo" << "cancelar" << true << 45;
}

// The stored application, with a document, shown (the application window, page 5's list of other
// documents, page 4, or page 5's dialog open) while another copy of the program deletes it with its
// documents and stores the entity's application of its own, number 1 again, with a document 1 of
// its own. Deleting or opening the application or a document, storing them, showing page 5 or
// coming back from its dialog is told once by the common notice of what was not done, with no
// error box; nothing of the other copy's application and document changes, and page 5
// never lists that document as this application's: the pages go back to the application window,
// which shows the stored application (a refused store keeps the page, and the dialog, with what
// was typed, until the user leaves it).
void TstOtraCopia::solicitudBorradaYOtraConSuNumero()
{
    QFETCH(QString, pantalla);
    QFETCH(QString, accion);
    QFETCH(bool, vuelve);
    QFETCH(int, aviso);
    ProgramaWQ p(wqtest::Solicitud(1) + QStringLiteral("INSERT INTO DBQXWQOD VALUES (' 12345674', 'ZZ', '4', '12',"
                                                       " 'WQ', '2004', 0, 1, 1, 1, 'BALANCE 2003');"));
    QVERIFY(p.ok);
    const auto otra = [&] {
        return qxtest::En_Otra_Copia([&] {
            return p.e.sql(QStringLiteral("BASWQ"), QStringLiteral("DELETE FROM DBQXWQOD; DELETE FROM DBQXWQPR;"))
                && p.e.sql(QStringLiteral("BASWQ"),
                           wqtest::Solicitud(2)
                               + QStringLiteral("INSERT INTO DBQXWQOD VALUES (' 12345674', 'ZZ', '4', '12', 'WQ',"
                                                " '2004', 0, 1, 1, 1, 'DEL OTRO');"));
        });
    };
    QStringList delOtro;
    const auto foto = [&] { delOtro = qxtest::Foto(p.e, QStringLiteral("BASWQ"), kTablas); };
    // The application window the pages go back to shows the other copy's application as stored;
    // looked for from the user's last step on.
    bool vista = false;
    const auto volver = [&] {
        if (vuelve)
            wqtest::EnLaSolicitud([&](qxtest::Usuario &d) {
                vista = true;
                QCOMPARE(d.w<QLabel>("Etiqueta(2)")->text(), Carga_Texto(76).toUpper());
                QVERIFY(d.w<QPushButton>("Boton(1)")->isEnabled());
                d.click("Boton(3)");
            });
    };
    if (pantalla == u"solicitud") {
        p.proyectos([&](qxtest::Usuario &d) {
            QVERIFY(otra());
            foto();
            if (accion == u"borrar") {
                p.e.msg().responder({clsMensaje::Si, clsMensaje::Si});
                d.click("Boton(2)");
            } else {
                d.click("Boton(1)");
            }
            // The window stays and shows what is stored: the other copy's application.
            QVERIFY(d.ventana()->isVisible());
            QVERIFY(!d.w<QPushButton>("Boton(0)")->isEnabled());
            QVERIFY(d.w<QPushButton>("Boton(2)")->isEnabled());
            QCOMPARE(d.w<QLabel>("Etiqueta(2)")->text(), Carga_Texto(76).toUpper());
            d.click("Boton(3)");
        });
        QCOMPARE(p.numeroPagina(), 0);
    } else if (pantalla == u"pagina 4") {
        p.abrirEnPagina(4);
        QCOMPARE(p.numeroPagina(), 4);
        QVERIFY(otra());
        foto();
        volver();
        p.u.click("Boton(1)");
    } else {
        p.abrirEnPagina(5);
        QCOMPARE(p.numeroPagina(), 5);
        p.pestana(2);
        if (pantalla == u"pagina 5") {
            QVERIFY(otra());
            foto();
            p.e.msg().responder({clsMensaje::Si, clsMensaje::Si});
            volver();
            if (accion == u"abrir")
                p.u.celda("GridOD", 1, 11);
            p.u.click(accion == u"grabar" ? "Boton(3)" : accion == u"abrir" ? "Boton(5)" : "Boton(6)");
        } else {
            bool abierto = false;
            p.conDialogo(pantalla == u"nuevo" ? "Boton(4)" : "Boton(5)", [&](qxtest::Usuario &d) {
                d.escribir("QXODDES", "ESCRITURAS");
                QVERIFY(otra());
                foto();
                if (accion == u"aceptar") {
                    d.click("Boton(0)");
                    // Refused: the dialog keeps what was typed, over a list of none of the other
                    // copy's documents.
                    abierto = d.ventana()->isVisible();
                    QCOMPARE(d.w<QPlainTextEdit>("QXODDES")->toPlainText(), QStringLiteral("ESCRITURAS"));
                    QCOMPARE(Descripciones(p.u.w<GridEX>("GridOD")), QStringList());
                } else {
                    abierto = true;
                }
                volver();
                d.click("Boton(1)");
            });
            QVERIFY(abierto);
        }
    }
    QTRY_COMPARE(vista, vuelve);
    QVERIFY(!delOtro.isEmpty());
    QCOMPARE(qxtest::Cambios(delOtro, qxtest::Foto(p.e, QStringLiteral("BASWQ"), kTablas)), QStringList());
    qxtest::Borrado_Avisado(p.e, 0, QStringLiteral("C"), aviso);
    if (vuelve) {
        QCOMPARE(p.numeroPagina(), 0);
        QVERIFY(p.barraActiva());
    } else if (pantalla != u"solicitud") {
        // A refused store keeps the page, which lists no document of the other copy's.
        QCOMPARE(p.numeroPagina(), 5);
        QCOMPARE(Descripciones(p.u.w<GridEX>("GridOD")), QStringList{QStringLiteral("BALANCE 2003")});
        p.u.click("Boton(0)");
    }
}

void TstOtraCopia::documentoDeOtraCopia_data()
{
    QTest::addColumn<QString>("otra");   // what another copy does to document 2 meanwhile: "recrea", "borra", "cambia" or nothing
    QTest::addColumn<QString>("accion"); // what the user does from page 5's list: "borrar", "abrir" or "cambiar"
    QTest::addColumn<int>("aviso");      // the common text of what was not done
    QTest::newRow("deleted, stored again by another copy") << "recrea" << "borrar" << 42;
    QTest::newRow("opened, stored again by another copy") << "recrea" << "abrir" << 43;
    QTest::newRow("changed, stored again by another copy") << "recrea" << "cambiar" << 41;
    QTest::newRow("deleted, deleted by another copy") << "borra" << "borrar" << 42;
    QTest::newRow("opened, deleted by another copy") << "borra" << "abrir" << 43;
    QTest::newRow("opened, changed where it stands by another copy") << "cambia" << "abrir" << 0;
    QTest::newRow("changed, changed where it stands by another copy") << "cambia" << "cambiar" << 0;
    QTest::newRow("deleted") << QString() << "borrar" << 0;
    QTest::newRow("opened") << QString() << "abrir" << 0;
    QTest::newRow("changed") << QString() << "cambiar" << 0;
}

// The stored application open on page 5, its list of other documents showing documents 1 and 2,
// while another copy of the program deletes document 2 and perhaps adds one of its own, which
// takes number 2 ("DEL OTRO"); the list is not read again. Deleting document 2, opening it or
// storing a change made in its dialog (opened before) acts on none of the other copy's rows:
// nothing is written, no dialog opens for it (a refused store keeps the dialog with what was
// typed, and storing again is refused again), the user is told once what was not done, with no
// error box, and the list shows what is stored. A document the other copy only described anew
// where it stands is the same row: it opens as stored now, and a change stored over it is the last
// store, as with no other copy. With no other copy the document is deleted, opened with its
// description or changed; opened again and stored again, nothing changes.
void TstOtraCopia::documentoDeOtraCopia()
{
    QFETCH(QString, otra);
    QFETCH(QString, accion);
    QFETCH(int, aviso);
    EnDocumentos documentos;
    QVERIFY(documentos.ok);
    ProgramaWQ &p = documentos.p;
    GridEX *g = documentos.g;
    const int fila = g->buscarFila(9, 2);
    QVERIFY(fila > 0);
    p.u.celda("GridOD", fila, 11);
    const bool enSuSitio = otra == u"cambia";
    if (!otra.isEmpty() && accion != u"cambiar")
        QVERIFY(Documento_De_La_Otra_Copia(p.e, otra == u"recrea", enSuSitio));
    QStringList suyo = qxtest::Foto(p.e, QStringLiteral("BASWQ"), kTablas);
    p.e.msg().limpiar();
    if (accion == u"borrar")
        p.e.msg().responder({clsMensaje::Si, clsMensaje::Si});
    QString antes;      // what the dialog showed as it opened
    QStringList tras;   // what it kept after each store refused
    const QStringList dialogos = qxtest::EnCadaDialogo(
        [&] { p.u.click(accion == u"borrar" ? "Boton(6)" : "Boton(5)"); },
        [&](QWidget *d) {
            qxtest::Usuario du(d);
            antes = du.w<QPlainTextEdit>("QXODDES")->toPlainText();
            if (accion != u"cambiar")
                return;
            du.escribir("QXODDES", "ESCRITURAS PUBLICAS");
            if (!otra.isEmpty()) {
                QVERIFY(Documento_De_La_Otra_Copia(p.e, otra == u"recrea", enSuSitio));
                suyo = qxtest::Foto(p.e, QStringLiteral("BASWQ"), kTablas);
            }
            for (int vez = 0; vez < 2 && d->isVisible(); ++vez) {
                du.click("Boton(0)");
                if (d->isVisible())
                    tras << du.w<QPlainTextEdit>("QXODDES")->toPlainText();
            }
        },
        QStringLiteral("Boton(1)"));
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(p.numeroPagina(), 5);
    if (!otra.isEmpty() && !enSuSitio) {
        if (accion == u"cambiar") { // a store tried twice, told twice
            QCOMPARE(p.textos().count(Textos::Texto_Comun(aviso, QStringLiteral("C"))), 2);
            QCOMPARE(p.e.errores().count(), 0);
        } else {
            qxtest::Borrado_Avisado(p.e, 0, QStringLiteral("C"), aviso);
        }
        QCOMPARE(Avisos_De_Borrado(p.e), accion == u"cambiar" ? 2 : 1);
        QCOMPARE(qxtest::Cambios(suyo, qxtest::Foto(p.e, QStringLiteral("BASWQ"), kTablas)), QStringList());
        QCOMPARE(dialogos.size(), accion == u"cambiar" ? 1 : 0);
        if (accion == u"cambiar")
            QCOMPARE(tras, (QStringList{"ESCRITURAS PUBLICAS", "ESCRITURAS PUBLICAS"}));
        QVERIFY(g->leida());
        QCOMPARE(Descripciones(g), otra == u"recrea" ? (QStringList{"BALANCE 2003", "DEL OTRO"})
                                                   : QStringList{"BALANCE 2003"});
        return;
    }
    QCOMPARE(Avisos_De_Borrado(p.e), 0);
    QCOMPARE(p.e.errores().count(), 0);
    if (accion == u"borrar") {
        QCOMPARE(p.valor("SELECT group_concat(QXODIDDOC || '/' || QXODDES) FROM DBQXWQOD"),
                 QStringLiteral("1/BALANCE 2003"));
        QCOMPARE(Descripciones(g), QStringList{"BALANCE 2003"});
        return;
    }
    QCOMPARE(dialogos.size(), 1);
    QCOMPARE(antes, enSuSitio && accion == u"abrir" ? QStringLiteral("DEL OTRO") : QStringLiteral("ESCRITURAS"));
    if (accion == u"abrir") {
        QCOMPARE(qxtest::Cambios(suyo, qxtest::Foto(p.e, QStringLiteral("BASWQ"), kTablas)), QStringList());
        return;
    }
    QCOMPARE(tras, QStringList());
    QCOMPARE(p.valor("SELECT QXODDES FROM DBQXWQOD WHERE QXODIDDOC = 2"), QStringLiteral("ESCRITURAS PUBLICAS"));
    // Opened again from the list and stored again: nothing changes.
    const QStringList cambiado = qxtest::Foto(p.e, QStringLiteral("BASWQ"), kTablas);
    p.u.celda("GridOD", g->buscarFila(9, 2), 11);
    QString reabierto;
    p.conDialogo("Boton(5)", [&](qxtest::Usuario &d) {
        reabierto = d.w<QPlainTextEdit>("QXODDES")->toPlainText();
        d.click("Boton(0)");
    });
    QCOMPARE(reabierto, QStringLiteral("ESCRITURAS PUBLICAS"));
    QCOMPARE(qxtest::Cambios(cambiado, qxtest::Foto(p.e, QStringLiteral("BASWQ"), kTablas)), QStringList());
    QCOMPARE(Avisos_De_Borrado(p.e), 0);
    QCOMPARE(p.e.errores().count(), 0);
}

void TstOtraCopia::rehusadoCadaVez_data()
{
    QTest::addColumn<bool>("recrea"); // another copy adds its own document 2 after deleting this one
    QTest::newRow("document, stored again by another copy") << true;
    QTest::newRow("document, deleted by another copy") << false;
}

// The stored application open on page 5 with documents 1 and 2; the dialog of document 2 is opened
// and typed in while another copy deletes that document and perhaps adds its own under number 2.
// Aceptar pressed twice is refused twice, told each time, with what was typed kept: nothing is
// written and the other copy's rows stay as it left them. Then document 1, which nobody touched,
// opened and changed, is stored as typed, untold.
void TstOtraCopia::rehusadoCadaVez()
{
    QFETCH(bool, recrea);
    EnDocumentos documentos;
    QVERIFY(documentos.ok);
    ProgramaWQ &p = documentos.p;
    GridEX *g = documentos.g;
    // The dialog of document `numero`, opened from the list; `pasos` on it.
    const auto abrir = [&](int numero, const std::function<void(QWidget *)> &pasos) -> QStringList {
        const int fila = g->buscarFila(9, numero);
        if (fila == 0) {
            QTest::qFail("the document is not listed", __FILE__, __LINE__);
            return {};
        }
        p.u.celda("GridOD", fila, 11);
        return qxtest::EnCadaDialogo([&] { p.u.click("Boton(5)"); }, pasos, QStringLiteral("Boton(1)"));
    };
    QStringList suyo;
    QStringList tras;  // what the dialog kept after each Aceptar refused
    QList<int> avisos; // the notices of a row gone shown by then
    p.e.msg().limpiar();
    abrir(2, [&](QWidget *d) {
        qxtest::Usuario du(d);
        du.escribir("QXODDES", "ESCRITURAS PUBLICAS");
        QVERIFY(Documento_De_La_Otra_Copia(p.e, recrea));
        suyo = qxtest::Foto(p.e, QStringLiteral("BASWQ"), kTablas);
        for (int vez = 0; vez < 2 && d->isVisible(); ++vez) {
            du.click("Boton(0)");
            if (!d->isVisible())
                break;
            tras << du.w<QPlainTextEdit>("QXODDES")->toPlainText();
            avisos << Avisos_De_Borrado(p.e);
        }
        if (d->isVisible())
            du.click("Boton(1)");
    });
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(tras, (QStringList{"ESCRITURAS PUBLICAS", "ESCRITURAS PUBLICAS"}));
    QCOMPARE(avisos, (QList<int>{1, 2}));
    QCOMPARE(p.textos().count(Textos::Texto_Comun(41, QStringLiteral("C"))), 2);
    QCOMPARE(p.e.errores().count(), 0);
    QCOMPARE(qxtest::Cambios(suyo, qxtest::Foto(p.e, QStringLiteral("BASWQ"), kTablas)), QStringList());
    QCOMPARE(p.numeroPagina(), 5);
    QVERIFY(g->leida());
    QCOMPARE(Descripciones(g), recrea ? (QStringList{"BALANCE 2003", "DEL OTRO"}) : QStringList{"BALANCE 2003"});

    // The document nobody touched, changed: stored as typed.
    p.e.msg().limpiar();
    const QStringList dialogos = abrir(1, [&](QWidget *d) {
        qxtest::Usuario du(d);
        du.escribir("QXODDES", "BALANCE 2004");
        du.click("Boton(0)");
    });
    QCOMPARE(dialogos.size(), 1);
    QCOMPARE(Avisos_De_Borrado(p.e), 0);
    QCOMPARE(p.e.errores().count(), 0);
    QCOMPARE(p.valor("SELECT QXODDES FROM DBQXWQOD WHERE QXODIDDOC = 1"), QStringLiteral("BALANCE 2004"));
}

void TstOtraCopia::solicitudBorradaDichaUnaVez_data()
{
    QTest::addColumn<int>("pagina");       // where "Grabar y Salir" is refused: page 4 or page 5's other documents
    QTest::addColumn<bool>("recrea");      // the other copy stores the entity's application of its own since
    for (const bool recrea : {false, true}) {
        const char *otra = recrea ? "deleted and stored again" : "deleted";
        QTest::addRow("page 4 stored, then page 5 shown; %s", otra) << 4 << recrea;
        QTest::addRow("page 5 stored, then a document opened; %s", otra) << 5 << recrea;
    }
}

// The stored application open on page 4 or 5 while another copy of the program deletes it with its
// documents (and perhaps stores the entity's application of its own, number 1 again, with a document
// 1): "Grabar y Salir" is refused and told; then page 5 shown, or a document opened, which would read
// its documents, is not told again: the user hears once that the application is gone, the pages go
// back to the application window, and nothing of the other copy's changes.
void TstOtraCopia::solicitudBorradaDichaUnaVez()
{
    QFETCH(int, pagina);
    QFETCH(bool, recrea);
    ProgramaWQ p(Con_Documentos());
    QVERIFY(p.ok);
    p.abrirEnPagina(pagina);
    QCOMPARE(p.numeroPagina(), pagina);
    if (pagina == 5)
        p.pestana(2);
    QVERIFY(qxtest::En_Otra_Copia([&] {
        return p.e.sql(QStringLiteral("BASWQ"), QStringLiteral("DELETE FROM DBQXWQOD; DELETE FROM DBQXWQPR;"))
            && (!recrea
                || p.e.sql(QStringLiteral("BASWQ"),
                           wqtest::Solicitud(2)
                               + QStringLiteral("INSERT INTO DBQXWQOD VALUES (' 12345674', 'ZZ', '4', '12', 'WQ',"
                                                " '2004', 0, 1, 1, 1, 'DEL OTRO');")));
    }));
    const QStringList delOtro = qxtest::Foto(p.e, QStringLiteral("BASWQ"), kTablas);
    p.e.msg().limpiar();
    p.u.click("Boton(3)");
    QCOMPARE(p.numeroPagina(), pagina);
    bool vista = false;
    wqtest::EnLaSolicitud([&](qxtest::Usuario &d) {
        vista = true;
        d.click("Boton(3)");
    });
    if (pagina == 5) {
        p.u.celda("GridOD", 1, 11);
        p.u.click("Boton(5)");
    } else {
        p.u.click("Boton(1)");
    }
    QTRY_VERIFY(vista);
    qxtest::Borrado_Avisado(p.e, 0, QStringLiteral("C"), 41);
    QCOMPARE(p.numeroPagina(), 0);
    QVERIFY(p.barraActiva());
    QCOMPARE(qxtest::Cambios(delOtro, qxtest::Foto(p.e, QStringLiteral("BASWQ"), kTablas)), QStringList());
}

void TstOtraCopia::trasEsperaCancelada_data()
{
    QTest::addColumn<bool>("solicitud");   // the application window; otherwise page 5's other documents
    QTest::addColumn<bool>("alPreguntar"); // the other program lets go as the lock is asked about; else after it
    QTest::addColumn<QString>("accion");   // then done: "abrir" or "borrar" (the application, document 2)
    for (const char *accion : {"abrir", "borrar"}) {
        QTest::addRow("application window, held, %s", accion) << true << false << accion;
        QTest::addRow("application window, freed as asked, %s", accion) << true << true << accion;
        QTest::addRow("other documents, held, %s", accion) << false << false << accion;
        QTest::addRow("other documents, freed as asked, %s", accion) << false << true << accion;
    }
}

// Another program holds the database as the user opens the application window, or goes on from
// page 4 to page 5: the wait ends in "Fichero bloqueado", answered Cancelar, with the file still
// held or let go of as it is asked. What the wait was for is not taken as read; a click reads it
// (where it was not read), and then opening or deleting the application or a document nobody
// touched works as ever: no "deleted by another program", nothing refused.
void TstOtraCopia::trasEsperaCancelada()
{
    QFETCH(bool, solicitud);
    QFETCH(bool, alPreguntar);
    QFETCH(QString, accion);
    ProgramaWQ p(Con_Documentos());
    QVERIFY(p.ok);
    if (!solicitud) {
        p.abrirEnPagina(4);
        QCOMPARE(p.numeroPagina(), 4);
    }
    const QStringList antes = qxtest::Foto(p.e, QStringLiteral("BASWQ"), kTablas);
    const QString bloqueado = Textos::Texto_Comun(6, QStringLiteral("C"));
    std::optional<qxtest::Bloqueo> bloqueo;
    bloqueo.emplace(p.v->estado().baseWQ());
    QVERIFY(bloqueo->ok);
    MensajesPrueba::alMostrarse([&](const MensajesPrueba::Mostrado &m) {
        if (alPreguntar && m.titulo == bloqueado)
            bloqueo->soltar();
    });
    p.e.msg().limpiar();
    p.e.msg().responder({clsMensaje::Cancelar, clsMensaje::Cancelar});
    // What the wait was for, asked about and answered; then the file let go of and the list or the
    // window read with a click.
    const auto esperado = [&](bool leido) {
        MensajesPrueba::alMostrarse({});
        QVERIFY(p.e.msg().cuenta() > 0);
        for (const auto &m : p.e.msg().mostrados())
            QCOMPARE(m.titulo, bloqueado);
        if (!alPreguntar)
            QVERIFY(!leido);
        bloqueo.reset();
        p.e.msg().limpiar();
    };
    if (solicitud) {
        p.proyectos([&](qxtest::Usuario &d) {
            esperado(d.w<QPushButton>("Boton(1)")->isEnabled());
            if (!d.w<QPushButton>("Boton(1)")->isEnabled())
                d.click("Etiqueta(2)");
            QVERIFY(d.w<QPushButton>("Boton(1)")->isEnabled());
            if (accion == u"borrar") {
                p.e.msg().responder({clsMensaje::Si, clsMensaje::Si});
                d.click("Boton(2)");
                QVERIFY(d.w<QPushButton>("Boton(0)")->isEnabled()); // none left: a new one may be begun
                d.click("Boton(3)");
            } else {
                d.click("Boton(1)");
            }
        });
        QCOMPARE(p.numeroPagina(), accion == u"borrar" ? 0 : 1);
        if (accion == u"borrar")
            QCOMPARE(p.filas(QStringLiteral("DBQXWQPR")) + p.filas(QStringLiteral("DBQXWQOD")), 0);
        else
            QCOMPARE(qxtest::Cambios(antes, qxtest::Foto(p.e, QStringLiteral("BASWQ"), kTablas)), QStringList());
    } else {
        p.u.click("Boton(1)");
        QCOMPARE(p.numeroPagina(), 5);
        p.pestana(2);
        GridEX *g = p.u.w<GridEX>("GridOD");
        esperado(g->leida());
        p.u.click("GridOD");
        QVERIFY(g->leida());
        QCOMPARE(g->filas(), 2);
        QCOMPARE(g->buscarFila(9, 2), 2);
        p.u.celda("GridOD", 2, 11);
        QCOMPARE(g->filaActual(), 2);
        if (accion == u"borrar") {
            p.e.msg().responder({clsMensaje::Si, clsMensaje::Si});
            p.u.click("Boton(6)");
            QCOMPARE(p.valor("SELECT group_concat(QXODIDDOC) FROM DBQXWQOD"), QStringLiteral("1"));
            QCOMPARE(Descripciones(g), QStringList{"BALANCE 2003"});
        } else {
            QString mostrado;
            const QStringList dialogos = qxtest::EnCadaDialogo(
                [&] { p.u.click("Boton(5)"); },
                [&](QWidget *d) { mostrado = qxtest::Usuario(d).w<QPlainTextEdit>("QXODDES")->toPlainText(); },
                QStringLiteral("Boton(1)"));
            QCOMPARE(dialogos.size(), 1);
            QCOMPARE(mostrado, QStringLiteral("ESCRITURAS"));
            QCOMPARE(qxtest::Cambios(antes, qxtest::Foto(p.e, QStringLiteral("BASWQ"), kTablas)), QStringList());
        }
    }
    QCOMPARE(Avisos_De_Borrado(p.e), 0);
    QCOMPARE(p.e.errores().count(), 0);
}

void TstOtraCopia::abrirComoEstaGuardado_data()
{
    QTest::addColumn<bool>("solicitud"); // the application from its window; otherwise document 2 from page 5's list
    QTest::addColumn<bool>("retenida");  // another program holds the file as it is opened, the wait answered Cancelar
    QTest::addColumn<bool>("soltada");   // and lets go of it as the question shows
    QTest::newRow("the application, changed where it stands by another copy") << true << false << false;
    QTest::newRow("the application, the file held") << true << true << false;
    QTest::newRow("the application, the file let go of before Cancelar") << true << true << true;
    QTest::newRow("a document, the file held") << false << true << false;
}

// The stored application, its window or page 5's list of other documents shown and read, opened
// (Modificar) after another copy of the program ticked its criterion 5 where it stands: its pages
// show it so. Opened while another program holds the file, the wait answered Cancelar: nothing
// opens, nothing is written or told but the lock, and the window or the list says it could not be
// read (also when the file was let go of as the question showed); once the file is free a click on
// that notice reads it, and it opens as stored.
void TstOtraCopia::abrirComoEstaGuardado()
{
    QFETCH(bool, solicitud);
    QFETCH(bool, retenida);
    QFETCH(bool, soltada);
    std::optional<ProgramaWQ> programa;
    std::optional<EnDocumentos> documentos;
    if (solicitud)
        programa.emplace(Con_Documentos());
    else
        documentos.emplace();
    ProgramaWQ &p = solicitud ? *programa : documentos->p;
    QVERIFY(p.ok);
    if (!solicitud) {
        QVERIFY(documentos->ok);
        p.u.celda("GridOD", documentos->g->buscarFila(9, 2), 11);
    }
    const QStringList antes = qxtest::Foto(p.e, QStringLiteral("BASWQ"), kTablas);
    const QString bloqueado = Textos::Texto_Comun(6, QStringLiteral("C"));
    p.e.msg().limpiar();
    // Modificar (`abrir`) with the file held: nothing opens, only the lock is told, and what could
    // not be read says so (`leido`).
    const auto retenido = [&](const std::function<QStringList()> &abrir, const std::function<bool()> &leido) {
        qxtest::Bloqueo bloqueo(p.v->estado().baseWQ());
        QVERIFY(bloqueo.ok);
        MensajesPrueba::alMostrarse([&](const MensajesPrueba::Mostrado &m) {
            if (soltada && m.titulo == bloqueado)
                bloqueo.soltar();
        });
        p.e.msg().responder({clsMensaje::Cancelar, clsMensaje::Cancelar});
        QCOMPARE(abrir(), QStringList());
        MensajesPrueba::alMostrarse({});
        QVERIFY(p.e.msg().cuenta() > 0);
        for (const auto &m : p.e.msg().mostrados())
            QCOMPARE(m.titulo, bloqueado);
        QVERIFY(!leido());
        p.e.msg().limpiar();
    };
    if (solicitud) {
        p.proyectos([&](qxtest::Usuario &d) {
            if (retenida) {
                retenido(
                    [&] {
                        d.click("Boton(1)");
                        return d.ventana()->isVisible() ? QStringList() : QStringList{QStringLiteral("abierta")};
                    },
                    [&] { return d.w<QPushButton>("Boton(1)")->isEnabled(); });
                QCOMPARE(d.w<QLabel>("Etiqueta(2)")->text(), Textos::Texto_Comun(202, QStringLiteral("C")) + u'\n'
                                                                 + Textos::Texto_Comun(201, QStringLiteral("C")));
                d.click("Etiqueta(2)");
            } else {
                QVERIFY(qxtest::En_Otra_Copia([&] {
                    return p.e.sql(QStringLiteral("BASWQ"), QStringLiteral("UPDATE DBQXWQPR SET QXPRCONS05 = 1"));
                }));
            }
            d.click("Boton(1)");
        });
        QCOMPARE(p.numeroPagina(), 1);
        QVERIFY(p.u.w<QCheckBox>("QXPRCONS02")->isChecked());
        QCOMPARE(p.u.w<QCheckBox>("QXPRCONS05")->isChecked(), !retenida);
    } else {
        GridEX *g = documentos->g;
        const auto abrir = [&](QString *mostrado) {
            return qxtest::EnCadaDialogo(
                [&] { p.u.click("Boton(5)"); },
                [&](QWidget *w) { *mostrado = qxtest::Usuario(w).w<QPlainTextEdit>("QXODDES")->toPlainText(); },
                QStringLiteral("Boton(1)"));
        };
        QString mostrado;
        retenido([&] { return abrir(&mostrado); }, [&] { return g->leida(); });
        p.u.click("GridOD");
        QVERIFY(g->leida());
        p.u.celda("GridOD", g->buscarFila(9, 2), 11);
        QCOMPARE(abrir(&mostrado).size(), 1);
        QCOMPARE(mostrado, QStringLiteral("ESCRITURAS"));
        QCOMPARE(p.numeroPagina(), 5);
    }
    if (retenida)
        QCOMPARE(qxtest::Cambios(antes, qxtest::Foto(p.e, QStringLiteral("BASWQ"), kTablas)), QStringList());
    QCOMPARE(p.e.msg().cuenta(), 0);
    QCOMPARE(p.e.errores().count(), 0);
}

QX_TEST(TstOtraCopia)
#include "tst_otracopia.moc"
