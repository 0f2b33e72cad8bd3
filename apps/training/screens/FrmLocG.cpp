/*
 * Builds and runs the editor of the action's premises: a list of the stored rows with their total,
 * and a panel where one row is typed. The constructor makes the widgets, then reads the list. New
 * and modify fill the panel and set m_nuevo, which decides later whether accepting stores a new
 * row or rewrites the one kept in m_local. Two switches, owned or rented and exempt or licensed,
 * decide which boxes are open, which must be filled and which checks run. The total comes from a
 * sum over the table, and leaving the screen hands it over as shown.
 */
#include "apps/training/screens/FrmLocG.h"
#include "apps/shared/Multilinea.h"
#include "apps/training/shell/Consultas.h"
#include "apps/training/shell/MDISoKaw.h"
#include "libs/common/Fechas.h"
#include "libs/common/Numeros.h"
#include "platform/db/OneRead.h"
#include "platform/db/RowIdentity.h"
#include "platform/ui/BarraQK2.h"
#include "platform/ui/Campos.h"
#include "platform/ui/ComprobacionSalida.h"
#include "platform/ui/Foco.h"
#include "platform/ui/GridEX.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QRadioButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace kw04 {

namespace {

// Box numbers, the n of Dato(n). Boxes 4, 5 and 6 go by their bare numbers in the code below, and
// loops from kExpediente to 6 rely on the licence boxes being consecutive.
constexpr int kExpediente = 2, kConcesion = 3, kDireccion = 7, kAdquisicion = 8, kSuperficie = 9, kDestinada = 10,
              kValor = 11, kAmortizacion = 12, kImputado = 13, kRazonSocial = 14, kNifAlquiler = 15;
// The ids of the two radio buttons in m_tipo, not what the table stores: the row keeps "P" for
// owned and "A" for rented.
constexpr int kPropio = 0, kAlquiler = 1;
// Columns of the list (the table's own order, then the row's identity).
constexpr int kColLocal = 9, kColExento = 10, kColTipo = 17, kColDireccion = 18, kColImputado = 20;

// The action's premises, numbered in QXLOLOC.
const FilasDetalle kLocales{QStringLiteral("DBQXKWLO"), QStringLiteral("QXLO"), QStringLiteral("QXLOLOC")};

// Used twice, for the list's rows and for the samples under it, so both change together: green for
// type "P", cyan for type "A".
const QColor kVerdeClaro(0xC0, 0xFF, 0xC0);
const QColor kCianClaro(0xC0, 0xFF, 0xFF);

// The caption of each box: Etiqueta(n).
int Etiqueta_De(int dato)
{
    // The step grows because two captions belong to no box: 10 stands between boxes 6 and 7, and
    // 18 between boxes 13 and 14. So box 6 has caption 9, box 7 has 11, box 13 has 17 and box 14
    // has 19.
    if (dato <= 6)
        return dato + 3;
    if (dato <= 13)
        return dato + 4;
    return dato + 5;
}

// A date typed as its eight digits takes its slashes, as in the date boxes of the action pages.
QString Con_Barras(const QString &texto)
{
    // Only eight digits, with blanks allowed around them, match: "01022024" becomes "01/02/2024".
    // Any other text comes back unchanged, and whether the date exists is checked only when the
    // row is stored.
    static const QRegularExpression cifras(QStringLiteral("\\A\\s*(\\d{2})(\\d{2})(\\d{4})\\s*\\z"));
    const QRegularExpressionMatch m = cifras.match(texto);
    return m.hasMatch() ? QStringLiteral("%1/%2/%3").arg(m.captured(1), m.captured(2), m.captured(3)) : texto;
}

// A stored value as its box shows it: an amount or surface formatted with every cent.
QString Texto_Guardado(const QVariant &v)
{
    // A null shows as an empty box. The formatting hangs on the value's type, so a number that
    // doesn't arrive as a double shows as its plain text.
    if (v.isNull())
        return QString();
    if (v.typeId() == QMetaType::Double)
        return Numeros::Formato_Importe(v.toDouble());
    return v.toString();
}

} // namespace

FrmLocG::FrmLocG(ModVarCon &estado, MDISoKaw &principal) : EditorCoste(estado, principal, QStringLiteral("FrmLocG"))
{
    m_grid = Lista(QStringLiteral("GridLoc"));
    m_dato[0] = Caja_Total(QStringLiteral("Dato(0)"));
    m_razones = Multilinea::Crear(this, QStringLiteral("Dato(1)"), 255);
    m_razones->setFixedHeight(36);
    // Greatest length of each text box, by box number. The zeros are places not read here: 0 and 1
    // are made above, and 9 to 13 are number boxes.
    const int longitud[16] = {0, 0, 10, 10, 50, 50, 50, 255, 10, 0, 0, 0, 0, 0, 150, 9};
    for (int i = 2; i <= 15; ++i) {
        if (i >= kSuperficie && i <= kImputado)
            m_dato[i] = Caja_Numero(QStringLiteral("Dato(%1)").arg(i), 10, 5030, true);
        else
            m_dato[i] = Caja_Texto(QStringLiteral("Dato(%1)").arg(i), longitud[i]);
    }
    // The dates are typed over whole: their text is selected as they are entered.
    for (int i : {kConcesion, kAdquisicion}) {
        QLineEdit *c = m_dato[i];
        Campos::Seleccionar_Al_Entrar(c);
        // The check only rewrites the text and answers true, so a wrong date doesn't hold the user
        // in the box.
        ComprobacionSalida::Instalar(c, [c] {
            c->setText(Con_Barras(c->text()));
            return true;
        });
    }
    m_tipo = new QButtonGroup(this);
    m_exento = new QCheckBox(this);
    m_exento->setObjectName(QStringLiteral("ChkExen"));
    Botones_Lista();

    // Below the list, the colours of its rows with their captions.
    QGroupBox *editor = Paneles(m_grid, m_dato[0], [this](QHBoxLayout *pie, QWidget *pagina) {
        const QColor muestras[2] = {kVerdeClaro, kCianClaro};
        for (int i = 0; i < 2; ++i) {
            auto *muestra = new QLabel(pagina);
            muestra->setFixedSize(16, 16);
            muestra->setStyleSheet(
                QStringLiteral("background-color: %1; border: 1px solid gray;").arg(muestras[i].name()));
            pie->addWidget(muestra);
            pie->addWidget(Etiqueta(i + 1));
        }
    });
    // Two fields a row, each caption beside its box and the unit after it, so the whole panel
    // stands inside the window at its fixed size.
    auto *g = new QGridLayout(editor);
    g->setContentsMargins(8, 6, 8, 6);
    g->setVerticalSpacing(3);
    g->setHorizontalSpacing(6);
    int fila = 0;
    auto todo = [&](QWidget *w, int desde = 0) { g->addWidget(w, fila++, desde, 1, 7 - desde); };
    auto unidad = [&](int n, const QString &texto, int columna) {
        auto *l = new QLabel(texto, editor);
        l->setObjectName(QStringLiteral("Label2(%1)").arg(n));
        g->addWidget(l, fila, columna);
    };
    // A half takes four columns: the caption at 0 or 4, the box at 1 or 5 and the unit, if any, at
    // 2 or 6. Column 3 is the gap that stretches.
    auto campo = [&](int dato, int mitad, int unidadN = -1, const QString &unidadTexto = {}) {
        const int c = mitad * 4;
        g->addWidget(Etiqueta(Etiqueta_De(dato)), fila, c);
        g->addWidget(m_dato[dato], fila, c + 1);
        if (unidadN >= 0)
            unidad(unidadN, unidadTexto, c + 2);
    };
    g->addWidget(Etiqueta(3), fila, 0);
    auto *tipos = new QHBoxLayout;
    for (int i : {kPropio, kAlquiler}) {
        auto *b = new QRadioButton(editor);
        b->setObjectName(QStringLiteral("TIPLOC(%1)").arg(i));
        m_tipo->addButton(b, i);
        tipos->addWidget(b);
    }
    tipos->addStretch();
    g->addLayout(tipos, fila++, 1, 1, 6);
    todo(Etiqueta(4));
    todo(m_exento);
    todo(m_razones);
    campo(kExpediente, 0);
    campo(kConcesion, 1);
    ++fila;
    campo(4, 0);
    campo(5, 1);
    ++fila;
    campo(6, 0);
    ++fila;
    todo(Etiqueta(10));
    g->addWidget(Etiqueta(Etiqueta_De(kDireccion)), fila, 0);
    g->addWidget(m_dato[kDireccion], fila++, 1, 1, 6);
    campo(kAdquisicion, 0);
    campo(kSuperficie, 1, 0, QStringLiteral("m²"));
    ++fila;
    campo(kDestinada, 0, 1, QStringLiteral("m²"));
    campo(kValor, 1, 2, QStringLiteral("€"));
    ++fila;
    campo(kAmortizacion, 0, 3, QStringLiteral("€"));
    campo(kImputado, 1, 4, QStringLiteral("€"));
    ++fila;
    todo(Etiqueta(18));
    campo(kRazonSocial, 0);
    // Placed again over columns 1 to 3, since a name of up to 150 characters needs more than the
    // single column `campo` gives.
    g->addWidget(m_dato[kRazonSocial], fila, 1, 1, 3);
    campo(kNifAlquiler, 1);
    ++fila;
    // The address and the name are left out on purpose: they span several columns and take the
    // width these give them.
    for (int i : {kExpediente, kConcesion, 4, 5, 6, kAdquisicion, kSuperficie, kDestinada, kValor, kAmortizacion,
                  kImputado, kNifAlquiler})
        m_dato[i]->setFixedWidth(i >= 4 && i <= 6 ? 140 : 110);
    for (int c : {0, 4})
        g->setColumnMinimumWidth(c, 175);
    for (int c : {2, 6})
        g->setColumnMinimumWidth(c, 22);
    g->setColumnStretch(3, 1);
    g->setRowStretch(fila++, 1);
    g->addLayout(Pie_Edicion(), fila, 0, 1, 7);

    Disponer({{m_paneles, 1}});
    // The panel's order as it reads: the type, the exemption and its reasons, then the boxes.
    QList<QWidget *> orden{m_tipo->button(kPropio), m_tipo->button(kAlquiler), m_exento, m_razones};
    for (int i = kExpediente; i <= kNifAlquiler; ++i)
        orden << m_dato[i];
    Foco::Orden(orden);

    connect(m_boton[1], &QPushButton::clicked, this,
            [this] { Volver(m_estado.gtAccion.QXACCLOC, m_dato[0]->text()); });
    // Graba_Local runs first, and the panel is handed its result: false when a check refused the
    // row.
    connect(m_boton[2], &QPushButton::clicked, this, [this] { Aceptar_Panel(Graba_Local()); });
    connect(m_boton[4], &QPushButton::clicked, this, &FrmLocG::Nuevo);
    connect(m_boton[5], &QPushButton::clicked, this, &FrmLocG::Modificar);
    connect(m_boton[6], &QPushButton::clicked, this, &FrmLocG::Borrar);
    Atar_Lectura(m_grid, [this] { Carga_Grid(); }, {m_boton[4], m_boton[5], m_boton[6]});
    // Both signals come only from the user's click, not from setChecked. Code that sets the
    // buttons itself must call Habilita_Tipo and Habilita_Exencion afterwards, as Nuevo and
    // Modificar do.
    connect(m_tipo, &QButtonGroup::idClicked, this, &FrmLocG::Habilita_Tipo);
    connect(m_exento, &QCheckBox::clicked, this, &FrmLocG::Habilita_Exencion);

    Carga_Grid();
    Inicializa_Pantalla();
}

void FrmLocG::Inicializa_Pantalla()
{
    Titulo(Texto(551));
    // Pairs of caption number and text number. Every caption listed must already have been made
    // under its name, because the label found is used at once.
    const int etiquetas[][2] = {{0, 513},  {1, 552},  {2, 560},  {3, 561},  {4, 562},  {5, 567},  {6, 568},
                                {7, 569},  {8, 570},  {9, 571},  {10, 572}, {11, 553}, {12, 554}, {13, 555},
                                {14, 558}, {15, 556}, {16, 557}, {17, 559}, {18, 564}, {19, 565}, {20, 566}};
    for (const auto &e : etiquetas)
        findChild<QLabel *>(QStringLiteral("Etiqueta(%1)").arg(e[0]))->setText(Texto(e[1]));
    m_tipo->button(kPropio)->setText(Texto(552));
    m_tipo->button(kAlquiler)->setText(Texto(560));
    m_exento->setText(Texto(563));
}

void FrmLocG::Carga_Grid()
{
    // The list and its total as the file stood at one moment: no store of another program between.
    const db::OneRead leer(m_estado.baseKW());
    const T_clsKW &a = m_estado.gtAccion;
    // With SELECT * the column numbers used in this file follow the table's own order, and the
    // identity comes after them all. The descending type puts the owned rows ("P") before the
    // rented ones ("A").
    m_grid->setOrigen(QStringLiteral("SELECT *, %1 FROM DBQXKWLO WHERE QXLONIF = ? AND QXLODISCRIMI = ? AND QXLONRO = ?"
                                     " ORDER BY QXLOTIPLOC DESC, QXLODIRLOC")
                          .arg(db::identityColumn(kLocales.tabla)),
                      {a.QXACNIF, a.QXACDISCRIMI, a.QXACNRO});
    // A list that could not be read has no columns to set and no total to show.
    if (!m_grid->Reenlazar()) {
        m_dato[0]->clear();
        return;
    }
    // The other columns are hidden, not dropped: Modificar reads its values from them.
    for (int c = 1; c <= m_grid->columnas(); ++c)
        m_grid->setColumnaVisible(c, c == kColDireccion || c == kColImputado);
    m_grid->setTitulo(kColDireccion, Texto(553));
    m_grid->setTitulo(kColImputado, Texto(559));
    // The amount as wide as its title, the address the rest of the list.
    m_grid->setFormato(kColImputado, GridEX::Formato::Importe);
    m_grid->ajustarAlContenido(kColImputado);
    // The header counts its sections from 0 while the list counts columns from 1, hence the
    // subtraction.
    m_grid->header()->setSectionResizeMode(kColDireccion - 1, QHeaderView::Stretch);
    // This runs again after a delete, so the old colour conditions go first or they would pile up.
    m_grid->limpiarCondiciones();
    m_grid->anadirCondicion(kColTipo, QStringLiteral("P"), kVerdeClaro);
    m_grid->anadirCondicion(kColTipo, QStringLiteral("A"), kCianClaro);
    // A current row of 0 means none. Taking the first one gives Modificar a row to work on.
    if (m_grid->filas() > 0 && m_grid->filaActual() == 0)
        m_grid->primeraFila();
    // Asked for while `leer` is still alive, so that the sum matches the rows just read.
    m_dato[0]->setText(Total(Calcula_Total()));
}

std::optional<double> FrmLocG::Calcula_Total()
{
    return Suma(QStringLiteral("SELECT SUM(QXLOAMIMP) FROM DBQXKWLO WHERE QXLONIF = ? AND QXLODISCRIMI = ?"
                               " AND QXLONRO = ?"),
                {m_estado.nif(), m_estado.discrimi(), m_estado.gtAccion.QXACNRO});
}

bool FrmLocG::Propio() const
{
    // With no button checked the id is -1, which counts as owned.
    return m_tipo->checkedId() != kAlquiler;
}

void FrmLocG::Habilita(int dato, bool habilitado, bool vaciar)
{
    // The reasons are a box of another class and m_dato[1] stays null, so number 1 has to be told
    // apart before m_dato is touched.
    QWidget *caja = dato == 1 ? static_cast<QWidget *>(m_razones) : m_dato[dato];
    // `vaciar` matters only when a box closes; opening one never empties it.
    if (vaciar && !habilitado) {
        if (dato == 1)
            m_razones->clear();
        else
            m_dato[dato]->clear();
    }
    caja->setEnabled(habilitado);
    caja->setStyleSheet(habilitado ? QString() : QStringLiteral("background-color: rgb(192, 192, 192);"));
    if (dato >= 2)
        if (auto *l = findChild<QLabel *>(QStringLiteral("Etiqueta(%1)").arg(Etiqueta_De(dato))))
            l->setEnabled(habilitado);
}

// Closes and empties the boxes of the other kind, so what was typed there is lost on a change of
// type. The address, the surface used and the imputed amount serve both kinds and aren't touched.
// Units 0, 2 and 3 follow the owned boxes, and caption 18 heads the rental ones.
void FrmLocG::Habilita_Tipo()
{
    const bool propio = Propio();
    for (int i : {kAdquisicion, kSuperficie, kValor, kAmortizacion})
        Habilita(i, propio, true);
    for (int i : {kRazonSocial, kNifAlquiler})
        Habilita(i, !propio, true);
    for (int u : {0, 2, 3})
        findChild<QLabel *>(QStringLiteral("Label2(%1)").arg(u))->setEnabled(propio);
    findChild<QLabel *>(QStringLiteral("Etiqueta(18)"))->setEnabled(!propio);
}

// Exempt premises need the reasons; the licence fields keep their texts while closed.
void FrmLocG::Habilita_Exencion()
{
    // The two sides differ: closing the licence boxes keeps their texts, while closing the reasons
    // empties them.
    const bool exento = m_exento->isChecked();
    for (int i = kExpediente; i <= 6; ++i)
        Habilita(i, !exento, false);
    Habilita(1, exento, true);
}

void FrmLocG::Nuevo()
{
    Modo_Lista(false);
    m_razones->clear();
    for (int i = 2; i <= 15; ++i)
        m_dato[i]->clear();
    // A new row starts as owned and exempt. The buttons are set before the two Habilita calls,
    // which read them, and the focus comes last because a closed box can't take it.
    m_tipo->button(kPropio)->setChecked(true);
    m_exento->setChecked(true);
    Habilita_Tipo();
    Habilita_Exencion();
    m_nuevo = true;
    m_razones->setFocus();
}

void FrmLocG::Modificar()
{
    // Without a current row, or when Abrir_Fila answers false, the list stays in view and nothing
    // is loaded.
    if (m_grid->filaActual() == 0 || !Abrir_Fila(m_grid, kColLocal))
        return;
    Modo_Lista(false);
    auto col = [this](int c) { return Texto_Guardado(m_grid->valor(c)); };
    const bool propio = m_grid->valor(kColTipo).toString() == u"P";
    m_tipo->button(propio ? kPropio : kAlquiler)->setChecked(true);
    // Pairs of box and list column. For rented premises these boxes are left empty, as
    // Habilita_Tipo would leave them.
    const int propios[4][2] = {{kAdquisicion, 21}, {kSuperficie, 22}, {kValor, 23}, {kAmortizacion, 24}};
    for (const auto &p : propios)
        m_dato[p[0]]->setText(propio ? col(p[1]) : QString());
    // Replaces the text the loop has just put in this box: a date has to go through De_Base to be
    // shown.
    m_dato[kAdquisicion]->setText(propio ? Fechas::De_Base(m_grid->valor(21)) : QString());
    m_dato[kRazonSocial]->setText(propio ? QString() : col(25));
    m_dato[kNifAlquiler]->setText(propio ? QString() : col(26));
    const bool exento = m_grid->valor(kColExento).toInt() != 0;
    m_exento->setChecked(exento);
    Multilinea::Poner(m_razones, exento ? col(16) : QString());
    // Boxes 2 to 6 match columns 11 to 15, hence the 9. The licence date, box 3, is column 12 and
    // is written again below as a date.
    for (int i = kExpediente; i <= 6; ++i)
        m_dato[i]->setText(exento ? QString() : col(i + 9));
    if (!exento)
        m_dato[kConcesion]->setText(Fechas::De_Base(m_grid->valor(12)));
    m_dato[kDireccion]->setText(col(18));
    m_dato[kDestinada]->setText(col(19));
    m_dato[kImputado]->setText(col(20));
    // A stored text longer than its box shows from its beginning.
    for (int i = 2; i <= 15; ++i)
        m_dato[i]->setCursorPosition(0);
    Habilita_Tipo();
    Habilita_Exencion();
    // Kept from the row as the list read it, so Graba_Local can point at that same row when it
    // stores.
    m_local = Fila_Leida(kLocales, m_grid, kColLocal);
    m_nuevo = false;
}

void FrmLocG::Borrar()
{
    if (Borrar_Fila(kLocales, m_grid, kColLocal, 5201))
        Carga_Grid();
}

bool FrmLocG::Valida_Pantalla()
{
    // Tells the problem, puts the focus on the box and answers false, so checking stops at the
    // first failure and the user gets one message at a time.
    auto falla = [this](int dato, int titulo, int texto) {
        Aviso(titulo, texto);
        if (dato == 1)
            m_razones->setFocus();
        else
            m_dato[dato]->setFocus();
        return false;
    };
    auto vacio = [this](int dato) {
        return (dato == 1 ? Multilinea::Texto(m_razones) : m_dato[dato]->text()).trimmed().isEmpty();
    };
    // Exempt premises need only the reasons; the others need all five licence boxes and a valid
    // licence date.
    if (m_exento->isChecked()) {
        if (vacio(1))
            return falla(1, 6001, 5200);
    } else {
        for (int i = kExpediente; i <= 6; ++i)
            if (vacio(i))
                return falla(i, 6001, 5200);
        if (!Fechas::Valida(m_dato[kConcesion]->text()))
            return falla(kConcesion, 6001, 5080);
    }
    const bool propio = Propio();
    // Each list leaves out the boxes Habilita_Tipo closes for that kind. Requiring one of them
    // would ask for something that can't be typed.
    const QList<int> obligatorios = propio ? QList<int>{7, 8, 9, 10, 11, 12, 13} : QList<int>{7, 10, 13, 14, 15};
    for (int i : obligatorios)
        if (vacio(i))
            return falla(i, 6001, 5200);
    if (propio && !Fechas::Valida(m_dato[kAdquisicion]->text()))
        return falla(kAdquisicion, 6001, 5080);
    // Applies to both kinds. The imputed amount, by contrast, only has to be filled in, so a 0
    // passes.
    if (Numero(m_dato[kDestinada]->text()) <= 0)
        return falla(kDestinada, 6001, 5070);
    // Rented premises have no total surface, value or depreciation to compare with.
    if (!propio)
        return true;
    // Compared as whole hundredths, so that binary fractions can't upset an equality. With a value
    // of 1000.00 and a depreciation of 400.25, 59975 are left: an imputed 599.75 passes and 599.76
    // is refused.
    const qint64 total = Numeros::Centimos(Numero(m_dato[kSuperficie]->text()));
    const qint64 destinada = Numeros::Centimos(Numero(m_dato[kDestinada]->text()));
    const qint64 valor = Numeros::Centimos(Numero(m_dato[kValor]->text()));
    const qint64 amortizacion = Numeros::Centimos(Numero(m_dato[kAmortizacion]->text()));
    const qint64 imputado = Numeros::Centimos(Numero(m_dato[kImputado]->text()));
    if (total < destinada)
        return falla(kDestinada, 6001, 5204);
    if (valor < amortizacion)
        return falla(kAmortizacion, 6001, 5077);
    // The previous check guarantees that this difference isn't negative.
    if (valor - amortizacion < imputado)
        return falla(kImputado, 6001, 5078);
    return true;
}

// A new premises takes the next number of the action in the same transaction; a date left empty
// (or no date) leaves its column as it was.
bool FrmLocG::Graba_Local()
{
    if (!Valida_Pantalla())
        return false;
    db::Columns datos;
    // Adds name and value together, which keeps the two lists in step.
    auto poner = [&datos](const char *columna, const QVariant &valor) {
        datos.names << QLatin1String(columna);
        datos.values << valor;
    };
    auto fecha = [&](const char *columna, int dato) {
        const QVariant valor = Fechas::A_Base(m_dato[dato]->text());
        if (m_nuevo || !valor.isNull())
            poner(columna, valor);
    };
    auto numero = [this](int dato) { return Numero(m_dato[dato]->text()); };
    poner("QXLOTIPLOC", Propio() ? QStringLiteral("P") : QStringLiteral("A"));
    poner("QXLOLIEXEN", m_exento->isChecked() ? 1 : 0);
    poner("QXLORAZEX", Multilinea::Texto(m_razones));
    poner("QXLOLINEXP", m_dato[kExpediente]->text());
    fecha("QXLOFECON", kConcesion);
    // The place, purpose and address texts are stored in capitals; the licence number, the reasons
    // and the renter's boxes keep the case they were typed in.
    poner("QXLOAYUNT", m_dato[4]->text().toUpper());
    poner("QXLOAREA", m_dato[5]->text().toUpper());
    poner("QXLODEST", m_dato[6]->text().toUpper());
    poner("QXLODIRLOC", m_dato[kDireccion]->text().toUpper());
    fecha("QXLOFEADQP", kAdquisicion);
    poner("QXLOSUPT", numero(kSuperficie));
    poner("QXLOSUPAC", numero(kDestinada));
    poner("QXLOVALP", numero(kValor));
    poner("QXLOAMAC", numero(kAmortizacion));
    poner("QXLOAMIMP", numero(kImputado));
    poner("QXLORAZNOM", m_dato[kRazonSocial]->text());
    poner("QXLONIFALQ", m_dato[kNifAlquiler]->text());
    // No row given means a new one; otherwise the row kept by Modificar is rewritten.
    return Grabar_Fila(kLocales, datos, m_nuevo ? std::nullopt : std::optional(m_local));
}

} // namespace kw04
