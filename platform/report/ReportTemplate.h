#pragma once
#include <QHash>
#include <QMarginsF>
#include <QPair>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <QVector>

namespace report {

// One data set of a template: the main report's or a subreport's.
struct DataSetSpec {
    QString name;          // subreport name; empty for the main report
    QStringList tables;    // table i reads data file i
    QString sql;           // main: holds "{selection}" once; subreports: ":FIELD" = field of the main row
    int defaultFile = -1;  // a table whose data file is not set reads the main report's data file
                           // of this index (-1: none, the run fails)
    // Tables the data set reads, whatever the caller hands over, from a database of the suite:
    // table name and the [Parametros] key of its database (code tables, the entity's general
    // data), found through the settings of the program folder the template lies in.
    QVector<QPair<QString, QString>> suiteTables;
};

// A report template: a folder holding "report.json", the Mustache/HTML layout and the SQL files.
struct ReportTemplate {
    QString folder;
    QString name;               // the folder's name
    QString title;              // "title" of the manifest, for the layout
    QString layout;             // Mustache over HTML
    QHash<QString, QString> partials;   // {{> name}}: name.html of the template's folder, of its
                                        // programme folder or of the report folder, first found
    bool hasMain = false;       // a report without a main data set prints its layout once
    DataSetSpec main;
    QVector<DataSetSpec> subreports;

    QPageSize pageSize = QPageSize(QPageSize::A4);
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF marginsMm = QMarginsF(15, 18, 15, 18);   // left, top, right, bottom
    QString fontFamily = QStringLiteral("DejaVu Sans");
    double fontPoints = 9;

    // Draft mark: printed across every page when formula `draftFormula` holds `draftValue`.
    QString draftFormula;
    QString draftValue;
    QString draftText = QStringLiteral("BORRADOR");

    // Running header (Mustache over the first row and the formulas) and footer on every page.
    QString pageHeader;
    QString pageFooter;       // "{n}" page number, "{total}" page total
    QString firstPageFormula; // formula giving the first page of a numbered run (PAGINI)
    QString totalFormula;     // formula giving the total of the run (TOTPAG)
    bool firstPageIsPagesBefore = false;  // PAGINI counts the pages printed before this report

    int subreportIndex(const QString &name) const;  // -1 when absent
};

// Folder of the template a report file name points at: the path itself when it is a folder,
// otherwise the path without its ".rpt" extension (any case); a folder name that differs only in
// letter case is accepted, as the file names of the callers come from a case-blind system.
QString templateFolder(const QString &reportFileName);

// Loads a template. Answers 0, TemplateMissing or BadTemplate (with a message).
int loadTemplate(const QString &reportFileName, ReportTemplate *out, QString *message);

} // namespace report
