#pragma once
#include "libs/training/T_clsValA.h"
#include "libs/training/T_clsValB.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>

// The rules of the assessment criteria, free of screens: the scores of both kinds of criteria,
// their bands, and the completeness checks run before the criteria are stored.
namespace kw04::ReglasCriterios {

// A text is missing only when it is the empty text: a text of blanks counts as given and is kept
// as it stands.
bool Vacio(const QString &texto);
// The few answers read without their surrounding blanks (the participants, the explanation of
// what is new, the model of the centres): empty once trimmed.
bool En_Blanco(const QString &texto);
// A number typed with a decimal comma, rounded to the nearest whole number (a half to the even
// neighbour); 0 for an empty text or one that is no number.
int Entero(const QString &texto);
// Whether a text reads as a number (decimal comma).
bool Es_Numero(const QString &texto);

// The seven texts of another body taking part (type of participation, name, department, contact
// person, three telephones) by its sub-point 1 to 4: the regional government, a town council, an
// association, another department. `V` is the criteria record, const or not.
template <class V>
auto Textos_Entidad_A(V &v, int apartado) -> std::array<decltype(&v.QXVA07TPGV), 7>
{
    switch (apartado) {
    case 1: return {&v.QXVA07TPGV, &v.QXVA07NEGV, &v.QXVA07DPGV, &v.QXVA07PCGV, &v.QXVA07T1GV, &v.QXVA07T2GV, &v.QXVA07T3GV};
    case 2: return {&v.QXVA07TPAY, &v.QXVA07NEAY, &v.QXVA07DPAY, &v.QXVA07PCAY, &v.QXVA07T1AY, &v.QXVA07T2AY, &v.QXVA07T3AY};
    case 3: return {&v.QXVA07TPAS, &v.QXVA07NEAS, &v.QXVA07DPAS, &v.QXVA07PCAS, &v.QXVA07T1AS, &v.QXVA07T2AS, &v.QXVA07T3AS};
    default: return {&v.QXVA07TPOD, &v.QXVA07NEOD, &v.QXVA07DPOD, &v.QXVA07PCOD, &v.QXVA07T1OD, &v.QXVA07T2OD, &v.QXVA07T3OD};
    }
}
template <class V>
auto Textos_Entidad_B(V &v, int apartado) -> std::array<decltype(&v.QXVB04TPGV), 7>
{
    switch (apartado) {
    case 1: return {&v.QXVB04TPGV, &v.QXVB04NEGV, &v.QXVB04DPGV, &v.QXVB04PCGV, &v.QXVB04T1GV, &v.QXVB04T2GV, &v.QXVB04T3GV};
    case 2: return {&v.QXVB04TPAY, &v.QXVB04NEAY, &v.QXVB04DPAY, &v.QXVB04PCAY, &v.QXVB04T1AY, &v.QXVB04T2AY, &v.QXVB04T3AY};
    case 3: return {&v.QXVB04TPAS, &v.QXVB04NEAS, &v.QXVB04DPAS, &v.QXVB04PCAS, &v.QXVB04T1AS, &v.QXVB04T2AS, &v.QXVB04T3AS};
    default: return {&v.QXVB04TPOD, &v.QXVB04NEOD, &v.QXVB04DPOD, &v.QXVB04PCOD, &v.QXVB04T1OD, &v.QXVB04T2OD, &v.QXVB04T3OD};
    }
}

// ---- Type A ----

// The answers of the type-A screen as the user left them. A list position is counted from 0;
// -1 is no choice.
struct RespuestasA {
    int actividades = -1;   // criterion 1: 653, 654, 655
    int estudio = -1;       // criterion 2: 657, 658, 659, 660
    int perfil = -1;        // criterion 4: 669 .. 674
    int ordenador = -1;     // criterion 5: 676, 677, 717
    QString participantes;  // NUMPAR
    QString horas;          // NUMHOR
    QString explicacion;    // Explica
    bool novedoso = false;  // V5
    bool centros = false;   // V61
    bool modelo = false;    // V62
    std::array<bool, 6> otras{};      // V71 .. V76
    std::array<bool, 5> difusion{};   // V81 .. V85
    bool euskera = false;   // V9
    bool igualdad = false;  // V10
};

// Points of the participants (criterion 3): 0 up to 9, 1 for 10-12, 2 for 13-14, 3 for 15-17,
// 4 for 18-19, 6 from 20.
int Puntos_Participantes(int n);
// Points of the practice hours (criterion 6.3): 0 up to 399, 1 for 400-500, 2 for 501-600,
// 3 for 601-700, 4 from 701.
int Puntos_Horas(int horas);
// Points of the equality module (criterion 10) by its hours: 0 up to 1, 3 for 2-3, 4 from 4.
int Puntos_Igualdad(int horas);
// The type-A score, 0 to 59 in steps of 0,5; the record gives the equality module's hours.
double Valoracion_A(const RespuestasA &r, const T_clsValA &v);

// The first incomplete answer: the message, the page (0 to 2) and either the control to focus
// (`control`) or the detail button to open (`criterio`) on box `foco`.
struct FalloA {
    int prueba = 0;   // 1 .. 20, the order of the checks; 0: not made, for a read that failed (told)
    int texto = 0;    // message number (title 6001)
    int pagina = 0;
    QString control;  // objectName of the control to focus, empty when a dialog opens
    int criterio = 0; // CmdDat index of the dialog to open
    int foco = 0;     // box of the dialog that lacks data
    bool operator==(const FalloA &) const = default;
};

// What the checks ask of the database, only when a check needs it: whether the action has real
// work practice, and whether it has work centres; no answer when it could not be read (told once),
// which stops the checks with the failure `prueba` 0 and no message.
struct ConsultasA {
    std::function<std::optional<bool>()> practicas;
    std::function<std::optional<bool>()> centros;
};

// The completeness checks of the type-A screen in their order; nothing when all pass.
std::optional<FalloA> Valida_A(const RespuestasA &r, const T_clsValA &v, int tipoAccion, const ConsultasA &c);
// The one check of them judged on rows of another table, the action's work centres: with
// `centros` (V61) ticked the action must have one. Valida_A runs it in its place; the contact
// person's validation runs it again on the criteria and the centres as stored.
std::optional<FalloA> Valida_Centros(bool centros, const ConsultasA &c);

// The year of earlier activities and the hours of a detail: a year above 2000, hours above 0.
bool Anio_Correcto(const QString &texto);
bool Horas_Correctas(const QString &texto);

// ---- Type B ----

// The answers of the type-B screen.
struct RespuestasB {
    bool experiencia = false; // V1
    bool contenido = false;   // V21
    bool metodologia = false; // V22
    int perfil = -1;          // Valora(0): 669 .. 674, -1 none
    std::array<bool, 6> otras{}; // V41 .. V46
};

// Points of a profile by its list position (-1 none).
int Puntos_Perfil_B(int perfil);
// The type-B score, 0 to 50.
int Valoracion_B(const RespuestasB &r);

// The first incomplete answer of the type-B screen: the detail button to open on box `foco`, or
// (criterio 0) the profile list to focus.
struct FalloB {
    int criterio = 0;
    int foco = 0;
    bool operator==(const FalloB &) const = default;
};
std::optional<FalloB> Valida_B(const RespuestasB &r, const T_clsValB &v);

} // namespace kw04::ReglasCriterios
