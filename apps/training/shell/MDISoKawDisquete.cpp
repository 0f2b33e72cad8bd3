// The diskette command: checks in order (drive, empty diskette, authorisation, general data,
// validated actions), the build in the work folder, the log and the copy to the diskette.
#include "apps/training/shell/MDISoKaw.h"
#include "apps/training/shell/Moddisk.h"
#include "libs/common/Textos.h"
#include "platform/ui/clsMensaje.h"

using ModUtil::Carga_Texto;

void MDISoKaw::Genera_Disquete()
{
    const QString &letra = m_estado.letra();
    auto aviso = [&](int titulo, int texto) {
        clsMensaje(this).Mostrar(Carga_Texto(titulo), Carga_Texto(texto), clsMensaje::Exclamacion,
                                 clsMensaje::BotonAceptar, letra);
    };
    const kw04::Moddisk::Rutas rutas = kw04::Moddisk::Rutas_De(m_estado);
    if (!kw04::Moddisk::Disquetera_Accesible(rutas, letra, this))
        return;
    if (!kw04::Moddisk::Disquete_Vacio(rutas))
        return aviso(6002, 5002);
    // Each check reads the entity's rows; one that could not be read (told once) builds nothing.
    const std::optional<bool> autorizacion = Recupera_Autorizacion();
    if (!autorizacion)
        return;
    if (!*autorizacion) {
        aviso(6001, 5003);
        Mostrar_Pantalla(QStringLiteral("FrmAut"));
        return;
    }
    const std::optional<bool> generales = Datos_Generales_Correctos();
    if (!generales)
        return;
    if (!*generales) {
        aviso(6001, 5004);
        Mostrar_Pantalla(QStringLiteral("FrmAut"));
        return;
    }
    const std::optional<bool> validadas = Hay_Acciones_Validadas();
    if (!validadas)
        return;
    if (!*validadas)
        return aviso(6001, 5005);
    const std::optional<bool> sinValidar = Hay_Acciones_Sin_Validar();
    if (!sinValidar)
        return;
    if (*sinValidar
        && clsMensaje(this).Mostrar(Carga_Texto(6001), Carga_Texto(5006), clsMensaje::Pregunta, clsMensaje::SiNo, letra)
               == clsMensaje::No)
        return;
    if (!kw04::Moddisk::Crea_Base_Disquete(rutas) || !kw04::Moddisk::Copia_Datos(rutas, m_estado.nif(), m_estado.discrimi())
        || !kw04::Moddisk::Escribe_Log(rutas, sesion().textoEntidad, m_estado.ajustes().usuario, QDateTime::currentDateTime()))
        return;
    if (!kw04::Moddisk::Copia_A_Disquete(rutas))
        return aviso(6002, 5091);
    aviso(6012, 5007);
}
