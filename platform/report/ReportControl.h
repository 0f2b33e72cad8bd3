#pragma once
#include "platform/report/PrintJob.h"
#include "platform/report/ReportErrors.h"

#include <QString>

namespace report {

struct ReportTemplate;

// The report control of the programs (`Informe`, `rptInforme`): a template, the database files of
// its main report and subreports, formulas, a record selection and a destination; Action runs the
// report synchronously and answers 0 or an error number (ReportErrors.h). Settings stay in force
// from one run to the next until Reset.
//
//   ReportControl informe;
//   informe.Reset();
//   informe.ReportFileName(folder + "DatGen.rpt");
//   informe.DataFiles(0, generalDatabase);
//   informe.SelectionFormula("{DBQXDAGE.DG_NIF}=" + report::quoted(nif) + " AND ...");
//   informe.Formulas(0, "BORRADOR= 'B'");
//   for (int i = 0; i < informe.GetNSubreports(); ++i) {
//       informe.SubreportToChange(informe.GetNthSubreportName(i));
//       informe.DataFiles(0, generalDatabase);
//   }
//   informe.SubreportToChange("");
//   informe.Destination(report::ToPrinter);
//   if (int err = informe.Action(1)) ...   // 20533 database unreadable, 20545 cancelled ...
class ReportControl {
public:
    enum DestinationKind : int { ToPrinter = 1, ToFile = 2 };

    ReportControl();
    ~ReportControl();
    ReportControl(const ReportControl &) = delete;
    ReportControl &operator=(const ReportControl &) = delete;

    // Clears every setting of the previous report.
    void Reset();
    // Path of the template: "<report folder>/<code>/<name>.rpt" or the template's folder itself.
    void ReportFileName(const QString &path);
    // Database file of table `index` of the report now addressed (main or SubreportToChange).
    // An empty path leaves the template's own choice.
    void DataFiles(int index, const QString &path);
    // Subreports of the template; 0 when it cannot be loaded (LastError tells why).
    int GetNSubreports();
    // Name of subreport `index` (from 0); empty and NoSuchSubreport when there is none.
    QString GetNthSubreportName(int index);
    // Later DataFiles and Formulas address this subreport; empty text: the main report again.
    // Answers 0, NoSuchSubreport or the template's loading error.
    int SubreportToChange(const QString &name);
    // Formula `index` of the report now addressed: "Name=value" ("BORRADOR= 'B'", "PAGINI=6").
    void Formulas(int index, const QString &text);
    // Record selection of the main report in the report formula language (FormulaLanguage.h).
    void SelectionFormula(const QString &formula);
    // 1 the printer, 2 a PDF file (PrintFileName). A run to a file without a file name only lays
    // the report out, for its page count.
    void Destination(int destination);
    void PrintFileName(const QString &path);
    // Numbered settings of the callers (67, 16): kept and recorded; they change nothing.
    void Setting(int member, int value);

    // Runs the report now and answers 0 or an error number. On return the output is complete and
    // PageCount holds the pages of this run (0 after a failure). With no printer installed, a run
    // to the printer writes the PDF into the prints folder ("Impresos" in the program folder, else
    // the user's own: PrintsFolder.h) and opens it in the desktop's viewer.
    int Action(int value = 1);
    int PageCount() const { return m_pageCount; }

    // How the last member that can fail (GetNSubreports, GetNthSubreportName, SubreportToChange,
    // Action) ended: its error number (0 success) and text.
    int LastError() const { return m_lastError; }
    QString LastErrorText() const { return m_lastErrorText; }
    // The PDF the last run wrote (file destination, or the printer stand-in); empty otherwise.
    QString OutputFile() const { return m_outputFile; }

    // Folder of the PDFs of printer runs on a machine without printer, in place of "Impresos" in
    // the program folder and the user's own one after it (printsFolders).
    void setPrintsFolder(const QString &folder) { m_printsFolder = folder; }
    // Pages drawn by the text layout itself rather than from the positions measured once
    // (PagePainter.h): the same print, drawn the slow way, to compare the two.
    void setDrawnByLayout(bool byLayout) { m_drawnByLayout = byLayout; }

private:
    int fail(int number, const QString &text);
    void clearError();
    const ReportTemplate *loadedTemplate();
    int run(PrintJob &job);
    int output(const class PagedReport &paged, const ReportTemplate &t, PrintJob &job);

    PrintJob m_settings;       // everything set since the last Reset
    QString m_current;         // subreport addressed; empty = main report
    int m_pageCount = 0;
    int m_lastError = 0;
    QString m_lastErrorText;
    QString m_outputFile;
    QString m_printsFolder;
    bool m_drawnByLayout = false;
    ReportTemplate *m_template = nullptr;
    QString m_templateFor;
    int m_templateError = 0;
    QString m_templateErrorText;
};

using DestinationKind = ReportControl::DestinationKind;
constexpr int ToPrinter = ReportControl::ToPrinter;
constexpr int ToFile = ReportControl::ToFile;

} // namespace report
