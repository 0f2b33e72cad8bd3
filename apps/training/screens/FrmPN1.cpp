/*
 * Builds the first wizard screen and keeps its tick boxes and course kinds consistent as they
 * change. Toggled signals feed click rules that enable, disable or clear the other controls, with
 * Inicializa_Opciones as the state to fall back on. Restaura_Respuestas puts the shared answers on
 * the controls; Siguiente stores them back once Valida_Pantalla agrees, and FrmPN2 reads them
 * next. The signals must be connected before restoring, because the restore counts on the same
 * rules running.
 */
#include "apps/training/screens/FrmPN1.h"
#include "apps/training/shell/MDISoKaw.h"
#include "apps/training/shell/ModNav.h"
#include "platform/ui/BarraQK2.h"
#include "platform/ui/Foco.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kw04 {

using Opciones::Fijar;

FrmPN1::FrmPN1(ModVarCon &estado, MDISoKaw &principal) : PantallaKW(estado, principal, QStringLiteral("FrmPN1"))
{
    // Labels of the statements: V1_1 2, the course kinds 3 to 5, V1_2 to V1_7 6 to 11.
    m_pregunta = new BarraQK2(this);
    m_pregunta->setObjectName(QStringLiteral("BarraQK22"));
    m_pregunta->setEstilo(BarraQK2::Estilo::Claro);
    for (int i = 1; i <= 7; ++i) {
        m_v[i] = new QCheckBox(this);
        m_v[i]->setObjectName(QStringLiteral("V1_%1").arg(i));
    }
    m_tipos = new QButtonGroup(this);
    m_marco = new QGroupBox(this);
    m_marco->setObjectName(QStringLiteral("M1_1"));
    m_marco->setFlat(true);
    auto *tipos = new QVBoxLayout(m_marco);
    tipos->setContentsMargins(28, 0, 0, 0);
    for (int i = 0; i < 3; ++i) {
        m_op[i] = new QRadioButton(m_marco);
        m_op[i]->setObjectName(QStringLiteral("OP1(%1)").arg(i));
        m_op[i]->setEnabled(false);
        m_tipos->addButton(m_op[i], i);
        tipos->addWidget(Opciones::Con_Etiqueta(m_op[i], Etiqueta(3 + i)));
    }
    m_marco->setEnabled(false);
    auto *situacion = new QGroupBox(QStringLiteral("Situación de la acción"), this);
    situacion->setObjectName(QStringLiteral("Frame2"));
    auto *caja7 = new QVBoxLayout(situacion);
    caja7->addWidget(Opciones::Con_Etiqueta(m_v[7], Etiqueta(11)));
    m_v[3]->setEnabled(false);
    m_v[7]->setEnabled(false);

    auto *pie = new QHBoxLayout;
    pie->addStretch();
    pie->addWidget(Boton(0, 9002));
    pie->addWidget(Boton(1, 9004));

    auto *caja = new QVBoxLayout(this);
    caja->addWidget(m_titulo);
    caja->addWidget(m_pregunta);
    auto *cuerpo = new QVBoxLayout;
    cuerpo->setContentsMargins(16, 8, 16, 0);
    cuerpo->addWidget(Opciones::Con_Etiqueta(m_v[1], Etiqueta(2)));
    cuerpo->addWidget(m_marco);
    for (int i = 2; i <= 6; ++i)
        cuerpo->addWidget(Opciones::Con_Etiqueta(m_v[i], Etiqueta(4 + i)));
    cuerpo->addWidget(situacion);
    caja->addLayout(cuerpo);
    caja->addStretch();
    caja->addLayout(pie);
    Foco::Orden({m_v[1], m_op[0], m_op[1], m_op[2], m_v[2], m_v[3], m_v[4], m_v[5], m_v[6], m_v[7]});

    connect(m_v[1], &QCheckBox::toggled, this, &FrmPN1::V1_1_Click);
    connect(m_v[2], &QCheckBox::toggled, this, &FrmPN1::V1_2_Click);
    connect(m_v[3], &QCheckBox::toggled, this, &FrmPN1::V1_3_Click);
    connect(m_v[4], &QCheckBox::toggled, this, [this](bool m) { Practica_O_Extranjero_Click(5, m); });
    connect(m_v[5], &QCheckBox::toggled, this, [this](bool m) { Practica_O_Extranjero_Click(4, m); });
    connect(m_v[6], &QCheckBox::toggled, this, &FrmPN1::V1_6_Click);
    for (int i = 0; i < 3; ++i)
        connect(m_op[i], &QRadioButton::toggled, this, [this, i](bool marcado) {
            // toggled also fires for the button that loses the choice; without this test the rule
            // of the kind just left would run as well.
            if (marcado)
                OP1_Click(i);
        });
    connect(findChild<QPushButton *>(QStringLiteral("Boton(0)")), &QPushButton::clicked, this, &FrmPN1::Cancelar);
    connect(findChild<QPushButton *>(QStringLiteral("Boton(1)")), &QPushButton::clicked, this, &FrmPN1::Siguiente);

    Inicializa_Opciones();
    Carga_Textos();
    // Emptying the mode limits the wipe to one time: building the screen again with the mode still
    // empty shows the stored answers instead.
    if (m_estado.gsModo == u"ASISTENTE") {
        ModNav::Limpia_Respuestas(m_estado.respuestas);
        m_estado.gsModo.clear();
    } else {
        Restaura_Respuestas();
    }
}

void FrmPN1::Carga_Textos()
{
    m_titulo->setTitulo(Texto(101));
    m_pregunta->setTitulo(Texto(102));
    findChild<QLabel *>(QStringLiteral("Etiqueta(2)"))->setText(Texto(103));
    for (int i = 0; i < 3; ++i)
        findChild<QLabel *>(QStringLiteral("Etiqueta(%1)").arg(3 + i))->setText(Texto(104 + i));
    for (int i = 2; i <= 7; ++i)
        findChild<QLabel *>(QStringLiteral("Etiqueta(%1)").arg(4 + i))->setText(Texto(105 + i));
}

void FrmPN1::Inicializa_Opciones()
{
    Fijar(m_v[1], false, true);
    Fijar(m_v[2], false, true);
    Fijar(m_v[3], false, m_estado.gsEntidadEspecial == u"SORRIN");
    Fijar(m_v[4], false, true);
    Fijar(m_v[5], false, true);
    Fijar(m_v[6], false, true);
    // V1_7 is enabled but keeps its tick, since it takes no part in the exclusions between the
    // other statements.
    m_v[7]->setEnabled(true);
}

void FrmPN1::Deshabilita_Tipos_Curso()
{
    Opciones::Deseleccionar(m_tipos);
    for (QRadioButton *op : m_op)
        op->setEnabled(false);
}

// The course kinds each entity may give. "ZQ" gives company-creation courses only; "TOLM" those
// of an entity without a code.
void FrmPN1::Habilita_Tipos_Curso()
{
    // Nothing is disabled here, so the kinds must already be off, from the constructor or
    // Deshabilita_Tipos_Curso. For a code other than these two, indexes 1 and 2 open and 0 stays
    // off.
    const QString &codigo = m_estado.gsEntidadEspecial;
    if (codigo == u"QIR") {
        for (QRadioButton *op : m_op)
            op->setEnabled(true);
    } else if (codigo == u"ZQ") {
        m_op[1]->setEnabled(true);
    } else {
        m_op[1]->setEnabled(true);
        m_op[2]->setEnabled(true);
    }
}

// Clears and disables V1_1, V1_2, V1_4 and V1_5, plus V1_3 and V1_6 except the one passed in. With
// 3, V1_6 goes off and V1_3 is left alone.
void FrmPN1::Opcion_Exclusiva(int opcion)
{
    Fijar(m_v[1], false, false);
    Fijar(m_v[2], false, false);
    Fijar(m_v[4], false, false);
    Fijar(m_v[5], false, false);
    if (opcion != 3)
        Fijar(m_v[3], false, false);
    if (opcion != 6)
        Fijar(m_v[6], false, false);
}

void FrmPN1::V1_1_Click(bool marcado)
{
    if (!marcado) {
        Deshabilita_Tipos_Curso();
        m_marco->setEnabled(false);
        Inicializa_Opciones();
        return;
    }
    m_marco->setEnabled(true);
    Habilita_Tipos_Curso();
    // Narrowing has to follow Habilita_Tipos_Curso, which would otherwise reopen these kinds. A
    // ticked V1_2 leaves at most index 1 open; V1_4 or V1_5 leaves at most index 2.
    if (m_v[2]->isChecked()) {
        m_op[0]->setEnabled(false);
        m_op[2]->setEnabled(false);
    } else if (m_v[4]->isChecked() || m_v[5]->isChecked()) {
        m_op[0]->setEnabled(false);
        m_op[1]->setEnabled(false);
    }
    // Disabling is enough after a click: ticking V1_3 or V1_6 disables V1_1, so neither can be
    // ticked at this point.
    m_v[3]->setEnabled(false);
    m_v[6]->setEnabled(false);
}

void FrmPN1::OP1_Click(int indice)
{
    switch (indice) {
    case 0: // Master of the QIR
        m_v[2]->setEnabled(false);
        for (int i = 3; i <= 6; ++i)
            Fijar(m_v[i], false, false);
        break;
    case 1: // company-creation course
        m_v[2]->setEnabled(true);
        for (int i = 3; i <= 6; ++i)
            Fijar(m_v[i], false, false);
        break;
    default: // another course
        Fijar(m_v[2], false, false);
        Fijar(m_v[3], false, false);
        m_v[4]->setEnabled(true);
        m_v[5]->setEnabled(true);
        Fijar(m_v[6], false, false);
        break;
    }
}

void FrmPN1::V1_2_Click(bool marcado)
{
    if (!marcado) {
        Inicializa_Opciones();
        return;
    }
    m_op[2]->setEnabled(false);
    for (int i = 3; i <= 6; ++i)
        m_v[i]->setEnabled(false);
}

void FrmPN1::V1_3_Click(bool marcado)
{
    // Must come before the reset: called afterwards, it would disable again the boxes that
    // Inicializa_Opciones had just reopened.
    Opcion_Exclusiva(3);
    if (!marcado)
        Inicializa_Opciones();
}

// Work practice (V1_4) and abroad (V1_5) go together; either rules out the company-creation
// course, advice, grants and innovative systems.
void FrmPN1::Practica_O_Extranjero_Click(int otra, bool marcado)
{
    // The restrictions stand while the partner is still ticked. With both ticked, unticking V1_4
    // changes nothing else; unticking V1_5 next resets V1_1 to V1_6, so a ticked V1_1 is dropped
    // too.
    if (!marcado) {
        if (!m_v[otra]->isChecked())
            Inicializa_Opciones();
        return;
    }
    if (m_v[1]->isChecked())
        m_op[1]->setEnabled(false);
    m_v[2]->setEnabled(false);
    m_v[3]->setEnabled(false);
    m_v[otra]->setEnabled(true);
    m_v[6]->setEnabled(false);
}

void FrmPN1::V1_6_Click(bool marcado)
{
    Opcion_Exclusiva(6);
    if (!marcado)
        Inicializa_Opciones();
}

// giOP11 holds the button index plus one, leaving 0 for no kind: the third button, index 2, is
// stored as 3. Zeroing it first keeps an earlier kind from outliving an unticked V1_1.
void FrmPN1::Guarda_Respuestas()
{
    ModNav::Respuestas &r = m_estado.respuestas;
    r.gbOp11S = m_v[1]->isChecked();
    r.giOP11 = 0;
    if (r.gbOp11S) {
        for (int i = 0; i < 3; ++i)
            if (m_op[i]->isChecked())
                r.giOP11 = i + 1;
    }
    r.gbOp12S = m_v[2]->isChecked();
    r.gbOp13S = m_v[3]->isChecked();
    r.gbOp14S = m_v[4]->isChecked();
    r.gbOp15S = m_v[5]->isChecked();
    r.gbOp16S = m_v[6]->isChecked();
    r.gbOp17S = m_v[7]->isChecked();
}

// Each control is set in turn, running its rule as a click would: the course kinds allowed are
// offered before the saved one is selected, and the later statements narrow the choice.
void FrmPN1::Restaura_Respuestas()
{
    const ModNav::Respuestas r = m_estado.respuestas;
    // Setting a box to the state it already has emits no toggled, so on a new screen a statement
    // answered no runs no rule. With V1_1, giOP11 = 3 and V1_4 stored, V1_1 opens the kinds,
    // m_op[2] is chosen and enables V1_4 and V1_5, then V1_4 disables index 1.
    m_v[1]->setChecked(r.gbOp11S);
    if (r.giOP11 >= 1 && r.giOP11 <= 3)
        m_op[r.giOP11 - 1]->setChecked(true);
    m_v[2]->setChecked(r.gbOp12S);
    m_v[3]->setChecked(r.gbOp13S);
    m_v[4]->setChecked(r.gbOp14S);
    m_v[5]->setChecked(r.gbOp15S);
    m_v[6]->setChecked(r.gbOp16S);
    m_v[7]->setChecked(r.gbOp17S);
}

bool FrmPN1::Valida_Pantalla()
{
    bool alguna = false;
    // V1_7 does not count: ticked alone, it still brings the notice.
    for (int i = 1; i <= 6; ++i)
        alguna = alguna || m_v[i]->isChecked();
    if (!alguna) {
        Aviso(6001, 5019);
        return false;
    }
    if (m_v[1]->isChecked() && !m_tipos->checkedButton()) {
        Aviso(6001, 5020);
        return false;
    }
    return true;
}

void FrmPN1::Siguiente()
{
    if (!Valida_Pantalla())
        return;
    // Stored after the check, so a refused screen leaves the shared answers unchanged, and before
    // the change of screen, since FrmPN2 sets itself up from them.
    Guarda_Respuestas();
    Pasar_A(QStringLiteral("FrmPN2"));
}

void FrmPN1::Cancelar()
{
    m_estado.gbAccionNueva = false;
    Cancelar_Asistente();
}

} // namespace kw04
