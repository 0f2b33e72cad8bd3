/*
 * Builds the group of boxes for the responsible person and copies them to and from the project.
 * ParLetra supplies the check of the document pair and Municipio the linked postcode, municipality
 * and province controls, which are laid out here. The owning screen calls setSiguiente after
 * construction, Poner to load a project and Recoger to collect it; Recoger copies the text without
 * judging it.
 */
#include "apps/employment/shell/Responsable.h"
#include "apps/employment/shell/CajaCodigo.h"
#include "apps/employment/shell/Cajas.h"
#include "apps/employment/shell/Controles.h"
#include "apps/employment/shell/Municipio.h"
#include "apps/employment/shell/ParLetra.h"
#include "libs/common/Textos.h"
#include "libs/employment/T_clsIL.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using ModUtil::Carga_Texto;

namespace zj04 {

namespace {
// Used by both the municipality box and Rechazo_Municipio, so a code typed and a code stored are
// judged by the same rule.
constexpr bool kSoloVorlena = false; // the responsible person lives in any province
}

Responsable::Responsable(const ModVaCo &estado, QWidget *parent) : QGroupBox(Carga_Texto(123), parent)
{
    auto *r = new QGridLayout(this);
    m_dni = Controles::Caja(this, "QXZJ_DNIRESP");
    m_dni->setAlignment(Qt::AlignCenter);
    m_dni->setMaximumWidth(110);
    m_letra = Controles::Caja(this, "QXZJ_LETRARESP");
    m_letra->setAlignment(Qt::AlignCenter);
    m_letra->setMaximumWidth(40);
    // Instalar is used because these boxes have names of their own; Crear would name them QXZJ_DNI
    // and QXZJ_DNILTR.
    ParLetra::Instalar(estado, m_dni, m_letra);
    m_resp = Controles::Caja(this, "QXZJ_RESP");
    Cajas::Texto(m_resp, 50);
    m_domres = Controles::Caja(this, "QXZJ_DOMRES");
    Cajas::Texto(m_domres, 50);
    const Municipio lugar = Municipio::Crear(estado, this, "QXZJ_CPRES", "QXZJ_MUNRES", kSoloVorlena, 3, 0);
    m_cpres = lugar.cp;
    m_cpres->setMaximumWidth(80);
    m_munres = lugar.codigo;
    m_munres->setMaximumWidth(80);
    m_municipio = lugar.caja;
    lugar.buscar->setToolTip(Carga_Texto(116));
    // `m_siguiente` is read at the click, not when connecting, so setSiguiente may come later, as
    // it does in PantallaProyecto; until then a null widget is passed.
    connect(lugar.buscar, &QPushButton::clicked, this, [this] { m_municipio->Buscar(m_siguiente); });
    r->addWidget(new QLabel(Carga_Texto(124), this), 0, 0);
    r->addWidget(m_dni, 0, 1);
    r->addWidget(m_letra, 0, 2);
    r->addWidget(new QLabel(Carga_Texto(125), this), 1, 0);
    r->addWidget(m_resp, 1, 1, 1, 5);
    r->addWidget(new QLabel(Carga_Texto(126), this), 2, 0);
    r->addWidget(m_domres, 2, 1, 1, 5);
    r->addWidget(new QLabel(Carga_Texto(127), this), 3, 0);
    r->addWidget(m_cpres, 3, 1);
    r->addWidget(new QLabel(Carga_Texto(128), this), 4, 0);
    r->addWidget(m_munres, 4, 1);
    r->addWidget(lugar.buscar, 4, 2);
    r->addWidget(lugar.nombre, 4, 3, 1, 3);
    r->addWidget(new QLabel(Carga_Texto(129), this), 5, 2);
    r->addWidget(lugar.provincia, 5, 3, 1, 3);
    // Column 5 takes the spare width: the name and address, which span columns 1 to 5, grow with
    // the window, while the document, postcode and code boxes keep to their maximum widths.
    r->setColumnStretch(5, 1);
}

void Responsable::Poner(const T_clsIL &p)
{
    m_dni->setText(p.QXZJ_DNIRESP);
    m_letra->setText(p.QXZJ_LETRARESP);
    m_resp->setText(p.QXZJ_RESP);
    m_domres->setText(p.QXZJ_DOMRES);
    m_cpres->setText(p.QXZJ_CPRES);
    m_munres->setText(p.QXZJ_MUNRES);
    // Comes after the texts are set, so the check sees this project's code and not the one shown
    // before.
    CajaCodigo::Comprobar_Al_Mostrar({m_municipio});
}

void Responsable::Recoger(T_clsIL &p) const
{
    p.QXZJ_DNIRESP = m_dni->text();
    p.QXZJ_LETRARESP = m_letra->text();
    p.QXZJ_RESP = m_resp->text();
    p.QXZJ_DOMRES = m_domres->text();
    p.QXZJ_MUNRES = m_munres->text();
    p.QXZJ_CPRES = m_cpres->text();
}

int Responsable::Rechazo_Municipio(const ModVaCo &estado, const QString &codigo)
{
    return CajaCodigo::Rechazo(estado, CajaCodigo::Tabla::Municipios, codigo, kSoloVorlena);
}

QList<QLineEdit *> Responsable::Obligatorios() const
{
    // Follows the form from top to bottom; changing the order changes which box is checked first.
    return {m_dni, m_letra, m_resp, m_domres, m_cpres, m_munres};
}

} // namespace zj04
