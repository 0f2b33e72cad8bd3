#include "apps/umbrella/Arranque.h"
#include "apps/umbrella/FrmEntid.h"
#include "apps/umbrella/MDIQX04.h"
#include "apps/umbrella/ModVaCo.h"
#include "libs/common/Textos.h"
#include "libs/entity/ModIdioma.h"
#include "platform/db/Bootstrap.h"
#include "platform/sys/BackgroundThread.h"
#include "platform/sys/IniFile.h"
#include "platform/sys/Paths.h"
#include "platform/sys/SystemNames.h"
#include "platform/ui/Estilo.h"
#include "platform/ui/Fuentes.h"
#include "platform/ui/Ventanas.h"
#include "platform/ui/clsMensaje.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace Arranque {

namespace {

QString rutaIni(const QString &carpeta)
{
    return Paths::join(Paths::normalise(carpeta), QStringLiteral("QX04.ini"));
}

} // namespace

void Leer_Configuracion(const QString &carpeta)
{
    using namespace ModVaCo;
    gsCarpeta = Paths::normalise(carpeta);
    gsUsuario = ModIdioma::Obtener_Usuario();
    gsRutaIni = rutaIni(carpeta);
    const ModIni::Perfil perfil(gsRutaIni);
    auto ini = [&perfil](const char *seccion, const char *clave) {
        return perfil.leer(QLatin1String(seccion), QLatin1String(clave));
    };
    gsRutaBases = Paths::join(gsCarpeta, ini("Parametros", "UBICA") + u'/');
    gsRutaInformesDG = Paths::join(gsCarpeta, ini("RPT", "UBICA") + u'/' + ini("RPT", "DG") + u'/');
    gsExtenBas = ini("Parametros", "EXTENBAS");
    auto base = [&ini](const char *clave) { return ini("Parametros", clave) + u'.' + gsExtenBas; };
    gsBaseGeneral = base("BASGEN");
    gsBaseJZ = base("BASJZ");
    gsBaseKW = base("BASKW");
    gsBaseZJ = base("BASZJ");
    gsBaseXK = base("BASXK");
    gsBaseWQ = base("BASWQ");
    gsBaseAX = base("BASAX");
    gsDatGen = ini("RPT", "DATGEN");

    gtDisco = T_Disco{};
    gtDisco.UBICA = Paths::join(gsCarpeta, ini("Disk", "UBICA") + u'/');
    gtDisco.UBICATMP = Paths::normalise(ini("Disk", "UBICATMP"));
    gtDisco.NOMBREXML = ini("Disk", "NOMBREXML");
    gtDisco.EXTENXMLC = ini("Disk", "EXTENXMLC");
    gtDisco.EXTENBDC = ini("Disk", "EXTENBDC");
    gtDisco.FICHLOG = ini("Disk", "FICHLOG");
    gtDisco.DISQUETERA = Paths::normalise(ini("Disk", "DISQUETERA"));
    gtDisco.ENVIOS = Paths::normalise(ini("Disk", "ENVIOS"));
    gtDisco.BASGEN = gsBaseGeneral.left(8);
    gtDisco.BASWQ = gsBaseWQ.left(8);
    gtDisco.BASJZ = gsBaseJZ.left(8);
    gtDisco.BASZJ = gsBaseZJ.left(8);
    gtDisco.BASXK = gsBaseXK.left(8);
    gtDisco.BASKW = gsBaseKW.left(8);
    gtDisco.EXTENBAS = gsExtenBas;

    if (!gcAdo)
        gcAdo = std::make_unique<clsAdo>();
    if (!gcDG)
        gcDG = std::make_unique<clsDG>();
    if (!gcMensaje)
        gcMensaje = std::make_unique<clsMensaje>();
}

std::unique_ptr<MDIQX04> Abrir(const QString &carpeta)
{
    ModUtil::Usar_Textos(QStringLiteral("QX04"));
    auto avisar = [](const Bootstrap::Result &r) {
        if (!r.ok())
            CajaSistema::Mostrar(QStringLiteral("QUEXORA 2004"), r.problems.join(u'\n'),
                                 CajaSistema::Icono::Critico);
    };

    // The entity list is read beside the start as soon as the settings tell where it lies. A
    // read that the preparation below outdates is not used: the list then reads the file itself.
    const bool habiaAjustes = QFileInfo::exists(rutaIni(carpeta));
    if (habiaAjustes) {
        Leer_Configuracion(carpeta);
        FrmEntid::Leer_Por_Adelantado();
    }

    // First start: the settings file and the databases are made where they are missing. The
    // general database comes first, as the start reads it. The others are made or checked while
    // the window is built, and the start waits for them before the user can act. When something
    // is wrong already, everything is done and told at once, before the window.
    Bootstrap::Result preparado = Bootstrap::prepareStart(carpeta, QDir::homePath());
    Bootstrap::Result resto;
    std::unique_ptr<BackgroundThread> otras;
    if (preparado.ok()) {
        otras = std::make_unique<BackgroundThread>([&resto, carpeta] { resto = Bootstrap::prepareRest(carpeta); });
    } else {
        preparado.append(Bootstrap::prepareRest(carpeta));
        avisar(preparado);
    }
    // The settings are read again when the preparation made or completed them.
    if (!habiaAjustes || !preparado.created.isEmpty())
        Leer_Configuracion(carpeta);
    Leer_Idioma();
    // The check for another running copy needs no window: it is made while the fonts are still
    // being read, and told once the window shows.
    std::unique_ptr<AppRegistry> registro = Ventanas::Registrar_Titulo(QStringLiteral("QX04"));

    Fuentes::Esperar();
    Fuentes::Texto_Sin_Conformar();
    Estilo::Instalar();
    auto ventana = std::make_unique<MDIQX04>();
    ModVaCo::gcMensaje->setPropietario(ventana.get());
    ventana->show();
    ventana->Registrar_Copia(std::move(registro));
    // The main window is drawn while the entity list is still being read; the list follows.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    ventana->Mostrar_Entidades();
    if (otras) {
        otras->wait();
        avisar(resto);
    }
    return ventana;
}

void Fijar_Idioma(int idioma)
{
    ModVaCo::giIdioma = idioma == 1 ? 1 : 2;
    ModVaCo::gsLetraIdioma = ModVaCo::giIdioma == 1 ? QStringLiteral("C") : QStringLiteral("E");
    ModUtil::Fijar_Idioma(ModVaCo::giIdioma);
}

bool Leer_Idioma()
{
    const int idioma = ModIdioma::Obtener_Idioma(ModVaCo::gsUsuario, ModVaCo::Base_General()).toInt();
    const bool cambia = idioma != ModVaCo::giIdioma;
    Fijar_Idioma(idioma);
    return cambia;
}

} // namespace Arranque
