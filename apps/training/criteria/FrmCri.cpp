/*
 * Runs the three-page criteria screen of a type-A action: builds the pages, loads the stored
 * record, checks the answers and stores them. The detail dialogs write their texts straight into
 * m_val, whereas ticks, lists and numbers live in their controls until Recoge_Datos copies them
 * there on saving. Checking and scoring therefore take both: Respuestas for what the controls show
 * and m_val for the detail texts. Controls, detail buttons and labels are found through maps keyed
 * by number, and those numbers tie the building code to the click handlers. The work centres stand
 * apart, being rows that are read and deleted on their own through CentrosAccion.
 */
#include "apps/training/criteria/FrmCri.h"
#include "apps/shared/Multilinea.h"
#include "apps/training/criteria/CentrosAccion.h"
#include "apps/training/criteria/FrmCETR.h"
#include "apps/training/criteria/FrmCVA.h"
#include "apps/training/screens/Transaccion.h"
#include "apps/training/shell/MDISoKaw.h"
#include "apps/training/shell/ModNav.h"
#include "libs/training/ClsKWVA.h"
#include "platform/ui/BarraQK2.h"
#include "platform/ui/Campos.h"
#include "platform/ui/ComprobacionSalida.h"
#include "platform/ui/Foco.h"
#include "platform/ui/Iconos.h"
#include "platform/ui/Ventanas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace kw04 {

namespace R = ReglasCriterios;

namespace {

// The items of each list, by the list's index.
const QMap<int, QVector<int>> kItems = {
    {0, {653, 654, 655}}, {1, {657, 658, 659, 660}}, {3, {669, 670, 671, 672, 673, 674}}, {4, {676, 677, 717}}};

QPushButton *Detalle(int indice, QWidget *padre)
{
    auto *b = new QPushButton(QStringLiteral("..."), padre);
    b->setObjectName(QStringLiteral("CmdDat(%1)").arg(indice));
    b->setFixedSize(30, 24);
    // It starts disabled; Valora_Click, Casilla_Click or Carga_Datos enables it once the answer
    // beside it asks for detail.
    b->setEnabled(false);
    return b;
}

// The fields a detail button's dialog fills, by the button's index (apart from 5, 9 and 10, whose
// durations are cleared too, and 61, whose work centres are rows of their own).
QVector<QString *> Textos_Detalle(T_clsValA &v, int indice)
{
    switch (indice) {
    case 1: return {&v.QXVA01DESPR, &v.QXVA01COL, &v.QXVA01AEJ, &v.QXVA01EVA, &v.QXVA01ENT};
    case 2: return {&v.QXVA02REF, &v.QXVA02RES};
    case 4: return {&v.QXVA04CAR};
    case 5: return {&v.QXVA05TEM};
    case 62: return {&v.QXVA06MCC};
    case 71: case 72: case 73: case 74: {
        // The fields are held in a local so that begin and end belong to the same container; two
        // separate calls would give iterators of two different temporaries. Index 72, for example,
        // takes the fields of entity 2.
        const auto f = R::Textos_Entidad_A(v, indice - 70);
        return {f.begin(), f.end()};
    }
    case 75: return {&v.QXVA075RES};
    case 76: return {&v.QXVA07RES};
    case 81: return {&v.QXVA08RES};
    case 82: return {&v.QXVA08RDI};
    case 83: return {&v.QXVA08RSE};
    case 84: return {&v.QXVA08REN};
    case 85: return {&v.QXVA08RVA};
    case 9: return {&v.QXVA10TEM, &v.QXVA10MAT};
    case 10: return {&v.QXVA11TEM};
    default: return {};
    }
}

// The boxes with a detail button, by the button's index, and the flag of the record behind each.
bool T_clsValA::*Bandera(int indice)
{
    switch (indice) {
    case 61: return &T_clsValA::QXVA06IDE;
    case 62: return &T_clsValA::QXVA06MOD;
    case 71: return &T_clsValA::QXVA07GV;
    case 72: return &T_clsValA::QXVA07AY;
    case 73: return &T_clsValA::QXVA07AS;
    case 74: return &T_clsValA::QXVA07OD;
    case 75: return &T_clsValA::QXVA07EI;
    case 76: return &T_clsValA::QXVA07DIS;
    case 81: return &T_clsValA::QXVA08SEG;
    case 82: return &T_clsValA::QXVA08DIF;
    case 83: return &T_clsValA::QXVA08SEL;
    case 84: return &T_clsValA::QXVA08ENC;
    case 85: return &T_clsValA::QXVA08VAL;
    case 9: return &T_clsValA::QXVA10EUS;
    case 10: return &T_clsValA::QXVA11MOD;
    default: return nullptr;
    }
}

// Each index here needs a case in Bandera, because loading and collecting apply its result without
// testing for null, and a box in m_casilla. Box 5 is left out: V5 has no flag in Bandera and is
// handled by name.
constexpr int kCasillas[] = {61, 62, 71, 72, 73, 74, 75, 76, 81, 82, 83, 84, 85, 9, 10};

} // namespace

FrmCri::FrmCri(ModVarCon &estado, MDISoKaw &principal) : PantallaCriterios(estado, principal, QStringLiteral("FrmCri"))
{
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_titulo);
    // The three pages share one layout and all take the stretch, so the screen relies on
    // Muestra_Pagina leaving just one of them visible.
    for (int n = 0; n < 3; ++n) {
        m_ventana[n] = Pagina(n);
        todo->addWidget(m_ventana[n], 1);
    }

    // Page 1.
    auto *p1 = new QVBoxLayout(m_ventana[0]);
    // Makes a bold heading and files it under its number, where Inicializa_Pantalla later finds it
    // to set its text.
    const auto encabezado = [this](int n) {
        QLabel *l = Etiqueta(n);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        m_etiqueta[n] = l;
        return l;
    };
    p1->addWidget(encabezado(0));
    // List and button numbers differ: lists 0, 1, 3 and 4 go with buttons 1, 2, 4 and 5. There is
    // no list 2, because the locked participant count takes that place on the page.
    p1->addWidget(Fila_Lista(0, 1));
    p1->addWidget(encabezado(1));
    p1->addWidget(Fila_Lista(1, 2));
    p1->addWidget(encabezado(2));
    m_numpar = new QLineEdit(this);
    m_numpar->setObjectName(QStringLiteral("NUMPAR"));
    Campos::Bloquear(m_numpar);
    m_numpar->setAlignment(Qt::AlignCenter);
    m_numpar->setFixedWidth(70);
    Campos::Resaltar(m_numpar, true);
    m_etiqueta[3] = Etiqueta(3);
    // The label is hidden but must still be in the map, since Inicializa_Pantalla sets a text on
    // number 3 as well.
    m_etiqueta[3]->hide();
    auto *filaPar = new QHBoxLayout;
    filaPar->addWidget(m_etiqueta[3]);
    filaPar->addWidget(m_numpar);
    filaPar->addStretch(1);
    p1->addLayout(filaPar);
    p1->addWidget(encabezado(4));
    p1->addWidget(Fila_Lista(3, 4));
    p1->addWidget(encabezado(5));
    p1->addWidget(Fila_Lista(4, 5));
    auto *v5 = new QCheckBox(this);
    v5->setObjectName(QStringLiteral("V5"));
    // Number 5 means two things: in m_casilla it is this box, but in m_cmd it is the detail button
    // of list 4. Ticking V5 does not enable that button.
    m_casilla[5] = v5;
    m_etiqueta[38] = Etiqueta(38);
    p1->addWidget(Opciones::Con_Etiqueta(v5, m_etiqueta[38]));
    // The clicked signal comes from the user's clicks and not from setChecked, so Carga_Datos has
    // to call V5_Click itself.
    connect(v5, &QCheckBox::clicked, this, &FrmCri::V5_Click);
    m_etiqueta[6] = Etiqueta(6);
    m_etiqueta[6]->setEnabled(false);
    p1->addWidget(m_etiqueta[6]);
    m_explica = Multilinea::Crear(this, QStringLiteral("Explica"), 0);
    m_explica->setEnabled(false);
    p1->addWidget(m_explica, 1);

    // Page 2.
    auto *p2 = new QVBoxLayout(m_ventana[1]);
    p2->addWidget(encabezado(10));
    p2->addWidget(Casilla(QStringLiteral("V61"), 7, 702, 61));
    p2->addWidget(Casilla(QStringLiteral("V62"), 8, 703, 62));
    m_etiqueta[9] = Etiqueta(9);
    m_numhor = new QLineEdit(this);
    m_numhor->setObjectName(QStringLiteral("NUMHOR"));
    m_numhor->setFixedWidth(70);
    Campos::Resaltar(m_numhor, true);
    Campos::Filtrar(m_numhor, Campos::Filtro::Importe, 4, true);
    Campos::Enter_Como_Tab(m_numhor);
    // An emptied box is turned into 0 here, so that the checks and Recoge_Datos get a number and
    // not an empty text.
    ComprobacionSalida::Instalar(m_numhor, [this] {
        if (m_numhor->text().trimmed().isEmpty())
            m_numhor->setText(QStringLiteral("0"));
        return true;
    });
    auto *filaHor = new QHBoxLayout;
    filaHor->addWidget(m_etiqueta[9], 1);
    filaHor->addWidget(m_numhor);
    p2->addLayout(filaHor);
    p2->addWidget(encabezado(14));
    m_etiqueta[15] = Etiqueta(15);
    p2->addWidget(m_etiqueta[15]);
    // One step of i moves all four numbers together: i = 2 gives V73, label 18, text 712 and
    // button 73. CmdDat_Click relies on this when it finds the label as the button index less 55.
    for (int i = 0; i < 6; ++i)
        p2->addWidget(Casilla(QStringLiteral("V7%1").arg(i + 1), 16 + i, 710 + i, 71 + i));
    p2->addStretch(1);

    // Page 3.
    auto *p3 = new QVBoxLayout(m_ventana[2]);
    p3->addWidget(encabezado(26));
    // Same scheme for the second group: i = 2 gives V83, label 29, text 758 and button 83, and
    // CmdDat_Click gets the label back as the index less 54.
    for (int i = 0; i < 5; ++i)
        p3->addWidget(Casilla(QStringLiteral("V8%1").arg(i + 1), 27 + i, 756 + i, 81 + i));
    p3->addWidget(encabezado(32));
    p3->addWidget(Casilla(QStringLiteral("V9"), 11, 0, 9));
    p3->addWidget(encabezado(33));
    p3->addWidget(Casilla(QStringLiteral("V10"), 12, 763, 10));
    m_etiqueta[13] = Etiqueta(13);
    m_etiqueta[13]->setWordWrap(false);
    QFont negrita = m_etiqueta[13]->font();
    negrita.setBold(true);
    m_etiqueta[13]->setFont(negrita);
    m_etiqueta[13]->setStyleSheet(QStringLiteral("color: #0000C0;"));
    auto *icono = new QLabel(this);
    icono->setObjectName(QStringLiteral("Icono"));
    icono->setPixmap(Iconos::Icono(QStringLiteral("INFORMACION")).pixmap(24, 24));
    auto *filaNota = new QHBoxLayout;
    filaNota->addWidget(m_etiqueta[13]);
    filaNota->addSpacing(Ventanas::Twips_A_Pixeles(300));
    filaNota->addWidget(icono);
    filaNota->addStretch(1);
    p3->addLayout(filaNota);
    p3->addStretch(1);

    auto *pie = new QHBoxLayout;
    QPushButton *botones[] = {Boton(0, 9003), Boton(1, 9002), Boton(2, 9004)};
    pie->addWidget(botones[0]);
    pie->addStretch(1);
    pie->addWidget(botones[1]);
    pie->addStretch(1);
    pie->addWidget(botones[2]);
    todo->addLayout(pie);
    for (int i = 0; i < 3; ++i)
        connect(botones[i], &QPushButton::clicked, this, [this, i] { Boton_Click(i); });
    for (auto it = m_cmd.cbegin(); it != m_cmd.cend(); ++it)
        connect(it.value(), &QPushButton::clicked, this, [this, i = it.key()] { CmdDat_Click(i); });

    // A check the contact person found failing on the action as stored is shown as the screen's
    // own checks show it, once the screen is up; taken at once, so that no later opening shows it.
    const std::optional<R::FalloA> pendiente = std::exchange(m_estado.criterioPendiente, std::nullopt);
    // The order matters: the lists must have their items before Carga_Datos selects in them, and
    // m_val must be read before it is shown. The centres are read only if the record itself was.
    Inicializa_Pantalla();
    m_val = Lee_Valoracion<ClsKWVA>(&T_clsValA::QXVANRO);
    if (Registro_Leido())
        m_centros = CentrosAccion::Leer(m_estado);
    Carga_Datos();
    m_pagina = 0;
    Muestra_Pagina();
    // The zero timer runs from the event loop, after the constructor has returned, as
    // Mostrar_Fallo may open a dialog over this screen. The lambda keeps its own copy of the
    // failure, and with `this` as context the call is dropped if the screen is destroyed first.
    if (pendiente && Registro_Leido())
        QTimer::singleShot(0, this, [this, f = *pendiente] { Mostrar_Fallo(f); });
}

QGroupBox *FrmCri::Pagina(int n)
{
    auto *g = new QGroupBox(QStringLiteral("%1 / 3").arg(n + 1), this);
    // The object names given here and in the other building methods are more than labels:
    // Mostrar_Fallo looks controls up by name.
    g->setObjectName(QStringLiteral("Ventana(%1)").arg(n));
    g->setStyleSheet(QStringLiteral("QGroupBox::title { color: #008000; font-weight: bold; }"));
    return g;
}

QWidget *FrmCri::Fila_Lista(int lista, int boton)
{
    auto *fila = new QWidget(this);
    auto *h = new QHBoxLayout(fila);
    h->setContentsMargins(0, 0, 0, 0);
    auto *c = new QComboBox(fila);
    c->setObjectName(QStringLiteral("Valora(%1)").arg(lista));
    c->setMinimumContentsLength(40);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Campos::Resaltar(c);
    m_valora[lista] = c;
    // The activated signal reports a choice by the user, not a setCurrentIndex from code; loading
    // a record therefore calls Valora_Click explicitly.
    connect(c, &QComboBox::activated, this, [this, lista] { Valora_Click(lista); });
    h->addWidget(c, 1);
    m_cmd[boton] = Detalle(boton, fila);
    h->addWidget(m_cmd[boton]);
    return fila;
}

// A line of a check box with its caption in a label beside it and its detail button at the right.
QWidget *FrmCri::Casilla(const QString &nombre, int etiqueta, int texto, int boton)
{
    auto *fila = new QWidget(this);
    auto *h = new QHBoxLayout(fila);
    h->setContentsMargins(0, 0, 0, 0);
    auto *c = new QCheckBox;
    c->setObjectName(nombre);
    QLabel *l = Etiqueta(etiqueta);
    // A text number of 0 stands for the fixed caption. The captions of these boxes are set here,
    // which is why their labels are absent from the table in Inicializa_Pantalla.
    l->setText(texto ? Texto(texto) : QStringLiteral("Euskera"));
    l->setStyleSheet(QStringLiteral("background-color: #C0C0C0;"));
    m_etiqueta[etiqueta] = l;
    h->addWidget(Opciones::Con_Etiqueta(c, l), 1);
    m_cmd[boton] = Detalle(boton, fila);
    h->addWidget(m_cmd[boton], 0, Qt::AlignTop);
    // The box and its detail button share one key, so Casilla_Click can go from either to the
    // other with a single index.
    m_casilla[boton] = c;
    connect(c, &QCheckBox::clicked, this, [this, boton](bool m) { Casilla_Click(boton, m); });
    return fila;
}

void FrmCri::Inicializa_Pantalla()
{
    m_titulo->setVariasLineas(true);
    m_titulo->setTitulo(Texto(651));
    // Label number to text number. Each key must have a label made by the constructor: for a
    // missing one, operator[] would insert a null pointer and the setText call would go through
    // it.
    static const QMap<int, int> kTextos = {{0, 652}, {1, 656}, {2, 661}, {3, 716}, {4, 668}, {5, 675},
                                           {38, 678}, {6, 679}, {10, 701}, {9, 704}, {14, 708}, {15, 709},
                                           {26, 755}, {32, 761}, {33, 762}, {13, 1300}};
    for (auto it = kTextos.cbegin(); it != kTextos.cend(); ++it)
        m_etiqueta[it.key()]->setText(Texto(it.value()));
    for (auto it = kItems.cbegin(); it != kItems.cend(); ++it) {
        QComboBox *c = m_valora[it.key()];
        c->clear();
        for (int n : it.value())
            c->addItem(Texto(n));
        // Adding the first item to an empty combo box selects it, so the selection is removed
        // again; otherwise an unanswered criterion would look answered with its first option.
        c->setCurrentIndex(-1);
    }
}

void FrmCri::Muestra_Pagina()
{
    for (QGroupBox *g : m_ventana)
        g->hide();
    m_ventana[m_pagina]->show();
    // While the constructor runs the screen is not yet visible and the focus is left alone. Later
    // it moves only if it is outside the new page, so a control already in use there keeps it.
    if (isVisible() && !Foco::Dentro(m_ventana[m_pagina]))
        Foco::Enfocar_Primero(m_ventana[m_pagina]);
}

// Fills the controls from m_val and the action. Setting controls from code does not emit the user
// signals, so the handlers that enable buttons and boxes are called or imitated here.
void FrmCri::Carga_Datos()
{
    const T_clsValA &v = m_val;
    const T_clsKW &a = m_estado.gtAccion;
    const int campos[] = {v.QXVA01, v.QXVA02, v.QXVA04, v.QXVA05USO};
    const int listas[] = {0, 1, 3, 4};
    for (int i = 0; i < 4; ++i) {
        QComboBox *c = m_valora[listas[i]];
        // The record counts options from 1, with 0 for no answer, and the list from 0. In list 0,
        // with three items, a stored 3 selects index 2, while 0 or 4 leaves nothing selected.
        c->setCurrentIndex(campos[i] >= 1 && campos[i] <= c->count() ? campos[i] - 1 : -1);
        // Besides enabling the button, this can change m_val: a stored option that takes no
        // detail, such as the third of list 0, clears the detail texts read with it.
        if (c->currentIndex() >= 0)
            Valora_Click(listas[i]);
    }
    const int tipo = a.QXACTIPOAC;
    // Action types 7 to 9 take the count from QXACNPD and the others from QXACNUMPAR. The box is
    // locked, so this figure, not the stored QXVA03NUM, is what gets checked and saved.
    m_numpar->setText(QString::number(tipo >= 7 && tipo <= 9 ? a.QXACNPD : a.QXACNUMPAR));
    m_casilla[5]->setChecked(v.QXVA05NOV);
    if (v.QXVA05NOV)
        V5_Click(true);
    Multilinea::Poner(m_explica, v.QXVA05DES);
    // The larger figure wins: with 10 stored and 25 in the action the box shows 25, and 25 is
    // saved unless the user changes it.
    m_numhor->setText(QString::number(std::max(v.QXVA06DUR, a.QXACNHD3)));
    for (int i : kCasillas) {
        const bool marcada = v.*Bandera(i);
        m_casilla[i]->setChecked(marcada);
        if (marcada)
            m_cmd[i]->setEnabled(true);
    }
}

// The reverse of Carga_Datos. List index 2 is stored as 3, and no selection (-1) as 0. The detail
// texts are not collected, since the dialogs have already written them to m_val.
void FrmCri::Recoge_Datos()
{
    T_clsValA &v = m_val;
    v.QXVA01 = m_valora[0]->currentIndex() + 1;
    v.QXVA02 = m_valora[1]->currentIndex() + 1;
    v.QXVA04 = m_valora[3]->currentIndex() + 1;
    v.QXVA05USO = m_valora[4]->currentIndex() + 1;
    v.QXVA03NUM = R::Entero(m_numpar->text());
    v.QXVA06DUR = R::Entero(m_numhor->text());
    v.QXVA05NOV = m_casilla[5]->isChecked();
    v.QXVA05DES = Multilinea::Texto(m_explica);
    for (int i : kCasillas)
        v.*Bandera(i) = m_casilla[i]->isChecked();
}

// Takes the answers from the controls and not from m_val, whose flags and options may be out of
// date until the next save. Lists are given as raw indices, counted from 0 with -1 for no choice,
// unlike in the record, and both numbers are passed as unparsed text.
R::RespuestasA FrmCri::Respuestas() const
{
    R::RespuestasA r;
    r.actividades = m_valora[0]->currentIndex();
    r.estudio = m_valora[1]->currentIndex();
    r.perfil = m_valora[3]->currentIndex();
    r.ordenador = m_valora[4]->currentIndex();
    r.participantes = m_numpar->text();
    r.horas = m_numhor->text();
    r.explicacion = Multilinea::Texto(m_explica);
    r.novedoso = m_casilla[5]->isChecked();
    r.centros = m_casilla[61]->isChecked();
    r.modelo = m_casilla[62]->isChecked();
    // Position 0 is box 71 and position 5 is box 76; the difusion positions below follow boxes 81
    // to 85 in the same way.
    for (int i = 0; i < 6; ++i)
        r.otras[i] = m_casilla[71 + i]->isChecked();
    for (int i = 0; i < 5; ++i)
        r.difusion[i] = m_casilla[81 + i]->isChecked();
    r.euskera = m_casilla[9]->isChecked();
    r.igualdad = m_casilla[10]->isChecked();
    return r;
}

double FrmCri::Calcula_Valoracion() const
{
    return R::Valoracion_A(Respuestas(), m_val);
}

bool FrmCri::Valida_Pantalla()
{
    // The two queries are passed as functions, so nothing is read until Valida_A calls them. Each
    // can answer yes, no or nothing, the last when its read failed.
    const R::ConsultasA consultas{[this] { return Practicas(); }, [this] { return Existen_Centros(); }};
    const std::optional<R::FalloA> fallo = R::Valida_A(Respuestas(), m_val, m_estado.gtAccion.QXACTIPOAC, consultas);
    if (!fallo)
        return true;
    if (fallo->prueba == 0)
        return false; // a read failed, told once: nothing stored, the screen as it is
    // The notice comes first, as Mostrar_Fallo may then open a detail dialog where the user fills
    // in what is missing.
    Aviso(6001, fallo->texto);
    Mostrar_Fallo(*fallo);
    return false;
}

void FrmCri::Mostrar_Fallo(const R::FalloA &fallo)
{
    // The page is switched before anything else, because a control on a hidden page could not take
    // the focus.
    m_pagina = fallo.pagina;
    Muestra_Pagina();
    // With no control named, the criterion is the index of a detail button, and CmdDat_Click still
    // applies its own test of tick or choice. Otherwise the name must equal an object name set
    // while building, such as NUMHOR; a name that matches nothing only changes the page.
    if (fallo.control.isEmpty()) {
        CmdDat_Click(fallo.criterio, fallo.foco);
    } else if (QWidget *c = findChild<QWidget *>(fallo.control)) {
        c->setFocus();
        if (auto *e = qobject_cast<QLineEdit *>(c))
            e->selectAll();
    }
}

std::optional<bool> FrmCri::Practicas() const
{
    bool hallada = false;
    bool leida = false;
    const ModNav::Respuestas r = ModNav::Lee_Configuracion(m_estado, m_estado.gtAccion.QXACNRO, &hallada, &leida);
    // A failed read is kept apart from a configuration that was read but not found: the first
    // gives no answer, the second gives false.
    if (!leida)
        return std::nullopt;
    return hallada && r.gbOp14S;
}

std::optional<bool> FrmCri::Existen_Centros() const
{
    return CentrosAccion::Existen(m_estado);
}

bool FrmCri::Grabar(double puntos)
{
    m_val.QXVAVAL = puntos;
    // This is where ticks, lists and numbers reach m_val. Recoge_Datos does not touch QXVAVAL, so
    // the score set above survives it.
    Recoge_Datos();
    return ClsKWVA().Graba_Valoracion(m_estado.baseKW(), Modo_Grabar::Modificar, m_val);
}

void FrmCri::Boton_Click(int indice)
{
    switch (indice) {
    case 2:
        // Going forward from the first two pages checks nothing; all three are checked together on
        // the last, and Mostrar_Fallo goes back to the page at fault.
        if (m_pagina < 2) {
            ++m_pagina;
            Muestra_Pagina();
        } else {
            RelojArena reloj;
            if (Valida_Pantalla())
                Seguir(Calcula_Valoracion());
        }
        return;
    case 0:
        if (m_pagina > 0) {
            --m_pagina;
            Muestra_Pagina();
        } else {
            Volver();
        }
        return;
    case 1:
        Cancelar();
        return;
    default:
        return;
    }
}

// Enables the detail button for the options that need detail and, for those that need none, clears
// what was written, without asking. Picking the fourth item of list 1 (index 3) disables button 2
// and empties QXVA02REF and QXVA02RES. List 3 never clears, as each of its options takes the same
// text.
void FrmCri::Valora_Click(int lista)
{
    const int i = m_valora[lista]->currentIndex();
    switch (lista) {
    case 0:
        m_cmd[1]->setEnabled(i == 0 || i == 1);
        if (i == 2)
            Limpia_Valoracion(1);
        break;
    case 1:
        m_cmd[2]->setEnabled(i >= 0 && i <= 2);
        if (i == 3)
            Limpia_Valoracion(2);
        break;
    case 3:
        m_cmd[4]->setEnabled(i >= 0);
        break;
    case 4:
        m_cmd[5]->setEnabled(i == 0);
        if (i == 1 || i == 2)
            Limpia_Valoracion(5);
        break;
    default:
        break;
    }
}

void FrmCri::Casilla_Click(int indice, bool marcada)
{
    if (marcada) {
        m_cmd[indice]->setEnabled(true);
        return;
    }
    // The box is already unticked when the click arrives, so a refusal has to tick it again.
    // setChecked does not emit clicked, so this handler is not entered a second time, and the
    // detail button stays enabled.
    if (!Limpia_Valoracion(indice)) {
        m_casilla[indice]->setChecked(true);
        return;
    }
    m_cmd[indice]->setEnabled(false);
}

void FrmCri::V5_Click(bool marcada)
{
    m_etiqueta[6]->setEnabled(marcada);
    m_explica->setEnabled(marcada);
    if (marcada) {
        Campos::Colorear(m_explica, Campos::kColorBlanco);
    } else {
        // Unticking drops the explanation at once; ticking again starts from an empty box.
        m_explica->clear();
        Campos::Colorear(m_explica, palette().color(QPalette::Window));
    }
}

// For 61 this deletes stored rows and can fail or be refused; for the other indices it only
// empties fields of m_val and returns true.
bool FrmCri::Limpia_Valoracion(int indice)
{
    if (indice == 61) {
        // The centres go as this page read them: where another copy changed their set since, none
        // goes (told), and the page reads them again.
        if (!m_centros && !(m_centros = CentrosAccion::Leer(m_estado)))
            return false;
        // The question is asked only if there are centres to lose. An empty set still goes through
        // Borrar_Todos, which works on the set as this page read it.
        if (!m_centros->isEmpty() && !Pregunta(9010, Texto(5218)))
            return false;
        AccionUsuario::Resultado r = AccionUsuario::Resultado::Fallo;
        if (!CentrosAccion::Borrar_Todos(this, m_estado, *m_centros, &r)) {
            // The set is read again only for this result and while the action itself still exists;
            // after any other failure the page keeps the set it had.
            if (r == AccionUsuario::Resultado::Sin_Padre && !m_estado.gcRegistro.Borrado())
                m_centros = CentrosAccion::Leer(m_estado);
            return false;
        }
        // An empty set means read and found to have none, unlike an empty optional, which would
        // cause a new read next time.
        m_centros = CentrosAccion::Leidos{};
        m_val.QXVA06IDE = false;
        return true;
    }
    // The pointers lead into m_val itself, so clearing through them changes the record held by the
    // screen. An index with no texts gives an empty list and nothing happens.
    for (QString *t : Textos_Detalle(m_val, indice))
        t->clear();
    switch (indice) {
    case 5: m_val.QXVA05DUR = 0; break;
    case 9: m_val.QXVA10DUR = 0; break;
    case 10: m_val.QXVA11DUR = 0; break;
    default: break;
    }
    return true;
}

void FrmCri::CmdDat_Click(int indice, int foco)
{
    // The lookups use value(), which gives null for a missing key without inserting it, so an
    // unknown number yields an empty caption or an unticked state.
    const auto rotulo = [this](int n) { return m_etiqueta.value(n) ? m_etiqueta[n]->text() : QString(); };
    const auto lista = [this](int n) { return m_valora[n]->currentIndex(); };
    const auto marcada = [this](int n) { return m_casilla.value(n) && m_casilla[n]->isChecked(); };
    const QString &letra = m_estado.letra();
    T_clsValA &v = m_val;
    // Each case tests its tick or option again, although the button would be disabled without it,
    // because Mostrar_Fallo also calls this method directly.
    switch (indice) {
    case 1:
        // The first two options share a dialog; the last argument tells it whether the first one
        // is chosen.
        if (lista(0) == 0 || lista(0) == 1)
            DialogoCriterio::Mostrar(FrmCVA::FrmCVA01(v, m_valora[0]->currentText(), lista(0) == 0), letra, foco, this);
        break;
    case 2:
        if (lista(1) >= 0 && lista(1) <= 2)
            DialogoCriterio::Mostrar(FrmCVA::FrmCVA02(v, m_valora[1]->currentText()), letra, foco, this);
        break;
    case 4:
        if (lista(3) >= 0)
            DialogoCriterio::Mostrar(FrmCVA::FrmCVA04(v, m_valora[3]->currentText()), letra, foco, this);
        break;
    case 5:
        if (lista(4) == 0)
            DialogoCriterio::Mostrar(FrmCVA::FrmCVA05(v, m_valora[4]->currentText()), letra, foco, this);
        break;
    case 61:
        // The centres are read by the action's number: only while it is still the action opened.
        if (marcada(61) && m_estado.gcRegistro.Sigue(this)) {
            FrmCETR(m_estado, this).exec();
            // What was done there is what the page now holds as read.
            if (!m_estado.gcRegistro.Borrado())
                m_centros = CentrosAccion::Leer(m_estado);
        }
        break;
    case 62:
        if (marcada(62))
            DialogoCriterio::Mostrar(FrmCVA::FrmCVA06B(v, rotulo(8)), letra, foco, this);
        break;
    case 71: case 72: case 73: case 74:
        // For button 72 this gives label 17 and entity 2.
        if (marcada(indice))
            DialogoCriterio::Mostrar(FrmCVA::FrmCVA07(v, rotulo(indice - 55), indice - 70), letra, foco, this);
        break;
    case 75:
        if (marcada(75))
            DialogoCriterio::Mostrar(FrmCVA::FrmCVA07C(v, rotulo(15)), letra, foco, this);
        break;
    case 76:
        if (marcada(76))
            DialogoCriterio::Mostrar(FrmCVA::FrmCVA07B(v, rotulo(21)), letra, foco, this);
        break;
    case 81: case 82: case 83: case 84: case 85:
        // For button 83 this gives label 29 and part 3 of the dialog.
        if (marcada(indice))
            DialogoCriterio::Mostrar(FrmCVA::FrmCVA08(v, rotulo(indice - 54), indice - 80), letra, foco, this);
        break;
    case 9:
        if (marcada(9))
            DialogoCriterio::Mostrar(FrmCVA::FrmCVA10(v, rotulo(11)), letra, foco, this);
        break;
    case 10:
        if (marcada(10))
            DialogoCriterio::Mostrar(FrmCVA::FrmCVA11(v, rotulo(12)), letra, foco, this);
        break;
    default:
        break;
    }
}

} // namespace kw04
