#include "apps/training/screens/GrabaAccion.h"
#include "apps/training/shell/ModNav.h"
#include "apps/training/shell/ModVarCon.h"
#include "libs/training/ClsKW.h"

bool Graba_Accion(ModVarCon &estado, Modo_Grabar modo)
{
    ClsKW kw;
    if (!kw.Graba_Accion(estado.baseKW(), modo, estado.gtAccion))
        return false;
    estado.gbAccionNueva = false;
    if (estado.gbRespuestasPendientes
        && ModNav::Graba_Configuracion(estado, estado.respuestas, estado.gtAccion.QXACNRO))
        estado.gbRespuestasPendientes = false;
    return true;
}

bool Graba_Accion(ModVarCon &estado)
{
    return Graba_Accion(estado, estado.gbAccionNueva ? Modo_Grabar::Nuevo : Modo_Grabar::Modificar);
}
