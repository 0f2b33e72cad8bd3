#pragma once
#include <QDateTime>
#include <QList>
#include <QString>

class QWidget;

namespace kw04 {

struct ModVarCon;

// The training diskette: the entity's training applications as one small database with a log
// beside it. The database is built in a work folder from the structure of the general and the
// training submission templates and filled with the entity's rows of eight tables (its validated
// actions only), then both files are copied to the diskette folder.
namespace Moddisk {

struct Rutas {
    QString trabajo;          // work folder ([Disk] UBICATMPKW), ending in "/"
    QString disquete;         // the diskette ([Disk] DISQUETERA), ending in "/"
    QString plantillaGeneral; // submission template of the general database
    QString plantillaKW;      // submission template of the training database
    QString general;          // the live general database
    QString kw;               // the live training database
    QString nombreBase;       // "DBQXKWDS." and the databases' extension

    QString base() const { return trabajo + nombreBase; }
    QString log() const { return trabajo + Log(); }
    static QString Log() { return QStringLiteral("Solicitudes_Kawira.log"); }
};
Rutas Rutas_De(const ModVarCon &estado);

// True when the diskette folder can be read. When there is no such folder, the user is asked to
// insert a diskette: retry tries again, abort or ignore answer false. A folder that cannot be read,
// or a file in its place, is told with the critical icon (its error number and description) and
// answers false.
bool Disquetera_Accesible(const Rutas &rutas, const QString &letraIdioma, QWidget *propietario = nullptr);
// True when nothing is stored on the diskette.
bool Disquete_Vacio(const Rutas &rutas);

// The tables of the diskette database, in the order they are made and filled.
struct Tabla {
    const char *nombre;
    bool general;             // from the general database (else the training one)
    const char *nif, *discrimi;
    const char *numero;       // column of the action number: only validated actions; nullptr none
};
const QList<Tabla> &Carga_Tablas();

// The empty diskette database in the work folder, the work folder emptied first. False after a
// reported failure.
bool Crea_Base_Disquete(const Rutas &rutas);
// The entity's rows of the eight tables, in one transaction. False after a reported failure.
bool Copia_Datos(const Rutas &rutas, const QString &nif, const QString &discrimi);
// The log of the build in the work folder. False after a reported failure.
bool Escribe_Log(const Rutas &rutas, const QString &textoEntidad, const QString &usuario, const QDateTime &momento);
// Copies the database and the log to the diskette, both or neither. False when it could not.
bool Copia_A_Disquete(const Rutas &rutas);

} // namespace Moddisk

} // namespace kw04
