/*
 * Shows the person of the contract held in the shared state, filling the boxes each time the
 * screen is shown and collecting them back before Siguiente or Salir acts.
 */
#include "apps/employment/stability/FrmPN802.h"
#include "apps/employment/shell/ModVaCo.h"
#include "apps/employment/stability/Estabilidad.h"
#include "libs/common/Textos.h"
#include "platform/ui/Ventanas.h"

#include <QLabel>
#include <QPushButton>

using ModUtil::Carga_Texto;

namespace zj04 {

FrmPN802::FrmPN802(ModVaCo &estado, Estabilidad &estabilidad)
    : PantallaPersona(estado, QStringLiteral("FrmPN802"), QStringLiteral("1/2"), Carga_Texto(149), false),
      m_estabilidad(estabilidad)
{
    Sexo_Mujer_Fijo();
    Anadir_Boton(1, 8001);
    Anadir_Boton(0, 9004);
    connect(boton(0), &QPushButton::clicked, this, [this] {
        RelojArena reloj;
        Recoger(m_estado.gtContrato80);
        m_estabilidad.Ir(QStringLiteral("FrmPN803"), QStringLiteral("QXZJ_TIPCON"), this);
    });
    connect(boton(1), &QPushButton::clicked, this, [this] {
        // Collected first because Sin_Cambios compares the state's contract with its saved copy:
        // typing still only in the boxes would not count as a change.
        Recoger(m_estado.gtContrato80);
        m_estabilidad.Salir_Si_Acepta(this);
    });
}

void FrmPN802::showEvent(QShowEvent *event)
{
    PantallaPersona::showEvent(event);
    m_proyecto->setText(Titulo_Contrato80(m_estado));
    Poner(m_estado.gtContrato80);
}

} // namespace zj04
