#include "PdfText.h"
#include "SampleApplications.h"
#include "platform/report/FormulaLanguage.h"
#include "platform/report/ReportControl.h"
#include "platform/sys/Paths.h"
#include "platform/testsupport/ProgramFolder.h"

#include <QFile>
#include <QMap>
#include <QTest>

using namespace report;

namespace {

const QString kNif = QStringLiteral(" 20456781");
const QString kEmptyNif = QStringLiteral(" 20456782");

// How a program hands one template to the report control: data files by [Parametros] key ("" an
// empty path), per subreport position (-1: every subreport), formulas and the record selection.
struct Setup {
    QString report;                       // under the report folder: "KW/Datos.RPT"
    QStringList main;
    QMap<int, QStringList> subreports;
    QStringList formulas;
    QMap<int, QStringList> subreportFormulas;
    QString selection;
};

QString entityAx(const QString &nif)
{
    return QStringLiteral("{DBQXKWAX.NIF}=") + quoted(nif) + QStringLiteral(" AND {DBQXKWAX.DISCRIMINANTE}='00'");
}

QString actionSelection(const QString &nif, int n)
{
    return QStringLiteral("{CON_INFORME.QXACNIF}=") + quoted(nif) + QStringLiteral(" AND {CON_INFORME.QXACDISCRIMI}='00'")
        + QStringLiteral(" AND {CON_INFORME.QXACNRO}=%1").arg(n);
}

QStringList trainingFormulas(bool draft)
{
    return {QStringLiteral("PAGINI=6"), QStringLiteral("TOTPAG='14'"),
            QStringLiteral("BORRADOR= '") + (draft ? QStringLiteral("B") : QString()) + u'\''};
}

// The prints of the training application, as its print run drives them.
Setup trainingSetup(const QString &name, const QString &nif, int action, bool draft)
{
    const QStringList kw{QStringLiteral("BASKW"), QStringLiteral("BASKW")};
    Setup s;
    s.report = QStringLiteral("KW/") + name;
    if (name == u"Portada.RPT") {
        s.formulas = {QStringLiteral("BORRADOR= '") + (draft ? QStringLiteral("B") : QString()) + u'\''};
        return s;
    }
    s.main = kw;
    s.formulas = trainingFormulas(draft);
    if (name == u"Autoriza.RPT") {
        s.subreports.insert(-1, {QStringLiteral("BASGEN")});
        s.selection = entityAx(nif);
    } else if (name == u"CriSel.RPT") {
        s.selection = entityAx(nif) + QStringLiteral(" AND {DBQXKWCFG.QXCFGIDPRO}=%1").arg(action);
    } else if (name == u"Datos.RPT") {
        s.selection = actionSelection(nif, action);
    } else if (name == u"CriValA.rpt") {
        s.subreports.insert(-1, {QStringLiteral("BASKW")});
        s.selection = entityAx(nif) + QStringLiteral(" AND {DBQXKWVA.QXVANRO}=%1").arg(action);
    } else if (name == u"CriValB.rpt") {
        s.subreports.insert(-1, {QStringLiteral("BASKW")});
        s.selection = entityAx(nif) + QStringLiteral(" AND {DBQXKWVB.QXVBNRO}=%1").arg(action);
    }
    return s;
}

} // namespace

class TemplatesTest : public QObject {
    Q_OBJECT

    qxtest::ProgramFolder m_pf;
    QString m_reports;

    QString path(const QString &key) const { return key.isEmpty() ? QString() : m_pf.base(key); }

    // Prints a template to a PDF file; answers the control's result, the text and the page count.
    int print(const Setup &s, const QString &pdfName, QString *text, int *pages = nullptr)
    {
        ReportControl c;
        c.Reset();
        c.ReportFileName(Paths::join(m_reports, s.report));
        for (int i = 0; i < s.main.size(); ++i)
            c.DataFiles(i, path(s.main.at(i)));
        const int n = c.GetNSubreports();
        for (int j = 0; j < n; ++j) {
            const QStringList files = s.subreports.value(j, s.subreports.value(-1));
            const QStringList formulas = s.subreportFormulas.value(j);
            if (files.isEmpty() && formulas.isEmpty())
                continue;
            c.SubreportToChange(c.GetNthSubreportName(j));
            for (int i = 0; i < files.size(); ++i)
                c.DataFiles(i, path(files.at(i)));
            for (int i = 0; i < formulas.size(); ++i)
                c.Formulas(i, formulas.at(i));
        }
        c.SubreportToChange(QString());
        for (int i = 0; i < s.formulas.size(); ++i)
            c.Formulas(i, s.formulas.at(i));
        c.SelectionFormula(s.selection);
        const QString pdf = m_pf.dir() + u'/' + pdfName;
        QFile::remove(pdf);
        c.Destination(ToFile);
        c.PrintFileName(pdf);
        const int result = c.Action(1);
        if (result != 0)
            qWarning().noquote() << c.LastErrorText();
        // pdftotext writes the "fi" and "fl" ligatures of the font as single characters
        *text = result == 0 ? qxtest::pdfText(pdf).replace(QChar(0xFB01), QStringLiteral("fi")).replace(QChar(0xFB02), QStringLiteral("fl"))
                            : QString();
        if (pages)
            *pages = c.PageCount();
        return result;
    }

    static void expectAll(const QString &text, const QStringList &expected)
    {
        for (const QString &e : expected)
            QVERIFY2(text.contains(e), qPrintable(QStringLiteral("missing '%1' in: %2").arg(e, text)));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_pf.ok());
        QVERIFY(qxtest::writeSampleApplications(m_pf));
        m_reports = Paths::join(qEnvironmentVariable("QX_SOURCE_DIR"), QStringLiteral("resources/reports"));
    }

    void trainingApplicationPrintsEveryPart_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("action");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("cover") << QStringLiteral("Portada.RPT") << 0 << QStringList{
            QStringLiteral("KAWIRA"), QStringLiteral("SOLICITUD DE AYUDAS PARA ACCIONES DE FORMACIÓN"),
            QStringLiteral("BORRADOR")};
        QTest::newRow("authorisation") << QStringLiteral("Autoriza.RPT") << 0 << QStringList{
            QStringLiteral("TALLERES ARRIBE S.COOP."), QStringLiteral("20456781"), QStringLiteral("MIREN ARRIBE GOIKOETXEA"),
            QStringLiteral("16012345-T"), QStringLiteral("KOLDO ETXEBARRIA LANDA"), QStringLiteral("022334455-M"),
            QStringLiteral("944556677"), QStringLiteral("944556678"), QStringLiteral("koldo@arribe.example"),
            QStringLiteral("CALLE NAGUSIA 3, ZUBIETXE"),
            QStringLiteral("¿Dispone de una política de Prevención de Riesgos Laborales? SÍ"),
            QStringLiteral("norma UNE 81900? SÍ"), QStringLiteral("en esta materia? NO"),
            QStringLiteral("Entidad que dispone de la certificación según norma ISO 9001 o el Diploma PREMIE."),
            QStringLiteral("Página 7 de 14")};
        QTest::newRow("selected criteria") << QStringLiteral("CriSel.RPT") << 1 << QStringList{
            QStringLiteral("SOLDADURA TIG PARA DESEMPLEADOS"), QStringLiteral("Curso con prácticas para desempleados/as"),
            QStringLiteral("Tiene Formación Teórica SÍ"), QStringLiteral("Es otro tipo de curso"),
            QStringLiteral("Tiene prácticas de trabajo reales SÍ"), QStringLiteral("Diseño de sistemas innovadores NO"),
            QStringLiteral("MUJERES VÍCTIMAS DE VIOLENCIA"), QStringLiteral("Sin definir NO"),
            QStringLiteral("Graduado Escolar/Bachiller Elemental con reválida/EGB SÍ")};
        QTest::newRow("action data") << QStringLiteral("Datos.RPT") << 1 << QStringList{
            QStringLiteral("SOLDADURA TIG PARA DESEMPLEADOS"), QStringLiteral("CURSO PRÁCTICO DE SOLDADURA TIG."),
            QStringLiteral("INSERCIÓN LABORAL EN EL SECTOR DEL METAL."), QStringLiteral("PERSONAS DESEMPLEADAS DE LA COMARCA"),
            QStringLiteral("Módulo presencial"), QStringLiteral("AINHOA ZABALA URIBE"), QStringLiteral("30111222-K"),
            QStringLiteral("60.000,00"), QStringLiteral("13/09/2004"), QStringLiteral("17/12/2004"), QStringLiteral("09:00 A 14:00"),
            QStringLiteral("57.340,50"), QStringLiteral("9.800,25"), QStringLiteral("55.840,50"), QStringLiteral("SI"),
            // staff, premises, equipment and miscellaneous costs with their totals
            QStringLiteral("JON AGIRRE BEITIA"), QStringLiteral("X1234567-L"), QStringLiteral("LICENCIADA EN QUÍMICA"),
            QStringLiteral("2.275,00"), QStringLiteral("10.275,00"),
            QStringLiteral("POLÍGONO ZUBIETA, 7, PABELLÓN B"), QStringLiteral("01/06/1999"), QStringLiteral("150.000,00"),
            QStringLiteral("LIC-2001/7"), QStringLiteral("15/03/2001"), QStringLiteral("INMOBILIARIA LURGAIN S.L."),
            QStringLiteral("B48999111"), QStringLiteral("AULA SIN OBRA NI ACTIVIDAD CLASIFICADA"), QStringLiteral("4.840,25"),
            QStringLiteral("EQUIPO DE SOLDADURA TIG"), QStringLiteral("20/02/2002"), QStringLiteral("CAMPANA DE EXTRACCIÓN ALQUILADA"),
            QStringLiteral("3.000,00"), QStringLiteral("SEGURO DE ACCIDENTES"), QStringLiteral("ROPA DE TRABAJO"),
            QStringLiteral("IRATI LASA MUGIKA"), QStringLiteral("044556677-Z"), QStringLiteral("irati@arribe.example")};
        QTest::newRow("criteria A") << QStringLiteral("CriValA.rpt") << 1 << QStringList{
            QStringLiteral("SOLDADURA TIG PARA DESEMPLEADOS"), QStringLiteral("El mismo proyecto apoyado anteriormente por el Departamento"),
            QStringLiteral("SOLDADURA 2003"), QStringLiteral("EL 80% ENCONTRÓ EMPLEO."), QStringLiteral("Datos externos de fuentes estadísticas"),
            QStringLiteral("ESTADÍSTICA COMARCAL 2003"), QStringLiteral("Otros a especificar"), QStringLiteral("MAYORES DE 50 AÑOS"),
            QStringLiteral("Uso del ordenador > 25% horas de formación"), QStringLiteral("CALDERERÍA ONDARRETA S.A."),
            QStringLiteral("PELLO ARANA"), QStringLiteral("SERVICIO VASCO DE EMPLEO"), QStringLiteral("945111222"),
            QStringLiteral("TRES EMPRESAS DEL METAL COLABORAN."), QStringLiteral("Temas impartidos en euskera"), QStringLiteral("MANUAL DE SOLDADURA"),
            QStringLiteral("IGUALDAD EN EL TALLER"), QStringLiteral("37,50")};
        QTest::newRow("criteria B") << QStringLiteral("CriValB.rpt") << 2 << QStringList{
            QStringLiteral("Diseño de sistemas innovadores"), QStringLiteral("Experiencia con el tema propuesto. SÍ"),
            QStringLiteral("DISEÑO DE TRES PLANES DE FORMACIÓN."), QStringLiteral("FORMACIÓN EN REALIDAD VIRTUAL."),
            QStringLiteral("100% discapacitados"), QStringLiteral("Asociación SÍ"), QStringLiteral("ASOCIACIÓN DE SOLDADORES"),
            QStringLiteral("Dadavaro Zezur NO"), QStringLiteral("29")};
    }

    void trainingApplicationPrintsEveryPart()
    {
        QFETCH(QString, name);
        QFETCH(int, action);
        QFETCH(QStringList, expected);
        QString text;
        QCOMPARE(print(trainingSetup(name, kNif, action, true), name + QStringLiteral(".pdf"), &text), 0);
        expectAll(text, expected);
        QVERIFY2(!text.contains(QStringLiteral("NULL")), qPrintable(text));
    }
};

QTEST_MAIN(TemplatesTest)
#include "tst_templates.moc"
