#pragma once
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>

class QTemporaryDir;

namespace report {

// Everything one run of the report control was given, and what it answered.
struct PrintJob {
    QString reportFileName;
    QMap<int, QString> dataFiles;                          // main report, by index
    QMap<QString, QMap<int, QString>> subreportDataFiles;  // by subreport name, then index
    QMap<int, QString> formulas;                           // main report, by index, as handed
    QMap<QString, QMap<int, QString>> subreportFormulas;
    QString selectionFormula;
    int destination = 1;
    QString printFileName;
    QMap<int, int> settings;                               // numbered settings (67, 16 ...)
    int result = 0;                                        // what Action answered
    int pageCount = 0;
    QString outputFile;                                    // the PDF written, if any

    // Value of a formula of the main report by name, any case ("PAGINI" -> "6"); empty when absent.
    QString formula(const QString &name) const;
    // The template's name: the report file name's last part without ".rpt".
    QString reportName() const;
};

// Test seam of the report control: while a recorder lives, every run is recorded, and runs to the
// printer write their PDF into the recorder's folder instead (no printer, no viewer), or into the
// prints folders of a program folder without a printer (standInForNoPrinter). A run can be made
// to answer an error, or to report a page count without being run.
class PrintJobRecorder {
public:
    // outputFolder: where printer runs write their PDFs; empty = a temporary folder of the recorder.
    explicit PrintJobRecorder(const QString &outputFolder = QString());
    ~PrintJobRecorder();
    PrintJobRecorder(const PrintJobRecorder &) = delete;
    PrintJobRecorder &operator=(const PrintJobRecorder &) = delete;

    QList<PrintJob> jobs;

    // Run number n (from 0, counted from the recorder's start) answers errorNumber without running.
    void failRun(int n, int errorNumber) { m_failures.insert(n, errorNumber); }
    // Run number n reports `pages` pages without running.
    void fakePages(int n, int pages) { m_pages.insert(n, pages); }
    QString outputFolder() const { return m_folder; }
    // Runs to the printer then go where they go on a machine without a printer whose program
    // folder is `programFolder` (its "Impresos", else the user's: printsFolders), and no viewer
    // opens; an empty folder: into the recorder's folder again.
    void standInForNoPrinter(const QString &programFolder) { m_programFolder = programFolder; }
    QString noPrinterProgramFolder() const { return m_programFolder; }
    // Report names of the runs in order, for checking a print run's sequence.
    QStringList sequence() const;

    static PrintJobRecorder *current();

    // Used by the control.
    bool scripted(int n, int *result, int *pages) const;

private:
    QString m_folder;
    QString m_programFolder;
    QTemporaryDir *m_temp = nullptr;
    QHash<int, int> m_failures;
    QHash<int, int> m_pages;
    PrintJobRecorder *m_previous = nullptr;
};

} // namespace report
