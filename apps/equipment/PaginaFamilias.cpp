#include "apps/equipment/PaginaFamilias.h"
#include "apps/equipment/Avisos.h"
#include "apps/equipment/Controles.h"
#include "apps/equipment/DialogoFamilia.h"
#include "libs/common/Textos.h"
#include "libs/small/ClsXK.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/Ventanas.h"

#include <QScrollBar>
#include <QToolButton>

using ModUtil::Carga_Texto;

PaginaFamilias::PaginaFamilias(MDISoXK &mdi, const QString &nombre, const QString &lugar, int tipo,
                               const QString &tabla, QRect sitioLista)
    : PaginaXK(mdi, nombre, lugar, tipo), m_tabla(tabla)
{
    m_grid = new GridEX(this);
    m_grid->setObjectName(QStringLiteral("GridFA"));
    m_grid->setGeometry(sitioLista);
    const int y = sitioLista.bottom() + 6;
    m_botonLista[0] = Anadir_Boton_Lista(Nuevo, 9009, QStringLiteral("NUEVO"), QRect(8, y, 92, 56));
    m_botonLista[1] = Anadir_Boton_Lista(Modificar, 9005, QStringLiteral("MODIFICAR"), QRect(104, y, 92, 56));
    m_botonLista[2] = Anadir_Boton_Lista(Borrar, 9010, QStringLiteral("BORRAR"), QRect(200, y, 92, 56));
}

void PaginaFamilias::pm_Carga_Grid()
{
    const bool gestion = m_tabla == Detalles::kFamiliasGestion;
    m_grid->setBaseDatos(m_var.baseXK());
    m_grid->setOrigen(Detalles::Consulta_Familias(m_tabla, m_var.idioma()),
                      {m_var.nif(), m_var.discrimi(), m_var.gtProyecto.QXPRIDPRO});
    m_grid->Reenlazar();
    if (m_grid->columnas() < 12)
        return;
    for (int c = 1; c <= 9; ++c)
        m_grid->setColumnaVisible(c, false);
    m_grid->setColumnaVisible(12, false);
    m_grid->setTitulo(10, Carga_Texto(8));
    m_grid->setTitulo(11, Carga_Texto(gestion ? 43 : 9));
    m_grid->setAlineacion(11, Qt::AlignRight | Qt::AlignVCenter);
    m_grid->ajustarAlContenido(11);
    int resto = m_grid->anchoTwips(11);
    if (gestion && m_grid->columnas() >= 13) {
        m_grid->setTitulo(13, Carga_Texto(44));
        m_grid->setFormato(13, GridEX::Formato::Casilla);
        m_grid->ajustarAlContenido(13);
        resto += m_grid->anchoTwips(13);
    }
    const int ancho = Ventanas::Pixeles_A_Twips(m_grid->width() - m_grid->verticalScrollBar()->sizeHint().width());
    m_grid->setAnchoTwips(10, ancho - resto - 300);
}

void PaginaFamilias::pm_Estado_Botones()
{
    Controles::Estado_Lista(m_botonLista[0], m_botonLista[1], m_botonLista[2], m_grid->filas() > 0);
}

void PaginaFamilias::Boton_Click(int indice)
{
    switch (indice) {
    case Nuevo:
        Abrir_Dialogo(true);
        break;
    case Modificar:
        if (m_grid->filaActual() > 0)
            Abrir_Dialogo(false);
        break;
    case Borrar:
        if (m_grid->filaActual() > 0)
            Borrar_Familia();
        break;
    default:
        PaginaXK::Boton_Click(indice);
        break;
    }
}

void PaginaFamilias::Abrir_Dialogo(bool nueva)
{
    Detalles::Familia fila;
    if (!nueva) {
        fila.codigo = m_grid->valor(9).toString();
        fila.numero = m_grid->valor(11).toLongLong();
        fila.otra = m_grid->valor(12).toString();
        fila.anexo2 = m_grid->columnas() >= 13 && m_grid->valor(13).toBool();
    }
    std::unique_ptr<DialogoFamilia> dialogo(Dialogo(nueva ? nullptr : &fila));
    const bool escrita = dialogo->exec() == QDialog::Accepted;
    const QString codigo = dialogo->codigo();
    dialogo.reset();
    pm_Carga_Grid();
    pm_Estado_Botones();
    // The row written, or the one the dialog was opened for, is current again; else the last one.
    const int encontrada = codigo.isEmpty() ? 0 : m_grid->buscarFila(9, codigo);
    m_grid->setFilaActual(encontrada > 0 ? encontrada : m_grid->filas());
    if (escrita)
        Familias_Cambiadas();
}

void PaginaFamilias::Borrar_Familia()
{
    if (!Avisos::Confirma_Borrado(m_var, this))
        return;
    RelojArena reloj;
    ClsXK xk;
    const bool borrada = xk.pg_Borrar_Familia(m_var.baseXK(), m_var.nif(), m_var.discrimi(),
                                              m_var.gtProyecto.QXPRIDPRO, m_grid->valor(9).toString(),
                                              m_var.gtProyecto.QXPRTISB);
    pm_Carga_Grid();
    pm_Estado_Botones();
    if (m_grid->filas() > 0)
        m_grid->ultimaFila();
    if (borrada)
        Familias_Cambiadas();
}
