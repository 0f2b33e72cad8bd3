/*
 * Shows notices and yes/no questions through clsMensaje, in the letter held by the state. The
 * overloads that take a text number load it with Carga_Texto and pass it to those that take a
 * ready text, where the dialog is opened.
 */
#include "apps/employment/shell/Avisos.h"
#include "apps/employment/shell/ModVaCo.h"
#include "libs/common/Textos.h"
#include "platform/ui/clsMensaje.h"

using ModUtil::Carga_Texto;

namespace zj04 {

namespace Avisos {

void Aviso(const ModVaCo &estado, QWidget *propietario, int titulo, const QString &texto)
{
    clsMensaje(propietario).Mostrar(Carga_Texto(titulo), texto, clsMensaje::Exclamacion, clsMensaje::BotonAceptar,
                                    estado.Letra());
}

void Aviso(const ModVaCo &estado, QWidget *propietario, int titulo, int texto)
{
    Aviso(estado, propietario, titulo, Carga_Texto(texto));
}

bool Pregunta(const ModVaCo &estado, QWidget *propietario, int titulo, const QString &texto, int tipo)
{
    // Only an explicit Si counts as yes; whatever else the dialog returns is false.
    return clsMensaje(propietario).Mostrar(Carga_Texto(titulo), texto, tipo, clsMensaje::SiNo, estado.Letra())
        == clsMensaje::Si;
}

bool Pregunta(const ModVaCo &estado, QWidget *propietario, int titulo, int texto, int tipo)
{
    return Pregunta(estado, propietario, titulo, Carga_Texto(texto), tipo);
}

} // namespace Avisos

} // namespace zj04
