#include "apps/training/shell/MDISoKaw.h"
#include "apps/shared/Sesion.h"
#include "apps/training/shell/CargaEntidad.h"
#include "apps/training/screens/Transaccion.h"
#include "apps/training/shell/FrmInfor.h"
#include "libs/common/Textos.h"
#include "platform/ui/Ventanas.h"
#include "platform/ui/clsMensaje.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <QWindow>

using ModUtil::Carga_Texto;

namespace {

QList<Ajustes::Clave> Claves()
{
    QList<Ajustes::Clave> c{{"Parametros", "BASGEN"}, {"Parametros", "BASKW"}, {"CODIGOS", "SERKW"},
                            {"CODIGOS", "TIPKW"},     {"CODIGOS", "SUBKW"},   {"CODIGOS", "AÑO"},
                            {"Disk", "UBICATMPKW"},   {"Disk", "DISQUETERA"}};
    c << kw04::EntidadEspecial::Claves();
    return c;
}

} // namespace

MDISoKaw::MDISoKaw(Sesion &sesion, QWidget *parent) : VentanaPrograma(Descripcion(), sesion, parent), m_estado(sesion)
{
    Registra_Pantallas();
    m_estado.gcRegistro.setPerdido([this](QWidget *desde) { kw04::Accion_Perdida(desde ? desde : this); });
}

// A button whose screen is not part of the program yet stays disabled (`disponible` false).
const DescripcionPrograma &MDISoKaw::Descripcion()
{
    static const DescripcionPrograma d{
        QStringLiteral("KW04"),
        QStringLiteral("MDISoKaw"),
        QStringLiteral("KW04"),
        Claves(),
        {
            {QStringLiteral("SALIR"), QStringLiteral("SALIR"), QStringLiteral("SALIRDES"), 8001},
            {},
            {QStringLiteral("ASIST"), QStringLiteral("ASIST"), QStringLiteral("ASISTDES"), 8002, true, true},
            {},
            {QStringLiteral("ACCIO"), QStringLiteral("MODIF"), QStringLiteral("MODIFDES"), 8003, true, true},
            {},
            {QStringLiteral("CALID"), QStringLiteral("CALID"), QStringLiteral("CALIDDES"), 8008, true, true},
            {},
            {QStringLiteral("AUTOR"), QStringLiteral("AUTOR"), QStringLiteral("AUTORDES"), 8004, true, true},
            {},
            {QStringLiteral("DISQU"), QStringLiteral("DISQU"), QStringLiteral("DISQUDES"), 8005, false, true},
            {QStringLiteral("IMPRI"), QStringLiteral("IMPRI"), QStringLiteral("IMPRIDES"), 8006, false, false},
            BotonBarra::Separador(false),
            {QStringLiteral("INFOR"), QStringLiteral("INFOR"), QStringLiteral("INFORDES"), 8007, true, true},
        }};
    return d;
}

void MDISoKaw::Sin_Argumento()
{
    clsMensaje(this).Mostrar(Carga_Texto(6002), Carga_Texto(5001), clsMensaje::Exclamacion, clsMensaje::BotonAceptar,
                             sesion().ajustes.letraIdioma);
}

// The program goes on without its entity, told once: a row found missing says so here, a failed
// read was told by the data layer (or was the user's choice not to wait for a locked file).
bool MDISoKaw::Entidad_No_Leida(bool dicho)
{
    if (!dicho)
        clsMensaje(this).Mostrar(Carga_Texto(6002), Carga_Texto(5302), clsMensaje::Exclamacion,
                                 clsMensaje::BotonAceptar, sesion().ajustes.letraIdioma);
    return true;
}

void MDISoKaw::Despues_De_Cargar()
{
    kw04::ModUtil::Carga_Entidad(m_estado);
    // Without the entity there is no row to look for, and none may be written under an empty
    // key: no first screen opens and the report-context row is not written. The buttons of what
    // works on the entity's rows are off (a screen reached otherwise is refused, 5303); Salir and
    // the regulation documents work.
    if (!m_estado.entidadLeida()) {
        for (const char *clave : {"ASIST", "ACCIO", "CALID", "AUTOR", "DISQU"})
            if (QAction *a = accion(QString::fromLatin1(clave)))
                a->setEnabled(false);
        m_primeraHecha = true;
        return;
    }
    // The training database may still be in preparation while the window is built: its checks
    // wait for the first turn of the event loop, once the window shows.
    QTimer::singleShot(0, this, &MDISoKaw::Primera_Pantalla);
}

void MDISoKaw::Primera_Pantalla()
{
    // The window is painted first, so a training database another program holds locked is
    // waited for on a window the user sees.
    if (QWindow *w = windowHandle(); w && isVisible() && !w->isExposed()) {
        Ventanas::Tras_Primera_Pintura(this, [this] { Primera_Pantalla(); });
        return;
    }
    // A row that could not be read (told once) opens no screen to fill it.
    const std::optional<bool> calidad = Existe_Calidad();
    const std::optional<bool> autorizacion = calidad.value_or(false) ? Recupera_Autorizacion() : std::nullopt;
    // A screen that could not read its row (told) is not shown: the toolbar stays.
    const QString pantalla = calidad == false ? QStringLiteral("FrmRLC")
                           : autorizacion == false ? QStringLiteral("FrmAut") : QString();
    if (!pantalla.isEmpty()) {
        Estado_Barra(false);
        if (!Mostrar_Pantalla(pantalla))
            Estado_Barra(true);
    }
    Graba_Contexto_Informe();
    m_primeraHecha = true;
}

void MDISoKaw::Barra_ButtonClick(const QString &clave)
{
    if (clave == u"ASIST") {
        m_estado.gsModo = QStringLiteral("ASISTENTE");
        Abrir_Desde_Barra(QStringLiteral("FrmPN1"));
    } else if (clave == u"ACCIO") {
        Abrir_Desde_Barra(QStringLiteral("FrmAccion"));
    } else if (clave == u"CALID") {
        Abrir_Desde_Barra(QStringLiteral("FrmRLC"));
    } else if (clave == u"AUTOR") {
        Abrir_Desde_Barra(QStringLiteral("FrmAut"));
    } else if (clave == u"DISQU") {
        RelojArena reloj;
        Genera_Disquete();
    } else if (clave == u"INFOR") {
        kw04::FrmInfor(m_estado, this).exec();
    } else {
        VentanaPrograma::Barra_ButtonClick(clave);
    }
}

void MDISoKaw::Abrir_Desde_Barra(const QString &nombre)
{
    if (!Existe_Pantalla(nombre))
        return;
    RelojArena reloj;
    Estado_Barra(false);
    if (!Mostrar_Pantalla(nombre))
        Estado_Barra(true);
}

void MDISoKaw::Registrar_Pantalla(const QString &nombre, CrearPantalla crear)
{
    m_pantallas.insert(nombre, std::move(crear));
}

bool MDISoKaw::Mostrar_Pantalla(const QString &nombre)
{
    QWidget *pantalla = Crear_Pantalla(nombre);
    if (!pantalla)
        return false;
    mostrarHija(pantalla);
    return true;
}

QWidget *MDISoKaw::Crear_Pantalla(const QString &nombre)
{
    const auto it = m_pantallas.constFind(nombre);
    if (it == m_pantallas.constEnd())
        return nullptr;
    // Every screen works on the entity's rows: without the entity, none would be stored but under
    // an empty key.
    if (!m_estado.entidadLeida()) {
        clsMensaje(this).Mostrar(Carga_Texto(6002), Carga_Texto(5303), clsMensaje::Exclamacion,
                                 clsMensaje::BotonAceptar, m_estado.letra());
        return nullptr;
    }
    QWidget *pantalla = (*it)(m_estado, *this);
    if (pantalla)
        pantalla->setObjectName(nombre);
    return pantalla;
}

QWidget *MDISoKaw::Pantalla(const QString &nombre) const
{
    for (QMdiSubWindow *sub : area()->subWindowList())
        if (sub->widget() && sub->widget()->objectName() == nombre)
            return sub->widget();
    return nullptr;
}

void MDISoKaw::Cerrar_Pantalla(QWidget *pantalla)
{
    if (auto *sub = qobject_cast<QMdiSubWindow *>(pantalla->parentWidget()))
        sub->close();
    else
        pantalla->close();
}

void MDISoKaw::Accion_Borrada()
{
    RelojArena reloj;
    m_estado.gtAccion = T_clsKW{};
    m_estado.costesSinLeer.clear();
    m_estado.gbAccionNueva = false;
    m_estado.gbRespuestasPendientes = false;
    m_estado.giNroAccion = 0;
    m_estado.gsFormAnterior.clear();
    m_estado.gbDesdeAcciones = true;
    Estado_Barra(false);
    // The action list is read over the screens it replaces, as Ir_A does.
    QWidget *lista = Crear_Pantalla(QStringLiteral("FrmAccion"));
    for (QMdiSubWindow *sub : area()->subWindowList())
        sub->close();
    if (lista)
        mostrarHija(lista);
    else
        Estado_Barra(true);
}

void MDISoKaw::Ir_A(QWidget *desde, const QString &destino)
{
    RelojArena reloj;
    QWidget *pantalla = Crear_Pantalla(destino);
    if (desde)
        Cerrar_Pantalla(desde);
    if (pantalla)
        mostrarHija(pantalla);
    else
        Estado_Barra(true);
}
