#pragma once
#include "platform/base/Textos.h"

// Numbers with which the report control answers a failed member or run (0 is success).
namespace report {

enum ReportError : int {
    NoSuchSubreport = 20504,     // subreport name or index the template does not have
    TemplateMissing = 20507,     // no template folder (or no manifest) at the report file name
    FormulaError = 20515,        // malformed selection formula or formula, or a field the report lacks
    BadTemplate = 20525,         // manifest, layout or SQL of the template cannot be used
    DatabaseUnreadable = 20533,  // a data file is missing, not a database, or lacks a table
    OutputFailed = 20538,        // the PDF or the print could not be written
    Cancelled = 20545,           // the print was cancelled
};

// Sentence n of the texts of the platform parts in the user's language: what the control tells
// of a failure.
inline QString frase(int n)
{
    return Textos::Texto_Comun(n, Textos::Letra_Idioma());
}

} // namespace report
