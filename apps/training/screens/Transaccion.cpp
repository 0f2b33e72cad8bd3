#include "apps/training/screens/Transaccion.h"
#include "apps/training/shell/Consultas.h"
#include "apps/training/shell/ModVarCon.h"
#include "libs/common/Textos.h"
#include "libs/entity/clsAdo.h"
#include "platform/db/SharedConnections.h"
#include "platform/ui/clsMensaje.h"

namespace kw04 {

namespace {

void Aviso(QWidget *propietario, const ModVarCon &estado, int titulo, int texto)
{
    clsMensaje(propietario).Mostrar(ModUtil::Carga_Texto(titulo), ModUtil::Carga_Texto(texto),
                                    clsMensaje::Exclamacion, clsMensaje::BotonAceptar, estado.letra());
}

} // namespace

bool Escribir_Accion(QWidget *propietario, ModVarCon &estado, const std::function<bool()> &escribir)
{
    const QString base = estado.baseKW();
    const T_clsKW &a = estado.gtAccion;
    db::Error error;
    db::UserAction accion(base, &error);
    bool ok = accion.active();
    if (!ok)
        clsAdo().Informa(error);
    bool existe = true;
    if (ok) {
        bool leida = false;
        existe = !Consultas::Fila(base,
                                  QStringLiteral("SELECT 1 FROM DBQXKWAC"
                                                 " WHERE QXACNIF = ? AND QXACDISCRIMI = ? AND QXACNRO = ?"),
                                  {estado.nif(), estado.discrimi(), a.QXACNRO}, &leida)
                      .isEmpty()
            || !leida;
        ok = leida && existe && escribir();
    }
    if (ok && !accion.commit(&error)) {
        clsAdo().Informa(error);
        ok = false;
    }
    if (!ok)
        Aviso(propietario, estado, 6002, existe ? 6014 : 5093);
    return ok;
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
