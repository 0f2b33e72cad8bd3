/*
 * Builds the course totals page on top of PaginaFamilias, adding three computed boxes and the
 * dialog for one family. The constructor creates the boxes, hands them to the base through
 * setCajasTotales and then fills them with Muestra_Totales. Nothing is summed here: the figures
 * are read from m_var.gtProyecto.
 */
#include "apps/equipment/FrmPNG1.h"
#include "apps/equipment/Controles.h"
#include "apps/equipment/FrmF2.h"
#include "libs/common/Textos.h"
#include "platform/ui/CajaCifra.h"

#include <QLineEdit>
#include <QToolButton>

namespace xk04 {

using ModUtil::Carga_Texto;

FrmPNG1::FrmPNG1(MDISoXK &mdi)
    : PaginaFamilias(mdi, QStringLiteral("FrmPNG1"), QStringLiteral("1 / 2"), 5, Detalles::kFamiliasGestion,
                     QRect(8, 110, 772, 200))
{
    Controles::Etiqueta(this, QStringLiteral("Etiqueta(0)"), Carga_Texto(42), QRect(8, 66, 772, 40));
    const char *totales[3] = {"QXPRTOCU", "QXPRTCA2", "QXPRPORC"};
    // Row i uses text 55 + i and sits 36 pixels below the previous one, so i = 2 gives
    // Etiqueta(3), text 57 and a box at y = 390.
    for (int i = 0; i < 3; ++i) {
        Controles::Etiqueta(this, QStringLiteral("Etiqueta(%1)").arg(1 + i), Carga_Texto(55 + i),
                            QRect(300, 320 + 36 * i, 344, 22));
        m_total[i] = Controles::Calculada(this, QString::fromLatin1(totales[i]), QRect(650, 318 + 36 * i, 130, 26), true);
    }
    setCajasTotales({m_total[0], m_total[1], m_total[2]});
    Anadir_Botones({SalirSinGrabar, Siguiente, Anterior, GrabarYSalir});
    // The first page of its path has nothing before it.
    findChild<QToolButton *>(QStringLiteral("Boton(2)"))->setVisible(false);
    // The totals of the working record until the list, then the totals beside it, are read as
    // stored (Lee_Guardado).
    Muestra_Totales();
}

DialogoFamilia *FrmPNG1::Dialogo(const Detalles::Familia *fila, const QStringList &familias)
{
    return new FrmF2(m_var, fila, familias, this);
}

// Needs the three boxes to exist, so the constructor calls it after the loop that creates them.
void FrmPNG1::Muestra_Totales()
{
    const T_clsXK &p = m_var.gtProyecto;
    m_total[0]->setText(CajaCifra::Texto(p.QXPRTOCU));
    m_total[1]->setText(CajaCifra::Texto(p.QXPRTCA2));
    m_total[2]->setText(CajaCifra::Texto(p.QXPRPORC));
}

} // namespace xk04
