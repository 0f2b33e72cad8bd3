/*
 * Edits a two-year table of incomes and expenses and shows the deficit and surplus worked out from
 * them. The constructor builds the boxes and fills them from m_var.gtProyecto,
 * pm_Calcula_Resultado rewrites the two computed rows, and pm_Recoge_Datos copies every box back
 * into the record. The same order of rows and years is repeated in each of these tables, so a
 * change to one must be made in all. Validation is left to Validacion::Gestion.
 */
#include "apps/equipment/FrmPNG2.h"
#include "apps/equipment/Calculos.h"
#include "apps/equipment/Controles.h"
#include "apps/shared/CajaModCad.h"
#include "libs/common/Numeros.h"
#include "libs/common/Textos.h"
#include "platform/ui/CajaCifra.h"

#include <QCheckBox>
#include <QLineEdit>

namespace xk04 {

using ModUtil::Carga_Texto;

FrmPNG2::FrmPNG2(MDISoXK &mdi) : PaginaXK(mdi, QStringLiteral("FrmPNG2"), QStringLiteral("2 / 2"), 5)
{
    Controles::Etiqueta(this, QStringLiteral("Etiqueta(0)"), Carga_Texto(45), QRect(8, 66, 772, 22), true);
    Controles::Etiqueta(this, QStringLiteral("Etiqueta(1)"), Carga_Texto(46), QRect(200, 92, 150, 22));
    Controles::Etiqueta(this, QStringLiteral("Etiqueta(2)"), Carga_Texto(47), QRect(380, 92, 150, 22));
    Controles::Etiqueta(this, QStringLiteral("Etiqueta(3)"), Carga_Texto(48), QRect(200, 112, 580, 22));
    // Rows: incomes, expenses (typed), deficit, surplus (computed); a column per year.
    const char *nombres[4][2] = {{"QXPRINAN", "QXPRINAC"}, {"QXPRGAAN", "QXPRGAAC"},
                                 {"QXPRDEAN", "QXPRDEAC"}, {"QXPRSUAN", "QXPRSUAC"}};
    // Indexed as [row][year], in step with nombres above and valores below. For example f = 1, a =
    // 1 is m_gastos[1], named QXPRGAAC and placed at x = 380, y = 172.
    QLineEdit **filas[4] = {m_ingresos, m_gastos, m_deficit, m_superavit};
    for (int f = 0; f < 4; ++f) {
        const int y = 140 + 32 * f;
        Controles::Etiqueta(this, QStringLiteral("Etiqueta(%1)").arg(4 + f), Carga_Texto(49 + f), QRect(8, y + 2, 180, 22));
        for (int a = 0; a < 2; ++a) {
            const QString nombre = QString::fromLatin1(nombres[f][a]);
            const QRect sitio(200 + 180 * a, y, 130, 26);
            // Just the first two rows take typing, and their boxes carry the callback that
            // recalculates; the other two are written by code.
            if (f < 2) {
                filas[f][a] = Controles::Caja(this, nombre, sitio);
                CajaModCad::Instalar(filas[f][a], {9, true, true, [this] { pm_Calcula_Resultado(); }});
            } else {
                filas[f][a] = Controles::Calculada(this, nombre, sitio);
            }
            Controles::Etiqueta(this, QStringLiteral("Euro(%1)").arg(2 * f + a), QStringLiteral("€"),
                                QRect(sitio.right() + 4, y + 2, 16, 22));
        }
    }
    Controles::Etiqueta(this, QStringLiteral("Etiqueta(8)"), Carga_Texto(39), QRect(8, 274, 772, 22), true);
    Controles::Etiqueta(this, QStringLiteral("Etiqueta(9)"), Carga_Texto(53), QRect(8, 296, 772, 50));
    Controles::Etiqueta(this, QStringLiteral("Etiqueta(10)"), Carga_Texto(54), QRect(8, 348, 772, 36));
    Controles::Etiqueta(this, QStringLiteral("Etiqueta(11)"), Carga_Texto(60), QRect(8, 404, 772, 22), true);
    // The document flags go through the page unchanged.
    m_doRc = new QCheckBox(this);
    m_doRc->setObjectName(QStringLiteral("QXPRDORC"));
    m_doRc->setVisible(false);
    m_doPg = new QCheckBox(this);
    m_doPg->setObjectName(QStringLiteral("QXPRDOPG"));
    m_doPg->setVisible(false);
    Anadir_Botones({SalirSinGrabar, Anterior, GrabarYSalir, Validar});
    setPrimerCampo(m_ingresos[0]);

    const T_clsXK &p = m_var.gtProyecto;
    const double valores[4][2] = {{p.QXPRINAN, p.QXPRINAC}, {p.QXPRGAAN, p.QXPRGAAC},
                                  {p.QXPRDEAN, p.QXPRDEAC}, {p.QXPRSUAN, p.QXPRSUAC}};
    // Deficit and surplus are loaded from the record like the typed rows, not worked out in this
    // loop.
    for (int f = 0; f < 4; ++f)
        for (int a = 0; a < 2; ++a)
            filas[f][a]->setText(CajaCifra::Texto(valores[f][a]));
    m_doRc->setChecked(p.QXPRDORC);
    m_doPg->setChecked(p.QXPRDOPG);
}

void FrmPNG2::pm_Calcula_Resultado()
{
    // The years are independent. An empty box is first filled with a formatted zero, so with
    // incomes blank and expenses 500 the calculation reads 0 and 500, and the user sees the zero
    // in the box.
    for (int a = 0; a < 2; ++a) {
        for (QLineEdit *c : {m_ingresos[a], m_gastos[a]}) {
            if (c->text().isEmpty())
                c->setText(Numeros::Formato_Importe(0.0));
        }
        const Calculos::Resultado r =
            Calculos::Calcula_Resultado(Calculos::Leer(m_ingresos[a]->text()), Calculos::Leer(m_gastos[a]->text()));
        // The results arrive as text ready to show; pm_Recoge_Datos later turns that text back
        // into numbers.
        m_deficit[a]->setText(r.deficit);
        m_superavit[a]->setText(r.superavit);
    }
}

void FrmPNG2::pm_Recoge_Datos()
{
    T_clsXK &p = m_var.gtProyecto;
    // Pointers into the working record, laid out like filas, so that one loop can write all eight
    // amounts. Deficit and surplus are taken from their boxes as they stand, without
    // recalculating. This changes the record in memory; nothing is stored here.
    double *campos[4][2] = {{&p.QXPRINAN, &p.QXPRINAC}, {&p.QXPRGAAN, &p.QXPRGAAC},
                            {&p.QXPRDEAN, &p.QXPRDEAC}, {&p.QXPRSUAN, &p.QXPRSUAC}};
    QLineEdit **filas[4] = {m_ingresos, m_gastos, m_deficit, m_superavit};
    for (int f = 0; f < 4; ++f)
        for (int a = 0; a < 2; ++a)
            *campos[f][a] = Calculos::Leer(filas[f][a]->text());
    p.QXPRDORC = m_doRc->isChecked();
    p.QXPRDOPG = m_doPg->isChecked();
}

std::optional<Validacion::Fallo> FrmPNG2::fmb_Valida_Proyecto(const T_clsXK &p)
{
    // Judges the record passed in, not the text now in the boxes.
    return Validacion::Gestion(p);
}

} // namespace xk04
