#include "apps/employment/contracting/FrmPNC1.h"
#include "apps/employment/contracting/Contratacion.h"
#include "apps/employment/rules/ModFunci.h"
#include "apps/employment/shell/Avisos.h"
#include "apps/employment/shell/Cajas.h"
#include "apps/employment/shell/Controles.h"
#include "apps/employment/shell/ModVaCo.h"
#include "apps/employment/shell/Responsable.h"
#include "controls/date/UCFecha.h"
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

FrmPNC1::FrmPNC1(ModVaCo &estado, Contratacion &contratacion)
    : PantallaLinea(estado, QStringLiteral("FrmPNC1"), QStringLiteral("1/3"), Carga_Texto(328)),
      m_contratacion(contratacion)
{
    auto *proyecto = new QGroupBox(this);
    auto *p = new QGridLayout(proyecto);
    m_dencor = Controles::Caja(proyecto, "QXZJ_DENCOR");
    Cajas::Texto(m_dencor, 100);
    auto *descripcion = Controles::Etiqueta(proyecto, 0, Carga_Texto(337));
    p->addWidget(descripcion, 0, 0);
    p->addWidget(m_dencor, 1, 0);
    // What the record carries and this screen does not show.
    m_acci = Controles::Caja(proyecto, "QXZJ_ACCI");
    m_acci->setReadOnly(true);
    m_acci->setVisible(false);
    m_fini = new UCFecha(proyecto);
    m_fini->setObjectName(QStringLiteral("QXZJ_FINI"));
    m_fini->setVisible(false);
    m_ffin = new UCFecha(proyecto);
    m_ffin->setObjectName(QStringLiteral("QXZJ_FFIN"));
    m_ffin->setVisible(false);
    m_ca = new QRadioButton(Carga_Texto(120), proyecto);
    m_ca->setObjectName(QStringLiteral("OpCA"));
    m_ca->setVisible(false);
    m_cp = new QRadioButton(Carga_Texto(121), proyecto);
    m_cp->setObjectName(QStringLiteral("OpCP"));
    m_cp->setVisible(false);
    m_ca->setChecked(true);

    m_responsable = new Responsable(m_estado, this);

    m_cuerpo->addWidget(proyecto);
    m_cuerpo->addWidget(m_responsable);
    m_cuerpo->addStretch();

    Anadir_Boton(2, 9008, true);
    Anadir_Boton(1, 8001);
    Anadir_Boton(0, 9004);
    for (int i = 0; i < 3; ++i)
        connect(boton(i), &QPushButton::clicked, this, [this, i] { Boton_Click(i); });
    m_responsable->setSiguiente(boton(1));
}

void FrmPNC1::showEvent(QShowEvent *event)
{
    PantallaLinea::showEvent(event);
    Carga_Datos();
}

void FrmPNC1::Carga_Datos()
{
    m_acci->setText(QStringLiteral("C"));
    if (m_estado.gsModoProyecto != u"MODIFICAR") {
        m_proyecto->clear();
        return;
    }
    const T_clsIL &p = m_estado.gtProyecto;
    m_acci->setText(p.QXZJ_ACCI);
    m_dencor->setText(p.QXZJ_DENCOR);
    (p.QXZJ_IN_TIPO == u"CP" ? m_cp : m_ca)->setChecked(true);
    m_fini->setFecha(p.QXZJ_FINI);
    m_ffin->setFecha(p.QXZJ_FFIN);
    m_responsable->Poner(p);
}

void FrmPNC1::Recoge_Datos()
{
    T_clsIL &p = m_estado.gtProyecto;
    p.QXZJ_ACCI = m_acci->text();
    p.QXZJ_DENCOR = m_dencor->text();
    p.QXZJ_IN_TIPO = m_ca->isChecked() ? QStringLiteral("CA") : QStringLiteral("CP");
    p.QXZJ_FINI = Cajas::Texto_Fecha(m_fini);
    p.QXZJ_FFIN = Cajas::Texto_Fecha(m_ffin);
    m_responsable->Recoger(p);
}

void FrmPNC1::Boton_Click(int indice)
{
    switch (indice) {
    case 0: {
        RelojArena reloj;
        Recoge_Datos();
        if (m_estado.gsModoProyecto == u"NUEVO") {
            Avisos::Aviso(m_estado, this, 134, 267);
            return;
        }
        if (!ModFunci::Sin_Cambios_Proyecto(m_estado.gtProyecto, m_estado.gtProyectoGuardado)) {
            if (!Avisos::Pregunta(m_estado, this, 277, 151, 3))
                return;
            m_estado.gtProyecto = m_estado.gtProyectoGuardado;
        }
        m_contratacion.Lista(QStringLiteral("FrmPNC1"));
        break;
    }
    case 1:
        Recoge_Datos();
        if (ModFunci::Sin_Cambios_Proyecto(m_estado.gtProyecto, m_estado.gtProyectoGuardado)
            || Avisos::Pregunta(m_estado, this, 277, 151, 3))
            m_contratacion.Salir();
        break;
    case 2:
        Grabar();
        break;
    default:
        break;
    }
}

// Stored validated only when its data are complete and it has contracts, all of them validated;
// otherwise after the user's yes, not validated. A failed store keeps the screen, the mode and
// the saved copy as they were.
void FrmPNC1::Grabar()
{
    RelojArena reloj;
    Recoge_Datos();
    T_clsIL p = m_estado.gtProyecto;
    if (!Validacion::Preguntar(m_estado, m_contratacion, this,
                               ModFunci::Fallos_ProyectoC(p, Validacion::Contratos_Del_Proyecto(m_estado, p.QXZJ_IDPRO)),
                               p.QXZJ_VALIDADO))
        return;
    const bool nuevo = m_estado.gsModoProyecto == u"NUEVO";
    if (!ClsIL().Graba_Proyecto(m_estado.Base_ZJ(), nuevo ? zj::NUEVO : zj::Modificar, p))
        return;
    if (nuevo)
        m_estado.glUltimoProyecto = p.QXZJ_IDPRO;
    m_estado.gtProyecto = p;
    m_estado.gtProyectoGuardado = p;
    m_estado.gsModoProyecto = QStringLiteral("MODIFICAR");
}

} // namespace zj04
