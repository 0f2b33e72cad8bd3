/*
 * Shows modal notices and questions by text number: Carga_Texto fetches title and body, and a
 * temporary clsMensaje built on the owner widget shows them with the letter taken from var. The
 * deletion check is two of those questions in a row.
 */
#include "apps/equipment/Avisos.h"
#include "apps/equipment/ModVarCon.h"
#include "libs/common/Textos.h"
#include "platform/ui/clsMensaje.h"

namespace xk04 {

using ModUtil::Carga_Texto;

namespace Avisos {

void Aviso(const ModVarCon &var, int titulo, int texto, QWidget *propietario)
{
    clsMensaje(propietario).Mostrar(Carga_Texto(titulo), Carga_Texto(texto), clsMensaje::Exclamacion,
                                    clsMensaje::BotonAceptar, var.letra());
}

void Alto(const ModVarCon &var, int titulo, int texto, QWidget *propietario)
{
    clsMensaje(propietario).Mostrar(Carga_Texto(titulo), Carga_Texto(texto), clsMensaje::Error,
                                    clsMensaje::BotonAceptar, var.letra());
}

bool Pregunta(const ModVarCon &var, int titulo, int texto, QWidget *propietario)
{
    // Any answer other than Si counts as no.
    return clsMensaje(propietario).Mostrar(Carga_Texto(titulo), Carga_Texto(texto), clsMensaje::Pregunta,
                                           clsMensaje::SiNo, var.letra())
        == clsMensaje::Si;
}

bool Confirma_Borrado(const ModVarCon &var, QWidget *propietario)
{
    // The && stops at a first no, so text 5003 is asked only after a yes to 5002.
    return Pregunta(var, 1, 5002, propietario) && Pregunta(var, 1, 5003, propietario);
}

} // namespace Avisos

} // namespace xk04
