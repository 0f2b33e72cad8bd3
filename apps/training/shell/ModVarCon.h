#pragma once
#include "apps/shared/RegistroAbierto.h"
#include "apps/shared/Sesion.h"
#include "apps/shared/SitioLista.h"
#include "apps/training/criteria/ReglasCriterios.h"
#include "apps/training/shell/ModNav.h"
#include "libs/training/ClsKW.h"
#include "libs/training/T_clsKW.h"

#include <QSet>
#include <QString>
#include <optional>

namespace kw04 {

// A person named somewhere in the entity's files, as the person search hands it back.
struct T_Responsable {
    QString DNI;    // identity number, eight digits with leading zeros when it is a number
    QString LETRA;  // its check letter
    QString NOMAPE; // name and surnames
    QString DIR;
    QString TFNO;
    QString FAX;
    QString EMAIL;
    bool operator==(const T_Responsable &) const = default;
};

// What the training program's screens share for the whole run. The main window owns the one
// object and hands it, with itself, to every screen it opens. Search dialogs answer their choice
// instead of leaving it here.
struct ModVarCon {
    explicit ModVarCon(Sesion &s) : sesion(s) {}

    // Settings, language and the entity, read at start.
    Sesion &sesion;
    const Ajustes &ajustes() const { return sesion.ajustes; }
    const T_clsDG &entidad() const { return sesion.entidad; }
    // False when the entity could not be read at start: the program then opens no screen.
    bool entidadLeida() const { return sesion.entidadLeida; }
    // The entity key every query, list and stored row uses.
    const QString &nif() const { return sesion.entidad.DG_NIF; }
    const QString &discrimi() const { return sesion.entidad.DG_DISCRIMI; }
    const QString &letra() const { return sesion.ajustes.letraIdioma; }
    QString baseKW() const { return sesion.ajustes.base(QStringLiteral("BASKW")); }
    QString baseGeneral() const { return sesion.ajustes.baseGeneral(); }

    // Code of the outside public body the entity is ("QIR", "TOLM", "MURDEKO", "SORRIN", "KRENA",
    // "ZQ"), or empty; some wizard screens and checks change for it.
    QString gsEntidadEspecial;
    QString gsRazonSocial;

    // The action being worked on and the way between screens.
    T_clsKW gtAccion;          // the action on the wizard and description pages
    bool gbAccionNueva = false; // true until the action on the pages is first stored
    // The action the screens hold open, as its stored row (none while it was never stored): checked
    // before a screen reads its rows again or opens one of them (Abre_Fila), and the row every
    // write of its rows goes under. One another copy deleted, perhaps storing another under its
    // number since, is told once, and its screens give way to the action list (Accion_Perdida,
    // given by the main window).
    RegistroAbierto gcRegistro{[this] { return baseKW(); },
                               [this] {
                                   return gtAccion.Identidad.known() ? RegistroAbierto::Fila(ClsKW::Padre_Accion(gtAccion))
                                                                     : RegistroAbierto::Fila();
                               }};
    int giTipoAccion = 0;       // type 1..21 decided by the wizard or read from the action; 0 none
    QString gsDescAccion;       // description of that type in the user's language
    int giNroAccion = 0;        // number of the action chosen in the action list
    bool gbDesdeAcciones = false; // the wizard and pages were opened from the action list
    // Where the action list stands when it shows again: the row the user left it from, its key
    // the action stored since (GrabaAccion).
    SitioLista gtSitioAcciones;
    // "ASISTENTE" makes wizard screen 1 start a fresh wizard; "Personal Propio" and
    // "Personal Externo" choose the staff the staff editor shows.
    QString gsModo;
    // Name of the screen just left ("FrmPN1", "FrmAccion" ...): the next screen knows where the
    // user comes from.
    QString gsFormAnterior;

    // The budget's cost lines (fields of gtAccion) whose editor could not read its rows, or store
    // the lines they give: the budget shows them empty and stores nothing while one is here. Emptied
    // by every store that took the lines from the rows, and whenever another action is taken up.
    QSet<const double *> costesSinLeer;

    // A check of the type-A criteria that the contact person's validation found failing on the
    // action as stored (told there): the criteria screen, opened next, shows it as its own checks
    // do, and empties it.
    std::optional<ReglasCriterios::FalloA> criterioPendiente;

    // The wizard's answers of the action being classified, and whether they still wait to be
    // stored with the action (its first store writes them).
    ModNav::Respuestas respuestas;
    bool gbRespuestasPendientes = false;
};

} // namespace kw04
