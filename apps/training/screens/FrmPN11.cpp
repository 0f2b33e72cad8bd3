#include "apps/training/screens/FrmPN11.h"
#include "apps/training/screens/ReglasAccion.h"
#include "apps/training/shell/MDISoKaw.h"
#include "apps/training/shell/ModNav.h"
#include "libs/common/Numeros.h"
#include "platform/ui/BarraQK2.h"
#include "platform/ui/Campos.h"
#include "platform/ui/ComprobacionSalida.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace kw04 {

namespace {

constexpr int kMatriculas = 0, kOtras = 5, kTotal = 6;


} // namespace

FrmPN11::FrmPN11(ModVarCon &estado, MDISoKaw &principal) : PantallaKW(estado, principal, QStringLiteral("FrmPN11"))
{
    // Made in their Tab order, so that the first box to take the focus is the first of the order.
    for (int i : {1, 2, 3, 4, 0, 5, 6}) {
        m_dato[i] = new QLineEdit(this);
        m_dato[i]->setObjectName(QStringLiteral("Dato(%1)").arg(i));
        m_dato[i]->setAlignment(Qt::AlignRight);
        m_dato[i]->setFixedWidth(140);
    }
    auto *marco = new QGroupBox(this);
    marco->setObjectName(QStringLiteral("Frame1"));
    auto *g = new QGridLayout(marco);
    auto *individual = new QGroupBox(marco);
    individual->setObjectName(QStringLiteral("Individual"));
    auto *gi = new QGridLayout(individual);
    // Captions: 453 to 456 for the fees per participant, 459 total fees, 457 other subsidies,
    // 458 the sum.
    const struct {
        int dato, texto;
    } lineas[] = {{1, 453}, {2, 454}, {3, 455}, {4, 456}, {0, 459}, {5, 457}, {6, 458}};
    int fila = 0;
    for (const auto &l : lineas) {
        auto *etiqueta = new QLabel;
        etiqueta->setObjectName(QStringLiteral("Etiqueta(%1)").arg(l.dato));
        etiqueta->setText(Texto(l.texto));
        etiqueta->setWordWrap(true);
        QGridLayout *destino = l.dato >= 1 && l.dato <= 4 ? gi : g;
        const int f = l.dato >= 1 && l.dato <= 4 ? l.dato - 1 : ++fila;
        destino->addWidget(etiqueta, f, 0);
        destino->addWidget(m_dato[l.dato], f, 1);
        destino->addWidget(new QLabel(QStringLiteral("€")), f, 2);
    }
    g->addWidget(individual, 0, 0, 1, 3);
    g->setColumnStretch(0, 1);
    gi->setColumnStretch(0, 1);

    for (int i = 0; i < kTotal; ++i)
        Limitar_Importe(m_dato[i], i >= 3 ? 10 : 0);
    Campos::Bloquear(m_dato[kTotal]);
    Campos::Colorear(m_dato[kTotal], Campos::kColorBloqueado);
    // Every box takes the focus colour, the locked TOTAL too when it is clicked.
    for (int i = 0; i < 7; ++i) {
        QLineEdit *d = m_dato[i];
        Campos::Resaltar(d);
        Campos::Seleccionar_Al_Entrar(d, [d] { d->setText(Plano(d->text())); });
        Opciones::Al_Pulsar_Enter(d, [this, i] { Enter(i); });
        Opciones::Al_Pulsar_Tab(d, [this, i] { return Tabulador(i); });
        ComprobacionSalida::Instalar(d, [this, i] { return Sale(i); });
    }

    const Marco m = Disponer_Marco(QMargins(16, 4, 16, 0), false);
    m.cuerpo->addWidget(Cabecera());
    m.cuerpo->addWidget(marco);
    m.pie->addWidget(Boton(1, 9001));
    setTabOrder(m_dato[1], m_dato[2]);
    setTabOrder(m_dato[2], m_dato[3]);
    setTabOrder(m_dato[3], m_dato[4]);
    setTabOrder(m_dato[4], m_dato[kMatriculas]);
    setTabOrder(m_dato[kMatriculas], m_dato[kOtras]);
    setTabOrder(m_dato[kOtras], findChild<QPushButton *>(QStringLiteral("Boton(1)")));
    connect(findChild<QPushButton *>(QStringLiteral("Boton(1)")), &QPushButton::clicked, this, &FrmPN11::Aceptar);

    Accion_A_Pantalla();
    Inicializa_Pantalla();
    Matricula_Obligatoria();
    m_dato[1]->setFocus();
}

void FrmPN11::Inicializa_Pantalla()
{
    m_titulo->setTitulo(Texto(451) + QStringLiteral(" (") + Texto(358) + u')');
    findChild<QGroupBox *>(QStringLiteral("Frame1"))->setTitle(Texto(452));
    findChild<QGroupBox *>(QStringLiteral("Individual"))->setTitle(Texto(460));
}

// The stored total is shown as it stands, until a box is left.
void FrmPN11::Accion_A_Pantalla()
{
    const T_clsKW &a = m_estado.gtAccion;
    const bool numerada = a.QXACNRO != 0;
    const double valores[] = {a.QXACTOTMAT,    a.QXACMATPARDES, a.QXACMATPARDESASO, a.QXACMATPARASO,
                              a.QXACMATRESPAR, a.QXACINGOTSUBV, a.QXACINGMATSUBV};
    for (int i = 0; i < 7; ++i)
        m_dato[i]->setText(Importe(numerada ? valores[i] : 0));
}

void FrmPN11::Pantalla_A_Accion()
{
    T_clsKW &a = m_estado.gtAccion;
    double *campos[] = {&a.QXACTOTMAT,    &a.QXACMATPARDES, &a.QXACMATPARDESASO, &a.QXACMATPARASO,
                        &a.QXACMATRESPAR, &a.QXACINGOTSUBV, &a.QXACINGMATSUBV};
    for (int i = 0; i < 7; ++i)
        *campos[i] = Numeros::Leer_Numero(m_dato[i]->text());
}

// Compulsory unless the stored answers give advice, grants or unemployed participants; an action
// without stored answers has no compulsory fee. Unknown while they could not be read.
void FrmPN11::Matricula_Obligatoria()
{
    bool hallada = false, leida = false;
    const ModNav::Respuestas r = ModNav::Lee_Configuracion(m_estado, m_estado.gtAccion.QXACNRO, &hallada, &leida);
    m_matriculaObligatoria.reset();
    if (leida)
        m_matriculaObligatoria = hallada && ReglasAccion::Matricula_Obligatoria_Financiacion(r);
}

void FrmPN11::Muestra_Total()
{
    m_dato[kTotal]->setText(Importe(Numeros::Leer_Numero(m_dato[kMatriculas]->text())
                                    + Numeros::Leer_Numero(m_dato[kOtras]->text())));
}

void FrmPN11::Enter(int indice)
{
    Enter_Importe(m_dato[indice], [this] { Muestra_Total(); });
}

// Tab or Shift+Tab works as Enter: a box that holds no number is told and becomes zero, keeping
// the focus; a number is formatted, the sum made, and the key moves on.
bool FrmPN11::Tabulador(int indice)
{
    if (!Importe_Correcto(m_dato[indice], Importe(0)))
        return false;
    Muestra_Total();
    return true;
}

// Leaving a box while one of the typed amounts is no number brings the focus to the first such
// box, its text as typed; otherwise the box left is formatted and the sum made, whether or not a
// box was changed, so a stored total that differs from its parts is never kept.
bool FrmPN11::Sale(int indice)
{
    // The window moving the focus between boxes while it opens is no box left by the user.
    if (!m_abierta)
        return true;
    for (int i = 0; i < kTotal; ++i) {
        if (!Numeros::Es_Numerico(m_dato[i]->text())) {
            ComprobacionSalida::Enfocar_Al_Rechazar(m_dato[i]);
            return false;
        }
    }
    m_dato[indice]->setText(Importe(Numeros::Leer_Numero(m_dato[indice]->text())));
    Muestra_Total();
    return true;
}

void FrmPN11::showEvent(QShowEvent *event)
{
    PantallaKW::showEvent(event);
    QTimer::singleShot(0, this, [this] { m_abierta = true; });
}

bool FrmPN11::Valida_Pantalla()
{
    // The rule judges nothing on answers it could not read: read now, or the check stops (told once;
    // a wait declined is the user's choice).
    if (!m_matriculaObligatoria)
        Matricula_Obligatoria();
    if (!m_matriculaObligatoria)
        return false;
    if (*m_matriculaObligatoria && Numeros::Centimos(Numeros::Leer_Numero(m_dato[kMatriculas]->text())) == 0) {
        Aviso(6007, 5040);
        m_dato[kMatriculas]->setFocus();
        m_dato[kMatriculas]->selectAll();
        return false;
    }
    return true;
}

void FrmPN11::Aceptar()
{
    if (!Valida_Pantalla())
        return;
    Pantalla_A_Accion();
    Pasar_A(QStringLiteral("FrmPN6"));
}

} // namespace kw04
