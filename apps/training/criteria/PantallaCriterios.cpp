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

void PantallaCriterios::Volver()
{
    RelojArena reloj;
    if (!Escribir_Accion(this, m_estado, [&] { return Grabar(0); }))
        return;
    m_estado.gtAccion.QXACVAL = QStringLiteral("0");
    Pasar_A(QStringLiteral("FrmPN6"));
}

void PantallaCriterios::Cancelar()
{
    Pasar_A(QStringLiteral("FrmAccion"));
}

} // namespace kw04
