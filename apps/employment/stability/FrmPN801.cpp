/*
 * Asks for the identity number, letter and name of the responsible person and stores them in the
 * application record. The constructor builds the form and fills it from the application held in
 * the shared state; Boton_Click then leaves, accepts without writing, or stores. Edits go to a
 * copy of the record, whose validated flag is worked out inside the store. The copy replaces the
 * shared record only after the store succeeds, so a failure or a cancel leaves the state's
 * application as it was.
 */
#include "apps/employment/stability/FrmPN801.h"
#include "apps/employment/rules/ModFunci.h"
#include "apps/employment/shell/AccionDetalle.h"
#include "apps/employment/shell/Cajas.h"
#include "apps/employment/shell/Controles.h"
#include "apps/employment/shell/ModVaCo.h"
#include "apps/employment/shell/ParLetra.h"
#include "apps/employment/shell/Validacion.h"
#include "libs/common/Textos.h"
#include "libs/employment/ClsIL.h"
#include "platform/ui/BarraQK2.h"
#include "platform/ui/Ventanas.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using ModUtil::Carga_Texto;

namespace zj04 {

FrmPN801::FrmPN801(ModVaCo &estado, QWidget *parent) : QDialog(parent), m_estado(estado)
{
    setObjectName(QStringLiteral("FrmPN801"));
    setWindowTitle(QString());
    // With CustomizeWindowHint only the hints named here apply, so the dialog asks for a title bar
    // without a close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(Ventanas::Twips_A_Pixeles(7800), Ventanas::Twips_A_Pixeles(4035));
    auto *l = new QVBoxLayout(this);
    auto *barra = new BarraQK2(this);
    barra->setObjectName(QStringLiteral("BarraQK21"));
    barra->setEstilo(BarraQK2::Estilo::Claro);
    barra->setTitulo(Carga_Texto(122));
    l->addWidget(barra);
    auto *linea = new QLabel(QStringLiteral("Enpleguan egonkortasuna sustatzea eta kalitatea hobetzea          "
                                            "Fomento de la estabilidad y mejora de la calidad en el empleo "),
                             this);
    linea->setObjectName(QStringLiteral("Etiqueta(0)"));
    linea->setWordWrap(true);
    linea->setStyleSheet(QStringLiteral("font-weight: bold;"));
    l->addWidget(linea);

    auto *marco = new QGroupBox(QStringLiteral("Responsable"), this);
    marco->setObjectName(QStringLiteral("Frame1"));
    auto *g = new QGridLayout(marco);
    m_dni = Controles::Caja(marco, "QXZJ_DNIRESP");
    m_dni->setAlignment(Qt::AlignCenter);
    m_dni->setFixedWidth(110);
    m_letra = Controles::Caja(marco, "QXZJ_LETRARESP");
    m_letra->setAlignment(Qt::AlignCenter);
    m_letra->setFixedWidth(40);
    ParLetra::Instalar(m_estado, m_dni, m_letra);
    m_resp = Controles::Caja(marco, "QXZJ_RESP");
    Cajas::Texto(m_resp, 50);
    g->addWidget(Controles::Etiqueta(marco, 1, Carga_Texto(124)), 0, 0);
    g->addWidget(m_dni, 0, 1);
    g->addWidget(m_letra, 0, 2, Qt::AlignLeft);
    g->addWidget(Controles::Etiqueta(marco, 2, Carga_Texto(125)), 1, 0);
    g->addWidget(m_resp, 1, 1, 1, 3);
    g->setColumnStretch(3, 1);
    l->addWidget(marco);
    l->addStretch();

    auto *botones = new QHBoxLayout;
    const int textos[2] = {9002, 9001};
    // Button 1 comes first: i = 1 takes textos[0], 9002, and sits left of the stretch; i = 0 takes
    // textos[1], 9001, and ends at the right. The index in each name is the one Boton_Click
    // receives.
    for (int i : {1, 0}) {
        auto *b = new QPushButton(Carga_Texto(textos[1 - i]), this);
        b->setObjectName(QStringLiteral("Boton(%1)").arg(i));
        b->setToolTip(b->text());
        b->setMinimumWidth(100);
        // Push buttons inside a QDialog are auto-default, so Enter typed in a box would otherwise
        // press one of them.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, i] { Boton_Click(i); });
        botones->addWidget(b);
        if (i == 1)
            botones->addStretch();
    }
    l->addLayout(botones);

    const T_cls80 &p = m_estado.gtProyecto80;
    m_dni->setText(p.QXZJ_DNIRESP);
    m_letra->setText(p.QXZJ_LETRARESP);
    m_resp->setText(p.QXZJ_RESP);
}

void FrmPN801::Abrir(ModVaCo &estado, QWidget *propietario)
{
    FrmPN801 dialogo(estado, propietario);
    dialogo.exec();
}

// Stored when anything changed or the application was never stored; a failed store keeps the
// dialog and what was typed.
void FrmPN801::Boton_Click(int indice)
{
    if (indice == 1) {
        reject();
        return;
    }
    if (indice != 0)
        return;
    RelojArena reloj;
    T_cls80 p = m_estado.gtProyecto80;
    // Unchanged text skips the store only when the application already has a row: a new one
    // accepted with its boxes untouched is still written.
    if (m_resp->text() == p.QXZJ_RESP && m_letra->text() == p.QXZJ_LETRARESP && m_dni->text() == p.QXZJ_DNIRESP
        && !p.NUEVO) {
        accept();
        return;
    }
    p.QXZJ_DNIRESP = m_dni->text();
    p.QXZJ_LETRARESP = m_letra->text();
    p.QXZJ_RESP = m_resp->text();
    // The flag is judged on the contracts as stored, in the store's transaction; contracts that
    // could not be read (told once) store nothing, and the dialog stays.
    if (!Grabar_Registro(this, m_estado, ClsIL::Padre_Proyecto80(p), !p.NUEVO, [&](ClsIL &t) {
            const auto valida = ModFunci::Es_Valido_Proyecto80(p, Validacion::Contratos80_De_La_Entidad(m_estado));
            if (!valida)
                return false;
            // The job holds p by reference, so the flag set here is written by the next call and
            // also reaches the state once the store is done.
            p.QXZJ_VALIDADO = *valida;
            return t.Graba_Proyecto80(m_estado.Base_ZJ(), p);
        }))
        return;
    // Cleared once stored, so a later Aceptar without changes takes the early exit above, and one
    // with changes passes !p.NUEVO as true.
    p.NUEVO = false;
    m_estado.gtProyecto80 = p;
    accept();
}

} // namespace zj04
