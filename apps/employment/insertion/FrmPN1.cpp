/*
 * Places the boxes inherited from the project screen and handles its three buttons: next step,
 * leave and store. Each path first collects the boxes into gtProyecto, the project shared by the
 * wizard's steps. Storing works on a copy, which replaces the shared project and refreshes the
 * saved one only after the store succeeds.
 */
#include "apps/employment/insertion/FrmPN1.h"
#include "apps/employment/insertion/Insercion.h"
#include "apps/employment/rules/ModFunci.h"
#include "apps/employment/shell/Avisos.h"
#include "apps/employment/shell/Cajas.h"
#include "apps/employment/shell/ModVaCo.h"
#include "apps/employment/shell/Responsable.h"
#include "libs/common/Textos.h"
#include "libs/employment/ClsIL.h"
#include "platform/ui/Ventanas.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using ModUtil::Carga_Texto;

namespace zj04 {

namespace {

QLabel *etiqueta(QWidget *padre, int texto)
{
    return new QLabel(Carga_Texto(texto), padre);
}

} // namespace

FrmPN1::FrmPN1(ModVaCo &estado, Insercion &insercion)
    : PantallaProyecto(estado, QStringLiteral("FrmPN1"), QStringLiteral("1/6"), Carga_Texto(134),
                       QStringLiteral("I")),
      m_insercion(insercion)
{
    auto *p = new QGridLayout(m_datos);
    Cajas::Bloqueada(m_acci);
    m_acci->setAlignment(Qt::AlignCenter);
    m_acci->setMaximumWidth(50);
    p->addWidget(etiqueta(m_datos, 117), 0, 0);
    p->addWidget(m_acci, 0, 1);
    p->addWidget(etiqueta(m_datos, 118), 1, 0);
    p->addWidget(m_dencor, 1, 1, 1, 4);
    p->addWidget(etiqueta(m_datos, 119), 2, 0);
    p->addWidget(m_ca, 2, 1, 1, 2);
    p->addWidget(m_cp, 2, 3, 1, 2);
    p->setColumnStretch(4, 1);

    // Only a project opened stored can be stored here.
    boton(2)->setVisible(Modificando());
}

void FrmPN1::Boton_Click(int indice)
{
    switch (indice) {
    case 0:
        // Collected before moving on, since the next step works on gtProyecto and not on these
        // boxes.
        Recoge_Datos();
        m_insercion.Ir(QStringLiteral("FrmPNILI2"), QStringLiteral("QXZJ_NUMPUES"), this);
        break;
    case 1:
        Recoge_Datos();
        m_insercion.Salir_Si_Acepta(this, 151);
        break;
    case 2:
        Grabar();
        break;
    default:
        break;
    }
}

// Stored from here, a project is stored as not validated; only the final validation sets the flag.
void FrmPN1::Grabar()
{
    RelojArena reloj;
    Recoge_Datos();
    T_clsIL p = m_estado.gtProyecto;
    // The order matters: the first empty box in this list receives the focus, with the description
    // ahead of the responsible person's boxes.
    const QList<QLineEdit *> obligatorios = QList<QLineEdit *>{m_dencor} + m_responsable->Obligatorios();
    for (QLineEdit *c : obligatorios) {
        if (ModFunci::Falta(c->text())) {
            c->setFocus(Qt::OtherFocusReason);
            if (!Avisos::Pregunta(m_estado, this, 131, 194, 0))
                return;
            // One yes covers all the gaps: with three boxes empty, only the first is focused and
            // asked about.
            break;
        }
    }
    // Cleared in the copy only, so a failed store leaves the flag in gtProyecto as it was.
    p.QXZJ_VALIDADO = false;
    if (!m_insercion.Grabar_Detalle(this,
                                    [&](ClsIL &t) { return t.Graba_Proyecto(m_estado.Base_ZJ(), zj::Modificar, p); }))
        return;
    m_estado.gtProyecto = p;
    ModFunci::Copia_Proyecto(p, m_estado.gtProyectoGuardado);
    m_estado.gsModoProyecto = QStringLiteral("MODIFICAR");
}

} // namespace zj04
