#include "apps/employment/contracting/FrmPNC1.h"
#include "apps/employment/contracting/Contratacion.h"
#include "apps/employment/rules/ModFunci.h"
#include "apps/employment/shell/AccionDetalle.h"
#include "apps/employment/shell/Avisos.h"
#include "apps/employment/shell/Cajas.h"
#include "apps/employment/shell/Controles.h"
#include "apps/employment/shell/ModVaCo.h"
#include "apps/employment/shell/NoValidado.h"
#include "controls/date/UCFecha.h"
#include "libs/common/Textos.h"
#include "libs/employment/ClsIL.h"
#include "platform/ui/Campos.h"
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
    : PantallaProyecto(estado, QStringLiteral("FrmPNC1"), QStringLiteral("1/3"), Carga_Texto(328),
                       QStringLiteral("C")),
      m_contratacion(contratacion)
{
    auto *p = new QGridLayout(m_datos);
    p->addWidget(Controles::Etiqueta(m_datos, 0, Carga_Texto(337)), 0, 0);
    p->addWidget(m_dencor, 1, 0);
    // What the record carries and this screen does not show.
    Campos::Bloquear(m_acci);
    m_fini = new UCFecha(m_datos);
    m_fini->setObjectName(QStringLiteral("QXZJ_FINI"));
    m_ffin = new UCFecha(m_datos);
    m_ffin->setObjectName(QStringLiteral("QXZJ_FFIN"));
    for (QWidget *w : std::initializer_list<QWidget *>{m_acci, m_fini, m_ffin, m_ca, m_cp})
        w->setVisible(false);
}

void FrmPNC1::Carga_Datos()
{
    PantallaProyecto::Carga_Datos();
    if (!Modificando())
        return;
    m_fini->setFecha(m_estado.gtProyecto.QXZJ_FINI);
    m_ffin->setFecha(m_estado.gtProyecto.QXZJ_FFIN);
}

void FrmPNC1::Recoge_Datos()
{
    PantallaProyecto::Recoge_Datos();
    m_estado.gtProyecto.QXZJ_FINI = Cajas::Texto_Fecha(m_fini);
    m_estado.gtProyecto.QXZJ_FFIN = Cajas::Texto_Fecha(m_ffin);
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
        m_contratacion.Salir_Si_Acepta(this, 151);
        break;
    case 2:
        Grabar();
        break;
    default:
        break;
    }
}

// Stored validated only when its data are complete (a code its box refuses is told, and a stored
// project is then stored as not validated, nothing else of it) and it has contracts, all of them
// validated; otherwise after the user's yes, not validated. A failed store keeps the screen, the
// mode and the saved copy as they were.
void FrmPNC1::Grabar()
{
    RelojArena reloj;
    Recoge_Datos();
    T_clsIL p = m_estado.gtProyecto;
    // Its contracts as stored under it (none while it was never stored).
    const ModFunci::Consulta contratos =
        Validacion::Contratos_Del_Proyecto(m_estado, m_estado.Con_Sus_Filas().QXZJ_IDPRO);
    if (!Validacion::Preguntar(m_estado, m_contratacion, this,
                               ModFunci::Fallos_ProyectoC(p, contratos, ModFunci::Alcance::Todo,
                                                          m_contratacion.Codigos()),
                               p.QXZJ_VALIDADO, [this] { NoValidado::Proyecto(this, m_estado); }))
        return;
    const bool nuevo = m_estado.gsModoProyecto == u"NUEVO";
    // The pay total is what the stored contracts give; the contracts' flags, changed by another
    // copy while the questions were asked, are judged again as stored.
    const bool validado = p.QXZJ_VALIDADO;
    const zj::Juicio<T_clsIL> juicio = [&, validado](const T_clsIL &q) {
        return validado ? ModFunci::Es_Valido_ProyectoC(q, Validacion::Contratos_Del_Proyecto(m_estado, q.QXZJ_IDPRO),
                                                        m_contratacion.Codigos())
                        : std::optional(false);
    };
    if (!Grabar_Registro(this, m_estado, ClsIL::Padre_Proyecto(p), !nuevo, [&](ClsIL &t) {
            return t.Graba_Proyecto(m_estado.Base_ZJ(), nuevo ? zj::NUEVO : zj::Modificar, p, juicio);
        }))
        return;
    if (nuevo)
        m_estado.glUltimoProyecto = p.QXZJ_IDPRO;
    m_estado.gtProyecto = p;
    m_estado.gtProyectoGuardado = p;
    m_estado.gsModoProyecto = QStringLiteral("MODIFICAR");
}

} // namespace zj04
