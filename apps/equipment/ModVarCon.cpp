#include "apps/equipment/ModVarCon.h"
#include "apps/equipment/Avisos.h"
#include "apps/shared/Sesion.h"
#include "libs/entity/clsAdo.h"
#include "libs/small/ClsXK.h"
#include "platform/db/SharedConnections.h"

namespace xk04 {

QString ModVarCon::baseXK() const
{
    return sesion.ajustes.base(QStringLiteral("BASXK"));
}

QString ModVarCon::baseGeneral() const
{
    return sesion.ajustes.baseGeneral();
}

const QString &ModVarCon::nif() const
{
    return sesion.entidad.DG_NIF;
}

const QString &ModVarCon::discrimi() const
{
    return sesion.entidad.DG_DISCRIMI;
}

const QString &ModVarCon::letra() const
{
    return sesion.ajustes.letraIdioma;
}

int ModVarCon::idioma() const
{
    return sesion.ajustes.idioma;
}

bool ModVarCon::Graba_Proyecto()
{
    ClsXK xk;
    const Modo_Grabar modo = gsModoProyecto == ModoProyecto::Nuevo ? Modo_Grabar::Nuevo : Modo_Grabar::Modificar;
    if (!xk.fgb_Graba_Proyecto(baseXK(), modo, gtProyecto))
        return false;
    gsModoProyecto = ModoProyecto::Modificar;
    return true;
}

bool ModVarCon::Asegura_Proyecto()
{
    return gsModoProyecto != ModoProyecto::Nuevo || Graba_Proyecto();
}

bool ModVarCon::En_Una_Accion(const std::function<bool()> &escrituras, QWidget *propietario)
{
    const T_clsXK proyecto = gtProyecto;
    const ModoProyecto modo = gsModoProyecto;
    bool ok = false;
    {
        db::Error error;
        db::UserAction accion(baseXK(), &error);
        if (accion.active())
            ok = escrituras() && accion.commit(&error);
        // A failed library call has told the user; the transaction itself tells its own failure.
        if (error.isSet())
            clsAdo().Informa(error);
    }
    if (!ok) {
        gtProyecto = proyecto;
        gsModoProyecto = modo;
        // The project's totals have no row to go to when another copy of the program deleted the
        // project meanwhile; the library says nothing of a row it does not find.
        // A project that could not be read is never told deleted.
        if (gsModoProyecto == ModoProyecto::Modificar
            && clsAdo().Busca(baseXK(),
                              QStringLiteral("SELECT 1 FROM DBQXXKPR WHERE QXPRNIF = ? AND QXPRDISCRIMI = ? AND QXPRIDPRO = ?"),
                              {nif(), discrimi(), gtProyecto.QXPRIDPRO})
                   == Cod_Retorno::NoExiste)
            Avisos::Aviso(*this, 6005, 5017, propietario);
    }
    return ok;
}

} // namespace xk04
