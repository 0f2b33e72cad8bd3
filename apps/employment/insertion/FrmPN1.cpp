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

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using ModUtil::Carga_Texto;

namespace zj04 {

namespace {

QLineEdit *caja(QWidget *padre, const char *nombre)
{
    auto *c = new QLineEdit(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    return c;
}

QLabel *etiqueta(QWidget *padre, int texto)
{
    return new QLabel(Carga_Texto(texto), padre);
}

} // namespace

FrmPN1::FrmPN1(ModVaCo &estado, Insercion &insercion)
    : PantallaLinea(estado, QStringLiteral("FrmPN1"), QStringLiteral("1/6"), Carga_Texto(134)),
      m_insercion(insercion)
{
    auto *proyecto = new QGroupBox(this);
    auto *p = new QGridLayout(proyecto);
    m_acci = caja(proyecto, "QXZJ_ACCI");
    Cajas::Bloqueada(m_acci);
    m_acci->setAlignment(Qt::AlignCenter);
    m_acci->setMaximumWidth(50);
    m_dencor = caja(proyecto, "QXZJ_DENCOR");
    Cajas::Texto(m_dencor, 100);
    m_ca = new QRadioButton(Carga_Texto(120), proyecto);
    m_ca->setObjectName(QStringLiteral("OpCA"));
    m_cp = new QRadioButton(Carga_Texto(121), proyecto);
    m_cp->setObjectName(QStringLiteral("OpCP"));
    m_ca->setChecked(true);
    p->addWidget(etiqueta(proyecto, 117), 0, 0);
    p->addWidget(m_acci, 0, 1);
    p->addWidget(etiqueta(proyecto, 118), 1, 0);
    p->addWidget(m_dencor, 1, 1, 1, 4);
    p->addWidget(etiqueta(proyecto, 119), 2, 0);
    p->addWidget(m_ca, 2, 1, 1, 2);
    p->addWidget(m_cp, 2, 3, 1, 2);
    p->setColumnStretch(4, 1);

    m_responsable = new Responsable(m_estado, this);

    m_cuerpo->addWidget(proyecto);
    m_cuerpo->addWidget(m_responsable);
    m_cuerpo->addStretch();

    Anadir_Boton(2, 9008, true);
    Anadir_Boton(1, 8001);
    Anadir_Boton(0, 9004);
    for (int i = 0; i < 3; ++i)
        connect(boton(i), &QPushButton::clicked, this, [this, i] { Boton_Click(i); });
    // Only a project opened stored can be stored here.
    boton(2)->setVisible(m_estado.gsModoProyecto == u"MODIFICAR");
    m_responsable->setSiguiente(boton(1));
}

void FrmPN1::showEvent(QShowEvent *event)
{
    PantallaLinea::showEvent(event);
    Carga_Datos();
}

void FrmPN1::Carga_Datos()
{
    m_acci->setText(QStringLiteral("I"));
    if (m_estado.gsModoProyecto != u"MODIFICAR") {
        m_proyecto->clear();
        return;
    }
    const T_clsIL &p = m_estado.gtProyecto;
    m_acci->setText(p.QXZJ_ACCI);
    m_dencor->setText(p.QXZJ_DENCOR);
    (p.QXZJ_IN_TIPO == u"CP" ? m_cp : m_ca)->setChecked(true);
    m_responsable->Poner(p);
}

void FrmPN1::Recoge_Datos()
{
    T_clsIL &p = m_estado.gtProyecto;
    p.QXZJ_ACCI = m_acci->text();
    p.QXZJ_DENCOR = m_dencor->text();
    p.QXZJ_IN_TIPO = m_ca->isChecked() ? QStringLiteral("CA") : QStringLiteral("CP");
    m_responsable->Recoger(p);
}

void FrmPN1::Boton_Click(int indice)
{
    switch (indice) {
    case 0:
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
    const QList<QLineEdit *> obligatorios = QList<QLineEdit *>{m_dencor} + m_responsable->Obligatorios();
    for (QLineEdit *c : obligatorios) {
        if (ModFunci::Falta(c->text())) {
            c->setFocus(Qt::OtherFocusReason);
            if (!Avisos::Pregunta(m_estado, this, 131, 194, 0))
                return;
            break;
        }
    }
    p.QXZJ_VALIDADO = false;
    if (!ClsIL().Graba_Proyecto(m_estado.Base_ZJ(), zj::Modificar, p))
        return;
    m_estado.gtProyecto = p;
    ModFunci::Copia_Proyecto(p, m_estado.gtProyectoGuardado);
    m_estado.gsModoProyecto = QStringLiteral("MODIFICAR");
}

} // namespace zj04
