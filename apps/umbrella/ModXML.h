#pragma once
#include "libs/xmlpack/clsXml.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>

// The submission package of the current entity: the chosen applications of gcSolicitudes copied
// with the entity's rows into copies of the six template databases in the work folder, described
// in XML and compressed; the compressed description and a log go to the diskette folder or to the
// entity's send folder.
namespace ModXML {

// --- The build (the medium's checks, then the whole build; true when the package was written).
bool Generar_Disquete();
bool Generar_Disco_Duro();
// `medio`: "DISQUETE" for the diskette, anything else for the send folder.
bool Generar_Envio(const QString &medio);

// --- The diskette: a folder standing for the drive's root.
// True when the folder can be read; otherwise the drive's critical box.
bool Disquetera_Accesible();
// True when the folder holds nothing.
bool Disquete_Vacio();
// Free (libre) or total bytes of the file system that holds the diskette folder.
qint64 Espacio_Disco(bool libre);

// --- Steps of the build.
// True when the six template databases exist.
bool Existen_Plantillas();
// Creates every missing level of a folder; true when it exists afterwards.
bool Crear_Carpeta(const QString &carpeta);
// Writes the log of a build made at `momento` into the work folder.
bool Escribe_Log(const QDateTime &momento);

// --- Copies into the template copies of the work folder. The programme procedures take the
// chosen numbers of their applications; those not validated in the programme's database are
// left out. An empty list copies nothing and opens nothing.
bool Copia_Datos_Entidad();
bool Copia_Solicitudes_WQ(const QList<int> &paSolicitudes);
bool Copia_Solicitudes_JZ(const QList<int> &paSolicitudes);
// Each employment line has its own choice: the stability line (80) and the social-economy line
// (ES), one application each, and the contracting and insertion projects (IL) by number.
bool Copia_Solicitudes_ZJ(bool linea80, bool lineaES, const QList<int> &paProyectosIL);
bool Copia_Solicitudes_XK(const QList<int> &paSolicitudes);
bool Copia_Solicitudes_KW(const QList<int> &paSolicitudes);

// --- The description and the compressions, through XmlPack04.
bool Genera_XML();
// The entity's identification pairs of the description.
clsXml::Identificacion Datos_Identificacion();

// --- Places.
// Work folder + short name + "." + database extension: a database of the package.
QString Copia_Base(const QString &nombreCorto);
// Template folder + short name + "." + database extension.
QString Plantilla(const QString &nombreCorto);
// The six short names, in the order general, employment, infrastructure, vocational equipment,
// business centres, training.
QStringList Nombres_Cortos();
// The entity's send folder: the send folder, the NIF as stored, the discriminator and "/".
QString Carpeta_Envio();

// Test seam: while set, called in each build once its log is in the output folder and before its
// package is; false ends the build there, as the end of the program would, leaving what is there.
void Fijar_Parada(std::function<bool()> parada);

// Cause of the last failed step, shown under the build's failure message.
QString Ultimo_Error();
// Records the cause of a failed step and answers false.
bool Falla(const QString &causa);
// A text fixed in the code: Spanish for the language letter "C", Basque for any other.
QString Fijo(const char *espanol, const char *euskara);

} // namespace ModXML
