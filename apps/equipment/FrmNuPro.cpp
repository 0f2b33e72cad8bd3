/*
 * Runs the dialog that starts, edits or deletes a project, as gsModoProyecto says. The constructor
 * builds the controls, fills them from the shared record gtProyecto and then enables what the mode
 * allows. The buttons and Escape lead to Boton_Click, which checks the input; pm_Aceptar then
 * changes the shared record or deletes the project. terminar records the destination and closes,
 * so the caller learns from salida() where to go next.
 */
#include "apps/equipment/FrmNuPro.h"
#include "apps/equipment/Avisos.h"
#include "apps/equipment/Controles.h"
#include "apps/equipment/ModVarCon.h"
#include "apps/shared/AccionUsuario.h"
#include "apps/shared/Multilinea.h"
#include "apps/shared/Sesion.h"
#include "libs/common/Textos.h"
#include "libs/small/ClsXK.h"
#include "platform/ui/BarraQK2.h"
#include "platform/ui/Ventanas.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

namespace xk04 {

using ModUtil::Carga_Texto;

namespace {

// The values are both the indexes of m_boton and the numbers Boton_Click receives, so they must
// stay 0 to 2 for the connecting loop in the constructor.
enum Boton { Siguiente = 0, Cancelar = 1, Borrar = 2 };

} // namespace

// These window flags keep the title bar but leave out the system menu and the close button.
FrmNuPro::FrmNuPro(ModVarCon &var, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_var(var)
{
    setObjectName(QStringLiteral("FrmNuPro"));
    setWindowTitle(Carga_Texto(1));
    setFixedSize(560, 330);
    m_barra = new BarraQK2(this);
    m_barra->setObjectName(QStringLiteral("BarraQK21"));
    m_barra->setGeometry(8, 8, 544, 28);
    m_barra->setTitulo(Carga_Texto(3));
    // The description's label and the three buttons are the same in both languages.
    m_etiqueta[2] = Controles::Etiqueta(this, QStringLiteral("Etiqueta(2)"),
                                        QStringLiteral("Descripción del proyecto (descripción breve)"),
                                        QRect(8, 44, 544, 20));
    m_dato = Multilinea::Crear(this, QStringLiteral("Dato"), 150);
    m_dato->setGeometry(8, 66, 544, 70);
    auto *marco = new QGroupBox(this);
    marco->setObjectName(QStringLiteral("Frame1"));
    marco->setGeometry(8, 142, 544, 90);
    // Sharing marco as parent makes the two options exclusive. Row 1, for example, gets text 4 + 1
    // = 5 and its button stands at 12 + 38 = 50.
    for (int i = 0; i < 2; ++i) {
        m_opcion[i] = new QRadioButton(marco);
        m_opcion[i]->setObjectName(QStringLiteral("optDato(%1)").arg(i));
        m_opcion[i]->setGeometry(10, 12 + 38 * i, 24, 24);
        m_etiqueta[i] = Controles::Etiqueta(marco, QStringLiteral("Etiqueta(%1)").arg(i), Carga_Texto(4 + i),
                                            QRect(38, 10 + 38 * i, 490, 30), true);
    }
    m_etiqueta[3] = Controles::Etiqueta(this, QStringLiteral("Etiqueta(3)"), QString(), QRect(8, 238, 544, 22), true);
    // Siguiente and Borrar occupy the same rectangle; pm_Estado_Controles shows one of them
    // according to the mode.
    m_boton[Siguiente] = Controles::Boton(this, Siguiente, QStringLiteral("Siguiente"), QRect(432, 268, 120, 52));
    m_boton[Borrar] = Controles::Boton(this, Borrar, QStringLiteral("Borrar"), QRect(432, 268, 120, 52));
    m_boton[Cancelar] = Controles::Boton(this, Cancelar, QStringLiteral("Cancelar"), QRect(8, 268, 120, 52));
    for (int i = 0; i < 3; ++i)
        connect(m_boton[i], &QToolButton::clicked, this, [this, i] { Boton_Click(i); });

    // pm_Estado_Opciones must come last: for a project that has a number it disables the options
    // whatever the mode has just set.
    pm_Carga_Proyecto();
    pm_Estado_Controles();
    pm_Estado_Opciones();
}

void FrmNuPro::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    Ventanas::Centrar_En_Pantalla(this);
    // In delete mode the description is disabled and cannot take the focus. The zero timer waits
    // until the show event has been handled, and with m_dato as its context it does nothing if the
    // box is gone by then.
    if (m_var.gsModoProyecto != ModoProyecto::Borrar)
        QTimer::singleShot(0, m_dato, [d = m_dato] { d->setFocus(); });
}

void FrmNuPro::pm_Carga_Proyecto()
{
    // Number 0 means there is no project yet: the status line is hidden and the description stays
    // blank.
    if (m_var.glIdProyecto == 0) {
        m_etiqueta[3]->setVisible(false);
        return;
    }
    // The list read the project as it opened it.
    const bool validado = m_var.gtProyecto.QXPRVALIDADO;
    m_etiqueta[3]->setVisible(true);
    m_etiqueta[3]->setText(Carga_Texto(validado ? 58 : 59).toUpper());
    QPalette p = m_etiqueta[3]->palette();
    p.setColor(QPalette::WindowText, validado ? QColor(0, 128, 0) : QColor(255, 0, 0));
    m_etiqueta[3]->setPalette(p);
    Multilinea::Poner(m_dato, m_var.gtProyecto.QXPRDESPRO);
}

void FrmNuPro::pm_Estado_Controles()
{
    const ModoProyecto modo = m_var.gsModoProyecto;
    m_dato->setEnabled(modo != ModoProyecto::Borrar);
    for (int i = 0; i < 2; ++i) {
        // The activity is open to choice only while the project is new, because afterwards the
        // stored QXPRTISB decides the path.
        m_opcion[i]->setEnabled(modo == ModoProyecto::Nuevo);
        m_etiqueta[i]->setEnabled(modo == ModoProyecto::Nuevo);
    }
    m_boton[Siguiente]->setVisible(modo != ModoProyecto::Borrar);
    m_boton[Borrar]->setVisible(modo == ModoProyecto::Borrar);
}

void FrmNuPro::pm_Estado_Opciones()
{
    if (m_var.glIdProyecto == 0)
        return;
    // Stored "E" marks the first option and "G" the second; with another value both stay clear.
    m_opcion[0]->setChecked(m_var.gtProyecto.QXPRTISB == u"E");
    m_opcion[1]->setChecked(m_var.gtProyecto.QXPRTISB == u"G");
    m_opcion[0]->setEnabled(false);
    m_opcion[1]->setEnabled(false);
}

void FrmNuPro::Boton_Click(int indice)
{
    switch (indice) {
    case Siguiente:
        // Description and activity are checked in this order, and either failure leaves the dialog
        // open with the shared record untouched. Borrar skips both checks, as it takes no input
        // from these controls.
        if (Multilinea::Texto(m_dato).isEmpty()) {
            Avisos::Alto(m_var, 1, 5013, this);
            m_dato->setFocus();
            return;
        }
        if (!m_opcion[0]->isChecked() && !m_opcion[1]->isChecked()) {
            Avisos::Alto(m_var, 1, 5001, this);
            return;
        }
        pm_Aceptar();
        break;
    case Cancelar:
        terminar(Salida::Lista);
        break;
    case Borrar:
        pm_Aceptar();
        break;
    }
}

void FrmNuPro::pm_Aceptar()
{
    // A reference, not a copy: what is assigned to p below is what the rest of the program finds
    // in gtProyecto.
    T_clsXK &p = m_var.gtProyecto;
    switch (m_var.gsModoProyecto) {
    case ModoProyecto::Nuevo: {
        RelojArena reloj;
        const Ajustes &a = m_var.sesion.ajustes;
        ClsXK xk;
        const T_clsXK nuevo = xk.fgt_Inicializa_Proyecto(
            m_var.nif(), m_var.discrimi(), m_var.baseGeneral(), m_var.baseXK(), a.codigo(QStringLiteral("SERXK")),
            a.codigo(QStringLiteral("TIPXK")), a.codigo(QStringLiteral("SUBXK")), a.codigo(QStringLiteral("AÑO")));
        // Without a number (the database could not be read, the library said so) nothing goes on.
        if (nuevo.QXPRIDPRO == 0)
            return;
        // The shared record is replaced only after the number is known to be good, so a failed
        // start leaves it and glIdProyecto as they were. The activity and description are set
        // after this line because the assignment overwrites the whole record.
        p = nuevo;
        m_var.glIdProyecto = p.QXPRIDPRO;
        p.QXPRTISB = m_opcion[0]->isChecked() ? QStringLiteral("E") : QStringLiteral("G");
        p.QXPRDESPRO = Multilinea::Texto(m_dato);
        terminar(m_opcion[0]->isChecked() ? Salida::Equipamiento : Salida::Gestion);
        break;
    }
    case ModoProyecto::Modificar:
        p.QXPRDESPRO = Multilinea::Texto(m_dato);
        // The path follows the activity in the record, not the option buttons; a value other than
        // "E" or "G" returns to the list.
        terminar(p.QXPRTISB == u"E"   ? Salida::Equipamiento
                 : p.QXPRTISB == u"G" ? Salida::Gestion
                                      : Salida::Lista);
        break;
    case ModoProyecto::Borrar: {
        if (!Avisos::Confirma_Borrado(m_var, this))
            return;
        // Declared outside the block so that it outlives the hourglass, which ends before the
        // result is handled.
        AccionUsuario::Resultado r;
        {
            RelojArena reloj;
            // Only the project the list showed, while it is still stored: not once another copy
            // deleted it, whether or not it stored another under its number since (told).
            const QString base = m_var.baseXK();
            ClsXK xk;
            r = AccionUsuario::Escribir(
                this, base, xk.Padre_Proyecto(p),
                [&] { return xk.pg_Borrar_Proyecto(base, m_var.nif(), m_var.discrimi(), m_var.glIdProyecto, p.Identidad); },
                AccionUsuario::Aviso::Borrar);
        }
        // A deletion that failed (the library said why) leaves the dialog open.
        if (r == AccionUsuario::Resultado::Fallo)
            return;
        // Results other than Fallo close the dialog and go back to the list.
        terminar(Salida::Lista);
        break;
    }
    }
}

// QDialog::reject is not called, so a cancelled dialog also ends as accepted. Callers must look at
// salida(), not at the dialog's result code.
void FrmNuPro::reject()
{
    Boton_Click(Cancelar);
}

void FrmNuPro::terminar(Salida salida)
{
    // Set before accept(), which closes the dialog and hands control back to a caller that may
    // read it at once.
    m_salida = salida;
    accept();
}

} // namespace xk04
