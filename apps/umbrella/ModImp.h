#pragma once
#include <QList>
#include <QString>

namespace report {
class ReportControl;
}

// Print run of the submission dialog: the entity's general data, the index of the printed
// applications and every chosen application, grouped by programme in a fixed order. Each print
// reports its own failures, naming the applications it could not print, and the run goes on.
namespace ModImp {

// Prints what gcSolicitudes holds (the chosen applications): general data, index, then the
// programmes in the order WQ, 70, 80, ES, ILC, ILI, XK, KW. Ends with a notice when any print failed.
void Imprimir_Solicitudes();

// The index: rewrites RELACPR from gcSolicitudes, then prints it for the current entity.
void Imprimir_Indice();
// RELACPR holds one row per entry of gcSolicitudes, written in one transaction; when the general
// database cannot be written it keeps the rows of the previous run.
void Graba_Relacion();

// One run each of the programme's template for the chosen numbers; an empty list prints nothing.
// Business centres, line 80 and social economy select by the entity alone.
void Imprimir_WQ(const QList<int> &paSolicitudes);
void Imprimir_JZ(const QList<int> &paSolicitudes);
void Imprimir_80(const QList<int> &paSolicitudes);
void Imprimir_ES(const QList<int> &paSolicitudes);
void Imprimir_ILC(const QList<int> &paSolicitudes);
void Imprimir_XK(const QList<int> &paSolicitudes);

// The insertion projects, four parts each, numbered as one document across all of them: a
// counting pass lays every part out, a printing pass hands each part PAGINI and TOTPAG.
void Imprimir_ILI(const QList<int> &paProyectos);

// The training actions: cover, authorisation, then for each action its selected criteria, action
// data and assessment criteria (type B for actions of type 21), numbered as one document without
// the cover. `pbBorrador` prints the draft mark.
void Imprimir_KW(const QList<int> &paAcciones, bool pbBorrador);

// Type of a training action of the current entity, as text ("1" .. "21"); empty when the action
// or the training database cannot be read.
QString Tipo_Accion(int numero);

// The program's one report control, shared by every print of the run: settings a print does not
// make itself stay from the report before it.
report::ReportControl &Informe();

} // namespace ModImp
