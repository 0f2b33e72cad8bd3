#include "apps/training/criteria/PantallaCriterios.h"
#include "apps/training/screens/Transaccion.h"
#include "apps/training/shell/ModVarCon.h"
#include "platform/ui/Ventanas.h"

namespace kw04 {

void PantallaCriterios::Seguir(double puntos)
{
    RelojArena reloj;
    if (!Escribir_Accion(this, m_estado, [&] { return Grabar(puntos); }))
        return;
    Pasar_A(QStringLiteral("FrmRAc"));
}

// The criteria stored unscored on the way back are no longer those the action was validated on: the
// stored mark goes with them, in the same user action.
void PantallaCriterios::Volver()
{
    RelojArena reloj;
    if (!Escribir_Detalle(this, m_estado, [&] { return Grabar(0); }))
        return;
    Pasar_A(QStringLiteral("FrmPN6"));
}

void PantallaCriterios::Cancelar()
{
    Pasar_A(QStringLiteral("FrmAccion"));
}

} // namespace kw04
