#pragma once
#include "apps/shared/Ajustes.h"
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

inline Ajustes gtAjustes;         // what the start read from the settings file; the paths below come from it
inline QString gsCarpeta;         // program folder
inline QString gsRutaIni;         // settings file
inline QString gsRutaBases;       // folder of the databases
inline QString gsExtenBas;
inline QString gsBaseGeneral, gsBaseJZ, gsBaseKW, gsBaseZJ, gsBaseXK, gsBaseWQ, gsBaseAX;
inline QString gsRutaInformesDG;  // folder of the general-data report
inline QString gsDatGen;          // general-data report
inline QString gsUsuario;
inline int giIdioma = 1;
inline QString gsLetraIdioma = QStringLiteral("C");
inline std::unique_ptr<clsAdo> gcAdo;
inline std::unique_ptr<clsDG> gcDG;
inline std::unique_ptr<clsMensaje> gcMensaje;
inline T_clsDG gtEntidad;
inline T_Disco gtDisco;
inline bool gbDatosCompletos = false;

// Submission: the entity's validated applications while the dialog is open, the chosen ones while
// a build or a print runs; the medium chosen (1 diskette, 2 send folder, 0 cancelled); the base
// name of the files of the last send-folder build ("QXQX" + time stamp + ".").
inline QList<Solicitud> gcSolicitudes;
inline int giTipoEnvio = 0;
inline QString gsNombreEnvio;

// Values of the new-entity wizard, kept while the user goes back and forth between its steps.
inline int giTipoEntidad = 99;      // option of step 1 (0 .. 12); 99: none yet
inline QString gsFormaJuridica;     // legal-form letter; empty for a self-employed person
inline QString gsNifAlta, gsDiscrimiAlta, gsRazonSocialAlta, gsDepartamentoAlta;
inline int giClasificacionAlta = -1; // classification chosen in step 2; -1: none
inline bool gbEntidadNueva = true;  // false once the entity is taken from the register

// Answers of the pick dialogs: a chosen flag, cleared by the caller before it opens the dialog.
inline QString gsRepreNombre, gsRepreDni, gsRepreLetra;
inline bool gbRepreElegido = false;

// Full path of the general database.
inline QString Base_General() { return gsRutaBases + gsBaseGeneral; }
// Full path of the auxiliary database.
inline QString Base_Auxiliar() { return gsRutaBases + gsBaseAX; }

} // namespace ModVaCo
