#pragma once
#include <QDate>
#include <QString>
#include <QVariant>

// Dates as forms and records carry them ("dd/mm/yyyy", empty or "//" when there is none) and as
// the databases store them ("yyyy-mm-dd", Null when empty).
namespace Fechas {

// True for an empty date ("" or "//", blanks ignored).
bool Vacia(const QString &fecha);
// Strict check of "dd/mm/yyyy": two-digit day and month, four-digit year from 0001, a real calendar
// day, and nothing else (no blank, line break or other character around or inside it). The one rule of the suite for a date: the date control checks its boxes by it, and the data
// libraries refuse to store a date text that does not pass it.
bool Valida(const QString &fecha);
QDate Leer(const QString &fecha);
QString Texto(const QDate &fecha);

// Form date -> stored value (Null for an empty date, and for an impossible one, which callers
// check with Valida first).
QVariant A_Base(const QString &fecha);
// Stored value -> form date ("" for Null).
QString De_Base(const QVariant &valor);

// The date in words of the printed forms, by language letter: "C" "5 de AGOSTO de 2004", "E"
// "2004 eko ABUZTUA ren 5 (e)an"; any other letter or an invalid date, the empty text.
QString En_Letra(const QDate &fecha, const QString &letra);

} // namespace Fechas
