// The application window and the walk through the pages: creating, opening, deleting, moving
// between pages, leaving with and without saving; pages 1, 2 and 4.
#include "apps/centres/tests/ProgramaWQ.h"
#include "platform/testsupport/TestMain.h"
#include "libs/common/Textos.h"
#include "platform/base/Textos.h"
#include "platform/testsupport/Bloqueo.h"
#include "platform/ui/clsMensaje.h"
#include "platform/testsupport/OtraCopia.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

using ModUtil::Carga_Texto;
using wqtest::ProgramaWQ;

class TstSolicitud : public QObject {
    Q_OBJECT
private slots:
    void sinSolicitud();
    void nuevaSinTipo();
    void nuevaGrabarPagina1_data();
    void nuevaGrabarPagina1();
    void salirSinGrabarNoGuarda();
    void estadoDeLaSolicitud_data();
    void estadoDeLaSolicitud();
    void borrar_data();
    void borrar();
    void anteriorConservaLoEscrito();
    void empresaExistenteSinHecho3();
    void cambioDeHechoNoVaciaHastaGrabar();
    void grabarQuitaLaValidacion_data();
    void grabarQuitaLaValidacion();
    void comentarios();
    void intro_data();
    void intro();
    void grabacionFallidaNoPierdeNada();
    void sinPoderLeer_data();
    void sinPoderLeer();
    void solicitudBorradaPorOtraCopia_data();
    void solicitudBorradaPorOtraCopia();
};

// An entity without an application: only "Nuevo", "Pantalla Principal" and the two options; the
// toolbar is off while the window is open and on again after it.
void TstSolicitud::sinSolicitud()
{
    ProgramaWQ p;
    QVERIFY(p.ok);
    bool visto = false;
    p.proyectos([&](qxtest::Usuario &d) {
        visto = true;
        QVERIFY(!p.barraActiva());
        QVERIFY(d.w<QPushButton>("Boton(0)")->isEnabled());
        QVERIFY(!d.w<QPushButton>("Boton(1)")->isEnabled());
        QVERIFY(!d.w<QPushButton>("Boton(2)")->isEnabled());
        QVERIFY(d.w<QRadioButton>("optDato(0)")->isEnabled());
        QVERIFY(!d.w<QRadioButton>("optDato(0)")->isChecked() && !d.w<QRadioButton>("optDato(1)")->isChecked());
        QVERIFY(d.w<QLabel>("Etiqueta(2)")->isHidden());
        d.click("Boton(3)");
    });
    QVERIFY(visto);
    QVERIFY(p.barraActiva());
    QCOMPARE(p.numeroPagina(), 0);
    // Dismissed by its key, the window gives the toolbar back all the same.
    p.proyectos([](qxtest::Usuario &) { qxtest::Usuario::escape(); });
    QVERIFY(p.barraActiva());
}

void TstSolicitud::nuevaSinTipo()
{
    ProgramaWQ p;
    QVERIFY(p.ok);
    p.proyectos([](qxtest::Usuario &d) {
        d.click("Boton(0)");
        QVERIFY(d.ventana()->isVisible()); // the window stays
        d.click("Boton(3)");
    });
    QCOMPARE(p.textos(), QStringList{Carga_Texto(5001)});
    QCOMPARE(p.e.msg().ultimo().titulo, Carga_Texto(1));
    QCOMPARE(p.e.msg().ultimo().tipo, 1);
    QCOMPARE(p.numeroPagina(), 0);
}

void TstSolicitud::nuevaGrabarPagina1_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::newRow("new company") << "N";
    QTest::newRow("existing company") << "E";
}

// "Nuevo" stores nothing; "Grabar y Salir" on page 1 stores the key, the codes of the settings,
// the company type and the criteria, not validated, as application 1.
void TstSolicitud::nuevaGrabarPagina1()
{
    QFETCH(QString, tipo);
    ProgramaWQ p;
    QVERIFY(p.ok);
    p.nueva(tipo);
    QCOMPARE(p.numeroPagina(), 1);
    QCOMPARE(p.filas("DBQXWQPR"), 0);
    QVERIFY(!p.barraActiva());
    // A page is left only through its buttons: not by the keys that close a child window.
    qxtest::Usuario::tecla(Qt::Key_F4, Qt::ControlModifier);
    QCOMPARE(p.numeroPagina(), 1);
    QCOMPARE(p.u.w<QLabel>("LblProyecto")->text(), Carga_Texto(tipo == u"N" ? 4 : 5));
    QVERIFY(p.u.w<QPushButton>("Boton(2)")->isHidden()); // no "Anterior" on page 1
    for (int i = 1; i <= 6; ++i)
        QVERIFY(!p.u.w<QCheckBox>(QStringLiteral("QXPRCONS0%1").arg(i))->isChecked());
    p.u.click("QXPRCONS02");
    p.u.click("QXPRCONS05");
    p.u.click("Boton(3)");
    QCOMPARE(p.numeroPagina(), 0);
    QVERIFY(p.barraActiva());
    QCOMPARE(p.valor("SELECT QXPRNIF || '|' || QXPRDISCRIMI || '|' || QXPRSERV || QXPRTIPO || QXPRSUBTIPO"
                     " || QXPRANIO || '|' || QXPRIDPRO || '|' || QXPRSITEMP || '|' || QXPRCONS01 || QXPRCONS02"
                     " || QXPRCONS03 || QXPRCONS04 || QXPRCONS05 || QXPRCONS06 || '|' || QXPRVALIDADO"
                     " FROM DBQXWQPR"),
             QStringLiteral(" 12345674|ZZ|412WQ2004|1|%1|010010|0").arg(tipo));
    QCOMPARE(p.textos(), QStringList());
}

// Pages 1 to 3 passed with "Siguiente", then "Salir sin Grabar" on page 4: nothing is stored, and
// the window still shows no application.
void TstSolicitud::salirSinGrabarNoGuarda()
{
    ProgramaWQ p;
    QVERIFY(p.ok);
    p.nueva();
    p.u.click("QXPRCONS01");
    p.u.click("Boton(1)");
    QCOMPARE(p.numeroPagina(), 2);
    QVERIFY(!p.u.w<QPushButton>("Boton(1)")->isEnabled()); // no fact yet
    p.u.click("QXPRHESUBV01");
    QVERIFY(p.u.w<QPushButton>("Boton(1)")->isEnabled());
    p.u.click("Boton(1)");
    QCOMPARE(p.numeroPagina(), 3);
    p.u.escribir("QXPR51WQN", "WUQUEN");
    p.u.click("Boton(1)");
    QCOMPARE(p.numeroPagina(), 4);
    QVERIFY(!p.barraActiva());
    p.u.click("Boton(0)");
    QCOMPARE(p.numeroPagina(), 0);
    QVERIFY(p.barraActiva());
    QCOMPARE(p.filas("DBQXWQPR"), 0);
    p.proyectos([](qxtest::Usuario &d) {
        QVERIFY(d.w<QPushButton>("Boton(0)")->isEnabled());
        QVERIFY(d.w<QLabel>("Etiqueta(2)")->isHidden());
        d.click("Boton(3)");
    });
}

void TstSolicitud::estadoDeLaSolicitud_data()
{
    QTest::addColumn<bool>("validada");
    QTest::newRow("not validated") << false;
    QTest::newRow("validated") << true;
}

// A stored application: its state in upper case, green or red; the stored type shown, locked.
void TstSolicitud::estadoDeLaSolicitud()
{
    QFETCH(bool, validada);
    ProgramaWQ p(wqtest::Solicitud(1, validada));
    QVERIFY(p.ok);
    p.proyectos([&](qxtest::Usuario &d) {
        auto *estado = d.w<QLabel>("Etiqueta(2)");
        QVERIFY(!estado->isHidden());
        QCOMPARE(estado->text(), Carga_Texto(validada ? 75 : 76).toUpper());
        QVERIFY(estado->styleSheet().contains(validada ? QStringLiteral("#008000") : QStringLiteral("#FF0000")));
        QVERIFY(!d.w<QPushButton>("Boton(0)")->isEnabled());
        QVERIFY(d.w<QPushButton>("Boton(1)")->isEnabled());
        QVERIFY(d.w<QPushButton>("Boton(2)")->isEnabled());
        QVERIFY(d.w<QRadioButton>("optDato(0)")->isChecked());
        QVERIFY(!d.w<QRadioButton>("optDato(0)")->isEnabled() && !d.w<QRadioButton>("optDato(1)")->isEnabled());
        d.click("Boton(1)");
    });
    QCOMPARE(p.numeroPagina(), 1);
    QVERIFY(p.u.w<QCheckBox>("QXPRCONS02")->isChecked());
    QVERIFY(!p.u.w<QCheckBox>("QXPRCONS01")->isChecked());
    p.u.click("Boton(0)");
}

void TstSolicitud::borrar_data()
{
    QTest::addColumn<QList<int>>("respuestas");
    QTest::addColumn<bool>("borrada");
    QTest::newRow("yes, yes") << QList<int>{3, 3} << true;
    QTest::newRow("no") << QList<int>{4} << false;
    QTest::newRow("yes, no") << QList<int>{3, 4} << false;
}

// Two questions; the application goes with its other documents, the window stays open and a new
// application can be made at once, numbered 1 again and listing no document of the old one.
void TstSolicitud::borrar()
{
    QFETCH(QList<int>, respuestas);
    QFETCH(bool, borrada);
    ProgramaWQ p(wqtest::Solicitud(1) + QStringLiteral(
        "INSERT INTO DBQXWQOD VALUES (' 12345674', 'ZZ', '4', '12', 'WQ', '2004', 0, 1, 1, 1, 'ESCRITURAS');"
        "INSERT INTO DBQXWQOD VALUES (' 12345674', 'ZB', '4', '12', 'WQ', '2004', 0, 1, 1, 1, 'OTRA ENTIDAD');"));
    QVERIFY(p.ok);
    for (int r : respuestas)
        p.e.msg().responder(r);
    p.proyectos([&](qxtest::Usuario &d) {
        d.click("Boton(2)");
        QVERIFY(d.ventana()->isVisible());
        QCOMPARE(d.w<QPushButton>("Boton(0)")->isEnabled(), borrada);
        QCOMPARE(d.w<QLabel>("Etiqueta(2)")->isHidden(), borrada);
        if (borrada) {
            d.click("optDato(1)");
            d.click("Boton(0)");
        } else {
            d.click("Boton(3)");
        }
    });
    QStringList preguntas{Carga_Texto(5002)};
    if (respuestas.size() > 1)
        preguntas << Carga_Texto(5003);
    QCOMPARE(p.textos(), preguntas);
    QCOMPARE(p.filas("DBQXWQPR"), borrada ? 0 : 1);
    QCOMPARE(p.filas("DBQXWQOD"), borrada ? 1 : 2); // the other entity's document stays
    if (!borrada)
        return;
    QCOMPARE(p.numeroPagina(), 1);
    QCOMPARE(p.v->estado().gtProyecto.QXPRSITEMP, QStringLiteral("E"));
    QCOMPARE(p.v->estado().gtProyecto.QXPRIDPRO, 1);
    p.u.click("Boton(0)");
}

// "Anterior" keeps what was entered: going back and forward shows it again.
void TstSolicitud::anteriorConservaLoEscrito()
{
    ProgramaWQ p;
    QVERIFY(p.ok);
    p.nueva();
    p.u.click("QXPRCONS03");
    p.u.click("Boton(1)");
    p.u.click("QXPRHESUBV02");
    p.u.click("Boton(2)");
    QCOMPARE(p.numeroPagina(), 1);
    QVERIFY(p.u.w<QCheckBox>("QXPRCONS03")->isChecked());
    p.u.click("Boton(1)");
    QVERIFY(p.u.w<QRadioButton>("QXPRHESUBV02")->isChecked());
    QVERIFY(p.u.w<QPushButton>("Boton(1)")->isEnabled());
    p.u.click("Boton(1)");
    p.u.escribir("QXPR52WQN", "WUQUEN ERLEIBIDE");
    p.u.click("Boton(1)");
    p.u.escribir("QXPRCOMEN", "lehen lerroa\nbigarren lerroa");
    p.u.click("Boton(1)");
    QCOMPARE(p.numeroPagina(), 5);
    p.u.click("Boton(2)");
    QCOMPARE(p.u.w<QPlainTextEdit>("QXPRCOMEN")->toPlainText(), QStringLiteral("lehen lerroa\nbigarren lerroa"));
    p.u.click("Boton(2)");
    QCOMPARE(p.u.texto("QXPR52WQN"), QStringLiteral("WUQUEN ERLEIBIDE"));
    QCOMPARE(p.filas("DBQXWQPR"), 0);
    p.u.click("Boton(0)");
}

// An existing company cannot choose the third fact: option and label greyed.
void TstSolicitud::empresaExistenteSinHecho3()
{
    for (const QString &tipo : {QStringLiteral("E"), QStringLiteral("N")}) {
        ProgramaWQ p;
        QVERIFY(p.ok);
        p.nueva(tipo);
        p.u.click("Boton(1)");
        QCOMPARE(p.u.w<QRadioButton>("QXPRHESUBV03")->isEnabled(), tipo == u"N");
        QCOMPARE(p.u.w<QLabel>("Etiqueta(3)")->isEnabled(), tipo == u"N");
        QVERIFY(p.u.w<QRadioButton>("QXPRHESUBV01")->isEnabled());
        if (tipo == u"E") {
            // The greyed option cannot be chosen.
            QVERIFY(qxtest::Usuario::Inalcanzable(p.u.w("QXPRHESUBV03")).contains(QStringLiteral("disabled")));
            QVERIFY(!p.u.w<QPushButton>("Boton(1)")->isEnabled());
        }
        // "Grabar y Salir" without a fact stores the application, not validated.
        p.u.click("Boton(3)");
        QCOMPARE(p.valor("SELECT QXPRSITEMP || QXPRHESUBV01 || QXPRHESUBV02 || QXPRHESUBV03 || QXPRVALIDADO"
                         " FROM DBQXWQPR"),
                 tipo + QStringLiteral("0000"));
    }
}

// Fact 2 chosen on an application stored with fact 1 empties nothing until it is stored: going
// back to fact 1 in the same pass still shows its data. Stored, the fact-1 data and documents
// are empty, the fact-2 and comment data stay.
void TstSolicitud::cambioDeHechoNoVaciaHastaGrabar()
{
    ProgramaWQ p(wqtest::Solicitud(1));
    QVERIFY(p.ok);
    p.modificar();
    p.u.click("Boton(1)");
    QVERIFY(p.u.w<QRadioButton>("QXPRHESUBV01")->isChecked());
    QVERIFY(p.u.w<QPushButton>("Boton(1)")->isEnabled());
    p.u.click("QXPRHESUBV02");
    p.u.click("Boton(1)");
    QVERIFY(p.u.w("Frame(1)")->isVisibleTo(p.pagina()));
    QVERIFY(!p.u.w("Frame(0)")->isVisibleTo(p.pagina()));
    QCOMPARE(p.u.texto("QXPR52WQN"), QStringLiteral("WUQUEN ERLEIBIDE"));
    QCOMPARE(p.v->estado().gtProyecto.QXPR51WQN, QStringLiteral("WUQUEN ARRIGORRIA"));
    p.u.click("Boton(2)");
    p.u.click("QXPRHESUBV01");
    p.u.click("Boton(1)");
    QCOMPARE(p.u.texto("QXPR51WQN"), QStringLiteral("WUQUEN ARRIGORRIA"));
    QCOMPARE(p.u.texto("QXPR51SUP"), QStringLiteral("120"));
    QCOMPARE(p.u.texto("QXPR51VOL"), QStringLiteral("250.000"));
    QCOMPARE(p.u.texto("QXPR51IMF"), QStringLiteral("3.000,5"));
    QCOMPARE(p.u.texto("QXPR51FFC"), QStringLiteral("15/03/2004"));
    QCOMPARE(p.filas("DBQXWQPR WHERE QXPR51WQN = 'WUQUEN ARRIGORRIA' AND QXPR52WQN <> ''"), 1);
    p.u.click("Boton(2)");
    p.u.click("QXPRHESUBV02");
    p.u.click("Boton(3)");
    QCOMPARE(p.valor("SELECT QXPRHESUBV01 || QXPRHESUBV02 || QXPRHESUBV03 || '|' || ifnull(QXPR51WQN, 'nulo')"
                     " || '|' || QXPR51SUP || QXPR51IMF || '|' || ifnull(QXPR51FFC, 'nulo') || '|' || QXPRDOC21"
                     " || QXPRDOC22 || QXPRDOC23 || '|' || QXPR52WQN || '|' || QXPRDOC24 || '|'"
                     " || ifnull(QXPR53DIR, 'nulo') || QXPR53IFA || QXPRDOC28 || '|' || QXPRDOC11 || '|' || QXPRCOMEN"
                     " FROM DBQXWQPR"),
             QStringLiteral("010||0.00.0|nulo|000|WUQUEN ERLEIBIDE|1|0.00|1|Hau oharra da"));
}

void TstSolicitud::grabarQuitaLaValidacion_data()
{
    QTest::addColumn<int>("pagina");
    for (int k = 1; k <= 5; ++k)
        QTest::newRow(qPrintable(QStringLiteral("page %1").arg(k))) << k;
}

// A validated application saved again with "Grabar y Salir" from any page is stored not
// validated; "Salir sin Grabar" leaves it validated.
void TstSolicitud::grabarQuitaLaValidacion()
{
    QFETCH(int, pagina);
    ProgramaWQ p(wqtest::Solicitud(1, true));
    QVERIFY(p.ok);
    p.modificar();
    p.hastaPagina(pagina);
    QCOMPARE(p.numeroPagina(), pagina);
    p.u.click("Boton(0)");
    QCOMPARE(p.valor("SELECT QXPRVALIDADO FROM DBQXWQPR"), QStringLiteral("1"));
    p.modificar();
    p.hastaPagina(pagina);
    p.u.click("Boton(3)");
    QCOMPARE(p.numeroPagina(), 0);
    QCOMPARE(p.valor("SELECT QXPRVALIDADO FROM DBQXWQPR"), QStringLiteral("0"));
    QCOMPARE(p.textos(), QStringList());
}

// Comments of several lines and of any length keep their line breaks; "Salir sin Grabar" keeps
// the stored ones.
void TstSolicitud::comentarios()
{
    ProgramaWQ p(wqtest::Solicitud(2));
    QVERIFY(p.ok);
    p.abrirEnPagina(4);
    QCOMPARE(p.u.w<QPlainTextEdit>("QXPRCOMEN")->toPlainText(), QStringLiteral("Hau oharra da"));
    p.u.escribir("QXPRCOMEN", "galduko da");
    p.u.click("Boton(0)");
    QCOMPARE(p.valor("SELECT QXPRCOMEN FROM DBQXWQPR"), QStringLiteral("Hau oharra da"));
    p.abrirEnPagina(4);
    QString luze = QStringLiteral("Lehen lerroa\n'; DROP TABLE DBQXWQPR; --\n");
    while (luze.size() < 70000)
        luze += QStringLiteral("oharrak luze idatzita, ");
    // Pasted over what the box holds.
    wqtest::Copiado(luze);
    p.u.enfocar("QXPRCOMEN");
    qxtest::Usuario::tecla(Qt::Key_A, Qt::ControlModifier);
    qxtest::Usuario::tecla(Qt::Key_V, Qt::ControlModifier);
    p.u.click("Boton(3)");
    QCOMPARE(p.valor("SELECT QXPRCOMEN FROM DBQXWQPR"), luze);
    QCOMPARE(p.valor("SELECT QXPRVALIDADO FROM DBQXWQPR"), QStringLiteral("0"));
}

void TstSolicitud::intro_data()
{
    QTest::addColumn<int>("pagina");
    for (int k = 1; k <= 5; ++k)
        QTest::newRow(qPrintable(QStringLiteral("page %1").arg(k))) << k;
}

// Each page opens with the focus on its own content, never on a button, so an Enter typed before
// anything else neither leaves the page nor throws away what was typed.
void TstSolicitud::intro()
{
    QFETCH(int, pagina);
    ProgramaWQ p(wqtest::Solicitud(1));
    QVERIFY(p.ok);
    p.abrirEnPagina(pagina);
    QCOMPARE(p.numeroPagina(), pagina);
    QWidget *foco = QApplication::focusWidget();
    QVERIFY(foco);
    QVERIFY2(p.pagina()->isAncestorOf(foco) && !qobject_cast<QPushButton *>(foco), qPrintable(foco->objectName()));
    qxtest::Usuario::intro();
    QCOMPARE(p.numeroPagina(), pagina);
    if (pagina == 4) {
        p.u.escribir("QXPRCOMEN", "berria");
        qxtest::Usuario::intro();
        QCOMPARE(p.numeroPagina(), 4);
        QCOMPARE(p.u.texto("QXPRCOMEN"), QStringLiteral("berria\n"));
    }
    p.u.click("Boton(0)");
    QCOMPARE(p.valor("SELECT QXPRCOMEN FROM DBQXWQPR"), QStringLiteral("Hau oharra da"));
}

// A store that fails is told by the library; the page stays with what was typed, and a later
// store keeps it.
void TstSolicitud::grabacionFallidaNoPierdeNada()
{
    ProgramaWQ p;
    QVERIFY(p.ok);
    QVERIFY(p.e.ejecutar(QStringLiteral("BASWQ"),
                         QStringLiteral("CREATE TRIGGER rechazo BEFORE INSERT ON DBQXWQPR BEGIN"
                                        " SELECT RAISE(ABORT, 'disco lleno'); END"),
                         {}));
    p.nueva();
    p.u.click("QXPRCONS04");
    p.u.click("Boton(3)");
    QVERIFY(p.e.errores().count() >= 1);
    QCOMPARE(p.numeroPagina(), 1);
    QVERIFY(!p.barraActiva());
    QVERIFY(p.u.w<QCheckBox>("QXPRCONS04")->isChecked());
    QVERIFY(p.e.ejecutar(QStringLiteral("BASWQ"), QStringLiteral("DROP TRIGGER rechazo"), {}));
    p.u.click("Boton(3)");
    QCOMPARE(p.numeroPagina(), 0);
    QCOMPARE(p.valor("SELECT QXPRCONS04 FROM DBQXWQPR"), QStringLiteral("1"));
}

void TstSolicitud::sinPoderLeer_data()
{
    QTest::addColumn<QString>("letra");
    QTest::addColumn<bool>("intro"); // read again by Enter, not by a click on the notice
    for (const char *letra : {"C", "E"}) {
        QTest::addRow("%s: click", letra) << QString::fromLatin1(letra) << false;
        QTest::addRow("%s: Enter", letra) << QString::fromLatin1(letra) << true;
    }
}

// The application window opened with the database locked and Cancelar answered: it says the
// stored application could not be read and how to read it again, and offers no new one, no
// opening and no delete (a new one would stand beside the one stored): its buttons and the company
// type options, captions included, are off. A click on the notice, or Enter, reads it again:
// asking again while the file is held, then, with the file free, showing the application.
void TstSolicitud::sinPoderLeer()
{
    QFETCH(QString, letra);
    QFETCH(bool, intro);
    ProgramaWQ p(wqtest::Solicitud(1, true), letra);
    QVERIFY(p.ok);
    p.e.msg().limpiar();
    auto bloqueo = std::make_unique<qxtest::Bloqueo>(p.e.carpeta().base(QStringLiteral("BASWQ")));
    QVERIFY(bloqueo->ok);
    p.e.msg().responder(clsMensaje::Cancelar);
    const QStringList apagados{"Boton(0)", "Boton(1)", "Boton(2)", "optDato(0)", "optDato(1)",
                               "Etiqueta(0)", "Etiqueta(1)", "Etiqueta(3)"};
    const auto releer = [intro](qxtest::Usuario &d) {
        if (intro) {
            QCOMPARE(qxtest::Usuario::enfocado(), QStringLiteral("Etiqueta(2)"));
            qxtest::Usuario::intro();
        } else {
            d.click("Etiqueta(2)");
        }
    };
    p.proyectos([&](qxtest::Usuario &d) {
        QCOMPARE(p.e.msg().cuenta(), 1);
        QCOMPARE(p.e.msg().ultimo().titulo, Textos::Texto_Comun(6, letra));
        QCOMPARE(d.w<QLabel>("Etiqueta(2)")->text(),
                 Textos::Texto_Comun(202, letra) + u'\n' + Textos::Texto_Comun(201, letra));
        for (const QString &c : apagados)
            QVERIFY2(!d.w(c)->isEnabled(), qPrintable(c));
        // Read again while the file is still held: asked again, still unread.
        p.e.msg().responder(clsMensaje::Cancelar);
        releer(d);
        QCOMPARE(p.e.msg().cuenta(), 2);
        QCOMPARE(p.e.msg().ultimo().titulo, Textos::Texto_Comun(6, letra));
        for (const QString &c : apagados)
            QVERIFY2(!d.w(c)->isEnabled(), qPrintable(c));
        QVERIFY(d.ventana()->isVisible());
        // With the file free: the stored application, validated, ready to open.
        bloqueo.reset();
        releer(d);
        QCOMPARE(d.w<QLabel>("Etiqueta(2)")->text(), Carga_Texto(75).toUpper());
        QVERIFY(!d.w<QPushButton>("Boton(0)")->isEnabled());
        QVERIFY(d.w<QPushButton>("Boton(1)")->isEnabled() && d.w<QPushButton>("Boton(2)")->isEnabled());
        QVERIFY(d.w<QRadioButton>("optDato(0)")->isChecked());
        QVERIFY(!d.w<QRadioButton>("optDato(0)")->isEnabled());
        QVERIFY(d.w("Etiqueta(0)")->isEnabled());
        d.click("Boton(1)");
    });
    QCOMPARE(p.numeroPagina(), 1);
    QVERIFY(p.u.w<QCheckBox>("QXPRCONS02")->isChecked());
    QCOMPARE(p.e.msg().cuenta(), 2);
    p.u.click("Boton(0)");
}

void TstSolicitud::solicitudBorradaPorOtraCopia_data()
{
    QTest::addColumn<int>("pagina");
    QTest::addColumn<QString>("boton");
    QTest::newRow("save and exit, page 1") << 1 << "Boton(3)";
    QTest::newRow("validate, save and exit, page 5") << 5 << "Boton(1)";
}

// The stored application deleted with its documents by another copy of the program while its
// pages were open: neither "Grabar y Salir" nor the validation's store stores it again. The user
// is told once and the page stays; "Salir sin Grabar" then leaves it, and the application window
// reads anew that there is none.
void TstSolicitud::solicitudBorradaPorOtraCopia()
{
    QFETCH(int, pagina);
    QFETCH(QString, boton);
    ProgramaWQ p(wqtest::Solicitud(1, true));
    QVERIFY(p.ok);
    p.modificar();
    p.hastaPagina(pagina);
    QCOMPARE(p.numeroPagina(), pagina);
    qxtest::Grabar_Lo_Borrado(
        p.e,
        [&] { return p.e.sql(QStringLiteral("BASWQ"), QStringLiteral("DELETE FROM DBQXWQOD; DELETE FROM DBQXWQPR;")); },
        [&] { p.u.click(boton); });
    QCOMPARE(p.numeroPagina(), pagina);
    QVERIFY(!p.barraActiva());
    QCOMPARE(p.filas(QStringLiteral("DBQXWQPR")), 0);
    p.e.msg().limpiar();
    p.u.click(QStringLiteral("Boton(0)"));
    QCOMPARE(p.numeroPagina(), 0);
    QVERIFY(p.barraActiva());
    p.proyectos([&](qxtest::Usuario &d) {
        QVERIFY(!d.w<QLabel>("Etiqueta(2)")->isVisible());
        QVERIFY(d.w<QPushButton>("Boton(0)")->isEnabled());
        QVERIFY(!d.w<QPushButton>("Boton(1)")->isEnabled());
        d.click("Boton(3)");
    });
    QCOMPARE(p.e.msg().cuenta(), 0);
    QCOMPARE(p.filas(QStringLiteral("DBQXWQPR")), 0);
}

QX_TEST(TstSolicitud)
#include "tst_solicitud.moc"
