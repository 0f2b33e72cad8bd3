#include "apps/umbrella/Arranque.h"
#include "apps/umbrella/FrmEntid.h"
#include "apps/umbrella/MDIQX04.h"
#include "apps/umbrella/ModVaCo.h"
#include "libs/common/Textos.h"
#include "platform/db/Bootstrap.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Fuentes.h"
#include "platform/ui/clsMensaje.h"

#include <QApplication>

int main(int argc, char **argv)
{
    // The system's font configuration is read beside the start-up; the first window waits for it.
    Fuentes::Preparar();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QX04"));
    Instalar_Cajas_De_Error();
    ModUtil::Usar_Textos(QStringLiteral("QX04"));

    // First start: the settings file and the databases are made where they are missing.
    const Bootstrap::Result preparado = Bootstrap::prepareProgramFolder(Paths::programFolder());
    if (!preparado.ok())
        CajaSistema::Mostrar(QStringLiteral("QUEXORA 2004"), preparado.problems.join(u'\n'),
                             CajaSistema::Icono::Critico);

    Arranque::Leer_Configuracion(Paths::programFolder());
    FrmEntid::Leer_Por_Adelantado();
    Arranque::Leer_Idioma();

    Fuentes::Esperar();
    MDIQX04 ventana;
    QObject::connect(&ventana, &MDIQX04::finPrograma, &app, [] { QCoreApplication::exit(0); },
                     Qt::QueuedConnection);
    ModVaCo::gcMensaje->setPropietario(&ventana);
    ventana.show();
    ventana.Registrar_Copia();
    ventana.Mostrar_Entidades();
    return app.exec();
}
