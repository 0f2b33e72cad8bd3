#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace report {
class ReportControl;
}

// What the prints of the print run share: database and template paths, the subreport walk and
// the record of failures that the run reports.
namespace ModImpComun {

// Folder of a programme's templates: the program folder, [RPT] UBICA and the sub-folder given.
QString Carpeta_Informes(const QString &subcarpeta);
// " AND (" the pieces with the numbers joined by " OR ", " )": the chosen numbers of a selection.
QString Numeros(const QString &campo, const QList<int> &numeros);

// For every subreport of the template, in order: addresses it and sets its data files to the
// paths `ficheros` gives for its position (none for an empty list). The last subreport stays
// addressed.
void Subinformes(report::ReportControl &informe, const std::function<QStringList(int)> &ficheros);

// The application named for the user: code, number and its description in gcSolicitudes.
QString Solicitud(const QString &ayuda, int numero);
QStringList Solicitudes(const QString &ayuda, const QList<int> &numeros);

// A failed run: the reason (20533 database, 20545 cancelled, any other: the printing error) and
// the applications it left unprinted, under the title (text number) and kind given. An
// application is named once per print run; a message naming none already named is not shown.
void Avisar(int error, const QStringList &solicitudes, int titulo, int tipo);
// Starts a print run's record; true once any print of it failed.
void Empezar();
void Marcar_Fallo();
bool Hubo_Fallos();

} // namespace ModImpComun
