#include "apps/employment/insertion/FrmPN1.h"
#include "apps/employment/insertion/Insercion.h"
#include "apps/employment/rules/ModFunci.h"
#include "apps/employment/shell/Avisos.h"
#include "apps/employment/shell/Busquedas.h"
#include "apps/employment/shell/Cajas.h"
#include "apps/employment/shell/ModVaCo.h"
#include "apps/employment/shell/ParLetra.h"
#include "libs/common/Textos.h"
#include "libs/employment/ClsIL.h"
#include "libs/entity/clsAdo.h"
#include "platform/ui/ComprobacionSalida.h"
#include "platform/ui/Iconos.h"
#include "platform/ui/Ventanas.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using ModUtil::Carga_Texto;

namespace zj04 {

namespace {

QLineEdit *caja(QWidget *padre, const char *nombre)
{
    auto *c = new QLineEdit(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    return c;
}

QLabel *etiqueta(QWidget *padre, int texto)
{
    return new QLabel(Carga_Texto(texto), padre);
}

} // namespace

FrmPN1::FrmPN1(ModVaCo &estado, Insercion &insercion)
    : PantallaLinea(estado, QStringLiteral("FrmPN1"), QStringLiteral("1/6"), Carga_Texto(134)),
      m_insercion(insercion)
{
    auto *proyecto = new QGroupBox(this);
    auto *p = new QGridLayout(proyecto);
    m_acci = caja(proyecto, "QXZJ_ACCI");
    Cajas::Bloqueada(m_acci);
    m_acci->setAlignment(Qt::AlignCenter);
    m_acci->setMaximumWidth(50);
    m_dencor = caja(proyecto, "QXZJ_DENCOR");
    Cajas::Texto(m_dencor, 100);
    m_ca = new QRadioButton(Carga_Texto(120), proyecto);
    m_ca->setObjectName(QStringLiteral("OpCA"));
    m_cp = new QRadioButton(Carga_Texto(121), proyecto);
    m_cp->setObjectName(QStringLiteral("OpCP"));
    m_ca->setChecked(true);
    p->addWidget(etiqueta(proyecto, 117), 0, 0);
    p->addWidget(m_acci, 0, 1);
    p->addWidget(etiqueta(proyecto, 118), 1, 0);
    p->addWidget(m_dencor, 1, 1, 1, 4);
    p->addWidget(etiqueta(proyecto, 119), 2, 0);
    p->addWidget(m_ca, 2, 1, 1, 2);
    p->addWidget(m_cp, 2, 3, 1, 2);
    p->setColumnStretch(4, 1);

    auto *responsable = new QGroupBox(Carga_Texto(123), this);
    auto *r = new QGridLayout(responsable);
    m_dni = caja(responsable, "QXZJ_DNIRESP");
    m_dni->setAlignment(Qt::AlignCenter);
    m_dni->setMaximumWidth(110);
    m_letra = caja(responsable, "QXZJ_LETRARESP");
    m_letra->setAlignment(Qt::AlignCenter);
    m_letra->setMaximumWidth(40);
    ParLetra::Instalar(m_estado, m_dni, m_letra);
    m_resp = caja(responsable, "QXZJ_RESP");
    Cajas::Texto(m_resp, 50);
    m_domres = caja(responsable, "QXZJ_DOMRES");
    Cajas::Texto(m_domres, 50);
    m_cpres = caja(responsable, "QXZJ_CPRES");
    Cajas::Numero(m_cpres, 5, false);
    m_cpres->setAlignment(Qt::AlignCenter);
    m_cpres->setMaximumWidth(80);
    m_munres = caja(responsable, "QXZJ_MUNRES");
    Cajas::Numero(m_munres, 5, false);
    m_munres->setAlignment(Qt::AlignCenter);
    m_munres->setMaximumWidth(80);
    m_municipio = caja(responsable, "MUNICIPIO");
    Cajas::Bloqueada(m_municipio);
    m_provincia = caja(responsable, "PROVINCIA");
    Cajas::Bloqueada(m_provincia);
    auto *buscar = new QPushButton(Iconos::Icono(QStringLiteral("SELEC")), QString(), responsable);
    buscar->setObjectName(QStringLiteral("Boton(3)"));
    buscar->setToolTip(Carga_Texto(116));
    connect(buscar, &QPushButton::clicked, this, [this] { Boton_Click(3); });
    r->addWidget(etiqueta(responsable, 124), 0, 0);
    r->addWidget(m_dni, 0, 1);
    r->addWidget(m_letra, 0, 2);
    r->addWidget(etiqueta(responsable, 125), 1, 0);
    r->addWidget(m_resp, 1, 1, 1, 5);
    r->addWidget(etiqueta(responsable, 126), 2, 0);
    r->addWidget(m_domres, 2, 1, 1, 5);
    r->addWidget(etiqueta(responsable, 127), 3, 0);
    r->addWidget(m_cpres, 3, 1);
    r->addWidget(etiqueta(responsable, 128), 4, 0);
    r->addWidget(m_munres, 4, 1);
    r->addWidget(buscar, 4, 2);
    r->addWidget(m_municipio, 4, 3, 1, 3);
    r->addWidget(etiqueta(responsable, 129), 5, 2);
    r->addWidget(m_provincia, 5, 3, 1, 3);
    r->setColumnStretch(5, 1);

    m_cuerpo->addWidget(proyecto);
    m_cuerpo->addWidget(responsable);
    m_cuerpo->addStretch();

    Anadir_Boton(2, 9008, true);
    Anadir_Boton(1, 8001);
    Anadir_Boton(0, 9004);
    for (int i = 0; i < 3; ++i)
        connect(boton(i), &QPushButton::clicked, this, [this, i] { Boton_Click(i); });
    // Only a project opened stored can be stored here.
    boton(2)->setVisible(m_estado.gsModoProyecto == u"MODIFICAR");

    ComprobacionSalida::Instalar(m_munres, [this] { return Comprueba_Municipio(); });
}

void FrmPN1::showEvent(QShowEvent *event)
{
    PantallaLinea::showEvent(event);
    Carga_Datos();
}

void FrmPN1::Carga_Datos()
{
    m_acci->setText(QStringLiteral("I"));
    if (m_estado.gsModoProyecto != u"MODIFICAR") {
        m_proyecto->clear();
        return;
    }
    const T_clsIL &p = m_estado.gtProyecto;
    m_acci->setText(p.QXZJ_ACCI);
    m_dencor->setText(p.QXZJ_DENCOR);
    (p.QXZJ_IN_TIPO == u"CP" ? m_cp : m_ca)->setChecked(true);
    m_dni->setText(p.QXZJ_DNIRESP);
    m_letra->setText(p.QXZJ_LETRARESP);
    m_resp->setText(p.QXZJ_RESP);
    m_domres->setText(p.QXZJ_DOMRES);
    m_cpres->setText(p.QXZJ_CPRES);
    m_munres->setText(p.QXZJ_MUNRES);
    // A stored code no longer valid is told at once.
    if (!Comprueba_Municipio())
        m_munres->setFocus(Qt::OtherFocusReason);
}

void FrmPN1::Recoge_Datos()
{
    T_clsIL &p = m_estado.gtProyecto;
    p.QXZJ_ACCI = m_acci->text();
    p.QXZJ_DENCOR = m_dencor->text();
    p.QXZJ_IN_TIPO = m_ca->isChecked() ? QStringLiteral("CA") : QStringLiteral("CP");
    p.QXZJ_DNIRESP = m_dni->text();
    p.QXZJ_LETRARESP = m_letra->text();
    p.QXZJ_RESP = m_resp->text();
    p.QXZJ_DOMRES = m_domres->text();
    p.QXZJ_MUNRES = m_munres->text();
    p.QXZJ_CPRES = m_cpres->text();
}

bool FrmPN1::Comprueba_Municipio()
{
    const QString codigo = m_munres->text();
    if (codigo.isEmpty()) {
        m_municipio->clear();
        m_provincia->clear();
        return true;
    }
    if (codigo.size() == 5)
        return Busca_Municipio(codigo);
    m_municipio->clear();
    m_provincia->clear();
    Avisos::Aviso(m_estado, this, 131, 184);
    return false;
}

// Any province: the responsible person may live anywhere.
bool FrmPN1::Busca_Municipio(const QString &codigo)
{
    clsAdo ado(QStringLiteral("ZJ04"));
    db::Connection c;
    bool hallado = false;
    if (ado.ConectaADO(c, m_estado.Base_AX())) {
        db::Recordset rs;
        if (ado.RsADO(rs, c, QStringLiteral("SELECT MUTANMUN, MUTAPROV FROM DBQXMUNI WHERE RNCECMUN = ?"), {codigo})
            && !rs.eof()) {
            m_municipio->setText(rs.field(QStringLiteral("MUTANMUN")).toString());
            m_provincia->setText(rs.field(QStringLiteral("MUTAPROV")).toString());
            hallado = true;
        }
        rs.close();
        ado.DesConectaADO(c);
    }
    if (!hallado) {
        m_municipio->clear();
        m_provincia->clear();
        Avisos::Aviso(m_estado, this, 131, 132);
    }
    return hallado;
}

void FrmPN1::Boton_Click(int indice)
{
    switch (indice) {
    case 0:
        Recoge_Datos();
        m_insercion.Ir(QStringLiteral("FrmPNILI2"), QStringLiteral("QXZJ_NUMPUES"), this);
        break;
    case 1:
        Recoge_Datos();
        m_insercion.Salir_Si_Acepta(this, 151);
        break;
    case 2:
        Grabar();
        break;
    case 3:
        if (const auto m = Busquedas::Buscar_Municipio(m_estado, this, true)) {
            m_munres->setText(m->codigo);
            m_municipio->setText(m->nombre);
            m_provincia->setText(m->provincia);
            boton(1)->setFocus();
        } else {
            m_munres->setFocus();
        }
        break;
    default:
        break;
    }
}

// Stored from here, a project is stored as not validated; only the final validation sets the flag.
void FrmPN1::Grabar()
{
    RelojArena reloj;
    Recoge_Datos();
    T_clsIL p = m_estado.gtProyecto;
    QLineEdit *const obligatorios[] = {m_dencor, m_dni, m_letra, m_resp, m_domres, m_cpres, m_munres};
    for (QLineEdit *c : obligatorios) {
        if (ModFunci::Falta(c->text())) {
            c->setFocus(Qt::OtherFocusReason);
            if (!Avisos::Pregunta(m_estado, this, 131, 194, 0))
                return;
            break;
        }
    }
    p.QXZJ_VALIDADO = false;
    if (!ClsIL().Graba_Proyecto(m_estado.Base_ZJ(), zj::Modificar, p))
        return;
    m_estado.gtProyecto = p;
    ModFunci::Copia_Proyecto(p, m_estado.gtProyectoGuardado);
    m_estado.gsModoProyecto = QStringLiteral("MODIFICAR");
}

} // namespace zj04
