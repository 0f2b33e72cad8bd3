/*
 * Shows the data of a later contract held in gtContratoPosterior, the first of its wizard's two
 * steps. The constructor lays out the boxes and ties each code box to its description and its
 * search; showing the screen fills them from the state, and both foot buttons collect them back
 * before moving on or leaving. Nothing is stored in the database from here: the next step and
 * Salir_Contrato find the contract in the state.
 */
#include "apps/employment/contracting/FrmPN31.h"
#include "apps/employment/contracting/Contratacion.h"
#include "apps/employment/shell/CajaCodigo.h"
#include "apps/employment/shell/Cajas.h"
#include "apps/employment/shell/Controles.h"
#include "apps/employment/shell/ModVaCo.h"
#include "apps/employment/shell/Municipio.h"
#include "libs/common/Textos.h"
#include "platform/ui/Iconos.h"
#include "platform/ui/Ventanas.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using ModUtil::Carga_Texto;

namespace zj04 {

FrmPN31::FrmPN31(ModVaCo &estado, Contratacion &contratacion)
    : PantallaLinea(estado, QStringLiteral("FrmPN31"), QStringLiteral("1/2"),
                    Carga_Texto(142) + QStringLiteral(" - ") + Carga_Texto(180)),
      m_contratacion(contratacion)
{
    auto *marco = new QGroupBox(this);
    auto *g = new QGridLayout(marco);
    m_tipcon = Controles::Caja(marco, "QXZJ_TIPCON");
    m_tipcon->setFixedWidth(60);
    auto *tipo = Controles::Caja(marco, "TIPOCONTRATO");
    m_cajaTipo = CajaCodigo::Instalar(m_estado, CajaCodigo::Tabla::TiposContrato, m_tipcon, tipo);
    // The searches are numbered from 2 because 0 and 1 belong to the two buttons at the foot,
    // which boton() finds by number.
    auto *bTipo = Controles::Buscar(marco, 2);
    g->addWidget(Controles::Etiqueta(marco, 0, Carga_Texto(175)), 0, 0);
    g->addWidget(m_tipcon, 0, 1);
    g->addWidget(bTipo, 0, 2);
    g->addWidget(tipo, 0, 3, 1, 3);

    auto *sexo = Controles::Sexo(marco, m_hombre, m_mujer);
    g->addWidget(Controles::Etiqueta(marco, 1, Carga_Texto(140)), 1, 0);
    g->addWidget(sexo, 1, 1, 1, 4, Qt::AlignLeft);

    m_colec = Controles::Caja(marco, "QXZJ_COLEC");
    m_colec->setFixedWidth(60);
    auto *colectivo = Controles::Caja(marco, "COLECTIVO");
    m_cajaColectivo = CajaCodigo::Instalar(m_estado, CajaCodigo::Tabla::Colectivos, m_colec, colectivo);
    auto *bColectivo = Controles::Buscar(marco, 3);
    g->addWidget(Controles::Etiqueta(marco, 2, Carga_Texto(141)), 2, 0);
    g->addWidget(m_colec, 2, 1);
    g->addWidget(bColectivo, 2, 2);
    g->addWidget(colectivo, 2, 3, 1, 3);
    m_riesgo = Controles::Caja(marco, "QXZJ_DESC_RIESG");
    Cajas::Texto(m_riesgo, 50);
    // The label's number is not its grid row: this one is 8 but stands in row 3, so the labels
    // numbered 3 to 7 stand one row lower than their number, as 3 does in row 4.
    g->addWidget(Controles::Etiqueta(marco, 8, Carga_Texto(186)), 3, 0);
    g->addWidget(m_riesgo, 3, 1, 1, 5);

    m_cno = Controles::Caja(marco, "QXZJ_CNO");
    m_cno->setFixedWidth(60);
    auto *ocupacion = Controles::Caja(marco, "OCUPACION");
    m_cajaOcupacion = CajaCodigo::Instalar(m_estado, CajaCodigo::Tabla::Ocupaciones, m_cno, ocupacion);
    auto *bOcupacion = Controles::Buscar(marco, 4);
    g->addWidget(Controles::Etiqueta(marco, 3, Carga_Texto(162)), 4, 0);
    g->addWidget(m_cno, 4, 1);
    g->addWidget(bOcupacion, 4, 2);
    g->addWidget(ocupacion, 4, 3, 1, 3);

    m_dura = Controles::Caja(marco, "QXZJ_DURA");
    Cajas::Numero(m_dura, 9);
    m_dura->setFixedWidth(90);
    g->addWidget(Controles::Etiqueta(marco, 4, Carga_Texto(176)), 5, 0);
    g->addWidget(m_dura, 5, 1, 1, 2);
    m_impcon = Controles::Caja(marco, "QXZJ_IMPCON");
    Cajas::Importe(m_estado, m_impcon);
    m_impcon->setFixedWidth(120);
    g->addWidget(Controles::Etiqueta(marco, 5, Carga_Texto(177)), 6, 0);
    g->addWidget(m_impcon, 6, 1, 1, 2);

    // Municipio makes the code, name, province and search together, but they are placed here: the
    // province goes in a row of its own under the name.
    const Municipio lugar = Municipio::Crear(m_estado, marco, nullptr, "QXZJ_MUNI", true, 5, 60);
    m_muni = lugar.codigo;
    m_cajaMunicipio = lugar.caja;
    auto *bMunicipio = lugar.buscar;
    g->addWidget(Controles::Etiqueta(marco, 6, Carga_Texto(128)), 7, 0);
    g->addWidget(m_muni, 7, 1);
    g->addWidget(bMunicipio, 7, 2);
    g->addWidget(lugar.nombre, 7, 3, 1, 3);
    g->addWidget(Controles::Etiqueta(marco, 7, Carga_Texto(129)), 8, 2);
    g->addWidget(lugar.provincia, 8, 3, 1, 3);
    // The last column takes the spare width, so the descriptions that span it grow while the code
    // boxes keep their fixed size.
    g->setColumnStretch(5, 1);
    m_cuerpo->addWidget(marco);
    m_cuerpo->addStretch();

    Anadir_Boton(1, 8001);
    Anadir_Boton(0, 9004);
    connect(boton(0), &QPushButton::clicked, this, [this] {
        RelojArena reloj;
        Recoge_Datos();
        m_contratacion.Ir(QStringLiteral("FrmPN32"), QStringLiteral("QXZJ_NOMPRO"), this);
    });
    connect(boton(1), &QPushButton::clicked, this, [this] {
        // Without collecting first, Salir_Contrato would compare the contract without what was
        // just typed and could leave without asking.
        Recoge_Datos();
        m_contratacion.Salir_Contrato(this);
    });
    // Each search is handed the control that follows its code in the form: the target group for
    // the type, passing over the sex, and the next button for the municipality, the last code.
    connect(bTipo, &QPushButton::clicked, this, [this] { m_cajaTipo->Buscar(m_colec); });
    connect(bColectivo, &QPushButton::clicked, this, [this] { m_cajaColectivo->Buscar(m_riesgo); });
    connect(bOcupacion, &QPushButton::clicked, this, [this] { m_cajaOcupacion->Buscar(m_dura); });
    connect(bMunicipio, &QPushButton::clicked, this, [this] { m_cajaMunicipio->Buscar(boton(0)); });
}

void FrmPN31::showEvent(QShowEvent *event)
{
    PantallaLinea::showEvent(event);
    // Runs again whenever the hidden screen comes back, so the record must already hold what was
    // typed before.
    Carga_Datos();
}

void FrmPN31::Carga_Datos()
{
    const T_clsContratoPosterior &c = m_estado.gtContratoPosterior;
    m_tipcon->setText(c.QXZJ_TIPCON);
    (c.QXZJ_SEXO == 2 ? m_mujer : m_hombre)->setChecked(true);
    m_colec->setText(c.QXZJ_COLEC);
    m_riesgo->setText(c.QXZJ_DESC_RIESG);
    m_cno->setText(c.QXZJ_CNO);
    m_dura->setText(QString::number(c.QXZJ_DURA));
    m_impcon->setText(Cajas::Texto_Importe(c.QXZJ_IMPCON));
    m_muni->setText(c.QXZJ_MUNI);
    m_tipcon->setFocus(Qt::OtherFocusReason);
    // Checked once all four codes are in their boxes, as the texts set above come from the state
    // and not from the user.
    CajaCodigo::Comprobar_Al_Mostrar({m_cajaTipo, m_cajaColectivo, m_cajaOcupacion, m_cajaMunicipio});
}

void FrmPN31::Recoge_Datos()
{
    // Writes straight into the state's record and only into the fields shown here; the rest, such
    // as its number and identity, stay as opened, and the later store relies on them to find the
    // row.
    T_clsContratoPosterior &c = m_estado.gtContratoPosterior;
    c.QXZJ_TIPCON = m_tipcon->text();
    // 1 is a man and 2 a woman, the codes the contract list turns into words. Carga_Datos checks
    // the man's button for any value but 2, so a record holding 0 is collected as 1 unless the
    // user picks the other button.
    c.QXZJ_SEXO = m_hombre->isChecked() ? 1 : m_mujer->isChecked() ? 2 : 0;
    c.QXZJ_COLEC = m_colec->text();
    c.QXZJ_DESC_RIESG = m_riesgo->text();
    c.QXZJ_CNO = m_cno->text();
    c.QXZJ_DURA = qint32(Cajas::Valor_Numero(m_dura));
    c.QXZJ_IMPCON = Cajas::Valor_Importe(m_impcon);
    c.QXZJ_MUNI = m_muni->text();
}

} // namespace zj04
