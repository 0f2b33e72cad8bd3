#include "apps/centres/ModVarCon.h"
#include "apps/centres/ModProyecto.h"
#include "apps/shared/AccionUsuario.h"
#include "libs/common/Textos.h"
#include "libs/small/ClsWQ.h"
#include "platform/ui/clsMensaje.h"

using ModUtil::Carga_Texto;

namespace wq04 {

ModVarCon::ModVarCon(Sesion &s)
    : sesion(s), gcRegistro([this] { return baseWQ(); },
                            [this] { return Nuevo() ? RegistroAbierto::Fila() : ClsWQ().Padre_Proyecto(gtProyecto); })
{
}

namespace {

// The entity's application was stored by another program meanwhile: nothing was stored.
constexpr int kOtraSolicitud = 5019;

} // namespace

bool ModVarCon::Grabar_Proyecto(bool validado, QWidget *propietario)
{
    T_clsWQ registro = gtProyecto;
    registro.QXPRVALIDADO = validado;
    ModProyecto::Limpiar_Otros_Hechos(registro);
    ClsWQ gcWQ;
    bool ocupada = false;
    const AccionUsuario::Resultado r = gcRegistro.Escribir(propietario, [&] {
        return gcWQ.fgb_Graba_Proyecto(baseWQ(), Nuevo() ? Modo_Grabar::Nuevo : Modo_Grabar::Modificar, registro,
                                       &ocupada);
    });
    if (r != AccionUsuario::Resultado::Hecho) {
        // Told once the user action is over; the pages keep what was typed, and the application
        // window shows the entity's stored application when the user goes back to it.
        if (ocupada)
            Mostrar(1, kOtraSolicitud, clsMensaje::Exclamacion, clsMensaje::BotonAceptar, propietario);
        return false;
    }
    gtProyecto = registro;
    gsModoProyecto = QStringLiteral("MODIFICAR");
    return true;
}

int ModVarCon::Mostrar(int titulo, int texto, int tipo, int botones, QWidget *propietario) const
{
    return clsMensaje(propietario).Mostrar(Carga_Texto(titulo), Carga_Texto(texto), tipo, botones, letra());
}

QString ModVarCon::Tipo_Empresa() const
{
    if (gtProyecto.QXPRSITEMP == u"N")
        return Carga_Texto(4);
    if (gtProyecto.QXPRSITEMP == u"E")
        return Carga_Texto(5);
    return {};
}

} // namespace wq04
