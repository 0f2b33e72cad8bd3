#include "apps/infrastructure/FrmProy.h"
#include "apps/infrastructure/FlujoProyecto.h"
#include "apps/infrastructure/FrmNuPr.h"
#include "apps/infrastructure/MDISoJZ.h"
#include "apps/shared/AccionUsuario.h"
#include "libs/common/Textos.h"
#include "libs/small/ClsJZ.h"
#include "platform/db/RowIdentity.h"
#include "platform/report/FormulaLanguage.h"
#include "platform/sys/Paths.h"
#include "platform/ui/BarraQK2.h"
#include "platform/ui/Barras.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/Iconos.h"
#include "platform/ui/Ventanas.h"
#include "platform/ui/clsMensaje.h"

#include <QToolButton>

using ModUtil::Carga_Texto;
using Ventanas::Twips;

namespace jz04 {

namespace {

// Validated projects are written in green, the others in red; the selection bar takes the colour.
const QColor kVerde(0x00, 0x80, 0x40);
const QColor kRojo(0xD8, 0x05, 0x1B);

// The list's hidden column of each project's identity.

struct Boton {
    int texto;
    const char *icono;
    const char *iconoDes;
};
const Boton kBotones[5] = {
    {9009, "NUEVO", "NUEVODES"},
    {9005, "MODIFICAR", "MODIFDES"},
    {9010, "BORRAR", "BORRARDES"},
    {9006, "PANPRIN", "PANPRINDES"},
    {8003, "IMPRIMIR", "IMPRIMIRDES"},
};

} // namespace

FrmProy::FrmProy(MDISoJZ &ventana) : m_ventana(ventana), m_estado(ventana.estado())
{
    setObjectName(QStringLiteral("FrmProy"));
    setFixedSize(788, 504);
    m_titulo = new BarraQK2(this);
    m_titulo->setObjectName(QStringLiteral("BarraQK21"));
    m_titulo->setGeometry(Twips(120, 120, 11535, 360));
    m_grid = new GridEX(this);
    m_grid->setObjectName(QStringLiteral("GridPro"));
    m_grid->setGeometry(Twips(120, 600, 11535, 5700));
    const int x[5] = {120, 1440, 2760, 9555, 4080};
    // Made left to right, so Tab goes along the row as it stands.
    for (int i : {0, 1, 2, 4, 3}) {
        m_boton[i] = new QToolButton(this);
        m_boton[i]->setObjectName(QStringLiteral("Boton(%1)").arg(i));
        m_boton[i]->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        m_boton[i]->setIconSize(QSize(24, 24));
        m_boton[i]->setIcon(Barras::Icono(Iconos::Icono(QLatin1String(kBotones[i].icono)),
                                          Iconos::Icono(QLatin1String(kBotones[i].iconoDes))));
        m_boton[i]->setGeometry(Twips(x[i], 6480, i == 3 || i == 4 ? 2100 : 1215, 855));
        connect(m_boton[i], &QToolButton::clicked, this, [this, i] { Pulsar_Boton(i); });
    }
    connect(m_grid, &GridEX::dobleClic, this, [this] { Pulsar_Boton(1); });
    connect(m_grid, &GridEX::filaCambiada, this, [this] { pm_Estado_Filas(); });
    m_grid->setReleer([this] { Cargar(SitioLista::De(*m_grid, 1)); });
    pm_Carga_Textos();
}

void FrmProy::pm_Carga_Textos()
{
    m_titulo->setTitulo(Carga_Texto(101));
    for (int i = 0; i < 5; ++i) {
        m_boton[i]->setText(Carga_Texto(kBotones[i].texto));
        m_boton[i]->setToolTip(Carga_Texto(kBotones[i].texto));
    }
}

void FrmProy::Cargar(const SitioLista &sitio, const QVariant &registro)
{
    RelojArena reloj;
    Carga_Grid();
    pm_Estado_Botones();
    sitio.Situar(*m_grid, 1, registro);
    pm_Estado_Filas();
}

void FrmProy::Carga_Grid()
{
    const QString base = m_estado.baseJZ();
    m_grid->setBaseDatos(base);
    // Each project with the identity of its row, hidden, so that what is opened or deleted from the
    // list is the project it shows.
    m_grid->setOrigen(QStringLiteral("SELECT QXPRIDPRO, QXPRDESPRO, QXPRVALIDADO, %1 FROM DBQX70PR"
                                     " WHERE QXPRNIF = ? AND QXPRDISCRIMI = ? ORDER BY QXPRIDPRO")
                          .arg(db::identityColumn(QStringLiteral("DBQX70PR"))),
                      {m_estado.nif(), m_estado.discrimi()});
    m_grid->Reenlazar();
    if (!m_grid->leida())
        return;
    for (int c = 1; c <= 3; ++c)
        m_grid->setTitulo(c, Carga_Texto(101 + c));
    m_grid->setFormato(3, GridEX::Formato::Casilla);
    m_grid->ajustarAlContenido(1);
    m_grid->ajustarAlContenido(3);
    const int ancho = Ventanas::Pixeles_A_Twips(m_grid->viewport()->width());
    m_grid->setAnchoTwips(2, ancho - m_grid->anchoTwips(1) - m_grid->anchoTwips(3) - 300);
    m_grid->limpiarCondiciones();
    m_grid->anadirCondicion(3, true, Qt::white, kVerde);
    m_grid->anadirCondicion(3, false, Qt::white, kRojo);
}

void FrmProy::pm_Estado_Botones()
{
    const bool filas = m_grid->filas() > 0;
    for (int i : {1, 2, 4})
        Habilita_Boton(i, filas);
    // No project is begun beside a list that could not be read: it may hold it already.
    Habilita_Boton(0, m_grid->leida());
    Habilita_Boton(3, true);
}

void FrmProy::Habilita_Boton(int i, bool activo)
{
    Barras::Estado(m_boton[i], activo);
}

void FrmProy::pm_Estado_Filas()
{
    if (m_grid->filas() == 0 || m_grid->filaActual() == 0)
        return;
    // The bar takes the row's colour; its text keeps the selection's own colour.
    m_grid->setColoresSeleccion(m_grid->valor(3).toBool() ? kVerde : kRojo,
                                m_grid->palette().color(QPalette::HighlightedText));
}

void FrmProy::Pulsar_Boton(int i)
{
    RelojArena reloj;
    switch (i) {
    case 0:
        Nuevo();
        break;
    case 1:
        Modificar();
        break;
    case 2:
        Borrar();
        break;
    case 3:
        m_ventana.Estado_Barra(true);
        m_ventana.Cerrar_Lista();
        break;
    case 4:
        mtImprimir();
        break;
    default:
        break;
    }
}

void FrmProy::Nuevo()
{
    m_estado.gsModoProyecto = QStringLiteral("NUEVO");
    m_estado.gtSitioLista = SitioLista::De(*m_grid, 1);
    const std::optional<QString> descripcion = FrmNuPr::Pedir(m_estado.letra(), this);
    if (!descripcion)
        return;
    ClsJZ jz;
    const T_clsJZ nuevo = jz.Inicializa_Proyecto(m_estado.nif(), m_estado.discrimi(), m_estado.baseGeneral(),
                                                 m_estado.baseJZ());
    if (nuevo.QXPRIDPRO <= 0)
        return; // the number could not be read: the library told the error
    m_estado.gtProyecto = nuevo;
    m_estado.gtProyectoGuardado = nuevo;
    m_estado.gtProyecto.QXPRDESPRO = *descripcion;
    m_ventana.Cerrar_Lista();
    m_ventana.flujo().Abrir();
}

void FrmProy::Modificar()
{
    if (m_grid->filas() == 0 || m_grid->filaActual() == 0)
        return;
    const qint32 numero = m_grid->valor(1).toInt();
    const db::Identity identidad = Leido().identity;
    Cod_Retorno estado = Cod_Retorno::Error;
    const T_clsJZ leido = ClsJZ().Recupera_Proyecto(m_estado.baseJZ(), m_estado.nif(), m_estado.discrimi(), numero,
                                                    &estado);
    // A project that could not be read (told once) opens nothing and the list stays as it is; one
    // no longer stored, or stored again by another copy under its number since (not the one the
    // list shows), is told and gone from the list, read again.
    if (estado == Cod_Retorno::Error)
        return;
    if (!AccionUsuario::Es_La_Listada(this, estado != Cod_Retorno::NoExiste, leido.Identidad, identidad)) {
        Cargar(SitioLista::De(*m_grid, 1));
        return;
    }
    m_estado.gsModoProyecto = QStringLiteral("MODIFICAR");
    m_estado.gtProyecto = leido;
    m_estado.gtProyectoGuardado = leido;
    m_estado.gtSitioLista = SitioLista::De(*m_grid, 1);
    m_ventana.Cerrar_Lista();
    m_ventana.flujo().Abrir();
}

void FrmProy::Borrar()
{
    if (m_grid->filas() == 0 || m_grid->filaActual() == 0)
        return;
    clsMensaje mensaje(this);
    for (int texto : {5002, 5003}) {
        if (mensaje.Mostrar(Carga_Texto(1), Carga_Texto(texto), clsMensaje::Pregunta, clsMensaje::SiNo,
                            m_estado.letra())
            != clsMensaje::Si)
            return;
    }
    // The project goes with its items and other aid, so a later project of the same number
    // inherits none of them; only the project the list shows, while it is still stored: not once
    // another copy deleted it, whether or not it stored another under its number since (told).
    const SitioLista sitio = SitioLista::De(*m_grid, 1);
    const QString base = m_estado.baseJZ();
    const qint32 numero = sitio.clave.toInt();
    const db::Parent proyecto = Leido();
    const AccionUsuario::Resultado r = AccionUsuario::Escribir(this, base, proyecto, [&] {
        return ClsJZ().Borrar_Proyecto(base, m_estado.nif(), m_estado.discrimi(), numero, proyecto.identity);
    }, AccionUsuario::Aviso::Borrar);
    Cargar(sitio);
    // Once deleted, the list read again stands on its last row.
    if (r == AccionUsuario::Resultado::Hecho && m_grid->filas() > 0)
        m_grid->ultimaFila();
}

db::Parent FrmProy::Leido() const
{
    db::Parent proyecto = ClsJZ::Padre_Proyecto(m_estado.nif(), m_estado.discrimi(), m_grid->valor(1).toInt());
    proyecto.identity = m_grid->identidad(m_grid->filaActual());
    return proyecto;
}

void FrmProy::mtImprimir()
{
    if (m_grid->filas() == 0 || m_grid->filaActual() == 0)
        return;
    RelojArena reloj;
    // The draft goes by the project's number: one another copy deleted meanwhile, also when it
    // stored another under that number since, is told by the common notice, nothing is printed and
    // the list is read anew; nothing either while it cannot be read.
    if (!AccionUsuario::Sigue_En_Lista(this, m_estado.baseJZ(), Leido(), AccionUsuario::Aviso::Imprimir,
                                       [this] { Cargar(SitioLista::De(*m_grid, 1)); }))
        return;
    const Ajustes &a = m_estado.sesion.ajustes;
    const QString general = m_estado.baseGeneral(), jz = m_estado.baseJZ(), ax = m_estado.baseAX();
    report::ReportControl &informe = m_rptInforme;
    informe.Reset();
    informe.ReportFileName(Paths::join(a.carpeta, a.valor(QStringLiteral("RPT"), QStringLiteral("UBICA"))
                                                      + QStringLiteral("/JZ/JZINFOR.rpt")));
    const QString datos[6] = {general, jz, ax, ax, jz, jz};
    for (int i = 0; i < 6; ++i)
        informe.DataFiles(i, datos[i]);
    const int subinformes = informe.GetNSubreports();
    for (int i = 0; i < subinformes; ++i) {
        informe.SubreportToChange(informe.GetNthSubreportName(i));
        if (i == 1) {
            informe.DataFiles(0, jz);
            informe.DataFiles(1, jz);
        } else if (i == 2) {
            informe.DataFiles(0, jz);
        }
    }
    informe.SubreportToChange(QString());
    informe.Formulas(0, QStringLiteral("Borrador = '1'"));
    informe.SelectionFormula(QStringLiteral("{DBQXDAGE.DG_NIF}=") + report::quoted(m_estado.nif())
                             + QStringLiteral(" and {DBQXDAGE.DG_DISCRIMI}=") + report::quoted(m_estado.discrimi())
                             + QStringLiteral(" and {DBQX70PR.QXPRIDPRO}=") + QString::number(m_grid->valor(1).toInt()));
    informe.Setting(67, 0);
    informe.Destination(report::ToPrinter);
    if (informe.Action(1) != 0) {
        clsMensaje(this).Mostrar(QStringLiteral("Quexora"), Carga_Texto(5228) + u'\r' + Carga_Texto(5229),
                                 clsMensaje::Exclamacion, clsMensaje::BotonAceptar, m_estado.letra());
    }
}

} // namespace jz04
