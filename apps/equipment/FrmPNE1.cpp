/*
 * Edits one long text, QXPRDEAD of the shared project record: the constructor loads it and
 * pm_Recoge_Datos copies it back.
 */
#include "apps/equipment/FrmPNE1.h"
#include "apps/equipment/Controles.h"
#include "apps/shared/Multilinea.h"
#include "libs/common/Textos.h"

#include <QPlainTextEdit>

namespace xk04 {

using ModUtil::Carga_Texto;

FrmPNE1::FrmPNE1(MDISoXK &mdi) : PaginaXK(mdi, QStringLiteral("FrmPNE1"), QStringLiteral("1 / 5"), 4)
{
    Controles::Etiqueta(this, QStringLiteral("Etiqueta(0)"), Carga_Texto(6), QRect(8, 70, 772, 36));
    m_dead = Multilinea::Crear(this, QStringLiteral("QXPRDEAD"), 0);
    m_dead->setGeometry(8, 110, 772, 320);
    // Anterior is left out because no page comes before this one.
    Anadir_Botones({SalirSinGrabar, Siguiente, GrabarYSalir});
    Multilinea::Poner(m_dead, m_var.gtProyecto.QXPRDEAD);
    setPrimerCampo(m_dead);
}

// This changes only the record in memory.
void FrmPNE1::pm_Recoge_Datos()
{
    m_var.gtProyecto.QXPRDEAD = Multilinea::Texto(m_dead);
}

} // namespace xk04
