/*
 * Builds a read-only summary of a project's expenses and routes its buttons. The constructor lays
 * out the boxes and wires the four type buttons. Leer_Filas has Insercion refresh the totals in
 * the shared gtProyecto and then copies them into the boxes. Boton_Click either moves to a
 * neighbouring screen or leaves the chosen type in giTipoGasto before asking Insercion for that
 * type's list, which reads the type from there.
 */
#include "apps/employment/insertion/FrmPNILI5.h"
#include "apps/employment/insertion/Insercion.h"
#include "apps/employment/shell/Cajas.h"
#include "apps/employment/shell/ModVaCo.h"
#include "libs/common/Numeros.h"
#include "libs/common/Textos.h"
#include "platform/ui/Iconos.h"
#include "platform/ui/Ventanas.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using ModUtil::Carga_Texto;

namespace zj04 {

namespace {

// Makes a locked, right-aligned amount box. The bold font is set on a copy that is then put back,
// since a widget's own font can't be changed in place.
QLineEdit *importe(QWidget *padre, const QString &nombre, bool negrita = false)
{
    auto *c = new QLineEdit(padre);
    c->setObjectName(nombre);
    Cajas::Bloqueada(c);
    c->setAlignment(Qt::AlignRight);
    c->setFixedWidth(130);
    if (negrita) {
        QFont f = c->font();
        f.setBold(true);
        c->setFont(f);
    }
    return c;
}

} // namespace

FrmPNILI5::FrmPNILI5(ModVaCo &estado, Insercion &insercion)
    : PantallaLinea(estado, QStringLiteral("FrmPNILI5"), QStringLiteral("5/6"), Carga_Texto(334)),
      m_insercion(insercion)
{
    auto *marco = new QGroupBox(this);
    auto *l = new QGridLayout(marco);
    // One row per type, with three numberings in step: for t = 0 the text is 213, the box
    // QXZJ_GASTO1 and the button Boton(3). Other screens name Boton(3) when they come back here,
    // so the object names must keep this form.
    for (int t = 0; t < 4; ++t) {
        auto *etiqueta = new QLabel(Carga_Texto(213 + t), marco);
        etiqueta->setWordWrap(true);
        m_gasto[t] = importe(marco, QStringLiteral("QXZJ_GASTO%1").arg(t + 1));
        auto *b = new QPushButton(Iconos::Icono(QStringLiteral("MODIFICAR")), QString(), marco);
        b->setObjectName(QStringLiteral("Boton(%1)").arg(t + 3));
        b->setToolTip(Carga_Texto(213 + t));
        // t is captured by value because the loop is over by the time a button is clicked.
        connect(b, &QPushButton::clicked, this, [this, t] { Boton_Click(t + 3); });
        l->addWidget(etiqueta, t, 0, 1, 3);
        l->addWidget(m_gasto[t], t, 3);
        l->addWidget(b, t, 4);
    }
    auto *raya = new QFrame(marco);
    raya->setFrameShape(QFrame::HLine);
    l->addWidget(raya, 4, 0, 1, 5);
    l->addWidget(new QLabel(Carga_Texto(217).toUpper(), marco), 5, 2, Qt::AlignRight);
    m_total = importe(marco, QStringLiteral("QXZJ_IMPPRE"), true);
    l->addWidget(m_total, 5, 3);
    auto *raya2 = new QFrame(marco);
    raya2->setFrameShape(QFrame::HLine);
    l->addWidget(raya2, 6, 0, 1, 5);
    auto *validaciones = new QLabel(QStringLiteral("<u>%1</u>").arg(Carga_Texto(218)), marco);
    l->addWidget(validaciones, 7, 0);
    auto *figuras = new QGridLayout;
    m_validacion1 = importe(marco, QStringLiteral("VALIDACION1"));
    m_validacion2 = importe(marco, QStringLiteral("VALIDACION2"));
    figuras->addWidget(new QLabel(Carga_Texto(219), marco), 0, 0, Qt::AlignCenter);
    figuras->addWidget(new QLabel(Carga_Texto(220), marco), 0, 2, Qt::AlignCenter);
    figuras->addWidget(m_validacion1, 1, 0);
    figuras->addWidget(new QLabel(QStringLiteral("<="), marco), 1, 1);
    figuras->addWidget(m_validacion2, 1, 2);
    l->addLayout(figuras, 8, 0, 1, 5, Qt::AlignLeft);
    l->setColumnStretch(0, 1);
    // The empty row 9 takes the spare height, keeping the rows above together.
    l->setRowStretch(9, 1);
    m_cuerpo->addWidget(marco, 1);

    Anadir_Pasos(9003, 9004);
}

// The totals as the stored lines give them now, also after a list of lines another copy of the
// program changed meanwhile.
void FrmPNILI5::Leer_Filas()
{
    // Must come first: it renews gtProyecto, from which the amounts below are copied.
    m_insercion.Leer_Totales();
    const T_clsIL &p = m_estado.gtProyecto;
    const double gastos[4] = {p.QXZJ_GASTO1, p.QXZJ_GASTO2, p.QXZJ_GASTO3, p.QXZJ_GASTO4};
    for (int t = 0; t < 4; ++t)
        m_gasto[t]->setText(Cajas::Texto_Importe(gastos[t], true));
    m_total->setText(Cajas::Texto_Importe(p.QXZJ_IMPPRE, true));
    // Shown only: the rule itself belongs to the final validation.
    const double g1 = Numeros::Redondea(p.QXZJ_GASTO1), g2 = Numeros::Redondea(p.QXZJ_GASTO2),
                 g3 = Numeros::Redondea(p.QXZJ_GASTO3);
    // Each expense is rounded before it is added. With expenses of 1000, 150 and 40 the boxes show
    // 190 and 200, so the rule holds.
    m_validacion1->setText(Cajas::Texto_Importe(g2 + g3, true));
    m_validacion2->setText(Cajas::Texto_Importe(g1 * 20 / 100, true));
}

void FrmPNILI5::Boton_Click(int indice)
{
    RelojArena reloj;
    switch (indice) {
    case 0:
        m_insercion.Ir(QStringLiteral("FrmPNILI6"), QStringLiteral("GridIN"), this);
        break;
    case 1:
        m_insercion.Salir_Si_Acepta(this, 191);
        break;
    case 2:
        m_insercion.Ir(QStringLiteral("FrmPNILI4"), QStringLiteral("QXZJ_COLEC"), this);
        break;
    case 3:
    case 4:
    case 5:
    case 6:
        // Buttons 3 to 6 become types 1 to 4, so button 5 gives type 3. It is set before
        // Lista_Gastos because the list takes both its title and its query from it.
        m_estado.giTipoGasto = indice - 2;
        m_insercion.Lista_Gastos(this);
        break;
    default:
        break;
    }
}

} // namespace zj04
