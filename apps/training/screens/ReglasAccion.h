#pragma once
#include "apps/training/shell/ModNav.h"
#include "libs/training/T_clsKW.h"

#include <QList>
#include <QString>
#include <array>

namespace kw04 {

// The rules of the training call that decide what an action's screens offer and accept, free of
// the screens: each takes the values the screen shows and answers what it offers, or the first
// rule the values break.
namespace ReglasAccion {

// --- Wizard screen 3: education levels (1 to 11, and 12 "Sin definir").

// Levels the action type allows: "1-12", "1-7", "8-11", "9-11", "10-11" or "" (none).
QString Rango_Titulaciones(int tipo);
// The range once the screen-2 groups override it: low qualification "1-4", middle "5-7" (this
// one wins when both are chosen), whatever the type.
QString Rango_Aplicado(const QString &rango, bool bajaCualificacion, bool mediaCualificacion);

// How a range sets the level boxes.
struct Rango {
    int desde = 0, hasta = -1; // levels enabled (1 to 11); none when desde > hasta
    int limpiarHasta = 0;      // levels 1 .. limpiarHasta are cleared
    bool limpiarSinDefinir = true;
    bool sinDefinirHabilitado = false;
};
Rango Aplicacion(const QString &rango);

// Group of a level: 0 for 1 to 4, 1 for 5 to 7, 2 for 8 to 11; -1 for "Sin definir".
int Grupo(int nivel);

// The type confirmed on screen 3: a type 8 or 9 with any level 1 to 7, or "Sin definir", is a 7.
int Tipo_Confirmado(int tipo, const std::array<bool, 12> &niveles);

// --- Action page 2/3: the environment module.

// Minimum hours of the classroom module of a type, with the message that asks for them; 0 hours
// and no message for a type without minimum.
struct Minimo {
    int horas = 0;
    int mensaje = 0;
};
Minimo Minimo_Modulo(int tipo);
// Types whose module may be taken with the self-training CD.
bool Modulo_Con_CD(int tipo);
// Types whose description page asks nothing.
bool Sin_Colectivo(int tipo);

struct DatosPN5 {
    int tipo = 0;
    QString colectivo, temario;
    bool cd = false;
    QString tema, nombre, apellido1, apellido2, dni, experiencia, horas;
};
struct FalloPN5 {
    int mensaje = 0;     // 0: the page may be left
    QString foco;        // name of the box at fault
};
FalloPN5 Valida_PN5(const DatosPN5 &d);

// --- Action page 3/3.

// Modalities 1 (theory for groups), 2 (individual advice) and 3 (practice at the workplace).
bool Modalidad_Disponible(int modalidad, int tipo);

// A whole number as the page reads it from a box or label: the number rounded, 0 for none.
int Entero(const QString &texto);

// Start date of the action: of the ticked modalities with a date, the earliest (the lower
// modality on ties); the index 0 to 2 of the modality chosen, 0 when none has one.
int Modalidad_Inicio(const std::array<bool, 3> &marcadas, const std::array<QString, 3> &fechas);
// End date: the latest.
int Modalidad_Fin(const std::array<bool, 3> &marcadas, const std::array<QString, 3> &fechas);

struct DatosPN6 {
    int tipo = 0;
    std::array<bool, 3> dh{};
    std::array<QString, 3> horas, horario;
    std::array<bool, 3> fi{}, ff{};
    std::array<QString, 3> inicio, fin;             // the date controls' texts
    std::array<bool, 3> inicioCorrecto{true, true, true}, finCorrecto{true, true, true};
    QString lblInicio, lblFin, lblHoras, lblParticipantes;
    QString desempleados, empleados;                // the count boxes
    QString ingresos, subvencion;                   // the amount boxes
    bool soloEmpleados = false, mixtos = false, matriculaObligatoria = false;
};

enum class Foco { Ninguno, Horas, Horario, Inicio, Fin, Desempleados, Empleados, Subvencion };

struct FalloPN6 {
    int mensaje = 0;  // 0: every rule holds
    QString sufijo;   // text after the message
    int titulo = 0;
    int pestana = -1; // tab to show; -1 leaves it
    Foco foco = Foco::Ninguno;
    int modalidad = -1;           // modality (0 to 2) of the focus
    bool marcar = false;          // tick the modality's check box of the focus
    QList<int> horasACero;        // hour boxes (modality 0 to 2) found empty: they take "0"
    bool cerrarEmpleados = false; // the employed group unticked, its count "0"
    QString empleados;            // the employed count the page takes, when not empty
};
// The rules of the action's type in their four stages: modalities, dates and total, participants,
// amounts; the first that fails.
FalloPN6 Valida_PN6(const DatosPN6 &d);

// --- Budget and financing.

// Management limits against the total cost: 5047 when management passes 20 %, 5048 when
// management and consumables pass it; 0 when both hold. Compared in cents.
int Valida_Gestion(double gestion, double consumos, double total);

// The requested subsidy against cost minus income, in cents: 5026 when it is larger; otherwise 0,
// with the own funds (cost − income − subsidy) in `propios`.
int Valida_Subvencion(double coste, double ingresos, double subvencion, double *propios);

// The same two rules on the action as a store sees it (its typed lines, income and subsidy as
// stored, its cost as its rows give it, CostesKW.h): what the budget's store, page 3/3's store and
// the validation of the action hold. Each answers its message or 0.
int Valida_Gestion(const T_clsKW &accion);
int Valida_Subvencion(const T_clsKW &accion);
// Both, in the order of the action's path (the budget, then page 3/3): the first that fails, or 0.
int Valida_Costes(const T_clsKW &accion);

// Compulsory enrolment fee of the financing breakdown: unless the action has advice, grants or
// unemployed participants.
bool Matricula_Obligatoria_Financiacion(const ModNav::Respuestas &r);
// Compulsory enrolment fee of page 3/3: theoretical training that is a QIR Master or another
// course, for employed participants.
bool Matricula_Obligatoria_Pagina(const ModNav::Respuestas &r);

} // namespace ReglasAccion

} // namespace kw04
