/*
 * Runs the modal dialog for one eligible item: gtHS is the working copy, while gtHSGuardado stays
 * as the item was given, so leaving can tell whether anything changed. The constructor must create
 * the controls before loading them, because pm_Carga_Datos writes straight into them. Leaving an
 * amount box checks it and refreshes the total, and both buttons and Escape end in Pulsar_Boton.
 * Storing goes through m_estado.Escribir_En_Proyecto, and Editar answers a code only when that
 * succeeded.
 */
#include "apps/infrastructure/FrmPN21.h"
#include "apps/infrastructure/Controles.h"
#include "apps/infrastructure/ModFunci.h"
#include "apps/infrastructure/ModVarCon.h"
#include "libs/common/Numeros.h"
#include "libs/common/Textos.h"
#include "libs/small/ClsJZ.h"
#include "platform/ui/Campos.h"
#include "platform/ui/ComprobacionSalida.h"
#include "platform/ui/Ventanas.h"
#include "platform/ui/clsMensaje.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using ModUtil::Carga_Texto;

namespace jz04 {

FrmPN21::FrmPN21(ModVarCon &estado, const QString &modo, const T_clsHS &hs, QWidget *parent)
    : QDialog(parent), m_estado(estado), gsModoHS(modo), gtHS(hs), gtHSGuardado(hs)
{
    setObjectName(QStringLiteral("FrmPN21"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(760, 250);
    pm_Carga_Textos();
    RelojArena reloj;
    pm_Carga_Datos();
    Ventanas::Centrar_En_Pantalla(this);
}

std::optional<QString> FrmPN21::Editar(ModVarCon &estado, const QString &modo, const T_clsHS &hs, QWidget *parent)
{
    // The result of exec() is not needed: an empty optional already means nothing was stored. The
    // answer is copied out before the dialog is destroyed on return.
    FrmPN21 dialogo(estado, modo, hs, parent);
    dialogo.exec();
    return dialogo.grabado();
}

void FrmPN21::pm_Carga_Textos()
{
    Controles::Titulo(this, Carga_Texto(318), u'(' + Carga_Texto(gsModoHS == u"NUEVO" ? 326 : 327) + u')', 744);
    Controles::Mostrar_Proyecto(Controles::Etiqueta_Proyecto(this, 744), m_estado.gtProyecto);
    const int textos[4] = {315, 316, 317, 308};
    // Labels stand 30 pixels apart from y = 70, so the fourth falls at 70 + 90 = 160, level with
    // the total box. The boxes below repeat these heights by hand: move a row in both places.
    for (int i = 0; i < 4; ++i) {
        const QString texto = i == 3 ? Carga_Texto(textos[i]).toUpper() : Carga_Texto(textos[i]);
        Controles::Etiqueta(this, texto, QRect(12, 70 + 30 * i, 230, 22), QStringLiteral("Etiqueta(%1)").arg(i));
    }
    m_hecho = new QComboBox(this);
    m_hecho->setObjectName(QStringLiteral("HECHO"));
    m_hecho->setGeometry(246, 70, 502, 22);
    Campos::Resaltar(m_hecho);
    m_imp2004 = Controles::Caja(this, QStringLiteral("QXPRIMP2004"), 0, QRect(246, 100, 120, 22), Qt::AlignRight, true);
    m_imp2005 = Controles::Caja(this, QStringLiteral("QXPRIMP2005"), 0, QRect(246, 130, 120, 22), Qt::AlignRight, true);
    m_total = Controles::Caja_Bloqueada(this, QStringLiteral("QXPRIMPTOTAL"), QRect(246, 160, 120, 22));
    for (QLineEdit *caja : {m_imp2004, m_imp2005}) {
        Controles::Importe(caja);
        ComprobacionSalida::Instalar(caja, [this, caja] { return Comprueba_Importe(caja); });
    }
    const int botones[2] = {9008, 8001};
    for (int i = 0; i < 2; ++i) {
        QPushButton *b = Controles::Boton(this, i, botones[i], QRect(i == 0 ? 490 : 622, 206, 126, 32));
        if (i == 1) {
            // Kept as a member because Pulsar_Boton needs this button again when the user decides
            // not to leave.
            m_salir = b;
            Controles::Salida_Libre(b);
        }
        connect(b, &QPushButton::clicked, this, [this, i] { Pulsar_Boton(i); });
    }
}

// Fills the combo and m_hechos in step: pm_Recoge_Datos turns the combo's index back into a code
// by position, so both must keep the same entries in the same order.
void FrmPN21::pm_Carga_Hechos(const QString &categoria)
{
    std::optional<Consultas::Proyecto> sin;
    const T_clsJZ p = m_estado.Con_Sus_Filas();
    // The project's key is given to the query only for a new item; in the other mode sin stays
    // empty.
    if (gsModoHS == u"NUEVO")
        sin = Consultas::Proyecto{p.QXPRNIF, p.QXPRDISCRIMI, p.QXPRSUBTIPO, p.QXPRIDPRO};
    const std::optional<Consultas::Entradas> hechos =
        Consultas::Hechos(m_estado.baseJZ(), m_estado.castellano(), categoria, sin);
    // A failed read leaves the combo and m_hechos as they were, still matching each other.
    if (!hechos)
        return;
    m_hechos = *hechos;
    m_hecho->clear();
    for (const Consultas::Entrada &e : m_hechos)
        m_hecho->addItem(e.descripcion);
    // With no classes the index is -1, which Pulsar_Boton checks before storing.
    m_hecho->setCurrentIndex(m_hechos.isEmpty() ? -1 : 0);
}

void FrmPN21::pm_Carga_Datos()
{
    pm_Carga_Hechos(m_estado.gtProyecto.QXPRCATEGORIA);
    if (!gtHS.QXPRIDHS.trimmed().isEmpty()) {
        const QString descripcion = Consultas::Descripcion(m_estado.baseJZ(), m_estado.castellano(), gtHS.QXPRIDHS);
        int i = m_hecho->findText(descripcion);
        if (i < 0) {
            // An item of another category than the project's present one is shown as it is.
            m_hechos << Consultas::Entrada{gtHS.QXPRIDHS, descripcion};
            // Added last to both m_hechos and the combo, so one index serves both: after five
            // loaded classes it is index 5. A class without description shows its code.
            m_hecho->addItem(descripcion.isEmpty() ? gtHS.QXPRIDHS : descripcion);
            i = m_hecho->count() - 1;
        }
        m_hecho->setCurrentIndex(i);
    }
    m_imp2004->setText(Controles::Dos_Decimales(gtHS.QXPRIMP2004));
    m_imp2005->setText(Controles::Dos_Decimales(gtHS.QXPRIMP2005));
    // The total starts as the item holds it; Comprueba_Importe works it out from the boxes once
    // one of them is left.
    m_total->setText(Controles::Importe_Agrupado(gtHS.QXPRIMPTOTAL));
    m_hecho->setEnabled(gsModoHS != u"MODIFICAR");
}

void FrmPN21::Aviso(int titulo, int texto)
{
    clsMensaje(this).Mostrar(Carga_Texto(titulo), Carga_Texto(texto), clsMensaje::Exclamacion,
                             clsMensaje::BotonAceptar, m_estado.letra());
}

// Text that is not a number stays in the box and the total is not touched. Otherwise the box is
// rewritten first, because the sum reads the boxes' text: 100 and 50 show 150.
bool FrmPN21::Comprueba_Importe(QLineEdit *caja)
{
    const QString texto = caja->text().isEmpty() ? QStringLiteral("0") : caja->text();
    if (!Numeros::Es_Numerico(texto)) {
        Aviso(6005, 5124);
        return false;
    }
    caja->setText(Controles::Dos_Decimales(Numeros::Leer_Numero(texto)));
    // The total is the sum of the two amounts as shown.
    m_total->setText(Controles::Importe_Agrupado(Controles::Valor(m_imp2004->text()) + Controles::Valor(m_imp2005->text())));
    return true;
}

// One amount above zero is enough: 0 and 250 pass, 0 and 0 do not. On failure the focus goes to
// the 2004 box, and the caller shows the message.
bool FrmPN21::mbDatosObligatorios()
{
    if (Controles::Valor(m_imp2004->text()) > 0 || Controles::Valor(m_imp2005->text()) > 0)
        return true;
    m_imp2004->setFocus();
    Campos::Colorear(m_imp2004, Campos::kColorFoco);
    return false;
}

void FrmPN21::pm_Recoge_Datos()
{
    // A stored item keeps its class: only its amounts change.
    const int i = m_hecho->currentIndex();
    if (gsModoHS != u"MODIFICAR")
        gtHS.QXPRIDHS = i >= 0 && i < m_hechos.size() ? m_hechos.at(i).codigo : QString();
    // Each amount is rounded before the total is formed, so the total adds the amounts as they
    // will be stored and not as typed.
    gtHS.QXPRIMP2004 = Numeros::Redondea(Controles::Valor(m_imp2004->text()));
    gtHS.QXPRIMP2005 = Numeros::Redondea(Controles::Valor(m_imp2005->text()));
    gtHS.QXPRIMPTOTAL = Numeros::Redondea(gtHS.QXPRIMP2004 + gtHS.QXPRIMP2005);
}

// Pulsar_Boton closes with QDialog::reject() by its qualified name; calling this override from
// there would recurse without end.
void FrmPN21::reject()
{
    Pulsar_Boton(1);
}

void FrmPN21::Pulsar_Boton(int i)
{
    if (i == 1) {
        RelojArena reloj;
        // The boxes are collected first so that the comparison with gtHSGuardado sees what is on
        // screen now.
        pm_Recoge_Datos();
        if (!ModFunci::Totales_Sin_Cambios(gtHS, gtHSGuardado)
            && clsMensaje(this).Mostrar(Carga_Texto(5202), Carga_Texto(5201), clsMensaje::Pregunta, clsMensaje::SiNo,
                                        m_estado.letra())
                   != clsMensaje::Si) {
            Controles::Volver_A_La_Caja(m_salir);
            return;
        }
        QDialog::reject();
        return;
    }
    if (!mbDatosObligatorios()) {
        Aviso(6004, 5124);
        return;
    }
    if (m_hecho->currentIndex() < 0) {
        // The category has no class left to offer: nothing to store.
        m_hecho->setFocus();
        Aviso(6004, 5127);
        return;
    }
    RelojArena reloj;
    const QString base = m_estado.baseJZ();
    // The item and the project's new items total and validated flag are stored together with the
    // project's row (stored first when it never was), or not at all.
    pm_Recoge_Datos();
    // Only an existing item names the row it was read from, with its Identidad; for a new one fila
    // stays empty.
    const bool nuevo = gsModoHS == u"NUEVO";
    std::optional<db::Parent> fila;
    if (!nuevo)
        fila = ClsJZ::Padre_HS(gtHS.QXPRNIF, gtHS.QXPRDISCRIMI, gtHS.QXPRIDPRO, gtHS.QXPRIDHS, gtHS.Identidad);
    if (!m_estado.Escribir_En_Proyecto(
            this,
            [&](ClsJZ &jz, T_clsJZ &proyecto) {
                gtHS.QXPRIDPRO = proyecto.QXPRIDPRO; // the number the project was stored under
                return jz.Graba_HS(base, nuevo ? Modo_Grabar::Nuevo : Modo_Grabar::Modificar, gtHS, &proyecto);
            },
            fila))
        return; // the dialog keeps what was typed
    m_grabado = gtHS.QXPRIDHS;
    accept();
}

} // namespace jz04
