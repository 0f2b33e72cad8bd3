// The screens the main window opens by name. A screen another part of the program opens by a name
// that is not here is not part of the program yet: see apps/training/README.md.
#include "apps/training/criteria/FrmCri.h"
#include "apps/training/criteria/FrmCriB.h"
#include "apps/training/screens/FrmAccion.h"
#include "apps/training/screens/FrmAut.h"
#include "apps/training/screens/FrmEqui.h"
#include "apps/training/screens/FrmLocG.h"
#include "apps/training/screens/FrmPERSO.h"
#include "apps/training/screens/FrmPN1.h"
#include "apps/training/screens/FrmPN11.h"
#include "apps/training/screens/FrmPN2.h"
#include "apps/training/screens/FrmPN3.h"
#include "apps/training/screens/FrmPN4.h"
#include "apps/training/screens/FrmPN5.h"
#include "apps/training/screens/FrmPN6.h"
#include "apps/training/screens/FrmPN7.h"
#include "apps/training/screens/FrmRAc.h"
#include "apps/training/screens/FrmRLC.h"
#include "apps/training/screens/FrmVario.h"
#include "apps/training/shell/MDISoKaw.h"

namespace {

// A screen whose stored record could not be read (the failure told, or the wait for a file another
// program holds declined) is not made (PantallaKW::Registro_Leido): the user stays where they were.
template <class Pantalla>
MDISoKaw::CrearPantalla Crear()
{
    return [](kw04::ModVarCon &estado, MDISoKaw &principal) -> QWidget * {
        auto *pantalla = new Pantalla(estado, principal);
        if (pantalla->Registro_Leido())
            return pantalla;
        delete pantalla;
        return nullptr;
    };
}

// A screen that reads the stored rows of the action on the screens (its cost, its lists, its
// criteria, its contact person) opens only while the action is still the row it was opened or
// stored as: one another program deleted, or stored again under its number, is told and the action
// list shows instead, so that no screen shows another action's rows as its own.
MDISoKaw::CrearPantalla De_La_Accion(MDISoKaw::CrearPantalla crear)
{
    return [crear = std::move(crear)](kw04::ModVarCon &estado, MDISoKaw &principal) -> QWidget * {
        if (!estado.gcRegistro.Sigue(&principal))
            return nullptr;
        return crear(estado, principal);
    };
}

} // namespace

void MDISoKaw::Registra_Pantallas()
{
    // The wizard and the action's pages.
    Registrar_Pantalla(QStringLiteral("FrmPN1"), Crear<kw04::FrmPN1>());
    Registrar_Pantalla(QStringLiteral("FrmPN2"), Crear<kw04::FrmPN2>());
    Registrar_Pantalla(QStringLiteral("FrmPN3"), Crear<kw04::FrmPN3>());
    Registrar_Pantalla(QStringLiteral("FrmPN4"), Crear<kw04::FrmPN4>());
    Registrar_Pantalla(QStringLiteral("FrmPN5"), Crear<kw04::FrmPN5>());
    Registrar_Pantalla(QStringLiteral("FrmPN6"), De_La_Accion(Crear<kw04::FrmPN6>()));
    Registrar_Pantalla(QStringLiteral("FrmPN7"), Crear<kw04::FrmPN7>());
    Registrar_Pantalla(QStringLiteral("FrmPN11"), Crear<kw04::FrmPN11>());

    // The action list.
    Registrar_Pantalla(QStringLiteral("FrmAccion"), Crear<kw04::FrmAccion>());
    // The action's contact person, the last step of its path.
    Registrar_Pantalla(QStringLiteral("FrmRAc"), De_La_Accion(Crear<kw04::FrmRAc>()));
    // The cost editors of the action's budget.
    Registrar_Pantalla(QStringLiteral("FrmPERSO"), De_La_Accion(Crear<kw04::FrmPERSO>()));
    Registrar_Pantalla(QStringLiteral("FrmLocG"), De_La_Accion(Crear<kw04::FrmLocG>()));
    Registrar_Pantalla(QStringLiteral("FrmEqui"), De_La_Accion(Crear<kw04::FrmEqui>()));
    Registrar_Pantalla(QStringLiteral("FrmVario"), De_La_Accion(Crear<kw04::FrmVario>()));
    // The entity's questionnaire and training manager.
    Registrar_Pantalla(QStringLiteral("FrmRLC"), Crear<kw04::FrmRLC>());
    Registrar_Pantalla(QStringLiteral("FrmAut"), Crear<kw04::FrmAut>());
    // The assessment criteria.
    Registrar_Pantalla(QStringLiteral("FrmCri"), De_La_Accion(Crear<kw04::FrmCri>()));
    Registrar_Pantalla(QStringLiteral("FrmCriB"), De_La_Accion(Crear<kw04::FrmCriB>()));
}
