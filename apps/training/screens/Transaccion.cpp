#include "apps/training/screens/Transaccion.h"
#include "apps/training/shell/Consultas.h"
#include "apps/training/shell/ModVarCon.h"
#include "libs/common/Textos.h"
#include "apps/shared/AccionUsuario.h"
#include "libs/training/ClsKW.h"
#include "platform/db/LockWait.h"
#include "platform/ui/clsMensaje.h"

namespace kw04 {

void Aviso_Fallo(QWidget *propietario, const ModVarCon &estado)
{
    if (db::LockWait::declined())
        return;
    clsMensaje(propietario).Mostrar(ModUtil::Carga_Texto(6002), ModUtil::Carga_Texto(6014), clsMensaje::Exclamacion,
                                    clsMensaje::BotonAceptar, estado.letra());
}

bool Escribir_Accion(QWidget *propietario, ModVarCon &estado, const std::function<bool()> &escribir)
{
    const auto padre = ClsKW::Padre_Accion(estado.nif(), estado.discrimi(), estado.gtAccion.QXACNRO);
    switch (AccionUsuario::Escribir(propietario, estado.baseKW(), padre, escribir)) {
    case AccionUsuario::Resultado::Hecho:
        return true;
    case AccionUsuario::Resultado::Sin_Padre:
        return false;
    case AccionUsuario::Resultado::Fallo:
        break;
    }
    Aviso_Fallo(propietario, estado);
    return false;
}

bool Escribir_Detalle(QWidget *propietario, ModVarCon &estado, const std::function<bool()> &escribir)
{
    const bool ok = Escribir_Accion(propietario, estado, [&] {
        return escribir()
            && Consultas::Ejecutar(estado.baseKW(),
                                   QStringLiteral("UPDATE DBQXKWAC SET QXACVAL = '0'"
                                                  " WHERE QXACNIF = ? AND QXACDISCRIMI = ? AND QXACNRO = ?"),
                                   {estado.nif(), estado.discrimi(), estado.gtAccion.QXACNRO});
    });
    if (ok)
        estado.gtAccion.QXACVAL = QStringLiteral("0");
    return ok;
}

} // namespace kw04
