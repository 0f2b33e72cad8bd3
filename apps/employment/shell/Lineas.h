#pragma once
#include <functional>

class MDISoZJ;
class QWidget;

namespace zj04 {
struct ModVaCo;

// The first screen of each line, as the project list opens it. The list fills the program state
// for the screen (the line, the mode and the record with its saved copy), closes itself and calls
// the entry; the screen shows the list again through MDISoZJ::Mostrar_Proyectos when it is left.
// A line whose screens are not part of the program leaves its entry empty: its list then offers
// no "Nuevo" or "Modificar".
struct Lineas {
    using Abrir = std::function<void(ModVaCo &, MDISoZJ &)>;

    Abrir FrmPN1;   // insertion project (line IL, modality "I"): gtProyecto, gsModoProyecto
    Abrir FrmPNC1;  // contracting project (line IL, modality "C"): gtProyecto, gsModoProyecto
    Abrir FrmPN802; // line-80 contract: gtContrato80, gsModoContrato
    Abrir FrmPNES1; // the social-economy company: gtProyectoES
    // The line-80 application's responsible person, modal over the list; it stores gtProyecto80
    // and clears its NUEVO when the user accepts.
    std::function<void(ModVaCo &, QWidget *propietario)> FrmPN801;

    // The screens built into the program.
    static Lineas Del_Programa();
};

} // namespace zj04
