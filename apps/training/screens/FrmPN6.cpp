#include "apps/training/screens/FrmPN6.h"
#include "apps/training/screens/GrabaAccion.h"
#include "apps/training/screens/ReglasAccion.h"
#include "apps/training/shell/MDISoKaw.h"
#include "controls/date/UCFecha.h"
#include "libs/common/Fechas.h"
#include "libs/common/Numeros.h"
#include "libs/training/ClsKW.h"
#include "libs/training/CostesKW.h"
#include "platform/ui/BarraQK2.h"
#include "platform/ui/Campos.h"
#include "platform/ui/ComprobacionSalida.h"
#include "platform/ui/Foco.h"
#include "platform/ui/Iconos.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kw04 {

using ReglasAccion::Entero;

namespace {

constexpr int kHoras = 6, kHorario = 9, kDesempleados = 12, kEmpleados = 13;


// A total of the tabs (hours, dates, participants): a locked box, which takes a click as every
// locked box does, so that what is typed next changes no box.
QLineEdit *Total(const QString &nombre)
{
    auto *l = new QLineEdit;
    l->setObjectName(nombre);
    l->setFixedWidth(90);
    Campos::Bloquear(l);
    Campos::Colorear(l, Campos::kColorBloqueado);
    return l;
}

QCheckBox *Casilla(const QString &nombre, int i)
{
    auto *c = new QCheckBox;
    c->setObjectName(QStringLiteral("%1(%2)").arg(nombre).arg(i));
    c->setEnabled(false);
    return c;
}

// A date text of a stored field as the controls take it: one that begins with "/" is none.
QString Fecha_Guardada(const QString &fecha)
{
    return fecha.startsWith(u'/') ? QString() : fecha;
}

} // namespace

FrmPN6::FrmPN6(ModVarCon &estado, MDISoKaw &principal) : PantallaKW(estado, principal, QStringLiteral("FrmPN6"))
{
    m_tipo = m_estado.gtAccion.QXACTIPOAC;
    m_respuestas = Lee_Respuestas();

    for (int i : {0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}) {
        m_dato[i] = new QLineEdit(this);
        m_dato[i]->setObjectName(QStringLiteral("Dato(%1)").arg(i));
    }
    m_dato[0]->hide();
    m_datac = new QTabWidget(this);
    m_datac->setObjectName(QStringLiteral("DATAC"));
    // The five tab captions share the page's width.
    m_datac->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 4px 7px; }"));

    // Tab 0: hours of each modality.
    auto *horas = new QWidget;
    auto *g0 = new QGridLayout(horas);
    // Tab 1: schedules.
    auto *horarios = new QWidget;
    auto *g1 = new QGridLayout(horarios);
    // Tabs 2 and 3: start and end dates.
    auto *inicios = new QWidget;
    auto *g2 = new QGridLayout(inicios);
    auto *fines = new QWidget;
    auto *g3 = new QGridLayout(fines);
    for (int i = 0; i < 3; ++i) {
        m_dh[i] = Casilla(QStringLiteral("DH"), i);
        m_fi[i] = Casilla(QStringLiteral("FI"), i);
        m_ff[i] = Casilla(QStringLiteral("FF"), i);
        QLineEdit *h = m_dato[kHoras + i];
        h->setAlignment(Qt::AlignRight);
        h->setFixedWidth(70);
        h->setText(QStringLiteral("0"));
        h->hide();
        g0->addWidget(m_dh[i], i, 0);
        g0->addWidget(h, i, 1);
        g1->addWidget(Etiqueta(8 + i), i, 0);
        QLineEdit *s = m_dato[kHorario + i];
        Campos::Filtrar(s, Campos::Filtro::Cualquiera, 25, true);
        s->hide();
        g1->addWidget(s, i, 1);
        m_fecha[i] = new UCFecha;
        m_fecha[i]->setObjectName(QStringLiteral("Fecha(%1)").arg(i));
        m_fecha[3 + i] = new UCFecha;
        m_fecha[3 + i]->setObjectName(QStringLiteral("Fecha(%1)").arg(3 + i));
        g2->addWidget(m_fi[i], i, 0);
        g2->addWidget(m_fecha[i], i, 1);
        g3->addWidget(m_ff[i], i, 0);
        g3->addWidget(m_fecha[3 + i], i, 1);
        m_fecha[i]->hide();
        m_fecha[3 + i]->hide();
        connect(m_dh[i], &QCheckBox::toggled, this, [this, i](bool m) { DH_Click(i, m); });
        connect(m_fi[i], &QCheckBox::toggled, this, [this, i](bool m) { FI_Click(i, m); });
        connect(m_ff[i], &QCheckBox::toggled, this, [this, i](bool m) { FF_Click(i, m); });
        for (int f : {i, 3 + i})
            ComprobacionSalida::Instalar(m_fecha[f], [this, f] { return Fecha_Sale(f); });
    }
    m_duho = Total(QStringLiteral("LblDUHO"));
    m_duho->setAlignment(Qt::AlignRight);
    // The captions of the totals stand on one line, whatever the tab's first column holds.
    const auto total = [this](int n) {
        QLabel *l = Etiqueta(n);
        l->setWordWrap(false);
        return l;
    };
    g0->addWidget(total(1), 3, 0, Qt::AlignRight);
    g0->addWidget(m_duho, 3, 1);
    g0->setColumnStretch(2, 1);
    g0->setRowStretch(4, 1);
    g1->setColumnStretch(1, 1);
    g1->setRowStretch(3, 1);
    m_fein = Total(QStringLiteral("LblFEIN"));
    m_fefi = Total(QStringLiteral("LblFEFI"));
    g2->addWidget(total(2), 3, 0, Qt::AlignRight);
    g2->addWidget(m_fein, 3, 1);
    g3->addWidget(total(3), 3, 0, Qt::AlignRight);
    g3->addWidget(m_fefi, 3, 1);
    for (QGridLayout *g : {g2, g3}) {
        g->setColumnStretch(2, 1);
        g->setRowStretch(4, 1);
    }
    // Tab 4: participants.
    auto *participantes = new QWidget;
    auto *g4 = new QGridLayout(participantes);
    for (int i = 0; i < 2; ++i) {
        m_np[i] = new QCheckBox;
        m_np[i]->setObjectName(QStringLiteral("NP(%1)").arg(i));
        QLineEdit *n = m_dato[kDesempleados + i];
        n->setAlignment(Qt::AlignRight);
        n->setFixedWidth(70);
        n->setText(QStringLiteral("0"));
        n->hide();
        g4->addWidget(m_np[i], i, 0);
        g4->addWidget(n, i, 1);
        connect(m_np[i], &QCheckBox::toggled, this, [this, i](bool m) { NP_Click(i, m); });
    }
    m_nupa = Total(QStringLiteral("LblNUPA"));
    m_nupa->setAlignment(Qt::AlignRight);
    g4->addWidget(total(4), 2, 0, Qt::AlignRight);
    g4->addWidget(m_nupa, 2, 1);
    g4->setColumnStretch(2, 1);
    g4->setRowStretch(3, 1);
    m_datac->addTab(horas, QString());
    m_datac->addTab(horarios, QString());
    m_datac->addTab(inicios, QString());
    m_datac->addTab(fines, QString());
    m_datac->addTab(participantes, QString());

    // The economic frame: cost and income from their breakdowns, the subsidy typed.
    auto *economico = new QGroupBox(this);
    economico->setObjectName(QStringLiteral("FrameEconomico"));
    auto *ge = new QGridLayout(economico);
    ge->addWidget(Etiqueta(0), 0, 0, 1, 4);
    for (int i : {3, 4, 5}) {
        m_dato[i]->setAlignment(Qt::AlignRight);
        m_dato[i]->setFixedWidth(130);
        ge->addWidget(Etiqueta(i + 2), i - 2, 0);
        ge->addWidget(m_dato[i], i - 2, 1);
    }
    QPushButton *desglose[2] = {};
    for (int i : {3, 4}) {
        Campos::Bloquear(m_dato[i]);
        Campos::Colorear(m_dato[i], Campos::kColorBloqueado);
        auto *b = desglose[i - 3] = new QPushButton(Iconos::Icono(QStringLiteral("MODIFICAR")), QString(), this);
        b->setObjectName(QStringLiteral("Boton(%1)").arg(i));
        b->setAccessibleName(Texto(i == 3 ? 357 : 358));
        ge->addWidget(b, i - 2, 2);
        connect(b, &QPushButton::clicked, this,
                [this, i] { Desglose(i == 3 ? QStringLiteral("FrmPN7") : QStringLiteral("FrmPN11")); });
    }
    // The subsidy, the one box typed in the frame, comes after the tabs' boxes; its breakdowns'
    // buttons after it.
    for (QWidget *w : {static_cast<QWidget *>(m_dato[5]), static_cast<QWidget *>(desglose[0]),
                       static_cast<QWidget *>(desglose[1])})
        Foco::Al_Final(this, w);
    m_dif = new QLabel(this);
    m_dif->setObjectName(QStringLiteral("LblDIF"));
    ge->addWidget(m_dif, 3, 2, 1, 2);
    ge->setColumnStretch(3, 1);

    const Marco m = Disponer_Marco(QMargins(8, 4, 8, 0));
    m.cuerpo->addWidget(Cabecera());
    m.cuerpo->addWidget(m_datac, 1);
    m.cuerpo->addWidget(economico);
    m.pie->insertWidget(0, m_dato[0]);
    QPushButton *anterior = Boton(0, 9003);
    // Back stores nothing and keeps in memory what the page holds: it runs no box's leave check.
    ComprobacionSalida::Sin_Comprobar(anterior);
    m.pie->addWidget(anterior);
    Boton(1, 9002)->hide();
    m.pie->addWidget(Boton(5, 9008));
    m.pie->addWidget(Boton(2, 9004));
    connect(anterior, &QPushButton::clicked, this, &FrmPN6::Anterior);
    connect(findChild<QPushButton *>(QStringLiteral("Boton(2)")), &QPushButton::clicked, this, &FrmPN6::Siguiente);
    connect(findChild<QPushButton *>(QStringLiteral("Boton(5)")), &QPushButton::clicked, this, &FrmPN6::Grabar_Y_Salir);

    // Typing: the hours and counts take digits; the amounts at most eight whole digits and two
    // decimals; Enter moves on; leaving a number box checks and formats it.
    for (int i : {0, 5, 6, 7, 8, 12, 13}) {
        QLineEdit *d = m_dato[i];
        Campos::Resaltar(d);
        Campos::Seleccionar_Al_Entrar(d, [d] { d->setText(Plano(d->text())); });
        Campos::Enter_Como_Tab(d);
        ComprobacionSalida::Instalar(d, [this, i] { return Dato_Sale(i); });
    }
    // Hours and participants: four digits typed at most; a stored value shows whole.
    for (int i : {6, 7, 8, 12, 13})
        Campos::Filtrar(m_dato[i], Campos::Filtro::Digitos, 4, true);
    for (int i : {0, 5})
        Limitar_Importe(m_dato[i], 10);
    for (int i : {9, 10, 11}) {
        Campos::Resaltar(m_dato[i]);
        Campos::Enter_Como_Tab(m_dato[i]);
    }

    // The cost shown is the one the stored action's rows give, the one every store of it takes, so
    // that the page's checks and notices judge the figure a store keeps; a read that failed (told)
    // leaves the cost the action holds.
    if (!m_estado.gbAccionNueva)
        ClsKW().Lee_Costes(m_estado.baseKW(), m_estado.gtAccion);
    Accion_A_Pantalla();
    Dato_Sale(5);
    Inicializa_Pantalla();
    // Sent back by the contact person, whose validation the cost as stored refused for the
    // subsidy: the page opens on it.
    if (m_estado.gsFormAnterior == u"FrmRAc")
        m_dato[5]->setFocus();
}

// Without a stored row, the answers in memory are this action's only while it is the new action of
// the wizard just run; an action opened from the list has none.
std::optional<ModNav::Respuestas> FrmPN6::Lee_Respuestas() const
{
    bool hallada = false, leida = false;
    const ModNav::Respuestas r = ModNav::Lee_Configuracion(m_estado, m_estado.gtAccion.QXACNRO, &hallada, &leida);
    if (hallada)
        return r;
    if (m_estado.gbRespuestasPendientes)
        return m_estado.respuestas;
    if (!leida)
        return std::nullopt;
    return ModNav::Respuestas{};
}

bool FrmPN6::Matricula_Obligatoria() const
{
    return m_respuestas && ReglasAccion::Matricula_Obligatoria_Pagina(*m_respuestas);
}

void FrmPN6::Accion_A_Pantalla()
{
    const T_clsKW &a = m_estado.gtAccion;
    // An action without a number shows nothing of the record: zero amounts and totals, no dates.
    if (a.QXACNRO == 0) {
        for (int i : {0, 3, 4, 5})
            m_dato[i]->setText(Importe(0));
        m_duho->setText(QStringLiteral("0"));
        m_nupa->setText(QStringLiteral("0"));
        for (UCFecha *f : m_fecha)
            f->Limpia_Fecha();
        return;
    }
    m_dato[0]->setText(Importe(a.QXACPRESUPUESTO));
    const bool dh[] = {a.QXACDH1, a.QXACDH2, a.QXACDH3};
    const qint32 nhd[] = {a.QXACNHD1, a.QXACNHD2, a.QXACNHD3};
    const QString hofu[] = {a.QXACHOFU1, a.QXACHOFU2, a.QXACHOFU3};
    const bool fi[] = {a.QXACFI1, a.QXACFI2, a.QXACFI3};
    const QString fein[] = {a.QXACFEIN1, a.QXACFEIN2, a.QXACFEIN3};
    const bool ff[] = {a.QXACFF1, a.QXACFF2, a.QXACFF3};
    const QString fefi[] = {a.QXACFEFI1, a.QXACFEFI2, a.QXACFEFI3};
    for (int i = 0; i < 3; ++i) {
        // The hours are in their box before the check box shows it, so the total counts them.
        m_dato[kHoras + i]->setText(dh[i] ? QString::number(nhd[i]) : QString());
        m_dh[i]->setChecked(dh[i]);
        m_dato[kHorario + i]->setText(hofu[i]);
        m_fi[i]->setChecked(fi[i]);
        m_fecha[i]->setFecha(Fecha_Guardada(fein[i]));
        m_ff[i]->setChecked(ff[i]);
        m_fecha[3 + i]->setFecha(Fecha_Guardada(fefi[i]));
    }
    m_fein->setText(Fecha_Guardada(a.QXACFECINI));
    m_fefi->setText(Fecha_Guardada(a.QXACFECFIN));
    m_dato[kDesempleados]->setText(QString::number(a.QXACNPD));
    m_dato[kEmpleados]->setText(QString::number(a.QXACNPE));
    m_np[0]->setChecked(a.QXACPD);
    m_np[1]->setChecked(a.QXACPE);
    m_dato[3]->setText(Importe(a.QXACCOSTE));
    m_dato[4]->setText(Importe(a.QXACINGMATSUBV));
    m_dato[5]->setText(Importe(a.QXACSUBV));
    Calcula_Horas();
    Calcula_Participantes();
}

void FrmPN6::Pantalla_A_Accion()
{
    T_clsKW &a = m_estado.gtAccion;
    a.QXACPRESUPUESTO = Numeros::Leer_Numero(m_dato[0]->text());
    a.QXACDURHOR = Entero(m_duho->text());
    bool *dh[] = {&a.QXACDH1, &a.QXACDH2, &a.QXACDH3};
    qint32 *nhd[] = {&a.QXACNHD1, &a.QXACNHD2, &a.QXACNHD3};
    QString *hofu[] = {&a.QXACHOFU1, &a.QXACHOFU2, &a.QXACHOFU3};
    bool *fi[] = {&a.QXACFI1, &a.QXACFI2, &a.QXACFI3};
    QString *fein[] = {&a.QXACFEIN1, &a.QXACFEIN2, &a.QXACFEIN3};
    bool *ff[] = {&a.QXACFF1, &a.QXACFF2, &a.QXACFF3};
    QString *fefi[] = {&a.QXACFEFI1, &a.QXACFEFI2, &a.QXACFEFI3};
    for (int i = 0; i < 3; ++i) {
        *dh[i] = m_dh[i]->isChecked();
        *nhd[i] = Entero(m_dato[kHoras + i]->text());
        *hofu[i] = m_dato[kHorario + i]->text();
        *fi[i] = m_fi[i]->isChecked();
        *fein[i] = m_fecha[i]->Fecha();
        *ff[i] = m_ff[i]->isChecked();
        *fefi[i] = m_fecha[3 + i]->Fecha();
    }
    a.QXACFECINI = m_fein->text();
    a.QXACFECFIN = m_fefi->text();
    a.QXACPD = m_np[0]->isChecked();
    a.QXACPE = m_np[1]->isChecked();
    a.QXACNPD = Entero(m_dato[kDesempleados]->text());
    a.QXACNPE = Entero(m_dato[kEmpleados]->text());
    a.QXACNUMPAR = Entero(m_nupa->text());
    // The cost is not the page's: it is what the action's lines give (CostesKW.h).
    a.QXACINGMATSUBV = Numeros::Leer_Numero(m_dato[4]->text());
    a.QXACSUBV = Numeros::Leer_Numero(m_dato[5]->text());
}

void FrmPN6::Inicializa_Pantalla()
{
    m_titulo->setTitulo(Texto(251).toUpper() + QStringLiteral(" - 3 / 3"));
    for (int i = 0; i < 8; ++i)
        findChild<QLabel *>(QStringLiteral("Etiqueta(%1)").arg(i))->setText(Texto(352 + i));
    const int pestanas[] = {353, 360, 354, 355, 356};
    for (int i = 0; i < 5; ++i)
        m_datac->setTabText(i, Texto(pestanas[i]));
    for (int i = 0; i < 3; ++i) {
        for (QCheckBox *c : {m_dh[i], m_fi[i], m_ff[i]})
            c->setText(Texto(361 + i));
        findChild<QLabel *>(QStringLiteral("Etiqueta(%1)").arg(8 + i))->setText(Texto(361 + i));
    }
    m_np[0]->setText(Texto(364));
    m_np[1]->setText(Texto(365));

    // The modalities of the action type; one not offered keeps the value it was loaded with.
    for (int i = 0; i < 3; ++i) {
        const bool disponible = ReglasAccion::Modalidad_Disponible(i + 1, m_tipo);
        for (QWidget *w : std::initializer_list<QWidget *>{m_dh[i], m_fi[i], m_ff[i]})
            w->setEnabled(disponible);
        findChild<QLabel *>(QStringLiteral("Etiqueta(%1)").arg(8 + i))->setEnabled(disponible);
        m_dato[kHorario + i]->setVisible(disponible);
    }
    Grupos_Permitidos();
    if (m_tipo == 21) {
        m_datac->setEnabled(false);
        findChild<QLabel *>(QStringLiteral("Etiqueta(1)"))->setEnabled(false);
    }
}

// Answers that could not be read close no group: the groups stay as the action was loaded until
// they are read.
void FrmPN6::Grupos_Permitidos()
{
    if (m_respuestas && (m_tipo == 1 || m_tipo == 2)) {
        if (Solo_Empleados())
            Cerrar_Grupo(0);
        else if (!Empleados_Y_Desempleados())
            Cerrar_Grupo(1);
    }
    if (Solo_Empleados() || m_tipo == 19 || m_tipo == 20)
        Cerrar_Grupo(0);
    if (m_tipo >= 10 && m_tipo <= 16)
        Cerrar_Grupo(1);
}

void FrmPN6::Cerrar_Grupo(int grupo)
{
    m_np[grupo]->setChecked(false);
    m_np[grupo]->setEnabled(false);
}

void FrmPN6::Calcula_Horas()
{
    int total = 0;
    for (int i = 0; i < 3; ++i)
        if (m_dh[i]->isChecked())
            total += Entero(m_dato[kHoras + i]->text());
    m_duho->setText(QString::number(total));
}

void FrmPN6::Calcula_Participantes()
{
    int total = 0;
    for (int i = 0; i < 2; ++i)
        if (m_np[i]->isChecked())
            total += Entero(m_dato[kDesempleados + i]->text());
    m_nupa->setText(QString::number(total));
}

void FrmPN6::Calcula_Fecha_Inicio()
{
    std::array<bool, 3> marcadas{};
    std::array<QString, 3> fechas;
    for (int i = 0; i < 3; ++i) {
        marcadas[i] = m_fi[i]->isChecked();
        fechas[i] = m_fecha[i]->Fecha();
    }
    // An empty control's "//" shows as no date, as a stored one does.
    m_fein->setText(Fecha_Guardada(m_fecha[ReglasAccion::Modalidad_Inicio(marcadas, fechas)]->Fecha()));
}

void FrmPN6::Calcula_Fecha_Fin()
{
    std::array<bool, 3> marcadas{};
    std::array<QString, 3> fechas;
    for (int i = 0; i < 3; ++i) {
        marcadas[i] = m_ff[i]->isChecked();
        fechas[i] = m_fecha[3 + i]->Fecha();
    }
    m_fefi->setText(Fecha_Guardada(m_fecha[3 + ReglasAccion::Modalidad_Fin(marcadas, fechas)]->Fecha()));
}

// Own funds beside the subsidy: the largest subsidy the action may ask for, red when the subsidy
// passes it, blue when it stays below.
void FrmPN6::Calcula_Diferencia()
{
    double diferencia = 0;
    const int d = ReglasAccion::Valida_Subvencion(Numeros::Leer_Numero(m_dato[3]->text()),
                                                  Numeros::Leer_Numero(m_dato[4]->text()),
                                                  Numeros::Leer_Numero(m_dato[5]->text()), &diferencia);
    const double maximo = Numeros::Leer_Numero(m_dato[3]->text()) - Numeros::Leer_Numero(m_dato[4]->text());
    if (d == 0 && Numeros::Centimos(diferencia) == 0) {
        m_dif->clear();
        return;
    }
    m_dif->setText(QStringLiteral(" <- ") + Plano(Numeros::Formato_Importe(maximo)) + QStringLiteral(" €"));
    m_dif->setStyleSheet(d ? QStringLiteral("color: #FF0000;") : QStringLiteral("color: #0000FF;"));
}

// A number box its check box shows: an empty one (the hours of a modality the action was loaded
// without) holds "0", and while the page is on screen it takes the focus with its text selected.
void FrmPN6::Mostrar_Caja(QLineEdit *caja, bool marcado)
{
    if (!marcado) {
        caja->setText(QStringLiteral("0"));
        caja->hide();
        return;
    }
    if (caja->text().isEmpty())
        caja->setText(QStringLiteral("0"));
    caja->show();
    if (isVisible())
        caja->setFocus();
}

void FrmPN6::DH_Click(int i, bool marcado)
{
    Mostrar_Caja(m_dato[kHoras + i], marcado);
    Calcula_Horas();
}

void FrmPN6::FI_Click(int i, bool marcado)
{
    if (marcado) {
        m_fecha[i]->show();
        if (isVisible())
            m_fecha[i]->setFocus();
    } else {
        m_fecha[i]->setFecha(QString());
        m_fecha[i]->hide();
    }
    Calcula_Fecha_Inicio();
}

void FrmPN6::FF_Click(int i, bool marcado)
{
    if (marcado) {
        m_fecha[3 + i]->show();
        if (isVisible())
            m_fecha[3 + i]->setFocus();
    } else {
        m_fecha[3 + i]->setFecha(QString());
        m_fecha[3 + i]->hide();
    }
    Calcula_Fecha_Fin();
}

void FrmPN6::NP_Click(int i, bool marcado)
{
    Mostrar_Caja(m_dato[kDesempleados + i], marcado);
    Calcula_Participantes();
}

// Leaving a number box: a number is formatted and its total made again; anything else, the empty
// box included, is refused and becomes 0, as is a negative amount the user leaves.
bool FrmPN6::Dato_Sale(int indice)
{
    QLineEdit *d = m_dato[indice];
    if (!Numeros::Es_Numerico(d->text())) {
        if (isVisible())
            Aviso(6008, 5030);
        d->setText(QStringLiteral("0"));
        d->selectAll();
        return false;
    }
    if ((indice == 0 || indice == 5) && isVisible() && Numeros::Leer_Numero(d->text()) < 0) {
        Aviso(6007, 5094);
        d->setText(QStringLiteral("0"));
        d->selectAll();
        return false;
    }
    if (indice == 0 || indice == 5)
        d->setText(Importe(Numeros::Leer_Numero(d->text())));
    if (indice == 5)
        Calcula_Diferencia();
    else if (indice >= kHoras && indice < kHorario)
        Calcula_Horas();
    else if (indice >= kDesempleados)
        Calcula_Participantes();
    return true;
}

bool FrmPN6::Fecha_Sale(int indice)
{
    UCFecha *f = m_fecha[indice];
    const QString texto = f->Fecha().trimmed();
    if (texto == u"//")
        return true;
    if (Fechas::Valida(texto) && f->Fecha_Correcta()) {
        if (indice > 2)
            Calcula_Fecha_Fin();
        else
            Calcula_Fecha_Inicio();
        return true;
    }
    Aviso(6007, 5031);
    f->Limpia_Fecha();
    return false;
}

bool FrmPN6::Valida_Pantalla()
{
    // The rules of the answers judge nothing unread: read now, or the check stops (the failure told
    // once; a wait declined is the user's choice).
    if (!m_respuestas) {
        if (!(m_respuestas = Lee_Respuestas()))
            return false;
        Grupos_Permitidos();
    }
    ReglasAccion::DatosPN6 d;
    d.tipo = m_tipo;
    for (int i = 0; i < 3; ++i) {
        d.dh[i] = m_dh[i]->isChecked();
        d.horas[i] = m_dato[kHoras + i]->text();
        d.horario[i] = m_dato[kHorario + i]->text();
        d.fi[i] = m_fi[i]->isChecked();
        d.ff[i] = m_ff[i]->isChecked();
        d.inicio[i] = m_fecha[i]->Fecha();
        d.fin[i] = m_fecha[3 + i]->Fecha();
        d.inicioCorrecto[i] = m_fecha[i]->Fecha_Correcta();
        d.finCorrecto[i] = m_fecha[3 + i]->Fecha_Correcta();
    }
    d.lblInicio = m_fein->text();
    d.lblFin = m_fefi->text();
    d.lblHoras = m_duho->text();
    d.lblParticipantes = m_nupa->text();
    d.desempleados = m_dato[kDesempleados]->text();
    d.empleados = m_dato[kEmpleados]->text();
    d.ingresos = m_dato[4]->text();
    d.subvencion = m_dato[5]->text();
    d.soloEmpleados = Solo_Empleados();
    d.mixtos = Empleados_Y_Desempleados();
    d.matriculaObligatoria = Matricula_Obligatoria();

    const ReglasAccion::FalloPN6 f = ReglasAccion::Valida_PN6(d);
    for (int i : f.horasACero)
        m_dato[kHoras + i]->setText(QStringLiteral("0"));
    if (!f.mensaje)
        return true;
    Aviso(f.titulo, Texto(f.mensaje) + f.sufijo);
    if (f.pestana >= 0)
        m_datac->setCurrentIndex(f.pestana);
    if (f.cerrarEmpleados) {
        m_np[1]->setChecked(false);
        m_dato[kEmpleados]->setText(QStringLiteral("0"));
    }
    if (!f.empleados.isEmpty()) {
        m_dato[kEmpleados]->setText(f.empleados);
        Calcula_Participantes();
    }
    using ReglasAccion::Foco;
    const int i = f.modalidad;
    QWidget *foco = nullptr;
    switch (f.foco) {
    case Foco::Horas:
        m_dh[i]->setChecked(true);
        foco = m_dato[kHoras + i];
        break;
    case Foco::Horario:
        foco = m_dato[kHorario + i];
        break;
    case Foco::Inicio:
        if (f.marcar)
            m_fi[i]->setChecked(true);
        foco = m_fecha[i];
        break;
    case Foco::Fin:
        if (f.marcar)
            m_ff[i]->setChecked(true);
        foco = m_fecha[3 + i];
        break;
    case Foco::Desempleados:
        foco = !m_dato[kDesempleados]->isHidden() ? m_dato[kDesempleados]
            : (f.mensaje == 5211 && !m_dato[kEmpleados]->isHidden() ? m_dato[kEmpleados] : nullptr);
        break;
    case Foco::Empleados:
        foco = !m_dato[kEmpleados]->isHidden() ? m_dato[kEmpleados] : nullptr;
        break;
    case Foco::Subvencion:
        foco = m_dato[5];
        break;
    case Foco::Ninguno:
        break;
    }
    if (foco) {
        foco->setFocus();
        if (auto *e = qobject_cast<QLineEdit *>(foco))
            e->selectAll();
    }
    return false;
}

void FrmPN6::Anterior()
{
    Pantalla_A_Accion();
    Pasar_A(QStringLiteral("FrmPN5"));
}

void FrmPN6::Siguiente()
{
    if (!Valida_Pantalla())
        return;
    const double coste = Numeros::Leer_Numero(m_dato[3]->text());
    const double ingresos = Numeros::Leer_Numero(m_dato[4]->text());
    const double subvencion = Numeros::Leer_Numero(m_dato[5]->text());
    double propios = 0;
    if (ReglasAccion::Valida_Subvencion(coste, ingresos, subvencion, &propios)) {
        Aviso(6005, 5026);
        m_dato[5]->setFocus();
        return;
    }
    if (Numeros::Centimos(propios) > 0)
        Aviso(6005, Texto(5027) + Importe(propios) + QStringLiteral(" €,") + Texto(5028), 2);
    Pantalla_A_Accion();
    if (!Pregunta(6006, Texto(5029)))
        return;
    // The subsidy is held to the cost as stored: rows another program changed since the page showed
    // it may have changed it.
    T_clsKW leida;
    bool excede = false;
    const auto conforme = [&](const T_clsKW &a) {
        excede = ReglasAccion::Valida_Subvencion(a) != 0;
        leida = a;
        return !excede;
    };
    if (!Graba_Accion(this, m_estado, Modo_Grabar::Modificar, true, conforme)) {
        if (excede) {
            // Nothing stored: the cost as the action's lines give it now.
            kw::Poner_Costes(m_estado.gtAccion, kw::Costes_De(leida));
            m_dato[3]->setText(Importe(m_estado.gtAccion.QXACCOSTE));
            Aviso(6005, 5026);
            m_dato[5]->setFocus();
        }
        return;
    }
    Pasar_A(Criterios_B() ? QStringLiteral("FrmCriB") : QStringLiteral("FrmCri"));
}

void FrmPN6::Desglose(const QString &pantalla)
{
    Pantalla_A_Accion();
    if (!Graba_Accion(this, m_estado))
        return;
    Pasar_A(pantalla);
}

void FrmPN6::Grabar_Y_Salir()
{
    Pantalla_A_Accion();
    T_clsKW &a = m_estado.gtAccion;
    a.QXACVAL = QStringLiteral("0");
    if (m_estado.gbAccionNueva) {
        const Ajustes &s = m_estado.ajustes();
        a.QXACNIF = m_estado.nif();
        a.QXACDISCRIMI = m_estado.discrimi();
        a.QXACSERV = s.codigo(QStringLiteral("SERKW"));
        a.QXACTIPO = s.codigo(QStringLiteral("TIPKW"));
        a.QXACSUBTIPO = s.codigo(QStringLiteral("SUBKW"));
        a.QXACANIO = s.codigo(QStringLiteral("AÑO"));
    }
    if (!Graba_Accion(this, m_estado))
        return;
    Pasar_A(QStringLiteral("FrmAccion"));
}

// The type-B criteria for an action of innovative-systems design, by its stored answers.
bool FrmPN6::Criterios_B() const
{
    bool hallada = false;
    const ModNav::Respuestas r = ModNav::Lee_Configuracion(m_estado, m_estado.gtAccion.QXACNRO, &hallada);
    return hallada ? r.gbOp16S : m_respuestas && m_respuestas->gbOp16S;
}

} // namespace kw04
