#include "apps/training/screens/GrabaAccion.h"
#include "apps/training/shell/Consultas.h"
#include "apps/training/shell/ModNav.h"
#include "apps/training/shell/ModVarCon.h"
#include "libs/entity/clsAdo.h"
#include "libs/training/ClsKW.h"
#include "platform/db/SharedConnections.h"

namespace kw04 {

bool Graba_Accion(ModVarCon &estado, Modo_Grabar modo, bool desvalidar)
{
    const QString base = estado.baseKW();
    db::Error error;
    db::UserAction accion(base, &error);
    if (!accion.active()) {
        clsAdo().Informa(error);
        return false;
    }
    ClsKW kw;
    // A new action whose numbering failed when it was made is numbered now: stored as number 0 it
    // would read back as an action without data.
    if (estado.gbAccionNueva && estado.gtAccion.QXACNRO == 0) {
        const T_clsKW numerada = kw.Inicializa_Accion(estado.gtAccion.QXACNIF, estado.gtAccion.QXACDISCRIMI,
                                                      estado.baseGeneral(), base);
        if (numerada.QXACNRO == 0)
            return false;
        estado.gtAccion.QXACNRO = numerada.QXACNRO;
    }
    // A new action is always added: under its number while that is free, otherwise under the next
    // one, never over an action another program stored under it meanwhile.
    if (estado.gbAccionNueva)
        modo = Modo_Grabar::Nuevo;
    if (!kw.Graba_Accion(base, modo, estado.gtAccion))
        return false;
    const T_clsKW &a = estado.gtAccion;
    if (estado.gbRespuestasPendientes && !ModNav::Graba_Configuracion(estado, estado.respuestas, a.QXACNRO))
        return false;
    if (desvalidar
        && !Consultas::Ejecutar(base,
                                QStringLiteral("UPDATE DBQXKWAC SET QXACVAL = '0'"
                                               " WHERE QXACNIF = ? AND QXACDISCRIMI = ? AND QXACNRO = ?"),
                                {a.QXACNIF, a.QXACDISCRIMI, a.QXACNRO}))
        return false;
    if (!accion.commit(&error)) {
        clsAdo().Informa(error);
        return false;
    }
    estado.gbAccionNueva = false;
    estado.gbRespuestasPendientes = false;
    return true;
}

bool Graba_Accion(ModVarCon &estado)
{
    return Graba_Accion(estado, estado.gbAccionNueva ? Modo_Grabar::Nuevo : Modo_Grabar::Modificar);
}

} // namespace kw04
