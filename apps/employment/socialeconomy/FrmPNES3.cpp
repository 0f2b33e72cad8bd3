#include "apps/employment/socialeconomy/FrmPNES3.h"
#include "apps/employment/rules/ModFunci.h"
#include "apps/employment/shell/AccionDetalle.h"
#include "apps/employment/shell/Borrador.h"
#include "apps/employment/shell/Cajas.h"
#include "apps/employment/shell/Controles.h"
#include "apps/employment/shell/ModVaCo.h"
#include "apps/employment/shell/NoValidado.h"
#include "apps/employment/socialeconomy/Economia.h"
#include "apps/employment/socialeconomy/FrmPNES1.h"
#include "libs/common/Numeros.h"
#include "libs/common/Textos.h"
#include "libs/employment/ClsIL.h"
#include "platform/ui/Campos.h"
#include "platform/ui/Foco.h"
#include "platform/ui/Ventanas.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using ModUtil::Carga_Texto;

namespace zj04 {

namespace {

struct Caja {
    const char *nombre;
    int texto;
    int etiqueta;
};

// The four groups: frame, caption, amounts (name, caption, label index), label of the total.
struct Marco {
    const char *nombre;
    int texto;
    QList<Caja> cajas;
    int etiquetaTotal;
};

const Marco kMarcos[4] = {
    {"Frame1", 306,
     {{"QXZJ_IVCONSTITU", 307, 0}, {"QXZJ_IVCONSTRUC", 308, 1}, {"QXZJ_IVEQU_INST", 309, 2},
      {"QXZJ_IVMOBILIA", 310, 3}, {"QXZJ_IVOTRASINV", 311, 4}},
     5},
    {"Frame2", 318, {{"QXZJ_FCAPITALPR", 319, 13}, {"QXZJ_FCAPITALAJ", 320, 14}}, 15},
    {"Frame3", 212,
     {{"QXZJ_GCOMPRAS", 312, 6}, {"QXZJ_GSALARIOS", 313, 7}, {"QXZJ_GSEGSOCIAL", 314, 8},
      {"QXZJ_GGENERALES", 315, 9}, {"QXZJ_GAMORTIZA", 316, 10}, {"QXZJ_GOTROSGAS", 317, 11}},
     12},
    {"Frame4", 321, {{"QXZJ_IGVENTAS", 322, 16}, {"QXZJ_IGOTROSING", 323, 17}}, 18},
};

// The record's amounts in the order the boxes are made (the own capital apart).
QList<double *> campos(T_clsES &p)
{
    return {&p.QXZJ_IVCONSTITU, &p.QXZJ_IVCONSTRUC, &p.QXZJ_IVEQU_INST, &p.QXZJ_IVMOBILIA, &p.QXZJ_IVOTRASINV,
            &p.QXZJ_FCAPITALAJ, &p.QXZJ_GCOMPRAS,   &p.QXZJ_GSALARIOS,  &p.QXZJ_GSEGSOCIAL, &p.QXZJ_GGENERALES,
            &p.QXZJ_GAMORTIZA,  &p.QXZJ_GOTROSGAS,  &p.QXZJ_IGVENTAS,   &p.QXZJ_IGOTROSING};
}

QLineEdit *bloqueada(QWidget *padre, const char *nombre)
{
    auto *c = Controles::Caja(padre, nombre);
    Cajas::Bloqueada(c);
    c->setAlignment(Qt::AlignRight);
    c->setFixedWidth(130);
    return c;
}

} // namespace

FrmPNES3::FrmPNES3(ModVaCo &estado, Economia &economia)
    : PantallaLinea(estado, QStringLiteral("FrmPNES3"), QStringLiteral("3/3"), Carga_Texto(305)), m_economia(economia)
{
    auto *marco = new QGroupBox(this);
    auto *g = new QGridLayout(marco);
    for (int m = 0; m < 4; ++m) {
        const Marco &d = kMarcos[m];
        auto *grupo = new QGroupBox(Carga_Texto(d.texto), marco);
        grupo->setObjectName(QString::fromLatin1(d.nombre));
        auto *l = Controles::Rejilla(grupo);
        int fila = 0;
        for (const Caja &c : d.cajas) {
            QLineEdit *caja;
            if (m == 1 && fila == 0) {
                caja = m_capitalPropio = bloqueada(grupo, c.nombre);
            } else {
                caja = Controles::Caja(grupo, c.nombre);
                Cajas::Importe(m_estado, caja);
                caja->setFixedWidth(130);
                m_importes << caja;
                connect(caja, &QLineEdit::editingFinished, this, [this, m] { Total(m_grupos[m]); });
            }
            m_grupos[m].cajas << caja;
            l->addWidget(Controles::Etiqueta(grupo, c.etiqueta, Carga_Texto(c.texto)), fila, 0);
            l->addWidget(caja, fila++, 1);
        }
        m_grupos[m].total = bloqueada(grupo, QStringLiteral("TOTAL%1").arg(m + 1).toLatin1().constData());
        l->addWidget(Controles::Etiqueta(grupo, d.etiquetaTotal, Carga_Texto(217).toUpper()), fila, 0, Qt::AlignRight);
        l->addWidget(m_grupos[m].total, fila, 1);
        l->setColumnStretch(0, 1);
        // Investments over basic funds on the left, expenses over income on the right.
        g->addWidget(grupo, m % 2, m / 2);
    }
    // Locked, the own capital and the totals still take the focus with their text selected.
    for (QLineEdit *c : {m_capitalPropio, m_grupos[0].total, m_grupos[1].total, m_grupos[2].total})
        Campos::Resaltar(c, true);
    // Tab as the frames read: the two at the top, then the two below.
    QList<QWidget *> orden;
    for (int m : {0, 2, 1, 3})
        for (QLineEdit *c : std::as_const(m_grupos[m].cajas))
            orden << c;
    Foco::Orden(orden);
    m_cuerpo->addWidget(marco);
    m_cuerpo->addStretch();

    Anadir_Boton(2, 9003, true);
    Anadir_Boton(3, 8003, true);
    Anadir_Boton(1, 8001);
    Anadir_Boton(0, 9012);
    for (int i = 0; i < 4; ++i)
        connect(boton(i), &QPushButton::clicked, this, [this, i] { Boton_Click(i); });
}

void FrmPNES3::Leer_Filas()
{
    const bool leido = m_economia.Leer_Capital();
    T_clsES &p = m_estado.gtProyectoES;
    m_proyecto->setText(Titulo_Empresa(m_estado));
    const QList<double *> valores = campos(p);
    for (int i = 0; i < m_importes.size(); ++i)
        m_importes.at(i)->setText(Cajas::Texto_Importe(*valores.at(i)));
    for (const Grupo &g : m_grupos)
        Total(g);
    Mostrar_Capital(leido);
}

void FrmPNES3::Mostrar_Capital(bool leido)
{
    m_capitalPropio->setText(leido ? Cajas::Texto_Importe(m_estado.gtProyectoES.QXZJ_FCAPITALPR, true) : QString());
    if (leido)
        Total(m_grupos[1]);
    else
        m_grupos[1].total->clear();
}

void FrmPNES3::Total(const Grupo &grupo)
{
    double suma = 0;
    for (QLineEdit *c : grupo.cajas) {
        if (!Numeros::Es_Numerico(c->text()))
            return;
        suma += Cajas::Valor_Importe(c);
    }
    grupo.total->setText(Cajas::Texto_Importe(suma, true));
}

// The own capital is what the stored partners give (Economia::Leer_Capital), never a box.
void FrmPNES3::Recoge_Datos()
{
    const QList<double *> valores = campos(m_estado.gtProyectoES);
    for (int i = 0; i < m_importes.size(); ++i)
        *valores.at(i) = Cajas::Valor_Importe(m_importes.at(i));
}

void FrmPNES3::Boton_Click(int indice)
{
    switch (indice) {
    case 0:
        Grabar();
        break;
    case 1:
        Recoge_Datos();
        m_economia.Salir_Si_Acepta(this);
        break;
    case 2: {
        RelojArena reloj;
        Recoge_Datos();
        m_economia.Ir(QStringLiteral("FrmPNES2"), QStringLiteral("GridSO"), this);
        break;
    }
    case 3:
        Borrador::mtImprimir(m_estado, std::nullopt, QDate::currentDate(), this);
        break;
    default:
        break;
    }
}

// Stored whole (the company screen's fields too) with its validated flag; a failed store keeps
// the screens as they show and what was typed: a company another copy deleted meanwhile (perhaps
// storing its own) is told once and nothing of the other copy's is read. A code its box refuses
// is told, and a stored company is then stored as not validated, nothing else of it.
void FrmPNES3::Grabar()
{
    RelojArena reloj;
    Recoge_Datos();
    if (!m_economia.Registro_Guardado())
        return;
    // The rules judge the own capital the stored partners give now, and the user sees it so.
    const bool leido = m_economia.Leer_Capital();
    Mostrar_Capital(leido);
    if (!leido)
        return;
    T_clsES p = m_estado.gtProyectoES;
    if (!Validacion::Preguntar(m_estado, m_economia, this,
                               ModFunci::Fallos_ProyectoES(p, Validacion::Socios_De_La_Entidad(m_estado),
                                                         ModFunci::Alcance::Todo, Validacion::Codigos(m_economia)),
                               p.QXZJ_VALIDADO, [this] { NoValidado::ProyectoES(this, m_estado); }))
        return;
    // Partners another copy changed while the questions were asked are judged again as stored.
    const bool validada = p.QXZJ_VALIDADO;
    const zj::Juicio<T_clsES> juicio = [&, validada](const T_clsES &e) {
        return validada ? ModFunci::Es_Valido_ProyectoES(e, Validacion::Socios_De_La_Entidad(m_estado),
                                                         Validacion::Codigos(m_economia))
                        : std::optional(false);
    };
    if (!Grabar_Registro(this, m_estado, ClsIL::Padre_ProyectoES(p), !p.NUEVO, [&](ClsIL &t) {
            return t.Graba_ProyectoES(m_estado.Base_ZJ(), p.NUEVO ? zj::NUEVO : zj::Modificar, p, juicio);
        }))
        return;
    p.NUEVO = false;
    m_estado.gtProyectoES = m_estado.gtProyectoESGuardado = p;
    m_economia.Salir();
}

} // namespace zj04
