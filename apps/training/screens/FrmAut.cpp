#include "apps/training/screens/FrmAut.h"
#include "apps/training/screens/DatosPersona.h"
#include "apps/training/shell/Consultas.h"
#include "apps/training/shell/MDISoKaw.h"
#include "apps/training/shell/ModNav.h"
#include "platform/ui/BarraQK2.h"
#include "platform/ui/Iconos.h"
#include "platform/ui/Ventanas.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kw04 {

FrmAut::FrmAut(ModVarCon &estado, MDISoKaw &principal) : PantallaKW(estado, principal, QStringLiteral("FrmAut"))
{
    m_persona = new DatosPersona(estado, this, false);
    m_entidad = new QLabel(this);
    m_entidad->setObjectName(QStringLiteral("LblEntidad"));
    m_represen = new QLabel(this);
    m_represen->setObjectName(QStringLiteral("LblRepresen"));
    m_represen->setWordWrap(true);
    m_represen->setMinimumHeight(2 * m_represen->fontMetrics().lineSpacing());
    for (QLabel *l : {m_entidad, m_represen})
        l->setStyleSheet(QStringLiteral("color: #008000; font-weight: bold;"));

    auto *caja = new QVBoxLayout(this);
    caja->addWidget(m_titulo);
    auto *cuerpo = new QVBoxLayout;
    cuerpo->setContentsMargins(16, 8, 16, 0);
    auto *cabecera = new QGridLayout;
    cabecera->addWidget(Etiqueta(1), 0, 0);
    cabecera->addWidget(m_entidad, 0, 1);
    cabecera->addWidget(Etiqueta(2), 1, 0, Qt::AlignTop);
    cabecera->addWidget(m_represen, 1, 1);
    cabecera->setColumnStretch(1, 1);
    cuerpo->addLayout(cabecera);
    cuerpo->addWidget(Etiqueta(10));
    cuerpo->addWidget(Etiqueta(0));
    QLabel *persona = Etiqueta(3);
    persona->setStyleSheet(QStringLiteral("font-weight: bold;"));
    cuerpo->addWidget(persona);
    auto *marco = new QGroupBox(this);
    marco->setObjectName(QStringLiteral("Frame1"));
    marco->setLayout(m_persona->Disposicion(false));
    cuerpo->addWidget(marco);
    auto *aviso = new QGroupBox(this);
    aviso->setObjectName(QStringLiteral("Frame6"));
    auto *lineaAviso = new QHBoxLayout(aviso);
    auto *mensaje = new QLabel(aviso);
    mensaje->setObjectName(QStringLiteral("Mensaje"));
    mensaje->setWordWrap(true);
    auto *icono = new QLabel(aviso);
    icono->setObjectName(QStringLiteral("Icono"));
    icono->setPixmap(Iconos::Icono(QStringLiteral("AUTOR")).pixmap(32, 32));
    lineaAviso->addWidget(mensaje, 1);
    lineaAviso->addWidget(icono);
    cuerpo->addWidget(aviso);
    cuerpo->addStretch();
    caja->addLayout(cuerpo, 1);
    auto *pie = new QHBoxLayout;
    pie->addStretch();
    QPushButton *cancelar = Boton(1, 9002), *aceptar = Boton(2, 9001);
    pie->addWidget(cancelar);
    pie->addWidget(aceptar);
    caja->addLayout(pie);
    connect(cancelar, &QPushButton::clicked, this, &FrmAut::Volver_Al_Principal);
    connect(aceptar, &QPushButton::clicked, this, &FrmAut::Aceptar);

    Carga_Cabecera();
    Carga_Autorizacion();
    Inicializa_Pantalla();
}

void FrmAut::Carga_Cabecera()
{
    m_nif = m_estado.nif();
    m_discrimi = m_estado.discrimi();
    m_entidad->setText(m_estado.entidad().DG_RAZSOCIAL);
    m_represen->setText(ModNav::Lista_Representantes(m_estado));
}

bool FrmAut::Carga_Autorizacion()
{
    const QVariantList f = Consultas::Fila(
        m_estado.baseKW(),
        QStringLiteral("SELECT QXAUNOMAPE, QXAUDNI, QXAULETRA, QXAUTFNO, QXAUFAX, QXAUEMAIL, QXAUDIR FROM DBQXKWAU"
                       " WHERE QXAUNIF = ? AND QXAUDISCRIMI = ?"),
        {m_nif, m_discrimi});
    if (f.isEmpty())
        return false;
    T_Responsable p;
    p.NOMAPE = f.value(0).toString();
    p.DNI = f.value(1).toString();
    p.LETRA = f.value(2).toString();
    p.TFNO = f.value(3).toString();
    p.FAX = f.value(4).toString();
    p.EMAIL = f.value(5).toString();
    p.DIR = f.value(6).toString();
    m_persona->Mostrar(p);
    return true;
}

void FrmAut::Inicializa_Pantalla()
{
    m_titulo->setTitulo(Texto(801));
    const int etiquetas[][2] = {{1, 802}, {2, 803}, {3, 804}, {10, 811}, {0, 814}};
    for (const auto &e : etiquetas)
        findChild<QLabel *>(QStringLiteral("Etiqueta(%1)").arg(e[0]))->setText(Texto(e[1]));
    findChild<QLabel *>(QStringLiteral("Mensaje"))->setText(Texto(815));
}

bool FrmAut::Graba_Autorizacion()
{
    const T_Responsable p = m_persona->Leer();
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
    if (!m_persona->Valida())
        return;
    RelojArena reloj;
    if (!Graba_Autorizacion()) {
        Aviso(6002, 6014);
        return;
    }
    Volver_Al_Principal();
}

} // namespace kw04
