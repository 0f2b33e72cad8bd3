#include "apps/equipment/FrmPNE3.h"
#include "apps/equipment/Avisos.h"
#include "apps/equipment/Calculos.h"
#include "apps/equipment/Controles.h"
#include "apps/equipment/Detalles.h"
#include "apps/equipment/FrmAI.h"
#include "apps/shared/Multilinea.h"
#include "libs/common/Textos.h"
#include "libs/small/ClsXK.h"
#include "platform/db/RowIdentity.h"
#include "platform/ui/Campos.h"
#include "platform/ui/ComprobacionSalida.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/Ventanas.h"
#include "platform/ui/CajaCifra.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace xk04 {

using ModUtil::Carga_Texto;

FrmPNE3::FrmPNE3(MDISoXK &mdi) : PaginaXK(mdi, QStringLiteral("FrmPNE3"), QStringLiteral("3 / 5"), 4)
{
    Controles::Etiqueta(this, QStringLiteral("Etiqueta(0)"), Carga_Texto(13), QRect(8, 66, 500, 22));
    m_fedi = Controles::Caja(this, QStringLiteral("QXPRFEDI"), QRect(512, 64, 110, 26), 12);
    m_fedi->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The page opens on the date: what is typed replaces it whole.
    Campos::Resaltar(m_fedi, true);
    ComprobacionSalida::Instalar(m_fedi, [this] { return Comprueba_Fecha(); });
    Controles::Etiqueta(this, QStringLiteral("Etiqueta(1)"), Carga_Texto(14), QRect(8, 94, 772, 22));
    m_deel = Multilinea::Crear(this, QStringLiteral("QXPRDEEL"), 255);
    m_deel->setGeometry(8, 116, 772, 60);
    Controles::Etiqueta(this, QStringLiteral("Etiqueta(2)"), Carga_Texto(15) + u' ' + Carga_Texto(16),
                        QRect(8, 182, 772, 22));
    m_grid = new GridEX(this);
    m_grid->setObjectName(QStringLiteral("GridAI"));
    m_grid->setGeometry(8, 204, 500, 168);
    const char *totales[3] = {"QXPRTOAD", "QXPRTOIN", "QXPRTOAI"};
    for (int i = 0; i < 3; ++i) {
        Controles::Etiqueta(this, QStringLiteral("Etiqueta(%1)").arg(3 + i), Carga_Texto(17 + i),
                            QRect(516, 212 + 34 * i, 130, 22));
        m_total[i] = Controles::Calculada(this, QString::fromLatin1(totales[i]), QRect(650, 210 + 34 * i, 130, 26),
                                          true, i == 2);
    }
    setCajasTotales({m_total[0], m_total[1], m_total[2]});
    // The list, then the totals beside it as stored, read as the page opens (Lee_Guardado); an
    // item's dialog offers the kinds read with it, in the one read that finds it stored.
    Anadir_Lista(m_grid, 4, QPoint(8, 378), false, [this] { pm_Carga_Grid(); },
                 [this](bool nuevo) { Abrir_Dialogo(nuevo); }, [this] { Borrar_Coste(); }, [this] { return Lee_Tipos(); });
    Anadir_Botones({SalirSinGrabar, Siguiente, Anterior, GrabarYSalir});
    pm_Carga_Datos();
}

void FrmPNE3::pm_Carga_Datos()
{
    const T_clsXK &p = m_var.gtProyecto;
    m_fedi->setText(p.QXPRFEDI);
    Multilinea::Poner(m_deel, p.QXPRDEEL);
    Muestra_Totales();
    setPrimerCampo(m_fedi);
}

void FrmPNE3::pm_Carga_Grid()
{
    m_grid->setBaseDatos(m_var.baseXK());
    m_grid->setOrigen(QStringLiteral("SELECT A.QXPRNIF, A.QXPRDISCRIMI, A.QXPRSERV, A.QXPRTIPO, A.QXPRSUBTIPO,"
                                     " A.QXPRANIO, A.QXPRNUMEXP, A.QXPRIDPRO, A.QXPRIDAI, A.QXPRADIN, T.%1 AS DESCTIPO,"
                                     " A.QXPRDESC, A.QXPRIMPO, %2"
                                     " FROM DBQXXKAI A LEFT JOIN Tabla_Adquisicion_Instalacion T ON T.CODIGO = A.QXPRADIN"
                                     " WHERE A.QXPRNIF = ? AND A.QXPRDISCRIMI = ? AND A.QXPRIDPRO = ?"
                                     " ORDER BY A.QXPRADIN, A.QXPRDESC")
                          .arg(m_var.idioma() == 1 ? QStringLiteral("DESC_CAS") : QStringLiteral("DESC_EUS"),
                               db::identityColumn(QStringLiteral("DBQXXKAI"), QStringLiteral("A"))),
                      {m_var.nif(), m_var.discrimi(), m_var.Con_Sus_Filas().QXPRIDPRO});
    m_grid->limpiarGrupos();
    m_grid->Reenlazar();
    Estado_Listas();
    if (!m_grid->leida())
        return;
    for (int c = 1; c <= 11; ++c)
        m_grid->setColumnaVisible(c, false);
    // Each kind of cost is a group headed by its name in the user's language.
    m_grid->setTitulo(11, Carga_Texto(20));
    m_grid->anadirGrupo(11);
    m_grid->setTitulo(12, Carga_Texto(21));
    m_grid->setTitulo(13, Carga_Texto(22));
    m_grid->setFormato(13, GridEX::Formato::Importe);
    m_grid->ajustarAlContenido(13);
    const int ancho = Ventanas::Pixeles_A_Twips(m_grid->width() - m_grid->verticalScrollBar()->sizeHint().width());
    m_grid->setAnchoTwips(12, ancho - m_grid->anchoTwips(13) - 600);
}

bool FrmPNE3::Comprueba_Fecha()
{
    const QString t = m_fedi->text();
    if (t.isEmpty())
        return true;
    const QString fecha = Calculos::Fecha(t);
    if (fecha.isEmpty()) {
        Avisos::Aviso(m_var, 6005, 5009, this);
        return false;
    }
    m_fedi->setText(fecha);
    return true;
}

void FrmPNE3::pm_Recoge_Datos()
{
    T_clsXK &p = m_var.gtProyecto;
    p.QXPRFEDI = m_fedi->text();
    p.QXPRDEEL = Multilinea::Texto(m_deel);
}

bool FrmPNE3::Lee_Tipos()
{
    m_tipos = Detalles::Tipos_De_Coste(m_var);
    return m_tipos.has_value();
}

void FrmPNE3::Abrir_Dialogo(bool nuevo)
{
    // Kinds that could not be read were told; the user stays on the page.
    if (nuevo && !Lee_Tipos())
        return;
    FrmAI::Coste fila;
    if (!nuevo) {
        fila.numero = m_grid->valor(9).toInt();
        fila.tipo = m_grid->valor(10).toString();
        fila.descripcion = m_grid->valor(12).toString();
        fila.importe = m_grid->valor(13).toDouble();
        fila.identidad = m_grid->identidad(m_grid->filaActual());
    }
    QString coste;
    {
        FrmAI dialogo(m_var, nuevo ? nullptr : &fila, *m_tipos, this);
        // A new item's number that could not be read was told; the user stays on the page.
        if (!dialogo.Mostrar())
            return;
        coste = dialogo.vgsCoste();
    }
    Relee_Lista(m_grid, coste.isEmpty() ? QVariant() : QVariant(coste.toInt()));
}

void FrmPNE3::Borrar_Coste()
{
    RelojArena reloj;
    const qint32 coste = m_grid->valor(9).toInt();
    const db::Identity identidad = m_grid->identidad(m_grid->filaActual());
    // Deleted only while it is the row the list shows: a cost another copy of the program deleted
    // meanwhile, or deleted and stored again under its number, is told, nothing is deleted and the
    // list shows what is stored; a project it deleted, the project list.
    m_var.En_Una_Accion([&] {
        return ClsXK().pg_Borrar_Coste(m_var.baseXK(), m_var.gtProyecto, coste, identidad);
    }, this, Detalles::Fila(m_var, QStringLiteral("DBQXXKAI"), QStringLiteral("QXPRIDAI"), coste, identidad),
       AccionUsuario::Aviso::Borrar);
    Relee_Lista(m_grid);
}

void FrmPNE3::Muestra_Totales()
{
    const T_clsXK &p = m_var.gtProyecto;
    m_total[0]->setText(CajaCifra::Texto(p.QXPRTOAD));
    m_total[1]->setText(CajaCifra::Texto(p.QXPRTOIN));
    m_total[2]->setText(CajaCifra::Texto(p.QXPRTOAI));
}

} // namespace xk04
