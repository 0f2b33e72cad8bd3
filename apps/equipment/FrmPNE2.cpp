/*
 * Supplies what is particular to the equipment families page: the heading, the list's source and
 * position, the buttons, and the dialog for a row.
 */
#include "apps/equipment/FrmPNE2.h"
#include "apps/equipment/Controles.h"
#include "apps/equipment/FrmF1.h"
#include "libs/common/Textos.h"

namespace xk04 {

FrmPNE2::FrmPNE2(MDISoXK &mdi)
    : PaginaFamilias(mdi, QStringLiteral("FrmPNE2"), QStringLiteral("2 / 5"), 4, Detalles::kFamiliasEquipamiento,
                     QRect(8, 110, 772, 256))
{
    Controles::Etiqueta(this, QStringLiteral("Etiqueta(0)"), ModUtil::Carga_Texto(7), QRect(8, 66, 772, 40));
    Anadir_Botones({SalirSinGrabar, Siguiente, Anterior, GrabarYSalir});
}

// Each call creates a new FrmF1 with this page as its parent.
DialogoFamilia *FrmPNE2::Dialogo(const Detalles::Familia *fila, const QStringList &familias)
{
    return new FrmF1(m_var, fila, familias, this);
}

} // namespace xk04
