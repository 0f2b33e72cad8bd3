/*
 * Takes the validated flag off a stored project or company by writing a changed copy of its
 * record, and repeats the change in the state only when the write reports success.
 */
#include "apps/employment/shell/NoValidado.h"
#include "apps/employment/shell/AccionDetalle.h"
#include "apps/employment/shell/ModVaCo.h"
#include "libs/employment/ClsIL.h"

namespace zj04::NoValidado {

void Proyecto(QWidget *desde, ModVaCo &estado)
{
    if (estado.gsModoProyecto == u"NUEVO")
        return;
    T_clsIL p = estado.gtProyecto;
    p.QXZJ_VALIDADO = false;
    // The saved copy changes together with the current record; otherwise the change check would
    // find an edit the user never made.
    if (Grabar_Registro(desde, estado, ClsIL::Padre_Proyecto(p), true,
                        [&](ClsIL &t) { return t.Validar_Proyecto(estado.Base_ZJ(), p); }))
        estado.gtProyecto.QXZJ_VALIDADO = estado.gtProyectoGuardado.QXZJ_VALIDADO = false;
}

void ProyectoES(QWidget *desde, ModVaCo &estado)
{
    if (estado.gtProyectoES.NUEVO)
        return;
    T_clsES p = estado.gtProyectoES;
    p.QXZJ_VALIDADO = false;
    if (Grabar_Registro(desde, estado, ClsIL::Padre_ProyectoES(p), true,
                        [&](ClsIL &t) { return t.Validar_ProyectoES(estado.Base_ZJ(), p); }))
        estado.gtProyectoES.QXZJ_VALIDADO = estado.gtProyectoESGuardado.QXZJ_VALIDADO = false;
}

} // namespace zj04::NoValidado
