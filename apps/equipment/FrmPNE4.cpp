/*
 * Keeps two lists of a project's rows, subsidies and companies, with one set of methods steered by
 * a letter. The constructor registers a loader, a dialog opener and a deletion for each list
 * through Anadir_Lista. After an accepted or cancelled dialog, or a deletion, Relee_Lista reads
 * the list again. The methods read cells by position, so the column order of the two SELECT
 * statements binds the loader, the dialogs and the deletion together.
 */
#include "apps/equipment/FrmPNE4.h"
#include "apps/equipment/Controles.h"
#include "apps/equipment/Detalles.h"
#include "apps/equipment/FrmEP.h"
#include "apps/equipment/FrmSC.h"
#include "apps/equipment/ModVarCon.h"
#include "libs/common/Textos.h"
#include "libs/small/ClsXK.h"
#include "platform/db/RowIdentity.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/Ventanas.h"

#include <QScrollBar>

namespace xk04 {

using ModUtil::Carga_Texto;

namespace {

// Width left for columns, in the twips setAnchoTwips takes. The scroll bar's width is taken off
// even when it is not showing, so its appearance does not cover the last column.
int anchoUtil(const GridEX *g)
{
    return Ventanas::Pixeles_A_Twips(g->width() - g->verticalScrollBar()->sizeHint().width());
}

} // namespace

FrmPNE4::FrmPNE4(MDISoXK &mdi) : PaginaXK(mdi, QStringLiteral("FrmPNE4"), QStringLiteral("4 / 5"), 4)
{
    Controles::Etiqueta(this, QStringLiteral("Etiqueta(0)"), Carga_Texto(25), QRect(8, 66, 772, 22));
    m_gridSC = new GridEX(this);
    m_gridSC->setObjectName(QStringLiteral("GridSC"));
    m_gridSC->setGeometry(8, 88, 672, 150);
    Controles::Etiqueta(this, QStringLiteral("Etiqueta(1)"), Carga_Texto(26), QRect(8, 250, 772, 22));
    m_gridEP = new GridEX(this);
    m_gridEP->setObjectName(QStringLiteral("GridEP"));
    m_gridEP->setGeometry(8, 272, 672, 150);
    // Subsidies' buttons 4 to 6, companies' 7 to 9, beside their lists.
    for (QChar cual : {u'S', u'E'})
        Anadir_Lista(grid(cual), cual == u'S' ? 4 : 7, QPoint(688, grid(cual)->y()), true,
                     [this, cual] { pm_Carga_Grid(cual); }, [this, cual](bool nueva) { Abrir_Dialogo(cual, nueva); },
                     [this, cual] { Borrar_Fila(cual); });
    Anadir_Botones({SalirSinGrabar, Siguiente, Anterior, GrabarYSalir});
    setPrimerCampo(m_gridSC);
}

void FrmPNE4::pm_Carga_Grid(QChar cual)
{
    GridEX *g = grid(cual);
    const bool sc = cual == u'S';
    g->setBaseDatos(m_var.baseXK());
    // Columns count from 1: 1 to 8 identify the project, 9 is the row's number, 10 to 13 are what
    // the user sees, and the identity comes last. Both queries must keep this shape.
    g->setOrigen(sc ? QStringLiteral("SELECT QXPRNIF, QXPRDISCRIMI, QXPRSERV, QXPRTIPO, QXPRSUBTIPO, QXPRANIO, QXPRNUMEXP,"
                                     " QXPRIDPRO, QXPRIDSC, QXPREJER, QXPRORGA, QXPRIMPS, QXPRIMPC, %1 FROM DBQXXKSC"
                                     " WHERE QXPRNIF = ? AND QXPRDISCRIMI = ? AND QXPRIDPRO = ?"
                                     " ORDER BY QXPREJER, QXPRORGA")
                           .arg(db::identityColumn(QStringLiteral("DBQXXKSC")))
                    : QStringLiteral("SELECT QXPRNIF, QXPRDISCRIMI, QXPRSERV, QXPRTIPO, QXPRSUBTIPO, QXPRANIO, QXPRNUMEXP,"
                                     " QXPRIDPRO, QXPRIDEP, QXPRECIF, QXPRENOM, QXPRPNOM, QXPRTCON, %1 FROM DBQXXKEP"
                                     " WHERE QXPRNIF = ? AND QXPRDISCRIMI = ? AND QXPRIDPRO = ?"
                                     " ORDER BY QXPRECIF, QXPRENOM, QXPRTCON, QXPRPNOM")
                           .arg(db::identityColumn(QStringLiteral("DBQXXKEP"))),
                 {m_var.nif(), m_var.discrimi(), m_var.Con_Sus_Filas().QXPRIDPRO});
    g->Reenlazar();
    Estado_Listas();
    // The titles and widths below are set only on a list that was read; Estado_Listas stands above
    // so that it runs after a failed read too.
    if (!g->leida())
        return;
    for (int c = 1; c <= 9; ++c)
        g->setColumnaVisible(c, false);
    for (int c = 10; c <= 13; ++c) {
        // Titles are consecutive texts: 27 to 30 for subsidies, 31 to 34 for companies. Column 12
        // of the companies, for example, takes 31 + 12 - 10 = 33.
        g->setTitulo(c, Carga_Texto((sc ? 27 : 31) + c - 10));
        if (sc && c >= 12)
            g->setFormato(c, GridEX::Formato::Importe);
        // Fitted first, because the widths of columns 10, 12 and 13 are subtracted below.
        g->ajustarAlContenido(c);
    }
    if (sc) {
        // Column 11 takes whatever the fitted columns leave, less a margin of 300 twips.
        g->setAnchoTwips(11, anchoUtil(g) - g->anchoTwips(10) - g->anchoTwips(12) - g->anchoTwips(13) - 300);
    } else {
        // Name and contact person share the rest equally. With 10000 twips usable and fitted
        // widths of 1200 and 1290, 7200 remain after the margin and each gets 3600.
        const int mitad = (anchoUtil(g) - g->anchoTwips(10) - g->anchoTwips(13) - 310) / 2;
        g->setAnchoTwips(11, mitad);
        g->setAnchoTwips(12, mitad);
    }
}

void FrmPNE4::Abrir_Dialogo(QChar cual, bool nueva)
{
    // A new row whose number could not be read (told) opens no dialog: the page stays as it stood.
    GridEX *g = grid(cual);
    QString numero;
    if (cual == u'S') {
        FrmSC::Subvencion fila;
        if (!nueva)
            fila = {g->valor(9).toInt(), g->valor(10).toString(), g->valor(11).toString(), g->valor(12).toDouble(),
                    g->valor(13).toDouble(), g->identidad(g->filaActual())};
        FrmSC dialogo(m_var, nueva ? nullptr : &fila, this);
        if (!dialogo.Mostrar())
            return;
        numero = dialogo.vgsSubvencion();
    } else {
        FrmEP::Empresa fila;
        // The braces fill Empresa in the order its fields are declared. Since four of them are
        // strings, reordering the struct or the SELECT would still compile and swap values
        // silently.
        if (!nueva)
            fila = {g->valor(9).toInt(), g->valor(10).toString(), g->valor(11).toString(), g->valor(12).toString(),
                    g->valor(13).toString(), g->identidad(g->filaActual())};
        FrmEP dialogo(m_var, nueva ? nullptr : &fila, this);
        if (!dialogo.Mostrar())
            return;
        numero = dialogo.vgsEmpresa();
    }
    // An empty number, as from a new row that was not written, becomes a null QVariant, so no row
    // number is passed on.
    Relee_Lista(g, numero.isEmpty() ? QVariant() : QVariant(numero.toInt()));
}

void FrmPNE4::Borrar_Fila(QChar cual)
{
    RelojArena reloj;
    GridEX *g = grid(cual);
    // Number and identity are copied before anything is deleted or read again, while the current
    // row is still the one the user chose.
    const qint32 numero = g->valor(9).toInt();
    const db::Identity identidad = g->identidad(g->filaActual());
    const bool subvencion = cual == u'S';
    // Deleted only while it is the row the list shows: a row another copy of the program deleted
    // meanwhile, or deleted and stored again under its number, is told, nothing is deleted and the
    // list shows what is stored; a project it deleted, the project list.
    m_var.En_Una_Accion(
        [&] {
            ClsXK xk;
            const QString base = m_var.baseXK();
            // Table, number column and delete method must agree for each kind, here and in the
            // Detalles::Fila call below.
            return subvencion ? xk.pg_Borrar_Subvencion(base, m_var.gtProyecto, numero, identidad)
                              : xk.pg_Borrar_Empresa(base, m_var.gtProyecto, numero, identidad);
        },
        this,
        subvencion ? Detalles::Fila(m_var, QStringLiteral("DBQXXKSC"), QStringLiteral("QXPRIDSC"), numero, identidad)
                   : Detalles::Fila(m_var, QStringLiteral("DBQXXKEP"), QStringLiteral("QXPRIDEP"), numero, identidad),
        AccionUsuario::Aviso::Borrar);
    // The outcome is not examined here: the list is read again either way.
    Relee_Lista(g);
}

} // namespace xk04
