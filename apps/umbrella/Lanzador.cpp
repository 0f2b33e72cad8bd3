/*
 * Keeps one table of programs that serves both the running check and the launch. YA_ACTIVA
 * searches it by title, while Lanzar searches it by launcher item, starts the file of that title
 * in the program folder and passes the current entity as a single argument. The main window is
 * told when the started program ends.
 */
#include "apps/umbrella/Lanzador.h"
#include "apps/umbrella/MDIQX04.h"
#include "apps/umbrella/ModVaCo.h"
#include "libs/common/ModUtil.h"
#include "libs/common/Textos.h"
#include "platform/sys/AppRegistry.h"
#include "platform/sys/Paths.h"
#include "platform/sys/ProcessStart.h"

#include <QFileInfo>

namespace Lanzador {

using ModUtil::Carga_Texto;

const QList<Programa> &Programas()
{
    static const QList<Programa> programas = {
        {QStringLiteral("WQ04"), 2, 5070},
        {QStringLiteral("JZ04"), 1, 5043},
        {QStringLiteral("ZJ04"), 3, 5041},
        {QStringLiteral("XK04"), 5, 5069},
        {QStringLiteral("KW04"), 4, 5042},
    };
    return programas;
}

bool YA_ACTIVA()
{
    // The first running program found ends the search, so the user gets one message even if
    // several run.
    for (const Programa &p : Programas()) {
        if (!ModUtil::Aplicacion_Activa(p.titulo))
            continue;
        ModVaCo::gcMensaje->Mostrar(Carga_Texto(6007), Carga_Texto(p.mensaje), clsMensaje::Informacion,
                                    clsMensaje::BotonAceptar, ModVaCo::gtAjustes.letraIdioma);
        ModUtil::Activar_Aplicacion(p.titulo);
        return true;
    }
    return false;
}

QString Argumento(const QString &nif, const QString &discriminador)
{
    return nif + u',' + discriminador;
}

bool Lanzar(int elemento)
{
    for (const Programa &p : Programas()) {
        if (p.elemento != elemento)
            continue;
        // The title doubles as the file name, so changing one in the table changes both the check
        // and the launch.
        const QString programa = Paths::join(ModVaCo::gtAjustes.carpeta, p.titulo);
        const QFileInfo info(programa);
        MDIQX04 *ventana = MDIQX04::instancia();
        // The tests short-circuit: a start is attempted only on an executable file, and a failed
        // start gives the same message as a missing file.
        if (!info.isFile() || !info.isExecutable() ||
            !Procesos::Iniciar(programa, {Argumento(ModVaCo::gtEntidad.DG_NIF, ModVaCo::gtEntidad.DG_DISCRIMI)},
                               ModVaCo::gtAjustes.carpeta, ventana, [ventana] { ventana->Programa_Terminado(); })) {
            ModVaCo::gcMensaje->Mostrar(Carga_Texto(6008), Carga_Texto(5101) + u' ' + p.titulo,
                                        clsMensaje::Exclamacion, clsMensaje::BotonAceptar, ModVaCo::gtAjustes.letraIdioma);
            return false;
        }
        return true;
    }
    // An item that is not in the table answers false without a message.
    return false;
}

} // namespace Lanzador
