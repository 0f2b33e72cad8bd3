#include "apps/training/screens/FrmAccion.h"
#include "apps/shared/AccionUsuario.h"
#include "apps/training/shell/Consultas.h"
#include "apps/training/shell/MDISoKaw.h"
#include "apps/training/shell/ModImp.h"
#include "libs/common/Fechas.h"
#include "platform/db/OneRead.h"
#include "platform/db/RowIdentity.h"
#include "libs/training/ClsKW.h"
#include "platform/ui/BarraQK2.h"
#include "platform/ui/CajaCifra.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/Iconos.h"
#include "platform/ui/Ventanas.h"
#include "platform/ui/clsMensaje.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kw04 {

const QColor FrmAccion::kVerde(0, 128, 64);
const QColor FrmAccion::kRojo(216, 5, 27);

namespace {

enum Indice { kNueva = 0, kModificar = 1, kBorrar = 2, kPrincipal = 3, kImprimir = 4 };
// Columns of the list; the last, hidden, the identity of each action's row as the list read it.
enum Col { Denominacion = 1, Tipo = 2, Subvencion = 3, TipoAccion = 4, Numero = 5, Valida = 6 };

bool Es_Validada(const QVariant &valida)
{
    const QString t = valida.toString();
    return t == u"SI" || t == u"BAI";
}

} // namespace

FrmAccion::FrmAccion(ModVarCon &estado, MDISoKaw &principal) : PantallaKW(estado, principal, QStringLiteral("FrmAccion"))
{
    m_grid = new GridEX(this);
    m_grid->setObjectName(QStringLiteral("GridAcc"));
    for (int i = 0; i < 5; ++i)
        m_dato1[i] = Caja_Total(QStringLiteral("Dato1(%1)").arg(i), 120);

    auto *caja = new QVBoxLayout(this);
    caja->addWidget(m_titulo);
    auto *plan = new QGridLayout;
    plan->setContentsMargins(16, 4, 16, 4);
    for (int i = 1; i <= 4; ++i) {
        plan->addWidget(Etiqueta(i + 1), (i - 1) / 2, ((i - 1) % 2) * 2);
        plan->addWidget(m_dato1[i], (i - 1) / 2, ((i - 1) % 2) * 2 + 1);
    }
    plan->setColumnStretch(4, 1);
    caja->addLayout(plan);
    caja->addWidget(m_grid, 1);
    auto *total = new QHBoxLayout;
    total->addStretch();
    total->addWidget(Etiqueta(0));
    total->addWidget(m_dato1[0]);
    total->addWidget(new QLabel(QStringLiteral("€"), this));
    caja->addLayout(total);
    auto *pie = new QHBoxLayout;
    pie->addStretch();
    const int textos[5] = {9011, 9005, 9010, 9006, 9012};
    // Made in the row's order, left to right, so Tab goes along the row as it stands.
    for (int i : {kNueva, kModificar, kBorrar, kImprimir, kPrincipal}) {
        m_boton[i] = Boton(i, textos[i]);
        pie->addWidget(m_boton[i]);
    }
    caja->addLayout(pie);

    connect(m_boton[kNueva], &QPushButton::clicked, this, &FrmAccion::Nueva);
    connect(m_boton[kModificar], &QPushButton::clicked, this, [this] {
        m_estado.gbDesdeAcciones = true;
        Abrir();
    });
    connect(m_boton[kBorrar], &QPushButton::clicked, this, &FrmAccion::Borra_Accion);
    connect(m_boton[kPrincipal], &QPushButton::clicked, this, &FrmAccion::Pantalla_Principal);
    connect(m_boton[kImprimir], &QPushButton::clicked, this, &FrmAccion::Imprimir_Borrador);
    connect(m_grid, &GridEX::dobleClic, this, &FrmAccion::Abrir);
    connect(m_grid, &GridEX::filaCambiada, this, &FrmAccion::Seleccion);
    m_grid->setReleer([this] {
        RelojArena reloj;
        Recargar();
    });

    {
        const db::OneRead leer(m_estado.baseKW());
        Carga_Grid();
        Calcula_Totales();
    }
    Inicializa_Pantalla();
}

void FrmAccion::showEvent(QShowEvent *event)
{
    PantallaKW::showEvent(event);
    Estado_Botones();
}

void FrmAccion::Carga_Grid()
{
    // Read again in place, the list stands where it stood; shown again, where the user left it.
    const SitioLista sitio = m_grid->filas() > 0 ? SitioLista::De(*m_grid, Numero) : m_estado.gtSitioAcciones;
    const bool castellano = m_estado.letra() == u"C";
    m_grid->setBaseDatos(m_estado.baseKW());
    m_grid->setOrigen(QStringLiteral("SELECT QXACDENOM, %1 AS DESCRIP, QXACSUBV, QXACTIPOAC, QXACNRO, %2 AS VALIDA,"
                                     " %3"
                                     " FROM DBQXKWAC LEFT JOIN Tabla_Acciones ON QXACTIPOAC = CODACC"
                                     " INNER JOIN Tabla_Valida ON QXACVAL = COD"
                                     " WHERE QXACNIF = ? AND QXACDISCRIMI = ?")
                          .arg(castellano ? QLatin1String("DESCCAS") : QLatin1String("DESCEUS"),
                               castellano ? QLatin1String("LITCAS") : QLatin1String("LITEUS"),
                               db::identityColumn(QStringLiteral("DBQXKWAC"))),
                      {m_estado.nif(), m_estado.discrimi()});
    m_grid->Reenlazar();
    m_grid->limpiarOrden();
    m_grid->anadirOrden(TipoAccion);
    m_grid->anadirOrden(Numero);
    m_grid->setFormato(Subvencion, GridEX::Formato::Importe);
    m_grid->setColumnaVisible(TipoAccion, false);
    m_grid->setColumnaVisible(Numero, false);
    m_grid->setAlineacion(Valida, Qt::AlignCenter);
    m_grid->limpiarCondiciones();
    m_grid->anadirCondicion(Valida, castellano ? QStringLiteral("SI") : QStringLiteral("BAI"), Qt::white, kVerde);
    m_grid->anadirCondicion(Valida, castellano ? QStringLiteral("NO") : QStringLiteral("EZ"), Qt::white, kRojo);
    sitio.Situar(*m_grid, Numero);
    Seleccion();
}

void FrmAccion::Calcula_Totales()
{
    // Totals of a list that could not be read would tell what is not so: the boxes stay empty.
    if (!m_grid->leida()) {
        for (QLineEdit *d : m_dato1)
            d->clear();
        return;
    }
    double subvencion = 0, horas = 0;
    int participantes = 0;
    QString inicio, fin;
    const QVariantList fila = Consultas::Fila(
        m_estado.baseKW(),
        QStringLiteral("SELECT SUM(QXACSUBV) AS TOTAL, MIN(QXACFECINI) AS MINFECHA, MAX(QXACFECFIN) AS MAXFECHA,"
                       " SUM(QXACDURHOR) AS HORAS, SUM(QXACNUMPAR) AS PARTICIPANTES"
                       " FROM DBQXKWAC WHERE QXACNIF = ? AND QXACDISCRIMI = ?"),
        {m_estado.nif(), m_estado.discrimi()});
    if (!fila.isEmpty() && !fila.value(0).isNull()) {
        subvencion = fila.value(0).toDouble();
        inicio = Fechas::De_Base(fila.value(1));
        fin = Fechas::De_Base(fila.value(2));
        horas = fila.value(3).toDouble();
        participantes = fila.value(4).toInt();
    }
    m_dato1[0]->setText(Importe(subvencion));
    m_dato1[1]->setText(inicio);
    m_dato1[2]->setText(fin);
    m_dato1[3]->setText(CajaCifra::Texto_Plano(horas));
    m_dato1[4]->setText(QString::number(participantes));
}

void FrmAccion::Inicializa_Pantalla()
{
    m_titulo->setTitulo(Texto(851));
    const int etiquetas[5][2] = {{0, 513}, {2, 856}, {3, 857}, {4, 858}, {5, 859}};
    for (const auto &e : etiquetas)
        if (auto *l = findChild<QLabel *>(QStringLiteral("Etiqueta(%1)").arg(e[0])))
            l->setText(Texto(e[1]));
    Columnas();
}

void FrmAccion::Columnas()
{
    // A list that could not be read has no columns to set: they are set once it is read.
    if (!m_grid->leida())
        return;
    m_grid->setTitulo(Denominacion, Texto(852));
    m_grid->setTitulo(Tipo, Texto(853));
    m_grid->setTitulo(Subvencion, Texto(854));
    m_grid->setTitulo(Valida, Texto(855));
    // The amount and the state as wide as their titles and values, the type a fixed part, the
    // denomination the rest of the list.
    m_grid->ajustarAlContenido(Subvencion);
    m_grid->ajustarAlContenido(Valida);
    m_grid->setAnchoTwips(Tipo, 3600);
    m_grid->header()->setSectionResizeMode(Denominacion - 1, QHeaderView::Stretch);
}

void FrmAccion::Estado_Boton(int indice, bool habilitado)
{
    static const char *const iconos[3] = {"ASIST", "MODIF", "BORRAR"};
    QPushButton *b = m_boton[indice];
    b->setEnabled(habilitado);
    if (indice < 3) {
        const QString nombre = QString::fromLatin1(iconos[indice]);
        b->setIcon(Iconos::Icono(habilitado ? nombre : nombre + QStringLiteral("DES")));
        b->setProperty("icono", habilitado ? nombre : nombre + QStringLiteral("DES"));
    }
}

void FrmAccion::Estado_Botones()
{
    const bool hay = m_grid->filas() > 0;
    // No action is begun beside a list that could not be read: it may hold it already.
    Estado_Boton(kNueva, m_grid->leida());
    Estado_Boton(kModificar, hay);
    Estado_Boton(kBorrar, hay);
    // Nor is a draft printed from it.
    Estado_Boton(kImprimir, m_grid->leida());
    if (hay)
        Seleccion();
}

// The selection bar takes the colour of the row's state, its text white so that it reads.
void FrmAccion::Seleccion()
{
    m_grid->setColoresSeleccion(Es_Validada(m_grid->valor(Valida)) ? kVerde : kRojo, Qt::white);
}

void FrmAccion::Nueva()
{
    RelojArena reloj;
    m_estado.gtSitioAcciones = SitioLista::De(*m_grid, Numero);
    m_estado.gsFormAnterior = QStringLiteral("FrmAccion");
    m_estado.gsModo = QStringLiteral("ASISTENTE");
    m_estado.gbDesdeAcciones = true;
    Ir_A(QStringLiteral("FrmPN1"));
}

void FrmAccion::Abrir()
{
    if (m_grid->filas() == 0)
        return;
    if (m_grid->filaActual() == 0 || !m_grid->filaActualSeleccionada()) {
        clsMensaje(this).Mostrar(Texto(6002), Texto(5064), clsMensaje::Error, clsMensaje::BotonAceptar,
                                 m_estado.letra());
        return;
    }
    RelojArena reloj;
    // The action is read before any page opens: one that could not be read (told) opens nothing and
    // the list stays; one another program deleted meanwhile is told so and the list is read anew.
    const int numero = m_grid->valor(Numero).toInt();
    bool leida = false;
    const T_clsKW accion = ClsKW().Recupera_Accion(m_estado.baseKW(), m_estado.nif(), m_estado.discrimi(), numero,
                                                   &leida);
    if (!leida)
        return;
    // Gone, also when another action was stored under its number since the list was read.
    if (!AccionUsuario::Es_La_Listada(this, accion.QXACNRO != 0, accion.Identidad, Leida().identity)) {
        Recargar();
        return;
    }
    m_estado.gtAccion = accion;
    m_estado.gtSitioAcciones = SitioLista::De(*m_grid, Numero);
    m_estado.gsFormAnterior = QStringLiteral("FrmAccion");
    m_estado.giNroAccion = numero;
    m_estado.gbDesdeAcciones = true;
    Ir_A(QStringLiteral("FrmPN4"));
}

// The list and the plan's totals as the file stood at one moment: no store of another program
// between them.
void FrmAccion::Recargar()
{
    const db::OneRead leer(m_estado.baseKW());
    Carga_Grid();
    Columnas();
    Estado_Botones();
    Calcula_Totales();
}

db::Parent FrmAccion::Leida() const
{
    db::Parent accion = ClsKW::Padre_Accion(m_estado.nif(), m_estado.discrimi(), m_grid->valor(Numero).toInt());
    accion.identity = m_grid->identidad(m_grid->filaActual());
    return accion;
}

// The action goes with every row keyed to it, all in one transaction, only while it is the action
// the list read: one another program deleted meanwhile, whether or not it stored another under its
// number since, is told by the common notice and nothing is deleted.
void FrmAccion::Borra_Accion()
{
    if (m_grid->filaActual() > 0
        && clsMensaje(this).Mostrar(Texto(6010), Texto(5063), clsMensaje::Pregunta, clsMensaje::SiNo,
                                    m_estado.letra())
               == clsMensaje::Si) {
        RelojArena reloj;
        const qint32 numero = m_grid->valor(Numero).toInt();
        const db::Parent accion = Leida();
        const AccionUsuario::Resultado r = AccionUsuario::Escribir(
            this, m_estado.baseKW(), accion,
            [&] {
                return ClsKW().Elimina_Accion(m_estado.baseKW(), m_estado.nif(), m_estado.discrimi(), numero,
                                              accion.identity);
            },
            AccionUsuario::Aviso::Borrar);
        if (r == AccionUsuario::Resultado::Fallo)
            Aviso(6002, 9010);
    }
    Recargar();
}

void FrmAccion::Pantalla_Principal()
{
    RelojArena reloj;
    m_estado.gbDesdeAcciones = false;
    Volver_Al_Principal();
}

void FrmAccion::Imprimir_Borrador()
{
    // With no action listed there is none to print: the user is told to choose one.
    if (m_grid->filaActual() == 0) {
        clsMensaje(this).Mostrar(Texto(6002), Texto(5064), clsMensaje::Error, clsMensaje::BotonAceptar,
                                 m_estado.letra());
        return;
    }
    RelojArena reloj;
    // The draft goes by the action's number: one another program deleted meanwhile, also when it
    // stored another under that number since, is told by the common notice, nothing is printed and
    // the list is read anew; nothing either while it cannot be read.
    if (!AccionUsuario::Sigue_En_Lista(this, m_estado.baseKW(), Leida(), AccionUsuario::Aviso::Imprimir,
                                       [this] { Recargar(); }))
        return;
    ModImp::Imprimir_Accion(m_estado, m_principal.Informe(), {m_grid->valor(Numero).toInt()}, true, this);
}

} // namespace kw04
