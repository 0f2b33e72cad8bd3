#include "apps/shared/Inicio.h"
#include "libs/common/Textos.h"
#include "platform/sys/BackgroundThread.h"
#include "platform/ui/Clics.h"
#include "platform/ui/Estilo.h"
#include "platform/ui/Fuentes.h"
#include "platform/ui/Ventanas.h"
#include "platform/ui/clsMensaje.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

namespace {

void avisar(const Bootstrap::Result &r)
{
    if (!r.ok())
        CajaSistema::Mostrar(QStringLiteral("QUEXORA 2004"), r.sentences().join(u'\n'), CajaSistema::Icono::Critico);
}

// A plain window of the program, where its main window will stand, with the hourglass: what the
// user sees while the start waits for a file another program holds locked. It bears only the
// program's title, which needs no language.
std::unique_ptr<QWidget> ventanaDeEspera(const QString &titulo)
{
    auto w = std::make_unique<QWidget>();
    w->setWindowTitle(titulo);
    w->setCursor(Qt::WaitCursor);
    Ventanas::Quitar_Cerrar(w.get());
    Ventanas::Fijar_Tamano(w.get());
    w->show();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return w;
}

} // namespace

Inicio::Inicio(const QString &carpeta, const Pasos &pasos)
{
    ModUtil::Usar_Textos(pasos.titulo);

    // Work that needs only the settings (a list read ahead) begins as soon as they are read. What
    // the preparation below outdates is not used.
    const bool habiaAjustes = QFileInfo::exists(Bootstrap::settingsPath(carpeta));
    if (habiaAjustes) {
        pasos.leerAjustes(carpeta);
        if (pasos.adelantar)
            pasos.adelantar();
    }

    // First start: the settings file and the general database are made at once, as the start
    // reads them; the other databases are made or checked while the window is built. When
    // something is wrong already, everything is done at once, and told before the window in the
    // user's language, once it is read.
    Bootstrap::Result preparado = Bootstrap::prepareStart(carpeta, QDir::homePath());
    if (preparado.ok())
        m_resto = std::make_unique<BackgroundThread>([this, carpeta] { m_hallazgos = Bootstrap::prepareRest(carpeta); });
    else
        preparado.append(Bootstrap::prepareRest(carpeta));
    if (!habiaAjustes || !preparado.created.isEmpty())
        pasos.leerAjustes(carpeta);
    // The user's language lies in the general database: when another program holds it locked,
    // the program shows a window before it waits, and asks, for it.
    if (!preparado.locked.isEmpty())
        m_espera = ventanaDeEspera(pasos.titulo);
    pasos.leerIdioma();
    avisar(preparado);

    // The check for another running copy needs no window: it is made while the fonts are still
    // being read.
    m_registro = Ventanas::Registrar_Titulo(pasos.titulo);

    Fuentes::Esperar();
    Fuentes::Texto_Sin_Conformar();
    Estilo::Instalar();
    Clics::Ignorar_Tras_Cambio_De_Pantalla();
}

Inicio::~Inicio()
{
    if (m_resto)
        m_resto->wait();
}

void Inicio::terminar()
{
    if (m_resto) {
        m_resto->wait();
        m_resto.reset();
        avisar(m_hallazgos);
    }
    m_espera.reset();
    m_accion.reset();
}
