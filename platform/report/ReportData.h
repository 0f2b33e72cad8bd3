#pragma once
#include "platform/report/FormulaLanguage.h"
#include "platform/report/ReportTemplate.h"

#include <QPair>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace report {

// One row of a data set: its fields in column order (Null = invalid QVariant, yes/no columns as
// bool) and, for a main row, the rows of every subreport linked to it.
struct DataRow {
    QVector<QPair<QString, QVariant>> fields;
    QVector<QVector<DataRow>> subreports;   // by subreport index
    QVariant value(const QString &name) const;  // by name, any case
};

// Data files handed to a run: those of the main report and those of each subreport, by index.
struct DataFileSet {
    QStringList main;
    QVector<QStringList> subreports;
};

// Reads the rows of a template: every data set on its own connection, each table from the data
// file of its index (attached and shadowed by a temporary view when it is not the connection's
// own file), the main rows filtered by the selection, the subreport rows per main row.
// Answers 0, DatabaseUnreadable, FormulaError or BadTemplate (with a message).
int fetchReportData(const ReportTemplate &t, const DataFileSet &files, const SelectionSql &selection,
                    QVector<DataRow> *rows, QString *message);

} // namespace report
