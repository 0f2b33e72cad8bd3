/*
 * Builds the capture form of a contract and moves its data both ways, for the contract at date and
 * for the line-80 contract. The constructor creates the boxes row by row and ties each code box to
 * its table and search button; Poner then fills them from a record and Recoger reads them back
 * into one. Both are templates, and the record's type decides whether the conversion fields take
 * part, so that type must agree with the conConversion given at construction. Between the two,
 * Total renews the pay sum as the user leaves an amount.
 */
#include "apps/employment/shell/PantallaContrato.h"
#include "apps/employment/shell/CajaCodigo.h"
#include "apps/employment/shell/Cajas.h"
#include "apps/employment/shell/Controles.h"
#include "apps/employment/shell/ModVaCo.h"
#include "apps/employment/shell/Municipio.h"
#include "controls/date/UCFecha.h"
#include "libs/common/Numeros.h"
#include "libs/common/Textos.h"
#include "libs/employment/T_clsContrato80.h"
#include "libs/employment/T_clsContratoFecha.h"
#include "platform/ui/Foco.h"
#include "platform/ui/Iconos.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using ModUtil::Carga_Texto;

namespace zj04 {

PantallaContrato::PantallaContrato(ModVaCo &estado, const QString &nombre, const QString &paso,
                                   const QString &subtitulo, bool conConversion)
    : PantallaLinea(estado, nombre, paso, subtitulo), m_conConversion(conConversion)
{
    auto *marco = new QGroupBox(this);
    marco->setObjectName(QStringLiteral("EtiquetaPag1"));
    auto *g = Controles::Rejilla(marco);
    // Current grid row: the last item placed on each row advances it with fila++, so an item added
    // to the end of a row must take over the increment.
    int fila = 0;

    // Contract type.
    m_tipcon = Controles::Caja(marco, "QXZJ_TIPCON");
    m_tipcon->setFixedWidth(60);
    // The box for the type's name is created inside this call and no pointer to it is kept. It is
    // found again below by its object name, so both places must use the same text.
    m_cajaTipo = CajaCodigo::Instalar(m_estado, CajaCodigo::Tabla::TiposContrato, m_tipcon,
                                      Controles::Caja(marco, "TIPOCONTRATO"));
    auto *bTipo = Controles::Buscar(marco, 3);
    g->addWidget(Controles::Etiqueta(marco, 0, Carga_Texto(153)), fila, 0);
    g->addWidget(m_tipcon, fila, 1);
    g->addWidget(bTipo, fila, 2);
    g->addWidget(findChild<QLineEdit *>(QStringLiteral("TIPOCONTRATO")), fila++, 3, 1, 3);

    // Dates.
    m_fecini = new UCFecha(marco);
    m_fecini->setObjectName(QStringLiteral("QXZJ_FECINI"));
    m_fecfin = new UCFecha(marco);
    m_fecfin->setObjectName(QStringLiteral("QXZJ_FECFIN"));
    auto *fechas = new QHBoxLayout;
    fechas->addWidget(m_fecini);
    fechas->addSpacing(16);
    fechas->addWidget(Controles::Etiqueta(marco, 2, Carga_Texto(178)));
    fechas->addWidget(m_fecfin);
    // The conversion date joins the row of the other two dates and has no grid row of its own.
    if (conConversion) {
        m_fecConv = new UCFecha(marco);
        m_fecConv->setObjectName(QStringLiteral("QXZJ_FEC_CONV"));
        fechas->addSpacing(16);
        fechas->addWidget(Controles::Etiqueta(marco, 21, Carga_Texto(270)));
        fechas->addWidget(m_fecConv);
    }
    fechas->addStretch();
    // The conversion date is created only with conConversion, hence the test of each pointer.
    for (UCFecha *f : {m_fecini, m_fecfin, m_fecConv})
        if (f)
            Cajas::Fecha(m_estado, f);
    g->addWidget(Controles::Etiqueta(marco, 1, Carga_Texto(109)), fila, 0);
    g->addLayout(fechas, fila++, 1, 1, 5);

    // Working day.
    auto *jornada = new QGroupBox(marco);
    jornada->setObjectName(QStringLiteral("fraTipo"));
    auto *j = new QHBoxLayout(jornada);
    m_completa = new QRadioButton(Carga_Texto(155), jornada);
    m_completa->setObjectName(QStringLiteral("OpCompleta"));
    m_parcial = new QRadioButton(Carga_Texto(156), jornada);
    m_parcial->setObjectName(QStringLiteral("OpParcial"));
    j->addWidget(m_completa);
    j->addWidget(m_parcial);
    j->addStretch();
    // Full time holds until Poner sets a record's choice. Both buttons share one parent, so Qt
    // unchecks one when the other is checked.
    m_completa->setChecked(true);
    // The contracting line's contracts at date are all full-time here.
    jornada->setEnabled(conConversion);
    // The working day and the collective agreement share a row.
    m_conv = new QCheckBox(Carga_Texto(157), marco);
    m_conv->setObjectName(QStringLiteral("QXZJ_CONV"));
    m_convenio = Controles::Caja(marco, "QXZJ_CONVENIO");
    Cajas::Texto(m_convenio, 50);
    auto *filaJornada = new QHBoxLayout;
    filaJornada->addWidget(jornada);
    filaJornada->addSpacing(12);
    filaJornada->addWidget(m_conv);
    filaJornada->addWidget(m_convenio, 1);
    g->addWidget(Controles::Etiqueta(marco, 3, Carga_Texto(154)), fila, 0);
    g->addLayout(filaJornada, fila++, 1, 1, 5);
    // Without conversion this row does not exist and fila does not advance, so the rows below move
    // up by one.
    if (conConversion) {
        m_horasCont = Controles::Caja(marco, "QXZJ_HORAS_CONT");
        m_horasConv = Controles::Caja(marco, "QXZJ_HORAS_CONV");
        auto *horas = new QHBoxLayout;
        horas->addWidget(Controles::Etiqueta(marco, 22, Carga_Texto(271)));
        horas->addWidget(m_horasCont);
        horas->addSpacing(16);
        horas->addWidget(Controles::Etiqueta(marco, 23, Carga_Texto(272)));
        horas->addWidget(m_horasConv);
        horas->addStretch();
        for (QLineEdit *h : {m_horasCont, m_horasConv}) {
            // Nine digits keep the value within the qint32 that Recoger converts it to: 999999999
            // is below the limit of 2147483647.
            Cajas::Numero(h, 9);
            h->setFixedWidth(80);
        }
        g->addLayout(horas, fila++, 0, 1, 6);
    }


    // Workplace.
    auto *centro = new QGroupBox(Carga_Texto(158), marco);
    centro->setObjectName(QStringLiteral("fraCentro"));
    auto *c = Controles::Rejilla(centro);
    m_domicilio = Controles::Caja(centro, "QXZJ_CENTRO_DOMICILIO");
    Cajas::Texto(m_domicilio, 50);
    // The search is limited to the municipalities of Vorlena, its button has index 4, and the
    // postcode and code boxes are both 70 pixels wide.
    const Municipio lugar =
        Municipio::Crear(m_estado, centro, "QXZJ_CENTRO_CP", "QXZJ_CENTRO_MUNICIPIO", true, 4, 70);
    m_cp = lugar.cp;
    m_codmun = lugar.codigo;
    m_cajaMunicipio = lugar.caja;
    auto *bMunicipio = lugar.buscar;
    c->addWidget(Controles::Etiqueta(centro, 19, Carga_Texto(126)), 0, 0);
    c->addWidget(m_domicilio, 0, 1, 1, 3);
    c->addWidget(Controles::Etiqueta(centro, 20, Carga_Texto(127)), 0, 4);
    c->addWidget(m_cp, 0, 5);
    c->addWidget(Controles::Etiqueta(centro, 5, Carga_Texto(128)), 1, 0);
    c->addWidget(m_codmun, 1, 1);
    c->addWidget(bMunicipio, 1, 2);
    c->addWidget(lugar.nombre, 1, 3);
    c->addWidget(lugar.provincia, 1, 4, 1, 2);
    c->setColumnStretch(3, 1);
    g->addWidget(centro, fila++, 0, 1, 6);

    // Job, qualification, occupation.
    m_puesto = Controles::Caja(marco, "QXZJ_PUESTO");
    Cajas::Texto(m_puesto, 50);
    m_titaca = Controles::Caja(marco, "QXZJ_TITACA");
    m_titaca->setFixedWidth(60);
    auto *titulacion = Controles::Caja(marco, "TITULACION");
    // The code box and its name box are handed over as a pair; the same pattern serves the
    // occupation and the contribution group, each with its own table and button index.
    m_cajaTitulacion = CajaCodigo::Instalar(m_estado, CajaCodigo::Tabla::Titulaciones, m_titaca, titulacion);
    auto *bTitulacion = Controles::Buscar(marco, 5);
    g->addWidget(Controles::Etiqueta(marco, 7, Carga_Texto(160)), fila, 0);
    g->addWidget(m_titaca, fila, 1);
    g->addWidget(bTitulacion, fila, 2);
    g->addWidget(titulacion, fila++, 3, 1, 3);
    m_titesp = Controles::Caja(marco, "QXZJ_TITESP");
    Cajas::Texto(m_titesp, 50);
    auto *puesto = new QHBoxLayout;
    puesto->addWidget(m_puesto, 1);
    puesto->addSpacing(12);
    puesto->addWidget(Controles::Etiqueta(marco, 8, Carga_Texto(161)));
    puesto->addWidget(m_titesp, 1);
    g->addWidget(Controles::Etiqueta(marco, 6, Carga_Texto(159)), fila, 0);
    g->addLayout(puesto, fila++, 1, 1, 5);
    m_ocupacion = Controles::Caja(marco, "QXZJ_OCUPACION");
    m_ocupacion->setFixedWidth(60);
    auto *ocupacion = Controles::Caja(marco, "OCUPACION");
    m_cajaOcupacion = CajaCodigo::Instalar(m_estado, CajaCodigo::Tabla::Ocupaciones, m_ocupacion, ocupacion);
    auto *bOcupacion = Controles::Buscar(marco, 6);
    g->addWidget(Controles::Etiqueta(marco, 9, Carga_Texto(162)), fila, 0);
    g->addWidget(m_ocupacion, fila, 1);
    g->addWidget(bOcupacion, fila, 2);
    g->addWidget(ocupacion, fila++, 3, 1, 3);

    // Disability and risk of exclusion.
    m_minus = new QCheckBox(Carga_Texto(163), marco);
    m_minus->setObjectName(QStringLiteral("QXZJ_MINUS"));
    m_riesg = new QCheckBox(Carga_Texto(164), marco);
    m_riesg->setObjectName(QStringLiteral("QXZJ_RIESG"));
    m_riesgo = Controles::Caja(marco, "QXZJ_DESC_RIESG");
    Cajas::Texto(m_riesgo, 50);
    g->addWidget(m_minus, fila, 0);
    g->addWidget(m_riesg, fila, 1, 1, 2);
    g->addWidget(m_riesgo, fila++, 3, 1, 3);

    // Contribution group.
    m_grucot = Controles::Caja(marco, "QXZJ_GRUCOT");
    m_grucot->setFixedWidth(60);
    auto *grupo = Controles::Caja(marco, "GRUPOCOTIZACION");
    m_cajaGrupo = CajaCodigo::Instalar(m_estado, CajaCodigo::Tabla::Categorias, m_grucot, grupo);
    auto *bGrupo = Controles::Buscar(marco, 7);
    g->addWidget(Controles::Etiqueta(marco, 10, Carga_Texto(165)), fila, 0);
    g->addWidget(m_grucot, fila, 1);
    g->addWidget(bGrupo, fila, 2);
    g->addWidget(grupo, fila++, 3, 1, 3);

    // Pay: (A) salary, (B) social-security costs (and the extra pay, not shown), (A + B).
    m_salario = Controles::Caja(marco, "QXZJ_SALARIO");
    m_pagextra = Controles::Caja(marco, "QXZJ_PAGEXTRA");
    m_costss = Controles::Caja(marco, "QXZJ_COSTSS");
    // The sum is renewed when the user finishes editing an amount, not at each keystroke. Text set
    // by the program does not emit editingFinished, so Poner has to fill the total itself.
    for (QLineEdit *i : {m_salario, m_pagextra, m_costss}) {
        Cajas::Importe(m_estado, i);
        i->setFixedWidth(120);
        connect(i, &QLineEdit::editingFinished, this, [this] { Total(); });
    }
    // The box is hidden but still in use: Poner fills it, Total adds it and Recoger stores it, so
    // an amount already in the record survives an edit. Removing the box would need changes in all
    // three.
    m_pagextra->setVisible(false);
    m_retribucion = Controles::Caja(marco, "QXZJ_RETRIBUCION");
    // The user cannot type the total; its text comes from Total or from the record shown.
    Cajas::Bloqueada(m_retribucion);
    m_retribucion->setAlignment(Qt::AlignRight);
    m_retribucion->setFixedWidth(120);
    auto *extra = Controles::Etiqueta(marco, 12, Carga_Texto(167));
    extra->setVisible(false);
    // (A) salary and (B) social-security costs on a row, each box with its mark beside its
    // caption, and (A + B) under them; the extra pay is not shown.
    auto marca = [marco](const char *texto) { return new QLabel(QString::fromLatin1(texto), marco); };
    auto *costes = Controles::Etiqueta(marco, 13, Carga_Texto(168));
    costes->setWordWrap(false);
    auto *pago = new QHBoxLayout;
    pago->addWidget(m_salario);
    pago->addWidget(marca("(A)"));
    pago->addSpacing(24);
    pago->addWidget(costes);
    pago->addWidget(m_costss);
    pago->addWidget(marca("(B)"));
    pago->addStretch();
    g->addWidget(Controles::Etiqueta(marco, 11, Carga_Texto(166)), fila, 0);
    g->addLayout(pago, fila++, 1, 1, 5);
    auto *total = new QHBoxLayout;
    total->addWidget(m_retribucion);
    total->addWidget(marca("(A + B)"));
    total->addStretch();
    g->addWidget(Controles::Etiqueta(marco, 14, Carga_Texto(217).toUpper()), fila, 0);
    g->addLayout(total, fila++, 1, 1, 5);
    g->setColumnStretch(5, 1);
    // The captions of the first column keep to one line: the column takes the widest.
    for (int i = 0; i < g->count(); ++i) {
        int fila0, columna, filas, columnas;
        g->getItemPosition(i, &fila0, &columna, &filas, &columnas);
        // An item that holds a layout has no widget, so the cast gives null and the item is passed
        // over. Labels inside those nested rows therefore keep their wrapping.
        if (auto *etiqueta = qobject_cast<QLabel *>(g->itemAt(i)->widget()); etiqueta && columna == 0)
            etiqueta->setWordWrap(false);
    }
    m_cuerpo->addWidget(marco);
    m_cuerpo->addStretch();
    // The qualification's row stands above the job's.
    Foco::Orden({m_titaca, m_puesto, m_titesp});

    // The lambdas read the members at the moment of the click. Each search is handed a control of
    // the row below its own: the contract type passes the start date, the contribution group the
    // salary.
    connect(bTipo, &QPushButton::clicked, this, [this] { m_cajaTipo->Buscar(m_fecini); });
    connect(bMunicipio, &QPushButton::clicked, this, [this] { m_cajaMunicipio->Buscar(m_titaca); });
    connect(bTitulacion, &QPushButton::clicked, this, [this] { m_cajaTitulacion->Buscar(m_titesp); });
    connect(bOcupacion, &QPushButton::clicked, this, [this] { m_cajaOcupacion->Buscar(m_minus); });
    connect(bGrupo, &QPushButton::clicked, this, [this] { m_cajaGrupo->Buscar(m_salario); });
}

// Adds the three amounts and writes the result into the locked total. For example, a salary of
// 1000, a hidden extra pay of 100 and costs of 300 give 1400.
void PantallaContrato::Total()
{
    double suma = 0;
    for (QLineEdit *i : {m_salario, m_pagextra, m_costss}) {
        // One text that is not numeric ends the sum and leaves the previous total in place, so a
        // partial sum is never shown.
        if (!Numeros::Es_Numerico(i->text()))
            return;
        suma += Cajas::Valor_Importe(i);
    }
    // The same second argument as in Poner, so a computed total and a loaded one are written
    // alike.
    m_retribucion->setText(Cajas::Texto_Importe(suma, true));
}

// Fills the form from a record, replacing whatever the boxes held. For the working day, 2 selects
// part time and any other value, 0 included, selects full time. The code boxes are checked at the
// end, once all the texts are in place.
template <class R> void PantallaContrato::Poner(const R &r)
{
    m_tipcon->setText(r.QXZJ_TIPCON);
    m_fecini->setFecha(r.QXZJ_FECINI);
    m_fecfin->setFecha(r.QXZJ_FECFIN);
    // Decided at compile time by whether the record type has a conversion date; for a type without
    // one the block is dropped, so it need not have the two hour fields either. For a type with
    // one, the three boxes used here exist only if the screen was built with conConversion.
    if constexpr (requires { r.QXZJ_FEC_CONV; }) {
        m_fecConv->setFecha(r.QXZJ_FEC_CONV);
        m_horasCont->setText(QString::number(r.QXZJ_HORAS_CONT));
        m_horasConv->setText(QString::number(r.QXZJ_HORAS_CONV));
    }
    (r.QXZJ_JORNADA == 2 ? m_parcial : m_completa)->setChecked(true);
    m_conv->setChecked(r.QXZJ_CONV);
    m_convenio->setText(r.QXZJ_CONVENIO);
    m_domicilio->setText(r.QXZJ_CENTRO_DOMICILIO);
    m_cp->setText(r.QXZJ_CENTRO_CP);
    m_codmun->setText(r.QXZJ_CENTRO_MUNICIPIO);
    m_puesto->setText(r.QXZJ_PUESTO);
    m_titaca->setText(r.QXZJ_TITACA);
    m_titesp->setText(r.QXZJ_TITESP);
    m_ocupacion->setText(r.QXZJ_OCUPACION);
    m_minus->setChecked(r.QXZJ_MINUS);
    m_riesg->setChecked(r.QXZJ_RIESG);
    m_riesgo->setText(r.QXZJ_DESC_RIESG);
    m_grucot->setText(r.QXZJ_GRUCOT);
    m_salario->setText(Cajas::Texto_Importe(r.QXZJ_SALARIO));
    m_pagextra->setText(Cajas::Texto_Importe(r.QXZJ_PAGEXTRA));
    m_costss->setText(Cajas::Texto_Importe(r.QXZJ_COSTSS));
    // The stored total is shown as it is, not added up again from the three amounts; it changes
    // only after the user edits one of them.
    m_retribucion->setText(Cajas::Texto_Importe(r.QXZJ_RETRIBUCION, true));
    // This has to follow the setText calls above, because the check needs the codes of the record
    // now shown. A code box added to the form must be added to this list too.
    CajaCodigo::Comprobar_Al_Mostrar({m_cajaTipo, m_cajaMunicipio, m_cajaTitulacion, m_cajaOcupacion, m_cajaGrupo});
}

// Writes into the record only the fields that have a box here; whatever else it holds, such as its
// key, stays as the caller passed it. The values are taken as typed, with no check of the codes or
// of the order of the dates.
template <class R> void PantallaContrato::Recoger(R &r) const
{
    r.QXZJ_TIPCON = m_tipcon->text();
    r.QXZJ_FECINI = Cajas::Texto_Fecha(m_fecini);
    r.QXZJ_FECFIN = Cajas::Texto_Fecha(m_fecfin);
    // The same compile-time test as in Poner, so a type that is shown with conversion fields is
    // also read back with them.
    if constexpr (requires { r.QXZJ_FEC_CONV; }) {
        r.QXZJ_FEC_CONV = Cajas::Texto_Fecha(m_fecConv);
        r.QXZJ_HORAS_CONT = qint32(Cajas::Valor_Numero(m_horasCont));
        r.QXZJ_HORAS_CONV = qint32(Cajas::Valor_Numero(m_horasConv));
    }
    // The reverse of the choice in Poner, though not for every value: a record that came with 0
    // was shown as full time and is read back as 1.
    r.QXZJ_JORNADA = m_completa->isChecked() ? 1 : m_parcial->isChecked() ? 2 : 0;
    r.QXZJ_CONV = m_conv->isChecked();
    r.QXZJ_CONVENIO = m_convenio->text();
    r.QXZJ_CENTRO_DOMICILIO = m_domicilio->text();
    r.QXZJ_CENTRO_CP = m_cp->text();
    r.QXZJ_CENTRO_MUNICIPIO = m_codmun->text();
    r.QXZJ_PUESTO = m_puesto->text();
    r.QXZJ_TITACA = m_titaca->text();
    r.QXZJ_TITESP = m_titesp->text();
    r.QXZJ_OCUPACION = m_ocupacion->text();
    r.QXZJ_MINUS = m_minus->isChecked();
    r.QXZJ_RIESG = m_riesg->isChecked();
    r.QXZJ_DESC_RIESG = m_riesgo->text();
    r.QXZJ_GRUCOT = m_grucot->text();
    r.QXZJ_SALARIO = Cajas::Valor_Importe(m_salario);
    r.QXZJ_PAGEXTRA = Cajas::Valor_Importe(m_pagextra);
    r.QXZJ_COSTSS = Cajas::Valor_Importe(m_costss);
    // Taken from the text of the locked box, not added up again, so the record receives the total
    // the user saw.
    r.QXZJ_RETRIBUCION = Cajas::Valor_Importe(m_retribucion);
}

// The template bodies live in this source file, so other files can link only against the types
// instantiated here. A further kind of contract needs its own pair of lines.
template void PantallaContrato::Poner(const T_clsContratoFecha &);
template void PantallaContrato::Recoger(T_clsContratoFecha &) const;
template void PantallaContrato::Poner(const T_clsContrato80 &);
template void PantallaContrato::Recoger(T_clsContrato80 &) const;

} // namespace zj04
