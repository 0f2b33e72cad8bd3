#include "apps/infrastructure/FrmPN2.h"
#include "apps/infrastructure/Controles.h"
#include "apps/infrastructure/FlujoProyecto.h"
#include "apps/infrastructure/FrmPN21.h"
#include "apps/infrastructure/ModVarCon.h"
#include "libs/common/Textos.h"
#include "libs/small/ClsJZ.h"
#include "platform/db/OneRead.h"
#include "platform/db/RowIdentity.h"
#include "platform/ui/Barras.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/Iconos.h"
#include "platform/ui/Ventanas.h"
#include "platform/ui/clsMensaje.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using ModUtil::Carga_Texto;

namespace jz04 {

namespace {

// Widths of the list's columns, in twips: the item, then each amount, wide enough for the amount
// titles and the largest amounts in the suite's letters.
constexpr int kAnchoHecho = 5000;
constexpr int kAnchoImporte = 2000;
// The list's column of each item's class, its key within the project.
constexpr int kClase = 1;

} // namespace

FrmPN2::FrmPN2(FlujoProyecto &flujo) : PaginaJZ(flujo, QStringLiteral("FrmPN2"), QStringLiteral("2 / 5"), 318)
{
    m_grid = new GridEX(this);
    m_grid->setObjectName(QStringLiteral("GridSO"));
    m_grid->setGeometry(8, 64, 772, 320);
    connect(m_grid, &GridEX::dobleClic, this, [this] { Pulsar_Boton(4); });
    connect(m_grid, &GridEX::lecturaCambiada, this, [this] { pm_Estado_Botones(); });
    m_grid->setReleer([this] {
        RelojArena reloj;
        Tras_Dialogo();
    });
    Controles::Etiqueta(this, Carga_Texto(311).toUpper(), QRect(8, 390, 300, 22), QStringLiteral("Etiqueta(0)"));
    // The totals stand under the list's 2004, 2005 and total columns.
    const int x = 8 + m_grid->frameWidth() + Ventanas::Twips_A_Pixeles(kAnchoHecho);
    const int ancho = Ventanas::Twips_A_Pixeles(kAnchoImporte);
    m_total2004 = Controles::Caja_Bloqueada(this, QStringLiteral("TOTAL2004"), QRect(x, 390, ancho, 22));
    m_total2005 = Controles::Caja_Bloqueada(this, QStringLiteral("TOTAL2005"), QRect(x + ancho, 390, ancho, 22));
    m_totalHS = Controles::Caja_Bloqueada(this, QStringLiteral("QXPRIMPHS"), QRect(x + 2 * ancho, 390, ancho, 22));
    struct Imagen {
        const char *activa;
        const char *inactiva;
    };
    const Imagen imagenes[3] = {{"BORRAR", "BORRARDES"}, {"MODIFICAR", "MODIFDES"}, {"NUEVO", "NUEVODES"}};
    const int textos[6] = {9004, 9011, 9003, 9010, 9005, 9009};
    const QRect sitios[6] = {{646, 466, 130, 32}, {508, 466, 130, 32}, {8, 466, 130, 32},
                             {236, 420, 110, 36}, {122, 420, 110, 36}, {8, 420, 110, 36}};
    for (int i = 0; i < 6; ++i) {
        QPushButton *b = Boton(i, textos[i], sitios[i]);
        if (i >= 3)
            b->setIcon(Barras::Icono(Iconos::Icono(QLatin1String(imagenes[i - 3].activa)),
                                     Iconos::Icono(QLatin1String(imagenes[i - 3].inactiva))));
    }
}

void FrmPN2::Activar()
{
    QCoreApplication::processEvents();
    Carga_Grid();
    pm_Estado_Botones();
    Seleccionar_Ultimo();
}

void FrmPN2::Carga_Grid()
{
    const T_clsJZ p = m_estado.Con_Sus_Filas();
    const bool castellano = m_estado.castellano();
    const QString descripcion = castellano ? QStringLiteral("DESC_CAS") : QStringLiteral("DESC_EUS");
    // The items and the sums under them as the file stood at one moment: another copy's store
    // never falls between the list and its sums.
    const db::OneRead una(m_estado.baseJZ());
    m_grid->setBaseDatos(m_estado.baseJZ());
    // With each item's identity: an item is changed or deleted only while it is the row shown.
    m_grid->setOrigen(QStringLiteral("SELECT QXPRIDHS, %1 AS DESCRI, QXPRIMP2004, QXPRIMP2005, QXPRIMPTOTAL, %2"
                                     " FROM DBQX70HS LEFT JOIN Tabla_Clasificacion_Accion ON QXPRIDHS = CODCLAS"
                                     " WHERE QXPRNIF = ? AND QXPRDISCRIMI = ? AND QXPRSUBTIPO = ? AND QXPRIDPRO = ?"
                                     " ORDER BY %1")
                          .arg(descripcion, db::identityColumn(QStringLiteral("DBQX70HS"))),
                      {p.QXPRNIF, p.QXPRDISCRIMI, p.QXPRSUBTIPO, p.QXPRIDPRO});
    m_grid->Reenlazar();
    if (m_grid->columnas() >= 5) {
        m_grid->setColumnaVisible(1, false);
        const int titulos[4] = {315, 316, 317, 308};
        for (int c = 2; c <= 5; ++c)
            m_grid->setTitulo(c, Carga_Texto(titulos[c - 2]));
        m_grid->setAnchoTwips(2, kAnchoHecho);
        for (int c = 3; c <= 5; ++c) {
            m_grid->setAnchoTwips(c, kAnchoImporte);
            m_grid->setAlineacion(c, Qt::AlignRight);
            m_grid->setFormato(c, GridEX::Formato::Importe);
        }
    }
    // The sums under a list that could not be read would tell what is not so: the boxes stay empty.
    for (QLineEdit *caja : {m_total2004, m_total2005, m_totalHS})
        caja->clear();
    if (!m_grid->leida())
        return;
    // The sums as the stored items give them now, whoever changed them.
    bool leidos = false;
    const Totales t = ClsJZ().Calcular_Totales_HS(m_estado.baseJZ(), p, &leidos);
    if (!leidos || !m_estado.Releer_Importe())
        return;
    m_totalHS->setText(Controles::Importe_Agrupado(m_estado.gtProyecto.QXPRIMPHS));
    m_total2004->setText(Controles::Importe_Agrupado(t.Total1));
    m_total2005->setText(Controles::Importe_Agrupado(t.Total2));
}

void FrmPN2::pm_Estado_Botones()
{
    const bool filas = m_grid->filas() > 0;
    Estado_Boton(3, filas);
    Estado_Boton(4, filas);
    // No item is added beside a list that could not be read: it may hold that class already.
    Estado_Boton(5, m_grid->leida());
}


void FrmPN2::Seleccionar_Ultimo()
{
    if (glUltimoHS == 0)
        return;
    for (int fila = 1; fila <= m_grid->filas(); ++fila) {
        if (m_grid->valor(fila, kClase).toLongLong() == glUltimoHS) {
            m_grid->setFilaActual(fila);
            return;
        }
    }
}

void FrmPN2::Pulsar_Boton(int i)
{
    const T_clsJZ &p = m_estado.gtProyecto;
    switch (i) {
    case 0:
        glUltimoHS = 0;
        m_flujo.Ir(3, QStringLiteral("QXPREDIS_H"));
        break;
    case 1:
        glUltimoHS = 0;
        Salir_Sin_Grabar();
        break;
    case 2:
        glUltimoHS = 0;
        m_flujo.Ir(1, QStringLiteral("QXPRDNIRESP"));
        break;
    case 3:
        Borrar();
        break;
    case 4:
        Modificar();
        break;
    case 5:
        if (!m_grid->leida())
            return;
        glUltimoHS = 0;
        Editar(QStringLiteral("NUEVO"), ClsJZ().Inicializa_HS(m_estado.nif(), m_estado.discrimi(), p.QXPRIDPRO,
                                                              m_estado.baseGeneral(), m_estado.baseJZ()));
        break;
    default:
        break;
    }
}

void FrmPN2::Modificar()
{
    if (m_grid->filas() == 0 || m_grid->filaActual() == 0)
        return;
    // The item opens as stored now: in one read with the project's check, the list and its sums
    // are read again, the item found in it by its class and identity, and read whole. One another
    // copy deleted, perhaps storing another under its class since, is told over the list as read
    // again; a project it deleted, the project list; what could not be read opens nothing.
    T_clsHS hs;
    const AccionUsuario::Estado e = m_estado.gcRegistro.Abre_Fila(
        this, *m_grid, {kClase}, [this] { Carga_Grid(); },
        [&] {
            Cod_Retorno leido = Cod_Retorno::Error;
            hs = ClsJZ().Recupera_HS(m_estado.baseJZ(), m_estado.nif(), m_estado.discrimi(),
                                     m_estado.gtProyecto.QXPRIDPRO, m_grid->valor(kClase).toString(), &leido);
            return leido == Cod_Retorno::Existe;
        });
    pm_Estado_Botones(); // the list as read again
    if (e != AccionUsuario::Estado::Guardado)
        return;
    glUltimoHS = m_grid->valor(kClase).toLongLong();
    Editar(QStringLiteral("MODIFICAR"), hs);
}

void FrmPN2::Editar(const QString &modo, const T_clsHS &hs)
{
    if (const std::optional<QString> grabado = FrmPN21::Editar(m_estado, modo, hs, this); grabado && modo == u"NUEVO")
        glUltimoHS = grabado->toLongLong();
    Tras_Dialogo();
}

void FrmPN2::Tras_Dialogo()
{
    if (!m_estado.gcRegistro.Lee_Junto(this, [this] { Carga_Grid(); }))
        return;
    Mostrar_Proyecto(); // under the number the project was stored under
    pm_Estado_Botones();
    Seleccionar_Ultimo();
    m_grid->setFocus();
}

void FrmPN2::Borrar()
{
    if (m_grid->filas() == 0 || m_grid->filaActual() == 0)
        return;
    if (clsMensaje(this).Mostrar(Carga_Texto(6007), Carga_Texto(5002), clsMensaje::Pregunta, clsMensaje::SiNo,
                                 m_estado.letra())
        != clsMensaje::Si)
        return;
    RelojArena reloj;
    const T_clsJZ &p = m_estado.gtProyecto;
    const QString base = m_estado.baseJZ();
    // The item goes with the project's new items total and validated flag, or neither does; only
    // while both are still the rows shown: an item another copy of the program deleted meanwhile,
    // perhaps storing another under its class since, is told, nothing is deleted and the list
    // shows what is stored; a project it deleted, the project list.
    const QString item = m_grid->valor(kClase).toString();
    const db::Identity identidad = m_grid->identidad(m_grid->filaActual());
    m_estado.Escribir_En_Proyecto(
        this,
        [&](ClsJZ &jz, T_clsJZ &proyecto) {
            return jz.Borrar_HS(base, m_estado.nif(), m_estado.discrimi(), p.QXPRSUBTIPO, p.QXPRIDPRO, item, identidad,
                                &proyecto);
        },
        ClsJZ::Padre_HS(p.QXPRNIF, p.QXPRDISCRIMI, p.QXPRIDPRO, item, identidad), AccionUsuario::Aviso::Borrar);
    if (!m_estado.gcRegistro.Lee_Junto(this, [this] { Carga_Grid(); }))
        return;
    pm_Estado_Botones();
    m_grid->setFocus();
}

} // namespace jz04
