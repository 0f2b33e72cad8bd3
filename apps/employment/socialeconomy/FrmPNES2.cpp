#include "apps/employment/socialeconomy/FrmPNES2.h"
#include "apps/employment/shell/AccionDetalle.h"
#include "apps/employment/shell/Avisos.h"
#include "apps/employment/shell/Cajas.h"
#include "apps/employment/shell/Columnas.h"
#include "apps/employment/shell/Controles.h"
#include "apps/employment/shell/ModVaCo.h"
#include "apps/employment/shell/Validacion.h"
#include "apps/employment/socialeconomy/Economia.h"
#include "apps/employment/socialeconomy/FrmPNES1.h"
#include "apps/employment/socialeconomy/Socios.h"
#include "libs/common/Textos.h"
#include "libs/employment/ClsIL.h"
#include "platform/db/OneRead.h"
#include "platform/db/RowIdentity.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/Ventanas.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using ModUtil::Carga_Texto;

namespace zj04 {

namespace {

const QColor kVerde{128, 255, 128};
const QColor kRojo{255, 128, 128};

} // namespace

FrmPNES2::FrmPNES2(ModVaCo &estado, Economia &economia)
    : PantallaLinea(estado, QStringLiteral("FrmPNES2"), QStringLiteral("2/3"), Carga_Texto(292)), m_economia(economia)
{
    m_grid = Crear_Lista(this, QStringLiteral("GridSO"), m_economia, [this] { Cargar(); });
    m_cuerpo->addWidget(m_grid, 1);
    auto *pie = Anadir_Botones_Lista();
    auto *total = new QVBoxLayout;
    auto *fila = new QHBoxLayout;
    m_capital = Controles::Caja(this, "QXZJ_FCAPITALPR");
    Cajas::Bloqueada(m_capital);
    m_capital->setAlignment(Qt::AlignRight);
    m_capital->setFixedWidth(130);
    fila->addStretch();
    fila->addWidget(Controles::Etiqueta(this, 0, Carga_Texto(217).toUpper()));
    fila->addWidget(m_capital);
    auto *maximo = Controles::Etiqueta(this, 1, Carga_Texto(304));
    maximo->setStyleSheet(QStringLiteral("color: #000080; font-weight: bold;"));
    total->addLayout(fila);
    total->addWidget(maximo, 0, Qt::AlignRight);
    pie->addLayout(total);

    Anadir_Pasos(9003, 9004);
}

void FrmPNES2::showEvent(QShowEvent *event)
{
    PantallaLinea::showEvent(event);
    m_proyecto->setText(Titulo_Empresa(m_estado));
}

void FrmPNES2::Leer_Filas()
{
    Cargar();
    if (m_estado.glUltimoSocio != 0) {
        if (const int fila = m_grid->buscarFila(7, m_estado.glUltimoSocio))
            m_grid->setFilaActual(fila);
    }
}

// The partners and their capital as stored now.
void FrmPNES2::Cargar()
{
    // The partners and the own capital they give as the file stood at one moment.
    db::OneRead leyendo(m_estado.Base_ZJ());
    Carga_Grid();
    const bool leido = m_grid->leida() && m_economia.Leer_Capital();
    m_capital->setText(leido ? Cajas::Texto_Importe(m_estado.gtProyectoES.QXZJ_FCAPITALPR, true) : QString());
    Habilita_Botones();
}

void FrmPNES2::Carga_Grid()
{
    m_grid->limpiarCondiciones();
    m_grid->setBaseDatos(m_estado.Base_ZJ());
    // Each partner's identity too (kept hidden by the list): a delete or an open goes only while the
    // partner is the row listed.
    m_grid->setOrigen(QStringLiteral("SELECT QXZJ_DNI || ' ' || QXZJ_DNILTR AS DNI, QXZJ_NOMBRE, QXZJ_APELLIDO1,"
                                     " QXZJ_APELLIDO2, QXZJ_DESEMBOL, QXZJ_VALIDADO, QXZJ_IDSO, %1 FROM DBQXESSO"
                                     " WHERE QXZJ_NIF = ? AND QXZJ_DISCRIMI = ? AND QXZJ_SUBTIPO = ? ORDER BY QXZJ_DNI")
                          .arg(db::identityColumn(QStringLiteral("DBQXESSO"))),
                      {m_estado.Nif(), m_estado.Discrimi(), m_estado.SubES()});
    m_grid->Reenlazar();
    if (!m_grid->leida())
        return;
    const int titulos[6] = {124, 125, 136, 137, 291, 104};
    for (int c = 1; c <= 6; ++c)
        m_grid->setTitulo(c, Carga_Texto(titulos[c - 1]));
    m_grid->setFormato(5, GridEX::Formato::Importe);
    m_grid->setFormato(6, GridEX::Formato::Casilla);
    m_grid->setColumnaVisible(7, false);
    m_grid->anadirCondicion(6, true, kVerde);
    m_grid->anadirCondicion(6, false, kRojo);
    Columnas::Repartir(m_grid, {1250, 2500, 2500, 2500, 1200, 800});
}

void FrmPNES2::Habilita_Botones()
{
    Habilita_Botones_Lista(m_grid);
}

void FrmPNES2::Boton_Click(int indice)
{
    RelojArena reloj;
    switch (indice) {
    case 0:
        m_economia.Ir(QStringLiteral("FrmPNES3"), QStringLiteral("QXZJ_IVCONSTITU"), this);
        break;
    case 1:
        m_economia.Salir_Si_Acepta(this);
        break;
    case 2:
        m_economia.Ir(QStringLiteral("FrmPNES1"), QStringLiteral("QXZJ_DNIRESP"), this);
        break;
    default:
        break;
    }
}

void FrmPNES2::Nuevo()
{
    const auto s = ClsIL().Inicializa_SocioES(m_estado.Nif(), m_estado.Discrimi(), m_estado.Base_ZJ(), m_estado.SubES());
    if (!s)
        return;
    m_estado.gsModoSocio = QStringLiteral("NUEVO");
    m_estado.glUltimoSocio = 0;
    m_estado.gtSocioES = m_estado.gtSocioESGuardado = *s;
    m_economia.Cambiar(this, QStringLiteral("FrmPNES21"), QStringLiteral("QXZJ_DNI"));
}

// The partner as stored now: one another copy of the program deleted meanwhile, perhaps storing
// another under its number, is told and the list is read again.
void FrmPNES2::Modificar()
{
    if (m_grid->filas() == 0 || m_grid->filaActual() == 0)
        return;
    ClsIL il;
    T_clsSocioES s;
    if (Abre_Fila({7}, [&] {
            s = il.Recupera_SocioES(m_estado.Base_ZJ(), m_estado.Nif(), m_estado.Discrimi(), m_estado.SubES(),
                                    qint32(m_grid->valor(7).toLongLong()));
            return !il.Lectura_Fallida();
        }) != AccionUsuario::Estado::Guardado)
        return;
    m_estado.gsModoSocio = QStringLiteral("MODIFICAR");
    m_estado.glUltimoSocio = s.QXZJ_IDSO;
    m_estado.gtSocioES = m_estado.gtSocioESGuardado = s;
    m_economia.Cambiar(this, QStringLiteral("FrmPNES21"), QStringLiteral("QXZJ_DNI"));
}

// The partner goes with the company's own capital summed again from the partners left and its
// validated flag, in one transaction; only while the partner is the row listed and a stored
// company the one the line read: a partner another copy deleted (perhaps storing another under its
// number) is told, nothing is deleted and the list is read again; a company another copy deleted
// (and perhaps stored anew, with partners of its own) is told, nothing is deleted, and the line
// goes back to the chooser.
void FrmPNES2::Borrar()
{
    const int fila = m_grid->filaActual();
    if (m_grid->filas() == 0 || fila == 0)
        return;
    if (!Avisos::Pregunta(m_estado, this, 276, 143, 3))
        return;
    const qint32 id = qint32(m_grid->valor(fila, 7).toLongLong());
    AccionUsuario::Resultado resultado = AccionUsuario::Resultado::Hecho;
    if (!Socios::Borrar(this, m_estado, Validacion::Codigos(m_economia), id, m_grid->identidad(fila), resultado)
        && resultado == AccionUsuario::Resultado::Sin_Padre && !m_economia.Sigue_O_Cierra(this))
        return;
    Cargar();
    if (m_grid->filas() > 0)
        m_grid->setFilaActual(std::min(fila, m_grid->filas()));
}

} // namespace zj04
