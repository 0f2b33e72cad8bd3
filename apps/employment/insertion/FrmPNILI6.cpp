#include "apps/employment/insertion/FrmPNILI6.h"
#include "apps/employment/insertion/FrmPNILI61.h"
#include "apps/employment/insertion/Insercion.h"
#include "apps/employment/rules/ModFunci.h"
#include "apps/employment/shell/AccionDetalle.h"
#include "apps/employment/shell/Avisos.h"
#include "apps/employment/shell/Cajas.h"
#include "apps/employment/shell/Columnas.h"
#include "apps/employment/shell/ModVaCo.h"
#include "apps/employment/shell/NoValidado.h"
#include "apps/employment/shell/Validacion.h"
#include "libs/common/Numeros.h"
#include "libs/common/Textos.h"
#include "libs/employment/ClsIL.h"
#include "platform/db/OneRead.h"
#include "platform/db/RowIdentity.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/Iconos.h"
#include "platform/ui/Ventanas.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using ModUtil::Carga_Texto;

namespace zj04 {

namespace {

QLineEdit *importe(QWidget *padre, const char *nombre)
{
    auto *c = new QLineEdit(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    c->setAlignment(Qt::AlignRight);
    c->setFixedWidth(130);
    return c;
}

} // namespace

FrmPNILI6::FrmPNILI6(ModVaCo &estado, Insercion &insercion)
    : PantallaLinea(estado, QStringLiteral("FrmPNILI6"), QStringLiteral("6/6"), Carga_Texto(227)),
      m_insercion(insercion)
{
    auto *marco = new QGroupBox(this);
    auto *l = new QGridLayout(marco);
    auto etiqueta = [marco](int indice, const QString &texto) {
        auto *e = new QLabel(texto, marco);
        e->setObjectName(QStringLiteral("Etiqueta(%1)").arg(indice));
        return e;
    };
    auto *presupuestos = etiqueta(8, Carga_Texto(234));
    presupuestos->setAlignment(Qt::AlignCenter);
    presupuestos->setStyleSheet(QStringLiteral("color: white; font-weight: bold; background-color: grey;"));
    l->addWidget(presupuestos, 0, 0, 1, 3);
    l->addWidget(etiqueta(7, Carga_Texto(138)), 1, 2, Qt::AlignRight);
    m_gastos = importe(marco, "QXZJ_IMPPRE");
    Cajas::Bloqueada(m_gastos);
    l->addWidget(etiqueta(0, Carga_Texto(229)), 2, 0, 1, 2);
    l->addWidget(m_gastos, 2, 2);
    auto *b = etiqueta(1, Carga_Texto(230));
    b->setWordWrap(true);
    l->addWidget(b, 3, 0, 1, 3);
    m_grid = Crear_Lista(marco, QStringLiteral("GridIN"), m_insercion, [this] { Cargar(); });
    l->addWidget(m_grid, 4, 0, 1, 3);
    auto *botones = new QHBoxLayout;
    for (int i : {5, 4, 3}) {
        auto *bt = new QPushButton(Carga_Texto(i == 5 ? 9009 : i == 4 ? 9005 : 9010), marco);
        bt->setObjectName(QStringLiteral("Boton(%1)").arg(i));
        bt->setToolTip(bt->text());
        connect(bt, &QPushButton::clicked, this, [this, i] { Boton_Lista(i); });
        botones->addWidget(bt);
    }
    botones->addStretch();
    l->addLayout(botones, 5, 0, 1, 2);
    m_ingresos = importe(marco, "QXZJ_INGENT");
    Cajas::Bloqueada(m_ingresos);
    l->addWidget(etiqueta(2, Carga_Texto(217).toUpper()), 5, 1, Qt::AlignRight);
    l->addWidget(m_ingresos, 5, 2);
    m_propios = importe(marco, "QXZJ_INGPRO");
    Cajas::Importe(m_estado, m_propios);
    connect(m_propios, &QLineEdit::editingFinished, this, [this] { Total(); });
    l->addWidget(etiqueta(3, Carga_Texto(231)), 6, 0, 1, 2);
    l->addWidget(m_propios, 6, 2);
    m_total = importe(marco, "QXZJ_TOTAL");
    Cajas::Bloqueada(m_total);
    QFont negrita = m_total->font();
    negrita.setBold(true);
    m_total->setFont(negrita);
    auto *neto = new QHBoxLayout;
    neto->addWidget(etiqueta(4, Carga_Texto(232)));
    neto->addWidget(etiqueta(6, QStringLiteral("[ A - [B + C] ]")));
    neto->addStretch();
    l->addLayout(neto, 7, 0, 1, 2);
    l->addWidget(m_total, 7, 2);
    m_limite = etiqueta(5, QString());
    l->addWidget(m_limite, 8, 0, 1, 3);
    l->setColumnStretch(0, 1);
    l->setRowStretch(4, 1);
    m_cuerpo->addWidget(marco, 1);

    Anadir_Pasos(9003, 9012);
}

void FrmPNILI6::Leer_Filas()
{
    const T_clsIL &p = m_estado.gtProyecto;
    m_propios->setText(Cajas::Texto_Importe(p.QXZJ_INGPRO));
    m_limite->setText(Carga_Texto(p.QXZJ_COLEC == u"9" ? 233 : 235));
    Cargar();
    if (m_estado.glUltimoIngreso != 0) {
        if (const int fila = m_grid->buscarFila(3, m_estado.glUltimoIngreso))
            m_grid->setFilaActual(fila);
    }
}

// The lines and the totals as stored now: another copy of the program may have changed them while
// a dialog of this screen was open.
bool FrmPNILI6::Cargar()
{
    // The lines and the totals beside them as the file stood at one moment.
    db::OneRead leyendo(m_estado.Base_ZJ());
    Carga_Grid();
    const bool leidos = m_grid->leida() && m_insercion.Leer_Totales();
    Mostrar_Totales(leidos);
    Estado_Botones();
    return leidos;
}

void FrmPNILI6::Mostrar_Totales(bool leidos)
{
    const T_clsIL &p = m_mostrado = m_estado.gtProyecto;
    m_gastos->setText(Cajas::Texto_Importe(p.QXZJ_IMPPRE, true));
    m_ingresos->setText(leidos ? Cajas::Texto_Importe(p.QXZJ_INGENT, true) : QString());
    m_total->setText(leidos ? Cajas::Texto_Importe(p.QXZJ_TOTAL, true) : QString());
    Total();
}

void FrmPNILI6::Carga_Grid()
{
    m_grid->setBaseDatos(m_estado.Base_ZJ());
    // Each line's identity too (kept hidden by the list): a delete or an open goes only while the
    // line is the row listed.
    m_grid->setOrigen(QStringLiteral("SELECT QXZJ_ENTIDAD, QXZJ_IMPORTE, QXZJ_IDING, %1 FROM DBQXILIN WHERE QXZJ_NIF = ?"
                                     " AND QXZJ_DISCRIMI = ? AND QXZJ_SUBTIPO = ? AND QXZJ_IDPRO = ?"
                                     " ORDER BY QXZJ_ENTIDAD")
                          .arg(db::identityColumn(QStringLiteral("DBQXILIN"))),
                      {m_estado.Nif(), m_estado.Discrimi(), m_estado.SubIL(), m_estado.Con_Sus_Filas().QXZJ_IDPRO});
    m_grid->Reenlazar();
    if (!m_grid->leida())
        return;
    m_grid->setTitulo(1, Carga_Texto(228));
    m_grid->setTitulo(2, Carga_Texto(138));
    m_grid->setFormato(2, GridEX::Formato::Importe);
    m_grid->setColumnaVisible(3, false);
    Columnas::Repartir(m_grid, {9000, 1540});
}

void FrmPNILI6::Estado_Boton(int indice, bool habilitado)
{
    static const char *const imagenes[3][2] = {{"BORRAR", "BORRARDES"}, {"MODIFICAR", "MODIFDES"}, {"NUEVO", "NUEVODES"}};
    boton(indice)->setEnabled(habilitado);
    if (indice >= 3 && indice <= 5)
        boton(indice)->setIcon(Iconos::Icono(QString::fromLatin1(imagenes[indice - 3][habilitado ? 0 : 1])));
}

// Nothing is added to incomes that could not be read, and the project is not validated from them.
void FrmPNILI6::Estado_Botones()
{
    const bool filas = m_grid->filas() > 0;
    Estado_Boton(3, filas);
    Estado_Boton(4, filas);
    Estado_Boton(5, m_grid->leida());
    Estado_Boton(0, m_grid->leida());
}

// The net eligible expense with the own income as typed; none beside incomes that could not be
// read.
void FrmPNILI6::Total()
{
    if (m_ingresos->text().isEmpty() || !Numeros::Es_Numerico(m_propios->text()))
        return;
    T_clsIL p = m_mostrado;
    p.QXZJ_INGPRO = Cajas::Valor_Importe(m_propios);
    ClsIL::Completa_Totales(p);
    m_total->setText(Cajas::Texto_Importe(p.QXZJ_TOTAL, true));
}

// The own income, the one amount typed here; the totals are what the stored lines give.
void FrmPNILI6::Recoge_Datos()
{
    T_clsIL &p = m_estado.gtProyecto;
    // An own income that is no number keeps the value last taken.
    if (Numeros::Es_Numerico(m_propios->text()))
        p.QXZJ_INGPRO = Cajas::Valor_Importe(m_propios);
    ClsIL::Completa_Totales(p);
}

void FrmPNILI6::Boton_Click(int indice)
{
    RelojArena reloj;
    switch (indice) {
    case 0:
        Validar();
        break;
    case 1:
        Recoge_Datos();
        m_insercion.Salir_Si_Acepta(this, 191);
        break;
    case 2:
        Recoge_Datos();
        m_insercion.Ir(QStringLiteral("FrmPNILI5"), QStringLiteral("Boton(3)"), this);
        break;
    default:
        break;
    }
}

// The end of the application: the project's rules with the user, then the project stored
// (validated or not, new with its statistics rows) and the project left. A project another copy
// deleted meanwhile (perhaps storing its own under the number) is told once, nothing is stored,
// and the screen keeps what it shows and what was typed: nothing of the other copy's is read.
void FrmPNILI6::Validar()
{
    if (!m_grid->leida())
        return;
    Recoge_Datos();
    // The rules judge the lines and totals as stored now, as the store will write them, and the
    // user sees them so.
    if (!m_insercion.Registro_Guardado() || !Cargar())
        return;
    bool validado = m_estado.gtProyecto.QXZJ_VALIDADO;
    const bool guardar = Validacion::Preguntar(m_estado, m_insercion, this,
                                               ModFunci::Fallos_ProyectoI(m_estado.gtProyecto, ModFunci::Alcance::Todo,
                                                                         m_insercion.Codigos()),
                                               validado, [this] { NoValidado::Proyecto(this, m_estado); });
    m_estado.gtProyecto.QXZJ_VALIDADO = validado;
    if (!guardar)
        return;
    T_clsIL p = m_estado.gtProyecto;
    // Rows another copy changed while the questions were asked are judged again as stored.
    const zj::Juicio<T_clsIL> juicio = [validado, reglas = m_insercion.Juicio()](const T_clsIL &q) {
        return validado ? reglas(q) : std::optional(false);
    };
    if (!m_insercion.Grabar_Detalle(this, [&](ClsIL &t) { return m_insercion.Grabar_Proyecto(t, p, juicio); }))
        return;
    m_insercion.Proyecto_Grabado(p);
    m_insercion.Salir();
}

// The line goes; the incomes' sum is worked out again from what is stored and written into the
// stored project row, with a net total and a validated flag judged on that row's own parts, in the
// same transaction: an own income typed and not stored yet takes no part in what is stored, so the
// stored total always equals its stored parts. The screen's total counts the own income typed.
// Only while the line is the row listed and the project the one the screens opened: a line another
// copy deleted (perhaps storing another under its number) is told, nothing is deleted and the list
// is read again; a project another copy deleted (and perhaps stored anew under its number, with
// lines of its own) is told, nothing is deleted, and the screens go back to the project list.
void FrmPNILI6::Borrar()
{
    const int fila = m_grid->filaActual();
    if (m_grid->filas() == 0 || fila == 0)
        return;
    if (!Avisos::Pregunta(m_estado, this, 276, 143, 3))
        return;
    const QString base = m_estado.Base_ZJ();
    T_clsIL &p = m_estado.gtProyecto;
    const T_clsIngreso listado{.QXZJ_NIF = m_estado.Nif(), .QXZJ_DISCRIMI = m_estado.Discrimi(),
                               .QXZJ_SUBTIPO = m_estado.SubIL(), .QXZJ_IDPRO = p.QXZJ_IDPRO,
                               .QXZJ_IDING = qint32(m_grid->valor(fila, 3).toLongLong()),
                               .Identidad = m_grid->identidad(fila)};
    T_clsIL guardado = p;
    AccionUsuario::Resultado resultado = AccionUsuario::Resultado::Hecho;
    if (m_insercion.Grabar_Detalle(this, [&](ClsIL &t) {
            return t.Borrar_Ingreso(base, listado.QXZJ_NIF, listado.QXZJ_DISCRIMI, listado.QXZJ_SUBTIPO,
                                    listado.QXZJ_IDPRO, listado.QXZJ_IDING, listado.Identidad, p)
                && m_insercion.Grabar_Totales(t, guardado);
        }, ClsIL::Fila(listado), &resultado, AccionUsuario::Aviso::Borrar)) {
        p.QXZJ_VALIDADO = guardado.QXZJ_VALIDADO;
    } else if (resultado == AccionUsuario::Resultado::Sin_Padre && !m_insercion.Sigue_O_Cierra(this)) {
        return;
    }
    Cargar();
}

void FrmPNILI6::Abrir_Ingreso(bool nuevo)
{
    if (!nuevo && (m_grid->filas() == 0 || m_grid->filaActual() == 0))
        return;
    Recoge_Datos();
    const QString base = m_estado.Base_ZJ();
    // Numbered and read under the key the project's rows go by: a project never stored has none,
    // and its first line is 1 whatever another copy stored under the number Nuevo gave it.
    const qint32 proyecto = m_estado.Con_Sus_Filas().QXZJ_IDPRO;
    ClsIL il;
    T_clsIngreso ingreso;
    if (nuevo) {
        m_estado.glUltimoIngreso = 0;
        const auto i = il.Inicializa_Ingreso(m_estado.Nif(), m_estado.Discrimi(), base, m_estado.SubIL(), proyecto);
        if (!i)
            return;
        ingreso = *i;
    } else {
        // As stored now: a line another copy of the program deleted meanwhile, perhaps storing
        // another under its number, is told and the list is read again.
        if (Abre_Fila({3}, [&] {
                ingreso = il.Recupera_Ingreso(base, m_estado.Nif(), m_estado.Discrimi(), m_estado.SubIL(), proyecto,
                                              qint32(m_grid->valor(3).toLongLong()));
                return !il.Lectura_Fallida();
            }) != AccionUsuario::Estado::Guardado)
            return;
        m_estado.glUltimoIngreso = ingreso.QXZJ_IDING;
    }
    m_insercion.Sustituir(this, new FrmPNILI61(m_estado, m_insercion, ingreso, nuevo));
}

} // namespace zj04
