#include "apps/equipment/MDISoXK.h"
#include "apps/equipment/FrmNuPro.h"
#include "apps/equipment/FrmPNE1.h"
#include "apps/equipment/FrmPNE2.h"
#include "apps/equipment/FrmPNE3.h"
#include "apps/equipment/FrmPNE4.h"
#include "apps/equipment/FrmPNE5.h"
#include "apps/equipment/FrmPNG1.h"
#include "apps/equipment/FrmPNG2.h"
#include "apps/equipment/FrmProy.h"
#include "apps/equipment/PaginaXK.h"

#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <memory>

using namespace xk04;

MDISoXK::MDISoXK(Sesion &sesion, QWidget *parent) : VentanaPrograma(Descripcion(), sesion, parent), m_var(sesion)
{
    m_var.gcRegistro.setPerdido([this](QWidget *desde) { Proyecto_Perdido(desde); });
}

void MDISoXK::Proyecto_Perdido(QWidget *desde)
{
    for (QWidget *w = desde; w; w = w->parentWidget())
        if (auto *pagina = qobject_cast<PaginaXK *>(w)) {
            pagina->Cerrar();
            break;
        }
    m_lista = Mostrar(Pantalla::Proyectos);
}

const DescripcionPrograma &MDISoXK::Descripcion()
{
    static const DescripcionPrograma d{
        QStringLiteral("XK04"),
        QStringLiteral("MDISoXK"),
        QStringLiteral("0XK"),
        // The report folder is read for the printed draft.
        {{"Parametros", "BASGEN"}, {"Parametros", "BASXK"}, {"CODIGOS", "SERXK"}, {"CODIGOS", "TIPXK"},
         {"CODIGOS", "SUBXK"}, {"CODIGOS", "AÑO"}, {"RPT", "UBICA"}},
        {
            {QStringLiteral("SALIR"), QStringLiteral("SALIR"), QStringLiteral("SALIRDES"), 8001},
            {},
            {QStringLiteral("PROYECTOS"), QStringLiteral("PROYECTOS"), QStringLiteral("PROYECTOSDES"), 5201},
        }};
    return d;
}

void MDISoXK::Barra_ButtonClick(const QString &clave)
{
    if (clave == u"PROYECTOS") {
        // The toolbar stays disabled while the list or a page is open. A list already open (the
        // toolbar is enabled beside it after Cancelar) is read again, not opened twice.
        Estado_Barra(false);
        for (QMdiSubWindow *sub : area()->subWindowList())
            if (sub->widget() && sub->widget()->objectName() == u"FrmProy")
                sub->close();
        Mostrar(Pantalla::Proyectos);
        return;
    }
    VentanaPrograma::Barra_ButtonClick(clave);
}

MDISoXK::Pantalla MDISoXK::Pantalla_De(const QString &nombre)
{
    static const QHash<QString, Pantalla> paginas{
        {QStringLiteral("FrmPNE1"), Pantalla::PNE1}, {QStringLiteral("FrmPNE2"), Pantalla::PNE2},
        {QStringLiteral("FrmPNE3"), Pantalla::PNE3}, {QStringLiteral("FrmPNE4"), Pantalla::PNE4},
        {QStringLiteral("FrmPNE5"), Pantalla::PNE5}, {QStringLiteral("FrmPNG1"), Pantalla::PNG1},
        {QStringLiteral("FrmPNG2"), Pantalla::PNG2}};
    return paginas.value(nombre, Pantalla::Proyectos);
}

QWidget *MDISoXK::Mostrar(Pantalla pantalla, PaginaXK *desde)
{
    // Built, then read in one read with nothing else inside it, then shown in place of the page left.
    std::unique_ptr<QWidget> w(Crear(pantalla));
    if (auto *pagina = qobject_cast<PaginaXK *>(w.get()); pagina && pagina->Muestra_Guardado()) {
        bool mostrar = true;
        if (!m_var.gcRegistro.Lee_Junto(desde ? static_cast<QWidget *>(desde) : this,
                                        [&] { mostrar = pagina->Lee_Guardado(); }))
            return m_lista;
        if (!mostrar)
            return nullptr;
    }
    if (desde)
        desde->Cerrar();
    QWidget *pantallaMostrada = w.release();
    mostrarHija(pantallaMostrada);
    return pantallaMostrada;
}

QWidget *MDISoXK::Crear(Pantalla pantalla)
{
    QWidget *w = nullptr;
    switch (pantalla) {
    case Pantalla::Proyectos:
        // Back from a path, the toolbar is as it stood beside the list that opened the path.
        if (m_barraDeLaLista) {
            Estado_Barra(*m_barraDeLaLista);
            m_barraDeLaLista.reset();
        }
        w = new FrmProy(*this);
        break;
    case Pantalla::PNE1:
        w = new FrmPNE1(*this);
        break;
    case Pantalla::PNE2:
        w = new FrmPNE2(*this);
        break;
    case Pantalla::PNE3:
        w = new FrmPNE3(*this);
        break;
    case Pantalla::PNE4:
        w = new FrmPNE4(*this);
        break;
    case Pantalla::PNE5:
        w = new FrmPNE5(*this);
        break;
    case Pantalla::PNG1:
        w = new FrmPNG1(*this);
        break;
    case Pantalla::PNG2:
        w = new FrmPNG2(*this);
        break;
    }
    return w;
}

void MDISoXK::Abrir_Proyecto(ModoProyecto modo, qint32 id)
{
    m_var.Abre_Proyecto(modo, id);
    FrmNuPro dialogo(m_var, this);
    dialogo.exec();
    const FrmNuPro::Salida salida = dialogo.salida();
    if (salida != FrmNuPro::Salida::Lista) {
        // A path is open only with the toolbar disabled, whichever way its list was reached
        // (after Cancelar the toolbar is enabled beside it): neither the list nor another project
        // can be opened over its pages.
        m_barraDeLaLista = accion(QStringLiteral("PROYECTOS"))->isEnabled();
        Estado_Barra(false);
    }
    switch (salida) {
    case FrmNuPro::Salida::Equipamiento:
        Mostrar(Pantalla::PNE1);
        break;
    case FrmNuPro::Salida::Gestion:
        Mostrar(Pantalla::PNG1);
        break;
    case FrmNuPro::Salida::Lista:
        // Back from "Cancelar" or a deletion: the list with the toolbar enabled.
        Estado_Barra(true);
        Mostrar(Pantalla::Proyectos);
        break;
    }
}
