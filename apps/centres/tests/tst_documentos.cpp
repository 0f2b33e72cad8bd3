// Page 5: the documents of the criteria and of the chosen fact, the other documents and their
// dialog, the validation; the draft print; an application made from start to end.
#include "apps/centres/tests/ProgramaWQ.h"
#include "platform/testsupport/Bloqueo.h"
#include "platform/testsupport/OtraCopia.h"
#include "platform/testsupport/TestMain.h"
#include "platform/testsupport/VueltaALista.h"
#include "platform/testsupport/AvisoImpresos.h"
#include "libs/common/Textos.h"
#include "platform/base/Textos.h"
#include "platform/testsupport/PdfText.h"
#include "platform/testsupport/TextosLargos.h"
#include "platform/ui/BarraQK2.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/clsMensaje.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using ModUtil::Carga_Texto;
using wqtest::Descripciones;
using wqtest::Foco;
using wqtest::ProgramaWQ;

namespace {

// Types a description in the open other-document dialog and accepts it.
void Describir(qxtest::Usuario &d, const QString &texto)
{
    d.escribir("QXODDES", texto);
    QCOMPARE(d.texto("QXODDES"), texto);
    d.click("Boton(0)");
    QVERIFY(!d.ventana()->isVisible());
}

} // namespace

class TstDocumentos : public QObject {
    Q_OBJECT
private slots:
    void documentosDelHecho_data();
    void documentosDelHecho();
    void otrosDocumentos();
    void primerDocumentoGrabaLaSolicitud();
    void descripcionObligatoriaYLimitada();
    void borrarDocumentos();
    void documentoBorradoPorOtraCopia();
    void validar_data();
    void validar();
    void validarCorregirAhora();
    void imprimir();
    void imprimirFalla();
    void textosLargosEnteros_data();
    void textosLargosEnteros();
    void deComienzoAFin();
    void documentoQueNoSeGraba_data();
    void documentoQueNoSeGraba();
    void focoTrasDialogo_data();
    void focoTrasDialogo();
    void listaTrasElDialogo_data();
    void listaTrasElDialogo();
};

void TstDocumentos::documentosDelHecho_data()
{
    QTest::addColumn<int>("hecho");
    QTest::newRow("fact 1") << 1;
    QTest::newRow("fact 2") << 2;
    QTest::newRow("fact 3") << 3;
}

// Only the documents of the chosen fact show; the page opens on the first tab, with "Nuevo"
// always there and the other two list buttons off for an empty list; the flags go through as
// they are.
void TstDocumentos::documentosDelHecho()
{
    QFETCH(int, hecho);
    ProgramaWQ p(wqtest::Solicitud(hecho));
    QVERIFY(p.ok);
    p.abrirEnPagina(5);
    QCOMPARE(p.numeroPagina(), 5);
    QCOMPARE(p.u.w<QTabWidget>("Pestanas")->currentIndex(), 0);
    for (int f = 0; f < 3; ++f)
        QCOMPARE(p.u.w(QStringLiteral("Frame(%1)").arg(f))->isHidden(), f != hecho - 1);
    const int primera = hecho == 1 ? 5 : hecho == 2 ? 8 : 12;
    QCOMPARE(p.u.w<QLabel>(QStringLiteral("Etiqueta(%1)").arg(primera))->text(),
             QStringLiteral("• ") + Carga_Texto(56 + primera));
    QVERIFY(p.u.w<QCheckBox>("QXPRDOC11")->isChecked());
    QVERIFY(p.u.w<QCheckBox>("QXPRDOC11")->isHidden());
    QVERIFY(p.u.w<QPushButton>("Boton(4)")->isEnabled());
    QVERIFY(!p.u.w<QPushButton>("Boton(5)")->isEnabled());
    QVERIFY(!p.u.w<QPushButton>("Boton(6)")->isEnabled());
    QCOMPARE(p.u.w<QPushButton>("Boton(4)")->text(), QStringLiteral("Nuevo"));
    QCOMPARE(p.u.w<QPushButton>("Boton(1)")->text(), Carga_Texto(9012));
    p.u.click("Boton(3)");
    // The chosen fact's document flag and the criteria's stay; the other facts' go.
    const QString esperado = hecho == 1 ? "1|100|0000|000000" : hecho == 2 ? "1|000|1000|000000" : "1|000|0000|100000";
    QCOMPARE(p.valor("SELECT QXPRDOC11 || '|' || QXPRDOC21 || QXPRDOC22 || QXPRDOC23 || '|' || QXPRDOC24"
                     " || QXPRDOC25 || QXPRDOC26 || QXPRDOC27 || '|' || QXPRDOC28 || QXPRDOC29 || QXPRDOC210"
                     " || QXPRDOC211 || QXPRDOC212 || QXPRDOC213 FROM DBQXWQPR"),
             esperado);
}

// Documents are added and changed through the dialog, written at once, listed by description,
// numbered within the application; the edited one is the current row afterwards; they stay
// when the pages are left without saving.
void TstDocumentos::otrosDocumentos()
{
    ProgramaWQ p(wqtest::Solicitud(2));
    QVERIFY(p.ok);
    p.abrirEnPagina(5);
    p.pestana(2);
    auto *grid = p.u.w<GridEX>("GridOD");
    QString subtitulo;
    p.conDialogo("Boton(4)", [&](qxtest::Usuario &d) {
        subtitulo = d.w<BarraQK2>("BarraQK2")->Subtitulo();
        QCOMPARE(d.w<QLineEdit>("QXODIDDOC")->text(), QStringLiteral("1"));
        Describir(d, QStringLiteral("BALANCE 2003"));
    });
    QCOMPARE(subtitulo, Carga_Texto(80));
    p.conDialogo("Boton(4)", [](qxtest::Usuario &d) { Describir(d, QStringLiteral("ALTA IAE")); });
    QCOMPARE(Descripciones(grid), (QStringList{"ALTA IAE", "BALANCE 2003"}));
    QCOMPARE(grid->valor(9).toInt(), 2); // the one just written is current
    QVERIFY(p.u.w<QPushButton>("Boton(5)")->isEnabled());
    QCOMPARE(p.valor("SELECT group_concat(QXODIDDOC || QXODDOC || QXODSERV || QXODTIPO || QXODSUBTIPO"
                     " || QXODANIO || QXODNUMEXP || QXODIDPRO || QXODDES, ',') FROM (SELECT * FROM DBQXWQOD"
                     " ORDER BY QXODIDDOC)"),
             QStringLiteral("11412WQ200401BALANCE 2003,21412WQ200401ALTA IAE"));
    // A cancelled new one writes nothing, and its number is given again.
    p.conDialogo("Boton(4)", [](qxtest::Usuario &d) {
        QCOMPARE(d.w<QLineEdit>("QXODIDDOC")->text(), QStringLiteral("3"));
        d.click("Boton(1)");
    });
    QCOMPARE(p.filas("DBQXWQOD"), 2);
    // Modifying the second row (BALANCE 2003, number 1) changes only its description.
    p.u.celda("GridOD", 2, 11);
    p.conDialogo("Boton(5)", [&](qxtest::Usuario &d) {
        subtitulo = d.w<BarraQK2>("BarraQK2")->Subtitulo();
        QCOMPARE(d.w<QPlainTextEdit>("QXODDES")->toPlainText(), QStringLiteral("BALANCE 2003"));
        Describir(d, QStringLiteral("AAA BALANCE"));
    });
    QCOMPARE(subtitulo, Carga_Texto(81));
    QCOMPARE(Descripciones(grid), (QStringList{"AAA BALANCE", "ALTA IAE"}));
    QCOMPARE(grid->filaActual(), 1);
    QCOMPARE(p.valor("SELECT QXODDES FROM DBQXWQOD WHERE QXODIDDOC = 1"), QStringLiteral("AAA BALANCE"));
    p.u.click("Boton(0)");
    QCOMPARE(p.filas("DBQXWQOD"), 2);
    QCOMPARE(p.valor("SELECT QXPRVALIDADO FROM DBQXWQPR"), QStringLiteral("0"));
}

// The first other document of an application never stored stores the application first (as it
// stands, the other facts emptied); a later "Grabar y Salir" updates that row.
void TstDocumentos::primerDocumentoGrabaLaSolicitud()
{
    ProgramaWQ p;
    QVERIFY(p.ok);
    p.nueva();
    p.u.click("QXPRCONS06");
    p.u.click("Boton(1)");
    p.u.click("QXPRHESUBV01");
    p.hastaPagina(5);
    QCOMPARE(p.filas("DBQXWQPR"), 0);
    p.pestana(2);
    p.conDialogo("Boton(4)", [](qxtest::Usuario &d) { Describir(d, QStringLiteral("ESCRITURAS")); });
    QCOMPARE(p.valor("SELECT QXPRIDPRO || QXPRCONS06 || QXPRHESUBV01 || QXPRVALIDADO FROM DBQXWQPR"),
             QStringLiteral("1110"));
    QCOMPARE(p.valor("SELECT QXODIDPRO || '-' || QXODIDDOC || QXODDES FROM DBQXWQOD"), QStringLiteral("1-1ESCRITURAS"));
    QCOMPARE(p.v->estado().gsModoProyecto, QStringLiteral("MODIFICAR"));
    p.u.click("Boton(2)");
    p.u.escribir("QXPRCOMEN", "geroago");
    p.u.click("Boton(3)");
    QCOMPARE(p.filas("DBQXWQPR"), 1);
    QCOMPARE(p.valor("SELECT QXPRCOMEN FROM DBQXWQPR"), QStringLiteral("geroago"));
    QCOMPARE(p.textos(), QStringList());
}

// An empty description is told (6004 / 5005) and nothing is written; a description of blanks is
// one; the box takes 255 characters, typed or pasted, and a null description opens empty.
void TstDocumentos::descripcionObligatoriaYLimitada()
{
    ProgramaWQ p(wqtest::Solicitud(1) + QStringLiteral(
        "INSERT INTO DBQXWQOD VALUES (' 12345674', 'ZZ', '4', '12', 'WQ', '2004', 0, 1, 4, 1, NULL);"));
    QVERIFY(p.ok);
    p.abrirEnPagina(5);
    p.pestana(2);
    const QString largo(300, QLatin1Char('x'));
    p.conDialogo("Boton(5)", [&](qxtest::Usuario &d) {
        QCOMPARE(d.w<QPlainTextEdit>("QXODDES")->toPlainText(), QString());
        d.click("Boton(0)");
        QVERIFY(d.ventana()->isVisible());
        auto *caja = d.w<QPlainTextEdit>("QXODDES");
        wqtest::Copiado(largo);
        qxtest::Usuario::tecla(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(caja->toPlainText(), QString()); // longer than the box takes: refused whole
        wqtest::Copiado(largo.left(255));
        qxtest::Usuario::tecla(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(caja->toPlainText().size(), 255);
        qxtest::Usuario::teclear("yz");
        QCOMPARE(caja->toPlainText(), QString(255, QLatin1Char('x')));
        d.click("Boton(0)");
    });
    QCOMPARE(p.textos(), QStringList{Carga_Texto(5005)});
    QCOMPARE(p.e.msg().ultimo().titulo, Carga_Texto(6004));
    QCOMPARE(p.valor("SELECT length(QXODDES) || '|' || QXODIDDOC FROM DBQXWQOD"), QStringLiteral("255|4"));
    p.conDialogo("Boton(4)", [](qxtest::Usuario &d) {
        QCOMPARE(d.w<QLineEdit>("QXODIDDOC")->text(), QStringLiteral("5"));
        Describir(d, QStringLiteral("   "));
    });
    QCOMPARE(p.valor("SELECT '[' || QXODDES || ']' FROM DBQXWQOD WHERE QXODIDDOC = 5"), QStringLiteral("[   ]"));
    p.u.click("Boton(0)");
}

// Two questions; a no to either deletes nothing; the list and its buttons follow.
void TstDocumentos::borrarDocumentos()
{
    ProgramaWQ p(wqtest::Solicitud(1) + QStringLiteral(
        "INSERT INTO DBQXWQOD VALUES (' 12345674', 'ZZ', '4', '12', 'WQ', '2004', 0, 1, 1, 1, 'B DOC');"
        "INSERT INTO DBQXWQOD VALUES (' 12345674', 'ZZ', '4', '12', 'WQ', '2004', 0, 1, 2, 1, 'A DOC');"));
    QVERIFY(p.ok);
    p.abrirEnPagina(5);
    p.pestana(2);
    auto *grid = p.u.w<GridEX>("GridOD");
    QCOMPARE(Descripciones(grid), (QStringList{"A DOC", "B DOC"}));
    p.e.msg().responder({clsMensaje::Si, clsMensaje::No});
    p.u.click("Boton(6)");
    QCOMPARE(p.filas("DBQXWQOD"), 2);
    p.u.celda("GridOD", 1, 11);
    p.e.msg().responder({clsMensaje::Si, clsMensaje::Si});
    p.u.click("Boton(6)");
    QCOMPARE(Descripciones(grid), QStringList{"B DOC"});
    QCOMPARE(p.valor("SELECT QXODIDDOC FROM DBQXWQOD"), QStringLiteral("1"));
    p.e.msg().responder({clsMensaje::Si, clsMensaje::Si});
    p.u.click("Boton(6)");
    QCOMPARE(grid->filas(), 0);
    QVERIFY(!p.u.w<QPushButton>("Boton(5)")->isEnabled());
    QVERIFY(!p.u.w<QPushButton>("Boton(6)")->isEnabled());
    QCOMPARE(p.textos(), (QStringList{Carga_Texto(5002), Carga_Texto(5003), Carga_Texto(5002), Carga_Texto(5003),
                                      Carga_Texto(5002), Carga_Texto(5003)}));
    QCOMPARE(p.e.msg().ultimo().titulo, Carga_Texto(1));
    // With every document gone, a new one is number 1 again.
    p.conDialogo("Boton(4)", [](qxtest::Usuario &d) {
        QCOMPARE(d.w<QLineEdit>("QXODIDDOC")->text(), QStringLiteral("1"));
        d.click("Boton(1)");
    });
    p.u.click("Boton(0)");
}

// A document another copy of the program deleted meanwhile: changing it stores nothing and is
// told by the common notice of a record deleted, the dialog staying with what was typed; deleting
// it is told by the notice that nothing was deleted.
void TstDocumentos::documentoBorradoPorOtraCopia()
{
    ProgramaWQ p(wqtest::Solicitud(1) + QStringLiteral(
        "INSERT INTO DBQXWQOD VALUES (' 12345674', 'ZZ', '4', '12', 'WQ', '2004', 0, 1, 1, 1, 'B DOC');"
        "INSERT INTO DBQXWQOD VALUES (' 12345674', 'ZZ', '4', '12', 'WQ', '2004', 0, 1, 2, 1, 'A DOC');"));
    QVERIFY(p.ok);
    p.abrirEnPagina(5);
    p.pestana(2);
    p.u.celda("GridOD", 1, 11);
    bool abierto = false;
    p.conDialogo("Boton(5)", [&](qxtest::Usuario &d) {
        d.escribir("QXODDES", "A DOC CAMBIADO");
        qxtest::Grabar_Lo_Borrado(
            p.e,
            [&] { return p.e.sql(QStringLiteral("BASWQ"), QStringLiteral("DELETE FROM DBQXWQOD WHERE QXODIDDOC = 2")); },
            [&] { d.click("Boton(0)"); });
        abierto = d.ventana()->isVisible();
        QCOMPARE(d.texto("QXODDES"), QStringLiteral("A DOC CAMBIADO"));
    });
    QVERIFY(abierto);
    QCOMPARE(p.e.errores().count(), 0);
    QCOMPARE(p.filas("DBQXWQOD"), 1);
    QCOMPARE(p.valor("SELECT QXODDES FROM DBQXWQOD"), QStringLiteral("B DOC"));
    // Another copy deletes the one left while the list shows it: deleting it is told the same way,
    // and the list shows what is stored.
    p.u.celda("GridOD", 1, 11);
    p.e.msg().responder({clsMensaje::Si, clsMensaje::Si});
    QVERIFY(qxtest::En_Otra_Copia(
        [&] { return p.e.sql(QStringLiteral("BASWQ"), QStringLiteral("DELETE FROM DBQXWQOD WHERE QXODIDDOC = 1")); }));
    const int antes = p.e.msg().cuenta();
    p.u.click("Boton(6)");
    qxtest::Borrado_Avisado(p.e, antes, QStringLiteral("C"), 42);
    QCOMPARE(p.u.w<GridEX>("GridOD")->filas(), 0);
    QVERIFY(!p.u.w<QPushButton>("Boton(6)")->isEnabled());
    p.u.click("Boton(0)");
}

void TstDocumentos::validar_data()
{
    QTest::addColumn<int>("hecho");
    QTest::addColumn<QString>("cambio");   // statement on the stored application
    QTest::addColumn<QString>("campo");    // field reported; "" when valid
    QTest::addColumn<int>("titulo");
    QTest::addColumn<int>("texto");
    QTest::newRow("5.1 complete") << 1 << "" << "" << 0 << 0;
    QTest::newRow("5.1 surface 0") << 1 << "QXPR51SUP = 0" << "QXPR51SUP" << 6005 << 5005;
    QTest::newRow("5.2 empty address") << 2 << "QXPR52DIR = ''" << "QXPR52DIR" << 6005 << 5005;
    QTest::newRow("5.3 workers 0") << 3 << "QXPR53TRA = 0" << "QXPR53TRA" << 6004 << 5005;
    QTest::newRow("5.3 rent 0, works 100") << 3 << "QXPR53IFA = 0, QXPR53IFO = 100" << "" << 0 << 0;
    QTest::newRow("5.3 both 0") << 3 << "QXPR53IFA = 0, QXPR53IFO = 0" << "QXPR53IFA" << 6005 << 5014;
    QTest::newRow("5.1 blanks") << 1 << "QXPR51WQN = '  '" << "" << 0 << 0;
}

// "Validar, Grabar y Salir": a complete application is stored validated with the other facts
// emptied; a failing one is told, the question is answered no: page 5 stays and nothing is stored.
void TstDocumentos::validar()
{
    QFETCH(int, hecho);
    QFETCH(QString, cambio);
    QFETCH(QString, campo);
    QFETCH(int, titulo);
    QFETCH(int, texto);
    ProgramaWQ p(wqtest::Solicitud(hecho) + (cambio.isEmpty() ? QString() : "UPDATE DBQXWQPR SET " + cambio + ";"));
    QVERIFY(p.ok);
    p.abrirEnPagina(5);
    p.e.msg().responder({clsMensaje::Aceptar, clsMensaje::No});
    p.u.click("Boton(1)");
    if (campo.isEmpty()) {
        QCOMPARE(p.textos(), QStringList());
        QCOMPARE(p.numeroPagina(), 0);
        QVERIFY(p.barraActiva());
        QCOMPARE(p.valor("SELECT QXPRVALIDADO FROM DBQXWQPR"), QStringLiteral("1"));
        // Only the chosen fact keeps data.
        const int otros = p.e.cuenta(QStringLiteral("BASWQ"),
                                     QStringLiteral("SELECT (ifnull(QXPR51WQN, '') <> '') + (ifnull(QXPR52WQN, '') <> '')"
                                                    " + (ifnull(QXPR53DIR, '') <> '') FROM DBQXWQPR"));
        QCOMPARE(otros, 1);
        return;
    }
    QCOMPARE(p.textos(), (QStringList{Carga_Texto(texto), Carga_Texto(5200)}));
    QCOMPARE(p.e.msg().mostrados().at(0).titulo, Carga_Texto(titulo));
    QCOMPARE(p.e.msg().mostrados().at(1).titulo, Carga_Texto(6005));
    QCOMPARE(p.e.msg().mostrados().at(1).botones, int(clsMensaje::SiNo));
    QCOMPARE(p.numeroPagina(), 5);
    QCOMPARE(p.valor("SELECT QXPRVALIDADO || QXPR51WQN || QXPR52WQN FROM DBQXWQPR"),
             QStringLiteral("0WUQUEN ARRIGORRIAWUQUEN ERLEIBIDE"));
    p.u.click("Boton(0)");
}

// Answered yes, the failing field is shown on page 3 with the focus, after the page's own first
// box had it; after correcting it the next failure is the next field.
void TstDocumentos::validarCorregirAhora()
{
    ProgramaWQ p(wqtest::Solicitud(1) + QStringLiteral("UPDATE DBQXWQPR SET QXPR51SUP = 0, QXPR51IMF = 0;"));
    QVERIFY(p.ok);
    p.abrirEnPagina(5);
    p.e.msg().responder({clsMensaje::Aceptar, clsMensaje::Si});
    p.u.click("Boton(1)");
    QCOMPARE(p.numeroPagina(), 3);
    QTRY_COMPARE(Foco(), QStringLiteral("QXPR51SUP"));
    QCOMPARE(p.valor("SELECT QXPRVALIDADO || QXPR51SUP FROM DBQXWQPR"), QStringLiteral("00.0"));
    p.u.escribir("QXPR51SUP", "95");
    p.hastaPagina(5);
    p.e.msg().limpiar();
    p.e.msg().responder({clsMensaje::Aceptar, clsMensaje::Si});
    p.u.click("Boton(1)");
    QCOMPARE(p.numeroPagina(), 3);
    QTRY_COMPARE(Foco(), QStringLiteral("QXPR51IMF"));
    QCOMPARE(p.textos(), (QStringList{Carga_Texto(5005), Carga_Texto(5200)}));
    p.u.escribir("QXPR51IMF", "100");
    p.hastaPagina(5);
    p.u.click("Boton(1)");
    QCOMPARE(p.numeroPagina(), 0);
    QCOMPARE(p.valor("SELECT QXPRVALIDADO || '|' || QXPR51SUP || '|' || QXPR51IMF FROM DBQXWQPR"),
             QStringLiteral("1|95.0|100.0"));
}

// The draft: the template of the programme, the business-centre and general databases, the
// documents subreport on the business-centre one, the draft mark and the entity's selection.
void TstDocumentos::imprimir()
{
    ProgramaWQ p(wqtest::Solicitud(1, true) + QStringLiteral(
        "INSERT INTO DBQXWQOD VALUES (' 12345674', 'ZZ', '4', '12', 'WQ', '2004', 0, 1, 1, 1, 'ESCRITURAS');"));
    QVERIFY(p.ok);
    p.barra(QStringLiteral("IMPRIMIR"));
    QCOMPARE(p.e.impresiones().jobs.size(), 1);
    const report::PrintJob &job = p.e.impresiones().jobs.first();
    QCOMPARE(job.result, 0);
    // Without a printer the user is told where the draft went.
    QCOMPARE(qxtest::Avisos_De_Impresion(p.e.msg()), QList<QStringList>{{job.outputFile}});
    QCOMPARE(p.e.msg().cuenta(), 1);
    QCOMPARE(job.reportName(), QStringLiteral("WUQEN"));
    QCOMPARE(job.dataFiles.value(0), p.e.carpeta().base(QStringLiteral("BASWQ")));
    QCOMPARE(job.dataFiles.value(1), p.e.carpeta().base(QStringLiteral("BASGEN")));
    QCOMPARE(job.subreportDataFiles.value(QStringLiteral("Documentos")).value(0),
             p.e.carpeta().base(QStringLiteral("BASWQ")));
    QVERIFY(job.subreportDataFiles.value(QStringLiteral("Entidad")).isEmpty());
    QCOMPARE(job.formula(QStringLiteral("Borrador")), QStringLiteral("1"));
    QCOMPARE(job.destination, 1);
    QVERIFY(job.selectionFormula.contains(QStringLiteral("' 12345674'")));
    const QString texto = qxtest::pdfText(job.outputFile);
    for (const char *visto : {"BORRADOR", "Talleres Ondarra", "WUQUEN ARRIGORRIA", "ESCRITURAS"})
        QVERIFY2(texto.contains(QLatin1String(visto), Qt::CaseInsensitive), visto);
    QVERIFY(p.barraActiva());
}

// Every text of an application at its longest, as its boxes store it (the centres' names 150
// characters, the modules and addresses 50 and 100, the comments with no limit, here 4.000, the
// other documents' descriptions 255), and the entity's name and representative at theirs: the
// draft shows each whole, every word in order, and the running header of every page the entity's
// whole name and the application; for each fact, whose data are the ones printed.
void TstDocumentos::textosLargosEnteros_data()
{
    QTest::addColumn<int>("hecho");
    QTest::addColumn<QStringList>("columnas");
    QTest::newRow("rent") << 1 << QStringList{"QXPR51WQN:150", "QXPR51NMO:50"};
    QTest::newRow("move") << 2 << QStringList{"QXPR52WQN:150", "QXPR52NMO:50", "QXPR52DIR:100"};
    QTest::newRow("own premises") << 3 << QStringList{"QXPR53DIR:100"};
}

void TstDocumentos::textosLargosEnteros()
{
    QFETCH(int, hecho);
    QFETCH(QStringList, columnas);
    ProgramaWQ p(wqtest::Solicitud(hecho) + QStringLiteral(
                     "INSERT INTO DBQXWQOD VALUES (' 12345674', 'ZZ', '4', '12', 'WQ', '2004', 0, 1, 1, 1, ''),"
                     " (' 12345674', 'ZZ', '4', '12', 'WQ', '2004', 0, 1, 2, 0, '');"),
                 {}, QStringLiteral("INSERT INTO DBQXRELE VALUES (' 12345674', 'ZZ', '', '12345678', 'Z');"));
    QVERIFY(p.ok);
    qxtest::TextosLargos t(p.e.carpeta());
    bool ok = t.llenarEntidad(QStringLiteral(" 12345674")) && t.llenar("BASWQ", "DBQXWQPR", "QXPRCOMEN", 4000)
        && t.llenar("BASWQ", "DBQXWQOD", "QXODDES", 255);
    QStringList textos{"DBQXDAGE", "DBQXRELE", "DBQXWQPR.QXPRCOMEN", "DBQXWQOD"};
    for (const QString &c : columnas) {
        ok = ok && t.llenar("BASWQ", "DBQXWQPR", c.section(u':', 0, 0), c.section(u':', 1).toInt());
        textos << QStringLiteral("DBQXWQPR.") + c.section(u':', 0, 0);
    }
    QVERIFY(ok);
    p.barra(QStringLiteral("IMPRIMIR"));
    QCOMPARE(p.e.impresiones().sequence(), QStringList{QStringLiteral("WUQEN")});
    const report::PrintJob &j = p.e.impresiones().jobs.first();
    QCOMPARE(j.result, 0);
    const QString nombre = t.texto(QStringLiteral("DBQXDAGE.DG_RAZSOCIAL"));
    const QStringList faltas =
        t.faltas(j.outputFile, textos, QStringLiteral("12345674 ZZ · ") + nombre + QStringLiteral(" · Solicitud 1"));
    QVERIFY2(faltas.isEmpty(), qPrintable(faltas.join(u'\n')));
}

// A failed print is told with the family's name as title; an entity without an application still
// runs the report.
void TstDocumentos::imprimirFalla()
{
    ProgramaWQ p;
    QVERIFY(p.ok);
    p.e.impresiones().failRun(0, 20545);
    p.barra(QStringLiteral("IMPRIMIR"));
    QCOMPARE(p.textos(), QStringList{Carga_Texto(5016) + u'\r' + Carga_Texto(5017)});
    QCOMPARE(p.e.msg().ultimo().titulo, QStringLiteral("Quexora"));
    p.e.msg().limpiar();
    p.barra(QStringLiteral("IMPRIMIR"));
    QCOMPARE(p.e.impresiones().jobs.size(), 2);
    QCOMPARE(qxtest::Avisos_De_Impresion(p.e.msg()).size(), 1);
    p.e.msg().limpiar();
    QVERIFY(p.e.impresiones().jobs.at(1).selectionFormula.contains(QStringLiteral("QXPRDISCRIMI")));
    // A template that is missing fails the same way.
    QFile::remove(p.e.dir() + QStringLiteral("/Informes"));
    p.barra(QStringLiteral("IMPRIMIR"));
    QCOMPARE(p.textos(), QStringList{Carga_Texto(5016) + u'\r' + Carga_Texto(5017)});
}

// An application typed and clicked through the five pages, validated, printed and opened again
// unchanged.
void TstDocumentos::deComienzoAFin()
{
    ProgramaWQ p;
    QVERIFY(p.ok);
    p.nueva(QStringLiteral("N"));
    p.u.click("QXPRCONS01");
    p.u.click("QXPRCONS04");
    p.u.click("Boton(1)");
    p.u.click("QXPRHESUBV03");
    p.u.click("Boton(1)");
    p.u.escribir("QXPR53DIR", "Industrialdea 5, pabiloia 2");
    p.u.escribir("QXPR53MUN", "20069");
    p.u.escribir("QXPR53FPA", "2003");
    QCOMPARE(p.u.texto("QXPR53MUNDES"), QStringLiteral("ONDARRETA"));
    p.u.escribir("QXPR53VOL", "120000");
    p.u.escribir("QXPR53IAE", "15/6/2003");
    p.u.escribir("QXPR53TRA", "3");
    p.u.escribir("QXPR53SOC", "2");
    p.u.escribir("QXPR53FCA", "1/7/03");
    p.u.escribir("QXPR53IFA", "4800");
    p.u.escribir("QXPR53IFO", "1200,5");
    p.u.enfocar("QXPR53DIR");
    QCOMPARE(p.u.texto("TOTAL"), QStringLiteral("6000,5"));
    p.u.click("Boton(1)");
    p.u.escribir("QXPRCOMEN", "Ohar bat");
    p.u.click("Boton(1)");
    p.pestana(2);
    p.conDialogo("Boton(4)", [](qxtest::Usuario &d) { Describir(d, QStringLiteral("Plan de empresa")); });
    p.u.click("Boton(1)");
    QCOMPARE(p.textos(), QStringList());
    QCOMPARE(p.numeroPagina(), 0);
    const QString consulta = QStringLiteral(
        "SELECT QXPRSITEMP || QXPRCONS01 || QXPRCONS04 || QXPRHESUBV03 || '|' || QXPR53DIR || '|' || QXPR53MUN"
        " || '|' || QXPR53FPA || '|' || QXPR53VOL || '|' || QXPR53IAE || '|' || QXPR53TRA || QXPR53SOC || '|'"
        " || QXPR53FCA || '|' || QXPR53IFA || '|' || QXPR53IFO || '|' || QXPRCOMEN || '|' || QXPRVALIDADO"
        " FROM DBQXWQPR");
    const QString guardado = p.valor(consulta);
    QCOMPARE(guardado, QStringLiteral("N111|Industrialdea 5, pabiloia 2|20069|2003|120000.0|2003-06-15|32|"
                                      "2003-07-01|4800.0|1200.5|Ohar bat|1"));
    p.proyectos([](qxtest::Usuario &d) {
        QCOMPARE(d.w<QLabel>("Etiqueta(2)")->text(), Carga_Texto(75).toUpper());
        d.click("Boton(3)");
    });
    p.barra(QStringLiteral("IMPRIMIR"));
    QCOMPARE(p.e.impresiones().jobs.size(), 1);
    QCOMPARE(qxtest::Avisos_De_Impresion(p.e.msg()).size(), 1);
    p.e.msg().limpiar();
    const QString texto = qxtest::pdfText(p.e.impresiones().jobs.first().outputFile);
    for (const char *visto : {"Industrialdea 5, pabiloia 2", "ONDARRETA", "Plan de empresa", "Ohar bat"})
        QVERIFY2(texto.contains(QLatin1String(visto)), visto);
    // Opened again and walked through unchanged, it is stored as it was (but not validated).
    p.modificar();
    QVERIFY(p.u.w<QCheckBox>("QXPRCONS04")->isChecked());
    p.hastaPagina(3);
    QCOMPARE(p.u.texto("QXPR53IFO"), QStringLiteral("1.200,5"));
    QCOMPARE(p.u.texto("QXPR53IAE"), QStringLiteral("15/06/2003"));
    QCOMPARE(p.u.texto("QXPR53MUNDES"), QStringLiteral("ONDARRETA"));
    p.hastaPagina(5);
    p.u.click("Boton(1)");
    QCOMPARE(p.valor(consulta), guardado);
    QCOMPARE(p.textos(), QStringList());
}

void TstDocumentos::documentoQueNoSeGraba_data()
{
    QTest::addColumn<bool>("borrada"); // otherwise held locked
    QTest::newRow("solicitud borrada") << true;
    QTest::newRow("base bloqueada") << false;
}

// Another document of an application another copy of the program deleted meanwhile, or stored
// while another program holds the database locked (and the user answers Cancelar after the
// wait), is not stored: the user is told, the dialog keeps what was typed, and the application is
// not stored again; left, the dialog of a deleted application leaves its pages for the application
// window.
void TstDocumentos::documentoQueNoSeGraba()
{
    QFETCH(bool, borrada);
    ProgramaWQ p(wqtest::Solicitud(1));
    QVERIFY(p.ok);
    p.abrirEnPagina(5);
    p.pestana(2);
    bool abierto = false;
    bool vista = false;
    p.conDialogo("Boton(4)", [&](qxtest::Usuario &d) {
        d.escribir("QXODDES", "BALANCE 2003");
        std::optional<qxtest::Bloqueo> bloqueo;
        if (borrada)
            QVERIFY(p.e.sql(QStringLiteral("BASWQ"), QStringLiteral("DELETE FROM DBQXWQOD; DELETE FROM DBQXWQPR;")));
        else
            QVERIFY(bloqueo.emplace(p.v->estado().baseWQ()).ok);
        p.e.msg().limpiar();
        p.e.msg().responder(clsMensaje::Cancelar);
        d.click("Boton(0)");
        bloqueo.reset();
        abierto = d.ventana()->isVisible();
        QCOMPARE(d.texto("QXODDES"), QStringLiteral("BALANCE 2003"));
        if (borrada)
            wqtest::EnLaSolicitud([&](qxtest::Usuario &s) {
                vista = true;
                QVERIFY(s.w<QPushButton>("Boton(0)")->isEnabled());
                s.click("Boton(3)");
            });
        d.click("Boton(1)");
    });
    QVERIFY(abierto);
    QTRY_COMPARE(vista, borrada);
    if (borrada)
        QCOMPARE(p.e.textos(), QStringList{Textos::Texto_Comun(41, QStringLiteral("C"))});
    else
        QCOMPARE(p.e.msg().mostrados().value(0).titulo, Textos::Texto_Comun(6, QStringLiteral("C")));
    QCOMPARE(p.filas("DBQXWQOD"), 0);
    QCOMPARE(p.filas("DBQXWQPR"), borrada ? 0 : 1);
    QCOMPARE(p.e.errores().count(), 0);
    // Left, the dialog leaves the pages of a deleted application for the application window.
    if (borrada)
        QCOMPARE(p.numeroPagina(), 0);
    else
        QCOMPARE(p.u.w<GridEX>("GridOD")->filas(), 0);
}

void TstDocumentos::focoTrasDialogo_data()
{
    QTest::addColumn<QString>("abre");
    QTest::addColumn<QString>("cierre"); // "aceptar" (a description typed), "escape" or the button clicked
    QTest::newRow("new document, Aceptar") << "Boton(4)" << "aceptar";
    QTest::newRow("new document, Cancelar") << "Boton(4)" << "Boton(1)";
    QTest::newRow("new document, Escape") << "Boton(4)" << "escape";
    QTest::newRow("document changed, Aceptar") << "Boton(5)" << "aceptar";
    QTest::newRow("document changed, Escape") << "Boton(5)" << "escape";
}

// The other-document dialog closed by its Aceptar, its Cancelar or Escape: once the window is
// active again the focus is on the button that opened it.
void TstDocumentos::focoTrasDialogo()
{
    QFETCH(QString, abre);
    QFETCH(QString, cierre);
    ProgramaWQ p(wqtest::Solicitud(2));
    QVERIFY(p.ok);
    p.abrirEnPagina(5);
    p.pestana(2);
    p.conDialogo("Boton(4)", [](qxtest::Usuario &d) { Describir(d, QStringLiteral("BALANCE 2003")); });
    p.u.celda("GridOD", 1, 11);
    const QString foco = qxtest::Foco_Tras_Dialogo(p.u, abre, [&](QWidget *d) {
        qxtest::Usuario du(d);
        if (cierre == u"aceptar")
            Describir(du, QStringLiteral("ALTA IAE"));
        else if (cierre == u"escape")
            QCOMPARE(qxtest::Dejar(d), QString());
        else
            du.click(cierre);
    });
    QCOMPARE(p.e.textos(), QStringList());
    QCOMPARE(foco, abre);
}

void TstDocumentos::listaTrasElDialogo_data()
{
    using V = qxtest::VueltaALista;
    V::Columnas();
    QTest::addColumn<QStringList>("lista"); // the descriptions listed then
    const QStringList cuatro{"A DOC", "B DOC", "C DOC", "D DOC"};
    V::Caso("changed, Aceptar", 2, "modificar aceptar", 2, 1) << QStringList{"A DOC", "BB DOC", "C DOC", "D DOC"};
    V::Caso("changed, Cancelar", 2, "modificar cancelar", 2, 1) << cuatro;
    V::Caso("new, Aceptar", 2, "nuevo aceptar", 5, 5) << QStringList{"A DOC", "B DOC", "C DOC", "D DOC", "E DOC"};
    V::Caso("new, Cancelar", 2, "nuevo cancelar", 2, 1) << cuatro;
    V::Caso("deleted", 2, "borrar", 3, 4) << QStringList{"A DOC", "C DOC", "D DOC"};
    V::Caso("the first one deleted", 1, "borrar", 3, 4) << QStringList{"B DOC", "C DOC", "D DOC"};
    V::Caso("the last one deleted", 4, "borrar", 3, 2) << QStringList{"A DOC", "B DOC", "C DOC"};
}

// The other documents, back from the dialog the user left the list for, stand on that document
// (the new one once written), or where the user left them (a new one not written, a change
// cancelled); a deletion leaves them on their last row.
void TstDocumentos::listaTrasElDialogo()
{
    const qxtest::VueltaALista v = qxtest::VueltaALista::Actual();
    const QString &camino = v.camino;
    QFETCH(QStringList, lista);
    // Numbered apart from the order of their descriptions.
    QString documentos;
    const std::pair<int, const char *> filas[] = {{3, "A DOC"}, {1, "B DOC"}, {2, "C DOC"}, {4, "D DOC"}};
    for (const auto &[numero, descripcion] : filas)
        documentos += QStringLiteral("INSERT INTO DBQXWQOD VALUES (' 12345674', 'ZZ', '4', '12', 'WQ', '2004', 0, 1,"
                                     " %1, 1, '%2');")
                          .arg(numero)
                          .arg(QLatin1String(descripcion));
    ProgramaWQ p(wqtest::Solicitud(1) + documentos);
    QVERIFY(p.ok);
    p.abrirEnPagina(5);
    p.pestana(2);
    auto *grid = p.u.w<GridEX>("GridOD");
    p.u.celda("GridOD", v.desde, 11);
    if (camino == u"borrar") {
        p.e.msg().responder({clsMensaje::Si, clsMensaje::Si});
        p.u.click("Boton(6)");
    } else {
        const bool nuevo = camino.startsWith(u"nuevo");
        p.conDialogo(nuevo ? QStringLiteral("Boton(4)") : QStringLiteral("Boton(5)"), [&](qxtest::Usuario &d) {
            if (camino.endsWith(u"cancelar"))
                d.click("Boton(1)");
            else
                Describir(d, nuevo ? QStringLiteral("E DOC") : QStringLiteral("BB DOC"));
        });
    }
    QCOMPARE(p.e.msg().pendientes(), 0);
    QCOMPARE(Descripciones(grid), lista);
    QCOMPARE(v.Fallo(*grid, 9), QString());
    // What Modificar opens is the document the list stands on.
    QString abierto;
    p.conDialogo("Boton(5)", [&](qxtest::Usuario &d) {
        abierto = d.w<QLineEdit>("QXODIDDOC")->text();
        d.click("Boton(1)");
    });
    QCOMPARE(abierto, QString::number(v.registro));
    p.u.click("Boton(0)");
}

QX_TEST(TstDocumentos)
#include "tst_documentos.moc"
