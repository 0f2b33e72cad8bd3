/*
 * Fills the boxes from one of two wizard records and collects them back, with the same template
 * pair serving both record types. Each show rereads the year and legal form lists and then calls
 * Poner; going back, leaving and, in the derived screens, storing start with Recoger_Contrato. The
 * year decides whether the file number lives in a list or in a typed box, and loading, collecting
 * and display all ask conLista, so they agree on which one counts. The letter of the executing
 * entity is checked from both the number box and the letter box.
 */
#include "apps/employment/contracting/PantallaOrigen.h"
#include "apps/employment/contracting/Contratacion.h"
#include "apps/employment/rules/ModFunci.h"
#include "apps/employment/shell/Avisos.h"
#include "apps/employment/shell/Cajas.h"
#include "apps/employment/shell/Controles.h"
#include "apps/employment/shell/ModVaCo.h"
#include "libs/common/ModDNI.h"
#include "libs/common/Textos.h"
#include "libs/employment/T_clsContratoFecha.h"
#include "libs/employment/T_clsContratoPosterior.h"
#include "libs/entity/clsAdo.h"
#include "platform/ui/Campos.h"
#include "platform/ui/ComprobacionSalida.h"
#include "platform/ui/Iconos.h"
#include "platform/ui/Ventanas.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using ModUtil::Carga_Texto;

namespace zj04 {

namespace {

// Only for display: the record does not receive this text but its three parts, which Recoger
// writes as separate constants.
const QString kRuta = QStringLiteral("9/12/IL");



// Single test for the two ways of giving a file number. Mostrar_Numero, Anio_Cambiado, Poner and
// Recoger must all use it, or a number would be read from the hidden control. An empty year gives
// false and so falls to the typed box.
bool conLista(const QString &anio)
{
    return anio == u"2002" || anio == u"2003";
}

// Selects the entry of a text in a list, adding it when the list lacks it, so that a stored value
// is never lost by a list read again (or not read at all).
void seleccionar(QComboBox *lista, const QString &texto)
{
    // With entries 2002, 2003 and 2004, a stored 2001 is not found (-1), is appended and is
    // selected as index 3.
    int i = lista->findText(texto);
    if (i < 0) {
        lista->addItem(texto);
        i = lista->count() - 1;
    }
    lista->setCurrentIndex(i);
}

} // namespace

PantallaOrigen::PantallaOrigen(ModVaCo &estado, Contratacion &contratacion, const QString &nombre,
                               const QString &paso, int subtitulo, const QString &anterior, bool posterior)
    : PantallaLinea(estado, nombre, paso, Carga_Texto(subtitulo) + QStringLiteral(" - ") + Carga_Texto(181)),
      m_contratacion(contratacion), m_anterior(anterior), m_posterior(posterior)
{
    auto *marco = new QGroupBox(this);
    auto *g = new QGridLayout(marco);
    m_nompro = Controles::Caja(marco, "QXZJ_NOMPRO");
    Cajas::Texto(m_nompro, 100);
    g->addWidget(Controles::Etiqueta(marco, 0, Carga_Texto(170)), 0, 0, 1, 4);
    g->addWidget(m_nompro, 1, 0, 1, 4);

    m_rutaexp = Controles::Caja(marco, "RUTAEXP");
    Cajas::Bloqueada(m_rutaexp);
    m_rutaexp->setAlignment(Qt::AlignCenter);
    m_rutaexp->setFixedWidth(80);
    m_anio = new QComboBox(marco);
    m_anio->setObjectName(QStringLiteral("QXZJ_ANIO_EP"));
    m_anio->setMinimumWidth(80);
    m_numexpLista = new QComboBox(marco);
    m_numexpLista->setObjectName(QStringLiteral("QXZJ_NUMEXP_EP_C"));
    m_numexpLista->setMinimumWidth(90);
    // List and box share one row and take turns: the list starts hidden and Mostrar_Numero swaps
    // them according to the year.
    m_numexpLista->setVisible(false);
    m_numexp = Controles::Caja(marco, "QXZJ_NUMEXP_EP");
    Cajas::Numero(m_numexp, 4);
    m_numexp->setAlignment(Qt::AlignCenter);
    m_numexp->setFixedWidth(90);
    auto *numero = new QHBoxLayout;
    numero->addWidget(m_rutaexp);
    numero->addWidget(m_anio);
    numero->addWidget(m_numexpLista);
    numero->addWidget(m_numexp);
    numero->addStretch();
    g->addWidget(Controles::Etiqueta(marco, 1, Carga_Texto(171)), 2, 0);
    g->addLayout(numero, 2, 1, 1, 3);
    // The activated signal comes only from a choice by the user, not from setCurrentIndex. Poner
    // can therefore set the year without Anio_Cambiado running and replacing the stored number
    // with the first of the list.
    connect(m_anio, &QComboBox::activated, this, [this] { Anio_Cambiado(); });

    auto *entidad = new QGroupBox(Carga_Texto(172), marco);
    entidad->setObjectName(QStringLiteral("fraTipo"));
    auto *e = new QGridLayout(entidad);
    m_fjupro = new QComboBox(entidad);
    m_fjupro->setObjectName(QStringLiteral("QXZJ_FJUPRO"));
    m_fjupro->setEditable(true);
    m_fjupro->setFixedWidth(60);
    m_nifpro = Controles::Caja(entidad, "QXZJ_NIFPRO");
    m_nifpro->setAlignment(Qt::AlignCenter);
    m_nifpro->setFixedWidth(110);
    m_letpro = Controles::Caja(entidad, "QXZJ_LETPRO");
    m_letpro->setAlignment(Qt::AlignCenter);
    m_letpro->setFixedWidth(40);
    Campos::Filtrar(m_nifpro, Campos::Filtro::Mayusculas, 9, true);
    Campos::Resaltar(m_nifpro);
    Campos::Filtrar(m_letpro, Campos::Filtro::Mayusculas, 1, true);
    Campos::Resaltar(m_letpro, true);
    m_dispro = Controles::Caja(entidad, "QXZJ_DISPRO");
    // Never shown, but it carries the entity's discriminator from the record, or from the copy
    // button, to Recoger; without it the value would be lost when the boxes are collected.
    m_dispro->setVisible(false);
    m_razpro = Controles::Caja(entidad, "QXZJ_RAZPRO");
    Cajas::Texto(m_razpro, 50);
    auto *copiar = new QPushButton(Iconos::Icono(QStringLiteral("SELEC")), QString(), entidad);
    copiar->setObjectName(QStringLiteral("Boton(3)"));
    copiar->setToolTip(Carga_Texto(174));
    connect(copiar, &QPushButton::clicked, this, [this] { Boton_Click(3); });
    e->addWidget(Controles::Etiqueta(entidad, 2, Carga_Texto(124)), 0, 0);
    e->addWidget(m_fjupro, 0, 1);
    e->addWidget(m_nifpro, 0, 2);
    e->addWidget(m_letpro, 0, 3);
    e->addWidget(copiar, 0, 4, Qt::AlignLeft);
    e->addWidget(Controles::Etiqueta(entidad, 3, Carga_Texto(173)), 1, 0);
    e->addWidget(m_razpro, 1, 1, 1, 5);
    e->setColumnStretch(5, 1);
    g->addWidget(entidad, 3, 0, 1, 4);
    g->setColumnStretch(3, 1);
    m_cuerpo->addWidget(marco);
    m_cuerpo->addStretch();

    // Both boxes get a check because either may be the last one filled in.
    ComprobacionSalida::Instalar(m_nifpro, [this] { return Letra_NIF(); });
    ComprobacionSalida::Instalar(m_letpro, [this] { return Letra_Letra(); });

    Anadir_Pasos(9003, 9012);
}

// Always returns false, so a check can end in "matches || Rechazar_Letra()" and warn only on a
// mismatch. The letter is emptied, and since a blank letter passes both checks, the user is not
// held by the same error again.
bool PantallaOrigen::Rechazar_Letra()
{
    Avisos::Aviso(m_estado, this, 131, 192);
    m_letpro->clear();
    ComprobacionSalida::Enfocar_Al_Rechazar(m_letpro);
    return false;
}

// Nothing can be compared until number and letter are both present, so a blank in either one is
// accepted.
bool PantallaOrigen::Letra_NIF()
{
    if (m_nifpro->text().trimmed().isEmpty() || m_letpro->text().trimmed().isEmpty())
        return true;
    const QString forma = m_fjupro->currentText();
    // The legal form goes in front of the number, with 0 standing in for an empty form: form B and
    // number 1234 are computed as B1234, no form as 01234.
    const QString letra = ModDNI::Calcula_Letra((forma.isEmpty() ? QStringLiteral("0") : forma) + m_nifpro->text());
    return letra == m_letpro->text().toUpper() || Rechazar_Letra();
}

bool PantallaOrigen::Letra_Letra()
{
    if (m_nifpro->text().trimmed().isEmpty() || m_letpro->text().trimmed().isEmpty())
        return true;
    const QString letra = ModDNI::Calcula_Letra(QStringLiteral("0") + m_nifpro->text());
    return letra == m_letpro->text().toUpper() || Rechazar_Letra();
}

void PantallaOrigen::Carga_Anios()
{
    clsAdo ado(QStringLiteral("ZJ04"));
    db::Connection c;
    if (!ado.ConectaADO(c, m_estado.Base_ZJ()))
        return;
    db::Recordset rs;
    if (ado.RsADO(rs, c,
                  QStringLiteral("SELECT DISTINCT QXZJ_ANIO FROM Expedientes WHERE QXZJ_NIF = ? AND QXZJ_DISCRIMI = ?"
                                 " AND QXZJ_SERV = '9' AND QXZJ_TIPO = '12' AND QXZJ_SUBTIPO = 'IL'"),
                  {m_estado.Nif(), m_estado.Discrimi()})) {
        // Cleared only once the query has succeeded, so a failed connection or query leaves the
        // previous entries in place.
        m_anio->clear();
        for (; !rs.eof(); rs.moveNext())
            m_anio->addItem(rs.field(QStringLiteral("QXZJ_ANIO")).toString());
        // Offered whatever the query returns, so an entity without earlier files still has a year
        // to choose. Its number is typed, as conLista is false for it.
        m_anio->addItem(QStringLiteral("2004"));
    }
    rs.close();
    ado.DesConectaADO(c);
}

// Applies the filter of Carga_Anios plus the year. It leaves the selection to its callers:
// Anio_Cambiado takes the first number, Poner the stored one.
void PantallaOrigen::Carga_Expedientes(const QString &anio)
{
    clsAdo ado(QStringLiteral("ZJ04"));
    db::Connection c;
    if (!ado.ConectaADO(c, m_estado.Base_ZJ()))
        return;
    db::Recordset rs;
    if (ado.RsADO(rs, c,
                  QStringLiteral("SELECT DISTINCT QXZJ_NUMEXP FROM Expedientes WHERE QXZJ_NIF = ? AND QXZJ_DISCRIMI = ?"
                                 " AND QXZJ_SERV = '9' AND QXZJ_TIPO = '12' AND QXZJ_SUBTIPO = 'IL' AND QXZJ_ANIO = ?"),
                  {m_estado.Nif(), m_estado.Discrimi(), anio})) {
        m_numexpLista->clear();
        for (; !rs.eof(); rs.moveNext())
            m_numexpLista->addItem(rs.field(QStringLiteral("QXZJ_NUMEXP")).toString());
    }
    rs.close();
    ado.DesConectaADO(c);
}

void PantallaOrigen::Carga_Formas_Juridicas()
{
    clsAdo ado(QStringLiteral("ZJ04"));
    db::Connection c;
    // The legal forms come from the Base_AX database, unlike the years and file numbers, which
    // come from Base_ZJ.
    if (!ado.ConectaADO(c, m_estado.Base_AX()))
        return;
    db::Recordset rs;
    if (ado.RsADO(rs, c, QStringLiteral("SELECT id_letra FROM DBQXFORJUR"), {})) {
        m_fjupro->clear();
        for (; !rs.eof(); rs.moveNext())
            m_fjupro->addItem(rs.field(QStringLiteral("id_letra")).toString());
    }
    rs.close();
    ado.DesConectaADO(c);
}

void PantallaOrigen::Mostrar_Numero(const QString &anio)
{
    const bool lista = conLista(anio);
    m_numexpLista->setVisible(lista);
    m_numexp->setVisible(!lista);
}

void PantallaOrigen::Anio_Cambiado()
{
    const QString anio = m_anio->currentText();
    Mostrar_Numero(anio);
    if (!conLista(anio))
        return;
    Carga_Expedientes(anio);
    // An empty list is left with no selection, which Recoger then reads as an empty text.
    m_numexpLista->setCurrentIndex(m_numexpLista->count() > 0 ? 0 : -1);
}

// The lists must be read before any value is set, because reading clears them and would drop a
// selection already made.
template <class R> void PantallaOrigen::Poner(const R &r)
{
    RelojArena reloj;
    Carga_Anios();
    Carga_Formas_Juridicas();
    m_nompro->setText(r.QXZJ_NOMPRO);
    m_rutaexp->setText(kRuta);
    // No selection makes currentText empty, so a record without a year gets an empty year back
    // from Recoger instead of the first of the list.
    if (r.QXZJ_ANIO_EP.isEmpty())
        m_anio->setCurrentIndex(-1);
    else
        seleccionar(m_anio, r.QXZJ_ANIO_EP);
    Mostrar_Numero(r.QXZJ_ANIO_EP);
    if (conLista(r.QXZJ_ANIO_EP)) {
        Carga_Expedientes(r.QXZJ_ANIO_EP);
        const qint64 numero = qint64(ModFunci::Valor(r.QXZJ_NUMEXP_EP));
        // Zero stands for no number chosen. Selecting it would make seleccionar add a false entry
        // "0" to the list.
        if (numero != 0)
            seleccionar(m_numexpLista, QString::number(numero));
        else
            m_numexpLista->setCurrentIndex(-1);
    } else {
        m_numexp->setText(r.QXZJ_NUMEXP_EP);
    }
    // This list is editable, so a form missing from it is still shown as text and needs no
    // seleccionar.
    m_fjupro->setCurrentText(r.QXZJ_FJUPRO);
    m_nifpro->setText(r.QXZJ_NIFPRO);
    m_dispro->setText(r.QXZJ_DISPRO);
    m_letpro->setText(r.QXZJ_LETPRO);
    m_razpro->setText(r.QXZJ_RAZPRO);
}

template <class R> void PantallaOrigen::Recoger(R &r) const
{
    r.QXZJ_NOMPRO = m_nompro->text();
    // The same three values that the queries on Expedientes filter by and that kRuta shows; they
    // have to change together.
    r.QXZJ_SERV_EP = QStringLiteral("9");
    r.QXZJ_TIPO_EP = QStringLiteral("12");
    r.QXZJ_SUBTIPO_EP = QStringLiteral("IL");
    r.QXZJ_ANIO_EP = m_anio->currentText();
    const QString numero = conLista(r.QXZJ_ANIO_EP) ? m_numexpLista->currentText() : m_numexp->text();
    // Reduced to a whole number and written back as text, so a value of zero is kept as "0", which
    // Poner turns back into no selection for a list year.
    r.QXZJ_NUMEXP_EP = QString::number(qint64(ModFunci::Valor(numero)));
    r.QXZJ_FJUPRO = m_fjupro->currentText();
    r.QXZJ_NIFPRO = m_nifpro->text();
    r.QXZJ_LETPRO = m_letpro->text();
    r.QXZJ_DISPRO = m_dispro->text();
    r.QXZJ_RAZPRO = m_razpro->text();
}

// Refills the boxes from the record at each show, so whatever was typed survives only if it was
// collected before the screen was left.
void PantallaOrigen::showEvent(QShowEvent *event)
{
    PantallaLinea::showEvent(event);
    if (m_posterior)
        Poner(m_estado.gtContratoPosterior);
    else
        Poner(m_estado.gtContratoFecha);
}

void PantallaOrigen::Recoger_Contrato()
{
    if (m_posterior)
        Recoger(m_estado.gtContratoPosterior);
    else
        Recoger(m_estado.gtContratoFecha);
}

void PantallaOrigen::Salir()
{
    // Collected first so that the wizard's contract already holds what was typed when
    // Salir_Contrato runs.
    Recoger_Contrato();
    m_contratacion.Salir_Contrato(this);
}

void PantallaOrigen::Anterior()
{
    RelojArena reloj;
    Recoger_Contrato();
    m_contratacion.Ir(m_anterior, QStringLiteral("QXZJ_TIPCON"), this);
}

void PantallaOrigen::Boton_Click(int indice)
{
    switch (indice) {
    case 0:
        Grabar();
        break;
    case 1:
        Salir();
        break;
    case 2:
        Anterior();
        break;
    // Changes only the boxes; the record gets the copied entity at the next Recoger_Contrato. The
    // letter is emptied because the copied number comes with its legal form, and a letter left
    // from another entity would not belong to it.
    case 3: {
        RelojArena reloj;
        const T_clsDG &ent = m_estado.sesion.entidad;
        m_fjupro->setCurrentText(ent.DG_FJURIDICA);
        m_nifpro->setText(ent.DG_NIF);
        m_letpro->clear();
        m_dispro->setText(ent.DG_DISCRIMI);
        m_razpro->setText(ent.DG_RAZSOCIAL);
        break;
    }
    default:
        break;
    }
}

// The template bodies are in this source file, so other sources can link only to the types
// instantiated here. A third record type needs its own pair of lines.
template void PantallaOrigen::Poner(const T_clsContratoFecha &);
template void PantallaOrigen::Recoger(T_clsContratoFecha &) const;
template void PantallaOrigen::Poner(const T_clsContratoPosterior &);
template void PantallaOrigen::Recoger(T_clsContratoPosterior &) const;

} // namespace zj04
