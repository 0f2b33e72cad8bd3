/*
 * Moves a project between the record gtProyecto of the shared state and the controls of its first
 * screen. The constructor builds the frames once; showEvent then runs Carga_Datos at each showing,
 * and Recoge_Datos carries the controls back into the record. When modifying, text not collected
 * before the screen shows again is replaced by what gtProyecto holds.
 */
#include "apps/employment/shell/PantallaProyecto.h"
#include "apps/employment/shell/Cajas.h"
#include "apps/employment/shell/Controles.h"
#include "apps/employment/shell/ModVaCo.h"
#include "apps/employment/shell/Responsable.h"
#include "libs/common/Textos.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using ModUtil::Carga_Texto;

namespace zj04 {

PantallaProyecto::PantallaProyecto(ModVaCo &estado, const QString &nombre, const QString &paso,
                                   const QString &subtitulo, const QString &accion)
    : PantallaLinea(estado, nombre, paso, subtitulo), m_accion(accion)
{
    m_datos = new QGroupBox(this);
    m_acci = Controles::Caja(m_datos, "QXZJ_ACCI");
    m_dencor = Controles::Caja(m_datos, "QXZJ_DENCOR");
    Cajas::Texto(m_dencor, 100);
    // Both buttons have the same parent, so Qt keeps them exclusive and Recoge_Datos needs to look
    // at `m_ca` only.
    m_ca = new QRadioButton(Carga_Texto(120), m_datos);
    m_ca->setObjectName(QStringLiteral("OpCA"));
    m_cp = new QRadioButton(Carga_Texto(121), m_datos);
    m_cp->setObjectName(QStringLiteral("OpCP"));
    m_ca->setChecked(true);

    m_responsable = new Responsable(m_estado, this);

    m_cuerpo->addWidget(m_datos);
    m_cuerpo->addWidget(m_responsable);
    m_cuerpo->addStretch();

    Anadir_Pasos(9008, 9004);
    m_responsable->setSiguiente(boton(1));
}

bool PantallaProyecto::Modificando() const
{
    return m_estado.gsModoProyecto == u"MODIFICAR";
}

void PantallaProyecto::showEvent(QShowEvent *event)
{
    PantallaLinea::showEvent(event);
    Carga_Datos();
}

void PantallaProyecto::Carga_Datos()
{
    m_acci->setText(m_accion);
    if (!Modificando()) {
        // Returns with the other boxes untouched, so what was typed for a new project survives
        // hiding and showing the screen.
        m_proyecto->clear();
        return;
    }
    const T_clsIL &p = m_estado.gtProyecto;
    m_acci->setText(p.QXZJ_ACCI);
    m_dencor->setText(p.QXZJ_DENCOR);
    (p.QXZJ_IN_TIPO == u"CP" ? m_cp : m_ca)->setChecked(true);
    m_responsable->Poner(p);
}

void PantallaProyecto::Recoge_Datos()
{
    T_clsIL &p = m_estado.gtProyecto;
    p.QXZJ_ACCI = m_acci->text();
    p.QXZJ_DENCOR = m_dencor->text();
    p.QXZJ_IN_TIPO = m_ca->isChecked() ? QStringLiteral("CA") : QStringLiteral("CP");
    m_responsable->Recoger(p);
}

} // namespace zj04
