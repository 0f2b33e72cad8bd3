#pragma once
#include "apps/shared/Ajustes.h"
#include "apps/shared/RegistroAbierto.h"
#include "libs/entity/T_clsDG.h"
#include "libs/entity/clsAdo.h"
#include "libs/entity/clsDG.h"
#include "platform/ui/clsMensaje.h"

#include <QList>
#include <QString>
#include <memory>

// Settings of the submission build, read once at start-up from section [Disk].
struct T_Disco {
    QString UBICA;     // folder of the template databases
    QString UBICATMP;  // work folder of the build
    QString BASGEN, BASKW, BASZJ, BASJZ, BASXK, BASWQ; // short names (8 characters)
    QString NOMBREXML;
    QString EXTENBAS;
    QString SINUSO;    // never set
    QString EXTENXMLC;
    QString EXTENBDC;
    QString FICHLOG;
    QString DISQUETERA; // folder standing for the diskette drive's root
    QString ENVIOS;     // send folder; one folder per entity below it
};

// An application of the current entity in the submission dialog: programme or line code, number
// within the entity, chosen flag and description.
struct Solicitud {
    QString AYUDA;
    QString CODIGO;
    bool Elegida = false;
    QString DESCRIPCION;
};

// State the screens of the umbrella program share, from start-up to the end of the process.
namespace ModVaCo {

// What the start read from the settings file, with the user and the language: the program folder,
// the settings file, the databases' folder, extension and names are worked out there and nowhere
// else. The language is held here and handed to the numbered texts (Arranque::Fijar_Idioma).
inline Ajustes gtAjustes;
inline QString gsRutaInformesDG;  // folder of the general-data report
inline QString gsDatGen;          // general-data report
inline std::unique_ptr<clsAdo> gcAdo;
inline std::unique_ptr<clsDG> gcDG;
inline std::unique_ptr<clsMensaje> gcMensaje;
inline T_clsDG gtEntidad;         // the current entity; DG_NIF empty while none is chosen
inline T_Disco gtDisco;

// Submission: the entity's validated applications while the dialog is open, the chosen ones while
// a build or a print runs; the base name of the files of the last send-folder build ("QXQX" +
// time stamp + ".").
inline QList<Solicitud> gcSolicitudes;
inline QString gsNombreEnvio;

// Full path of a database by its settings key (BASGEN, BASAX, BASKW ...).
inline QString Base(const char *clave) { return gtAjustes.base(QString::fromLatin1(clave)); }
// Full path of the general database.
inline QString Base_General() { return Base("BASGEN"); }
// Full path of the auxiliary database.
inline QString Base_Auxiliar() { return Base("BASAX"); }

// The current entity as the screens hold it open: its stored row (none while no entity is chosen)
// and what they know of it once another copy of the program deleted it, perhaps storing another
// under its key since. Every check of it (before an action on it, a read of its rows again, a row
// of its lists opened) and every write under it goes through it; a check that finds it gone leaves
// its screens the one way the main window gives (MDIQX04::Entidad_Perdida). An entity chosen or
// stored new is Abierto.
inline RegistroAbierto gcRegistro{[] { return Base_General(); }, [] {
                                      return gtEntidad.DG_NIF.isEmpty()
                                          ? RegistroAbierto::Fila()
                                          : RegistroAbierto::Fila(clsDG::Padre_Entidad(gtEntidad));
                                  }};

} // namespace ModVaCo
