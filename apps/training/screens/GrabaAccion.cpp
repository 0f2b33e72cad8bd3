#include "apps/training/screens/GrabaAccion.h"
#include "apps/shared/AccionUsuario.h"
#include "apps/training/screens/Transaccion.h"
#include "apps/training/shell/Consultas.h"
#include "apps/training/shell/ModNav.h"
#include "apps/training/shell/ModVarCon.h"
#include "libs/training/ClsKW.h"

namespace kw04 {

bool Graba_Accion(QWidget *propietario, ModVarCon &estado, Modo_Grabar modo, bool desvalidar,
                  const std::function<bool(const T_clsKW &)> &conforme, AccionUsuario::Resultado *resultado)
{
    const QString base = estado.baseKW();
    ClsKW kw;
    // An action stored before (opened from the list, or stored once by these pages) is stored only
    // while it still is: another copy of the program may have deleted it with its rows meanwhile.
    const db::Parent propia = ClsKW::Padre_Accion(estado.gtAccion);
    T_clsKW a = estado.gtAccion;
    const auto grabado = AccionUsuario::Grabar_Registro(propietario, base, propia, !estado.gbAccionNueva, [&] {
        // A new action whose numbering failed when it was made is numbered now: stored as number 0
        // it would read back as an action without data.
        if (estado.gbAccionNueva && a.QXACNRO == 0) {
            const T_clsKW numerada = kw.Inicializa_Accion(a.QXACNIF, a.QXACDISCRIMI, estado.baseGeneral(), base);
            if (numerada.QXACNRO == 0)
                return false;
            a.QXACNRO = numerada.QXACNRO;
        }
        // A new action is always added: under its number while that is free, otherwise under the
        // next one, never over an action another program stored under it meanwhile.
        return kw.Graba_Accion(base, estado.gbAccionNueva ? Modo_Grabar::Nuevo : modo, a)
            && (!estado.gbRespuestasPendientes || ModNav::Graba_Configuracion(estado, estado.respuestas, a.QXACNRO))
            && (!desvalidar
                || Consultas::Ejecutar(base,
                                       QStringLiteral("UPDATE DBQXKWAC SET QXACVAL = '0'"
                                                      " WHERE QXACNIF = ? AND QXACDISCRIMI = ? AND QXACNRO = ?"),
                                       {a.QXACNIF, a.QXACDISCRIMI, a.QXACNRO}))
            && (!conforme || conforme(a));
    });
    if (resultado)
        *resultado = grabado;
    estado.gcRegistro.Escrito(grabado, false);
    if (grabado == AccionUsuario::Resultado::Sin_Padre)
        Accion_Perdida(propietario);
    if (grabado != AccionUsuario::Resultado::Hecho)
        return false;
    // The record as stored: its number and the cost lines its rows gave.
    estado.gtAccion = a;
    estado.gtSitioAcciones.clave = a.QXACNRO;
    estado.costesSinLeer.clear();
    estado.gbAccionNueva = false;
    estado.gbRespuestasPendientes = false;
    return true;
}

bool Graba_Accion(QWidget *propietario, ModVarCon &estado)
{
    return Graba_Accion(propietario, estado, estado.gbAccionNueva ? Modo_Grabar::Nuevo : Modo_Grabar::Modificar);
}

} // namespace kw04
