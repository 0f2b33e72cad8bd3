/*
 * Brings the program from a folder path to a visible main window and applies the user's stored
 * language. Abrir hands Leer_Configuracion, Leer_Idioma and the early list read to Inicio, then
 * builds and shows the window. The settings must be filled first, because the language lookup
 * takes the user from them and the window's messages use the shared object made there. Both
 * language readers apply a change through Fijar_Idioma, which updates gtAjustes and the numbered
 * texts.
 */
#include "apps/umbrella/Arranque.h"
#include "apps/shared/Inicio.h"
#include "apps/umbrella/FrmEntid.h"
#include "apps/umbrella/MDIQX04.h"
#include "apps/umbrella/ModVaCo.h"
#include "libs/common/Textos.h"
#include "libs/entity/ModIdioma.h"
#include "platform/sys/Paths.h"
#include "platform/ui/clsMensaje.h"

#include <QCoreApplication>

namespace Arranque {

void Leer_Configuracion(const QString &carpeta)
{
    using namespace ModVaCo;
    gtAjustes = Ajustes::Leer(carpeta,
                              {{"Parametros", "BASGEN"}, {"Parametros", "BASJZ"}, {"Parametros", "BASKW"},
                               {"Parametros", "BASZJ"}, {"Parametros", "BASXK"}, {"Parametros", "BASWQ"},
                               {"Parametros", "BASAX"}, {"RPT", "UBICA"}, {"RPT", "DG"}, {"RPT", "DATGEN"},
                               {"Disk", "UBICA"}, {"Disk", "UBICATMP"}, {"Disk", "NOMBREXML"},
                               {"Disk", "EXTENXMLC"}, {"Disk", "EXTENBDC"}, {"Disk", "FICHLOG"},
                               {"Disk", "DISQUETERA"}, {"Disk", "ENVIOS"}},
                              Ajustes::Bases::DelFichero);
    const Ajustes &a = gtAjustes;
    auto ini = [&a](const char *seccion, const char *clave) {
        return a.valor(QLatin1String(seccion), QLatin1String(clave));
    };
    gsRutaInformesDG = Paths::join(a.carpeta, ini("RPT", "UBICA") + u'/' + ini("RPT", "DG") + u'/');
    gsDatGen = ini("RPT", "DATGEN");

    // Starts from a blank structure so that a second call leaves nothing of an earlier folder in a
    // field not assigned below.
    gtDisco = T_Disco{};
    gtDisco.UBICA = Paths::join(a.carpeta, ini("Disk", "UBICA") + u'/');
    // Unlike UBICA, this path is not joined to the program folder; the same goes for DISQUETERA
    // and ENVIOS.
    gtDisco.UBICATMP = Paths::normalise(ini("Disk", "UBICATMP"));
    gtDisco.NOMBREXML = ini("Disk", "NOMBREXML");
    gtDisco.EXTENXMLC = ini("Disk", "EXTENXMLC");
    gtDisco.EXTENBDC = ini("Disk", "EXTENBDC");
    gtDisco.FICHLOG = ini("Disk", "FICHLOG");
    gtDisco.DISQUETERA = Paths::normalise(ini("Disk", "DISQUETERA"));
    gtDisco.ENVIOS = Paths::normalise(ini("Disk", "ENVIOS"));
    // The short names: the first 8 characters of each database's file name.
    auto corto = [&a](const char *clave) { return a.nombreBase(QLatin1String(clave)).left(8); };
    gtDisco.BASGEN = corto("BASGEN");
    gtDisco.BASWQ = corto("BASWQ");
    gtDisco.BASJZ = corto("BASJZ");
    gtDisco.BASZJ = corto("BASZJ");
    gtDisco.BASXK = corto("BASXK");
    gtDisco.BASKW = corto("BASKW");
    gtDisco.EXTENBAS = a.extenBas;

    // Made only when absent, so reading the settings again keeps the existing objects, and
    // pointers to them stay valid.
    if (!gcAdo)
        gcAdo = std::make_unique<clsAdo>();
    if (!gcDG)
        gcDG = std::make_unique<clsDG>();
    if (!gcMensaje)
        gcMensaje = std::make_unique<clsMensaje>();
}

std::unique_ptr<MDIQX04> Abrir(const QString &carpeta)
{
    // The entity list is read ahead as soon as the settings tell where it lies.
    Inicio inicio(carpeta, {QStringLiteral("QX04"), Leer_Configuracion, [] { Leer_Idioma(); },
                            FrmEntid::Leer_Por_Adelantado});
    auto ventana = std::make_unique<MDIQX04>();
    ModVaCo::gcMensaje->setPropietario(ventana.get());
    ventana->show();
    ventana->Registrar_Copia(inicio.tomarRegistro());
    // The main window is drawn while the entity list is still being read; the list follows.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    ventana->Mostrar_Entidades();
    inicio.terminar();
    return ventana;
}

void Fijar_Idioma(int idioma)
{
    Ajustes &a = ModVaCo::gtAjustes;
    // Any number but 1 selects E, including the 0 that toInt gives for a text that is no number.
    a.fijarLetra(idioma == 1 ? QStringLiteral("C") : QStringLiteral("E"));
    ModUtil::Fijar_Idioma(a.idioma);
}

bool Leer_Idioma()
{
    const int idioma = ModIdioma::Obtener_Idioma(ModVaCo::gtAjustes.usuario, ModVaCo::Base_General()).toInt();
    // Compared before Fijar_Idioma changes the settings value; afterwards the old language would
    // be gone.
    const bool cambia = idioma != ModVaCo::gtAjustes.idioma;
    Fijar_Idioma(idioma);
    return cambia;
}

bool Releer_Idioma()
{
    bool leido = false;
    const int idioma = ModIdioma::Obtener_Idioma(ModVaCo::gtAjustes.usuario, ModVaCo::Base_General(), &leido).toInt();
    // Without the flag, a failed read would still arrive as a number and could switch the
    // language; here it counts as no change.
    if (!leido || idioma == ModVaCo::gtAjustes.idioma)
        return false;
    Fijar_Idioma(idioma);
    return true;
}

} // namespace Arranque
