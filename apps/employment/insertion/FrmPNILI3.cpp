/*
 * Builds one step of the insertion project and moves four values between its boxes and the shared
 * gtProyecto record. The constructor creates the boxes and names the neighbouring steps,
 * Carga_Datos fills the boxes from the record, and Recoge_Datos writes them back. The screen keeps
 * no copy of its own, so typed values reach the record when Recoge_Datos runs.
 */
#include "apps/employment/insertion/FrmPNILI3.h"
#include "apps/shared/Multilinea.h"
#include "apps/employment/shell/Cajas.h"
#include "apps/employment/shell/Controles.h"
#include "apps/employment/shell/ModVaCo.h"
#include "controls/date/UCFecha.h"
#include "libs/common/Textos.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using ModUtil::Carga_Texto;

namespace zj04 {

FrmPNILI3::FrmPNILI3(ModVaCo &estado, Insercion &insercion)
    : PasoInsercion(estado, insercion, QStringLiteral("FrmPNILI3"), QStringLiteral("3/6"), Carga_Texto(205),
                    {QStringLiteral("FrmPNILI2"), QStringLiteral("QXZJ_NUMPUES")},
                    {QStringLiteral("FrmPNILI4"), QStringLiteral("QXZJ_COLEC")})
{
    QGroupBox *marco = m_marco;
    auto *l = new QGridLayout(marco);
    // The labels are used by position from here on: 0 to 2 caption the dates and hours, 3 is the
    // heading line, and 4 to 6 are the lines under it. A text number inserted in the middle shifts
    // them all.
    const QList<QLabel *> etiqueta = Controles::Etiquetas(marco, {109, 110, 206, 197, 207, 208, 209});
    // The captions beside the dates and hours stay on one line.
    for (int i = 0; i < 3; ++i)
        etiqueta[i]->setWordWrap(false);
    m_inicio = new UCFecha(marco);
    m_inicio->setObjectName(QStringLiteral("QXZJ_FINI"));
    Cajas::Fecha(m_estado, m_inicio);
    m_fin = new UCFecha(marco);
    m_fin->setObjectName(QStringLiteral("QXZJ_FFIN"));
    Cajas::Fecha(m_estado, m_fin);
    m_horas = new QLineEdit(marco);
    m_horas->setObjectName(QStringLiteral("QXZJ_HORAS"));
    Cajas::Numero(m_horas, 9, true, true);
    m_horas->setMaximumWidth(100);
    etiqueta[2]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *fila = new QHBoxLayout;
    fila->addWidget(etiqueta[0]);
    fila->addWidget(m_inicio);
    fila->addSpacing(16);
    fila->addWidget(etiqueta[1]);
    fila->addWidget(m_fin);
    fila->addStretch();
    fila->addWidget(etiqueta[2]);
    fila->addWidget(m_horas);
    l->addLayout(fila, 0, 0, 1, 2);
    l->addWidget(etiqueta[3], 1, 0, 1, 2);
    // Labels 4, 5 and 6 land in grid rows 2, 3 and 4, which leaves row 5 for the text box.
    for (int i = 4; i <= 6; ++i)
        l->addWidget(etiqueta[i], i - 2, 1);
    l->setColumnMinimumWidth(0, 20);
    l->setColumnStretch(1, 1);
    m_preparacion = new QPlainTextEdit(marco);
    m_preparacion->setObjectName(QStringLiteral("QXZJ_INSE"));
    Cajas::Texto(m_preparacion);
    l->addWidget(m_preparacion, 5, 0, 1, 2);
    l->setRowStretch(5, 1);

    Anadir_Pasos(9003, 9004);
}

void FrmPNILI3::Carga_Datos()
{
    const T_clsIL &p = m_estado.gtProyecto;
    m_inicio->setFecha(p.QXZJ_FINI);
    m_fin->setFecha(p.QXZJ_FFIN);
    m_horas->setText(QString::number(p.QXZJ_HORAS));
    Multilinea::Poner(m_preparacion, p.QXZJ_INSE);
}

// Mirrors Carga_Datos field by field; a box added to one must be added to the other, or its value
// is lost or shown stale.
void FrmPNILI3::Recoge_Datos()
{
    T_clsIL &p = m_estado.gtProyecto;
    p.QXZJ_FINI = Cajas::Texto_Fecha(m_inicio);
    p.QXZJ_FFIN = Cajas::Texto_Fecha(m_fin);
    p.QXZJ_HORAS = qint32(Cajas::Valor_Numero(m_horas));
    p.QXZJ_INSE = Multilinea::Texto(m_preparacion);
}

} // namespace zj04
