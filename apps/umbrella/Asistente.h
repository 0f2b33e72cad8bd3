#pragma once
#include <QString>

#include <memory>

class QWidget;

// The values of the new-entity wizard, kept while the user goes back and forth between its steps.
struct ValoresAlta {
    int tipoEntidad = 99;      // option of step 1 (0 .. 12); 99: none yet
    QString formaJuridica;     // legal-form letter; empty for a self-employed person
    // Step 2's number, discriminator, name and department, kept when the user goes back.
    QString nif, discrimi, razonSocial, departamento;
    int clasificacion = -1;    // classification chosen in step 2; -1: none
    bool entidadNueva = true;  // false once the entity is taken from the register
};

// Moves of the new-entity wizard inside the main window: the entity list is only hidden while
// the two steps replace each other, and shown again (re-read) when the wizard ends.
namespace Asistente {

// Starts a new wizard from the entity list: fresh wizard values, the list hidden, step 1 shown.
void Empezar(QWidget *lista);
// Closes a step and shows the other one, on the same values.
void Mostrar_Paso1(QWidget *desde, const std::shared_ptr<ValoresAlta> &valores);
void Mostrar_Paso2(QWidget *desde, const std::shared_ptr<ValoresAlta> &valores);
// Closes a step and shows the entity list again.
void Volver_A_Lista(QWidget *desde);

} // namespace Asistente
