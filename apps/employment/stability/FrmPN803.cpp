#include "apps/employment/stability/FrmPN803.h"
#include "apps/employment/rules/ModFunci.h"
#include "apps/employment/shell/AccionDetalle.h"
#include "apps/employment/shell/ModVaCo.h"
#include "apps/employment/stability/Estabilidad.h"
#include "libs/common/Textos.h"
#include "libs/employment/ClsIL.h"
#include "platform/ui/Ventanas.h"

#include <QLabel>
#include <QPushButton>

using ModUtil::Carga_Texto;

namespace zj04 {

FrmPN803::FrmPN803(ModVaCo &estado, Estabilidad &estabilidad)
    : PantallaContrato(estado, QStringLiteral("FrmPN803"), QStringLiteral("2/2"), Carga_Texto(150), true),
      m_estabilidad(estabilidad)
{
    Anadir_Boton(2, 9003, true);
    Anadir_Boton(1, 8001);
    Anadir_Boton(0, 9012);
    connect(boton(0), &QPushButton::clicked, this, [this] { Grabar(); });
    connect(boton(1), &QPushButton::clicked, this, [this] {
        Recoger(m_estado.gtContrato80);
        m_estabilidad.Salir_Si_Acepta(this);
    });
    connect(boton(2), &QPushButton::clicked, this, [this] {
        RelojArena reloj;
        Recoger(m_estado.gtContrato80);
        m_estabilidad.Ir(QStringLiteral("FrmPN802"), QStringLiteral("QXZJ_DNI"), this);
    });
}

void FrmPN803::showEvent(QShowEvent *event)
{
    PantallaContrato::showEvent(event);
    m_proyecto->setText(Titulo_Contrato80(m_estado));
    Poner(m_estado.gtContrato80);
}

// The contract and the application's validated flag (judged on the contracts as now stored) are
// written together; a failure is told and keeps the screen and what was typed. A code its box
// refuses is told, and a stored contract is then stored as not validated, with the application's
// flag judged again, nothing else of it.
void FrmPN803::Grabar()
{
    RelojArena reloj;
    Recoger(m_estado.gtContrato80);
    T_clsContrato80 c = m_estado.gtContrato80;
    const QString base = m_estado.Base_ZJ();
    const bool nuevo = m_estado.gsModoContrato == u"NUEVO";
    const auto noValidado = [&] {
        if (nuevo)
            return;
        T_clsContrato80 n = c;
        n.QXZJ_VALIDADO = false;
        if (Grabar_Con_La_Solicitud(n, false, [&](ClsIL &t) { return t.Validar_Contrato80(base, n); }))
            m_estado.gtContrato80.QXZJ_VALIDADO = m_estado.gtContrato80Guardado.QXZJ_VALIDADO = false;
    };
    if (!Validacion::Preguntar(m_estado, m_estabilidad, this,
                               ModFunci::Fallos_Contrato80(c, Validacion::Codigos(m_estabilidad)), c.QXZJ_VALIDADO,
                               noValidado))
        return;
    if (!Grabar_Con_La_Solicitud(c, nuevo, [&](ClsIL &t) {
            return t.Graba_Contrato80(base, nuevo ? zj::NUEVO : zj::Modificar, c);
        }))
        return;
    m_estado.gtContrato80 = c;
    if (nuevo)
        m_estado.glUltimoProyecto = c.QXZJ_IDCON;
    m_estabilidad.Salir();
}

bool FrmPN803::Grabar_Con_La_Solicitud(const T_clsContrato80 &c, bool nuevo,
                                       const std::function<bool(ClsIL &)> &contrato)
{
    const QString base = m_estado.Base_ZJ();
    T_cls80 p = m_estado.gtProyecto80;
    // Only while the application, and a contract opened for a change, are still stored (another
    // copy of the program may have deleted them).
    const auto trabajo = [&](ClsIL &t) {
        if (!contrato(t))
            return false;
        const auto valida = ModFunci::Es_Valido_Proyecto80(p, Validacion::Contratos80_De_La_Entidad(m_estado));
        if (!valida)
            return false;
        p.QXZJ_VALIDADO = *valida;
        return t.Validar_Proyecto80(base, p);
    };
    const db::Parent solicitud = ClsIL::Padre_Proyecto80(p);
    if (!(nuevo ? Grabar_Detalle(this, m_estado, solicitud, trabajo)
                : Grabar_Fila(this, m_estado, ClsIL::Fila(c), solicitud, trabajo)))
        return false;
    m_estado.gtProyecto80.QXZJ_VALIDADO = p.QXZJ_VALIDADO;
    return true;
}

} // namespace zj04
