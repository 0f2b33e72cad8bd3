/*
 * Offers three facts as radio buttons, of which at most one can be checked, and keeps the choice
 * as three flags of the shared record g.gtProyecto. Loading first opens or closes the third choice
 * by the company's situation, then checks the stored fact. The state of the button that leads on
 * is worked out again after each load and each click.
 */
#include "apps/centres/FrmPN2.h"
#include "apps/centres/ModProyecto.h"
#include "apps/centres/ModVarCon.h"
#include "libs/common/Textos.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using ModUtil::Carga_Texto;

namespace wq04 {

FrmPN2::FrmPN2(PaginasWQ &paginas) : PaginaWQ(2, 14, paginas)
{
    auto *columna = new QVBoxLayout(m_contenido);
    QLabel *cabecera = Etiqueta(0, m_contenido, Carga_Texto(15));
    QFont negrita = cabecera->font();
    negrita.setBold(true);
    cabecera->setFont(negrita);
    columna->addWidget(cabecera);
    auto *marco = new QGroupBox(Carga_Texto(77), m_contenido);
    marco->setObjectName(QStringLiteral("Frame"));
    columna->addWidget(marco);
    columna->addStretch(1);
    auto *rejilla = new QGridLayout(marco);
    rejilla->setColumnStretch(1, 1);
    rejilla->setVerticalSpacing(14);
    auto *grupo = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        m_hecho[i] = new QRadioButton(marco);
        m_hecho[i]->setObjectName(QStringLiteral("QXPRHESUBV0%1").arg(i + 1));
        grupo->addButton(m_hecho[i], i);
        m_etiqueta[i] = Etiqueta(i + 1, marco, Carga_Texto(16 + i));
        m_etiqueta[i]->setBuddy(m_hecho[i]);
        rejilla->addWidget(m_hecho[i], i, 0, Qt::AlignTop);
        rejilla->addWidget(m_etiqueta[i], i, 1);
    }
    // idClicked comes from clicks and not from setChecked, so pm_Cargar_Datos has to call
    // Estado_Siguiente itself.
    connect(grupo, &QButtonGroup::idClicked, this, [this] { Estado_Siguiente(); });
}

void FrmPN2::pm_Cargar_Datos()
{
    const T_clsWQ &p = g.gtProyecto;
    // An existing company cannot apply for the third fact.
    const bool tercero = p.QXPRSITEMP != u"E";
    m_hecho[2]->setEnabled(tercero);
    m_etiqueta[2]->setEnabled(tercero);
    // Facts count from 1 and buttons from 0: fact 2 checks m_hecho[1], and 0, no fact, checks
    // none.
    if (const int hecho = ModProyecto::Hecho(p))
        m_hecho[hecho - 1]->setChecked(true);
    Estado_Siguiente();
}

void FrmPN2::pm_Recoger_Datos()
{
    T_clsWQ &p = g.gtProyecto;
    p.QXPRHESUBV01 = m_hecho[0]->isChecked();
    p.QXPRHESUBV02 = m_hecho[1]->isChecked();
    p.QXPRHESUBV03 = m_hecho[2]->isChecked();
}

void FrmPN2::Estado_Siguiente()
{
    Boton(1)->setEnabled(m_hecho[0]->isChecked() || m_hecho[1]->isChecked() || m_hecho[2]->isChecked());
}

} // namespace wq04
