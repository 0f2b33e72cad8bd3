/*
 * Runs the single-page criteria screen of a type-B action, from loading the stored record to
 * checking, scoring and saving it. The table kCasillas drives most of it: the same rows build the
 * ticks, set their captions, and load and collect their flags. The detail dialogs edit the texts
 * in m_val directly, while ticks and the profile list stay in their controls until Grabar collects
 * them. The constructor must build the controls, then fill in the captions and items, then read
 * the record and show it.
 */
#include "apps/training/criteria/FrmCriB.h"
#include "apps/training/criteria/FrmCVB.h"
#include "apps/training/shell/MDISoKaw.h"
#include "libs/training/ClsKWVB.h"
#include "platform/ui/BarraQK2.h"
#include "platform/ui/Campos.h"
#include "platform/ui/Ventanas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kw04 {

namespace R = ReglasCriterios;

namespace {

// The ticks by the index of their detail button: the box's name, its label and caption text, and
// the record's flag.
struct CasillaB {
    // Key of both the tick and its detail button, and the number in the box's object name, as in
    // V21.
    int indice;
    int etiqueta;
    int texto;
    bool T_clsValB::*bandera;
};

// The order of the rows matters: the constructor picks them by position, with row 0 under the
// first heading, rows 1 and 2 under the second and rows 3 to 8 under the last.
const CasillaB kCasillas[] = {
    {1, 5, 1002, &T_clsValB::QXVB01},     {21, 3, 1003, &T_clsValB::QXVB02EAC}, {22, 6, 1004, &T_clsValB::QXVB02EAM},
    {41, 16, 710, &T_clsValB::QXVB04GV},  {42, 17, 711, &T_clsValB::QXVB04AY},  {43, 18, 712, &T_clsValB::QXVB04AS},
    {44, 19, 713, &T_clsValB::QXVB04OD},  {45, 20, 714, &T_clsValB::QXVB04EI},  {46, 21, 715, &T_clsValB::QXVB04DIS}};

// Gives the fields of m_val that belong to one detail button, for clearing. Index 3 is the profile
// list and so has no row in kCasillas; 41 to 44 become entities 1 to 4; an unknown index gives an
// empty list.
QVector<QString *> Textos_Detalle(T_clsValB &v, int indice)
{
    switch (indice) {
    case 1: return {&v.QXVB01ACT};
    case 3: return {&v.QXVB03ENC};
    case 21: return {&v.QXVB02CON, &v.QXVB02INC, &v.QXVB02VCC, &v.QXVB02PRC};
    case 22: return {&v.QXVB02MET, &v.QXVB02INM, &v.QXVB02VCM, &v.QXVB02PRM};
    case 41: case 42: case 43: case 44: {
        const auto f = R::Textos_Entidad_B(v, indice - 40);
        return {f.begin(), f.end()};
    }
    case 45: return {&v.QXVB04CRES};
    case 46: return {&v.QXVB04RES};
    default: return {};
    }
}

} // namespace

FrmCriB::FrmCriB(ModVarCon &estado, MDISoKaw &principal) : PantallaCriterios(estado, principal, QStringLiteral("FrmCriB"))
{
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_titulo);
    auto *marco = new QGroupBox(this);
    marco->setObjectName(QStringLiteral("Frame1"));
    auto *v = new QVBoxLayout(marco);
    v->setSpacing(3);
    const auto encabezado = [this](int n) {
        QLabel *l = Etiqueta(n);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        m_etiqueta[n] = l;
        return l;
    };
    const auto casilla = [this](int k) {
        const CasillaB &c = kCasillas[k];
        auto *b = new QCheckBox;
        b->setObjectName(QStringLiteral("V%1").arg(c.indice));
        m_casilla[c.indice] = b;
        m_etiqueta[c.etiqueta] = Etiqueta(c.etiqueta);
        // The index is copied into the lambda. Only the user's clicks arrive here, so Carga_Datos
        // sets the buttons itself.
        connect(b, &QCheckBox::clicked, this, [this, i = c.indice](bool m) { Casilla_Click(i, m); });
        return Linea(Opciones::Con_Etiqueta(b, m_etiqueta[c.etiqueta]), c.indice);
    };
    v->addWidget(encabezado(0));
    v->addWidget(casilla(0));
    v->addWidget(encabezado(1));
    v->addWidget(casilla(1));
    v->addWidget(casilla(2));
    v->addWidget(encabezado(2));
    m_perfil = new QComboBox(this);
    m_perfil->setObjectName(QStringLiteral("Valora(0)"));
    Campos::Resaltar(m_perfil);
    connect(m_perfil, &QComboBox::activated, this, &FrmCriB::Valora_Click);
    v->addWidget(Linea(m_perfil, 3));
    v->addWidget(encabezado(4));
    m_etiqueta[15] = Etiqueta(15);
    v->addWidget(m_etiqueta[15]);
    for (int k = 3; k < 9; ++k)
        v->addWidget(casilla(k));
    v->addStretch(1);
    todo->addWidget(marco, 1);

    auto *pie = new QHBoxLayout;
    QPushButton *botones[] = {Boton(0, 9003), Boton(1, 9002), Boton(2, 9004)};
    pie->addWidget(botones[0]);
    pie->addStretch(1);
    pie->addWidget(botones[1]);
    pie->addWidget(botones[2]);
    todo->addLayout(pie);
    for (int i = 0; i < 3; ++i)
        connect(botones[i], &QPushButton::clicked, this, [this, i] { Boton_Click(i); });

    Inicializa_Pantalla();
    m_val = Lee_Valoracion<ClsKWVB>(&T_clsValB::QXVBNRO);
    Carga_Datos();
}

// A line of the frame: the criterion's control and its detail button at the right.
QWidget *FrmCriB::Linea(QWidget *control, int indice)
{
    auto *fila = new QWidget(this);
    auto *h = new QHBoxLayout(fila);
    h->setContentsMargins(0, 0, 0, 0);
    // Adding the control to the layout makes the row its parent, even for the profile list, which
    // was created with the screen as parent.
    h->addWidget(control, 1);
    auto *b = new QPushButton(QStringLiteral("..."), fila);
    b->setObjectName(QStringLiteral("CmdDat(%1)").arg(indice));
    b->setFixedSize(30, 24);
    b->setEnabled(false);
    m_cmd[indice] = b;
    connect(b, &QPushButton::clicked, this, [this, indice] { CmdDat_Click(indice); });
    h->addWidget(b, 0, Qt::AlignTop);
    return fila;
}

void FrmCriB::Inicializa_Pantalla()
{
    m_titulo->setVariasLineas(true);
    m_titulo->setTitulo(Texto(651));
    for (const CasillaB &c : kCasillas)
        m_etiqueta[c.etiqueta]->setText(Texto(c.texto));
    m_etiqueta[0]->setText(Texto(652));
    m_etiqueta[1]->setText(Texto(656));
    // The call's headings 4 and 7 are this screen's 3 and 4.
    m_etiqueta[2]->setText(QStringLiteral("3") + Texto(668).mid(1));
    // mid(1) removes exactly one character, so this relies on the heading starting with a
    // one-digit number: a text "7. X" would become "4. X".
    m_etiqueta[4]->setText(QStringLiteral("4") + Texto(708).mid(1));
    m_etiqueta[15]->setText(Texto(709));
    m_perfil->clear();
    for (int n = 669; n <= 674; ++n)
        m_perfil->addItem(Texto(n));
    // The first item added to an empty list becomes selected, which would pass for an answer, so
    // the selection is removed.
    m_perfil->setCurrentIndex(-1);
}

// Shows the record without changing it: button states are set directly instead of through the
// click handlers, which could clear detail texts.
void FrmCriB::Carga_Datos()
{
    for (const CasillaB &c : kCasillas) {
        const bool marcada = m_val.*c.bandera;
        m_casilla[c.indice]->setChecked(marcada);
        m_cmd[c.indice]->setEnabled(marcada);
    }
    // The profile is stored from 1 to 6 and the list counts from 0: a stored 4 selects index 3,
    // while 0 or 7 selects nothing and leaves the button disabled.
    const int perfil = m_val.QXVB03PER >= 1 && m_val.QXVB03PER <= 6 ? m_val.QXVB03PER - 1 : -1;
    m_perfil->setCurrentIndex(perfil);
    m_cmd[3]->setEnabled(perfil >= 0);
}

void FrmCriB::Recoge_Datos()
{
    for (const CasillaB &c : kCasillas)
        m_val.*c.bandera = m_casilla[c.indice]->isChecked();
    // No selection (-1) is stored as 0, which Carga_Datos turns back into no selection.
    m_val.QXVB03PER = m_perfil->currentIndex() + 1;
}

// Reads the controls, not m_val, whose flags are only brought up to date on saving. The profile
// goes as a raw index, with -1 for none, and otras[0] to otras[5] are boxes 41 to 46.
R::RespuestasB FrmCriB::Respuestas() const
{
    R::RespuestasB r;
    r.experiencia = m_casilla[1]->isChecked();
    r.contenido = m_casilla[21]->isChecked();
    r.metodologia = m_casilla[22]->isChecked();
    r.perfil = m_perfil->currentIndex();
    for (int i = 0; i < 6; ++i)
        r.otras[i] = m_casilla[41 + i]->isChecked();
    return r;
}

bool FrmCriB::Valida_Pantalla()
{
    const std::optional<R::FalloB> fallo = R::Valida_B(Respuestas(), m_val);
    if (!fallo)
        return true;
    // The notice has the same text for each failure; what tells the user where the fault lies is
    // the step that follows. Criterion 0 means the profile list, and any other value is the index
    // of the detail button whose dialog opens on the box at fault.
    Aviso(6001, 5200);
    if (fallo->criterio == 0)
        m_perfil->setFocus();
    else
        CmdDat_Click(fallo->criterio, fallo->foco);
    return false;
}

bool FrmCriB::Grabar(double puntos)
{
    // The score arrives as a double and is rounded to the nearest whole number, so 7.5 is stored
    // as 8.
    m_val.QXVBVAL = qRound(puntos);
    Recoge_Datos();
    return ClsKWVB().Graba_Valoracion(m_estado.baseKW(), Modo_Grabar::Modificar, m_val);
}

void FrmCriB::Boton_Click(int indice)
{
    switch (indice) {
    case 2:
        // The score is worked out from the ticks and the profile alone; the detail texts matter
        // only to the check before it.
        if (Valida_Pantalla())
            Seguir(R::Valoracion_B(Respuestas()));
        return;
    case 0:
        Volver();
        return;
    case 1:
        Cancelar();
        return;
    default:
        return;
    }
}

// Unticking clears the detail texts at once and without a question, so ticking the box again opens
// an empty dialog.
void FrmCriB::Casilla_Click(int indice, bool marcada)
{
    if (!marcada)
        Limpia_Valoracion(indice);
    m_cmd[indice]->setEnabled(marcada);
}

void FrmCriB::Valora_Click()
{
    const bool elegido = m_perfil->currentIndex() >= 0;
    // Changing from one profile to another keeps the text of QXVB03ENC; it is cleared only when
    // nothing is selected.
    if (!elegido)
        Limpia_Valoracion(3);
    m_cmd[3]->setEnabled(elegido);
}

void FrmCriB::Limpia_Valoracion(int indice)
{
    for (QString *t : Textos_Detalle(m_val, indice))
        t->clear();
}

void FrmCriB::Limpia_Pantalla()
{
    // std::as_const keeps the range loop from detaching the shared map.
    for (QCheckBox *c : std::as_const(m_casilla))
        c->setChecked(false);
    m_perfil->setCurrentIndex(-1);
}

void FrmCriB::CmdDat_Click(int indice, int foco)
{
    const QString &letra = m_estado.letra();
    T_clsValB &v = m_val;
    const auto rotulo = [this](int n) { return m_etiqueta[n]->text(); };
    // The profile has to be dealt with first: it has no tick, so the test below would turn it
    // away.
    if (indice == 3) {
        if (m_perfil->currentIndex() >= 0)
            DialogoCriterio::Mostrar(FrmCVB::FrmCVB03(v, m_perfil->currentText()), letra, foco, this);
        return;
    }
    // An index without a box, or with its box unticked, opens nothing. This matters because
    // Valida_Pantalla calls here directly, without going through a button's enabled state.
    if (!m_casilla.value(indice) || !m_casilla[indice]->isChecked())
        return;
    switch (indice) {
    case 1:
        DialogoCriterio::Mostrar(FrmCVB::FrmCVB01(v, rotulo(5)), letra, foco, this);
        break;
    case 21: case 22:
        // This dialog takes the button index itself, 21 or 22, to choose its fields, unlike the
        // one for 41 to 44, which takes 1 to 4.
        DialogoCriterio::Mostrar(FrmCVB::FrmCVB02(v, rotulo(1), indice), letra, foco, this);
        break;
    case 41: case 42: case 43: case 44:
        DialogoCriterio::Mostrar(FrmCVB::FrmCVB04(v, rotulo(15), indice - 40), letra, foco, this);
        break;
    case 45:
        DialogoCriterio::Mostrar(FrmCVB::FrmCVB04C(v, rotulo(15)), letra, foco, this);
        break;
    case 46:
        DialogoCriterio::Mostrar(FrmCVB::FrmCVB04B(v, rotulo(21)), letra, foco, this);
        break;
    default:
        break;
    }
}

} // namespace kw04
