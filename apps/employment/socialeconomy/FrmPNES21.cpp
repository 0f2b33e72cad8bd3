/*
 * Edits one partner on a working copy, gtSocioES, which the partner list fills together with a
 * second copy, gtSocioESGuardado, before it opens this dialog. The first show loads the boxes from
 * the working copy. Saving checks the boxes, stores the company if it is new, collects the data,
 * asks about incomplete data and stores the partner; leaving compares the two copies instead. Both
 * ways end by changing back to the partner list, and a step that fails or is declined leaves the
 * dialog open.
 */
#include "apps/employment/socialeconomy/FrmPNES21.h"
#include "apps/employment/rules/ModFunci.h"
#include "apps/employment/shell/Avisos.h"
#include "apps/employment/shell/CajaCodigo.h"
#include "apps/employment/shell/Cajas.h"
#include "apps/employment/shell/Controles.h"
#include "apps/employment/shell/DatosPersonales.h"
#include "apps/employment/shell/ModVaCo.h"
#include "apps/employment/shell/Municipio.h"
#include "apps/employment/socialeconomy/Economia.h"
#include "apps/employment/socialeconomy/Socios.h"
#include "controls/date/UCFecha.h"
#include "libs/common/Textos.h"
#include "libs/employment/ClsIL.h"
#include "platform/ui/Foco.h"
#include "platform/ui/Ventanas.h"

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

// Builds the form without data. The personal boxes are created first, because placing them in the
// grid and setting the tab order both need them and the birth date box.
FrmPNES21::FrmPNES21(ModVaCo &estado, Economia &economia)
    : PantallaLinea(estado, QStringLiteral("FrmPNES21"), Carga_Texto(292), QString()), m_economia(economia)
{
    auto *marco = new QGroupBox(this);
    auto *g = Controles::Rejilla(marco);
    m_persona = DatosPersonales::Crear(m_estado, marco);
    m_domicilio = Controles::Caja(marco, "QXZJ_DOMICILIO");
    m_formac = Controles::Caja(marco, "QXZJ_FORMAC");
    m_experien = Controles::Caja(marco, "QXZJ_EXPERIEN");
    for (QLineEdit *c : {m_domicilio, m_formac, m_experien})
        Cajas::Texto(c, 50);
    m_fecnac = new UCFecha(marco);
    m_fecnac->setObjectName(QStringLiteral("QXZJ_FECNAC"));
    Cajas::Fecha(m_estado, m_fecnac);
    auto *sexo = Controles::Sexo(marco, m_hombre, m_mujer);
    // A partner may live in any province.
    const Municipio lugar = Municipio::Crear(m_estado, marco, "QXZJ_CP", "QXZJ_MUNICIPIO", false, 2, 70);
    m_cp = lugar.cp;
    m_municipio = lugar.codigo;
    m_cajaMunicipio = lugar.caja;
    connect(lugar.buscar, &QPushButton::clicked, this, [this] { Boton_Click(2); });
    m_desembol = Controles::Caja(marco, "QXZJ_DESEMBOL");
    Cajas::Importe(m_estado, m_desembol);
    m_desembol->setFixedWidth(130);

    m_persona.Colocar(g, m_fecnac);
    g->addWidget(Controles::Etiqueta(marco, 5, Carga_Texto(140)), 4, 3, Qt::AlignRight);
    g->addWidget(sexo, 4, 4, 1, 2, Qt::AlignLeft);
    auto *domicilio = new QHBoxLayout;
    domicilio->addWidget(m_domicilio, 1);
    domicilio->addWidget(Controles::Etiqueta(marco, 7, Carga_Texto(127)));
    domicilio->addWidget(m_cp);
    g->addWidget(Controles::Etiqueta(marco, 6, Carga_Texto(126)), 5, 0);
    g->addLayout(domicilio, 5, 1, 1, 5);
    g->addWidget(Controles::Etiqueta(marco, 8, Carga_Texto(128)), 7, 0);
    g->addWidget(m_municipio, 7, 1);
    g->addWidget(lugar.buscar, 7, 2);
    g->addWidget(lugar.nombre, 7, 3, 1, 3);
    g->addWidget(Controles::Etiqueta(marco, 9, Carga_Texto(129)), 8, 2);
    g->addWidget(lugar.provincia, 8, 3, 1, 3);
    // Training and experience are carried, never shown.
    auto *formacion = Controles::Etiqueta(marco, 10, Carga_Texto(289));
    auto *experiencia = Controles::Etiqueta(marco, 11, Carga_Texto(290));
    // Hidden because they are children of the frame and would appear with it even outside the
    // grid. The two boxes carry the partner's stored texts from Carga_Datos to Recoge_Datos, so
    // removing them would lose those texts.
    for (QWidget *w : {static_cast<QWidget *>(formacion), static_cast<QWidget *>(experiencia),
                       static_cast<QWidget *>(m_formac), static_cast<QWidget *>(m_experien)})
        w->setVisible(false);
    g->addWidget(Controles::Etiqueta(marco, 12, Carga_Texto(291)), 9, 0);
    g->addWidget(m_desembol, 9, 1, 1, 2);

    auto *colectivos = new QGroupBox(Carga_Texto(141), marco);
    colectivos->setObjectName(QStringLiteral("Frame1"));
    auto *c = Controles::Rejilla(colectivos);
    // Captions in the order of the fields QXZJ_COLEC1 to QXZJ_COLEC6. The same index links
    // caption, check box and field here, in Carga_Datos and in Recoge_Datos, so the three lists
    // must change together.
    const int textos[6] = {238, 293, 294, 295, 163, 164};
    for (int i = 0; i < 6; ++i) {
        m_colec[i] = new QCheckBox(Carga_Texto(textos[i]), colectivos);
        m_colec[i]->setObjectName(QStringLiteral("QXZJ_COLEC%1").arg(i + 1));
        // Fills downwards, three to a column: i = 4, which is QXZJ_COLEC5, goes to row 1, column
        // 1.
        c->addWidget(m_colec[i], i % 3, i / 3);
    }
    m_riesgo = Controles::Caja(colectivos, "QXZJ_DESC_RIESG");
    Cajas::Texto(m_riesgo, 50);
    // Row 2, column 2 is just right of the last check box, i = 5, which sits in row 2, column 1.
    c->addWidget(m_riesgo, 2, 2);
    c->setColumnStretch(2, 1);
    g->addWidget(colectivos, 10, 0, 1, 6);
    g->setColumnStretch(5, 1);
    m_cuerpo->addWidget(marco);
    m_cuerpo->addStretch();
    // Tab as the rows read: the person, the address, the groups row by row.
    QList<QWidget *> orden = m_persona.Orden(m_fecnac);
    orden << m_hombre << m_mujer << m_domicilio << m_cp << m_municipio << m_desembol;
    // The indices run down the columns, so reading by rows means 0 and 3, then 1 and 4, then 2 and
    // 5.
    for (int i : {0, 3, 1, 4, 2, 5})
        orden << m_colec[i];
    orden << m_riesgo;
    Foco::Orden(orden);

    Poner_Grabar_Salir();
}

void FrmPNES21::showEvent(QShowEvent *event)
{
    PantallaLinea::showEvent(event);
    m_proyecto->setText(Carga_Texto(m_estado.gsModoSocio == u"NUEVO" ? 296 : 297));
    // Filled once per opening: a message or a search closing does not overwrite what was typed.
    if (!m_cargado) {
        // Nothing in this class sets the flag back, so one dialog object serves one opening;
        // another partner needs a new object.
        m_cargado = true;
        Carga_Datos();
    }
}

// Fills the boxes from the working copy. A sex of 2 checks the woman's button and any other value
// the man's, so a record holding 0 is collected as 1.
void FrmPNES21::Carga_Datos()
{
    const T_clsSocioES &s = m_estado.gtSocioES;
    m_persona.dni->setText(s.QXZJ_DNI);
    m_persona.letra->setText(s.QXZJ_DNILTR);
    m_persona.nombre->setText(s.QXZJ_NOMBRE);
    m_persona.apellido1->setText(s.QXZJ_APELLIDO1);
    m_persona.apellido2->setText(s.QXZJ_APELLIDO2);
    m_domicilio->setText(s.QXZJ_DOMICILIO);
    m_cp->setText(s.QXZJ_CP);
    m_formac->setText(s.QXZJ_FORMAC);
    m_experien->setText(s.QXZJ_EXPERIEN);
    m_riesgo->setText(s.QXZJ_DESC_RIESG);
    m_fecnac->setFecha(s.QXZJ_FECNAC);
    (s.QXZJ_SEXO == 2 ? m_mujer : m_hombre)->setChecked(true);
    m_desembol->setText(Cajas::Texto_Importe(s.QXZJ_DESEMBOL));
    const bool colectivos[6] = {s.QXZJ_COLEC1, s.QXZJ_COLEC2, s.QXZJ_COLEC3,
                                s.QXZJ_COLEC4, s.QXZJ_COLEC5, s.QXZJ_COLEC6};
    for (int i = 0; i < 6; ++i)
        m_colec[i]->setChecked(colectivos[i]);
    m_municipio->setText(s.QXZJ_MUNICIPIO);
    CajaCodigo::Comprobar_Al_Mostrar({m_cajaMunicipio});
}

// Overwrites the working copy with what the boxes hold, valid or not. The partner's number and
// validated flag have no box and stay as they were.
void FrmPNES21::Recoge_Datos()
{
    T_clsSocioES &s = m_estado.gtSocioES;
    s.QXZJ_DNI = m_persona.dni->text();
    s.QXZJ_DNILTR = m_persona.letra->text();
    s.QXZJ_NOMBRE = m_persona.nombre->text();
    s.QXZJ_APELLIDO1 = m_persona.apellido1->text();
    s.QXZJ_APELLIDO2 = m_persona.apellido2->text();
    s.QXZJ_FECNAC = Cajas::Texto_Fecha(m_fecnac);
    // Gives 1 for a man, 2 for a woman and 0 when neither button is checked.
    s.QXZJ_SEXO = m_hombre->isChecked() ? 1 : m_mujer->isChecked() ? 2 : 0;
    s.QXZJ_DOMICILIO = m_domicilio->text();
    s.QXZJ_CP = m_cp->text();
    s.QXZJ_MUNICIPIO = m_municipio->text();
    s.QXZJ_FORMAC = m_formac->text();
    s.QXZJ_EXPERIEN = m_experien->text();
    s.QXZJ_DESEMBOL = Cajas::Valor_Importe(m_desembol);
    // Pointers to the six flags, so that the loop can write each one by the index of its check
    // box.
    bool *colectivos[6] = {&s.QXZJ_COLEC1, &s.QXZJ_COLEC2, &s.QXZJ_COLEC3,
                           &s.QXZJ_COLEC4, &s.QXZJ_COLEC5, &s.QXZJ_COLEC6};
    for (int i = 0; i < 6; ++i)
        *colectivos[i] = m_colec[i]->isChecked();
    s.QXZJ_DESC_RIESG = m_riesgo->text();
}

// Reads the boxes, not the record, and stops at the first refusal. Both output parameters are set
// only when it returns false, so the caller must not use them after true.
bool FrmPNES21::mbDatosObligatorios(int &texto, QWidget *&campo) const
{
    for (QLineEdit *c : {m_persona.dni, m_persona.letra, m_persona.nombre, m_persona.apellido1, m_persona.apellido2}) {
        if (ModFunci::Falta(c->text())) {
            texto = 2;
            campo = c;
            return false;
        }
    }
    // The limit itself is accepted: 1999.99 is refused and 2000 passes.
    if (Cajas::Valor_Importe(m_desembol) < 2000) {
        texto = 298;
        campo = m_desembol;
        return false;
    }
    // Indices 2 and 3 are QXZJ_COLEC3 and QXZJ_COLEC4: a partner may belong to either of them or
    // to neither, but not to both.
    if (m_colec[2]->isChecked() && m_colec[3]->isChecked()) {
        texto = 299;
        campo = m_colec[2];
        return false;
    }
    return true;
}

void FrmPNES21::Boton_Click(int indice)
{
    switch (indice) {
    case 0:
        Grabar();
        break;
    case 1:
        Salir();
        break;
    case 2:
        m_cajaMunicipio->Buscar(m_desembol);
        break;
    default:
        break;
    }
}

// A company never stored is stored first, with the data typed on its screens, and stays stored
// whatever follows. The partner, the company's own capital and its validated flag are written
// together; a failure keeps the dialog and what was typed. A code its box refuses is told, and a
// stored partner is then stored as not validated, nothing else of it.
void FrmPNES21::Grabar()
{
    RelojArena reloj;
    int texto = 0;
    QWidget *campo = nullptr;
    // Comes before anything is written, so a refused partner leaves the working copy as it was and
    // does not cause a new company to be stored.
    if (!mbDatosObligatorios(texto, campo)) {
        campo->setFocus(Qt::OtherFocusReason);
        Avisos::Aviso(m_estado, this, 131, texto);
        return;
    }
    const QString base = m_estado.Base_ZJ();
    if (m_estado.gtProyectoES.NUEVO) {
        // Stored from a copy: if it fails, the state keeps the company with NUEVO still set and
        // the next attempt stores it again as new.
        T_clsES empresa = m_estado.gtProyectoES;
        if (!ClsIL().Graba_ProyectoES(base, zj::NUEVO, empresa))
            return;
        m_estado.gtProyectoES = empresa;
        // Cleared as soon as the company is stored, so that a second attempt, after the partner
        // fails or a question is declined, does not store the company as new again.
        m_estado.gtProyectoES.NUEVO = false;
    }
    Recoge_Datos();
    // Another copy, so that the flag and number set on the way to the file reach the state only
    // once the partner is stored.
    T_clsSocioES s = m_estado.gtSocioES;
    // The disbursement was checked above: only the incomplete data are asked about.
    ModFunci::Fallos fallos = ModFunci::Fallos_SocioES(s, Validacion::Codigos(m_economia));
    fallos.removeIf([](const ModFunci::Fallo &f) { return f.texto == 298; });
    const bool nuevo = m_estado.gsModoSocio == u"NUEVO";
    if (!Validacion::Preguntar(m_estado, m_economia, this, fallos, s.QXZJ_VALIDADO, [&] {
            if (!nuevo)
                No_Validado(s);
        }))
        return;
    // A changed partner is stored against its own row, given by ClsIL::Fila; a new one has no row
    // yet and passes nullopt. The lambda writes with the ClsIL it is handed, not one of its own,
    // so that the partner goes in the same transaction as the capital and the flag.
    if (!Socios::Grabar(this, m_estado, Validacion::Codigos(m_economia), [&](ClsIL &t) {
            return t.Graba_SocioES(base, nuevo ? zj::NUEVO : zj::Modificar, s);
        }, nuevo ? std::nullopt : std::optional(ClsIL::Fila(s))))
        return;
    m_estado.gtSocioES = s;
    // Nuevo in the partner list set this to 0. With the new number in place, Leer_Filas can find
    // the partner in column 7 and stand on it; for a changed partner, Modificar has already set
    // it.
    if (nuevo)
        m_estado.glUltimoSocio = s.QXZJ_IDSO;
    m_economia.Cambiar(this, QStringLiteral("FrmPNES2"), QStringLiteral("GridSO"));
}

// A stored partner whose code its box refused: its flag alone stored "not validated", with the
// company's flag judged again, in one user action under the partner's row.
void FrmPNES21::No_Validado(const T_clsSocioES &socio)
{
    // The copy carries the typed data as well, but it is handed to Validar_SocioES, not to
    // Graba_SocioES, so what was typed is not stored here.
    T_clsSocioES n = socio;
    n.QXZJ_VALIDADO = false;
    const QString base = m_estado.Base_ZJ();
    // On success the flag is cleared in the working copy and the saved one alike, so both agree
    // with the file while the dialog stays open. On failure neither changes.
    if (Socios::Grabar(this, m_estado, Validacion::Codigos(m_economia),
                       [&](ClsIL &t) { return t.Validar_SocioES(base, n); }, ClsIL::Fila(n)))
        m_estado.gtSocioES.QXZJ_VALIDADO = m_estado.gtSocioESGuardado.QXZJ_VALIDADO = false;
}

void FrmPNES21::Salir()
{
    // Collected first, since the comparison is between the two copies in the state and would
    // otherwise miss what was typed.
    Recoge_Datos();
    // If the user stays, the collected data do no harm: the boxes still show them and saving
    // collects again. If the user leaves, the list fills both copies anew at the next opening.
    if (Salir_Sin_Grabar(ModFunci::Sin_Cambios_SocioES(m_estado.gtSocioES, m_estado.gtSocioESGuardado)))
        m_economia.Cambiar(this, QStringLiteral("FrmPNES2"), QStringLiteral("GridSO"));
}

} // namespace zj04
