#pragma once
#include "apps/shared/ClaveFilas.h"
#include "apps/shared/RegistroAbierto.h"
#include "apps/shared/Sesion.h"
#include "apps/shared/SitioLista.h"
#include "libs/employment/T_cls80.h"
#include "libs/employment/T_clsContrato80.h"
#include "libs/employment/T_clsContratoFecha.h"
#include "libs/employment/T_clsContratoPosterior.h"
#include "libs/employment/T_clsES.h"
#include "libs/employment/T_clsIL.h"
#include "libs/employment/T_clsSocioES.h"
#include "platform/db/KeyedRows.h"

#include <QString>
#include <optional>

namespace zj04 {

// What the employment program's screens share for the whole run: the session (settings, language,
// entity), the chosen line, and the record each line's screens edit with its saved copy. The main
// window owns the one object and hands it to every screen; a screen that opens the next fills
// what the next one needs here first.
//
// Each edited record comes twice: the current one the screens change and the saved copy the change
// checks compare it with (ModFunci::Sin_Cambios_...). Modes hold "NUEVO" until the item is first
// stored and "MODIFICAR" after.
struct ModVaCo {
    explicit ModVaCo(Sesion &s) : sesion(s) {}
    ModVaCo(const ModVaCo &) = delete;
    ModVaCo &operator=(const ModVaCo &) = delete;

    Sesion &sesion;

    // --- Settings and entity, as read at start.
    QString Base_ZJ() const { return sesion.ajustes.base(QStringLiteral("BASZJ")); }
    QString Base_AX() const { return sesion.ajustes.base(QStringLiteral("BASAX")); }
    QString Base_General() const { return sesion.ajustes.baseGeneral(); }
    // A code of [CODIGOS]: "SERIL", "TIPIL", "SUBIL", "SER80" ... "SUBES", "AÑO".
    QString Codigo(const QString &clave) const { return sesion.ajustes.codigo(clave); }
    QString SubIL() const { return Codigo(QStringLiteral("SUBIL")); }
    QString Sub80() const { return Codigo(QStringLiteral("SUB80")); }
    QString SubES() const { return Codigo(QStringLiteral("SUBES")); }
    // The entity key of every query and stored row.
    const QString &Nif() const { return sesion.entidad.DG_NIF; }
    const QString &Discrimi() const { return sesion.entidad.DG_DISCRIMI; }
    // The user's language letter as stored ("C" Spanish) and index (1 Spanish, 2 Basque).
    const QString &Letra() const { return sesion.ajustes.letraIdioma; }
    int Idioma() const { return sesion.ajustes.idioma; }

    // --- The line chosen in the project list, and the row it selects again when it is rebuilt.
    QString gsLinea;            // "80", "ES", "IL", or empty: no line chosen
    QString gsModalidad;        // line "IL": "C" contracting, "I" insertion; empty otherwise
    QString gsTituloLinea;      // the line's name in upper case, on every screen of the line
    qint32 glUltimoProyecto = 0; // project id (IL lists) or contract id (line 80); 0 none
    // Where the line's list stood as the user left it for a record: it stands there again when
    // no record of glUltimoProyecto is listed (a new one left unstored, a record deleted).
    SitioLista gtSitioLista;
    // The records the line's screens hold open (ClsIL::Padre_...: a project, the company, the
    // line-80 application, each given at every call), and the one the user was last told another
    // copy of the program deleted, perhaps storing another under its key: by a write refused for it
    // or by a check before its rows are read again (AccionDetalle.h). It is told once: checked
    // again, it is checked untold, and the screens go where they go after the notice.
    RegistroAbierto gcRegistro{[this] { return Base_ZJ(); }};

    // --- Project of the IL line (either modality) being edited.
    QString gsModoProyecto;
    T_clsIL gtProyecto;
    T_clsIL gtProyectoGuardado;
    // The project keyed as the reads of its rows go: under no number while it was never stored.
    T_clsIL Con_Sus_Filas() const
    {
        return ClaveFilas::Con_Sus_Filas(gtProyecto, gsModoProyecto == u"NUEVO", &T_clsIL::QXZJ_IDPRO);
    }

    // --- Details of an insertion project, kept while its screens replace each other.
    int giTabEstadisticas = 0;  // tab of the participant statistics shown again (0 to 2)
    int giTipoGasto = 0;        // expense type (1 to 4) whose lines are listed
    qint32 glUltimoGasto = 0;   // expense line to select again in its list; 0 none
    qint32 glUltimoIngreso = 0; // income line to select again; 0 none

    // --- Contracts of a contracting project. The contract list shows the contracts at date when
    // gsFormAnterior is "FrmPNC1", the later contracts when it is "FrmPN2"; each list selects
    // again the contract of its id (0 none) until the user leaves the lists.
    QString gsFormAnterior;
    T_clsContratoFecha gtContratoFecha;
    T_clsContratoFecha gtContratoFechaGuardado;
    T_clsContratoPosterior gtContratoPosterior;
    T_clsContratoPosterior gtContratoPosteriorGuardado;
    qint32 glUltimoContratoFecha = 0;
    qint32 glUltimoContratoPosterior = 0;

    // --- Line 80: the entity's application and the contract being edited.
    T_cls80 gtProyecto80;
    QString gsModoContrato;
    T_clsContrato80 gtContrato80;
    T_clsContrato80 gtContrato80Guardado;

    // --- Social economy: the entity's company (read afresh, twice, each time the line is chosen).
    T_clsES gtProyectoES;
    T_clsES gtProyectoESGuardado;
    // The partner being edited, its copy as opened, its mode, and the partner the list selects
    // again (0 none).
    QString gsModoSocio;
    T_clsSocioES gtSocioES;
    T_clsSocioES gtSocioESGuardado;
    qint32 glUltimoSocio = 0;
};

} // namespace zj04
