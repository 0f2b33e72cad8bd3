// The draft print: the page plan of the counting pass, the formulas of the printing pass, the
// criteria report by type, failures, and the printed PDF's running page numbers.
#include "apps/training/shell/ModImp.h"
#include "apps/training/tests/Kawira.h"
#include "libs/common/Textos.h"
#include "platform/base/Textos.h"
#include "platform/ui/clsMensaje.h"
#include "platform/testsupport/AvisoImpresos.h"
#include "platform/testsupport/PdfText.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtTest>
#include "platform/testsupport/TestMain.h"

using ModUtil::Carga_Texto;
using namespace kwtest;

namespace {

QString Accion(int n, int tipo)
{
    return QStringLiteral("INSERT INTO DBQXKWAC (QXACNIF, QXACDISCRIMI, QXACNRO, QXACTIPOAC, QXACDENOM, QXACVAL)"
                          " VALUES (' 12345674', 'ZZ', %1, %2, 'ACCION %1', '0');")
        .arg(n)
        .arg(tipo);
}

QList<report::PrintJob> Impresora(const report::PrintJobRecorder &r)
{
    QList<report::PrintJob> j;
    for (const report::PrintJob &x : r.jobs)
        if (x.destination == report::ToPrinter)
            j << x;
    return j;
}

QStringList Formula(const QList<report::PrintJob> &jobs, const char *nombre)
{
    QStringList r;
    for (const report::PrintJob &j : jobs)
        r << j.formula(QString::fromLatin1(nombre));
    return r;
}

struct Impresion {
    explicit Impresion(qxtest::Escenario &e) : e(e)
    {
        ok = e.ok && e.sql("BASKW", kFilasInicio);
    }
    void imprimir(const QList<int> &acciones, bool borrador = true)
    {
        Kawira k(e);
        ModImp::Imprimir_Accion(k.estado(), k.kw->Informe(), acciones, borrador, k.kw);
    }
    qxtest::Escenario &e;
    bool ok = false;
};

} // namespace

class TstImprimir : public QObject {
    Q_OBJECT
private slots:
    void planDePaginas();
    void autorizacionSinPaginas();
    void sinAcciones();
    void errorAlContar();
    void canceladoAlImprimir();
    void otroErrorSeAvisaYSigue();
    void criteriosPorTipo();
    void sinBorrador();
    void pdfNumerado();
    void pdfDatosDeLaEntidadYLaAccion();
};

// Pages 2/3/1/0/2/1/2: 11 in all, the reports starting after 0, 2, 5, 6, 6, 8 and 9 pages.
void TstImprimir::planDePaginas()
{
    qxtest::Escenario e(true);
    Impresion p(e);
    QVERIFY(p.ok);
    QVERIFY(e.sql("BASKW", Accion(1, 8)));
    const int paginas[] = {2, 3, 1, 0, 2, 1, 2};
    for (int i = 0; i < 7; ++i)
        e.impresiones().fakePages(i, paginas[i]);
    for (int i = 7; i < 15; ++i)
        e.impresiones().fakePages(i, 1);
    p.imprimir({1});
    QCOMPARE(e.impresiones().sequence(),
             QStringList({"Autoriza", "Datos", "Locales", "Equipos", "Personal", "Varios", "CriValA", "Portada",
                          "Autoriza", "Datos", "Locales", "Equipos", "Personal", "Varios", "CriValA"}));
    const QList<report::PrintJob> impresos = Impresora(e.impresiones());
    QCOMPARE(impresos.size(), 8);
    // The cover has only the draft formula.
    QCOMPARE(impresos.first().formulas.values(), QStringList{"BORRADOR= 'B'"});
    const QList<report::PrintJob> contados = impresos.mid(1);
    QCOMPARE(Formula(contados, "PAGINI"), QStringList({"0", "2", "5", "6", "6", "8", "9"}));
    QCOMPARE(Formula(contados, "TOTPAG"), QStringList(7, QStringLiteral("11")));
    QCOMPARE(contados.first().formulas.values(),
             QStringList({"PAGINI=0", "TOTPAG='11'", "BORRADOR= 'B'"}));
    for (const report::PrintJob &j : contados)
        QCOMPARE(j.formulas.value(2), QStringLiteral("BORRADOR= 'B'"));
    QCOMPARE(contados.at(1).selectionFormula,
             QStringLiteral("{CON_INFORME.QXACNIF}=' 12345674' AND {CON_INFORME.QXACDISCRIMI}='ZZ' AND {CON_INFORME.QXACNRO}=1"));
    QCOMPARE(contados.at(0).selectionFormula,
             QStringLiteral("{DBQXKWAX.NIF}=' 12345674' AND {DBQXKWAX.DISCRIMINANTE}='ZZ'"));
    QCOMPARE(contados.at(5).selectionFormula,
             QStringLiteral("{DBQXKWAX.NIF}=' 12345674' AND {DBQXKWAX.DISCRIMINANTE}='ZZ' AND {DBQXKWGV.QXGVNRO}=1"));
    QCOMPARE(e.msg().cuenta(), 0);
}

// An authorisation without pages counts one; an action report without pages counts none.
void TstImprimir::autorizacionSinPaginas()
{
    qxtest::Escenario e(true);
    Impresion p(e);
    QVERIFY(p.ok);
    QVERIFY(e.sql("BASKW", Accion(1, 8)));
    for (int i = 0; i < 15; ++i)
        e.impresiones().fakePages(i, i == 1 ? 0 : 1);
    p.imprimir({1});
    const QList<report::PrintJob> contados = Impresora(e.impresiones()).mid(1);
    QCOMPARE(Formula(contados, "PAGINI"), QStringList({"0", "1", "1", "2", "3", "4", "5"}));
    QCOMPARE(contados.first().formula(QStringLiteral("TOTPAG")), QStringLiteral("6"));
}

void TstImprimir::sinAcciones()
{
    qxtest::Escenario e(true);
    Impresion p(e);
    QVERIFY(p.ok);
    e.impresiones().fakePages(0, 3);
    e.impresiones().fakePages(1, 1);
    e.impresiones().fakePages(2, 3);
    p.imprimir({});
    QCOMPARE(e.impresiones().sequence(), QStringList({"Autoriza", "Portada", "Autoriza"}));
    QCOMPARE(Impresora(e.impresiones()).last().formula(QStringLiteral("TOTPAG")), QStringLiteral("3"));
}

// A database that cannot be read while counting: one message and nothing printed.
void TstImprimir::errorAlContar()
{
    qxtest::Escenario e(true);
    Impresion p(e);
    QVERIFY(p.ok);
    QVERIFY(e.sql("BASKW", Accion(1, 8)));
    e.impresiones().fakePages(0, 1);
    e.impresiones().failRun(1, report::DatabaseUnreadable);
    p.imprimir({1});
    QCOMPARE(e.textos(), QStringList{Carga_Texto(5225)});
    QCOMPARE(e.msg().ultimo().titulo, Carga_Texto(5227));
    QCOMPARE(e.msg().ultimo().titulo, QStringLiteral("IMPRESION"));
    QVERIFY(Impresora(e.impresiones()).isEmpty());
    QCOMPARE(e.impresiones().jobs.size(), 2);
}

// Cancelled at the third report printed: message 5226 and no further report.
void TstImprimir::canceladoAlImprimir()
{
    qxtest::Escenario e(true);
    Impresion p(e);
    QVERIFY(p.ok);
    QVERIFY(e.sql("BASKW", Accion(1, 8)));
    for (int i = 0; i < 9; ++i)
        e.impresiones().fakePages(i, 1);
    e.impresiones().failRun(9, report::Cancelled);
    p.imprimir({1});
    QCOMPARE(e.textos(), QStringList{Carga_Texto(5226)});
    QCOMPARE(e.impresiones().jobs.size(), 10);
}

// Any other failing report is told once and the print goes on.
void TstImprimir::otroErrorSeAvisaYSigue()
{
    qxtest::Escenario e(true);
    Impresion p(e);
    QVERIFY(p.ok);
    QVERIFY(e.sql("BASKW", Accion(1, 8)));
    for (int i = 0; i < 15; ++i)
        e.impresiones().fakePages(i, 1);
    e.impresiones().failRun(2, report::TemplateMissing);
    e.impresiones().failRun(10, report::TemplateMissing);
    p.imprimir({1});
    QCOMPARE(e.msg().cuenta(), 1);
    QVERIFY(e.ultimo().startsWith(Carga_Texto(5090)));
    QVERIFY(e.ultimo().contains(QStringLiteral("Locales.RPT")));
    QCOMPARE(Impresora(e.impresiones()).size(), 8);
    // The failed report counted no pages.
    QCOMPARE(Impresora(e.impresiones()).last().formula(QStringLiteral("TOTPAG")), QStringLiteral("6"));
}

// Type 21 prints the type-B criteria; any other type, a missing action or an empty type the
// type-A ones, in both passes.
void TstImprimir::criteriosPorTipo()
{
    qxtest::Escenario e(true);
    Impresion p(e);
    QVERIFY(p.ok);
    QVERIFY(e.sql("BASKW", Accion(1, 21) + Accion(2, 7)
                               + "INSERT INTO DBQXKWAC (QXACNIF, QXACDISCRIMI, QXACNRO) VALUES (' 12345674', 'ZZ', 3);"));
    for (int i = 0; i < 40; ++i)
        e.impresiones().fakePages(i, 1);
    p.imprimir({1, 2, 3, 4});
    QStringList criterios, selecciones;
    for (const report::PrintJob &j : e.impresiones().jobs) {
        if (j.reportName().startsWith(QStringLiteral("CriVal"))) {
            criterios << j.reportName();
            selecciones << j.selectionFormula.section(QStringLiteral(" AND "), 2);
        }
    }
    QCOMPARE(criterios, QStringList({"CriValB", "CriValA", "CriValA", "CriValA", "CriValB", "CriValA", "CriValA",
                                     "CriValA"}));
    QCOMPARE(selecciones.mid(0, 4), QStringList({"{DBQXKWVB.QXVBNRO}=1", "{DBQXKWVA.QXVANRO}=2",
                                                 "{DBQXKWVA.QXVANRO}=3", "{DBQXKWVA.QXVANRO}=4"}));
}

void TstImprimir::sinBorrador()
{
    qxtest::Escenario e(true);
    Impresion p(e);
    QVERIFY(p.ok);
    for (int i = 0; i < 3; ++i)
        e.impresiones().fakePages(i, 1);
    p.imprimir({}, false);
    const QList<report::PrintJob> impresos = Impresora(e.impresiones());
    QCOMPARE(impresos.size(), 2);
    QCOMPARE(impresos.at(0).formulas.value(0), QStringLiteral("BORRADOR= ''"));
    QCOMPARE(impresos.at(1).formulas.value(2), QStringLiteral("BORRADOR= ''"));
}

// Printed for real: the cover carries no page number; every other page its running number of the
// total, one after another across the reports.
void TstImprimir::pdfNumerado()
{
    qxtest::Escenario e(true);
    Impresion p(e);
    QVERIFY(p.ok);
    QVERIFY(e.sql("BASKW", Accion(1, 8)
                               + "INSERT INTO DBQXKWAX (NIF, DISCRIMINANTE, Accion, RAZSOCIAL)"
                                 " VALUES (' 12345674', 'ZZ', 1, 'Talleres Ondarra');"));
    p.imprimir({1});
    const QList<report::PrintJob> impresos = Impresora(e.impresiones());
    QCOMPARE(impresos.size(), 8);
    QVERIFY(!impresos.first().outputFile.isEmpty());
    QVERIFY(!qxtest::pdfText(impresos.first().outputFile).contains(QStringLiteral("Página")));
    const QRegularExpression pagina(QStringLiteral("Página (\\d+) de (\\d+)"));
    QList<int> numeros;
    int total = 0;
    for (const report::PrintJob &j : impresos.mid(1)) {
        if (j.pageCount == 0)
            continue;
        const QString texto = qxtest::pdfText(j.outputFile);
        auto it = pagina.globalMatch(texto);
        int vistas = 0;
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            numeros << m.captured(1).toInt();
            total = m.captured(2).toInt();
            ++vistas;
        }
        QCOMPARE(vistas, j.pageCount);
    }
    QVERIFY(total > 0);
    QCOMPARE(numeros.size(), total);
    for (int i = 0; i < numeros.size(); ++i)
        QCOMPARE(numeros[i], i + 1);
}

// Printed for real from two whole actions (type 8 with the type-A criteria, type 21 with the
// type-B ones): every report of an action and the authorisation name the entity's legal
// representative with the number and letter of the identity document, the action's data give its
// budget, the sum of its cost lines; with no printer the user is told, once, where every file is.
void TstImprimir::pdfDatosDeLaEntidadYLaAccion()
{
    qxtest::Escenario e(true);
    Impresion p(e);
    QVERIFY(p.ok);
    QVERIFY(e.sql("BASGEN", "INSERT INTO DBQXRELE VALUES (' 12345674', 'ZZ', 'MARÍA JOSÉ IBÁÑEZ ORTÚZAR', '12345678',"
                            " 'Z');"));
    QString acciones;
    for (int n : {1, 2}) {
        acciones += QStringLiteral(
                        "INSERT INTO DBQXKWAC (QXACNIF, QXACDISCRIMI, QXACNRO, QXACTIPOAC, QXACDENOM, QXACVAL,"
                        " QXACPRESUPUESTO, QXACCOSTE, QXACCPP, QXACCPE, QXACCGES, QXACCCON, QXACCMD, QXACCLOC,"
                        " QXACCEQU, QXACCVAR) VALUES (' 12345674', 'ZZ', %1, %2, 'ACCION %1', '0', 0, 10200,"
                        " 1000, 2000, 500, 700, 1000, 3000, 1500, 500);"
                        "INSERT INTO DBQXKWGV VALUES (' 12345674', 'ZZ', '5', '12', 'KW', '2004', 0, %1, 1,"
                        " 'FOTOCOPIAS', 500);")
                        .arg(n)
                        .arg(n == 1 ? 8 : 21);
    }
    QVERIFY(e.sql("BASKW", acciones
                               + "INSERT INTO DBQXKWVA (QXVANIF, QXVADISCRIMI, QXVANRO) VALUES (' 12345674', 'ZZ', 1);"
                                 "INSERT INTO DBQXKWVB (QXVBNIF, QXVBDISCRIMI, QXVBNRO) VALUES (' 12345674', 'ZZ', 2);"
                                 "INSERT INTO DBQXKWAX (NIF, DISCRIMINANTE, Accion, RAZSOCIAL, REPRESEN, DNIREPRE)"
                                 " VALUES (' 12345674', 'ZZ', 1, 'Talleres Ondarra', '', '');"));
    p.imprimir({1, 2});
    const QList<report::PrintJob> impresos = Impresora(e.impresiones());
    QVERIFY2(impresos.size() == 14, qPrintable(e.textos().join(u'\n')));
    const QString representante = QStringLiteral("MARÍA JOSÉ IBÁÑEZ ORTÚZAR (D.N.I. 12345678-Z)");
    QStringList ficheros;
    for (const report::PrintJob &j : impresos) {
        QVERIFY2(!j.outputFile.isEmpty(), qPrintable(j.reportName()));
        ficheros << j.outputFile;
        if (j.reportName() == u"Portada")
            continue;
        const QString texto = qxtest::pdfText(j.outputFile);
        QVERIFY2(texto.contains(representante), qPrintable(j.reportName() + QStringLiteral(": ") + texto.left(800)));
        if (j.reportName() == u"Datos") {
            // The budget's cell, read with the cells beside it up to the next row.
            static const QRegularExpression presupuesto(QStringLiteral("Presupuesto de la acción \\(€\\)(.*?)Descripción"));
            const QRegularExpressionMatch m = presupuesto.match(texto);
            QVERIFY2(m.hasMatch() && m.captured(1).contains(QStringLiteral(" 10.200,00")), qPrintable(texto.left(1500)));
        }
    }
    QCOMPARE(e.msg().cuenta(), 1);
    QCOMPARE(e.msg().ultimo().titulo, Textos::Texto_Comun(3, QStringLiteral("C")));
    QCOMPARE(e.msg().ultimo().tipo, int(clsMensaje::Informacion));
    QCOMPARE(qxtest::Avisos_De_Impresion(e.msg()), QList<QStringList>{ficheros});
    // Their folder is named once, and the notice stands within the main window.
    QCOMPARE(e.ultimo().count(QDir::toNativeSeparators(QFileInfo(ficheros.first()).path())), 1);
    QVERIFY2(e.msg().ultimo().lugar.fallo().isEmpty(), qPrintable(e.msg().ultimo().lugar.fallo()));
}

QX_TEST(TstImprimir)
#include "tst_imprimir.moc"
