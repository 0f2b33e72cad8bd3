#pragma once
#include <QList>
#include <QString>

class QWidget;
namespace report {
class ReportControl;
}

namespace kw04 {

struct ModVarCon;

// The draft of a training application: a cover, the entity's authorisation and six reports per
// action (data, premises, equipment, staff, miscellaneous costs, assessment criteria A or B), all
// but the cover numbered as one document. A counting pass lays each report out to learn its pages,
// then the printing pass hands each report its first page (PAGINI, the pages before it) and the
// total (TOTPAG).
namespace ModImp {

// Prints the actions in list order; `borrador` marks every page as a draft. A database that
// cannot be read (message 5225) or a cancelled print (5226) ends it; any other failing report is
// told (5090) and passed over. Nothing reaches the printer when the counting pass ends early.
// Reports that found no printer were written to files: the user is then told where they are.
void Imprimir_Accion(ModVarCon &estado, report::ReportControl &informe, const QList<int> &acciones, bool borrador,
                     QWidget *propietario = nullptr);

// The training report folder: the program folder, [RPT] UBICA and [RPT] KW, read at each print.
QString Lee_Config_Informes(const ModVarCon &estado);

// Type of an action of the entity as text ("1" .. "21"); empty when the action, its type or the
// training database cannot be read.
QString Tipo_Accion(const ModVarCon &estado, int numero);

} // namespace ModImp

} // namespace kw04
