#include "apps/employment/shell/FrmProy.h"
#include "apps/employment/rules/ModFunci.h"
#include "apps/employment/shell/AccionDetalle.h"
#include "apps/employment/shell/Avisos.h"
#include "apps/employment/shell/Borrador.h"
#include "apps/employment/shell/Columnas.h"
#include "apps/employment/shell/Lineas.h"
#include "apps/employment/shell/MDISoZJ.h"
#include "apps/employment/shell/ModVaCo.h"
#include "apps/employment/shell/Validacion.h"
#include "libs/common/Textos.h"
#include "libs/employment/ClsIL.h"
#include "platform/db/RowIdentity.h"
#include "platform/ui/BarraQK2.h"
#include "platform/ui/ButtonBar.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/Iconos.h"
#include "platform/ui/Ventanas.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using ModUtil::Carga_Texto;

namespace zj04 {

namespace {

const QColor kVerde{128, 255, 128};
const QColor kRojo{255, 128, 128};

struct BotonLista {
    int texto;
    const char *imagen;
    const char *imagenDes;
};
const BotonLista kBotones[5] = {
    {9009, "NUEVO", "NUEVODES"},
    {9005, "MODIFICAR", "MODIFDES"},
    {9010, "BORRAR", "BORRARDES"},
    {8003, "IMPRIMIR", "IMPRIMIRDES"},
    {9006, "PANPRIN", "PANPRIN"},
};

} // namespace

// Made in the main window, which it shows in: what it tells as it reads its list stands over it.
FrmProy::FrmProy(ModVaCo &estado, MDISoZJ &ventana) : QWidget(&ventana), m_estado(estado), m_ventana(ventana)
{
    setObjectName(QStringLiteral("FrmProy"));
    resize(788, 504);

    m_barra = new ButtonBar(this);
    // Narrow enough that the longest line title, in Basque, fits the strip beside it.
    m_barra->setFixedWidth(140);
    m_barra->anadirGrupo(Carga_Texto(336));
    for (int item = 1; item <= 4; ++item)
        m_barra->anadirElemento(0, QString(), Iconos::Icono(QStringLiteral("PROYECTOS")),
                                QStringLiteral("Barra(%1)").arg(item));
    connect(m_barra, &ButtonBar::elementoPulsado, this, [this](int, int elemento) { Elegir_Linea(elemento + 1); });

    m_titulo = new BarraQK2(this);
    m_titulo->setObjectName(QStringLiteral("BarraQK22"));
    m_lista = new BarraQK2(this);
    m_lista->setObjectName(QStringLiteral("BarraQK21"));
    m_lista->setEstilo(BarraQK2::Estilo::Claro);
    m_grid = new GridEX(this);
    m_grid->setObjectName(QStringLiteral("GridPro"));
    connect(m_grid, &GridEX::dobleClic, this, [this] {
        if (m_boton[1]->isEnabled())
            Boton_Click(1);
    });
    // The line-80 contracts are the application's rows: read again only while it is stored.
    m_grid->setReleer([this] {
        RelojArena reloj;
        if (m_tipo != u"80" || Solicitud_Guardada())
            Carga_Grid(m_tipo);
    });
    m_fondo = new QLabel(this);
    m_fondo->setObjectName(QStringLiteral("imgFondo"));
    m_fondo->setAlignment(Qt::AlignCenter);
    m_fondo->setPixmap(Iconos::Icono(QStringLiteral("ZJ04")).pixmap(160, 160));

    auto *botones = new QHBoxLayout;
    for (int i = 0; i < 5; ++i) {
        m_boton[i] = new QPushButton(this);
        m_boton[i]->setObjectName(QStringLiteral("Boton(%1)").arg(i));
        m_boton[i]->setIconSize(QSize(24, 24));
        m_boton[i]->setMinimumHeight(36);
        connect(m_boton[i], &QPushButton::clicked, this, [this, i] { Boton_Click(i); });
        if (i == 4)
            botones->addStretch();
        botones->addWidget(m_boton[i]);
    }
    m_boton[4]->setIcon(Iconos::Icono(QString::fromLatin1(kBotones[4].imagen)));

    auto *derecha = new QVBoxLayout;
    derecha->addWidget(m_titulo);
    derecha->addWidget(m_lista);
    derecha->addWidget(m_grid, 1);
    derecha->addWidget(m_fondo, 1);
    derecha->addLayout(botones);
    auto *principal = new QHBoxLayout(this);
    principal->addWidget(m_barra);
    principal->addLayout(derecha, 1);

    // Load: the chooser alone, or the list of the line the state names.
    m_lista->setTitulo(Carga_Texto(101));
    if (m_estado.gsLinea.isEmpty() || m_estado.gsLinea == u"ES") {
        Mostrar_Lista(false);
    } else {
        Mostrar_Lista(true);
        if (m_estado.gsLinea == u"80") {
            Poner_Titulo(105);
            // The application's contracts are read again only while it is the one read as the
            // line was chosen: one another copy deleted meanwhile (perhaps storing another, with
            // contracts of its own) is told, and the chooser shows alone.
            if (Solicitud_Guardada())
                Carga_Grid(QStringLiteral("80"));
        } else {
            Poner_Titulo(m_estado.gsModalidad == u"C" ? 107 : 108);
            Carga_Grid(m_estado.gsModalidad == u"C" ? QStringLiteral("ILC") : QStringLiteral("ILI"));
        }
        m_estado.gtSitioLista.Situar(*m_grid, m_columnaId,
                                     m_estado.glUltimoProyecto ? QVariant(m_estado.glUltimoProyecto) : QVariant());
    }
    m_titulo->setTitulo(m_estado.gsTituloLinea);
    Carga_Textos();
}

void FrmProy::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    Carga_Textos();
}

void FrmProy::Poner_Titulo(int texto)
{
    m_estado.gsTituloLinea = Carga_Texto(texto).toUpper();
    m_titulo->setTitulo(m_estado.gsTituloLinea);
}

void FrmProy::Mostrar_Lista(bool visible)
{
    m_fondo->setVisible(!visible);
    m_titulo->setVisible(visible);
    m_lista->setVisible(visible);
    m_grid->setVisible(visible);
    for (int i = 0; i < 4; ++i)
        m_boton[i]->setVisible(visible);
    // The line's list, once shown, takes the focus from the side bar that chose it.
    if (visible && isVisible())
        m_grid->setFocus(Qt::OtherFocusReason);
}

void FrmProy::Carga_Textos()
{
    m_lista->setTitulo(Carga_Texto(m_estado.gsLinea == u"80" ? 269 : 101));
    for (int i = 0; i < 5; ++i) {
        m_boton[i]->setText(Carga_Texto(kBotones[i].texto));
        m_boton[i]->setToolTip(Carga_Texto(kBotones[i].texto));
    }
    for (int item = 1; item <= 4; ++item)
        m_barra->setTituloElemento(0, item - 1, Carga_Texto(104 + item));
    Habilitar();
}

void FrmProy::Habilita_Boton(int indice, bool habilitado)
{
    if (indice < 0 || indice > 3)
        return;
    m_boton[indice]->setEnabled(habilitado);
    m_boton[indice]->setIcon(
        Iconos::Icono(QString::fromLatin1(habilitado ? kBotones[indice].imagen : kBotones[indice].imagenDes)));
}

// Modificar, Borrar and Imprimir need a row, and Nuevo a list that was read. A line whose screens are not part of the program
// offers neither Nuevo nor Modificar.
void FrmProy::Habilitar()
{
    const bool filas = m_grid->filas() > 0;
    const bool pantalla = bool(m_estado.gsLinea == u"80" ? m_ventana.lineas().FrmPN802 : Pantalla_Proyecto());
    // Nothing is begun beside a list that could not be read: it may hold it already.
    Habilita_Boton(0, pantalla && m_grid->leida());
    Habilita_Boton(1, filas && pantalla);
    Habilita_Boton(2, filas);
    Habilita_Boton(3, filas);
}

const Lineas::Abrir &FrmProy::Pantalla_Proyecto() const
{
    return m_estado.gsModalidad == u"C" ? m_ventana.lineas().FrmPNC1 : m_ventana.lineas().FrmPN1;
}

void FrmProy::Carga_Grid(const QString &tipo)
{
    struct Columna {
        int titulo;
        int ancho; // twips; 0 none
        GridEX::Formato formato;
    };
    QString sql;
    QVariantList valores{m_estado.Nif(), m_estado.Discrimi()};
    QList<Columna> columnas;
    using F = GridEX::Formato;
    // Each list reads each row's identity too, after the id (both hidden): a delete goes only while
    // the row the id names is still the one listed.
    const QString identidad = db::identityColumn(QStringLiteral("DBQXILPR"));
    if (tipo == u"ILI") {
        sql = QStringLiteral("SELECT QXZJ_DENCOR, QXZJ_FINI, QXZJ_FFIN, QXZJ_TOTAL, QXZJ_IMPPRE AS GASTOS,"
                             " QXZJ_VALIDADO, QXZJ_IDPRO, %1 FROM DBQXILPR WHERE QXZJ_NIF = ? AND QXZJ_DISCRIMI = ?"
                             " AND QXZJ_ACCI = 'I' ORDER BY QXZJ_DENCOR")
                  .arg(identidad);
        columnas = {{103, 3600, F::Texto}, {109, 1000, F::Fecha}, {110, 1000, F::Fecha},
                    {111, 1525, F::Importe}, {112, 1400, F::Importe}, {104, 0, F::Casilla}};
    } else if (tipo == u"ILC") {
        sql = QStringLiteral("SELECT QXZJ_DENCOR, QXZJ_VALIDADO, QXZJ_IDPRO, %1 FROM DBQXILPR WHERE QXZJ_NIF = ?"
                             " AND QXZJ_DISCRIMI = ? AND QXZJ_ACCI = 'C' ORDER BY QXZJ_DENCOR")
                  .arg(identidad);
        columnas = {{337, 8525, F::Texto}, {104, 0, F::Casilla}};
    } else if (tipo == u"80") {
        sql = QStringLiteral("SELECT QXZJ_DNI || ' ' || QXZJ_DNILTR AS DNI, QXZJ_NOMBRE, QXZJ_APELLIDO1,"
                             " QXZJ_APELLIDO2, QXZJ_VALIDADO, QXZJ_IDCON, %1 FROM DBQX80DC WHERE QXZJ_NIF = ?"
                             " AND QXZJ_DISCRIMI = ? AND QXZJ_SUBTIPO = ? ORDER BY QXZJ_DNI")
                  .arg(db::identityColumn(QStringLiteral("DBQX80DC")));
        valores << m_estado.Sub80();
        columnas = {{124, 1320, F::Texto}, {125, 2400, F::Texto}, {136, 2400, F::Texto},
                    {137, 2400, F::Texto}, {104, 0, F::Casilla}};
    } else {
        Habilitar();
        return;
    }
    m_tipo = tipo;
    m_columnaId = int(columnas.size()) + 1;
    m_grid->limpiarCondiciones();
    m_grid->setBaseDatos(m_estado.Base_ZJ());
    m_grid->setOrigen(sql, valores);
    m_grid->Reenlazar();
    if (m_grid->leida()) {
        QList<int> anchos;
        for (int c = 0; c < columnas.size(); ++c) {
            m_grid->setTitulo(c + 1, Carga_Texto(columnas.at(c).titulo));
            m_grid->setFormato(c + 1, columnas.at(c).formato);
            anchos << columnas.at(c).ancho;
        }
        const int validado = int(columnas.size());
        m_grid->setColumnaVisible(m_columnaId, false);
        m_grid->anadirCondicion(validado, true, kVerde);
        m_grid->anadirCondicion(validado, false, kRojo);
        Columnas::Repartir(m_grid, anchos);
    }
    Habilitar();
}

std::optional<qint32> FrmProy::idActual() const
{
    if (m_grid->filas() == 0 || m_grid->filaActual() == 0)
        return std::nullopt;
    const QVariant id = m_grid->valor(m_columnaId);
    if (!id.isValid())
        return std::nullopt;
    return qint32(id.toLongLong());
}

bool FrmProy::Solicitud_Guardada(AccionUsuario::Aviso aviso)
{
    return m_estado.gcRegistro.Sigue(this, Solicitud(), aviso);
}

std::optional<db::Parent> FrmProy::Solicitud() const
{
    if (m_estado.gtProyecto80.NUEVO)
        return std::nullopt;
    return ClsIL::Padre_Proyecto80(m_estado.gtProyecto80);
}

bool FrmProy::Leer_Proyecto80()
{
    ClsIL il;
    m_estado.gtProyecto80 = il.Recupera_Proyecto80(m_estado.Base_ZJ(), m_estado.Nif(), m_estado.Discrimi(),
                                                   m_estado.Codigo(QStringLiteral("SER80")),
                                                   m_estado.Codigo(QStringLiteral("TIP80")), m_estado.Sub80(),
                                                   m_estado.Codigo(QStringLiteral("AÑO")));
    // An application that could not be read (told) is neither opened nor listed: the chooser
    // stays alone, and the line is chosen again to read it.
    if (il.Lectura_Fallida()) {
        Sin_Linea();
        return false;
    }
    return true;
}

void FrmProy::Elegir_Linea(int item)
{
    RelojArena reloj;
    switch (item) {
    case 1: {
        m_estado.gsLinea = QStringLiteral("80");
        m_estado.gsModalidad.clear();
        m_lista->setTitulo(Carga_Texto(269));
        Poner_Titulo(105);
        if (!Leer_Proyecto80())
            break;
        // The responsible person is given or confirmed every time the line is chosen. Another copy
        // of the program may delete the application while the dialog is open: the application and
        // its list are read again once it closes, so the list shows what is stored.
        if (m_ventana.lineas().FrmPN801) {
            m_ventana.lineas().FrmPN801(m_estado, this);
            if (!Leer_Proyecto80())
                break;
        }
        Carga_Grid(QStringLiteral("80"));
        // Without an application the line has nothing to list: the chooser stays alone.
        Mostrar_Lista(!m_estado.gtProyecto80.NUEVO);
        Carga_Textos();
        break;
    }
    case 2: {
        m_estado.gsLinea = QStringLiteral("ES");
        m_estado.gsModalidad.clear();
        m_lista->setTitulo(Carga_Texto(101));
        Poner_Titulo(106);
        Mostrar_Lista(false);
        ClsIL il;
        m_estado.gtProyectoES = il.Recupera_ProyectoES(m_estado.Base_ZJ(), m_estado.Nif(), m_estado.Discrimi(),
                                                       m_estado.Codigo(QStringLiteral("SERES")),
                                                       m_estado.Codigo(QStringLiteral("TIPES")), m_estado.SubES(),
                                                       m_estado.Codigo(QStringLiteral("AÑO")));
        // A company that could not be read (told) opens nothing: it is no new one.
        if (il.Lectura_Fallida()) {
            Sin_Linea();
            break;
        }
        m_estado.gtProyectoESGuardado = m_estado.gtProyectoES;
        Abrir(m_ventana.lineas().FrmPNES1);
        break;
    }
    case 3:
    case 4:
        m_estado.gsLinea = QStringLiteral("IL");
        m_estado.gsModalidad = item == 3 ? QStringLiteral("C") : QStringLiteral("I");
        m_lista->setTitulo(Carga_Texto(101));
        Poner_Titulo(item == 3 ? 107 : 108);
        Mostrar_Lista(true);
        Carga_Grid(item == 3 ? QStringLiteral("ILC") : QStringLiteral("ILI"));
        m_grid->setFocus();
        break;
    default:
        break;
    }
}

void FrmProy::Sin_Linea()
{
    m_estado.gsLinea.clear();
    m_estado.gsModalidad.clear();
    m_estado.gsTituloLinea.clear();
    m_titulo->setTitulo(QString());
    Mostrar_Lista(false);
    Carga_Textos();
}

void FrmProy::Boton_Click(int indice)
{
    RelojArena reloj;
    if (indice == 4) {
        m_estado.glUltimoProyecto = 0;
        m_estado.gtSitioLista = {};
        m_estado.gsLinea.clear();
        m_estado.gsModalidad.clear();
        m_ventana.Estado_Barra(true);
        m_ventana.Cerrar(this);
        return;
    }
    if (m_estado.gsLinea != u"80" && m_estado.gsLinea != u"IL")
        return;
    if (indice < 0 || indice > 3 || !m_boton[indice]->isEnabled())
        return;
    switch (indice) {
    case 0: Nuevo(); break;
    case 1: Modificar(); break;
    case 2: Borrar(); break;
    case 3: Imprimir(); break;
    default: break;
    }
}

void FrmProy::Nuevo()
{
    ClsIL il;
    m_estado.gtSitioLista = SitioLista::De(*m_grid, m_columnaId);
    m_estado.glUltimoProyecto = 0;
    if (m_estado.gsLinea == u"80") {
        m_estado.gsModoContrato = QStringLiteral("NUEVO");
        const auto c = il.Inicializa_Contrato80(m_estado.Nif(), m_estado.Discrimi(), m_estado.Base_ZJ(),
                                                m_estado.Sub80());
        if (!c)
            return;
        m_estado.gtContrato80 = m_estado.gtContrato80Guardado = *c;
        Abrir(m_ventana.lineas().FrmPN802);
        return;
    }
    m_estado.gsModoProyecto = QStringLiteral("NUEVO");
    const auto p = il.Inicializa_Proyecto(m_estado.Nif(), m_estado.Discrimi(), m_estado.Base_ZJ(),
                                          m_estado.Codigo(QStringLiteral("SERIL")),
                                          m_estado.Codigo(QStringLiteral("TIPIL")), m_estado.SubIL(),
                                          m_estado.gsModalidad, m_estado.Codigo(QStringLiteral("AÑO")));
    if (!p)
        return;
    m_estado.gtProyecto = m_estado.gtProyectoGuardado = *p;
    Abrir(Pantalla_Proyecto());
}

void FrmProy::Modificar()
{
    const auto id = idActual();
    if (!id)
        return;
    m_estado.gtSitioLista = SitioLista::De(*m_grid, m_columnaId);
    ClsIL il;
    if (m_estado.gsLinea == u"80") {
        // The contract as stored now, with the application's check and the list read again in
        // one read: one another copy deleted meanwhile, perhaps storing another under its number,
        // is told over the list read again; the application gone, the chooser shows alone.
        T_clsContrato80 c;
        const AccionUsuario::Estado e = m_estado.gcRegistro.Abre_Fila(
            this, Solicitud(), *m_grid, {m_columnaId}, [this] { Carga_Grid(m_tipo); }, [&] {
                c = il.Recupera_Contrato80(m_estado.Base_ZJ(), m_estado.Nif(), m_estado.Discrimi(), m_estado.Sub80(),
                                           *id);
                return !il.Lectura_Fallida();
            });
        // The contract gone, the list read again stands where the user left it (the application
        // gone, the chooser stands alone).
        if (e == AccionUsuario::Estado::Borrado && m_estado.gsLinea == u"80")
            m_estado.gtSitioLista.Situar(*m_grid, m_columnaId);
        if (e != AccionUsuario::Estado::Guardado)
            return;
        m_estado.gsModoContrato = QStringLiteral("MODIFICAR");
        m_estado.glUltimoProyecto = *id;
        m_estado.gtContrato80 = m_estado.gtContrato80Guardado = c;
        Abrir(m_ventana.lineas().FrmPN802);
        return;
    }
    const T_clsIL p = il.Recupera_Proyecto(m_estado.Base_ZJ(), m_estado.Nif(), m_estado.Discrimi(),
                                           m_estado.SubIL(), *id);
    if (il.Lectura_Fallida())
        return;
    if (!AccionUsuario::Es_La_Listada(this, p.QXZJ_IDPRO != 0, p.Identidad, m_grid->identidad(m_grid->filaActual()))) {
        Carga_Grid(m_tipo);
        m_estado.gtSitioLista.Situar(*m_grid, m_columnaId);
        return;
    }
    m_estado.gsModoProyecto = QStringLiteral("MODIFICAR");
    m_estado.glUltimoProyecto = *id;
    m_estado.gtProyecto = m_estado.gtProyectoGuardado = p;
    Abrir(Pantalla_Proyecto());
}

// The list closes (and goes) before the line's screen opens with the state prepared.
void FrmProy::Abrir(const Lineas::Abrir &pantalla)
{
    if (!pantalla)
        return;
    MDISoZJ &ventana = m_ventana;
    ModVaCo &estado = m_estado;
    ventana.Cerrar(this);
    pantalla(estado, ventana);
}

T_clsIL FrmProy::Proyecto_Listado(qint32 id) const
{
    T_clsIL listado;
    listado.QXZJ_NIF = m_estado.Nif();
    listado.QXZJ_DISCRIMI = m_estado.Discrimi();
    listado.QXZJ_SUBTIPO = m_estado.SubIL();
    listado.QXZJ_IDPRO = id;
    listado.Identidad = m_grid->identidad(m_grid->filaActual());
    return listado;
}

T_clsContrato80 FrmProy::Contrato_Listado(qint32 id) const
{
    return {.QXZJ_NIF = m_estado.Nif(), .QXZJ_DISCRIMI = m_estado.Discrimi(), .QXZJ_SUBTIPO = m_estado.Sub80(),
            .QXZJ_IDCON = id, .Identidad = m_grid->identidad(m_grid->filaActual())};
}

// The draft goes by the project's number, or by the entity's application: one another copy deleted
// meanwhile, also when it stored another under its key since, is told (once), nothing is printed,
// and the list is read anew (line 80: the chooser shows alone).
void FrmProy::Imprimir()
{
    const auto id = idActual();
    if (m_estado.gsLinea == u"80" && !Solicitud_Guardada(AccionUsuario::Aviso::Imprimir))
        return;
    if (m_estado.gsLinea == u"IL" && id
        && !AccionUsuario::Sigue_En_Lista(this, m_estado.Base_ZJ(), ClsIL::Padre_Proyecto(Proyecto_Listado(*id)),
                                          AccionUsuario::Aviso::Imprimir, [this] {
                                              const SitioLista sitio = SitioLista::De(*m_grid, m_columnaId);
                                              Carga_Grid(m_tipo);
                                              sitio.Situar(*m_grid, m_columnaId);
                                          }))
        return;
    Borrador::mtImprimir(m_estado, id, QDate::currentDate(), this);
}

// Deleting an insertion project takes its contracts, expenses, incomes and statistics with it, in
// one transaction, only while the row its id names is the one listed: a project another copy of
// the program deleted meanwhile, perhaps storing another under its number, is told and nothing is
// deleted. Deleting the last validated or unvalidated line-80 contract changes the application's
// flag, which is stored with the delete, only while the contract is the row listed and the
// application the one read as the line was chosen: a contract another copy deleted (perhaps
// storing another under its number) is told and nothing is deleted; an application gone is told,
// and the chooser shows alone. The list is read again from the database.
void FrmProy::Borrar()
{
    const auto id = idActual();
    if (!id)
        return;
    const QString base = m_estado.Base_ZJ();
    // The list stands then on the row now in the deleted one's place.
    const SitioLista sitio = SitioLista::De(*m_grid, m_columnaId);
    AccionUsuario::Resultado resultado = AccionUsuario::Resultado::Hecho;
    if (m_estado.gsLinea == u"IL") {
        if (ModFunci::Tiene_Contratos(base, m_estado.Nif(), m_estado.Discrimi(), m_estado.SubIL(), *id)
            && !Avisos::Pregunta(m_estado, this, 276, 196, 3))
            return;
        if (!Avisos::Pregunta(m_estado, this, 276, 143, 3))
            return;
        const T_clsIL listado = Proyecto_Listado(*id);
        Grabar_Detalle(this, m_estado, ClsIL::Padre_Proyecto(listado), [&](ClsIL &t) {
            return t.Borrar_Proyecto(base, listado.QXZJ_NIF, listado.QXZJ_DISCRIMI, listado.QXZJ_SUBTIPO, *id,
                                     listado.Identidad);
        }, nullptr, AccionUsuario::Aviso::Borrar);
    } else {
        if (!Avisos::Pregunta(m_estado, this, 276, 143, 3))
            return;
        // The contract goes with the application's flag judged on the contracts left, or neither
        // does (contracts that could not be read judge nothing).
        T_cls80 p = m_estado.gtProyecto80;
        const T_clsContrato80 listado = Contrato_Listado(*id);
        const auto borrar = [&](ClsIL &t) {
            if (!t.Borrar_Contrato80(base, listado.QXZJ_NIF, listado.QXZJ_DISCRIMI, listado.QXZJ_SUBTIPO, *id,
                                     listado.Identidad, p))
                return false;
            const auto valida = ModFunci::Es_Valido_Proyecto80(p, Validacion::Contratos80_De_La_Entidad(m_estado));
            if (!valida)
                return false;
            p.QXZJ_VALIDADO = *valida;
            // Written into the stored application only; one never stored has no row.
            t.Validar_Proyecto80(base, p);
            return true;
        };
        const db::Parent fila = ClsIL::Fila(listado);
        if (p.NUEVO ? Grabar_Detalle(this, m_estado, fila, borrar, &resultado, AccionUsuario::Aviso::Borrar)
                    : Grabar_Fila(this, m_estado, fila, ClsIL::Padre_Proyecto80(p), borrar, &resultado,
                                  AccionUsuario::Aviso::Borrar))
            m_estado.gtProyecto80.QXZJ_VALIDADO = p.QXZJ_VALIDADO;
        // A contract refused as gone is told: the list is read again while the application is
        // still stored (told once already when it is not).
        if (resultado == AccionUsuario::Resultado::Sin_Padre && !Solicitud_Guardada())
            return;
    }
    Carga_Grid(m_tipo);
    sitio.Situar(*m_grid, m_columnaId);
}

} // namespace zj04
