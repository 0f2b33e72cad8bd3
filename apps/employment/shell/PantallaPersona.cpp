/*
 * Lays out the form for a contract's person and moves values between its boxes and a record. The
 * constructor creates every box, then places them in one grid and sets the tab order; showing and
 * collecting are templates over the record type, mirroring each other field by field. Two choices
 * made early steer the rest: whether the unemployment box was created, with a null pointer meaning
 * it was not, and whether the sex is fixed, which changes how an unset sex is shown.
 */
#include "apps/employment/shell/PantallaPersona.h"
#include "apps/employment/shell/CajaCodigo.h"
#include "apps/employment/shell/Cajas.h"
#include "apps/employment/shell/Controles.h"
#include "apps/employment/shell/DatosPersonales.h"
#include "apps/employment/shell/ModVaCo.h"
#include "apps/employment/shell/Municipio.h"
#include "controls/date/UCFecha.h"
#include "libs/common/Textos.h"
#include "libs/employment/T_clsContrato80.h"
#include "libs/employment/T_clsContratoFecha.h"
#include "platform/ui/Foco.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using ModUtil::Carga_Texto;

namespace zj04 {

PantallaPersona::PantallaPersona(ModVaCo &estado, const QString &nombre, const QString &paso,
                                 const QString &subtitulo, bool conDesempleo)
    : PantallaLinea(estado, nombre, paso, subtitulo)
{
    auto *marco = new QGroupBox(this);
    auto *g = new QGridLayout(marco);
    m_persona = DatosPersonales::Crear(m_estado, marco);
    m_domicilio = Controles::Caja(marco, "QXZJ_DOMICILIO");
    m_parentesco = Controles::Caja(marco, "QXZJ_PARENTESCO");
    for (QLineEdit *c : {m_domicilio, m_parentesco})
        Cajas::Texto(c, 50);
    m_fecnac = new UCFecha(marco);
    m_fecnac->setObjectName(QStringLiteral("QXZJ_FECNAC"));
    Cajas::Fecha(m_estado, m_fecnac);
    // The two radio button members have no initial value in the class; they are filled here and
    // must be set before the tab order and Poner use them.
    auto *sexo = Controles::Sexo(marco, m_hombre, m_mujer);
    const Municipio lugar = Municipio::Crear(m_estado, marco, "QXZJ_CP", "QXZJ_MUNICIPIO", true, 2, 80);
    m_cp = lugar.cp;
    m_codmun = lugar.codigo;
    m_municipio = lugar.nombre;
    m_caja_municipio = lugar.caja;
    connect(lugar.buscar, &QPushButton::clicked, this, [this] { m_caja_municipio->Buscar(m_parentesco); });

    m_persona.Colocar(g, m_fecnac);
    // Without this option m_tiemdes stays null, and the tab order, Poner and Recoger test that
    // pointer before touching the box.
    if (conDesempleo) {
        m_tiemdes = Controles::Caja(marco, "QXZJ_TIEMDES");
        Cajas::Numero(m_tiemdes, 9);
        m_tiemdes->setFixedWidth(90);
        g->addWidget(Controles::Etiqueta(marco, 5, Carga_Texto(145)), 4, 3, Qt::AlignRight);
        g->addWidget(m_tiemdes, 4, 4);
    }
    g->addWidget(Controles::Etiqueta(marco, 6, Carga_Texto(140)), 5, 0);
    g->addWidget(sexo, 5, 1, 1, 3, Qt::AlignLeft);
    g->addWidget(Controles::Etiqueta(marco, 7, Carga_Texto(126)), 6, 0);
    g->addWidget(m_domicilio, 6, 1, 1, 5);
    g->addWidget(Controles::Etiqueta(marco, 8, Carga_Texto(127)), 7, 0);
    g->addWidget(m_cp, 7, 1);
    g->addWidget(Controles::Etiqueta(marco, 9, Carga_Texto(128)), 8, 0);
    g->addWidget(m_codmun, 8, 1);
    g->addWidget(lugar.buscar, 8, 2, Qt::AlignLeft);
    g->addWidget(m_municipio, 8, 3, 1, 3);
    g->addWidget(Controles::Etiqueta(marco, 10, Carga_Texto(129)), 9, 2, 1, 1, Qt::AlignRight);
    g->addWidget(lugar.provincia, 9, 3, 1, 3);
    g->addWidget(Controles::Etiqueta(marco, 11, Carga_Texto(148)), 10, 0, 1, 6);
    g->addWidget(m_parentesco, 11, 0, 1, 6);
    // Column 5 takes the spare width, so the address, municipality name and province, which span
    // it, widen with the window while the postcode and code in column 1 do not.
    g->setColumnStretch(5, 1);
    m_cuerpo->addWidget(marco);
    m_cuerpo->addStretch();
    // Tab as the rows read: the person, the birth date, the address, the relationship last.
    QList<QWidget *> orden = m_persona.Orden(m_fecnac);
    // Skipped when the box was not created, so that no null pointer enters the list.
    if (m_tiemdes)
        orden << m_tiemdes;
    orden << m_hombre << m_mujer << m_domicilio << m_cp << m_codmun << m_parentesco;
    Foco::Orden(orden);
}

void PantallaPersona::Sexo_Mujer_Fijo()
{
    // Poner reads this flag, so call this before showing a record. Disabling the group blocks the
    // user only; setChecked still works from code, which lets Poner select a stored value.
    m_sexoFijo = true;
    findChild<QGroupBox *>(QStringLiteral("fraTipo"))->setEnabled(false);
    m_mujer->setChecked(true);
}

template <class R> void PantallaPersona::Poner(const R &r)
{
    m_persona.dni->setText(r.QXZJ_DNI);
    m_persona.letra->setText(r.QXZJ_DNILTR);
    m_persona.nombre->setText(r.QXZJ_NOMBRE);
    m_persona.apellido1->setText(r.QXZJ_APELLIDO1);
    m_persona.apellido2->setText(r.QXZJ_APELLIDO2);
    m_fecnac->setFecha(r.QXZJ_FECNAC);
    // Two separate tests: the compile-time one drops the code for a record type without this
    // field, the run-time one covers a screen built without the box.
    if constexpr (requires { r.QXZJ_TIEMDES; }) {
        if (m_tiemdes)
            m_tiemdes->setText(QString::number(r.QXZJ_TIEMDES));
    }
    // With the sex free only 2 selects m_mujer, so 0 shows as m_hombre. With it fixed only 1
    // selects m_hombre, so 0 shows as m_mujer. Either way one button ends up checked, and a stored
    // 0 is collected afterwards as 1 or 2.
    const bool mujer = m_sexoFijo ? r.QXZJ_SEXO != 1 : r.QXZJ_SEXO == 2;
    (mujer ? m_mujer : m_hombre)->setChecked(true);
    m_domicilio->setText(r.QXZJ_DOMICILIO);
    m_cp->setText(r.QXZJ_CP);
    m_codmun->setText(r.QXZJ_MUNICIPIO);
    m_parentesco->setText(r.QXZJ_PARENTESCO);
    // Runs last, once the postcode and municipality code of this record are in their boxes, so the
    // check does not meet values left from an earlier one.
    CajaCodigo::Comprobar_Al_Mostrar({m_caja_municipio});
}

// Writes only the fields that have a box here, leaving the others in r as the caller passed them,
// including QXZJ_TIEMDES when its box is absent. The municipality name and the province are
// display only and are not collected.
template <class R> void PantallaPersona::Recoger(R &r) const
{
    r.QXZJ_DNI = m_persona.dni->text();
    r.QXZJ_DNILTR = m_persona.letra->text();
    r.QXZJ_NOMBRE = m_persona.nombre->text();
    r.QXZJ_APELLIDO1 = m_persona.apellido1->text();
    r.QXZJ_APELLIDO2 = m_persona.apellido2->text();
    r.QXZJ_FECNAC = Cajas::Texto_Fecha(m_fecnac);
    if constexpr (requires { r.QXZJ_TIEMDES; }) {
        if (m_tiemdes)
            r.QXZJ_TIEMDES = qint32(Cajas::Valor_Numero(m_tiemdes));
    }
    // Gives 0 only while neither button is checked, which can happen before Poner or
    // Sexo_Mujer_Fijo has selected one.
    r.QXZJ_SEXO = m_hombre->isChecked() ? 1 : m_mujer->isChecked() ? 2 : 0;
    r.QXZJ_DOMICILIO = m_domicilio->text();
    r.QXZJ_CP = m_cp->text();
    r.QXZJ_MUNICIPIO = m_codmun->text();
    r.QXZJ_PARENTESCO = m_parentesco->text();
}

// The template bodies live in this source file, so other sources can link only against the
// instantiations listed here. A further record type needs its own pair of lines.
template void PantallaPersona::Poner(const T_clsContratoFecha &);
template void PantallaPersona::Recoger(T_clsContratoFecha &) const;
template void PantallaPersona::Poner(const T_clsContrato80 &);
template void PantallaPersona::Recoger(T_clsContrato80 &) const;

} // namespace zj04
