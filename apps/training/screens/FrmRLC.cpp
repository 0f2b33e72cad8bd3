/*
 * Builds a two-page questionnaire, fills it from the entity's row of DBQXKWRC and writes that row
 * back when the answers are accepted. The constructor makes the widgets, gives them their texts,
 * reads the row and only then shows the questions page. Pagina decides which page and which
 * buttons are visible, so storing can only be asked for from the quality page. Aceptar checks both
 * pages and stores before it closes, while Cancelar closes without storing. Both end in Salir,
 * which decides whether the authorisation screen or the toolbar comes next.
 */
#include "apps/training/screens/FrmRLC.h"
#include "apps/training/screens/Transaccion.h"
#include "apps/training/shell/Consultas.h"
#include "apps/training/shell/MDISoKaw.h"
#include "platform/ui/BarraQK2.h"
#include "platform/ui/Foco.h"
#include "platform/ui/Ventanas.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace kw04 {

namespace {

// The answers' columns, question 1 to 5.
const char *const kColumnas[5] = {"QXRCPRL", "QXRCDO", "QXRCAF", "QXRCAE", "QXRCCE"};
// Ids of the two buttons in each question's group, which also place them in the grid: column id +
// 1. They are not the stored values, which run the other way: yes is id 0 but is stored as 1, no
// is id 1 and is stored as 0.
constexpr int kSi = 0, kNo = 1;

// A heading in bold, with room above its line for the accents of capitals.
QLabel *Encabezado(QLabel *l)
{
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setContentsMargins(0, 3, 0, 0);
    return l;
}

} // namespace

FrmRLC::FrmRLC(ModVarCon &estado, MDISoKaw &principal) : PantallaKW(estado, principal, QStringLiteral("FrmRLC"))
{
    m_paginas = new QStackedWidget(this);
    auto *prev = new QGroupBox(m_paginas);
    prev->setObjectName(QStringLiteral("FramePrev"));
    auto *preguntas = new QGridLayout(prev);
    preguntas->addWidget(Encabezado(Etiqueta(0)), 0, 0, 1, 3);
    // Labels 0 and 1 are the two page headings, so question q takes label q + 2 and row q + 1: the
    // first question has label 2 on row 1, the fifth label 6 on row 5.
    for (int q = 0; q < 5; ++q) {
        preguntas->addWidget(Etiqueta(q + 2), q + 1, 0);
        m_pregunta[q] = new QButtonGroup(this);
        for (int i : {kSi, kNo}) {
            auto *b = new QRadioButton(prev);
            b->setObjectName(QStringLiteral("GRL%1(%2)").arg(q + 1).arg(i));
            m_pregunta[q]->addButton(b, i);
            preguntas->addWidget(b, q + 1, i + 1);
        }
    }
    preguntas->setColumnStretch(0, 1);
    preguntas->setRowStretch(6, 1);
    auto *cal = new QGroupBox(m_paginas);
    cal->setObjectName(QStringLiteral("FrameCal"));
    auto *niveles = new QVBoxLayout(cal);
    niveles->addWidget(Encabezado(Etiqueta(1)));
    m_nivel = new QButtonGroup(this);
    for (int n = 1; n <= 9; ++n) {
        auto *b = new QRadioButton(cal);
        b->setObjectName(QStringLiteral("OptCal(%1)").arg(n));
        m_nivel->addButton(b, n);
        // Created under 100 + n to keep clear of labels 0 to 6, then renamed, because
        // Inicializa_Pantalla looks it up as LblCal(n).
        auto *texto = Etiqueta(100 + n);
        texto->setObjectName(QStringLiteral("LblCal(%1)").arg(n));
        niveles->addWidget(Opciones::Con_Etiqueta(b, texto));
    }
    niveles->addStretch();
    m_paginas->addWidget(prev);
    m_paginas->addWidget(cal);

    const Marco m = Disponer_Marco(QMargins(16, 8, 16, 0));
    m.cuerpo->addWidget(m_paginas, 1);
    m.cuerpo->addWidget(Recuadro_Aviso(QStringLiteral("CALID")));
    const int textos[4] = {9003, 9002, 9004, 9001};
    for (int i = 0; i < 4; ++i) {
        m_boton[i] = Boton(i, textos[i]);
        m.pie->addWidget(m_boton[i]);
    }
    connect(m_boton[0], &QPushButton::clicked, this, [this] { Pagina(false); });
    connect(m_boton[1], &QPushButton::clicked, this, &FrmRLC::Cancelar);
    connect(m_boton[2], &QPushButton::clicked, this, [this] { Pagina(true); });
    connect(m_boton[3], &QPushButton::clicked, this, &FrmRLC::Aceptar);

    Inicializa_Pantalla();
    m_registroLeido = Carga_Datos();
    Pagina(false);
}

// Labels are found by object name and used without a null check, so the constructor must have
// built and named them all before this runs. The levels' texts follow their heading's: level 1 is
// text 1108 and level 9 is text 1116.
void FrmRLC::Inicializa_Pantalla()
{
    m_titulo->setTitulo(Texto(1118));
    findChild<QLabel *>(QStringLiteral("Etiqueta(0)"))->setText(Texto(1101));
    findChild<QLabel *>(QStringLiteral("Etiqueta(1)"))->setText(Texto(1107));
    for (int q = 0; q < 5; ++q) {
        findChild<QLabel *>(QStringLiteral("Etiqueta(%1)").arg(q + 2))->setText(Texto(1102 + q));
        m_pregunta[q]->button(kSi)->setText(Texto(1119));
        m_pregunta[q]->button(kNo)->setText(Texto(1120));
    }
    for (int n = 1; n <= 9; ++n)
        findChild<QLabel *>(QStringLiteral("LblCal(%1)").arg(n))->setText(Texto(1107 + n));
    findChild<QLabel *>(QStringLiteral("Mensaje"))->setText(Texto(1117));
}

// True also when the entity has no row yet: the read worked and every group stays unanswered.
// False only when the read itself failed, which the constructor keeps in m_registroLeido.
bool FrmRLC::Carga_Datos()
{
    bool ok = false;
    const QVariantList f = Consultas::Fila(m_estado.baseKW(),
                                           QStringLiteral("SELECT QXRCPRL, QXRCDO, QXRCAF, QXRCAE, QXRCCE, QXRCNICA"
                                                          " FROM DBQXKWRC WHERE QXRCNIF = ? AND QXRCDISCRIMI = ?"),
                                           {m_estado.nif(), m_estado.discrimi()}, &ok);
    if (f.isEmpty())
        return ok;
    for (int q = 0; q < 5; ++q)
        m_pregunta[q]->button(f.value(q).toInt() != 0 ? kSi : kNo)->setChecked(true);
    // The group has no button for a level outside 1 to 9, so such a value leaves the level
    // unchosen and Valida_Pantalla will ask for it.
    if (QAbstractButton *b = m_nivel->button(f.value(5).toInt()))
        b->setChecked(true);
    return true;
}

// Button 1, Cancelar, stays visible on both pages. The constructor's own call comes before the
// screen is visible, so it moves no focus.
void FrmRLC::Pagina(bool calidad)
{
    m_paginas->setCurrentIndex(calidad ? 1 : 0);
    m_boton[0]->setVisible(calidad);
    m_boton[3]->setVisible(calidad);
    m_boton[2]->setVisible(!calidad);
    if (isVisible())
        Foco::Enfocar_Primero(m_paginas->currentWidget());
}

bool FrmRLC::Valida_Pantalla()
{
    for (QButtonGroup *g : m_pregunta) {
        if (g->checkedId() < 0) {
            // The message of an unanswered question says, in Basque, where the question is.
            Aviso(6001, 5455);
            // Aceptar is pressed on the quality page, so the questions page has to be brought back
            // for the user to see what is unanswered.
            Pagina(false);
            return false;
        }
    }
    if (m_nivel->checkedId() < 1) {
        Aviso(6001, 5019);
        return false;
    }
    return true;
}

// The entity's row: its codes when it is created, the answers and the level every time.
bool FrmRLC::Graba_Datos()
{
    // The order must follow the INSERT's columns: six key and code values, five answers, then the
    // level, twelve in all for its twelve placeholders. QXRCNUMEXP is a literal 0 and takes none.
    QVariantList valores{m_estado.nif(),
                         m_estado.discrimi(),
                         m_estado.ajustes().codigo(QStringLiteral("SERKW")),
                         m_estado.ajustes().codigo(QStringLiteral("TIPKW")),
                         m_estado.ajustes().codigo(QStringLiteral("SUBKW")),
                         m_estado.ajustes().codigo(QStringLiteral("AÑO"))};
    for (QButtonGroup *g : m_pregunta)
        valores << (g->checkedId() == kSi ? 1 : 0);
    valores << m_nivel->checkedId();
    // One list names the columns to insert, the other gives the update's assignments, such as
    // "QXRCPRL = excluded.QXRCPRL". Both come from kColumnas, in the same order as the answers
    // bound above.
    QStringList columnas, cambios;
    for (const char *c : kColumnas) {
        columnas << QString::fromLatin1(c);
        cambios << QStringLiteral("%1 = excluded.%1").arg(QLatin1String(c));
    }
    return Consultas::Ejecutar(
        m_estado.baseKW(),
        QStringLiteral("INSERT INTO DBQXKWRC (QXRCNIF, QXRCDISCRIMI, QXRCSERV, QXRCTIPO, QXRCSUBTIPO, QXRCANIO,"
                       " QXRCNUMEXP, %1, QXRCNICA) VALUES (?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?)"
                       " ON CONFLICT (QXRCNIF, QXRCDISCRIMI) DO UPDATE SET %2, QXRCNICA = excluded.QXRCNICA")
            .arg(columnas.join(QStringLiteral(", ")), cambios.join(QStringLiteral(", "))),
        valores);
}

// The toolbar comes back only once the answers are stored.
void FrmRLC::Aceptar()
{
    if (!Valida_Pantalla())
        return;
    {
        RelojArena reloj;
        if (!Graba_Datos()) {
            Aviso_Fallo(this, m_estado);
            return;
        }
    }
    Salir();
}

void FrmRLC::Cancelar()
{
    Salir();
}

void FrmRLC::Salir()
{
    // Taken before the screen closes, so that nothing after Cerrar_Pantalla(this) goes through
    // this object's members.
    MDISoKaw &principal = m_principal;
    // Unread (told once), the manager's screen is not opened in its place.
    const bool autorizado = principal.Recupera_Autorizacion().value_or(true);
    principal.Cerrar_Pantalla(this);
    // The toolbar stays off only when FrmAut really opened. If it was needed but could not be
    // shown, the toolbar comes back, or the user would be left with neither.
    if (autorizado || !principal.Mostrar_Pantalla(QStringLiteral("FrmAut")))
        principal.Estado_Barra(true);
}

} // namespace kw04
