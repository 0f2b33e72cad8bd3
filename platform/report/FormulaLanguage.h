#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

// The report formula language: record selection formulas and "Name=value" formula assignments.
namespace report {

// A field named in a selection formula as {TABLE.FIELD}.
struct FieldRef {
    QString table;
    QString field;
};

// A selection formula turned into an SQL condition with "?" placeholders and the values to bind.
struct SelectionSql {
    QString condition;         // empty when the formula is empty: every row
    QVariantList params;
    QList<FieldRef> fields;    // every field the formula names, in order of appearance
};

// Parses a selection formula:
//   {TABLE.FIELD} compared with '...' or "..." texts (a quote inside doubled), numbers,
//   True/False or another field, by =, <>, <, >, <=, >=; joined by AND / OR, negated by NOT,
//   grouped by parentheses. Keywords in any case.
// Values never reach the SQL text: they become bound parameters. Table and field names are
// quoted identifiers. Returns false with what is wrong, in the user's language and with its
// position, for a malformed formula: the caller tells it after the sentence naming its report.
bool parseSelection(const QString &formula, SelectionSql *out, QString *message);

// A formula assignment "Name=value" ("BORRADOR= 'B'", "PAGINI=6", "TOTPAG='14'"): the value is a
// quoted text (quote doubled inside), a number, or nothing. Returns false when malformed, with what
// is wrong in the user's language (the caller names the formula and its report).
struct FormulaValue {
    QString name;
    QString value;   // the text without its quotes, or the number as written
};
bool parseAssignment(const QString &text, FormulaValue *out, QString *message);

// Text literal as the formula language writes it: between single quotes, quotes inside doubled.
// Callers building formulas by concatenation use it so that no value can change a formula.
QString quoted(const QString &value);

} // namespace report
