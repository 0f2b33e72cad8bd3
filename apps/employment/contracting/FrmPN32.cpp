#include "apps/employment/contracting/FrmPN32.h"
#include "apps/employment/contracting/Contratacion.h"
#include "apps/employment/rules/ModFunci.h"
#include "apps/employment/shell/ModVaCo.h"
#include "libs/employment/ClsIL.h"
#include "platform/ui/Ventanas.h"

namespace zj04 {

FrmPN32::FrmPN32(ModVaCo &estado, Contratacion &contratacion)
    : PantallaOrigen(estado, contratacion, QStringLiteral("FrmPN32"), QStringLiteral("2/2"), 142,
                     QStringLiteral("FrmPN31"), true)
{
}

// The contract is stored only while its project is; a failure is told and keeps the screen and
// what was typed. A code its box refuses is told, and a stored contract is then stored as not
// validated, nothing else of it.
void FrmPN32::Grabar()
{
    RelojArena reloj;
    Recoger_Contrato();
    T_clsContratoPosterior c = m_estado.gtContratoPosterior;
    if (!Validacion::Preguntar(m_estado, m_contratacion, this,
                               ModFunci::Fallos_ContratoPosterior(c, Validacion::Codigos(m_contratacion)),
                               c.QXZJ_VALIDADO, [this] { m_contratacion.Contrato_No_Validado(this); }))
        return;
    const bool nuevo = m_estado.gsModoContrato == u"NUEVO";
    const QString base = m_estado.Base_ZJ();
    if (!m_contratacion.Cambiar_Contratos(
            this, [&](ClsIL &t) { return t.Graba_ContratoPosterior(base, nuevo ? zj::NUEVO : zj::Modificar, c); },
            nuevo ? std::nullopt : std::optional(ClsIL::Fila(c))))
        return;
    m_estado.gtContratoPosterior = c;
    if (nuevo)
        m_estado.glUltimoContratoPosterior = c.QXZJ_IDCON;
    m_contratacion.Lista(QStringLiteral("FrmPN2"));
}

} // namespace zj04
