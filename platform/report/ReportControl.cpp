/*
 * Gathers the settings of a print and runs them in one synchronous pass from template to pages to
 * PDF or printer. The setters store into m_settings, with data files and formulas going to the
 * main report or to the subreport named by m_current. Action hands a copy of those settings to
 * run, which prepares template, formulas, selection, rows and text in that order, and output then
 * delivers the pages. Questions about subreports are answered from a cached template, while a run
 * loads its own. Failures are noted through fail, whose number travels back up as the return
 * value.
 */
#include "platform/report/ReportControl.h"
#include "platform/report/PrintAction.h"
#include "platform/report/FormulaLanguage.h"
#include "platform/report/PagedReport.h"
#include "platform/report/PrintsFolder.h"
#include "platform/report/ReportContext.h"
#include "platform/report/ReportData.h"
#include "platform/report/ReportErrors.h"
#include "platform/report/ReportTemplate.h"
#include "platform/sys/Paths.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QPrinter>
#include <QPrinterInfo>
#include <QUrl>

namespace report {

namespace {

// Texts of a print the printer did not take among the texts of the platform parts
// (Textos::Texto_Comun): cancelled, and refused.
constexpr int kCancelada = 77;
constexpr int kSinImprimir = 78;
// Texts naming the report: a subreport it lacks (by number, by name), and a formula it was
// given that is not valid (its selection, another).
constexpr int kSinSubinformeNumero = 132;
constexpr int kSinSubinforme = 133;
constexpr int kSeleccionMala = 134;
constexpr int kFormulaMala = 135;

// Formula texts of one report, parsed; false with a message naming the report for a malformed one.
bool collectFormulas(const ReportTemplate &t, const QMap<int, QString> &texts, FormulaValues *out, QString *message)
{
    // The map is walked by ascending index, so when two texts assign the same formula, the one
    // with the higher index wins.
    for (const QString &text : texts) {
        FormulaValue v;
        QString why;
        if (!parseAssignment(text, &v, &why)) {
            *message = frase(kFormulaMala).arg(t.name, text, why);
            return false;
        }
        // Stored in upper case because the draft check in run looks formulas up by upper-case
        // name.
        out->insert(v.name.toUpper(), v.value);
    }
    return true;
}

// Turns the sparse index map into a list whose positions are the table indexes. Gaps become empty
// paths, which count as no file given: entries 0 and 2 yield three elements with the middle one
// empty.
QStringList indexed(const QMap<int, QString> &byIndex)
{
    QStringList list;
    for (auto it = byIndex.cbegin(); it != byIndex.cend(); ++it) {
        // Indexes outside 0 to 255 are dropped, which also bounds how far one large index can
        // stretch the list.
        if (it.key() < 0 || it.key() > 255)
            continue;
        while (list.size() <= it.key())
            list.append(QString());
        list[it.key()] = it.value();
    }
    return list;
}

// Scans instead of using the map's own lookup because the keys keep the caller's casing, which may
// differ from the template's. No match gives an empty T, so a subreport without settings gets no
// files and no formulas.
template <typename T>
T valueByName(const QMap<QString, T> &map, const QString &name)
{
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return it.value();
    }
    return T();
}

} // namespace

ReportControl::ReportControl() = default;

ReportControl::~ReportControl()
{
    // The cached template is owned here; copying is disabled, so no second control can delete it
    // too.
    delete m_template;
}

void ReportControl::clearError()
{
    m_lastError = 0;
    m_lastErrorText.clear();
}

// Returns the number it stores, so a caller can record the failure and leave in one statement.
int ReportControl::fail(int number, const QString &text)
{
    m_lastError = number;
    m_lastErrorText = text;
    return number;
}

// Leaves m_printsFolder and m_drawnByLayout alone: they belong to the control, not to one report.
void ReportControl::Reset()
{
    m_settings = PrintJob{};
    m_current.clear();
    m_pageCount = 0;
    clearError();
    m_outputFile.clear();
    // Without a cached template the next loadedTemplate call reads from disk again and replaces
    // the stored loading error as well.
    delete m_template;
    m_template = nullptr;
    m_templateFor.clear();
}

void ReportControl::ReportFileName(const QString &path)
{
    m_settings.reportFileName = path;
}

void ReportControl::DataFiles(int index, const QString &path)
{
    // An index set twice keeps the later path. The subreport's entry comes into being with its
    // first file.
    if (m_current.isEmpty())
        m_settings.dataFiles.insert(index, path);
    else
        m_settings.subreportDataFiles[m_current].insert(index, path);
}

void ReportControl::Formulas(int index, const QString &text)
{
    if (m_current.isEmpty())
        m_settings.formulas.insert(index, text);
    else
        m_settings.subreportFormulas[m_current].insert(index, text);
}

void ReportControl::SelectionFormula(const QString &formula)
{
    m_settings.selectionFormula = formula;
}

void ReportControl::Destination(int destination)
{
    m_settings.destination = destination;
}

void ReportControl::PrintFileName(const QString &path)
{
    m_settings.printFileName = path;
}

void ReportControl::Setting(int member, int value)
{
    m_settings.settings.insert(member, value);
}

const ReportTemplate *ReportControl::loadedTemplate()
{
    // Reloads when the path differs from the one last loaded, so ReportFileName need not drop the
    // cache itself.
    if (!m_template || m_templateFor != m_settings.reportFileName) {
        delete m_template;
        m_template = new ReportTemplate;
        m_templateFor = m_settings.reportFileName;
        m_templateError = loadTemplate(m_templateFor, m_template, &m_templateErrorText);
    }
    // A failed load stays cached too, with m_template not null. The error has to be raised again
    // here because the public members clear the last error before they call this.
    if (m_templateError) {
        fail(m_templateError, m_templateErrorText);
        return nullptr;
    }
    return m_template;
}

int ReportControl::GetNSubreports()
{
    clearError();
    const ReportTemplate *t = loadedTemplate();
    return t ? int(t->subreports.size()) : 0;
}

QString ReportControl::GetNthSubreportName(int index)
{
    clearError();
    const ReportTemplate *t = loadedTemplate();
    if (!t)
        return {};
    if (index < 0 || index >= t->subreports.size()) {
        fail(NoSuchSubreport, frase(kSinSubinformeNumero).arg(t->name, QString::number(index)));
        return {};
    }
    return t->subreports.at(index).name;
}

int ReportControl::SubreportToChange(const QString &name)
{
    clearError();
    // Set before the checks, so a name the template lacks stays addressed: later files and
    // formulas go to an entry that run does not look up, and the main report's settings remain
    // untouched.
    m_current = name.trimmed();
    if (m_current.isEmpty())
        return 0;
    const ReportTemplate *t = loadedTemplate();
    if (!t)
        return m_lastError;
    if (t->subreportIndex(m_current) < 0)
        return fail(NoSuchSubreport, frase(kSinSubinforme).arg(t->name, m_current));
    return 0;
}

int ReportControl::Action(int value)
{
    Q_UNUSED(value);
    clearError();
    m_pageCount = 0;
    m_outputFile.clear();
    // Result, page count and output file are written to this copy, which leaves m_settings ready
    // for the next run.
    PrintJob job = m_settings;
    PrintJobRecorder *recorder = PrintJobRecorder::current();
    int scriptedResult = 0;
    int scriptedPages = 0;
    // The number of jobs recorded so far is the position of this one. A scripted job takes its
    // result and pages from the recorder and skips run altogether.
    if (recorder && recorder->scripted(int(recorder->jobs.size()), &scriptedResult, &scriptedPages)) {
        job.result = scriptedResult;
        job.pageCount = scriptedPages;
        if (job.result)
            fail(job.result, QStringLiteral("Fallo %1 preparado por la prueba.").arg(job.result));
    } else {
        job.result = run(job);
    }
    // A run can fail in output after its pages were counted, hence the explicit 0.
    m_pageCount = job.result ? 0 : job.pageCount;
    m_outputFile = job.outputFile;
    if (recorder)
        recorder->jobs.append(job);
    // A run to the printer that wrote a file found no printer: the user is told where it went.
    if (!job.result && job.destination == ToPrinter && !job.outputFile.isEmpty())
        printedInPlaceOfPrinter(job.outputFile);
    return job.result;
}

int ReportControl::run(PrintJob &job)
{
    // Loaded afresh rather than taken from the cache, so the print follows the template as it is
    // on disk now.
    ReportTemplate t;
    QString message;
    if (int err = loadTemplate(job.reportFileName, &t, &message))
        return fail(err, message);

    RunFormulas formulas;
    if (!collectFormulas(t, job.formulas, &formulas.main, &message))
        return fail(FormulaError, message);
    DataFileSet files;
    files.main = indexed(job.dataFiles);
    // Sized to the template so that files.subreports and t.subreports share their indexes.
    files.subreports.resize(t.subreports.size());
    for (int i = 0; i < t.subreports.size(); ++i) {
        const QString &name = t.subreports.at(i).name;
        files.subreports[i] = indexed(valueByName(job.subreportDataFiles, name));
        FormulaValues sub;
        if (!collectFormulas(t, valueByName(job.subreportFormulas, name), &sub, &message))
            return fail(FormulaError, message);
        if (!sub.isEmpty())
            formulas.subreports.insert(name, sub);
    }

    SelectionSql selection;
    if (!parseSelection(job.selectionFormula, &selection, &message))
        return fail(FormulaError, frase(kSeleccionMala).arg(t.name, message));

    QVector<DataRow> rows;
    if (int err = fetchReportData(t, files, selection, &rows, &message))
        return fail(err, message);

    // With draft formula BORRADOR and draft value B, the text "BORRADOR= 'B'" turns the mark on,
    // whatever the casing. A formula that was not given compares as empty text.
    const bool draft = !t.draftFormula.isEmpty()
        && formulas.main.value(t.draftFormula.toUpper()).trimmed().compare(t.draftValue, Qt::CaseInsensitive) == 0;
    RenderedText text;
    if (int err = renderText(t, rows, formulas, draft, &text, &message))
        return fail(err, message);

    const PagedReport paged(t, text, formulas.main, draft,
                            m_drawnByLayout ? PagePainter::Way::ByLayout : PagePainter::Way::Direct);
    // Set before output, because a run to a file without a name ends there with the page count as
    // its result.
    job.pageCount = paged.pageCount();
    return output(paged, t, job);
}

int ReportControl::output(const PagedReport &paged, const ReportTemplate &t, PrintJob &job)
{
    QString message;
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    if (job.destination == ToFile) {
        if (job.printFileName.trimmed().isEmpty())
            return 0;
        const QString path = Paths::normalise(job.printFileName.trimmed());
        if (int err = paged.writePdf(path, &message))
            return fail(err, message);
        job.outputFile = path;
        return 0;
    }

    PrintJobRecorder *recorder = PrintJobRecorder::current();
    // With a recorder and no program folder to imitate, the PDF goes to the recorder's folder, its
    // name led by the job's position.
    if (recorder && recorder->noPrinterProgramFolder().isEmpty()) {
        const QString path = QDir(recorder->outputFolder())
                                 .filePath(QStringLiteral("%1 %2 %3.pdf").arg(recorder->jobs.size()).arg(t.name, stamp));
        if (int err = paged.writePdf(path, &message))
            return fail(err, message);
        job.outputFile = path;
        return 0;
    }

    // A recorder forces the null printer, so a recorded run takes the path of a machine without
    // one.
    const QPrinterInfo info = recorder ? QPrinterInfo() : QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        // A folder set by the caller is the sole candidate; the usual folders are not tried after
        // it.
        const QStringList folders = !m_printsFolder.isEmpty() ? QStringList{m_printsFolder}
            : printsFolders(recorder ? recorder->noPrinterProgramFolder() : Paths::programFolder());
        QString path;
        if (int err = writeInPlaceOfPrinter(paged, QStringLiteral("%1 %2.pdf").arg(t.name, stamp), folders, &path, &message)) {
            notWrittenInPlaceOfPrinter(message);
            return fail(err, message);
        }
        job.outputFile = path;
        if (!recorder)
            QDesktopServices::openUrl(QUrl::fromLocalFile(path));
        return 0;
    }

    QPrinter printer(info, QPrinter::HighResolution);
    // Full page puts the origin at the paper's edge instead of the printable area, matching the
    // zero margins given below.
    printer.setFullPage(true);
    printer.setDocName(t.name);
    printer.setPageLayout(QPageLayout(t.pageSize, t.orientation, QMarginsF()));
    const bool painted = paged.paint(&printer);
    // Tested before the paint result, so that a cancelled print answers Cancelled even if painting
    // also reported failure.
    if (printer.printerState() == QPrinter::Aborted)
        return fail(Cancelled, frase(kCancelada));
    if (!painted || printer.printerState() == QPrinter::Error)
        return fail(OutputFailed, frase(kSinImprimir).arg(info.printerName()));
    return 0;
}

} // namespace report
