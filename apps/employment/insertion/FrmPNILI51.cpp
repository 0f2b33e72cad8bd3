#include "apps/employment/insertion/FrmPNILI51.h"
#include "apps/employment/insertion/FrmPNILI53.h"
#include "apps/employment/insertion/Insercion.h"
#include "apps/employment/rules/ModFunci.h"
#include "apps/employment/shell/AccionDetalle.h"
#include "apps/employment/shell/Avisos.h"
#include "apps/employment/shell/Cajas.h"
#include "apps/employment/shell/Columnas.h"
#include "apps/employment/shell/ModVaCo.h"
#include "libs/common/Textos.h"
#include "libs/employment/ClsIL.h"
#include "platform/db/OneRead.h"
#include "platform/db/RowIdentity.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/Iconos.h"
#include "platform/ui/Ventanas.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using ModUtil::Carga_Texto;

namespace zj04 {

FrmPNILI51::FrmPNILI51(ModVaCo &estado, Insercion &insercion)
    : PantallaLinea(estado, QStringLiteral("FrmPNILI51"), QStringLiteral("5/6"), Carga_Texto(212 + estado.giTipoGasto)),
      m_insercion(insercion)
{
    m_grid = Crear_Lista(this, QStringLiteral("GridGA"), m_insercion, [this] { Cargar(); });
    m_cuerpo->addWidget(m_grid, 1);
    auto *totales = new QHBoxLayout;
    totales->addStretch();
    totales->addWidget(new QLabel(Carga_Texto(226).toUpper(), this));
    for (QLineEdit **c : {&m_importes, &m_imputados}) {
        *c = new QLineEdit(this);
        Cajas::Bloqueada(*c);
        (*c)->setAlignment(Qt::AlignRight);
        (*c)->setFixedWidth(Ventanas::Twips_A_Pixeles(1500));
        QFont f = (*c)->font();
        f.setBold(true);
        (*c)->setFont(f);
        totales->addWidget(*c);
    }
    m_importes->setObjectName(QStringLiteral("TOTALHORAS"));
    m_imputados->setObjectName(QStringLiteral("TOTALTOTAL"));
    m_cuerpo->addLayout(totales);

    Anadir_Boton(2, 9003, true);
    Anadir_Boton(5, 9009);
    Anadir_Boton(4, 9005);
    Anadir_Boton(3, 9010);
    connect(boton(2), &QPushButton::clicked, this, [this] { Boton_Click(2); });
    for (int i = 3; i <= 5; ++i)
        connect(boton(i), &QPushButton::clicked, this, [this, i] { Boton_Lista(i); });
}

void FrmPNILI51::Leer_Filas()
{
    Cargar();
    if (m_estado.glUltimoGasto != 0) {
        if (const int fila = m_grid->buscarFila(4, m_estado.glUltimoGasto))
            m_grid->setFilaActual(fila);
    }
}

void FrmPNILI51::Cargar()
{
    // The lines and the type's sums beside them as the file stood at one moment.
    db::OneRead leyendo(m_estado.Base_ZJ());
    Carga_Grid();
    Totales();
    Estado_Botones();
}

void FrmPNILI51::Carga_Grid()
{
    m_grid->setBaseDatos(m_estado.Base_ZJ());
    // Each line's identity too (kept hidden by the list): a delete or an open goes only while the
    // line is the row listed.
    m_grid->setOrigen(QStringLiteral("SELECT QXZJ_CONCEPTO, QXZJ_IMPORTE, QXZJ_IMPIMP, QXZJ_IDGASTO, %1 FROM DBQXILGC"
                                     " WHERE QXZJ_NIF = ? AND QXZJ_DISCRIMI = ? AND QXZJ_SUBTIPO = ? AND QXZJ_IDPRO = ?"
                                     " AND QXZJ_TIPO = ? ORDER BY QXZJ_CONCEPTO")
                          .arg(db::identityColumn(QStringLiteral("DBQXILGC"))),
                      {m_estado.Nif(), m_estado.Discrimi(), m_estado.SubIL(), m_estado.Con_Sus_Filas().QXZJ_IDPRO,
                       QString::number(m_estado.giTipoGasto)});
    m_grid->Reenlazar();
    if (!m_grid->leida())
        return;
    const int titulos[3] = {224, 138, 225};
    for (int c = 1; c <= 3; ++c)
        m_grid->setTitulo(c, Carga_Texto(titulos[c - 1]));
    m_grid->setFormato(2, GridEX::Formato::Importe);
    m_grid->setFormato(3, GridEX::Formato::Importe);
    m_grid->setColumnaVisible(4, false);
    Columnas::Repartir(m_grid, {7540, 1500, 1500});
}

// The type's sums as stored; shown only, the project record is not changed here. Beside lines
// that could not be read, or sums that could not be worked out, the boxes stay empty.
void FrmPNILI51::Totales()
{
    const auto t = m_grid->leida()
        ? ClsIL().Calcular_Gasto_Proyecto(m_estado.Base_ZJ(), m_estado.giTipoGasto, m_estado.Con_Sus_Filas())
        : std::nullopt;
    m_importes->setText(t ? Cajas::Texto_Importe(t->Total1, true) : QString());
    m_imputados->setText(t ? Cajas::Texto_Importe(t->Total2, true) : QString());
}

void FrmPNILI51::Estado_Botones()
{
    Habilita_Botones_Lista(m_grid);
}

void FrmPNILI51::Boton_Click(int indice)
{
    if (indice != 2)
        return;
    RelojArena reloj;
    m_estado.glUltimoGasto = 0;
    m_insercion.Volver(this, QStringLiteral("FrmPNILI5"), QStringLiteral("Boton(3)"));
}

void FrmPNILI51::Nuevo()
{
    m_estado.glUltimoGasto = 0;
    // Numbered under the key the project's rows go by: a project never stored has none, and its
    // first line is 1 whatever another copy stored under the number Nuevo gave it.
    const auto g = ClsIL().Inicializa_Gasto234(m_estado.Nif(), m_estado.Discrimi(), m_estado.Base_ZJ(),
                                               m_estado.SubIL(), m_estado.Con_Sus_Filas().QXZJ_IDPRO,
                                               m_estado.giTipoGasto);
    if (!g)
        return;
    m_insercion.Sustituir(this, new FrmPNILI53(m_estado, m_insercion, *g, true));
}

// The line as stored now: a line another copy of the program deleted meanwhile, perhaps storing
// another under its number, is told and the list is read again.
void FrmPNILI51::Modificar()
{
    if (m_grid->filas() == 0 || m_grid->filaActual() == 0)
        return;
    ClsIL il;
    T_clsGasto234 g;
    if (Abre_Fila({4}, [&] {
            g = il.Recupera_Gasto234(m_estado.Base_ZJ(), m_estado.Nif(), m_estado.Discrimi(), m_estado.SubIL(),
                                     m_estado.Con_Sus_Filas().QXZJ_IDPRO, m_estado.giTipoGasto,
                                     qint32(m_grid->valor(4).toLongLong()));
            return !il.Lectura_Fallida();
        }) != AccionUsuario::Estado::Guardado)
        return;
    m_estado.glUltimoGasto = g.QXZJ_IDGASTO;
    m_insercion.Sustituir(this, new FrmPNILI53(m_estado, m_insercion, g, false));
}

// The line goes, and the project's totals and its validated flag follow, worked out again from
// what is stored and judged on the stored project row, in the same transaction: what the screens
// hold unstored (an own income typed on screen 6/6) takes no part, so the stored total always
// equals its stored parts. Only while the line is the row listed and the project the one the
// screens opened: a line another copy deleted (perhaps storing another under its number) is told,
// nothing is deleted and the list is read again; a project another copy deleted (and perhaps
// stored anew under its number, with lines of its own) is told, nothing is deleted, and the
// screens go back to the project list.
void FrmPNILI51::Borrar()
{
    const int fila = m_grid->filaActual();
    if (m_grid->filas() == 0 || fila == 0)
        return;
    if (!Avisos::Pregunta(m_estado, this, 276, 143, 3))
        return;
    const QString base = m_estado.Base_ZJ();
    T_clsIL &p = m_estado.gtProyecto;
    const T_clsGasto234 listado{.QXZJ_NIF = m_estado.Nif(), .QXZJ_DISCRIMI = m_estado.Discrimi(),
                                .QXZJ_SUBTIPO = m_estado.SubIL(), .QXZJ_IDPRO = p.QXZJ_IDPRO,
                                .QXZJ_IDGASTO = qint32(m_grid->valor(fila, 4).toLongLong()),
                                .Identidad = m_grid->identidad(fila)};
    T_clsIL guardado = p;
    AccionUsuario::Resultado resultado = AccionUsuario::Resultado::Hecho;
    if (m_insercion.Grabar_Detalle(this, [&](ClsIL &t) {
            return t.Borrar_Gasto234(base, listado.QXZJ_NIF, listado.QXZJ_DISCRIMI, listado.QXZJ_SUBTIPO,
                                     listado.QXZJ_IDPRO, listado.QXZJ_IDGASTO, listado.Identidad, p)
                && m_insercion.Grabar_Totales(t, guardado);
        }, ClsIL::Fila(listado), &resultado, AccionUsuario::Aviso::Borrar)) {
        p.QXZJ_VALIDADO = guardado.QXZJ_VALIDADO;
        m_insercion.Leer_Totales();
    } else if (resultado == AccionUsuario::Resultado::Sin_Padre && !m_insercion.Sigue_O_Cierra(this)) {
        return;
    }
    Cargar();
    if (m_grid->filas() > 0)
        m_grid->setFilaActual(std::min(fila, m_grid->filas()));
}

} // namespace zj04
