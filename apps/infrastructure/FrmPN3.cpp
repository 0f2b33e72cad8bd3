/*
 * Shows and edits the jobs, bonus, end quarter and financing of m_estado.gtProyecto. Activar fills
 * the controls from it, and pm_Recoge_Datos copies them back before Siguiente or Anterior changes
 * page. The totals have two sources: Lee_Totales_Hechos reads the maximum and the items' total
 * from the database, while the financing total and its percentages are worked out from the boxes.
 * The financing total must be refreshed before the percentages, which divide by the figure it
 * shows.
 */
#include "apps/infrastructure/FrmPN3.h"
#include "apps/infrastructure/Controles.h"
#include "apps/infrastructure/FlujoProyecto.h"
#include "apps/infrastructure/ModFunci.h"
#include "apps/infrastructure/ModVarCon.h"
#include "libs/common/ModCad.h"
#include "libs/common/Textos.h"
#include "platform/db/LockWait.h"
#include "platform/db/OneRead.h"
#include "platform/ui/Campos.h"
#include "platform/ui/Foco.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

using ModUtil::Carga_Texto;

namespace jz04 {

namespace {

// The six counts: disabled workers, direct and indirect jobs, men and women.
qint32 T_clsJZ::*const kCantidades[6] = {&T_clsJZ::QXPREDIS_H, &T_clsJZ::QXPREDIS_M, &T_clsJZ::QXPRPDIR_H,
                                         &T_clsJZ::QXPRPDIR_M, &T_clsJZ::QXPRPIND_H, &T_clsJZ::QXPRPIND_M};
// Same order as kCantidades: box i takes its object name from here and its value from the field at
// i there. Reordering one table alone would put a count in the wrong box.
const char *const kNombresCantidad[6] = {"QXPREDIS_H", "QXPREDIS_M", "QXPRPDIR_H",
                                         "QXPRPDIR_M", "QXPRPIND_H", "QXPRPIND_M"};
// These three tables share one order, which is also that of m_importe and m_porcentaje. The
// percentage boxes take their names from kNombresImporte with _POR added.
double T_clsJZ::*const kImportes[3] = {&T_clsJZ::QXPRFINAN_MUNI, &T_clsJZ::QXPRFINAN_ORB, &T_clsJZ::QXPRFINAN_OTROS};
double T_clsJZ::*const kPorcentajes[3] = {&T_clsJZ::QXPRFINAN_MUNI_POR, &T_clsJZ::QXPRFINAN_ORB_POR,
                                          &T_clsJZ::QXPRFINAN_OTROS_POR};
const char *const kNombresImporte[3] = {"QXPRFINAN_MUNI", "QXPRFINAN_ORB", "QXPRFINAN_OTROS"};

// Answers the same label so that calls can be nested, as in Rojo(Negrita(Etiqueta(...))). The
// palette is changed on a copy and has to be set back to take effect.
QLabel *Rojo(QLabel *l)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::red);
    l->setPalette(p);
    return l;
}

QLabel *Negrita(QLabel *l)
{
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

} // namespace

FrmPN3::FrmPN3(FlujoProyecto &flujo) : PaginaJZ(flujo, QStringLiteral("FrmPN3"), QStringLiteral("3 / 5"), 401)
{
    pm_Carga_Textos();
}

void FrmPN3::pm_Carga_Textos()
{
    using Controles::Etiqueta;
    Etiqueta(this, QStringLiteral("1.-"), QRect(8, 62, 24, 18));
    Negrita(Etiqueta(this, Carga_Texto(5227), QRect(34, 62, 740, 18)));
    Etiqueta(this, Carga_Texto(402), QRect(34, 80, 740, 18));

    auto *discapacitados = new QGroupBox(Carga_Texto(403), this);
    discapacitados->setGeometry(34, 100, 250, 84);
    auto *puestos = new QGroupBox(Carga_Texto(404), this);
    puestos->setGeometry(300, 100, 330, 84);
    Etiqueta(puestos, Carga_Texto(407), QRect(120, 18, 90, 16));
    Etiqueta(puestos, Carga_Texto(408), QRect(216, 18, 90, 16));
    for (int fila = 0; fila < 2; ++fila) {
        Etiqueta(discapacitados, Carga_Texto(405 + fila), QRect(10, 28 + 26 * fila, 100, 22));
        Etiqueta(puestos, Carga_Texto(405 + fila), QRect(10, 36 + 24 * fila, 100, 22));
    }
    // Positions within each box's own group: the first two belong to the disabled workers, the
    // other four to the jobs, with the direct ones at x = 120 and the indirect ones at x = 216.
    // Their heights follow the label rows above, for example 36 + 24 = 60 for the second row of
    // jobs.
    const QRect sitios[6] = {{120, 28, 60, 22}, {120, 54, 60, 22}, {120, 36, 60, 22},
                             {120, 60, 60, 22}, {216, 36, 60, 22}, {216, 60, 60, 22}};
    for (int i = 0; i < 6; ++i) {
        QWidget *marco = i < 2 ? static_cast<QWidget *>(discapacitados) : puestos;
        m_cantidad[i] = Controles::Caja(marco, QLatin1String(kNombresCantidad[i]), 0, sitios[i], Qt::AlignRight, true);
        Controles::Cantidad(m_cantidad[i], 4);
    }
    // The jobs' table read row by row: men's direct and indirect jobs, then women's.
    Foco::Orden({m_cantidad[0], m_cantidad[1], m_cantidad[2], m_cantidad[4], m_cantidad[3], m_cantidad[5]});

    Etiqueta(this, QStringLiteral("2.-"), QRect(8, 184, 24, 18));
    Etiqueta(this, Carga_Texto(5206), QRect(34, 184, 740, 58));
    m_boni = new QCheckBox(this);
    m_boni->setObjectName(QStringLiteral("QXPRBONI"));
    m_boni->setGeometry(34, 248, 20, 20);
    Etiqueta(this, Carga_Texto(5207), QRect(58, 244, 716, 32));

    Etiqueta(this, QStringLiteral("3.-"), QRect(8, 280, 24, 22));
    Etiqueta(this, Carga_Texto(411), QRect(34, 280, 520, 22));
    m_trimestre = new QComboBox(this);
    m_trimestre->setObjectName(QStringLiteral("QXPRFFIN"));
    m_trimestre->setGeometry(560, 280, 200, 22);
    Campos::Resaltar(m_trimestre);

    Etiqueta(this, QStringLiteral("4.-"), QRect(8, 306, 24, 18));
    Etiqueta(this, Carga_Texto(412), QRect(34, 306, 560, 18));
    // The computed totals take the room of the largest sums of nine-digit amounts.
    Etiqueta(this, Carga_Texto(319), QRect(610, 324, 162, 30));
    for (int i = 0; i < 3; ++i) {
        // Rows start at 326, 356 and 386, with the boxes 4 pixels lower. The middle row's boxes
        // thus stand at 360, level with the "<=" sign and the maximum placed after the loop.
        const int y = 326 + 30 * i;
        Etiqueta(this, Carga_Texto(413 + i), QRect(34, y, 360, 30));
        m_importe[i] = Controles::Caja(this, QLatin1String(kNombresImporte[i]), 0, QRect(398, y + 4, 110, 22),
                                       Qt::AlignRight, true);
        Controles::Importe(m_importe[i]);
        Campos::Al_Dejar(m_importe[i], [this, i] { Importe_Dejado(m_importe[i]); });
        m_porcentaje[i] = Controles::Caja_Bloqueada(this, QLatin1String(kNombresImporte[i]) + QStringLiteral("_POR"),
                                                    QRect(512, y + 4, 56, 22));
        Etiqueta(this, QStringLiteral("%"), QRect(572, y + 4, 14, 22));
    }
    Etiqueta(this, QStringLiteral("<="), QRect(588, 360, 20, 22));
    m_maximo = Controles::Caja_Bloqueada(this, QStringLiteral("txtImporteValidacion"), QRect(610, 360, 162, 22), true);

    Rojo(Negrita(Etiqueta(this, QStringLiteral("*"), QRect(8, 418, 20, 22))));
    Negrita(Etiqueta(this, Carga_Texto(416), QRect(34, 418, 300, 22)));
    // The financing total and the items' total face each other here for the user to compare. No
    // code of this page compares them, so differing totals do not stop pm_Recoge_Datos or the
    // buttons.
    m_financiacion =
        Controles::Caja_Bloqueada(this, QStringLiteral("txtImporteFinanciacion"), QRect(340, 418, 168, 22), true);
    Etiqueta(this, QStringLiteral("="), QRect(512, 418, 14, 22));
    m_totalHS = Controles::Caja_Bloqueada(this, QStringLiteral("QXPRIMPHS"), QRect(528, 418, 162, 22), true);
    Etiqueta(this, QStringLiteral("(C)"), QRect(694, 418, 40, 22));
    Rojo(Negrita(Etiqueta(this, QStringLiteral("*"), QRect(8, 442, 20, 22))));
    Rojo(Etiqueta(this, Carga_Texto(418), QRect(34, 442, 740, 22)));

    Boton(2, 9003, QRect(8, 466, 130, 32));
    Boton(0, 9011, QRect(508, 466, 130, 32));
    Boton(1, 9004, QRect(646, 466, 130, 32));
}

void FrmPN3::pm_Carga_Trimestres()
{
    // Cleared first because the list is filled at every activation. The blank entry is index 0 and
    // texts 320 to 325 are 1 to 6; pm_Recoge_Datos stores that index, so text 322 is stored as "3"
    // and the order must not change.
    m_trimestre->clear();
    m_trimestre->addItem(QStringLiteral(" "));
    for (int texto = 320; texto <= 325; ++texto)
        m_trimestre->addItem(Carga_Texto(texto));
}

void FrmPN3::Activar()
{
    // Lets pending events, such as painting the page, run before the database reads keep the
    // thread busy.
    QCoreApplication::processEvents();
    pm_Carga_Datos();
}

void FrmPN3::pm_Carga_Datos()
{
    const T_clsJZ &p = m_estado.gtProyecto;
    Mostrar_Proyecto();
    for (int i = 0; i < 6; ++i)
        m_cantidad[i]->setText(QString::number(p.*kCantidades[i]));
    m_boni->setChecked(p.QXPRBONI);
    pm_Carga_Trimestres();
    // An empty or unreadable value gives 0, the blank entry, and so does one beyond the list: with
    // seven entries, "6" is the last one accepted.
    const int trimestre = p.QXPRFFIN.toInt();
    m_trimestre->setCurrentIndex(trimestre >= 0 && trimestre < m_trimestre->count() ? trimestre : 0);
    for (int i = 0; i < 3; ++i) {
        m_importe[i]->setText(Controles::Dos_Decimales(p.*kImportes[i]));
        // Percentages are shown as the project holds them; they are worked out again only when an
        // amount box is left.
        m_porcentaje[i]->setText(Controles::Dos_Decimales(p.*kPorcentajes[i]));
    }
    pm_Calcula_Totales();
}

// Only the figures taken from the stored items are read again. The boxes are not reloaded, so
// anything typed and not yet collected is kept.
void FrmPN3::Reaparecer()
{
    // Only while the project is still stored: of one another copy deleted meanwhile, the project
    // list (told once).
    m_estado.gcRegistro.Lee_Junto(this, [this] { Lee_Totales_Hechos(); });
}

void FrmPN3::pm_Calcula_Totales()
{
    Lee_Totales_Hechos();
    // Needs no database, so it runs even when the read above gave up early.
    pm_Calcula_Financiacion();
}

void FrmPN3::Lee_Totales_Hechos()
{
    const T_clsJZ p = m_estado.Con_Sus_Filas();
    // The maximum and the items' total as the stored items give them now, whoever changed them,
    // read together. What could not be read shows none; where the user chose not to wait for the
    // file, the page shows what it showed.
    const db::OneRead una(m_estado.baseJZ());
    const std::optional<qint64> maximo =
        ModFunci::Importe_Maximo(m_estado.baseJZ(), m_estado.nif(), m_estado.discrimi(), p.QXPRSUBTIPO, p.QXPRIDPRO);
    const bool importe = m_estado.Releer_Importe();
    // When the user declined the wait, one failed read is enough to leave both boxes alone. After
    // any other failure, only the box whose figure is missing is emptied.
    if ((!maximo || !importe) && db::LockWait::declined())
        return;
    m_maximo->setText(maximo ? Controles::Importe_Agrupado(double(*maximo)) : QString());
    // Taken from gtProyecto and not from p, which was copied before Releer_Importe ran.
    m_totalHS->setText(importe ? Controles::Importe_Agrupado(m_estado.gtProyecto.QXPRIMPHS) : QString());
}

void FrmPN3::pm_Calcula_Financiacion()
{
    double total = 0;
    for (QLineEdit *c : m_importe)
        total += Controles::Valor(c->text());
    m_financiacion->setText(Controles::Importe_Agrupado(total));
}

// The order matters: the amount is rewritten first, the total adds the rewritten texts, and the
// shares divide by that total.
void FrmPN3::Importe_Dejado(QLineEdit *caja)
{
    caja->setText(Controles::Importe_Dejado(caja->text()));
    pm_Calcula_Financiacion();
    pm_Calcula_Porcentajes();
}

void FrmPN3::pm_Calcula_Porcentajes()
{
    // The shares of the financing total as shown; with no financing at all every share is 0.
    const double total = Controles::Valor(m_financiacion->text());
    // Each share depends only on its own amount and the total, so the order of the rows does not
    // affect the result. Amounts of 1000, 500 and 500 give a total of 2000 and shares of 50, 25
    // and 25.
    for (int i : {1, 0, 2}) {
        const double parte = total == 0 ? 0.0 : Controles::Valor(m_importe[i]->text()) / total * 100.0;
        m_porcentaje[i]->setText(Controles::Dos_Decimales(parte));
    }
}

void FrmPN3::pm_Recoge_Datos()
{
    T_clsJZ &p = m_estado.gtProyecto;
    // A count that is empty or cannot be read as a number is stored as 0.
    for (int i = 0; i < 6; ++i)
        p.*kCantidades[i] = ModCad::Quita_Puntos(m_cantidad[i]->text()).toInt();
    p.QXPRBONI = m_boni->isChecked();
    // A combo with no entries has index -1, which is stored as "0", the same as the blank entry.
    p.QXPRFFIN = QString::number(std::max(0, m_trimestre->currentIndex()));
    for (int i = 0; i < 3; ++i) {
        // The amount gets the same treatment as when its box is left, so one still being edited is
        // collected in the same form.
        p.*kImportes[i] = Controles::Valor(Controles::Importe_Dejado(m_importe[i]->text()));
        p.*kPorcentajes[i] = Controles::Valor(m_porcentaje[i]->text());
    }
}

void FrmPN3::Pulsar_Boton(int i)
{
    switch (i) {
    case 0:
        // Leaves without collecting, so what was typed since the last collection does not reach
        // gtProyecto.
        Salir_Sin_Grabar();
        break;
    case 1:
        // Collected before moving on because the pages work on the shared gtProyecto. The name
        // given to Ir is that of a control on the target page, here the epigraph box of page 4.
        pm_Recoge_Datos();
        m_flujo.Ir(4, QStringLiteral("QXPREPIGRAFE"));
        break;
    case 2:
        pm_Recoge_Datos();
        m_flujo.Ir(2, QStringLiteral("GridSO"));
        break;
    default:
        break;
    }
}

} // namespace jz04
