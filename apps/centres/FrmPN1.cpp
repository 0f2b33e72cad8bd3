/*
 * Shows six yes/no criteria as check boxes, each tied by its position to one field of the shared
 * record g.gtProyecto. Loading copies the record into the boxes and collecting copies them back,
 * so both field lists must keep the same order.
 */
#include "apps/centres/FrmPN1.h"
#include "apps/centres/ModVarCon.h"
#include "libs/common/Textos.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

using ModUtil::Carga_Texto;

namespace wq04 {

FrmPN1::FrmPN1(PaginasWQ &paginas) : PaginaWQ(1, 7, paginas)
{
    auto *rejilla = new QGridLayout(m_contenido);
    rejilla->setColumnStretch(1, 1);
    rejilla->setVerticalSpacing(12);
    QLabel *cabecera = Etiqueta(6, m_contenido, Carga_Texto(85));
    QFont negrita = cabecera->font();
    negrita.setBold(true);
    cabecera->setFont(negrita);
    rejilla->addWidget(cabecera, 0, 0, 1, 2);
    // Row 0 holds the heading, so box i goes in row i + 1: i = 2 gives QXPRCONS03 with text 10 in
    // row 3.
    for (int i = 0; i < 6; ++i) {
        m_criterio[i] = new QCheckBox(m_contenido);
        m_criterio[i]->setObjectName(QStringLiteral("QXPRCONS0%1").arg(i + 1));
        QLabel *texto = Etiqueta(i, m_contenido, Carga_Texto(8 + i));
        texto->setBuddy(m_criterio[i]);
        rejilla->addWidget(m_criterio[i], i + 1, 0, Qt::AlignTop);
        rejilla->addWidget(texto, i + 1, 1);
    }
    rejilla->setRowStretch(7, 1);
}

void FrmPN1::pm_Cargar_Datos()
{
    const T_clsWQ &p = g.gtProyecto;
    const bool criterios[6] = {p.QXPRCONS01, p.QXPRCONS02, p.QXPRCONS03, p.QXPRCONS04, p.QXPRCONS05, p.QXPRCONS06};
    for (int i = 0; i < 6; ++i)
        m_criterio[i]->setChecked(criterios[i]);
}

void FrmPN1::pm_Recoger_Datos()
{
    T_clsWQ &p = g.gtProyecto;
    // Pointers, so that the loop writes into the record itself and not into copies.
    bool *criterios[6] = {&p.QXPRCONS01, &p.QXPRCONS02, &p.QXPRCONS03, &p.QXPRCONS04, &p.QXPRCONS05, &p.QXPRCONS06};
    for (int i = 0; i < 6; ++i)
        *criterios[i] = m_criterio[i]->checkState() == Qt::Checked;
}

} // namespace wq04
