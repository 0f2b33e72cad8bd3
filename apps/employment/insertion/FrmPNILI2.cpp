/*
 * Shows the prospection data of the shared project and writes them back to it, without touching
 * the database. The constructor names the neighbouring steps, FrmPN1 and FrmPNILI3, together with
 * a field of each, and leaves moving between them to the base class. Carga_Datos and Recoge_Datos
 * mirror each other, so a field added to one must be added to the other.
 */
#include "apps/employment/insertion/FrmPNILI2.h"
#include "apps/shared/Multilinea.h"
#include "apps/employment/shell/Cajas.h"
#include "apps/employment/shell/Controles.h"
#include "apps/employment/shell/ModVaCo.h"
#include "libs/common/Textos.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using ModUtil::Carga_Texto;

namespace zj04 {

FrmPNILI2::FrmPNILI2(ModVaCo &estado, Insercion &insercion)
    : PasoInsercion(estado, insercion, QStringLiteral("FrmPNILI2"), QStringLiteral("2/6"), Carga_Texto(204),
                    {QStringLiteral("FrmPN1"), QStringLiteral("QXZJ_DENCOR")},
                    {QStringLiteral("FrmPNILI3"), QStringLiteral("QXZJ_FINI")})
{
    QGroupBox *marco = m_marco;
    auto *l = new QGridLayout(marco);
    // Used by position: 0 heads the frame, 1 to 4 are the indented lines below it, 5 captions the
    // jobs box and 6 the hidden companies box.
    const QList<QLabel *> etiqueta = Controles::Etiquetas(marco, {197, 198, 199, 200, 201, 202, 203});
    l->addWidget(etiqueta[0], 0, 0, 1, 4);
    for (int i = 1; i <= 4; ++i)
        l->addWidget(etiqueta[i], i, 1, 1, 3);
    l->setColumnMinimumWidth(0, 20);
    m_puestos = new QLineEdit(marco);
    m_puestos->setObjectName(QStringLiteral("QXZJ_NUMPUES"));
    Cajas::Numero(m_puestos, 4, true, true);
    m_puestos->setMaximumWidth(70);
    m_empresas = new QLineEdit(marco);
    m_empresas->setObjectName(QStringLiteral("QXZJ_NUMEMP"));
    Cajas::Numero(m_empresas, 4, true, true);
    // Hidden but still loaded and collected: a stored count of 3 goes into the box and comes back
    // as 3. Without the box, Recoge_Datos would have no value to write.
    m_empresas->setVisible(false);
    etiqueta[6]->setVisible(false);
    l->addWidget(etiqueta[5], 5, 0, 1, 2);
    l->addWidget(m_puestos, 5, 2);
    m_prospeccion = new QPlainTextEdit(marco);
    m_prospeccion->setObjectName(QStringLiteral("QXZJ_PROSPECCION"));
    Cajas::Texto(m_prospeccion);
    l->addWidget(m_prospeccion, 6, 0, 1, 4);
    l->setColumnStretch(3, 1);
    l->setRowStretch(6, 1);

    Anadir_Pasos(9003, 9004);
}

void FrmPNILI2::Carga_Datos()
{
    const T_clsIL &p = m_estado.gtProyecto;
    m_puestos->setText(QString::number(p.QXZJ_NUMPUES));
    m_empresas->setText(QString::number(p.QXZJ_NUMEMP));
    Multilinea::Poner(m_prospeccion, p.QXZJ_PROSPECCION);
}

void FrmPNILI2::Recoge_Datos()
{
    // A reference, so the values go straight into the shared project and later steps see them at
    // once.
    T_clsIL &p = m_estado.gtProyecto;
    p.QXZJ_NUMPUES = qint32(Cajas::Valor_Numero(m_puestos));
    p.QXZJ_NUMEMP = qint32(Cajas::Valor_Numero(m_empresas));
    p.QXZJ_PROSPECCION = Multilinea::Texto(m_prospeccion);
}

} // namespace zj04
