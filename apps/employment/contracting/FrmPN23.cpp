#include "apps/employment/contracting/FrmPN23.h"
#include "apps/employment/contracting/Contratacion.h"
#include "apps/employment/rules/ModFunci.h"
#include "apps/employment/shell/ModVaCo.h"
#include "libs/employment/ClsIL.h"
#include "platform/ui/Ventanas.h"

namespace zj04 {

FrmPN23::FrmPN23(ModVaCo &estado, Contratacion &contratacion)
    : PantallaOrigen(estado, contratacion, QStringLiteral("FrmPN23"), QStringLiteral("3/3"), 133,
                     QStringLiteral("FrmPN22"), false)
{
}

// The contract and the project's pay total (the sum over its contracts at date, this one
// included) are written together; a failure is told and keeps the screen and what was typed. A
// code its box refuses is told, and a stored contract is then stored as not validated, nothing
// else of it.
void FrmPN23::Grabar()
{
    RelojArena reloj;
    Recoger_Contrato();
    T_clsContratoFecha c = m_estado.gtContratoFecha;
    if (!Validacion::Preguntar(m_estado, m_contratacion, this,
                               ModFunci::Fallos_ContratoFecha(c, Validacion::Codigos(m_contratacion)), c.QXZJ_VALIDADO,
                               [this] { m_contratacion.Contrato_No_Validado(this); }))
        return;
    const QString base = m_estado.Base_ZJ();
    const bool nuevo = m_estado.gsModoContrato == u"NUEVO";
    if (!m_contratacion.Cambiar_Contratos_Fecha(
            this, [&](ClsIL &t) { return t.Graba_ContratoFecha(base, nuevo ? zj::NUEVO : zj::Modificar, c); },
            nuevo ? std::nullopt : std::optional(ClsIL::Fila(c))))
        return;
    m_estado.gtContratoFecha = c;
    if (nuevo)
        m_estado.glUltimoContratoFecha = c.QXZJ_IDCON;
    m_contratacion.Lista(QStringLiteral("FrmPNC1"));
}

} // namespace zj04
