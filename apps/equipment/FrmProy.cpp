#include "apps/equipment/FrmProy.h"
#include "apps/equipment/Controles.h"
#include "apps/equipment/MDISoXK.h"
#include "apps/shared/AccionUsuario.h"
#include "apps/shared/Modutil.h"
#include "apps/shared/Sesion.h"
#include "libs/common/Textos.h"
#include "libs/small/ClsXK.h"
#include "platform/db/RowIdentity.h"
#include "platform/report/FormulaLanguage.h"
#include "platform/report/ReportControl.h"
#include "platform/sys/Paths.h"
#include "platform/ui/BarraQK2.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/Ventanas.h"
#include "platform/ui/clsMensaje.h"

#include <QMdiSubWindow>
#include <QScrollBar>
#include <QToolButton>

namespace xk04 {

using ModUtil::Carga_Texto;

namespace {

enum Boton { Nuevo = 0, Modificar = 1, Borrar = 2, PantallaPrincipal = 3, Imprimir = 4 };

} // namespace

FrmProy::FrmProy(MDISoXK &mdi) : m_mdi(mdi), m_var(mdi.var())
{
    setObjectName(QStringLiteral("FrmProy"));
    RelojArena reloj;
    m_barra = new BarraQK2(this);
    m_barra->setObjectName(QStringLiteral("BarraQK21"));
    m_barra->setGeometry(8, 8, 772, 28);
    m_barra->setTitulo(Carga_Texto(108));
    m_grid = new GridEX(this);
    m_grid->setObjectName(QStringLiteral("GridPro"));
    m_grid->setGeometry(8, 44, 772, 380);
    // Left to right: new, change, delete, print, and the main window at the right.
    m_boton[Nuevo] = Controles::Boton(this, Nuevo, Carga_Texto(9009), QRect(8, 432, 92, 56), QStringLiteral("NUEVO"));
    m_boton[Modificar] =
        Controles::Boton(this, Modificar, Carga_Texto(9005), QRect(104, 432, 92, 56), QStringLiteral("MODIFICAR"));
    m_boton[Borrar] = Controles::Boton(this, Borrar, Carga_Texto(9010), QRect(200, 432, 92, 56), QStringLiteral("BORRAR"));
    m_boton[Imprimir] =
        Controles::Boton(this, Imprimir, Carga_Texto(8003), QRect(296, 432, 130, 56), QStringLiteral("IMPRIMIR"));
    m_boton[PantallaPrincipal] = Controles::Boton(this, PantallaPrincipal, Carga_Texto(9006),
                                                  QRect(630, 432, 150, 56), QStringLiteral("PANPRIN"));
    for (int i = 0; i < 5; ++i)
        connect(m_boton[i], &QToolButton::clicked, this, [this, i] { Boton_Click(i); });
    connect(m_grid, &GridEX::dobleClic, this, [this] {
        if (m_boton[Modificar]->isEnabled())
            Boton_Click(Modificar);
    });
    m_grid->setReleer([this] {
        RelojArena reloj;
        Carga_Grid();
    });
    // Back from a project, the list stands on it where it was stored, else where the user left it.
    Carga_Grid(m_var.gsModoProyecto == ModoProyecto::Modificar ? QVariant(m_var.gtProyecto.QXPRIDPRO) : QVariant());
}

void FrmProy::Carga_Grid(const QVariant &registro)
{
    const SitioLista sitio = m_grid->filas() > 0 ? SitioLista::De(*m_grid, 1) : m_var.gtSitioLista;
    // Each project with the identity of its row, hidden, so that what is opened or deleted from the
    // list is the project it shows.
    const QString base = m_var.baseXK();
    m_grid->setBaseDatos(base);
    m_grid->setOrigen(QStringLiteral("SELECT QXPRIDPRO, QXPRDESPRO, QXPRVALIDADO, %1 FROM DBQXXKPR"
                                     " WHERE QXPRNIF = ? AND QXPRDISCRIMI = ? ORDER BY QXPRIDPRO")
                          .arg(db::identityColumn(QStringLiteral("DBQXXKPR"))),
                      {m_var.nif(), m_var.discrimi()});
    m_grid->Reenlazar();
    if (m_grid->leida()) {
        m_grid->setTitulo(1, Carga_Texto(109));
        m_grid->setTitulo(2, Carga_Texto(110));
        m_grid->setTitulo(3, Carga_Texto(111));
        m_grid->setFormato(3, GridEX::Formato::Casilla);
        m_grid->ajustarAlContenido(1);
        m_grid->ajustarAlContenido(3);
        const int ancho = Ventanas::Pixeles_A_Twips(m_grid->width() - m_grid->verticalScrollBar()->sizeHint().width());
        m_grid->setAnchoTwips(2, ancho - m_grid->anchoTwips(1) - m_grid->anchoTwips(3) - 300);
        Modutil::Define_Estilos_Grid(m_grid, 3);
    }
    sitio.Situar(*m_grid, 1, registro);
    pm_Estado_Botones();
}

void FrmProy::pm_Estado_Botones()
{
    const bool filas = m_grid->filas() > 0;
    Controles::Habilita(m_boton[Modificar], filas, QStringLiteral("MODIFICAR"), QStringLiteral("MODIFDES"));
    Controles::Habilita(m_boton[Borrar], filas, QStringLiteral("BORRAR"), QStringLiteral("BORRARDES"));
    Controles::Habilita(m_boton[Imprimir], filas, QStringLiteral("IMPRIMIR"), QStringLiteral("IMPRIMIRDES"));
    // No project is begun beside a list that could not be read: it may hold it already.
    Controles::Habilita(m_boton[Nuevo], m_grid->leida(), QStringLiteral("NUEVO"), QStringLiteral("NUEVODES"));
}

void FrmProy::Boton_Click(int indice)
{
    switch (indice) {
    case Nuevo:
    case Modificar:
    case Borrar:
        Abrir(indice);
        break;
    case PantallaPrincipal:
        m_mdi.Estado_Barra(true);
        if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
            sub->close();
        break;
    case Imprimir:
        mtImprimir();
        break;
    }
}

void FrmProy::Abrir(int boton)
{
    qint32 id = 0;
    if (boton != Nuevo) {
        if (m_grid->filaActual() == 0)
            return;
        id = m_grid->valor(1).toInt();
        // A project that cannot be read is not opened: the list stays as it is; one another copy
        // deleted (perhaps storing another under its number since) is told as what the user asked
        // and not done, and goes from the list, read anew.
        const AccionUsuario::Aviso aviso = boton == Borrar ? AccionUsuario::Aviso::Borrar : AccionUsuario::Aviso::Abrir;
        switch (m_var.Lee_Proyecto(id, Leido().identity, this, aviso)) {
        case ModVarCon::Lectura::Leido:
            break;
        case ModVarCon::Lectura::Sin_Leer:
            return;
        case ModVarCon::Lectura::Borrado:
            Carga_Grid();
            return;
        }
    }
    m_var.gtSitioLista = SitioLista::De(*m_grid, 1);
    const ModoProyecto modo = boton == Nuevo      ? ModoProyecto::Nuevo
                              : boton == Borrar   ? ModoProyecto::Borrar
                                                  : ModoProyecto::Modificar;
    // The list goes before the dialog opens, and the dialog's end shows the list again or a page.
    // It is closed only once the dialog is over, when nothing of it runs any more.
    auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget());
    if (sub)
        sub->hide();
    m_mdi.Abrir_Proyecto(modo, id);
    if (sub)
        sub->close();
}

db::Parent FrmProy::Leido() const
{
    db::Parent proyecto = ClsXK().Padre_Proyecto(m_var.nif(), m_var.discrimi(), m_grid->valor(1).toInt());
    proyecto.identity = m_grid->identidad(m_grid->filaActual());
    return proyecto;
}

bool FrmProy::mtImprimir()
{
    if (m_grid->filaActual() == 0)
        return false;
    // The draft goes by the project's number: one another copy deleted meanwhile, also when it
    // stored another under that number since, is told by the common notice, nothing is printed and
    // the list is read anew; nothing either while it cannot be read.
    if (!AccionUsuario::Sigue_En_Lista(this, m_var.baseXK(), Leido(), AccionUsuario::Aviso::Imprimir,
                                       [this] { Carga_Grid(); }))
        return false;
    int error = 0;
    {
        RelojArena reloj;
        const QString xk = m_var.baseXK();
        report::ReportControl informe;
        informe.Reset();
        const Ajustes &a = m_var.sesion.ajustes;
        informe.ReportFileName(
            Paths::join(a.carpeta, a.valor(QStringLiteral("RPT"), QStringLiteral("UBICA")) + QStringLiteral("/XK/XEKUNA.rpt")));
        informe.DataFiles(0, xk);
        informe.DataFiles(1, m_var.baseGeneral());
        // The first subreport (the entity) keeps the data file of its template.
        const int n = informe.GetNSubreports();
        for (int i = 1; i < n; ++i) {
            informe.SubreportToChange(informe.GetNthSubreportName(i));
            informe.DataFiles(0, xk);
        }
        informe.SubreportToChange(QString());
        informe.SelectionFormula(QStringLiteral("{DBQXDAGE.DG_NIF} = ") + report::quoted(m_var.nif())
                                 + QStringLiteral(" AND {DBQXDAGE.DG_DISCRIMI} = ") + report::quoted(m_var.discrimi())
                                 + QStringLiteral(" AND {DBQXXKPR.QXPRIDPRO} = ") + QString::number(m_grid->valor(1).toInt()));
        informe.Formulas(0, QStringLiteral("Borrador = '1'"));
        informe.Destination(report::ReportControl::ToPrinter);
        error = informe.Action(1);
    }
    if (error == 0)
        return true;
    clsMensaje(this).Mostrar(QStringLiteral("Quexora"), Carga_Texto(5202) + u'\r' + Carga_Texto(5203),
                             clsMensaje::Exclamacion, clsMensaje::BotonAceptar, m_var.letra());
    return false;
}

} // namespace xk04
