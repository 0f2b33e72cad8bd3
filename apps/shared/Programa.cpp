/*
 * Runs a program from its command line to its exit code. Ejecutar makes the application and the
 * session and calls Abrir, which has the settings and language read into the session, makes and
 * loads the window, and shows it. The event loop then runs until the window emits finPrograma.
 */
#include "apps/shared/Programa.h"
#include "apps/shared/Argumento.h"
#include "apps/shared/Inicio.h"
#include "apps/shared/Traza.h"
#include "libs/common/Textos.h"
#include "libs/entity/ModIdioma.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Fuentes.h"
#include "platform/ui/clsMensaje.h"

#include <QApplication>
#include <QCoreApplication>
#include <chrono>

namespace Programa {

void Leer_Idioma(Ajustes &ajustes)
{
    const QString letra = ModIdioma::Obtener_Letra(ajustes.usuario, ajustes.baseGeneral());
    // A single character is passed on: "CA" gives "C".
    ajustes.fijarLetra(letra.isEmpty() ? QStringLiteral(" ") : letra.left(1));
    ModUtil::Fijar_Idioma(ajustes.idioma);
}

std::unique_ptr<VentanaPrograma> Abrir(const QString &carpeta, const QString &argumento,
                                       const DescripcionPrograma &descripcion, Sesion &sesion,
                                       const Crear &crear)
{
    // The language step takes the user and the database path from sesion.ajustes, so it depends on
    // the settings step having filled them.
    Inicio inicio(carpeta, {descripcion.titulo,
                            [&](const QString &c) {
                                sesion.ajustes = Ajustes::Leer(c, descripcion.ajustes);
                            },
                            [&] { Leer_Idioma(sesion.ajustes); }});
    std::unique_ptr<VentanaPrograma> ventana = crear(sesion);
    // Loaded before it is shown: Cargar decides whether the program must end, and showEvent and
    // changeEvent act on that decision.
    ventana->Cargar(argumento);
    // The start ends for the user when the window is painted: the trace tells that moment.
    Traza::Tras_Primera_Pintura(ventana.get(), [v = ventana.get()] {
        // The steady clock has no calendar meaning; its number serves only for comparison with
        // other readings of that clock.
        const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                            std::chrono::steady_clock::now().time_since_epoch()).count();
        Traza::Anotar(QStringLiteral("mostrada=%1").arg(ns));
        Traza::Anotar(QStringLiteral("pid=%1").arg(QCoreApplication::applicationPid()));
        Traza::Anotar(QStringLiteral("titulo=") + v->windowTitle());
        Traza::Anotar(QStringLiteral("entidad=") + v->textoPanel(3));
    });
    ventana->show();
    ventana->Registrar_Copia(inicio.tomarRegistro());
    inicio.terminar();
    return ventana;
}

int Ejecutar(int argc, char **argv, const DescripcionPrograma &descripcion, const Crear &crear)
{
    // The system's font configuration is read beside the start; the first window waits for it.
    Fuentes::Preparar();
    QApplication app(argc, argv);
    QApplication::setApplicationName(descripcion.titulo);
    Instalar_Cajas_De_Error();
    Sesion sesion;
    // Declared after the session, so it is destroyed first: the window keeps a reference to it.
    const std::unique_ptr<VentanaPrograma> ventana =
        Abrir(Paths::programFolder(), Argumento::Del_Programa(QCoreApplication::arguments()), descripcion,
              sesion, crear);
    // Queued, so that an end asked for before exec() starts is still delivered inside the loop;
    // exit() called earlier would have no effect.
    QObject::connect(ventana.get(), &VentanaPrograma::finPrograma, &app, [] {
        Traza::Anotar(QStringLiteral("fin"));
        QCoreApplication::exit(0);
    }, Qt::QueuedConnection);
    return app.exec();
}

} // namespace Programa
