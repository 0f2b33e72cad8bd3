#include "apps/equipment/PaginaFamilias.h"
#include "apps/equipment/DialogoFamilia.h"
#include "apps/equipment/Detalles.h"
#include "apps/equipment/ModVarCon.h"
#include "libs/common/Textos.h"
#include "libs/small/ClsXK.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/Ventanas.h"

#include <QScrollBar>

namespace xk04 {

using ModUtil::Carga_Texto;

PaginaFamilias::PaginaFamilias(MDISoXK &mdi, const QString &nombre, const QString &lugar, int tipo,
                               const QString &tabla, QRect sitioLista)
    : PaginaXK(mdi, nombre, lugar, tipo), m_tabla(tabla)
{
    m_grid = new GridEX(this);
    m_grid->setObjectName(QStringLiteral("GridFA"));
    m_grid->setGeometry(sitioLista);
    setPrimerCampo(m_grid);
    // A row's dialog offers the families read with it, in the one read that finds it stored.
    Anadir_Lista(m_grid, 4, QPoint(8, sitioLista.bottom() + 6), false, [this] { pm_Carga_Grid(); },
                 [this](bool nueva) { Abrir_Dialogo(nueva); }, [this] { Borrar_Familia(); },
                 [this] { return Lee_Familias(false); });
}

void PaginaFamilias::pm_Carga_Grid()
{
    const bool gestion = m_tabla == Detalles::kFamiliasGestion;
    m_grid->setBaseDatos(m_var.baseXK());
    m_grid->setOrigen(Detalles::Consulta_Familias(m_tabla, m_var.idioma()),
                      {m_var.nif(), m_var.discrimi(), m_var.Con_Sus_Filas().QXPRIDPRO});
    m_grid->Reenlazar();
    Estado_Listas();
    if (!m_grid->leida())
        return;
    for (int c = 1; c <= 9; ++c)
        m_grid->setColumnaVisible(c, false);
    m_grid->setColumnaVisible(12, false);
    m_grid->setTitulo(10, Carga_Texto(8));
    m_grid->setTitulo(11, Carga_Texto(gestion ? 43 : 9));
    m_grid->setFormato(11, GridEX::Formato::Entero);
    m_grid->ajustarAlContenido(11);
    int resto = m_grid->anchoTwips(11);
    if (gestion) {
        m_grid->setTitulo(13, Carga_Texto(44));
        m_grid->setFormato(13, GridEX::Formato::Casilla);
        m_grid->ajustarAlContenido(13);
        resto += m_grid->anchoTwips(13);
    }
    const int ancho = Ventanas::Pixeles_A_Twips(m_grid->width() - m_grid->verticalScrollBar()->sizeHint().width());
    m_grid->setAnchoTwips(10, ancho - resto - 300);
}

bool PaginaFamilias::Lee_Familias(bool nueva)
{
    m_familias = Detalles::Familias_Disponibles(m_var, m_tabla, nueva ? QString() : m_grid->valor(9).toString());
    return m_familias.has_value();
}

void PaginaFamilias::Abrir_Dialogo(bool nueva)
{
    // Families that could not be read were told; the user stays on the page.
    if (nueva && !Lee_Familias(true))
        return;
    Detalles::Familia fila;
    if (!nueva) {
        fila.codigo = m_grid->valor(9).toString();
        fila.numero = m_grid->valor(11).toLongLong();
        fila.otra = m_grid->valor(12).toString();
        fila.anexo2 = m_tabla == Detalles::kFamiliasGestion && m_grid->valor(13).toBool();
        fila.identidad = m_grid->identidad(m_grid->filaActual());
    }
    std::unique_ptr<DialogoFamilia> dialogo(Dialogo(nueva ? nullptr : &fila, *m_familias));
    dialogo->Mostrar();
    const QString codigo = dialogo->codigo();
    dialogo.reset();
    Relee_Lista(m_grid, codigo);
}

void PaginaFamilias::Borrar_Familia()
{
    RelojArena reloj;
    const QString familia = m_grid->valor(9).toString();
    const db::Identity identidad = m_grid->identidad(m_grid->filaActual());
    // Deleted only while it is the row the list shows: a family another copy of the program
    // deleted meanwhile, or deleted and stored again, is told, nothing is deleted and the list
    // shows what is stored; a project it deleted, the project list.
    m_var.En_Una_Accion([&] {
        return ClsXK().pg_Borrar_Familia(m_var.baseXK(), m_var.gtProyecto, familia, m_var.gtProyecto.QXPRTISB,
                                         identidad);
    }, this, Detalles::Fila(m_var, m_tabla, QStringLiteral("QXPRIDFA"), familia, identidad),
       AccionUsuario::Aviso::Borrar);
    Relee_Lista(m_grid);
}

} // namespace xk04
