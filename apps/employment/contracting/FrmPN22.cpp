/*
 * Shows the contract data of the contract at date in gtContratoFecha, between the person's step
 * and the last one. Next, back and leave all collect the boxes into that record first, and each
 * show fills them from it again, so the steps share the contract only through the state.
 */
#include "apps/employment/contracting/FrmPN22.h"
#include "apps/employment/contracting/Contratacion.h"
#include "apps/employment/shell/ModVaCo.h"
#include "libs/common/Textos.h"
#include "platform/ui/Ventanas.h"

#include <QPushButton>

using ModUtil::Carga_Texto;

namespace zj04 {

FrmPN22::FrmPN22(ModVaCo &estado, Contratacion &contratacion)
    : PantallaContrato(estado, QStringLiteral("FrmPN22"), QStringLiteral("2/3"),
                       Carga_Texto(133) + QStringLiteral(" - ") + Carga_Texto(180), false),
      m_contratacion(contratacion)
{
    Anadir_Boton(2, 9003, true);
    Anadir_Boton(1, 8001);
    Anadir_Boton(0, 9004);
    connect(boton(0), &QPushButton::clicked, this, [this] {
        RelojArena reloj;
        Recoger(m_estado.gtContratoFecha);
        m_contratacion.Ir(QStringLiteral("FrmPN23"), QStringLiteral("QXZJ_NOMPRO"), this);
    });
    connect(boton(1), &QPushButton::clicked, this, [this] {
        Recoger(m_estado.gtContratoFecha);
        m_contratacion.Salir_Contrato(this);
    });
    connect(boton(2), &QPushButton::clicked, this, [this] {
        RelojArena reloj;
        // Going back keeps what was typed too: without this, the next show would put the older
        // values of the state over it.
        Recoger(m_estado.gtContratoFecha);
        m_contratacion.Ir(QStringLiteral("FrmPN21"), QStringLiteral("QXZJ_DNI"), this);
    });
}

void FrmPN22::showEvent(QShowEvent *event)
{
    PantallaContrato::showEvent(event);
    Poner(m_estado.gtContratoFecha);
}

} // namespace zj04
