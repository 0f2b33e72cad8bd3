#pragma once
#include "platform/report/ReportData.h"
#include "platform/report/ReportTemplate.h"

#include <QHash>
#include <QString>

namespace report {

// Formula values of a run by upper-case name ("BORRADOR" -> "B", "PAGINI" -> "6").
using FormulaValues = QHash<QString, QString>;

// The formulas of the main report and those handed to each subreport, by subreport name.
struct RunFormulas {
    FormulaValues main;
    QHash<QString, FormulaValues> subreports;
};

// The texts a template renders: the HTML of its layout and its running page header, over the
// first main row and over each main row in turn (a page carries the header of the row it prints).
struct RenderedText {
    QString html;
    QString pageHeader;
    QStringList rowHeaders;
};

// Renders the Mustache layout over the data. The context holds:
//   rows              the main rows; each row's fields by column name, and each subreport's rows
//                     under the subreport's name; "_index" numbers the rows of a list from 1,
//                     "_first" is true on the first row of a list
//   the first main row's fields and subreport lists at the top, for one-record forms
//   formula.NAME      every formula of the main report, by upper-case name
//   formula.SUB.NAME  the formulas handed to subreport SUB
//   draft             true when the draft mark is printed
//   title             the manifest's title
//   {{> name}}        the partial name.html (ReportTemplate.h)
//   euros, entero, fecha   sections that write the number or date inside them the Spanish way
//   centesimas        the number inside cut, not rounded, to two decimals as an entry box shows it
// A Null or empty field is false in a section and renders nothing; yes/no fields are booleans.
// A field's text is escaped, its line breaks kept as line breaks of the page.
// Answers 0 or BadTemplate (with a message).
int renderText(const ReportTemplate &t, const QVector<DataRow> &rows, const RunFormulas &formulas,
               bool draft, RenderedText *out, QString *message);

} // namespace report
