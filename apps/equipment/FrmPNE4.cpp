#include "apps/equipment/FrmPNE4.h"
#include "apps/equipment/Avisos.h"
#include "apps/equipment/Controles.h"
#include "apps/equipment/Detalles.h"
#include "apps/equipment/FrmEP.h"
#include "apps/equipment/FrmSC.h"
#include "libs/common/Textos.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/Ventanas.h"

#include <QScrollBar>
#include <QToolButton>

using ModUtil::Carga_Texto;

namespace {

// The first button of a list's three ("Nuevo"); "Modificar" and "Borrar" follow it.
int primerBoton(QChar cual)
{
    return cual == u'S' ? 4 : 7;
}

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
    for (QChar cual : {u'S', u'E'}) {
        const int b = primerBoton(cual);
        const int y = grid(cual)->y();
        m_botonLista[b] = Anadir_Boton_Lista(b, 9009, QStringLiteral("NUEVO"), QRect(688, y, 92, 48));
        m_botonLista[b + 1] = Anadir_Boton_Lista(b + 1, 9005, QStringLiteral("MODIFICAR"), QRect(688, y + 51, 92, 48));
        m_botonLista[b + 2] = Anadir_Boton_Lista(b + 2, 9010, QStringLiteral("BORRAR"), QRect(688, y + 102, 92, 48));
    }
    for (int b : {SalirSinGrabar, Siguiente, Anterior, GrabarYSalir})
        Anadir_Boton(b);
    for (QChar cual : {u'S', u'E'}) {
        pm_Carga_Grid(cual);
        pm_Estado_Botones(cual);
    }
}

void FrmPNE4::pm_Carga_Grid(QChar cual)
{
    GridEX *g = grid(cual);
    const bool sc = cual == u'S';
    g->setBaseDatos(m_var.baseXK());
    g->setOrigen(sc ? QStringLiteral("SELECT QXPRNIF, QXPRDISCRIMI, QXPRSERV, QXPRTIPO, QXPRSUBTIPO, QXPRANIO, QXPRNUMEXP,"
                                     " QXPRIDPRO, QXPRIDSC, QXPREJER, QXPRORGA, QXPRIMPS, QXPRIMPC FROM DBQXXKSC"
                                     " WHERE QXPRNIF = ? AND QXPRDISCRIMI = ? AND QXPRIDPRO = ?"
                                     " ORDER BY QXPREJER, QXPRORGA")
                    : QStringLiteral("SELECT QXPRNIF, QXPRDISCRIMI, QXPRSERV, QXPRTIPO, QXPRSUBTIPO, QXPRANIO, QXPRNUMEXP,"
                                     " QXPRIDPRO, QXPRIDEP, QXPRECIF, QXPRENOM, QXPRPNOM, QXPRTCON FROM DBQXXKEP"
                                     " WHERE QXPRNIF = ? AND QXPRDISCRIMI = ? AND QXPRIDPRO = ?"
                                     " ORDER BY QXPRECIF, QXPRENOM, QXPRTCON, QXPRPNOM"),
                 {m_var.nif(), m_var.discrimi(), m_var.gtProyecto.QXPRIDPRO});
    g->Reenlazar();
    if (g->columnas() < 13)
        return;
    for (int c = 1; c <= 9; ++c)
        g->setColumnaVisible(c, false);
    for (int c = 10; c <= 13; ++c) {
        g->setTitulo(c, Carga_Texto((sc ? 27 : 31) + c - 10));
        if (sc && c >= 12)
            g->setFormato(c, GridEX::Formato::Importe);
        g->ajustarAlContenido(c);
    }
    if (sc) {
        g->setAnchoTwips(11, anchoUtil(g) - g->anchoTwips(10) - g->anchoTwips(12) - g->anchoTwips(13) - 300);
    } else {
        const int mitad = (anchoUtil(g) - g->anchoTwips(10) - g->anchoTwips(13) - 310) / 2;
        g->setAnchoTwips(11, mitad);
        g->setAnchoTwips(12, mitad);
    }
}

void FrmPNE4::pm_Estado_Botones(QChar cual)
{
    const int b = primerBoton(cual);
    Controles::Estado_Lista(m_botonLista[b], m_botonLista[b + 1], m_botonLista[b + 2], grid(cual)->filas() > 0);
}

void FrmPNE4::Boton_Click(int indice)
{
    if (indice < 4) {
        PaginaXK::Boton_Click(indice);
        return;
    }
    const QChar cual = indice < 7 ? u'S' : u'E';
    switch (indice - primerBoton(cual)) {
    case 0:
        Abrir_Dialogo(cual, true);
        break;
    case 1:
        if (grid(cual)->filaActual() > 0)
            Abrir_Dialogo(cual, false);
        break;
    case 2:
        if (grid(cual)->filaActual() > 0)
            Borrar_Fila(cual);
        break;
    }
}

void FrmPNE4::Abrir_Dialogo(QChar cual, bool nueva)
{
    GridEX *g = grid(cual);
    QString numero;
    if (cual == u'S') {
        FrmSC::Subvencion fila;
        if (!nueva)
            fila = {g->valor(9).toInt(), g->valor(10).toString(), g->valor(11).toString(), g->valor(12).toDouble(),
                    g->valor(13).toDouble()};
        FrmSC dialogo(m_var, nueva ? nullptr : &fila, this);
        dialogo.exec();
        numero = dialogo.vgsSubvencion();
    } else {
        FrmEP::Empresa fila;
        if (!nueva)
            fila = {g->valor(9).toInt(), g->valor(10).toString(), g->valor(11).toString(), g->valor(12).toString(),
                    g->valor(13).toString()};
        FrmEP dialogo(m_var, nueva ? nullptr : &fila, this);
        dialogo.exec();
        numero = dialogo.vgsEmpresa();
    }
    pm_Carga_Grid(cual);
    pm_Estado_Botones(cual);
    // The row written, or the one opened, is current again; else the last one.
    const int encontrada = numero.isEmpty() ? 0 : g->buscarFila(9, numero.toInt());
    g->setFilaActual(encontrada > 0 ? encontrada : g->filas());
}

void FrmPNE4::Borrar_Fila(QChar cual)
{
    if (!Avisos::Confirma_Borrado(m_var, this))
        return;
    RelojArena reloj;
    GridEX *g = grid(cual);
    const qint32 numero = g->valor(9).toInt();
    if (cual == u'S')
        Detalles::Borra_Subvencion(m_var, numero);
    else
        Detalles::Borra_Empresa(m_var, numero);
    pm_Carga_Grid(cual);
    pm_Estado_Botones(cual);
    if (g->filas() > 0)
        g->ultimaFila();
}
