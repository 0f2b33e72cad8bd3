/*
 * Shows the person of the contract at date held in gtContratoFecha, and collects the boxes back
 * into it before either button leaves the screen. The boxes are filled again at every show, so the
 * state's record, not the screen, carries the contract from step to step.
 */
#include "apps/employment/contracting/FrmPN21.h"
#include "apps/employment/contracting/Contratacion.h"
#include "apps/employment/shell/ModVaCo.h"
#include "libs/common/Textos.h"
#include "platform/ui/Ventanas.h"

#include <QPushButton>

using ModUtil::Carga_Texto;

namespace zj04 {

FrmPN21::FrmPN21(ModVaCo &estado, Contratacion &contratacion)
    : PantallaPersona(estado, QStringLiteral("FrmPN21"), QStringLiteral("1/3"),
                      Carga_Texto(133) + QStringLiteral(" - ") + Carga_Texto(179), true),
      m_contratacion(contratacion)
{
    Anadir_Boton(1, 8001);
    Anadir_Boton(0, 9004);
    connect(boton(0), &QPushButton::clicked, this, [this] {
        RelojArena reloj;
        Recoger(m_estado.gtContratoFecha);
        m_contratacion.Ir(QStringLiteral("FrmPN22"), QStringLiteral("QXZJ_TIPCON"), this);
    });
    connect(boton(1), &QPushButton::clicked, this, [this] {
        // Collected first, because Salir_Contrato compares the state's record with its copy as
        // opened.
        Recoger(m_estado.gtContratoFecha);
        m_contratacion.Salir_Contrato(this);
    });
}

void FrmPN21::showEvent(QShowEvent *event)
{
    PantallaPersona::showEvent(event);
    Poner(m_estado.gtContratoFecha);
}

} // namespace zj04
