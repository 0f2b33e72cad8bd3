#pragma once
#include <QDate>
#include <optional>

class QWidget;

namespace zj04 {
struct ModVaCo;

// The draft prints: the entity's line-80 application, its social-economy company, or a project of
// the insertion lines, straight to the printer with the draft mark.
namespace Borrador {

// Prints the draft of the line the list shows (gsLinea, gsModalidad): line "80" the entity's
// application, dated `hoy` in words; line "ES" the entity's social-economy company as stored;
// line "IL" "C" the contracting project `proyecto`; "IL" "I"
// the insertion project `proyecto` in four parts numbered as one document. Any other state prints
// nothing. A failed print is told once (texts 332 and 333).
void mtImprimir(const ModVaCo &estado, std::optional<qint32> proyecto, const QDate &hoy, QWidget *propietario);

} // namespace Borrador

} // namespace zj04
