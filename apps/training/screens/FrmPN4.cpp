/*
 * Opens the first of three pages that edit the action held in m_estado.gtAccion, and decides by
 * gsFormAnterior how that record begins: built afresh after the wizard, taken as the list read it,
 * or kept as it stands on the way back from FrmPN5. The three texts go from the record to the
 * boxes in Carga_Datos and return in Recoge_Datos, which Siguiente calls only once Valida_Pantalla
 * has accepted them. They stay in memory here, and FrmPN5 goes on with the same record.
 */
#include "apps/training/screens/FrmPN4.h"
#include "apps/shared/Multilinea.h"
#include "apps/training/shell/Consultas.h"
#include "apps/training/shell/MDISoKaw.h"
#include "libs/training/ClsKW.h"
#include "platform/ui/BarraQK2.h"
#include "platform/ui/Campos.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kw04 {

FrmPN4::FrmPN4(ModVarCon &estado, MDISoKaw &principal) : PantallaKW(estado, principal, QStringLiteral("FrmPN4"))
{
    m_desc = Cabecera();
    m_denominacion = new QLineEdit(this);
    m_denominacion->setObjectName(QStringLiteral("Dato1(0)"));
    Campos::Filtrar(m_denominacion, Campos::Filtro::Cualquiera, 100, true);
    Campos::Resaltar(m_denominacion);
    Campos::Enter_Como_Tab(m_denominacion);
    m_descripcion = Multilinea::Crear(this, QStringLiteral("Dato2"), 0);
    m_objetivos = Multilinea::Crear(this, QStringLiteral("Dato1(1)"), 0);
    m_objetivos->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    const Marco m = Disponer_Marco(QMargins(16, 4, 16, 0));
    QVBoxLayout *cuerpo = m.cuerpo;
    cuerpo->addWidget(m_desc);
    cuerpo->addWidget(Etiqueta(0));
    cuerpo->addWidget(m_denominacion);
    cuerpo->addWidget(Etiqueta(1));
    cuerpo->addWidget(m_descripcion, 2);
    cuerpo->addWidget(Etiqueta(2));
    cuerpo->addWidget(m_objetivos, 1);
    // Previous and cancel exist but are never offered: the page is left only forwards.
    for (int i : {0, 1}) {
        QPushButton *b = Boton(i, i == 0 ? 9003 : 9002);
        b->hide();
    }
    m.pie->addWidget(Boton(2, 9004));
    connect(findChild<QPushButton *>(QStringLiteral("Boton(2)")), &QPushButton::clicked, this, &FrmPN4::Siguiente);

    m_desc->setText(m_estado.gsDescAccion);
    const QString &anterior = m_estado.gsFormAnterior;
    if (anterior == u"FrmPN3") {
        m_estado.gcRegistro.Abierto();
        m_estado.costesSinLeer.clear();
        // FrmPN6 reads both flags: a new action skips the read of its stored costs, and pending
        // answers let it use the wizard's answers when it finds no stored ones.
        m_estado.gbAccionNueva = true;
        m_estado.gbRespuestasPendientes = true;
        ClsKW kw;
        m_estado.gtAccion = kw.Inicializa_Accion(m_estado.nif(), m_estado.discrimi(), m_estado.baseGeneral(),
                                                 m_estado.baseKW());
        // Set over whatever Inicializa_Accion returned, so the record carries the current nif and
        // discrimi and the type confirmed in FrmPN3.
        m_estado.gtAccion.QXACNIF = m_estado.nif();
        m_estado.gtAccion.QXACDISCRIMI = m_estado.discrimi();
        m_estado.gtAccion.QXACTIPOAC = m_estado.giTipoAccion;
    } else if (anterior == u"FrmAccion") {
        // The action as the list read it (FrmAccion::Abrir), which opens no action it could not read.
        m_estado.gcRegistro.Abierto();
        m_estado.costesSinLeer.clear();
        m_estado.gbAccionNueva = false;
        m_estado.gbRespuestasPendientes = false;
        // The type has to be in m_estado before Recupera_Desc_Accion, whose query takes it from
        // there.
        m_estado.giTipoAccion = m_estado.gtAccion.QXACTIPOAC;
        Recupera_Desc_Accion();
        m_desc->setText(m_estado.gsDescAccion);
        Carga_Datos();
    } else if (anterior == u"FrmPN5") {
        Carga_Datos();
    }
    Inicializa_Pantalla();
}

QString FrmPN4::Recupera_Desc_Accion()
{
    bool ok = false;
    const QVariantList fila = Consultas::Fila(m_estado.baseKW(),
                                              QStringLiteral("SELECT DESCCAS, DESCEUS FROM Tabla_Acciones WHERE CODACC = ?"),
                                              {m_estado.giTipoAccion}, &ok);
    if (!ok)
        return m_estado.gsDescAccion;
    // A code without a row empties the description, so the text of an earlier action is not left
    // standing. Column 0 serves the letter C, column 1 any other.
    m_estado.gsDescAccion = fila.isEmpty() ? QString() : fila.value(m_estado.letra() == u"C" ? 0 : 1).toString();
    return m_estado.gsDescAccion;
}

void FrmPN4::Carga_Datos()
{
    const T_clsKW &a = m_estado.gtAccion;
    // A record numbered 0 shows three empty boxes, whatever texts it holds.
    const bool numerada = a.QXACNRO != 0;
    m_denominacion->setText(numerada ? a.QXACDENOM : QString());
    Multilinea::Poner(m_descripcion, numerada ? a.QXACDESCRIP : QString());
    Multilinea::Poner(m_objetivos, numerada ? a.QXACOBJETIVOS : QString());
}

void FrmPN4::Recoge_Datos()
{
    T_clsKW &a = m_estado.gtAccion;
    a.QXACDENOM = m_denominacion->text();
    a.QXACDESCRIP = Multilinea::Texto(m_descripcion);
    a.QXACOBJETIVOS = Multilinea::Texto(m_objetivos);
}

bool FrmPN4::Valida_Pantalla()
{
    // Blanks alone count as empty, but the text is stored as typed, because Recoge_Datos does not
    // trim it. The first box that fails takes the focus and the later ones are not looked at.
    if (m_denominacion->text().trimmed().isEmpty()) {
        Aviso(6001, 5023);
        m_denominacion->setFocus();
        return false;
    }
    if (Multilinea::Texto(m_descripcion).trimmed().isEmpty()) {
        Aviso(6001, 5024);
        m_descripcion->setFocus();
        return false;
    }
    // This body may leave the objectives empty.
    if (m_estado.gsEntidadEspecial == u"MURDEKO")
        return true;
    if (Multilinea::Texto(m_objetivos).trimmed().isEmpty()) {
        Aviso(6001, 5025);
        m_objetivos->setFocus();
        return false;
    }
    return true;
}

void FrmPN4::Inicializa_Pantalla()
{
    m_titulo->setTitulo(Texto(251).toUpper() + QStringLiteral(" - 1 / 3"));
    for (int i = 0; i < 3; ++i)
        findChild<QLabel *>(QStringLiteral("Etiqueta(%1)").arg(i))->setText(Texto(252 + i));
}

void FrmPN4::Siguiente()
{
    if (!Valida_Pantalla())
        return;
    Recoge_Datos();
    Ir_A(QStringLiteral("FrmPN5"));
}

void FrmPN4::closeEvent(QCloseEvent *event)
{
    // The copy in m_estado is cleared, but gtAccion.QXACTIPOAC keeps the type, and FrmPN5 and
    // FrmPN6 read it from there.
    m_estado.giTipoAccion = 0;
    PantallaKW::closeEvent(event);
}

} // namespace kw04
