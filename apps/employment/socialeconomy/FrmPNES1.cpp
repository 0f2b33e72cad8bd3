/*
 * Builds the form of the first step and moves its data between the boxes and the company record in
 * the shared state, gtProyectoES. Showing the screen fills the boxes from that record; the next
 * and exit buttons write the boxes back before control passes to Economia, so the later screens
 * work on what was typed. The code here judges none of the values. The heading function also
 * serves the partner list and the economic data.
 */
#include "apps/employment/socialeconomy/FrmPNES1.h"
#include "apps/shared/Multilinea.h"
#include "apps/employment/shell/Busquedas.h"
#include "apps/employment/shell/CajaCodigo.h"
#include "apps/employment/shell/Cajas.h"
#include "apps/employment/shell/Controles.h"
#include "apps/employment/shell/ModVaCo.h"
#include "apps/employment/shell/Municipio.h"
#include "apps/employment/shell/ParLetra.h"
#include "apps/employment/socialeconomy/Economia.h"
#include "controls/date/UCFecha.h"
#include "libs/common/Textos.h"
#include "platform/ui/Ventanas.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using ModUtil::Carga_Texto;

namespace zj04 {

// Worked out from NUEVO at each call: storing a first partner stores the company too and clears
// NUEVO, so the heading goes from text 287 to 288 the next time a screen asks for it.
QString Titulo_Empresa(const ModVaCo &estado)
{
    return Carga_Texto(estado.gtProyectoES.NUEVO ? 287 : 288);
}

// The boxes are made empty and named after the record's fields; Carga_Datos fills them when the
// screen is shown. The names matter outside this class: FrmPNES2 passes QXZJ_DNIRESP to Ir when it
// comes back here, so a box renamed here must be renamed there too.
FrmPNES1::FrmPNES1(ModVaCo &estado, Economia &economia)
    : PantallaLinea(estado, QStringLiteral("FrmPNES1"), QStringLiteral("1/3"), Carga_Texto(286)), m_economia(economia)
{
    auto *marco = new QGroupBox(this);
    auto *g = new QVBoxLayout(marco);
    g->setSpacing(3);
    g->setContentsMargins(8, 4, 8, 4);

    auto *responsable = new QGroupBox(Carga_Texto(278), marco);
    responsable->setObjectName(QStringLiteral("Frame1"));
    auto *r = Controles::Rejilla(responsable);
    m_dni = Controles::Caja(responsable, "QXZJ_DNIRESP");
    m_dni->setAlignment(Qt::AlignCenter);
    m_dni->setFixedWidth(110);
    m_letra = Controles::Caja(responsable, "QXZJ_LETRARESP");
    m_letra->setAlignment(Qt::AlignCenter);
    m_letra->setFixedWidth(40);
    ParLetra::Instalar(m_estado, m_dni, m_letra);
    m_resp = Controles::Caja(responsable, "QXZJ_RESP");
    Cajas::Texto(m_resp, 50);
    auto *representante = Controles::Buscar(responsable, 3);
    representante->setToolTip(Carga_Texto(325));
    // The search buttons are wired one by one to indices 3 and 2 of Boton_Click; the loop at the
    // end of the constructor wires 0 and 1.
    connect(representante, &QPushButton::clicked, this, [this] { Boton_Click(3); });
    r->addWidget(Controles::Etiqueta(responsable, 0, Carga_Texto(124)), 0, 0);
    r->addWidget(m_dni, 0, 1);
    r->addWidget(m_letra, 0, 2, Qt::AlignLeft);
    r->addWidget(Controles::Etiqueta(responsable, 1, Carga_Texto(125)), 0, 3);
    r->addWidget(m_resp, 0, 4);
    r->addWidget(representante, 0, 5);
    r->setColumnStretch(4, 1);
    g->addWidget(responsable);

    auto *fecha = new QHBoxLayout;
    m_fecinsc = new UCFecha(marco);
    m_fecinsc->setObjectName(QStringLiteral("QXZJ_FECINSC"));
    Cajas::Fecha(m_estado, m_fecinsc);
    fecha->addWidget(Controles::Etiqueta(marco, 2, Carga_Texto(279)));
    fecha->addWidget(m_fecinsc);
    fecha->addStretch();
    g->addLayout(fecha);

    auto *capital = new QGroupBox(Carga_Texto(280), marco);
    capital->setObjectName(QStringLiteral("Frame2"));
    auto *c = Controles::Rejilla(capital);
    m_escritu02 = Controles::Caja(capital, "QXZJ_IMPESCRITU02");
    m_desemb02 = Controles::Caja(capital, "QXZJ_IMPDESEMB02");
    m_escrituCon = Controles::Caja(capital, "QXZJ_IMPESCRITUCON");
    m_desembCon = Controles::Caja(capital, "QXZJ_IMPDESEMBCON");
    // The two hidden boxes get the same set-up as the visible ones, because all four are filled
    // with Texto_Importe and read back with Valor_Importe.
    for (QLineEdit *i : {m_escritu02, m_desemb02, m_escrituCon, m_desembCon}) {
        Cajas::Importe(m_estado, i);
        i->setFixedWidth(130);
    }
    // The capital at constitution is carried, never shown.
    auto *constitucion = Controles::Etiqueta(capital, 3, Carga_Texto(281));
    // No layout holds these three, yet as children of the frame they would appear with it, so each
    // is hidden. The two boxes must go on existing: Carga_Datos and Recoge_Datos pass the stored
    // amounts through them.
    for (QWidget *w : {static_cast<QWidget *>(constitucion), static_cast<QWidget *>(m_escrituCon),
                       static_cast<QWidget *>(m_desembCon)})
        w->setVisible(false);
    c->addWidget(Controles::Etiqueta(capital, 5, Carga_Texto(283)), 0, 1, Qt::AlignCenter);
    c->addWidget(Controles::Etiqueta(capital, 6, Carga_Texto(284)), 0, 2, Qt::AlignCenter);
    c->addWidget(Controles::Etiqueta(capital, 4, Carga_Texto(282)), 1, 0);
    c->addWidget(m_escritu02, 1, 1);
    c->addWidget(m_desemb02, 1, 2);
    c->setColumnStretch(3, 1);
    g->addWidget(capital);

    m_descrip = new QPlainTextEdit(marco);
    m_descrip->setObjectName(QStringLiteral("QXZJ_DESCRIP"));
    Cajas::Texto(m_descrip, 255);
    m_descrip->setMaximumHeight(90);
    g->addWidget(Controles::Etiqueta(marco, 7, Carga_Texto(285)));
    g->addWidget(m_descrip);

    auto *centro = new QGroupBox(Carga_Texto(158), marco);
    centro->setObjectName(QStringLiteral("Frame3"));
    auto *w = Controles::Rejilla(centro);
    m_domicilio = Controles::Caja(centro, "QXZJ_DOMICILIO");
    Cajas::Texto(m_domicilio, 50);
    // The partner dialog passes false where this passes true, because a partner may live in any
    // province. The controls returned are still unplaced; the lines below put them in the grid.
    const Municipio lugar = Municipio::Crear(m_estado, centro, "QXZJ_CP", "QXZJ_MUNICIPIO", true, 2, 70);
    m_cp = lugar.cp;
    m_municipio = lugar.codigo;
    m_cajaMunicipio = lugar.caja;
    connect(lugar.buscar, &QPushButton::clicked, this, [this] { Boton_Click(2); });
    auto *domicilio = new QHBoxLayout;
    domicilio->addWidget(m_domicilio, 1);
    domicilio->addWidget(Controles::Etiqueta(centro, 9, Carga_Texto(127)));
    domicilio->addWidget(m_cp);
    w->addWidget(Controles::Etiqueta(centro, 8, Carga_Texto(126)), 0, 0);
    w->addLayout(domicilio, 0, 1, 1, 5);
    w->addWidget(Controles::Etiqueta(centro, 10, Carga_Texto(128)), 1, 0);
    w->addWidget(m_municipio, 1, 1);
    w->addWidget(lugar.buscar, 1, 2);
    w->addWidget(lugar.nombre, 1, 3);
    w->addWidget(Controles::Etiqueta(centro, 11, Carga_Texto(129)), 1, 4);
    w->addWidget(lugar.provincia, 1, 5);
    w->setColumnStretch(3, 2);
    w->setColumnStretch(5, 1);
    g->addWidget(centro);
    m_cuerpo->addWidget(marco);
    m_cuerpo->addStretch();

    Anadir_Boton(1, 8001);
    Anadir_Boton(0, 9004);
    // The buttons must be added before this loop, which fetches them by the index given to
    // Anadir_Boton. That same index is the case taken in Boton_Click.
    for (int i = 0; i < 2; ++i)
        connect(boton(i), &QPushButton::clicked, this, [this, i] { Boton_Click(i); });
}

// Each show refills the boxes from the record, so a button that leaves the screen has to call
// Recoge_Datos first, or the typed text is replaced on the way back.
void FrmPNES1::showEvent(QShowEvent *event)
{
    PantallaLinea::showEvent(event);
    Carga_Datos();
}

void FrmPNES1::Carga_Datos()
{
    const T_clsES &p = m_estado.gtProyectoES;
    m_proyecto->setText(Titulo_Empresa(m_estado));
    m_dni->setText(p.QXZJ_DNIRESP);
    m_letra->setText(p.QXZJ_LETRARESP);
    m_resp->setText(p.QXZJ_RESP);
    m_fecinsc->setFecha(p.QXZJ_FECINSC);
    m_escritu02->setText(Cajas::Texto_Importe(p.QXZJ_IMPESCRITU02));
    m_desemb02->setText(Cajas::Texto_Importe(p.QXZJ_IMPDESEMB02));
    m_escrituCon->setText(Cajas::Texto_Importe(p.QXZJ_IMPESCRITUCON));
    m_desembCon->setText(Cajas::Texto_Importe(p.QXZJ_IMPDESEMBCON));
    Multilinea::Poner(m_descrip, p.QXZJ_DESCRIP);
    m_domicilio->setText(p.QXZJ_DOMICILIO);
    m_cp->setText(p.QXZJ_CP);
    m_municipio->setText(p.QXZJ_MUNICIPIO);
    // Comes last, when the municipality box already holds the record's code.
    CajaCodigo::Comprobar_Al_Mostrar({m_cajaMunicipio});
}

// Writes through a reference into the shared record and touches just the fields that have a box
// here. The own capital, the economic amounts and NUEVO keep their values.
void FrmPNES1::Recoge_Datos()
{
    T_clsES &p = m_estado.gtProyectoES;
    p.QXZJ_DNIRESP = m_dni->text();
    p.QXZJ_LETRARESP = m_letra->text();
    p.QXZJ_RESP = m_resp->text();
    p.QXZJ_FECINSC = Cajas::Texto_Fecha(m_fecinsc);
    p.QXZJ_IMPESCRITU02 = Cajas::Valor_Importe(m_escritu02);
    p.QXZJ_IMPDESEMB02 = Cajas::Valor_Importe(m_desemb02);
    p.QXZJ_IMPESCRITUCON = Cajas::Valor_Importe(m_escrituCon);
    p.QXZJ_IMPDESEMBCON = Cajas::Valor_Importe(m_desembCon);
    p.QXZJ_DESCRIP = Multilinea::Texto(m_descrip);
    p.QXZJ_DOMICILIO = m_domicilio->text();
    p.QXZJ_CP = m_cp->text();
    p.QXZJ_MUNICIPIO = m_municipio->text();
}

void FrmPNES1::Boton_Click(int indice)
{
    switch (indice) {
    case 0: {
        // The braces around this case are needed: C++ does not let the jump to a later case pass
        // over the initialisation of reloj.
        RelojArena reloj;
        Recoge_Datos();
        // The record is already up to date here, which matters because FrmPNES3 later stores it
        // whole, this screen's fields included.
        m_economia.Ir(QStringLiteral("FrmPNES2"), QStringLiteral("GridSO"), this);
        break;
    }
    case 1:
        Recoge_Datos();
        m_economia.Salir_Si_Acepta(this);
        break;
    case 2:
        m_cajaMunicipio->Buscar(boton(0));
        break;
    case 3:
        // With no representative chosen the three boxes keep their text. A choice changes the
        // boxes alone and reaches the record at the next Recoge_Datos.
        if (const auto r = Busquedas::Elegir_Representante(m_estado, this)) {
            m_resp->setText(r->nombre);
            m_dni->setText(r->dni);
            m_letra->setText(r->letra);
        }
        break;
    default:
        break;
    }
}

} // namespace zj04
