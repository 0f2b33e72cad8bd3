#pragma once
#include <QString>
#include <array>

namespace kw04 {

struct ModVarCon;

// The answers of the three wizard screens that classify a new action, the action type they decide,
// and their row in the wizard-answers table (DBQXKWCFG).
namespace ModNav {

struct Respuestas {
    // Screen 1: kind of training activity.
    bool gbOp11S = false; // theoretical training
    int giOP11 = 0;       // its kind: 0 none, 1 Master of the QIR, 2 company creation, 3 other course
    bool gbOp12S = false; // advice for creating companies
    bool gbOp13S = false; // grants in new technologies and design
    bool gbOp14S = false; // real work practice
    bool gbOp15S = false; // wholly or partly abroad
    bool gbOp16S = false; // design of innovative systems
    bool gbOp17S = false; // the action is finished
    // Screen 2: participants.
    bool gbOp21S = false; // unemployed
    bool gbOp22S = false; // 100 % employed
    bool gbOp23S = false; // employed and unemployed
    // The groups: women, disabled, unemployed over 45, long-term unemployed, low qualification,
    // middle qualification, another group (described in gsColectivo23).
    std::array<bool, 7> gbOp2{}; // gbOp24S .. gbOp210S
    QString gsColectivo23;
    QString gsColectivo210;
    // Screen 3: the twelve education levels, the last "Sin definir".
    std::array<bool, 12> gbOp3{}; // gbOp31S .. gbOp312S

    bool operator==(const Respuestas &) const = default;
};

// Clears every answer (a new wizard).
void Limpia_Respuestas(Respuestas &r);

// The action type 1 to 21 the answers decide; 0 when they define none.
int Tipo_Accion(const Respuestas &r);

// Stores the answers of the action `numero` of the entity: one row per action key, written again
// when the key already has one. False after a reported failure.
bool Graba_Configuracion(const ModVarCon &estado, const Respuestas &r, int numero);

// The stored answers of an action of the entity; `hallada` false when it has none (or the database
// failed, after its box); `leida` false only after a reported failure.
Respuestas Lee_Configuracion(const ModVarCon &estado, int numero, bool *hallada, bool *leida = nullptr);

// The names of the entity's legal representatives joined by ", ", in the order stored.
QString Lista_Representantes(const ModVarCon &estado);

} // namespace ModNav

} // namespace kw04
