/*
 * Lets the user view and change the authorised person's details for one entity, kept in a single
 * row of DBQXKWAU. The constructor builds the controls, copies the entity's key, reads the row
 * into the person block and then sets the texts. Accepting checks the block, stores what it holds
 * and returns to the main window; cancelling returns without storing.
 */
#include "apps/training/screens/FrmAut.h"
#include "apps/training/screens/DatosPersona.h"
#include "apps/training/screens/Transaccion.h"
#include "apps/training/shell/Consultas.h"
#include "apps/training/shell/MDISoKaw.h"
#include "platform/ui/BarraQK2.h"
#include "platform/ui/Ventanas.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kw04 {

FrmAut::FrmAut(ModVarCon &estado, MDISoKaw &principal) : PantallaKW(estado, principal, QStringLiteral("FrmAut"))
{
    // Created before the layout, which takes both the entity heading and the person's fields from
    // it.
    m_persona = new DatosPersona(estado, this, false);

    const Marco m = Disponer_Marco(QMargins(16, 8, 16, 0));
    QVBoxLayout *cuerpo = m.cuerpo;
    cuerpo->addLayout(m_persona->Cabecera_Entidad(true));
    cuerpo->addWidget(Etiqueta(10));
    cuerpo->addWidget(Etiqueta(0));
    QLabel *persona = Etiqueta(3);
    persona->setStyleSheet(QStringLiteral("font-weight: bold;"));
    cuerpo->addWidget(persona);
    auto *marco = new QGroupBox(this);
    marco->setObjectName(QStringLiteral("Frame1"));
    marco->setLayout(m_persona->Disposicion(false));
    cuerpo->addWidget(marco);
    QGroupBox *aviso = Recuadro_Aviso(QStringLiteral("AUTOR"));
    aviso->setObjectName(QStringLiteral("Frame6"));
    cuerpo->addWidget(aviso);
    cuerpo->addStretch();
    QPushButton *cancelar = Boton(1, 9002), *aceptar = Boton(2, 9001);
    m.pie->addWidget(cancelar);
    m.pie->addWidget(aceptar);
    connect(cancelar, &QPushButton::clicked, this, &FrmAut::Volver_Al_Principal);
    connect(aceptar, &QPushButton::clicked, this, &FrmAut::Aceptar);

    // The key is copied before the read, and the store binds the same copy, so both address the
    // same row even if the shared state changes while the screen is open.
    m_nif = m_estado.nif();
    m_discrimi = m_estado.discrimi();
    Carga_Autorizacion();
    Inicializa_Pantalla();
}

// Unread, the screen is not shown.
void FrmAut::Carga_Autorizacion()
{
    // The row is handed on by position, so the order of these columns must stay in step with what
    // Mostrar takes. The outcome of the read goes to m_registroLeido.
    const QVariantList f = Consultas::Fila(
        m_estado.baseKW(),
        QStringLiteral("SELECT QXAUNOMAPE, QXAUDNI, QXAULETRA, QXAUTFNO, QXAUFAX, QXAUEMAIL, QXAUDIR FROM DBQXKWAU"
                       " WHERE QXAUNIF = ? AND QXAUDISCRIMI = ?"),
        {m_nif, m_discrimi}, &m_registroLeido);
    m_persona->Mostrar(f);
}

void FrmAut::Inicializa_Pantalla()
{
    m_titulo->setTitulo(Texto(801));
    // Each pair is a label's index and its text number: {10, 811} puts text 811 in Etiqueta(10).
    // The labels are found by object name and used without a null check, so each index here must
    // have been created in the constructor.
    const int etiquetas[][2] = {{1, 802}, {2, 803}, {3, 804}, {10, 811}, {0, 814}};
    for (const auto &e : etiquetas)
        findChild<QLabel *>(QStringLiteral("Etiqueta(%1)").arg(e[0]))->setText(Texto(e[1]));
    findChild<QLabel *>(QStringLiteral("Mensaje"))->setText(Texto(815));
}

bool FrmAut::Graba_Autorizacion()
{
    const T_Responsable p = m_persona->Leer();
    // One statement serves both cases: the first store inserts the row, and a later one for the
    // same key overwrites its seven data columns. The conflict clause needs a unique key on
    // exactly QXAUNIF and QXAUDISCRIMI. The values are bound in the order of the column list.
    return Consultas::Ejecutar(m_estado.baseKW(),
                               QStringLiteral("INSERT INTO DBQXKWAU (QXAUNIF, QXAUDISCRIMI, QXAUNOMAPE, QXAUDNI,"
                                              " QXAULETRA, QXAUTFNO, QXAUFAX, QXAUEMAIL, QXAUDIR)"
                                              " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"
                                              " ON CONFLICT (QXAUNIF, QXAUDISCRIMI) DO UPDATE SET"
                                              " QXAUNOMAPE = excluded.QXAUNOMAPE, QXAUDNI = excluded.QXAUDNI,"
                                              " QXAULETRA = excluded.QXAULETRA, QXAUTFNO = excluded.QXAUTFNO,"
                                              " QXAUFAX = excluded.QXAUFAX, QXAUEMAIL = excluded.QXAUEMAIL,"
                                              " QXAUDIR = excluded.QXAUDIR"),
                               {m_nif, m_discrimi, p.NOMAPE, p.DNI, p.LETRA, p.TFNO, p.FAX, p.EMAIL, p.DIR});
}

// A store that fails is told and the screen stays with what was typed.
void FrmAut::Aceptar()
{
    // Data that does not pass the check never reaches the database, and the screen stays open.
    if (!m_persona->Valida())
        return;
    RelojArena reloj;
    if (!Graba_Autorizacion()) {
        Aviso_Fallo(this, m_estado);
        return;
    }
    Volver_Al_Principal();
}

} // namespace kw04
