#pragma once
#include "apps/employment/rules/ModFunci.h"

#include <functional>

class QWidget;

namespace zj04 {
struct ModVaCo;

// The screens of a line as its rules need them: the loaded screen of a name, shown or hidden.
class PantallasLinea {
public:
    virtual ~PantallasLinea() = default;
    // The loaded screen of that name ("FrmPN1", "FrmPNILI3" ...); null when it is not loaded.
    virtual QWidget *Pantalla(const QString &nombre) = 0;
    // Brings a screen forward, or hides it (it stays loaded with what it holds).
    virtual void Mostrar(QWidget *pantalla) = 0;
    virtual void Ocultar(QWidget *pantalla) = 0;
};

// The interactive side of the rules: the user is led to each broken rule and asked whether to store
// the record anyway.
namespace Validacion {

// For each broken rule in turn: its fields are shown, then its question is asked under title 131
// (yes/no). Yes stores the record as not validated and goes on; any other answer ends with false.
// A code its box refuses (`Fallo::aviso`) makes the record not validated: `validado` becomes
// false, `desvalidar` stores it so (the caller's store of the stored record's flag alone), its
// field is shown, the box's notice told, and the answer is false; a code whose table could not be
// read (told once) ends with false at once.
// When no rule is broken `validado` becomes true, after a yes false; after a no it keeps what the
// earlier answers gave it. `llamante` is the screen whose button ran the check.
bool Preguntar(const ModVaCo &estado, PantallasLinea &pantallas, QWidget *llamante,
               const ModFunci::Fallos &fallos, bool &validado, const std::function<void()> &desvalidar = {});
// The same over rules that may have met a database check that could not be read (told once by
// the read): then false at once, nothing asked and `validado` as it was.
bool Preguntar(const ModVaCo &estado, PantallasLinea &pantallas, QWidget *llamante,
               const std::optional<ModFunci::Fallos> &fallos, bool &validado,
               const std::function<void()> &desvalidar = {});

// Shows a field: its screen comes forward (the calling screen is then hidden when it is another),
// its tab is brought forward and the field takes the focus.
void Mostrar_Campo(PantallasLinea &pantallas, QWidget *llamante, const ModFunci::Campo &campo);

// The check of each code box the rules name, on the line's screens: the box's own check of the
// record's code, untold.
ModFunci::Codigos Codigos(PantallasLinea &pantallas);

// The rules' database checks for the program's entity and line subtypes.
ModFunci::Consulta Contratos_Del_Proyecto(const ModVaCo &estado, qint32 proyecto);
ModFunci::Consulta Socios_De_La_Entidad(const ModVaCo &estado);
ModFunci::Consulta Contratos80_De_La_Entidad(const ModVaCo &estado);

} // namespace Validacion

} // namespace zj04
