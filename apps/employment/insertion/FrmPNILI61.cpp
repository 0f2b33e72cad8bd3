/*
 * Edits one income line on working copies: the constructor fills the boxes from m_ingreso,
 * Recoge_Datos brings them back, and m_guardado stays as opened for the comparison on leaving.
 * Grabar checks the required boxes, writes the line and its project through Insercion in one
 * store, and only after success updates the shared state and returns to the income list.
 */
#include "apps/employment/insertion/FrmPNILI61.h"
#include "apps/employment/insertion/Insercion.h"
#include "apps/employment/rules/ModFunci.h"
#include "apps/employment/shell/Avisos.h"
#include "apps/employment/shell/Cajas.h"
#include "apps/employment/shell/ModVaCo.h"
#include "libs/common/Numeros.h"
#include "libs/common/Textos.h"
#include "libs/employment/ClsIL.h"
#include "platform/ui/Ventanas.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

using ModUtil::Carga_Texto;

namespace zj04 {

FrmPNILI61::FrmPNILI61(ModVaCo &estado, Insercion &insercion, const T_clsIngreso &ingreso, bool nuevo)
    : PantallaLinea(estado, QStringLiteral("FrmPNILI61"), Carga_Texto(152), QString()), m_insercion(insercion),
      m_ingreso(ingreso), m_guardado(ingreso), m_nuevo(nuevo)
{
    auto *marco = new QGroupBox(this);
    auto *l = new QFormLayout(marco);
    m_entidad = new QLineEdit(marco);
    m_entidad->setObjectName(QStringLiteral("QXZJ_ENTIDAD"));
    Cajas::Texto(m_entidad, 50);
    m_importe = new QLineEdit(marco);
    m_importe->setObjectName(QStringLiteral("QXZJ_IMPORTE"));
    Cajas::Importe(m_estado, m_importe);
    m_importe->setFixedWidth(130);
    l->addRow(Carga_Texto(228), m_entidad);
    l->addRow(Carga_Texto(138), m_importe);
    m_cuerpo->addWidget(marco);
    m_cuerpo->addStretch();

    Poner_Grabar_Salir();

    m_entidad->setText(m_ingreso.QXZJ_ENTIDAD);
    m_importe->setText(Cajas::Texto_Importe(m_ingreso.QXZJ_IMPORTE));
}

void FrmPNILI61::Recoge_Datos()
{
    m_ingreso.QXZJ_ENTIDAD = m_entidad->text();
    m_ingreso.QXZJ_IMPORTE = Cajas::Valor_Importe(m_importe);
}

bool FrmPNILI61::mbDatosObligatorios()
{
    // The entity is tested first, so with both boxes missing the focus lands there.
    if (ModFunci::Falta(m_entidad->text())) {
        m_entidad->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // An amount that comes to zero cents counts as missing.
    if (Numeros::Centimos(Cajas::Valor_Importe(m_importe)) == 0) {
        m_importe->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

void FrmPNILI61::Salir()
{
    // The comparison reads m_ingreso, not the boxes, so without collecting first, typed changes
    // would pass as unchanged.
    Recoge_Datos();
    if (Salir_Sin_Grabar(ModFunci::Sin_Cambios_Ingreso(m_ingreso, m_guardado)))
        Volver();
}

void FrmPNILI61::Volver()
{
    m_insercion.Volver(this, QStringLiteral("FrmPNILI6"), QStringLiteral("GridIN"));
}

void FrmPNILI61::Grabar()
{
    RelojArena reloj;
    if (!mbDatosObligatorios()) {
        Avisos::Aviso(m_estado, this, 131, 2);
        return;
    }
    Recoge_Datos();
    const QString base = m_estado.Base_ZJ();
    // The store fills in this copy, so a number or totals set during a failed store never reach
    // gtProyecto.
    T_clsIL p = m_estado.gtProyecto;
    // A new line has no stored row to look for and passes none; a changed line passes its own.
    const bool grabado = m_insercion.Grabar_Detalle(this, [&](ClsIL &t) {
        return m_insercion.Grabar_Con_Item(t, p, [&](qint32 proyecto) {
            m_ingreso.QXZJ_IDPRO = proyecto; // the number the project was stored under
            return t.Graba_Ingreso(base, m_nuevo ? zj::NUEVO : zj::Modificar, m_ingreso);
        });
    }, m_nuevo ? std::nullopt : std::optional(ClsIL::Fila(m_ingreso)));
    // A failed store was told; the dialog keeps what was typed.
    if (!grabado)
        return;
    // This switches the project to "MODIFICAR"; without it the next line stored would add the
    // project again.
    m_insercion.Proyecto_Grabado(p);
    if (m_nuevo)
        m_estado.glUltimoIngreso = m_ingreso.QXZJ_IDING;
    Volver();
}

} // namespace zj04
