#include "apps/umbrella/Arranque.h"
#include "apps/umbrella/MDIQX04.h"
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

    const std::unique_ptr<MDIQX04> ventana = Arranque::Abrir(Paths::programFolder());
    QObject::connect(ventana.get(), &MDIQX04::finPrograma, &app, [] { QCoreApplication::exit(0); },
                     Qt::QueuedConnection);
    return app.exec();
}
