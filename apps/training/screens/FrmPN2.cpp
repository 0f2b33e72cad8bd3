/*
 * Asks for the participants' situation (one radio button) and their groups (tick boxes, the last
 * with a free description), limited by what FrmPN1 stored in the shared answers. On opening, the
 * stored answers are restored first and then cut down by Aplica_Tipo_Actividad; afterwards
 * OP1_Click and OP2_Click keep the controls consistent. Siguiente validates, stores and classifies
 * the answers before moving to FrmPN3, while Anterior and Cancelar leave without storing.
 */
#include "apps/training/screens/FrmPN2.h"
#include "apps/shared/Multilinea.h"
#include "apps/training/shell/MDISoKaw.h"
#include "apps/training/shell/ModNav.h"
#include "platform/ui/BarraQK2.h"
#include "platform/ui/Campos.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kw04 {

using Opciones::Fijar;

namespace {

BarraQK2 *Franja(const QString &nombre, QWidget *padre)
{
    auto *b = new BarraQK2(padre);
    b->setObjectName(nombre);
    b->setEstilo(BarraQK2::Estilo::Claro);
    return b;
}

// The label is made without a parent; findChild in Carga_Textos reaches it only once it has been
// placed inside the screen, so the texts are loaded after the layout is built.
QLabel *Etiqueta_Nombrada(const QString &nombre)
{
    auto *l = new QLabel;
    l->setObjectName(nombre);
    return l;
}

} // namespace

FrmPN2::FrmPN2(ModVarCon &estado, MDISoKaw &principal) : PantallaKW(estado, principal, QStringLiteral("FrmPN2"))
{
    auto *caja = new QVBoxLayout(this);
    caja->addWidget(m_titulo);
    caja->addWidget(Franja(QStringLiteral("BarraQK22"), this));
    caja->addWidget(Franja(QStringLiteral("BarraQK23"), this));

    auto *marco1 = new QGroupBox(this);
    marco1->setObjectName(QStringLiteral("M1_1"));
    marco1->setFlat(true);
    auto *situaciones = new QVBoxLayout(marco1);
    m_situacion = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        m_op1[i] = new QRadioButton(marco1);
        m_op1[i]->setObjectName(QStringLiteral("OP1(%1)").arg(i));
        m_situacion->addButton(m_op1[i], i);
        situaciones->addWidget(Opciones::Con_Etiqueta(m_op1[i], Etiqueta_Nombrada(QStringLiteral("Etiqueta1(%1)").arg(i))));
        connect(m_op1[i], &QRadioButton::toggled, this, [this, i](bool marcado) {
            if (marcado)
                OP1_Click(i);
        });
    }
    caja->addWidget(marco1);
    caja->addWidget(Franja(QStringLiteral("BarraQK24"), this));

    auto *marco2 = new QGroupBox(this);
    marco2->setObjectName(QStringLiteral("M1_2"));
    marco2->setFlat(true);
    auto *grupos = new QVBoxLayout(marco2);
    for (int i = 0; i < 7; ++i) {
        m_op2[i] = new QCheckBox(marco2);
        m_op2[i]->setObjectName(QStringLiteral("OP2(%1)").arg(i));
        grupos->addWidget(Opciones::Con_Etiqueta(m_op2[i], Etiqueta_Nombrada(QStringLiteral("Etiqueta2(%1)").arg(i))));
        connect(m_op2[i], &QCheckBox::toggled, this, [this, i](bool marcado) { OP2_Click(i, marcado); });
    }
    m_dato[0] = Multilinea::Crear(marco2, QStringLiteral("Dato(0)"), 255);
    m_dato[0]->setFixedHeight(48);
    m_dato[0]->setEnabled(false);
    grupos->addWidget(m_dato[0]);
    caja->addWidget(marco2);

    // The second description is never shown.
    auto *especificar = Franja(QStringLiteral("BarraQK25"), this);
    especificar->hide();
    m_dato[1] = Multilinea::Crear(this, QStringLiteral("Dato(1)"), 255);
    // Though hidden, the box carries gsColectivo210 from Restaura_Respuestas to Guarda_Respuestas,
    // so a stored text survives a pass through the screen.
    m_dato[1]->hide();

    caja->addStretch();
    auto *pie = new QHBoxLayout;
    pie->addStretch();
    pie->addWidget(Boton(0, 9003));
    pie->addWidget(Boton(1, 9002));
    pie->addWidget(Boton(2, 9004));
    caja->addLayout(pie);
    connect(findChild<QPushButton *>(QStringLiteral("Boton(0)")), &QPushButton::clicked, this, &FrmPN2::Anterior);
    connect(findChild<QPushButton *>(QStringLiteral("Boton(1)")), &QPushButton::clicked, this, &FrmPN2::Cancelar);
    connect(findChild<QPushButton *>(QStringLiteral("Boton(2)")), &QPushButton::clicked, this, &FrmPN2::Siguiente);

    // Restoring has to precede Aplica_Tipo_Actividad: the other way round, answers that screen 1
    // now rules out would come back behind disabled controls.
    Carga_Textos();
    Restaura_Respuestas();
    Aplica_Tipo_Actividad();
}

void FrmPN2::Carga_Textos()
{
    m_titulo->setTitulo(Texto(151));
    findChild<BarraQK2 *>(QStringLiteral("BarraQK22"))->setTitulo(Texto(152));
    findChild<BarraQK2 *>(QStringLiteral("BarraQK23"))->setTitulo(Texto(153));
    findChild<BarraQK2 *>(QStringLiteral("BarraQK24"))->setTitulo(Texto(157));
    findChild<BarraQK2 *>(QStringLiteral("BarraQK25"))->setTitulo(Texto(165));
    for (int i = 0; i < 3; ++i)
        findChild<QLabel *>(QStringLiteral("Etiqueta1(%1)").arg(i))->setText(Texto(154 + i));
    for (int i = 0; i < 7; ++i)
        findChild<QLabel *>(QStringLiteral("Etiqueta2(%1)").arg(i))->setText(Texto(158 + i));
}

// What screen 1 answered. An answer this disables is also cleared: a situation or a group kept
// from an earlier visit cannot stay chosen behind a disabled control.
void FrmPN2::Aplica_Tipo_Actividad()
{
    const ModNav::Respuestas &r = m_estado.respuestas;
    if (r.gbOp16S) {
        Opciones::Deseleccionar(m_situacion);
        for (QRadioButton *op : m_op1)
            op->setEnabled(false);
        for (QCheckBox *op : m_op2)
            Fijar(op, false, false);
        m_dato[0]->clear();
        m_dato[0]->setEnabled(false);
    }
    // The buttons are exclusive, so checking index 0 also drops a restored 1 or 2. If that changes
    // the choice, OP1_Click(0) runs and enables groups 2 and 3.
    if (r.gbOp14S || r.gbOp15S) {
        m_op1[0]->setChecked(true);
        m_op1[1]->setEnabled(false);
        m_op1[2]->setEnabled(false);
    }
    // giOP11 is the button index of FrmPN1 plus one, so 1 is its first course kind. The situation
    // is cleared only when it is the one withdrawn; a restored 0 or 2 stands.
    if (r.gbOp11S && r.giOP11 == 1) {
        if (m_op1[1]->isChecked())
            Opciones::Deseleccionar(m_situacion);
        m_op1[1]->setEnabled(false);
        Fijar(m_op2[4], false, false);
        Fijar(m_op2[5], false, false);
    }
    if (m_op1[2]->isChecked()) {
        m_op2[2]->setEnabled(false);
        m_op2[3]->setEnabled(false);
    }
    // Restoring an unticked OP2(6) emits no toggled, so OP2_Click has not set the description box;
    // this call brings its state and colour into line in every case.
    Colectivo_Habilitado(m_op2[6]->isChecked());
}

void FrmPN2::Colectivo_Habilitado(bool habilitado)
{
    m_dato[0]->setEnabled(habilitado);
    Campos::Colorear(m_dato[0], habilitado ? Campos::kColorBlanco : palette().color(QPalette::Window));
}

// Groups 2 and 3 go with situation 0 alone. With group 2 ticked, choosing situation 1 gives true
// && false, so it is unticked and disabled; going back to 0 enables it again but does not bring
// the tick back.
void FrmPN2::OP1_Click(int indice)
{
    const bool desempleados = indice == 0;
    Fijar(m_op2[2], m_op2[2]->isChecked() && desempleados, desempleados);
    Fijar(m_op2[3], m_op2[3]->isChecked() && desempleados, desempleados);
}

void FrmPN2::OP2_Click(int indice, bool marcado)
{
    // Groups 4 and 5 exclude each other, yet both may be left unticked. Unticking the partner
    // calls this method again with marcado false, which matches no branch for 4 or 5, so the chain
    // ends there.
    if (indice == 4 && marcado)
        m_op2[5]->setChecked(false);
    else if (indice == 5 && marcado)
        m_op2[4]->setChecked(false);
    else if (indice == 6) {
        // Clearing the text keeps a description from being stored for a group no longer chosen.
        if (!marcado)
            m_dato[0]->clear();
        Colectivo_Habilitado(marcado);
    }
}

void FrmPN2::Guarda_Respuestas()
{
    ModNav::Respuestas &r = m_estado.respuestas;
    r.gbOp21S = m_op1[0]->isChecked();
    r.gbOp22S = m_op1[1]->isChecked();
    r.gbOp23S = m_op1[2]->isChecked();
    for (int i = 0; i < 7; ++i)
        r.gbOp2[i] = m_op2[i]->isChecked();
    r.gsColectivo210 = Multilinea::Texto(m_dato[1]);
    r.gsColectivo23 = Multilinea::Texto(m_dato[0]);
}

void FrmPN2::Restaura_Respuestas()
{
    const ModNav::Respuestas r = m_estado.respuestas;
    const bool situacion[3] = {r.gbOp21S, r.gbOp22S, r.gbOp23S};
    // Should more than one situation be stored, the last one wins, because the buttons are
    // exclusive.
    for (int i = 0; i < 3; ++i)
        if (situacion[i])
            m_op1[i]->setChecked(true);
    for (int i = 0; i < 7; ++i)
        m_op2[i]->setChecked(r.gbOp2[i]);
    Multilinea::Poner(m_dato[0], r.gsColectivo23);
    Multilinea::Poner(m_dato[1], r.gsColectivo210);
}

bool FrmPN2::Valida_Pantalla()
{
    const ModNav::Respuestas &r = m_estado.respuestas;
    // Advice, grants and company creation need a situation as much as courses do; with V1_6 as the
    // sole statement none is asked for, since Aplica_Tipo_Actividad has disabled them all.
    if ((r.gbOp11S || r.gbOp12S || r.gbOp13S || r.gbOp14S || r.gbOp15S) && !m_situacion->checkedButton()) {
        Aviso(6001, 5009);
        return false;
    }
    if (m_op2[6]->isChecked() && Multilinea::Texto(m_dato[0]).trimmed().isEmpty()) {
        Aviso(6001, 5010);
        m_dato[0]->setFocus();
        return false;
    }
    return true;
}

void FrmPN2::Siguiente()
{
    if (!Valida_Pantalla())
        return;
    // Tipo_Accion works on the stored answers, so they are saved before it is asked. When it gives
    // 0 the screen stays open with those answers already stored.
    Guarda_Respuestas();
    if (ModNav::Tipo_Accion(m_estado.respuestas) == 0) {
        Aviso(6007, 5203);
        return;
    }
    Pasar_A(QStringLiteral("FrmPN3"));
}

// Goes back without validating or storing, so changes made here since the last save are not copied
// to the shared answers.
void FrmPN2::Anterior()
{
    Pasar_A(QStringLiteral("FrmPN1"));
}

void FrmPN2::Cancelar()
{
    Cancelar_Asistente();
}

} // namespace kw04
