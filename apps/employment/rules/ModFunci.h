#pragma once
#include "libs/employment/T_cls80.h"
#include "libs/employment/T_clsContrato80.h"
#include "libs/employment/T_clsContratoFecha.h"
#include "libs/employment/T_clsContratoPosterior.h"
#include "libs/employment/T_clsES.h"
#include "libs/employment/T_clsEstadistica.h"
#include "libs/employment/T_clsGasto234.h"
#include "libs/employment/T_clsIL.h"
#include "libs/employment/T_clsIngreso.h"
#include "libs/employment/T_clsSocioES.h"
#include "libs/entity/Cod_Retorno.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

// The rules of the call for every line of the employment programme, and the checks that tell
// whether an edited record differs from its saved copy. Nothing here shows a screen or a message:
// the rules answer the broken rules in the order the user meets them, and Validacion (shell) walks
// them with the user. Records hold dates as "dd/mm/yyyy", empty (or "//") for none.
namespace zj04::ModFunci {

// A field the user is led to: the screen that holds it and the control's name on it (a box, a
// date control or a button; a box shows that it holds the focus in light yellow).
struct Campo {
    QString pantalla; // "FrmPN1", "FrmPNILI4", "FrmPN22" ...
    QString control;  // "QXZJ_DENCOR", "TOTALP6(0)", "Boton(3)" ...; empty: no field

    bool vacio() const { return control.isEmpty(); }

    bool operator==(const Campo &) const = default;
};

// One broken rule as the user meets it: the fields shown before the question (the last one keeps
// the focus), the question under title 131 (a text number, and a second one after a line break),
// and the field shown only when the user answers no (none when empty). With `aviso`, a code its
// box refuses: the field is shown and `texto` is the box's own notice (0: told already), asked
// nothing, and the record is not stored; `texto` 0, a table that could not be read: nothing is
// shown or asked.
struct Fallo {
    Fallo() = default;
    Fallo(QList<Campo> campos_, int texto_, int textoSegundo_ = 0, Campo campoAlNo_ = {})
        : campos(std::move(campos_)), texto(texto_), textoSegundo(textoSegundo_), campoAlNo(std::move(campoAlNo_))
    {
    }

    static Fallo Aviso(Campo campo, int texto)
    {
        Fallo f{{std::move(campo)}, texto};
        f.aviso = true;
        return f;
    }

    QList<Campo> campos;
    int texto = 0;
    int textoSegundo = 0;
    Campo campoAlNo;
    bool aviso = false;

    // A code whose table could not be read: the rules judged nothing.
    bool sinLeer() const { return aviso && !texto; }

    bool operator==(const Fallo &) const = default;
};
// The broken rules of a record, at most one per stage of its check, in the order they are asked.
// Empty: the record meets every rule.
using Fallos = QList<Fallo>;

// How much of a record's rules to look at: every stage (the interactive check asks each broken
// rule in turn) or up to the first broken one (the silent check of the validated flag).
enum class Alcance { Todo, Primero };

// A database check the rules need (contracts, partners), asked only when its stage is reached:
// Existe when the contracts or partners are in order, NoExiste when not, Error when they could not
// be read (told once by the read). A rule that meets Error answers nothing: the record can be
// neither judged nor stored, and its stored flag stays as it is.
using Consulta = std::function<Cod_Retorno()>;
// The check of the code box a field names, as the box checks a code when left, on the record's
// code: 0 when it takes it (or it is empty, or the box is not loaded), else the notice that refuses
// it, or -1 when its table could not be read (told once). A record's rules without it look at
// blanks only.
using Codigos = std::function<int(const Campo &, const QString &codigo)>;

// The silent flags (Es_Valido_...) answer whether a record meets its rules, or nothing when a code
// table or a database check they met could not be read: then the record is neither judged nor
// stored, and its stored flag stays as it is.

// --- Insertion projects (line IL, modality "I"): required data of the six screens (a code its box
// refuses breaks its rule alone), the preparation dates inside the call's window and in order,
// participants, persons to insert, expense proportions and the net expense limit.
Fallos Fallos_ProyectoI(const T_clsIL &proyecto, Alcance alcance = Alcance::Todo, const Codigos &codigos = {});
std::optional<bool> Es_Valido_ProyectoI(const T_clsIL &proyecto, const Codigos &codigos = {});

// --- Contracting projects (line IL, modality "C"): the first screen's data (a code its box
// refuses breaks its rule alone, as does one whose table could not be read), then at least one
// contract and every contract validated; nothing when the contracts could not be read.
std::optional<Fallos> Fallos_ProyectoC(const T_clsIL &proyecto, const Consulta &contratosValidados,
                                       Alcance alcance = Alcance::Todo, const Codigos &codigos = {});
std::optional<bool> Es_Valido_ProyectoC(const T_clsIL &proyecto, const Consulta &contratosValidados,
                                        const Codigos &codigos = {});
// A contract at date (checked on its origin screen FrmPN23) and a later contract (on FrmPN32).
Fallos Fallos_ContratoFecha(const T_clsContratoFecha &contrato, const Codigos &codigos = {});
Fallos Fallos_ContratoPosterior(const T_clsContratoPosterior &contrato, const Codigos &codigos = {});
// At least one validated contract (at date or later) of the project and none unvalidated.
Cod_Retorno Contratos_Validados(const QString &base, const QString &nif, const QString &discrimi,
                                const QString &subtipo, qint32 proyecto);
// The project has a contract of either kind; also true when the database cannot be read, so a
// delete asks first.
bool Tiene_Contratos(const QString &base, const QString &nif, const QString &discrimi, const QString &subtipo,
                     qint32 proyecto);

// --- Social-economy company and its partners.
std::optional<Fallos> Fallos_ProyectoES(const T_clsES &proyecto, const Consulta &sociosValidados,
                                        Alcance alcance = Alcance::Todo, const Codigos &codigos = {});
std::optional<bool> Es_Valido_ProyectoES(const T_clsES &proyecto, const Consulta &sociosValidados,
                                         const Codigos &codigos = {});
Fallos Fallos_SocioES(const T_clsSocioES &socio, const Codigos &codigos = {});
// At least three validated partners and none unvalidated.
Cod_Retorno Socios_Validados(const QString &base, const QString &nif, const QString &discrimi,
                             const QString &subtipo);

// --- Stability line (line 80): a contract, and the application as a whole.
Fallos Fallos_Contrato80(const T_clsContrato80 &contrato, const Codigos &codigos = {});
std::optional<bool> Es_Valido_Proyecto80(const T_cls80 &proyecto, const Consulta &contratos80Validados);
// At least one validated contract and none unvalidated.
Cod_Retorno Contratos80_Validados(const QString &base, const QString &nif, const QString &discrimi,
                                  const QString &subtipo);

// --- Change checks: true when none of the fields the screens edit differs from the saved copy.
// Texts compare exactly (case and blanks count), numbers exactly. A sex or working-time code
// saved as 0, or an account type saved empty, counts as unchanged whatever it now holds.
bool Sin_Cambios_Proyecto(const T_clsIL &actual, const T_clsIL &guardado);
bool Sin_Cambios_Estadistica(const T_clsEstadistica &actual, const T_clsEstadistica &guardada);
bool Sin_Cambios_Gasto234(const T_clsGasto234 &actual, const T_clsGasto234 &guardado);
bool Sin_Cambios_Ingreso(const T_clsIngreso &actual, const T_clsIngreso &guardado);
bool Sin_Cambios_ContratoFecha(const T_clsContratoFecha &actual, const T_clsContratoFecha &guardado);
bool Sin_Cambios_ContratoPosterior(const T_clsContratoPosterior &actual, const T_clsContratoPosterior &guardado);
bool Sin_Cambios_Contrato80(const T_clsContrato80 &actual, const T_clsContrato80 &guardado);
bool Sin_Cambios_ProyectoES(const T_clsES &actual, const T_clsES &guardado);
bool Sin_Cambios_SocioES(const T_clsSocioES &actual, const T_clsSocioES &guardado);
// After a save of the insertion project: the edited fields and the totals of the current record
// become the saved copy's, so Sin_Cambios_Proyecto answers true.
void Copia_Proyecto(const T_clsIL &actual, T_clsIL &guardado);

// --- Values as the rules read them.
// A date as sortable text "yyyy/mm/dd"; the empty text for no date, which sorts first.
QString Fecha_Ordenable(const QString &fecha);
// A text field is missing when it holds nothing but blanks.
bool Falta(const QString &texto);
// The number at the start of a text: digits with an optional decimal point (0 for none).
double Valor(const QString &texto);

} // namespace zj04::ModFunci
