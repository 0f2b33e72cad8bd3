// The management-costs path of XK04 as a user goes through it: courses per family with their
// annex-2 share, the profit-and-loss figures with the deficit or surplus of each year, the
// validation, and the project stored, listed, printed and deleted.
#include "apps/equipment/tests/PruebaXK.h"
#include "platform/base/Textos.h"
#include "platform/testsupport/PdfText.h"
#include "platform/testsupport/TestMain.h"
#include "platform/ui/clsMensaje.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QToolButton>

using namespace pruebaxk;

namespace {

// Management-costs project 1 of the entity, with the course rows given ("09:3,12:1").
QString proyecto(const QString &cursos = {})
{
    const QString clave = QStringLiteral("' 12345674', 'ZZ', '4', '12', 'XK', '2004', 0, 1");
    QString sql = QStringLiteral("INSERT INTO DBQXXKPR (QXPRNIF, QXPRDISCRIMI, QXPRSERV, QXPRTIPO, QXPRSUBTIPO, QXPRANIO,"
                                 " QXPRNUMEXP, QXPRIDPRO, QXPRDESPRO, QXPRTISB) VALUES (%1, 'Gestión', 'G');")
                      .arg(clave);
    for (const QString &c : cursos.split(u',', Qt::SkipEmptyParts)) {
        const QStringList f = c.split(u':');
        sql += QStringLiteral("INSERT INTO DBQXXKF2 VALUES (%1, '%2', %3, NULL, %4);")
                   .arg(clave, f[0], f[1], QStringList{"02", "08", "09", "10", "11", "13", "14", "15", "16", "17"}.contains(f[0]) ? "1" : "0");
    }
    return sql;
}

void abrir(ProgramaXK &p)
{
    abrirProyecto(p);
    QVERIFY(p.pantalla(QStringLiteral("FrmPNG1")));
}

void familia(ProgramaXK &p, const QString &codigo, const QString &cursos, bool anexo2)
{
    alAbrirse(QStringLiteral("FrmF2"), [=](QWidget *d) {
        auto *anexo = d->findChild<QCheckBox *>(QStringLiteral("QXPRANX2"));
        QVERIFY(!anexo->isEnabled());
        QVERIFY(elegir(d, QStringLiteral("cmboQXPRIDFA"), codigo));
        QCOMPARE(anexo->isChecked(), anexo2);
        en(d).escribir(QStringLiteral("QXPRNCUR"), cursos);
        en(d).click(QStringLiteral("Boton(0)"));
    });
    p.u.click(QStringLiteral("Boton(4)"));
    QVERIFY(sinDialogo());
}

} // namespace

class TstGestion : public QObject {
    Q_OBJECT
private slots:
    void caminoCompleto();
    void totalesDeCursos();
    void resultados();
    void validacion();
    void cursosDeProyectoBorrado();
};

void TstGestion::caminoCompleto()
{
    ProgramaXK p;
    nuevoProyecto(p, QStringLiteral("Gestión de los centros asociados"), 1);
    QWidget *pagina = p.pantalla(QStringLiteral("FrmPNG1"));
    QVERIFY(pagina);
    QVERIFY(!pagina->findChild<QToolButton *>(QStringLiteral("Boton(2)"))->isVisible());
    QCOMPARE(p.texto(QStringLiteral("QXPRTOCU")), QStringLiteral("0"));

    // The first family stores the project, then its row and the totals.
    familia(p, QStringLiteral("09"), QStringLiteral("3"), true);
    QCOMPARE(p.v->var().gsModoProyecto, ModoProyecto::Modificar);
    QCOMPARE(p.valor("SELECT QXPRNCUR || '/' || QXPRANX2 FROM DBQXXKF2 WHERE QXPRIDFA = '09'"), QStringLiteral("3/1"));
    familia(p, QStringLiteral("12"), QStringLiteral("1"), false);
    QCOMPARE(p.texto(QStringLiteral("QXPRTOCU")), QStringLiteral("4"));
    QCOMPARE(p.texto(QStringLiteral("QXPRTCA2")), QStringLiteral("3"));
    QCOMPARE(p.texto(QStringLiteral("QXPRPORC")), QStringLiteral("75"));
    QCOMPARE(p.valor("SELECT QXPRTOCU || '/' || QXPRTCA2 || '/' || QXPRPORC FROM DBQXXKPR"),
             QStringLiteral("4/3/75.0"));
    QCOMPARE(p.grid(QStringLiteral("GridFA"))->valor(9).toString(), QStringLiteral("12"));
    p.u.click(QStringLiteral("Boton(1)"));

    // Page 2: a 2004 deficit of 500.
    QVERIFY(p.pantalla(QStringLiteral("FrmPNG2")));
    p.u.escribir(QStringLiteral("QXPRINAC"), QStringLiteral("1000"));
    p.u.escribir(QStringLiteral("QXPRGAAC"), QStringLiteral("1500"));
    p.u.enfocar(QStringLiteral("QXPRINAN"));
    QCOMPARE(p.texto(QStringLiteral("QXPRDEAC")), QStringLiteral("500,00"));
    QCOMPARE(p.texto(QStringLiteral("QXPRSUAC")), QStringLiteral("0,00"));
    QCOMPARE(p.texto(QStringLiteral("QXPRGAAC")), QStringLiteral("1.500"));
    p.u.click(QStringLiteral("Boton(4)"));
    QCOMPARE(p.e.msg().cuenta(), 0);
    QVERIFY(p.pantalla(QStringLiteral("FrmProy")));
    QCOMPARE(p.valor("SELECT QXPRVALIDADO || '/' || QXPRINAC || '/' || QXPRGAAC || '/' || QXPRDEAC FROM DBQXXKPR"),
             QStringLiteral("1/1000.0/1500.0/500.0"));
    QCOMPARE(p.grid(QStringLiteral("GridPro"))->colorTexto(1), QColor(0, 128, 64));

    // The draft holds its courses and figures.
    p.u.click(QStringLiteral("Boton(4)"));
    QCOMPARE(p.e.impresiones().jobs.size(), 1);
    const QString pdf = qxtest::pdfText(p.e.impresiones().jobs.first().outputFile);
    for (const char *t : {"Gestión de los centros asociados", "Fabricación mecánica", "Industrias alimentarias",
                          "75,00", "1.000,00", "1.500,00", "500,00"})
        QVERIFY2(pdf.contains(QString::fromUtf8(t)), t);

    borrarProyecto(p);
    QCOMPARE(p.cuenta("SELECT count(*) FROM DBQXXKPR"), 0);
    QCOMPARE(p.cuenta("SELECT count(*) FROM DBQXXKF2"), 0);
}

// Totals follow every accepted row and every deletion; the share shows two decimals, cut.
void TstGestion::totalesDeCursos()
{
    ProgramaXK p(proyecto(QStringLiteral("09:1,12:1,13:1")));
    abrir(p);
    QCOMPARE(p.texto(QStringLiteral("QXPRTOCU")), QStringLiteral("0")); // as the record held them
    GridEX *g = p.grid(QStringLiteral("GridFA"));
    QCOMPARE(g->filas(), 3);
    // Changing the last row to 5 courses recomputes: 7 courses, 6 of annex 2.
    p.u.celda(QStringLiteral("GridFA"), 3, 10);
    alAbrirse(QStringLiteral("FrmF2"), [](QWidget *d) {
        QVERIFY(d->findChild<QCheckBox *>(QStringLiteral("QXPRANX2"))->isChecked());
        auto *caja = d->findChild<QLineEdit *>(QStringLiteral("QXPRNCUR"));
        QCOMPARE(caja->text(), QStringLiteral("1"));
        teclas(caja, QStringLiteral("12345"));
        QCOMPARE(caja->text(), QStringLiteral("1234"));
        // Four digits, all selected: only Backspace clears them.
        en(d).escribir(QStringLiteral("QXPRNCUR"), QString());
        en(d).escribir(QStringLiteral("QXPRNCUR"), QStringLiteral("5"));
        en(d).click(QStringLiteral("Boton(0)"));
    });
    p.u.click(QStringLiteral("Boton(5)"));
    QVERIFY(sinDialogo());
    QCOMPARE(p.texto(QStringLiteral("QXPRTOCU")), QStringLiteral("7"));
    QCOMPARE(p.texto(QStringLiteral("QXPRTCA2")), QStringLiteral("6"));
    QCOMPARE(p.texto(QStringLiteral("QXPRPORC")), QStringLiteral("85,71"));
    // Deleting the 12 row: 6 of 6.
    p.u.celda(QStringLiteral("GridFA"), 2, 10);
    p.e.msg().responder({clsMensaje::Si, clsMensaje::Si});
    p.u.click(QStringLiteral("Boton(6)"));
    QCOMPARE(p.texto(QStringLiteral("QXPRPORC")), QStringLiteral("100"));
    // Deleting 13: 1 of 1; then 09 with a 12 of 2 courses: 1 of 3 gives 33,33.
    p.u.celda(QStringLiteral("GridFA"), 2, 10);
    p.e.msg().responder({clsMensaje::Si, clsMensaje::Si});
    p.u.click(QStringLiteral("Boton(6)"));
    familia(p, QStringLiteral("12"), QStringLiteral("2"), false);
    QCOMPARE(p.texto(QStringLiteral("QXPRPORC")), QStringLiteral("33,33"));
    // 2 of 3: the share is cut to two decimals, not rounded (66,67).
    for (const auto &[fila, cursos] : {std::pair{1, "2"}, std::pair{2, "1"}}) {
        p.u.celda(QStringLiteral("GridFA"), fila, 10);
        alAbrirse(QStringLiteral("FrmF2"), [=](QWidget *d) {
            en(d).escribir(QStringLiteral("QXPRNCUR"), QString::fromLatin1(cursos));
            en(d).click(QStringLiteral("Boton(0)"));
        });
        p.u.click(QStringLiteral("Boton(5)"));
        QVERIFY(sinDialogo());
    }
    QCOMPARE(p.texto(QStringLiteral("QXPRPORC")), QStringLiteral("66,66"));
    // On to page 2 the project holds the share as the box shows it, and so it is stored and
    // printed.
    p.u.click(QStringLiteral("Boton(1)"));
    QCOMPARE(p.v->var().gtProyecto.QXPRPORC, 66.66);
    QCOMPARE(p.valor("SELECT QXPRTOCU || '/' || QXPRTCA2 || '/' || QXPRPORC FROM DBQXXKPR"), QStringLiteral("3/2/66.66"));
    p.u.click(QStringLiteral("Boton(3)"));
    QVERIFY(p.pantalla(QStringLiteral("FrmProy")));
    QCOMPARE(p.valor("SELECT QXPRPORC FROM DBQXXKPR"), QStringLiteral("66.66"));
    p.u.click(QStringLiteral("Boton(4)"));
    QCOMPARE(p.e.impresiones().jobs.size(), 1);
    const QString pdf = qxtest::pdfText(p.e.impresiones().jobs.first().outputFile);
    QVERIFY2(pdf.contains(QStringLiteral("66,66")) && !pdf.contains(QStringLiteral("66,67")), qPrintable(pdf));
    // Opened and stored again: nothing changes, the box shows the same.
    const QStringList antes = guardado(p);
    abrir(p);
    QCOMPARE(p.texto(QStringLiteral("QXPRPORC")), QStringLiteral("66,66"));
    p.u.click(QStringLiteral("Boton(3)"));
    QVERIFY(p.pantalla(QStringLiteral("FrmProy")));
    QCOMPARE(qxtest::Cambios(antes, guardado(p)), QStringList());
}

// Each year gives a deficit or a surplus; an empty box left shows 0. Figures come back through
// the amount format when the page is shown again.
void TstGestion::resultados()
{
    ProgramaXK p(proyecto(QStringLiteral("09:1")));
    abrir(p);
    p.u.click(QStringLiteral("Boton(1)"));
    QVERIFY(p.pantalla(QStringLiteral("FrmPNG2")));
    p.u.escribir(QStringLiteral("QXPRINAN"), QStringLiteral("2500,5"));
    p.u.escribir(QStringLiteral("QXPRGAAN"), QStringLiteral("1000"));
    p.u.escribir(QStringLiteral("QXPRINAC"), QString());
    p.u.enfocar(QStringLiteral("QXPRGAAC"));
    QCOMPARE(p.texto(QStringLiteral("QXPRINAC")), QStringLiteral("0"));
    QCOMPARE(p.texto(QStringLiteral("QXPRSUAN")), QStringLiteral("1.500,50"));
    QCOMPARE(p.texto(QStringLiteral("QXPRDEAN")), QStringLiteral("0,00"));
    QCOMPARE(p.texto(QStringLiteral("QXPRDEAC")), QStringLiteral("0,00"));
    p.u.escribir(QStringLiteral("QXPRGAAC"), QStringLiteral("500"));
    p.u.enfocar(QStringLiteral("QXPRINAN"));
    QCOMPARE(p.texto(QStringLiteral("QXPRDEAC")), QStringLiteral("500,00"));
    // Back and forth: the figures are kept in the project and shown through the amount format.
    p.u.click(QStringLiteral("Boton(2)"));
    QVERIFY(p.pantalla(QStringLiteral("FrmPNG1")));
    p.u.click(QStringLiteral("Boton(1)"));
    QVERIFY(p.pantalla(QStringLiteral("FrmPNG2")));
    QCOMPARE(p.texto(QStringLiteral("QXPRDEAC")), QStringLiteral("500"));
    QCOMPARE(p.texto(QStringLiteral("QXPRSUAN")), QStringLiteral("1.500,5"));
    // Left without storing: nothing of it reaches the database.
    p.u.click(QStringLiteral("Boton(0)"));
    QCOMPARE(p.valor("SELECT coalesce(QXPRINAN, 0) FROM DBQXXKPR").toDouble(), 0.0);
}

// No course: 5014, and "yes" goes back to the first page. Equal incomes and expenses: 5015, and
// "yes" puts the focus on the 2004 expenses.
void TstGestion::validacion()
{
    ProgramaXK p(proyecto());
    abrir(p);
    p.u.click(QStringLiteral("Boton(1)"));
    p.e.msg().responder({clsMensaje::Aceptar, clsMensaje::Si});
    p.u.click(QStringLiteral("Boton(4)"));
    QCOMPARE(p.e.textos(), (QStringList{Carga_Texto(5014), Carga_Texto(5200)}));
    QCOMPARE(p.e.msg().mostrados().at(0).titulo, Carga_Texto(6004));
    QCOMPARE(p.e.msg().mostrados().at(1).titulo, Carga_Texto(6005));
    QVERIFY(p.pantalla(QStringLiteral("FrmPNG1")));
    familia(p, QStringLiteral("01"), QStringLiteral("2"), false);
    p.u.click(QStringLiteral("Boton(1)"));
    p.u.escribir(QStringLiteral("QXPRINAC"), QStringLiteral("1500"));
    p.u.escribir(QStringLiteral("QXPRGAAC"), QStringLiteral("1500"));
    p.u.enfocar(QStringLiteral("QXPRINAN"));
    QCOMPARE(p.texto(QStringLiteral("QXPRDEAC")), QStringLiteral("0,00"));
    QCOMPARE(p.texto(QStringLiteral("QXPRSUAC")), QStringLiteral("0,00"));
    p.e.msg().limpiar();
    p.e.msg().responder({clsMensaje::Aceptar, clsMensaje::Si});
    p.u.click(QStringLiteral("Boton(4)"));
    QCOMPARE(p.e.textos(), (QStringList{Carga_Texto(5015), Carga_Texto(5200)}));
    QVERIFY(p.pantalla(QStringLiteral("FrmPNG2")));
    QCOMPARE(p.v->focusWidget()->objectName(), QStringLiteral("QXPRGAAC"));
    QCOMPARE(p.valor("SELECT QXPRVALIDADO FROM DBQXXKPR"), QStringLiteral("0"));
}

// The courses of a family of a project another copy of the program deleted meanwhile are not
// stored: the user is told, the dialog keeps what was typed, and the project is not stored again.
void TstGestion::cursosDeProyectoBorrado()
{
    ProgramaXK p(proyecto(QStringLiteral("09:3")));
    abrir(p);
    alAbrirse(QStringLiteral("FrmF2"), [&](QWidget *d) {
        QVERIFY(elegir(d, QStringLiteral("cmboQXPRIDFA"), QStringLiteral("12")));
        en(d).escribir(QStringLiteral("QXPRNCUR"), QStringLiteral("4"));
        QVERIFY(p.e.sql(QStringLiteral("BASXK"), QStringLiteral("DELETE FROM DBQXXKF2; DELETE FROM DBQXXKPR;")));
        p.e.msg().limpiar();
        en(d).click(QStringLiteral("Boton(0)"));
        QVERIFY(d->isVisible());
        QCOMPARE(p.e.textos(), QStringList{Textos::Texto_Comun(41, QStringLiteral("C"))});
        QCOMPARE(en(d).texto(QStringLiteral("QXPRNCUR")), QStringLiteral("4"));
        en(d).click(QStringLiteral("Boton(1)"));
    });
    p.u.click(QStringLiteral("Boton(4)"));
    QVERIFY(sinDialogo());
    QCOMPARE(p.cuenta("SELECT count(*) FROM DBQXXKF2"), 0);
    QCOMPARE(p.cuenta("SELECT count(*) FROM DBQXXKPR"), 0);
    QCOMPARE(p.e.errores().count(), 0);
}

QX_TEST(TstGestion)
#include "tst_gestion.moc"
