/*
 * Builds the common parts of screens that edit an action's cost rows and carries their changes to
 * the database. A list and an edit panel take turns in a stack: Paneles builds both, Modo_Lista
 * switches them, and Aceptar_Panel reloads the list after a store. Row inserts, updates and
 * deletes pass through Grabar, which hands the write to Escribir_Detalle and reloads the list when
 * the row is found gone. Botones_Lista must run before Paneles, Pie_Lista or Pie_Edicion, since
 * they use the buttons it puts in m_boton.
 */
#include "apps/training/screens/EditorCoste.h"
#include "apps/training/screens/Transaccion.h"
#include "apps/training/shell/Consultas.h"
#include "apps/training/shell/MDISoKaw.h"
#include "apps/training/shell/ModVarCon.h"
#include "libs/common/ModUtil.h"
#include "libs/common/Numeros.h"
#include "platform/ui/BarraQK2.h"
#include "platform/ui/Campos.h"
#include "platform/ui/ComprobacionSalida.h"
#include "platform/ui/Foco.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/Ventanas.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace kw04 {

// Text that is no number and a real 0 look the same to the caller; where the difference matters,
// as in Caja_Numero, Leer_Numero is asked directly.
double Numero(const QString &texto)
{
    bool ok = false;
    const double v = Numeros::Leer_Numero(texto, &ok);
    return ok ? v : 0;
}

EditorCoste::EditorCoste(ModVarCon &estado, MDISoKaw &principal, const QString &nombre)
    : PantallaKW(estado, principal, nombre)
{
    m_desc = Cabecera();
    // Cancelar exists but is never offered: the editor is left only through Aceptar.
    Boton(0, 9002)->hide();
    m_aceptar = Boton(1, 9001);
}

void EditorCoste::Titulo(const QString &titulo)
{
    m_titulo->setTitulo(titulo);
    m_titulo->setSubtitulo(QStringLiteral("(") + Texto(401).toUpper() + QStringLiteral(")"));
}

QLineEdit *EditorCoste::Caja_Texto(const QString &nombre, int longitud)
{
    auto *c = new QLineEdit(this);
    c->setObjectName(nombre);
    Campos::Resaltar(c);
    Campos::Filtrar(c, Campos::Filtro::Mayusculas, longitud, true);
    Campos::Enter_Como_Tab(c);
    return c;
}

QLineEdit *EditorCoste::Caja_Numero(const QString &nombre, int longitud, int textoNoNumero, bool formatear,
                                    std::function<void()> despues, const QString &cero)
{
    // The limit holds for what is typed: the formatted amount the box shows may be longer.
    QLineEdit *c = Caja_Texto(nombre, 0);
    Limitar_Importe(c, longitud);
    c->setAlignment(Qt::AlignRight);
    Campos::Seleccionar_Al_Entrar(c, [c, formatear] {
        // A refused box taking the focus back shows the zero it was given.
        if (formatear && !ComprobacionSalida::ocupado())
            c->setText(Plano(c->text()));
    });
    // The check runs long after this call has returned, so it holds its settings by value.
    // Returning false refuses the exit and keeps the focus in the box.
    ComprobacionSalida::Instalar(c, [this, c, textoNoNumero, formatear, despues, cero] {
        bool ok = false;
        const double v = Numeros::Leer_Numero(c->text(), &ok);
        // Text such as abc fails to read and gives 6008; -5 reads well but is negative and gives
        // 6007. Either way the box takes `cero` and `despues` does not run.
        if (!ok || v < 0) {
            if (ok)
                Aviso(6007, 5094);
            else
                Aviso(6008, textoNoNumero);
            c->setText(cero);
            c->selectAll();
            return false;
        }
        // Formatted before `despues` runs, so whatever is worked out there finds the box in its
        // final form.
        if (formatear)
            c->setText(Importe(v));
        if (despues)
            despues();
        return true;
    });
    return c;
}

void EditorCoste::Disponer(const QList<QPair<QWidget *, int>> &partes)
{
    const Marco m = Disponer_Marco(QMargins(16, 4, 16, 0));
    m.cuerpo->addWidget(m_desc);
    for (const auto &[parte, estirar] : partes)
        m.cuerpo->addWidget(parte, estirar);
    m.pie->addWidget(m_aceptar);
}

void EditorCoste::Botones_Lista()
{
    m_boton[1] = m_aceptar;
    // Indexed by button number: the two leading zeros only fill places 0 and 1, which the loop
    // skips, so button 4 takes text 9009.
    const int textos[7] = {0, 0, 9001, 9002, 9009, 9005, 9010};
    for (int i = 2; i < 7; ++i)
        m_boton[i] = Boton(i, textos[i]);
}

QHBoxLayout *EditorCoste::Pie_Lista()
{
    auto *pie = new QHBoxLayout;
    for (int i : {4, 5, 6})
        pie->addWidget(m_boton[i]);
    return pie;
}

QHBoxLayout *EditorCoste::Pie_Edicion()
{
    auto *pie = new QHBoxLayout;
    pie->addStretch();
    pie->addWidget(m_boton[2]);
    pie->addWidget(m_boton[3]);
    return pie;
}

QGroupBox *EditorCoste::Paneles(GridEX *lista, QLineEdit *total,
                                 const std::function<void(QHBoxLayout *pie, QWidget *pagina)> &muestras)
{
    m_paneles = new QStackedWidget(this);
    auto *pagina = new QWidget(m_paneles);
    pagina->setObjectName(QStringLiteral("FrameGrid"));
    auto *caja = new QVBoxLayout(pagina);
    caja->addWidget(lista, 1);
    if (muestras) {
        auto *leyenda = new QHBoxLayout;
        muestras(leyenda, pagina);
        leyenda->addStretch();
        caja->addLayout(leyenda);
    }
    QHBoxLayout *pie = Pie_Lista();
    pie->addStretch();
    pie->addWidget(Etiqueta(0));
    pie->addWidget(total);
    pie->addWidget(new QLabel(QStringLiteral("€"), pagina));
    caja->addLayout(pie);
    auto *panel = new QGroupBox(m_paneles);
    panel->setObjectName(QStringLiteral("FrameAM"));
    // The order of adding fixes the indexes Modo_Lista relies on: 0 is the list's page, 1 the
    // panel.
    m_paneles->addWidget(pagina);
    m_paneles->addWidget(panel);
    connect(m_boton[3], &QPushButton::clicked, this, [this] { Modo_Lista(true); });
    Ventanas::Escape_Pulsa(panel, m_boton[3]);
    Panel(panel);
    m_lista = lista;
    return panel;
}

void EditorCoste::Panel(QWidget *panel)
{
    m_panel = panel;
    Panel_De_Fila(panel);
}

void EditorCoste::Modo_Lista(bool lista)
{
    QWidget *panel = m_paneles->widget(1);
    if (lista) {
        Panel_Dejado(panel);
        Foco::Dejar_Panel(panel);
    } else {
        // Noted before the page changes, because hiding the list's page takes the focus away from
        // the control the panel was opened from.
        Foco::Recordar_Origen(panel);
    }
    m_paneles->setCurrentIndex(lista ? 0 : 1);
    // While a row is being edited the form's own Aceptar is off, so the editor is not left through
    // it with the row half typed.
    m_boton[1]->setEnabled(lista);
    // The panel takes the focus in its first control (an editor may then give it elsewhere); the
    // list, back, on the button or list the panel was opened from.
    if (!lista || !Foco::Volver_Al_Origen(panel))
        Foco::Enfocar_Primero(m_paneles->currentWidget());
}

void EditorCoste::Aceptar_Panel(bool grabado)
{
    if (!grabado)
        return;
    Carga_Grid();
    if (m_lista)
        Volver_A_Fila(m_lista, m_columnaGrabada, m_filaGrabada);
    Modo_Lista(true);
}

void EditorCoste::Volver_A_Fila(GridEX *lista, const QString &columna, int numero)
{
    // A result of 0 means no such row, and the list then keeps the current row it has.
    if (const int fila = lista->buscarFila(lista->columnaDe(columna), numero))
        lista->setFilaActual(fila);
}

GridEX *EditorCoste::Lista(const QString &nombre)
{
    auto *g = new GridEX(this);
    g->setObjectName(nombre);
    g->setBaseDatos(m_estado.baseKW());
    return g;
}

void EditorCoste::Atar_Lectura(GridEX *lista, const std::function<void()> &cargar,
                               const QList<QWidget *> &escritura)
{
    // Read again only while the action is still the one opened, in one read with its check: the
    // rows under its number may be another action's.
    lista->setReleer([this, cargar] {
        RelojArena reloj;
        m_estado.gcRegistro.Lee_Junto(this, cargar);
    });
    connect(lista, &GridEX::lecturaCambiada, this, [escritura](bool leida) {
        for (QWidget *w : escritura)
            w->setEnabled(leida);
    });
}

bool EditorCoste::Grabar(const std::function<bool()> &escribir, const std::optional<db::Parent> &fila,
                         bool desdePanel, AccionUsuario::Resultado *resultado, AccionUsuario::Aviso aviso)
{
    RelojArena reloj;
    QWidget *propietario = desdePanel && m_panel ? m_panel : this;
    // Kept apart from `resultado` because the caller may pass none, while the test after the write
    // still needs the outcome.
    AccionUsuario::Resultado r = AccionUsuario::Resultado::Fallo;
    const bool hecho = Escribir_Detalle(propietario, m_estado, escribir, fila, aviso, &r);
    if (resultado)
        *resultado = r;
    // A row another program deleted meanwhile (told): the list and its total as stored, unless its
    // action is the one gone.
    if (!hecho && fila && r == AccionUsuario::Resultado::Sin_Padre && !m_estado.gcRegistro.Borrado())
        Carga_Grid();
    return hecho;
}

// Needs a current row: Borrar_Fila turns away row 0 before it calls this.
db::Parent EditorCoste::Fila_Leida(const FilasDetalle &d, GridEX *lista, int columna) const
{
    const int fila = lista->filaActual();
    return {d.tabla, Clave(d, lista->valor(fila, columna).toInt()), lista->identidad(fila)};
}

bool EditorCoste::Abrir_Fila(GridEX *lista, int columna)
{
    RelojArena reloj;
    return m_estado.gcRegistro.Abre_Fila(this, *lista, {columna}, [this] { Carga_Grid(); })
        == AccionUsuario::Estado::Guardado;
}

db::Columns EditorCoste::De_La_Accion(const FilasDetalle &d) const
{
    // With the prefix QXLO the names are QXLONIF, QXLODISCRIMI and QXLONRO; the values follow in
    // the same order, since the two lists are paired by position.
    return {{d.prefijo + QStringLiteral("NIF"), d.prefijo + QStringLiteral("DISCRIMI"), d.prefijo + QStringLiteral("NRO")},
            {m_estado.nif(), m_estado.discrimi(), m_estado.gtAccion.QXACNRO}};
}

db::Columns EditorCoste::Clave(const FilasDetalle &d, int numero) const
{
    db::Columns clave = De_La_Accion(d);
    // The row's number goes last and must stay there: Grabar_Fila takes it back with
    // values.last().
    clave.names << d.numero;
    clave.values << numero;
    return clave;
}

// A new row's number is taken in the same transaction that adds it.
bool EditorCoste::Grabar_Fila(const FilasDetalle &d, const db::Columns &datos, const std::optional<db::Parent> &fila)
{
    // The row's number is the last column of its key.
    qint32 grabada = fila ? fila->key.values.last().toInt() : 0;
    // `grabada` is captured by reference: for a new row nextNumber fills it inside the write, and
    // it is read again after Grabar returns.
    const bool grabado = Grabar(
        [&] {
            return Consultas::Con_Conexion(m_estado.baseKW(), [&](db::Connection &c, db::Error &e) {
                if (fila)
                    return db::writeRow(c, d.tabla, datos, fila->key, db::WriteMode::Update, nullptr, &e);
                if (!db::nextNumber(c, d.tabla, d.numero, De_La_Accion(d), grabada, &e))
                    return false;
                const T_clsKW &a = m_estado.gtAccion;
                db::Columns nueva;
                for (const char *columna : {"NIF", "DISCRIMI", "SERV", "TIPO", "SUBTIPO", "ANIO", "NUMEXP", "NRO"})
                    nueva.names << d.prefijo + QLatin1String(columna);
                nueva.names << d.numero;
                // Nine values for nine names, in the same order: the eight codes of the loop, then
                // the row's number. A column added to one list must be added to the other at the
                // same place.
                nueva.values = {a.QXACNIF,  a.QXACDISCRIMI, a.QXACSERV, a.QXACTIPO, a.QXACSUBTIPO,
                                a.QXACANIO, a.QXACNUMEXP,   a.QXACNRO,  grabada};
                nueva.names += datos.names;
                nueva.values += datos.values;
                return db::writeRow(c, d.tabla, nueva, {}, db::WriteMode::Insert, nullptr, &e);
            });
        },
        fila, true);
    // Set only after a successful store, so a failed one leaves the row that Aceptar_Panel looks
    // for as it was.
    if (grabado) {
        m_columnaGrabada = d.numero;
        m_filaGrabada = grabada;
    }
    return grabado;
}

bool EditorCoste::Borrar_Fila(const FilasDetalle &d, GridEX *lista, int columna, int texto)
{
    if (lista->filaActual() == 0 || !Confirma_Borrado(texto))
        return false;
    // Taken before the write, because Grabar may reload the list and the current row could then be
    // another.
    const db::Parent fila = Fila_Leida(d, lista, columna);
    AccionUsuario::Resultado resultado = AccionUsuario::Resultado::Fallo;
    Grabar(
        [&] {
            return Consultas::Con_Conexion(m_estado.baseKW(), [&](db::Connection &c, db::Error &e) {
                return db::deleteRows(c, d.tabla, fila.key, nullptr, &e);
            });
        },
        fila, false, &resultado, AccionUsuario::Aviso::Borrar);
    // A write that fails for another reason still gives true; at this point only a row or action
    // found gone gives false.
    return resultado != AccionUsuario::Resultado::Sin_Padre;
}

void EditorCoste::Volver(double &campo, const QString &total)
{
    RelojArena reloj;
    // The line is stored as the rows give it now, which another program may have changed since the
    // list was read; a store that failed (told) leaves the line unknown, and the editor is left all
    // the same.
    AccionUsuario::Resultado resultado = AccionUsuario::Resultado::Fallo;
    // An empty total skips the store, and `resultado` keeps its initial Fallo, so the line is
    // marked as unknown below.
    if (total.isEmpty() || !Graba_Costes(this, m_estado, &resultado)) {
        if (resultado == AccionUsuario::Resultado::Sin_Padre)
            return; // the action list shows
        // The field's address is what marks the line, so `campo` must refer to the budget's own
        // variable, not to a copy.
        m_estado.costesSinLeer.insert(&campo);
    }
    Pasar_A(QStringLiteral("FrmPN7"));
}

bool EditorCoste::Confirma_Borrado(int texto)
{
    return Pregunta(9010, Texto(texto));
}

std::optional<double> EditorCoste::Suma(const QString &sql, const QVariantList &parametros)
{
    bool ok = false;
    const QVariantList fila = Consultas::Fila(m_estado.baseKW(), sql, parametros, &ok);
    if (!ok)
        return std::nullopt;
    // A SUM over no rows gives null and an empty result gives an invalid value; both convert to 0.
    // A failed query has already left with nullopt, so it is not mistaken for a zero total.
    return fila.value(0).toDouble();
}

QString EditorCoste::Total(const std::optional<double> &total)
{
    // A zero total gives a formatted amount, while a missing one gives the empty text that Volver
    // takes as rows not read.
    return total ? Importe(*total) : QString();
}

} // namespace kw04
