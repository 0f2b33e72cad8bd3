/*
 * Edits the miscellaneous cost lines of the current action, one row of DBQXKWGV each, in a list
 * with its total and a panel for one line. The screen is either in the list or in the panel, and
 * Habilita_Lista and Habilita_Edicion switch the two sides in opposite directions. Nuevo and
 * Modificar open the panel and leave in m_nuevo, m_linea and m_fila what Graba_Gasto needs to
 * choose between an INSERT and an UPDATE. After a store, Aceptar_Edicion reads the list again,
 * returns to the stored line and closes the panel through Cancelar_Edicion.
 */
#include "apps/training/screens/FrmVario.h"
#include "platform/db/OneRead.h"
#include "platform/db/RowIdentity.h"
#include "platform/ui/BarraQK2.h"
#include "apps/training/screens/Transaccion.h"
#include "apps/training/shell/Consultas.h"
#include "apps/training/shell/MDISoKaw.h"
#include "libs/common/Numeros.h"
#include "platform/ui/CajaCifra.h"
#include "platform/ui/Foco.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/Ventanas.h"

#include <QGroupBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kw04 {

namespace {
// Positions in the grid, counted from 1, of the columns that SELECT * gives, so they depend on the
// table's column order: nine key and code columns ending in QXGVNGV, then the concept and the
// amount.
constexpr int kNumero = 9, kConcepto = 10, kImporte = 11;
// The action's miscellaneous costs, numbered in QXGVNGV.
const FilasDetalle kGastos{QStringLiteral("DBQXKWGV"), QStringLiteral("QXGV"), QStringLiteral("QXGVNGV")};
}

// The list, boxes and buttons are created first because the layouts and connections below use
// them. The last calls fill the list, set the captions and switch the panel off, so the screen
// starts in the list.
FrmVario::FrmVario(ModVarCon &estado, MDISoKaw &principal) : EditorCoste(estado, principal, QStringLiteral("FrmVario"))
{
    m_grid = Lista(QStringLiteral("GridGV"));
    m_total = Caja_Total(QStringLiteral("Dato(2)"));
    m_concepto = Caja_Texto(QStringLiteral("Dato(0)"), 100);
    // A refused amount reads zero with two decimals.
    m_importe = Caja_Numero(QStringLiteral("Dato(1)"), 10, 5065, true, {}, Importe(0));
    Botones_Lista();

    auto *lista = new QGroupBox(this);
    lista->setObjectName(QStringLiteral("Grid"));
    auto *cajaLista = new QVBoxLayout(lista);
    cajaLista->addWidget(m_grid, 1);
    QHBoxLayout *pieLista = Pie_Lista();
    pieLista->addStretch();
    QLabel *total = Etiqueta(2);
    total->setStyleSheet(QStringLiteral("font-weight: bold;"));
    pieLista->addWidget(total);
    pieLista->addWidget(m_total);
    auto *euro1 = new QLabel(QStringLiteral("€"), this);
    euro1->setObjectName(QStringLiteral("Label2(1)"));
    pieLista->addWidget(euro1);
    cajaLista->addLayout(pieLista);

    auto *editor = new QGroupBox(this);
    editor->setObjectName(QStringLiteral("AltaModifica"));
    m_editor = editor;
    auto *cajaEditor = new QGridLayout(editor);
    cajaEditor->addWidget(Etiqueta(0), 0, 0);
    cajaEditor->addWidget(m_concepto, 0, 1, 1, 3);
    cajaEditor->addWidget(Etiqueta(1), 1, 0);
    cajaEditor->addWidget(m_importe, 1, 1);
    m_importe->setFixedWidth(140);
    auto *euro0 = new QLabel(QStringLiteral("€"), this);
    euro0->setObjectName(QStringLiteral("Label2(0)"));
    cajaEditor->addWidget(euro0, 1, 2);
    cajaEditor->setColumnStretch(3, 1);
    cajaEditor->addLayout(Pie_Edicion(), 2, 0, 1, 4);

    Disponer({{lista, 1}, {editor, 0}});
    Panel(editor);

    // Leaving passes on the total as its box shows it, which is empty when Carga_Grid could not
    // read the list.
    connect(m_boton[1], &QPushButton::clicked, this,
            [this] { Volver(m_estado.gtAccion.QXACCVAR, m_total->text()); });
    connect(m_boton[2], &QPushButton::clicked, this, &FrmVario::Aceptar_Edicion);
    connect(m_boton[3], &QPushButton::clicked, this, &FrmVario::Cancelar_Edicion);
    Ventanas::Escape_Pulsa(editor, m_boton[3]);
    connect(m_boton[4], &QPushButton::clicked, this, &FrmVario::Nuevo);
    connect(m_boton[5], &QPushButton::clicked, this, &FrmVario::Modificar);
    connect(m_boton[6], &QPushButton::clicked, this, &FrmVario::Borrar);
    Atar_Lectura(m_grid, [this] { Carga_Grid(); }, {m_boton[4], m_boton[5], m_boton[6]});

    Carga_Grid();
    Inicializa_Pantalla();
    Habilita_Edicion(false);
}

void FrmVario::Inicializa_Pantalla()
{
    Titulo(Texto(901));
    findChild<QLabel *>(QStringLiteral("Etiqueta(0)"))->setText(Texto(903));
    findChild<QLabel *>(QStringLiteral("Etiqueta(1)"))->setText(Texto(904));
    findChild<QLabel *>(QStringLiteral("Etiqueta(2)"))->setText(Texto(513));
}

void FrmVario::Habilita_Edicion(bool habilitado)
{
    const QString fondo = habilitado ? QStringLiteral("") : QStringLiteral("background-color: rgb(224, 224, 224);");
    for (QLineEdit *c : {m_concepto, m_importe}) {
        c->setEnabled(habilitado);
        c->setStyleSheet(fondo);
    }
    for (const char *n : {"Etiqueta(0)", "Etiqueta(1)", "Label2(0)"})
        findChild<QLabel *>(QString::fromLatin1(n))->setEnabled(habilitado);
    m_boton[2]->setEnabled(habilitado);
    m_boton[3]->setEnabled(habilitado);
}

// Button 1, the way out, depends on habilitado alone, so a list that could not be read can still
// be left. Buttons 4 to 6 also need leida(), even when the panel closes and the list is switched
// back on.
void FrmVario::Habilita_Lista(bool habilitado)
{
    // What writes from the list stays off while it could not be read.
    for (int i : {1, 4, 5, 6})
        m_boton[i]->setEnabled(habilitado && (i == 1 || m_grid->leida()));
    m_grid->setEnabled(habilitado);
    m_total->setEnabled(habilitado);
    for (const char *n : {"Etiqueta(2)", "Label2(1)"})
        findChild<QLabel *>(QString::fromLatin1(n))->setEnabled(habilitado);
}

void FrmVario::Carga_Grid()
{
    // The list and its total as the file stood at one moment: no store of another program between.
    const db::OneRead leer(m_estado.baseKW());
    const T_clsKW &a = m_estado.gtAccion;
    // The identity column is added after the table's own columns, so the fixed positions 1 to 11
    // do not move.
    m_grid->setOrigen(QStringLiteral("SELECT *, %1 FROM DBQXKWGV WHERE QXGVNIF = ? AND QXGVDISCRIMI = ? AND QXGVNRO = ?")
                          .arg(db::identityColumn(kGastos.tabla)),
                      {m_estado.nif(), m_estado.discrimi(), a.QXACNRO});
    // A list that could not be read has no columns to set and no total to show.
    if (!m_grid->Reenlazar()) {
        m_total->clear();
        return;
    }
    for (int c = 1; c <= kNumero; ++c)
        m_grid->setColumnaVisible(c, false);
    m_grid->setTitulo(kConcepto, Texto(903));
    m_grid->setTitulo(kImporte, Texto(904));
    m_grid->setFormato(kImporte, GridEX::Formato::Importe);
    m_grid->setAnchoTwips(kImporte, 1500);
    m_grid->setAnchoTwips(kConcepto, 9000);
    // Rows without a current one get the first selected, since Modificar does nothing while
    // filaActual() is 0.
    if (m_grid->filas() > 0 && m_grid->filaActual() == 0)
        m_grid->primeraFila();
    m_total->setText(Total(Calcula_Total()));
}

// The database adds up the stored rows, not the cells shown. For an action without lines SUM gives
// null rather than zero.
std::optional<double> FrmVario::Calcula_Total()
{
    return Suma(QStringLiteral("SELECT SUM(QXGVIMPORTE) AS TOTAL FROM DBQXKWGV"
                               " WHERE QXGVNIF = ? AND QXGVDISCRIMI = ? AND QXGVNRO = ?"),
                {m_estado.nif(), m_estado.discrimi(), m_estado.gtAccion.QXACNRO});
}

int FrmVario::Siguiente_Gasto()
{
    bool ok = false;
    const QVariantList f = Consultas::Fila(m_estado.baseKW(),
                                           QStringLiteral("SELECT MAX(QXGVNGV) AS CODIGO FROM DBQXKWGV"
                                                          " WHERE QXGVNIF = ? AND QXGVDISCRIMI = ? AND QXGVNRO = ?"),
                                           {m_estado.nif(), m_estado.discrimi(), m_estado.gtAccion.QXACNRO}, &ok);
    return ok ? f.value(0).toInt() + 1 : 0;
}

void FrmVario::Nuevo()
{
    // Serves to stop before the panel opens when the lines cannot be read. The number is
    // provisional: Graba_Gasto takes another when it stores and overwrites m_linea.
    m_linea = Siguiente_Gasto();
    if (m_linea == 0)
        return;
    m_nuevo = true;
    // Must come before Habilita_Lista(false), since disabling the button that was pressed takes
    // the focus away from it. The concept box gets the focus last because a disabled box cannot
    // take it.
    Foco::Recordar_Origen(m_editor);
    Habilita_Lista(false);
    Habilita_Edicion(true);
    m_concepto->setFocus();
}

void FrmVario::Modificar()
{
    // Without a current row, or when Abrir_Fila refuses, the screen stays in the list and nothing
    // of the editing state changes.
    if (m_grid->filaActual() == 0 || !Abrir_Fila(m_grid, kNumero))
        return;
    Foco::Recordar_Origen(m_editor);
    Habilita_Edicion(true);
    m_concepto->setText(m_grid->valor(kConcepto).toString());
    m_importe->setText(CajaCifra::Texto_Plano(m_grid->valor(kImporte).toDouble()));
    Habilita_Lista(false);
    m_linea = m_grid->valor(kNumero).toInt();
    // Keeps the row as the list read it. Graba_Gasto hands it to Grabar with the UPDATE, while
    // m_linea goes into the WHERE clause.
    m_fila = Fila_Leida(kGastos, m_grid, kNumero);
    m_nuevo = false;
    m_concepto->setFocus();
}

void FrmVario::Borrar()
{
    // Reading the list again also renews the total. When nothing was deleted, both stay as they
    // are.
    if (Borrar_Fila(kGastos, m_grid, kNumero, 5228))
        Carga_Grid();
}

// A new line with the program's codes under the next number of the action's lines, taken as it is
// stored (m_linea receives it); a changed line takes its concept and amount only while it is still
// stored.
bool FrmVario::Graba_Gasto()
{
    // An empty box, an unreadable number or a negative amount returns false before anything is
    // written, and the panel stays open with what was typed. Zero is accepted. Trimming is only
    // for the test: the concept is stored as typed.
    if (m_concepto->text().trimmed().isEmpty() || m_importe->text().trimmed().isEmpty())
        return false;
    bool ok = false;
    const double importe = Numeros::Leer_Numero(m_importe->text(), &ok);
    if (!ok || importe < 0)
        return false;
    // The three values that pick out the action, bound between the new values and the line number,
    // so the UPDATE receives concept, amount, NIF, discriminator, action and line in the order of
    // its placeholders.
    const QVariantList accion{m_estado.nif(), m_estado.discrimi(), m_estado.gtAccion.QXACNRO};
    if (!m_nuevo)
        return Grabar(
            [&] {
                return Consultas::Ejecutar(m_estado.baseKW(),
                                           QStringLiteral("UPDATE DBQXKWGV SET QXGVCONCEPTO = ?, QXGVIMPORTE = ?"
                                                          " WHERE QXGVNIF = ? AND QXGVDISCRIMI = ? AND QXGVNRO = ?"
                                                          " AND QXGVNGV = ?"),
                                           QVariantList{m_concepto->text(), importe} + accion + QVariantList{m_linea});
            },
            m_fila, true);
    const Ajustes &a = m_estado.ajustes();
    qint32 linea = 0;
    // The number is taken on the same connection right before the INSERT, because the one Nuevo
    // read may have been used while the panel was open. If nextNumber fails, the && skips the
    // INSERT, so no row is written with linea still at 0. There is no earlier row to compare,
    // hence nullopt.
    if (!Grabar(
            [&] {
                return Consultas::Con_Conexion(m_estado.baseKW(), [&](db::Connection &c, db::Error &e) {
                    return db::nextNumber(c, kGastos.tabla, kGastos.numero, De_La_Accion(kGastos), linea, &e)
                        && c.exec(QStringLiteral("INSERT INTO DBQXKWGV (QXGVNIF, QXGVDISCRIMI, QXGVSERV, QXGVTIPO,"
                                                 " QXGVSUBTIPO, QXGVANIO, QXGVNUMEXP, QXGVNRO, QXGVNGV, QXGVCONCEPTO,"
                                                 " QXGVIMPORTE) VALUES (?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?)"),
                                  {m_estado.nif(), m_estado.discrimi(), a.codigo(QStringLiteral("SERKW")),
                                   a.codigo(QStringLiteral("TIPKW")), a.codigo(QStringLiteral("SUBKW")),
                                   a.codigo(QStringLiteral("AÑO")), m_estado.gtAccion.QXACNRO, linea,
                                   m_concepto->text(), importe},
                                  &e);
                });
            },
            std::nullopt, true))
        return false;
    // Set only after the store succeeded, so that Aceptar_Edicion can find the new line in the
    // list.
    m_linea = linea;
    return true;
}

void FrmVario::Aceptar_Edicion()
{
    if (!Graba_Gasto())
        return;
    // The list is read before the line is looked for, as a new line is not in the old one and the
    // reading may select the first row. Cancelar_Edicion then only closes the panel: the values
    // are already stored.
    Carga_Grid();
    Volver_A_Fila(m_grid, kGastos.numero, m_linea);
    Cancelar_Edicion();
}

void FrmVario::Cancelar_Edicion()
{
    Panel_Dejado(m_editor);
    // Nuevo does not empty the boxes itself, so a line left here would appear in the next new one.
    m_concepto->clear();
    m_importe->clear();
    // The list back on first, so the focus returns to the button or list the line was opened from
    // before the boxes it leaves go off.
    Habilita_Lista(true);
    Foco::Volver_Al_Origen(m_editor);
    Habilita_Edicion(false);
}

} // namespace kw04
