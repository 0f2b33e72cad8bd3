#include "apps/infrastructure/FrmPN4.h"
#include "apps/infrastructure/Controles.h"
#include "apps/infrastructure/FlujoProyecto.h"
#include "apps/infrastructure/FrmOA.h"
#include "apps/infrastructure/ModFunci.h"
#include "apps/infrastructure/ModVarCon.h"
#include "apps/shared/AccionUsuario.h"
#include "libs/common/Textos.h"
#include "platform/db/RowIdentity.h"
#include "platform/ui/Barras.h"
#include "platform/ui/Campos.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/Iconos.h"
#include "platform/ui/Ventanas.h"
#include "platform/ui/clsMensaje.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

using ModUtil::Carga_Texto;

namespace jz04 {

namespace {

// The list's column of each aid's number, its key within the project.
constexpr int kNumero = 5;

} // namespace

FrmPN4::FrmPN4(FlujoProyecto &flujo) : PaginaJZ(flujo, QStringLiteral("FrmPN4"), QStringLiteral("4 / 5"), 501)
{
    // The epigraph, the other aid and its buttons stand in one frame.
    auto *marco = new QFrame(this);
    marco->setFrameShape(QFrame::StyledPanel);
    marco->setGeometry(8, 62, 772, 398);
    Controles::Etiqueta(marco, Carga_Texto(502), QRect(8, 8, 420, 22));
    m_epigrafe = Controles::Caja(marco, QStringLiteral("QXPREPIGRAFE"), 7, QRect(432, 8, 90, 22), Qt::AlignHCenter,
                                 false, Campos::Filtro::Mayusculas);
    Controles::Etiqueta(marco, Carga_Texto(503), QRect(8, 36, 756, 64));
    m_grid = new GridEX(marco);
    m_grid->setObjectName(QStringLiteral("GridOA"));
    m_grid->setGeometry(8, 104, 756, 236);
    connect(m_grid, &GridEX::dobleClic, this, [this] { Pulsar_Boton(16); });
    connect(m_grid, &GridEX::lecturaCambiada, this, [this] { pm_Estado_Botones(); });
    m_grid->setReleer([this] {
        RelojArena reloj;
        if (!m_estado.gcRegistro.Lee_Junto(this, [this] { Carga_Grid(); }))
            return;
        Seleccionar_Ayuda();
        pm_Estado_Botones();
    });
    const struct {
        int i, texto;
        const char *activa, *inactiva;
    } botones[3] = {{15, 9009, "NUEVO", "NUEVODES"}, {16, 9005, "MODIFICAR", "MODIFDES"},
                    {17, 9010, "BORRAR", "BORRARDES"}};
    for (int k = 0; k < 3; ++k) {
        QPushButton *b = Boton(botones[k].i, botones[k].texto, QRect(8 + 114 * k, 348, 110, 36), marco);
        b->setIcon(Barras::Icono(Iconos::Icono(QLatin1String(botones[k].activa)),
                                 Iconos::Icono(QLatin1String(botones[k].inactiva))));
    }
    Boton(2, 9003, QRect(8, 466, 130, 32));
    Boton(0, 9011, QRect(508, 466, 130, 32));
    Boton(4, 9004, QRect(646, 466, 130, 32));
}

void FrmPN4::Activar()
{
    QCoreApplication::processEvents();
    pm_Carga_Datos();
    Carga_Grid();
    pm_Estado_Botones();
}

void FrmPN4::pm_Carga_Datos()
{
    Mostrar_Proyecto();
    m_epigrafe->setText(m_estado.gtProyecto.QXPREPIGRAFE);
}

void FrmPN4::pm_Recoge_Datos()
{
    m_estado.gtProyecto.QXPREPIGRAFE = m_epigrafe->text();
}

void FrmPN4::Carga_Grid()
{
    m_grid->setBaseDatos(m_estado.baseJZ());
    // With each aid's identity: an aid is changed or deleted only while it is the row shown.
    m_grid->setOrigen(QStringLiteral("SELECT *, %1 FROM DBQX70OA WHERE QXOANIF = ? AND QXOADISCRIMI = ? AND QXOAIDPRO = ?"
                                     " ORDER BY QXOAANIO, QXOAPROG")
                          .arg(db::identityColumn(QStringLiteral("DBQX70OA"))),
                      {m_estado.nif(), m_estado.discrimi(), m_estado.Con_Sus_Filas().QXPRIDPRO});
    m_grid->Reenlazar();
    if (m_grid->columnas() < 9)
        return;
    for (int c = 1; c <= 5; ++c)
        m_grid->setColumnaVisible(c, false);
    for (int c = 6; c <= 9; ++c)
        m_grid->setTitulo(c, Carga_Texto(504 + c - 6));
    for (int c : {8, 9}) {
        m_grid->setFormato(c, GridEX::Formato::Importe);
        m_grid->setAlineacion(c, Qt::AlignRight);
    }
    for (int c : {6, 8, 9})
        m_grid->ajustarAlContenido(c);
    m_grid->setAnchoTwips(7, Ventanas::Pixeles_A_Twips(m_grid->viewport()->width()) - m_grid->anchoTwips(6)
                                 - m_grid->anchoTwips(8) - m_grid->anchoTwips(9) - 300);
    m_grid->setTablaEdicion(QStringLiteral("DBQX70OA"), {QStringLiteral("QXOANIF"), QStringLiteral("QXOADISCRIMI"),
                                                         QStringLiteral("QXOAIDPRO"), QStringLiteral("QXOAIDOAY")});
}

void FrmPN4::pm_Estado_Botones()
{
    const bool filas = m_grid->filas() > 0;
    // No aid is added beside a list that could not be read: its number is read from the same file.
    Estado_Boton(15, m_grid->leida());
    Estado_Boton(16, filas);
    Estado_Boton(17, filas);
}


void FrmPN4::Seleccionar_Ayuda()
{
    if (glUltimaAyuda == 0)
        return;
    if (const int fila = m_grid->buscarFila(kNumero, glUltimaAyuda))
        m_grid->setFilaActual(fila);
}

void FrmPN4::Pulsar_Boton(int i)
{
    switch (i) {
    case 0:
        glUltimaAyuda = 0;
        Salir_Sin_Grabar();
        break;
    case 2:
        pm_Recoge_Datos();
        glUltimaAyuda = 0;
        m_flujo.Ir(3, QStringLiteral("QXPREDIS_H"));
        break;
    case 4:
        pm_Recoge_Datos();
        m_flujo.Ir(5);
        break;
    case 15:
        if (m_grid->leida())
            Editar(QStringLiteral("NUEVA"));
        break;
    case 16:
        if (m_grid->filas() > 0 && m_grid->filaActual() > 0)
            Editar(QStringLiteral("MODIFICAR"));
        break;
    case 17:
        Borrar();
        break;
    default:
        break;
    }
}

void FrmPN4::Editar(const QString &modo)
{
    Ayuda actual;
    if (modo == u"NUEVA") {
        glUltimaAyuda = 0;
    } else {
        // The aid opens as stored now: in one read with the project's check the list is read again
        // and the aid found in it by its number and identity. One another copy of the program
        // deleted, perhaps storing another under its number since, is told over the list as read
        // again; a project it deleted, the project list; a list that could not be read says so,
        // and nothing opens.
        const AccionUsuario::Estado e =
            m_estado.gcRegistro.Abre_Fila(this, *m_grid, {kNumero}, [this] { Carga_Grid(); });
        pm_Estado_Botones(); // the list as read again
        if (e != AccionUsuario::Estado::Guardado)
            return;
        const int fila = m_grid->filaActual();
        glUltimaAyuda = m_grid->valor(fila, kNumero).toInt();
        actual = Ayuda{glUltimaAyuda, m_grid->valor(fila, 6).toString(), m_grid->valor(fila, 7).toString(),
                       m_grid->valor(fila, 8), m_grid->valor(fila, 9), m_grid->filaLeida(fila)};
    }
    if (const std::optional<qint32> nueva = FrmOA::Editar(m_estado, modo, actual, this); nueva && modo == u"NUEVA")
        glUltimaAyuda = *nueva;
    if (!m_estado.gcRegistro.Lee_Junto(this, [this] { Carga_Grid(); }))
        return;
    Mostrar_Proyecto(); // under the number the project was stored under
    Seleccionar_Ayuda();
    if (modo == u"NUEVA")
        m_grid->setFocus();
    pm_Estado_Botones();
}

void FrmPN4::Borrar()
{
    if (m_grid->filas() == 0 || m_grid->filaActual() == 0)
        return;
    if (Mostrar(6007, 5002, clsMensaje::Pregunta, clsMensaje::SiNo) != clsMensaje::Si)
        return;
    RelojArena reloj;
    // Deleted only while it is still the row the list shows: an aid another copy of the program
    // deleted meanwhile, perhaps storing another under its number since, is told, nothing is
    // deleted and the list shows what is stored; a project it deleted, the project list.
    m_grid->setPermitirBorrar(true);
    m_estado.Escribir_En_Proyecto(
        this, [this](ClsJZ &, T_clsJZ &) { return m_grid->borrar(); }, m_grid->filaLeida(m_grid->filaActual()),
        AccionUsuario::Aviso::Borrar);
    m_grid->setPermitirBorrar(false);
    if (!m_estado.gcRegistro.Lee_Junto(this, [this] { Carga_Grid(); }))
        return;
    pm_Estado_Botones();
}

int FrmPN4::Mostrar(int titulo, int texto, int tipo, int botones)
{
    return clsMensaje(this).Mostrar(Carga_Texto(titulo), Carga_Texto(texto), tipo, botones, m_estado.letra());
}

bool FrmPN4::Corregir_Ahora(int pagina, const QString &control)
{
    if (Mostrar(6005, 5200, clsMensaje::Pregunta, clsMensaje::SiNo) != clsMensaje::Si)
        return false;
    m_flujo.Ir(pagina, control);
    return true;
}

bool FrmPN4::Valida_Proyecto()
{
    T_clsJZ &p = m_estado.gtProyecto;
    p.QXPRVALIDADO = false;
    if (const std::optional<ModFunci::Fallo> f = ModFunci::Regla_De_Campos(p)) {
        Mostrar(f->titulo, f->texto, clsMensaje::Exclamacion, clsMensaje::BotonAceptar);
        // No: the application is stored as it is, not validated.
        return !Corregir_Ahora(f->pagina, f->control);
    }
    // A project another copy deleted is not judged on the items stored under its number since, which
    // are not its own: its store is refused, and tells it. One that could not be checked (the user
    // chose not to wait for the file) is neither judged nor stored: the items' reads fail as the
    // check did.
    if (m_estado.gcRegistro.Borrado_Por_Otra_Copia())
        return true;
    const QString base = m_estado.baseJZ();
    // Judged on the items as stored now (another copy of the program may have changed them): items
    // that could not be read (told once) validate nothing and store nothing.
    const qint32 numero = m_estado.Con_Sus_Filas().QXPRIDPRO;
    const std::optional<bool> hechos =
        ModFunci::Tiene_Hechos(base, m_estado.nif(), m_estado.discrimi(), p.QXPRSUBTIPO, numero);
    if (!hechos || !m_estado.Releer_Importe())
        return false;
    const std::optional<qint64> maximo =
        *hechos ? ModFunci::Importe_Maximo(base, m_estado.nif(), m_estado.discrimi(), p.QXPRSUBTIPO, numero) : 0;
    if (!maximo)
        return false;
    if (const std::optional<ModFunci::Fallo> f = ModFunci::Regla_De_Hechos(p, *hechos, *maximo)) {
        if (f->regla == 22)
            return Mostrar(f->titulo, f->texto, clsMensaje::Pregunta, clsMensaje::SiNo) == clsMensaje::Si;
        Mostrar(f->titulo, f->texto, clsMensaje::Exclamacion, clsMensaje::BotonAceptar);
        if (Corregir_Ahora(f->pagina, f->control))
            return false;
        Mostrar(6004, 5208, clsMensaje::Exclamacion, clsMensaje::BotonAceptar);
        return true;
    }
    p.QXPRVALIDADO = true;
    return true;
}

} // namespace jz04
