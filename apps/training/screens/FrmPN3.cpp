/*
 * Runs the wizard page where the user ticks education levels: eleven boxes, plus a twelfth for an
 * undefined or mixed set. The answers in m_estado give an action type, the type gives a range of
 * levels, and Aplica_Rango and then Aplica_Entidad_Especial open or close the boxes by it. From
 * there OP1_Click keeps the boxes consistent after each change. Siguiente checks, saves to
 * m_estado, works out the final type and asks the user to confirm it before moving to FrmPN4,
 * which finds the type and its description in m_estado.
 */
#include "apps/training/screens/FrmPN3.h"
#include "apps/training/screens/ReglasAccion.h"
#include "apps/training/shell/Consultas.h"
#include "apps/training/shell/MDISoKaw.h"
#include "apps/training/shell/ModNav.h"
#include "platform/ui/BarraQK2.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kw04 {

using Opciones::Fijar;

namespace {
// Index of the box that excludes the rest. Indices 0 to 10 hold levels 1 to 11, so a loop up to
// this value visits the levels alone.
constexpr int kSinDefinir = 11;
}

FrmPN3::FrmPN3(ModVarCon &estado, MDISoKaw &principal) : PantallaKW(estado, principal, QStringLiteral("FrmPN3"))
{
    auto *subtitulo = new BarraQK2(this);
    subtitulo->setObjectName(QStringLiteral("BarraQK22"));
    subtitulo->setEstilo(BarraQK2::Estilo::Claro);
    auto *niveles = new QVBoxLayout;
    niveles->setContentsMargins(16, 8, 16, 0);
    for (int i = 0; i < 12; ++i) {
        m_op[i] = new QCheckBox(this);
        m_op[i]->setObjectName(QStringLiteral("OP1(%1)").arg(i));
        auto *etiqueta = new QLabel;
        etiqueta->setObjectName(QStringLiteral("Etiqueta(%1)").arg(i + 2));
        niveles->addWidget(Opciones::Con_Etiqueta(m_op[i], etiqueta));
        connect(m_op[i], &QCheckBox::toggled, this, [this, i](bool marcado) { OP1_Click(i, marcado); });
    }
    auto *pie = new QHBoxLayout;
    pie->addStretch();
    pie->addWidget(Boton(0, 9003));
    pie->addWidget(Boton(1, 9002));
    pie->addWidget(Boton(2, 9004));
    auto *caja = new QVBoxLayout(this);
    caja->addWidget(m_titulo);
    caja->addWidget(subtitulo);
    caja->addLayout(niveles);
    caja->addStretch();
    caja->addLayout(pie);
    connect(findChild<QPushButton *>(QStringLiteral("Boton(0)")), &QPushButton::clicked, this, &FrmPN3::Anterior);
    connect(findChild<QPushButton *>(QStringLiteral("Boton(1)")), &QPushButton::clicked, this, &FrmPN3::Cancelar);
    connect(findChild<QPushButton *>(QStringLiteral("Boton(2)")), &QPushButton::clicked, this, &FrmPN3::Siguiente);

    // The handlers are already connected, so each restored tick runs OP1_Click. The range comes
    // afterwards, to close what the current type refuses, and the body's limits last, because
    // Aplica_Rango could open those boxes again.
    Restaura_Respuestas();
    m_rango = Rango_Titulaciones();
    Aplica_Rango();
    Aplica_Entidad_Especial();
    Inicializa_Pantalla();
}

QString FrmPN3::Rango_Titulaciones()
{
    m_estado.giTipoAccion = ModNav::Tipo_Accion(m_estado.respuestas);
    return ReglasAccion::Rango_Titulaciones(m_estado.giTipoAccion);
}

void FrmPN3::Aplica_Rango()
{
    const ModNav::Respuestas &r = m_estado.respuestas;
    const ReglasAccion::Rango a =
        ReglasAccion::Aplicacion(ReglasAccion::Rango_Aplicado(m_rango, r.gbOp2[4], r.gbOp2[5]));
    // Levels count from 1 and boxes from 0: a range from 5 to 7 enables boxes 4 to 6 and disables
    // the other levels.
    for (int nivel = 1; nivel <= 11; ++nivel)
        m_op[nivel - 1]->setEnabled(nivel >= a.desde && nivel <= a.hasta);
    for (int nivel = 1; nivel <= a.limpiarHasta; ++nivel)
        m_op[nivel - 1]->setChecked(false);
    // Set after the clearing above, since each box that loses its tick runs OP1_Click, which also
    // changes whether this box is enabled; the range's decision has to come last.
    if (a.limpiarSinDefinir)
        Fijar(m_op[kSinDefinir], false, a.sinDefinirHabilitado);
    else
        m_op[kSinDefinir]->setEnabled(true);
}

void FrmPN3::Aplica_Entidad_Especial()
{
    if (m_estado.gsEntidadEspecial != u"QIR")
        return;
    for (int i = 0; i < 4; ++i)
        Fijar(m_op[i], false, false);
}

void FrmPN3::Inicializa_Pantalla()
{
    m_titulo->setTitulo(Texto(201));
    findChild<BarraQK2 *>(QStringLiteral("BarraQK22"))->setTitulo(Texto(202));
    for (int i = 0; i < 12; ++i)
        findChild<QLabel *>(QStringLiteral("Etiqueta(%1)").arg(i + 2))->setText(Texto(203 + i));
}

// Levels of one group only: a level of another group, or "Sin definir", stands for a mixture.
void FrmPN3::OP1_Click(int indice, bool marcado)
{
    if (indice == kSinDefinir) {
        if (marcado) {
            for (int i = 0; i < kSinDefinir; ++i)
                Fijar(m_op[i], false, false);
        } else {
            // The levels come back through the range, not by enabling them all, so those the type
            // refuses stay closed.
            Aplica_Rango();
            Aplica_Entidad_Especial();
        }
        return;
    }
    if (marcado) {
        const int grupo = ReglasAccion::Grupo(indice + 1);
        bool mezcla = false;
        // The box just ticked is in its own group, so it takes another ticked level of a different
        // group to make a mixture. The last box then replaces the mixture, and the levels stay
        // locked until the user unticks it.
        for (int i = 0; i < kSinDefinir; ++i)
            mezcla = mezcla || (m_op[i]->isChecked() && ReglasAccion::Grupo(i + 1) != grupo);
        if (mezcla) {
            for (int i = 0; i < kSinDefinir; ++i)
                Fijar(m_op[i], false, false);
            Fijar(m_op[kSinDefinir], true, true);
            return;
        }
    }
    bool alguno = false;
    for (int i = 0; i < kSinDefinir; ++i)
        alguno = alguno || m_op[i]->isChecked();
    if (alguno)
        Fijar(m_op[kSinDefinir], false, false);
    else
        m_op[kSinDefinir]->setEnabled(true);
}

void FrmPN3::Guarda_Respuestas()
{
    for (int i = 0; i < 12; ++i)
        m_estado.respuestas.gbOp3[i] = m_op[i]->isChecked();
}

void FrmPN3::Restaura_Respuestas()
{
    const std::array<bool, 12> niveles = m_estado.respuestas.gbOp3;
    for (int i = 0; i < 12; ++i)
        m_op[i]->setChecked(niveles[i]);
}

bool FrmPN3::Valida_Pantalla()
{
    if (m_estado.respuestas.gbOp16S)
        return true;
    for (QCheckBox *op : m_op)
        if (op->isChecked())
            return true;
    Aviso(6001, 5017);
    return false;
}

bool FrmPN3::Seleccion_Accion()
{
    std::array<bool, 12> niveles{};
    for (int i = 0; i < 12; ++i)
        niveles[i] = m_op[i]->isChecked();
    const int tipo = ReglasAccion::Tipo_Confirmado(ModNav::Tipo_Accion(m_estado.respuestas), niveles);
    // Kept even if the read fails or the user declines; gsDescAccion changes only after a yes.
    m_estado.giTipoAccion = tipo;
    bool ok = false;
    const QVariantList fila = Consultas::Fila(m_estado.baseKW(),
                                              QStringLiteral("SELECT DESCCAS, DESCEUS FROM Tabla_Acciones WHERE CODACC = ?"),
                                              {tipo}, &ok);
    if (!ok) {
        Aviso(6002, 5016);
        return false;
    }
    if (fila.isEmpty()) {
        Aviso(6002, 5012);
        return false;
    }
    const QString descripcion = fila.value(m_estado.letra() == u"C" ? 0 : 1).toString();
    if (!Pregunta(5013, descripcion + Texto(5014) + u' ' + Texto(5015)))
        return false;
    m_estado.gsDescAccion = descripcion;
    return true;
}

void FrmPN3::Siguiente()
{
    if (!Valida_Pantalla())
        return;
    // Saved first, because Seleccion_Accion takes the type from the answers in m_estado. If the
    // user declines, the page stays and the answers remain saved.
    Guarda_Respuestas();
    if (!Seleccion_Accion())
        return;
    Pasar_A(QStringLiteral("FrmPN4"));
}

void FrmPN3::Anterior()
{
    Guarda_Respuestas();
    Ir_A(QStringLiteral("FrmPN2"));
}

void FrmPN3::Cancelar()
{
    Cancelar_Asistente();
}

} // namespace kw04
