/*
 * Holds the settings with which a set of report templates is printed, and prints them through
 * ReportControl. The setup functions choose data files, formulas and a selection by report name;
 * TemplatePrinter::print hands them to the control in the order it needs and writes a PDF into the
 * program folder. layoutText then reads such a PDF back as one run of text to search.
 */
#include "TemplatePrints.h"
#include "platform/report/FormulaLanguage.h"
#include "platform/report/ReportControl.h"
#include "platform/sys/Paths.h"
#include "platform/testsupport/PdfText.h"

#include <QDebug>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

using namespace report;

namespace qxtest {

// The leading blank belongs to the value and goes into the selections as it stands.
const QString kNif = QStringLiteral(" 20456781");
const QString kEmptyNif = QStringLiteral(" 20456782");

namespace {

QString entityAx(const QString &nif)
{
    return QStringLiteral("{DBQXKWAX.NIF}=") + quoted(nif) + QStringLiteral(" AND {DBQXKWAX.DISCRIMINANTE}='00'");
}

// arg(n) applies to the last literal alone, so the NIF, already joined on, is never searched for
// place marks.
QString actionSelection(const QString &nif, int n)
{
    return QStringLiteral("{CON_INFORME.QXACNIF}=") + quoted(nif) + QStringLiteral(" AND {CON_INFORME.QXACDISCRIMI}='00'")
        + QStringLiteral(" AND {CON_INFORME.QXACNRO}=%1").arg(n);
}

// With `draft` the last formula reads BORRADOR= 'B', without it BORRADOR= ''. The other two make
// the print part of a longer numbered run.
QStringList trainingFormulas(bool draft)
{
    return {QStringLiteral("PAGINI=6"), QStringLiteral("TOTPAG='14'"),
            QStringLiteral("BORRADOR= '") + (draft ? QStringLiteral("B") : QString()) + u'\''};
}

QString employmentEntity(const QString &table, const QString &nif)
{
    return QStringLiteral("{%1.QXZJ_NIF}=").arg(table) + quoted(nif)
        + QStringLiteral(" and {%1.QXZJ_DISCRIMI}='00'").arg(table);
}

} // namespace

// `name` carries its extension and is compared with letter case, so "Datos.rpt" would not match
// "Datos.RPT". A name without a branch keeps the two main files and the formulas but gets no
// selection.
Setup trainingSetup(const QString &name, const QString &nif, int action, bool draft)
{
    const QStringList kw{QStringLiteral("BASKW"), QStringLiteral("BASKW")};
    Setup s;
    s.report = QStringLiteral("KW/") + name;
    // This report gets neither data files nor a selection, so it leaves before they are set.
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
    } else if (name == u"Locales.RPT" || name == u"Equipos.RPT" || name == u"Personal.RPT") {
        // Locales and Equipos go down to one data file while Personal keeps two. The subreports
        // copy the list afterwards, so they get the shortened one.
        if (name != u"Personal.RPT")
            s.main.removeLast();
        s.subreports.insert(-1, s.main);
        s.selection = actionSelection(nif, action);
    } else if (name == u"Varios.RPT") {
        s.selection = entityAx(nif) + QStringLiteral(" AND {DBQXKWGV.QXGVNRO}=%1").arg(action);
    } else if (name == u"CriValA.rpt") {
        s.subreports.insert(-1, {QStringLiteral("BASKW")});
        s.selection = entityAx(nif) + QStringLiteral(" AND {DBQXKWVA.QXVANRO}=%1").arg(action);
    } else if (name == u"CriValB.rpt") {
        s.subreports.insert(-1, {QStringLiteral("BASKW")});
        s.selection = entityAx(nif) + QStringLiteral(" AND {DBQXKWVB.QXVBNRO}=%1").arg(action);
    }
    return s;
}

// Here `name` comes without its extension. Names that match none of the first three branches are
// printed as part of a numbered run, with PAGINI and TOTPAG added.
Setup employmentSetup(const QString &name, const QString &nif, int project, bool draft)
{
    const QString gen = QStringLiteral("BASGEN"), zj = QStringLiteral("BASZJ"), ax = QStringLiteral("BASAX");
    Setup s;
    s.report = QStringLiteral("ZJ/") + name + QStringLiteral(".rpt");
    s.main = {gen, zj};
    s.formulas = {QStringLiteral("Borrador = '%1'").arg(draft ? 1 : 0)};
    const QString ilSelection = employmentEntity(QStringLiteral("DBQXILPR"), nif)
        + QStringLiteral(" and {DBQXILPR.QXZJ_IDPRO}=%1 and {DBQXILPR.QXZJ_SUBTIPO}='IL'").arg(project);
    if (name == u"INFORME 80") {
        s.subreports.insert(1, {zj});
        s.subreportFormulas.insert(1, {QStringLiteral("Fecha = '5 de AGOSTO de 2004'")});
        // The place in the list is the table's number: tables 3, 4 and 5 of this subreport read
        // BASAX, the others BASZJ. Changing the order would send tables to the wrong database.
        s.subreports.insert(2, {zj, zj, zj, ax, ax, ax, zj});
        s.selection = employmentEntity(QStringLiteral("DBQX80PR"), nif) + QStringLiteral(" and {DBQX80PR.QXZJ_SUBTIPO}='80'");
    } else if (name == u"INFORME ES") {
        s.subreports.insert(1, {zj, ax});
        s.subreports.insert(2, {zj, ax});
        s.subreports.insert(3, {zj});
        s.selection = employmentEntity(QStringLiteral("DBQXESPR"), nif) + QStringLiteral(" and {DBQXESPR.QXZJ_SUBTIPO}='ES'");
    } else if (name == u"INFORME ILC") {
        s.subreports.insert(1, {zj, ax});
        s.subreports.insert(2, {zj, zj, zj, zj, ax, ax, ax});
        s.subreports.insert(3, {zj, zj, ax, zj, ax});
        s.subreports.insert(4, {zj});
        s.selection = ilSelection;
    } else {
        s.formulas << QStringLiteral("PAGINI=3") << QStringLiteral("TOTPAG='9'");
        if (name == u"INFORME ILI_1_4") {
            s.subreports.insert(1, {zj, ax});
            s.subreports.insert(2, {zj});
            s.subreports.insert(3, {zj});
        } else if (name == u"INFORME ILI_2_4") {
            s.main << zj;
            // Nine times the same file, one for each table number from 0 to 8, in every subreport.
            s.subreports.insert(-1, QStringList(9, zj));
        } else {
            s.main << QString();
            s.subreports.insert(-1, {zj});
        }
        s.selection = ilSelection;
    }
    return s;
}


// A name other than XEKUNA and JZINFOR gives the WUQEN setup. The keys of `subreports` count from
// 0, and no setup here has a default under -1, so a subreport without a key is left as the
// template has it.
Setup smallProgrammeSetup(const QString &name, const QString &nif)
{
    const QString gen = QStringLiteral("BASGEN"), ax = QStringLiteral("BASAX");
    const QString entity = QStringLiteral("{DBQXDAGE.DG_NIF}=") + quoted(nif) + QStringLiteral(" and {DBQXDAGE.DG_DISCRIMI}='00'");
    Setup s;
    s.formulas = {QStringLiteral("Borrador = '1'")};
    if (name == u"XEKUNA") {
        const QString xk = QStringLiteral("BASXK");
        s.report = QStringLiteral("XK/XEKUNA.rpt");
        s.main = {xk, gen};
        for (int i = 1; i < 10; ++i)
            s.subreports.insert(i, {xk});
        s.selection = entity + QStringLiteral(" AND {DBQXXKPR.QXPRIDPRO}=1");
    } else if (name == u"JZINFOR") {
        const QString jz = QStringLiteral("BASJZ");
        s.report = QStringLiteral("JZ/JZINFOR.rpt");
        s.main = {gen, jz, ax, ax, jz, jz};
        s.subreports.insert(1, {jz, jz});
        s.subreports.insert(2, {jz});
        s.selection = entity + QStringLiteral(" and {DBQX70PR.QXPRIDPRO}=1");
    } else {
        const QString wq = QStringLiteral("BASWQ");
        s.report = QStringLiteral("WQ/WUQEN.rpt");
        s.main = {wq, gen};
        for (int i : {1, 2, 3, 7})
            s.subreports.insert(i, {wq});
        for (int i : {4, 5})
            s.subreports.insert(i, {wq, ax});
        s.selection = QStringLiteral("{DBQXWQPR.QXPRNIF}=") + quoted(nif) + QStringLiteral(" and {DBQXWQPR.QXPRDISCRIMI}='00'");
    }
    return s;
}

TemplatePrinter::TemplatePrinter(const ProgramFolder &pf)
    // The templates as the programs reach them: in the report folder of the program folder.
    : m_pf(pf), m_reports(Paths::join(pf.dir(), QStringLiteral("Informes")))
{
}

// Prints with a fresh control. The other overload takes the caller's, and with `reset` false keeps
// what earlier calls set on it, which allows several prints in a row to be tried.
int TemplatePrinter::print(const Setup &s, const QString &pdfName, QString *pdf, int *pages) const
{
    ReportControl c;
    return print(c, true, s, pdfName, pdf, pages);
}

int TemplatePrinter::print(ReportControl &c, bool reset, const Setup &s, const QString &pdfName, QString *pdf, int *pages) const
{
    if (reset)
        c.Reset();
    c.ReportFileName(Paths::join(m_reports, s.report));
    for (int i = 0; i < s.main.size(); ++i)
        c.DataFiles(i, path(s.main.at(i)));
    // The count comes from the template, so the report file name has to be set before this.
    const int n = c.GetNSubreports();
    for (int j = 0; j < n; ++j) {
        // A subreport's own list wins, then the one under -1, then none. INFORME ILI_2_4 fills
        // only -1, so each of its subreports gets that list.
        const QStringList files = s.subreports.value(j, s.subreports.value(-1));
        const QStringList formulas = s.subreportFormulas.value(j);
        // A subreport with nothing to set is not selected at all; its tables then fall back on the
        // main report's files where the template names a default.
        if (files.isEmpty() && formulas.isEmpty())
            continue;
        c.SubreportToChange(c.GetNthSubreportName(j));
        for (int i = 0; i < files.size(); ++i)
            c.DataFiles(i, path(files.at(i)));
        for (int i = 0; i < formulas.size(); ++i)
            c.Formulas(i, formulas.at(i));
    }
    // Back to the main report: without this, the formulas below would go to the subreport selected
    // last.
    c.SubreportToChange(QString());
    for (int i = 0; i < s.formulas.size(); ++i)
        c.Formulas(i, s.formulas.at(i));
    c.SelectionFormula(s.selection);
    *pdf = m_pf.dir() + u'/' + pdfName;
    // An earlier PDF of the same name goes first, so that a failed print cannot leave it behind to
    // be read as the new one.
    QFile::remove(*pdf);
    c.Destination(ToFile);
    c.PrintFileName(*pdf);
    const int result = c.Action(1);
    if (result != 0)
        qWarning().noquote() << c.LastErrorText();
    else
        qxtest::pdfText(*pdf);   // keeps a copy when QX_KEEP_PDFS asks for it
    // The page count is handed over after a failure too. `pages` may be null, but `pdf` may not.
    if (pages)
        *pages = c.PageCount();
    return result;
}

// Line ends, page breaks and column gaps all shrink to one blank, so a phrase is found even where
// the print wraps it. The blanks go first, the ligatures after.
QString layoutText(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf,
                                           QStringLiteral("-")});
    p.waitForFinished(30000);
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    // pdftotext writes the "fi" and "fl" ligatures of the font as single characters
    return QString::fromUtf8(p.readAllStandardOutput())
        .replace(blanks, QStringLiteral(" "))
        .replace(QChar(0xFB01), QStringLiteral("fi"))
        .replace(QChar(0xFB02), QStringLiteral("fl"));
}

} // namespace qxtest
