// The screens the main window opens by name. A screen another part of the program opens by a name
// that is not here (the action list, the questionnaire, the authorisation, the cost editors, the
// criteria) is not part of the program yet: see apps/training/README.md.
#include "apps/training/shell/MDISoKaw.h"

void MDISoKaw::Registra_Pantallas()
{
}
