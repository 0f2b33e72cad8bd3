/*
 * Runs the shared identification number check with this program's message set, showing each notice
 * it raises as an error box with a single Aceptar button.
 */
#include "apps/training/shell/ValidaNIF.h"
#include "libs/common/Textos.h"
#include "platform/ui/clsMensaje.h"

namespace kw04 {

namespace ModDNI {

int Valida_NIF(bool &extranjero, const QString &tipoEntidad, const QString &identificador, const QString &letra,
               const QString &letraIdioma, QWidget *propietario)
{
    // Without the leading ::, ModDNI would mean the enclosing namespace, whose own Valida_NIF
    // hides the shared one.
    return ::ModDNI::Valida_NIF(extranjero, tipoEntidad, identificador, letra, kMensajesKW,
                      [&](int titulo, int texto) {
                          clsMensaje(propietario).Mostrar(ModUtil::Carga_Texto(titulo), ModUtil::Carga_Texto(texto),
                                                          clsMensaje::Error, clsMensaje::BotonAceptar, letraIdioma);
                      });
}

} // namespace ModDNI

} // namespace kw04
