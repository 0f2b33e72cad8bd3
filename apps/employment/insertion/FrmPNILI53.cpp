/*
 * Edits one expense line and stores it together with its project. The dialog works on its own copy
 * of the line and keeps a second, untouched copy to tell on leaving whether anything was changed.
 * Grabar checks the boxes, takes them into the working copy and stores through Insercion; leaving
 * and a successful store both end in Volver, which brings back the list of the type in
 * giTipoGasto.
 */
#include "apps/employment/insertion/FrmPNILI53.h"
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

// giTipoGasto must already be set, as the title comes from it: type 2 gives text 214. The line is
// copied twice, m_gasto to be changed and m_guardado to compare with.
FrmPNILI53::FrmPNILI53(ModVaCo &estado, Insercion &insercion, const T_clsGasto234 &gasto, bool nuevo)
    : PantallaLinea(estado, QStringLiteral("FrmPNILI53"), Carga_Texto(212 + estado.giTipoGasto), QString()),
      m_insercion(insercion), m_gasto(gasto), m_guardado(gasto), m_nuevo(nuevo)
{
    auto *marco = new QGroupBox(this);
    auto *l = new QFormLayout(marco);
    m_concepto = new QLineEdit(marco);
    m_concepto->setObjectName(QStringLiteral("QXZJ_CONCEPTO"));
    Cajas::Texto(m_concepto, 50);
    m_importe = new QLineEdit(marco);
    m_importe->setObjectName(QStringLiteral("QXZJ_IMPORTE"));
    Cajas::Importe(m_estado, m_importe);
    m_importe->setFixedWidth(130);
    m_imputado = new QLineEdit(marco);
    m_imputado->setObjectName(QStringLiteral("QXZJ_IMPIMP"));
    Cajas::Importe(m_estado, m_imputado);
    m_imputado->setFixedWidth(130);
    l->addRow(Carga_Texto(224), m_concepto);
    l->addRow(Carga_Texto(138), m_importe);
    l->addRow(Carga_Texto(225), m_imputado);
    m_cuerpo->addWidget(marco);
    m_cuerpo->addStretch();

    Poner_Grabar_Salir();

    m_concepto->setText(m_gasto.QXZJ_CONCEPTO);
    m_importe->setText(Cajas::Texto_Importe(m_gasto.QXZJ_IMPORTE));
    m_imputado->setText(Cajas::Texto_Importe(m_gasto.QXZJ_IMPIMP));
}

void FrmPNILI53::showEvent(QShowEvent *event)
{
    PantallaLinea::showEvent(event);
    m_concepto->setFocus();
}

void FrmPNILI53::Recoge_Datos()
{
    m_gasto.QXZJ_CONCEPTO = m_concepto->text();
    m_gasto.QXZJ_IMPORTE = Cajas::Valor_Importe(m_importe);
    m_gasto.QXZJ_IMPIMP = Cajas::Valor_Importe(m_imputado);
}

// 0 when the line may be stored; else the text of the notice (2 or 335), with the field focused.
int FrmPNILI53::mbDatosObligatorios()
{
    auto falla = [](QLineEdit *c, int texto) {
        c->setFocus(Qt::OtherFocusReason);
        return texto;
    };
    if (ModFunci::Falta(m_concepto->text()))
        return falla(m_concepto, 2);
    // Compared as whole cents, so that fractions of a double can't decide. An amount of 100.00
    // with 100.01 imputed gives 10001 > 10000 and notice 335; equal amounts pass.
    const qint64 importe = Numeros::Centimos(Cajas::Valor_Importe(m_importe));
    const qint64 imputado = Numeros::Centimos(Cajas::Valor_Importe(m_imputado));
    if (importe == 0)
        return falla(m_importe, 2);
    if (imputado == 0)
        return falla(m_imputado, 2);
    if (imputado > importe)
        return falla(m_imputado, 335);
    return 0;
}

void FrmPNILI53::Salir()
{
    // Taken from the boxes first, or the comparison would miss what was just typed.
    Recoge_Datos();
    if (Salir_Sin_Grabar(ModFunci::Sin_Cambios_Gasto234(m_gasto, m_guardado)))
        Volver();
}

void FrmPNILI53::Volver()
{
    m_insercion.Lista_Gastos(this);
}

void FrmPNILI53::Grabar()
{
    RelojArena reloj;
    if (const int texto = mbDatosObligatorios()) {
        Avisos::Aviso(m_estado, this, 131, texto);
        return;
    }
    Recoge_Datos();
    const QString base = m_estado.Base_ZJ();
    // A copy, so that a failed store leaves the shared project as it was; Proyecto_Grabado
    // receives it after success.
    T_clsIL p = m_estado.gtProyecto;
    const bool grabado = m_insercion.Grabar_Detalle(this, [&](ClsIL &t) {
        return m_insercion.Grabar_Con_Item(t, p, [&](qint32 proyecto) {
            // Set inside the store because a project stored for the first time gets its number
            // there, and the line must go under that same number.
            m_gasto.QXZJ_IDPRO = proyecto; // the number the project was stored under
            return t.Graba_Gasto234(base, m_nuevo ? zj::NUEVO : zj::Modificar, m_gasto);
        });
    }, m_nuevo ? std::nullopt : std::optional(ClsIL::Fila(m_gasto)));
    // A failed store was told; the dialog keeps what was typed.
    if (!grabado)
        return;
    m_insercion.Proyecto_Grabado(p);
    // Lets the list stand on the new line. For an existing line the list set this number before
    // opening the dialog.
    if (m_nuevo)
        m_estado.glUltimoGasto = m_gasto.QXZJ_IDGASTO;
    Volver();
}

} // namespace zj04
