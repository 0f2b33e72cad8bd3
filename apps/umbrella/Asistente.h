#pragma once

class QWidget;

// Moves of the new-entity wizard inside the main window: the entity list is only hidden while
// the two steps replace each other, and shown again (re-read) when the wizard ends.
namespace Asistente {

// Starts a new wizard from the entity list: fresh wizard values, the list hidden, step 1 shown.
void Empezar(QWidget *lista);
// Closes a step and shows the other one.
void Mostrar_Paso1(QWidget *desde);
void Mostrar_Paso2(QWidget *desde);
// Closes a step and shows the entity list again.
void Volver_A_Lista(QWidget *desde);

} // namespace Asistente
