// The three list editors of the general-data screen: legal representatives (page 1),
// activities with their principal one (page 3) and de-minimis aid (page 5). Each accepted row
// is written at once through its list.
#include "apps/umbrella/FrmDatos.h"
#include "apps/umbrella/ModVaCo.h"
#include "libs/common/Numeros.h"
#include "libs/common/Textos.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/Ventanas.h"

#include <QApplication>
#include <QHeaderView>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

using ModUtil::Carga_Texto;

namespace {

// A cell with no value reads as empty text, so callers can test the result with isEmpty.
QString Valor(const QVariant &v)
{
    return v.isValid() ? v.toString() : QString();
}

// The values are read from the global record at the moment of the call, in the order in which the
// queries below place DG_NIF and DG_DISCRIMI. A query with a further placeholder appends its value
// after them, or puts it in front when that placeholder comes first, as Marca_Principal does.
QVariantList Clave_Entidad()
{
    return {ModVaCo::gtEntidad.DG_NIF, ModVaCo::gtEntidad.DG_DISCRIMI};
}

// Answers in twips because the fixed column widths subtracted from it are in twips too.
int Ventanas_Ancho(const GridEX *grid)
{
    return Ventanas::Pixeles_A_Twips(grid->width());
}

// The amount of an aid cell: a stored number as it is, a typed text read the Spanish way.
bool Importe_Celda(const QVariant &celda, double &importe)
{
    switch (celda.typeId()) {
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::LongLong:
        importe = celda.toDouble();
        return true;
    // Other types, an unset cell among them, go through their text. When that text is no number,
    // importe becomes 0 instead of keeping the caller's earlier value, and the false result tells
    // this 0 from a real one.
    default: {
        const QString texto = Valor(celda).trimmed();
        bool ok = Numeros::Es_Numerico(texto);
        importe = ok ? Numeros::Leer_Numero(texto) : 0;
        return ok;
    }
    }
}

void Preparar(GridEX *grid)
{
    grid->setBaseDatos(ModVaCo::Base_General());
    // The columns stay on screen in the order of the SELECT, which is the order the column numbers
    // count by.
    grid->header()->setSectionsMovable(false);
}

} // namespace

// Column numbers start at 1 and follow the SELECT, so 3 is DG_REPRESEN, 4 DG_DNIREPRE and 5
// DG_LETREPRE. Pulsar_BotRepr reads and writes by these numbers, so a change to the SELECT must be
// carried over there.
void FrmDatos::Carga_Grid_Rele()
{
    Preparar(m_gridRele);
    m_gridRele->setOrigen(QStringLiteral("SELECT DG_NIF, DG_DISCRIMI, DG_REPRESEN, DG_DNIREPRE, DG_LETREPRE"
                                         " FROM DBQXRELE WHERE DG_NIF = ? AND DG_DISCRIMI = ?"),
                          Clave_Entidad());
    m_gridRele->setTablaEdicion(QStringLiteral("DBQXRELE"),
                                {QStringLiteral("DG_NIF"), QStringLiteral("DG_DISCRIMI"), QStringLiteral("DG_DNIREPRE")});
    m_gridRele->Reenlazar();
    // The lines below address columns up to 5, so a shorter result is left without titles or
    // widths.
    if (m_gridRele->columnas() < 5)
        return;
    m_gridRele->setColumnaVisible(1, false);
    m_gridRele->setColumnaVisible(2, false);
    m_gridRele->setTitulo(3, Carga_Texto(459));
    m_gridRele->setTitulo(4, Carga_Texto(461));
    m_gridRele->setTitulo(5, Carga_Texto(460));
    m_gridRele->setAnchoTwips(4, 1500);
    m_gridRele->setAnchoTwips(5, 700);
    // The name takes what the other two columns leave, with 500 twips kept unassigned. A list 7800
    // twips wide gives it 7800 - 2700 = 5100.
    m_gridRele->setAnchoTwips(3, Ventanas_Ancho(m_gridRele) - (1500 + 700 + 500));
}

void FrmDatos::Carga_Grid_CNAE()
{
    Preparar(m_gridCNAE);
    m_gridCNAE->setOrigen(QStringLiteral("SELECT DG_NIF, DG_DISCRIMI, DG_CODCNAE, DG_DESCNAE, DG_PRINCIPAL"
                                         " FROM DBQXCNAE WHERE DG_NIF = ? AND DG_DISCRIMI = ?"),
                          Clave_Entidad());
    m_gridCNAE->setTablaEdicion(QStringLiteral("DBQXCNAE"),
                                {QStringLiteral("DG_NIF"), QStringLiteral("DG_DISCRIMI"), QStringLiteral("DG_CODCNAE")});
    // The list can be loaded again, and a second connect would add a second handler that runs for
    // the same row change. The property on the widget remembers that the connection exists. It is
    // made before Reenlazar, so a row change reported during the first load is handled as well.
    if (!m_gridCNAE->property("conectado").toBool()) {
        m_gridCNAE->setProperty("conectado", true);
        connect(m_gridCNAE, &GridEX::filaCambiada, this, [this] { Fila_CNAE_Cambiada(); });
    }
    m_gridCNAE->Reenlazar();
    if (m_gridCNAE->columnas() < 5)
        return;
    m_gridCNAE->setColumnaVisible(1, false);
    m_gridCNAE->setColumnaVisible(2, false);
    m_gridCNAE->setTitulo(3, Carga_Texto(472));
    m_gridCNAE->setTitulo(4, Carga_Texto(473));
    m_gridCNAE->setTitulo(5, Carga_Texto(474));
    m_gridCNAE->setFormato(5, GridEX::Formato::Casilla);
    // The code and principal columns as designed, or as wide as their titles need.
    const int codigo = std::max(800, Ventanas::Pixeles_A_Twips(m_gridCNAE->header()->sectionSizeHint(2)));
    // Header sections count from 0 while the list's columns count from 1, so section 4 here is
    // column 5 and section 2 above is column 3.
    const int principal = std::max(700, Ventanas::Pixeles_A_Twips(m_gridCNAE->header()->sectionSizeHint(4)));
    m_gridCNAE->setAnchoTwips(3, codigo);
    m_gridCNAE->setAnchoTwips(5, principal);
    // The description gets the rest, so a long translated title in the other two columns narrows
    // this one instead of widening the list.
    m_gridCNAE->setAnchoTwips(4, Ventanas_Ancho(m_gridCNAE) - (codigo + principal + 700));
}

void FrmDatos::Carga_Grid_Mini()
{
    Preparar(m_gridMini);
    // Aid rows have no key of their own: the row id tells them apart.
    m_gridMini->setOrigen(QStringLiteral("SELECT MI_AYUDA, MI_ANIO, MI_ORGAN, MI_IMPORTE, MI_FORMJUR, MI_NIFE,"
                                         " MI_DISCRIMI, rowid AS rowid FROM DBQXMINI"
                                         " WHERE MI_NIFE = ? AND MI_DISCRIMI = ?"),
                          Clave_Entidad());
    // The key is the row id, so two aids with the same type, year, body and amount can still be
    // changed or deleted one by one. It must stay in the SELECT above for that.
    m_gridMini->setTablaEdicion(QStringLiteral("DBQXMINI"), {QStringLiteral("rowid")});
    // Runs before a row is written and can stop it. The amount arrives from the editor as text and
    // leaves as a number with two decimals. Columns 5 to 7 are stamped from the current entity for
    // modified rows too, for which Pulsar_BotMini sends no such cells.
    m_gridMini->setAntesDeGrabar([this](bool &cancelar) {
        if (!Valida_Importe()) {
            cancelar = true;
            return;
        }
        double importe = 0;
        // The result needs no test here: Valida_Importe has just read the same cell as a number
        // above zero.
        Importe_Celda(m_gridMini->valor(4), importe);
        m_gridMini->setValor(4, Numeros::Redondea(importe, 2));
        m_gridMini->setValor(5, ModVaCo::gtEntidad.DG_FJURIDICA);
        m_gridMini->setValor(6, ModVaCo::gtEntidad.DG_NIF);
        m_gridMini->setValor(7, ModVaCo::gtEntidad.DG_DISCRIMI);
    });
    m_gridMini->Reenlazar();
    if (m_gridMini->columnas() < 8)
        return;
    // Year and amount as designed (53 and 100 pixels); type and body share what the list leaves
    // them in the designed ratio 200 to 233, so that no column runs past the list.
    const int resto = m_gridMini->width() - 2 * m_gridMini->frameWidth()
                      - m_gridMini->style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 53 - 100;
    // The body gets the remainder, not its own division, so that rounding loses no pixel. With
    // resto = 400 the type gets 400 * 200 / 433 = 184 and the body 216; two truncated divisions
    // would give 184 and 215.
    const int anchos[4] = {resto * 200 / 433, 53, resto - resto * 200 / 433, 100};
    // Columns 1 to 4 take the texts 437 to 440, which must stay consecutive and in column order.
    for (int c = 1; c <= 4; ++c) {
        m_gridMini->setAnchoPixeles(c, anchos[c - 1]);
        m_gridMini->setTitulo(c, Carga_Texto(436 + c));
    }
    m_gridMini->setFormato(4, GridEX::Formato::Importe);
    // A new row starts with an amount that Valida_Importe refuses, so it cannot be written until a
    // real one is entered.
    m_gridMini->setValorInicial(4, 0);
    // Legal form, entity key and row id are needed to write the row but are not for the user to
    // see.
    for (int c = 5; c <= 8; ++c)
        m_gridMini->setColumnaVisible(c, false);
}

// Walks through the list for the marked row and shows its description in label 49, then looks up
// its code for label 50. The loop does not stop at a match, so with several marked rows the last
// one would stay on screen.
void FrmDatos::Carga_Actividad_Principal()
{
    if (m_gridCNAE->filas() == 0)
        return;
    for (int f = 1; f <= m_gridCNAE->filas(); ++f) {
        // The mark is compared as a number, so an empty cell converts to 0 and counts as unmarked.
        if (m_gridCNAE->valor(f, 5).toDouble() == 0)
            continue;
        m_etiqueta[49]->setText(Valor(m_gridCNAE->valor(f, 4)));
        const QString codigo = Valor(m_gridCNAE->valor(f, 3));
        if (codigo.isEmpty())
            m_etiqueta[50]->clear();
        else
            Busca_CNAE(codigo, QStringLiteral("PRINCIPAL"));
    }
    // The selection moves to the first row whatever it was before. A caller that needs another row
    // must select it again afterwards, as Pulsar_BotCNAE does.
    m_gridCNAE->setFilaActual(1);
}

// Copies the current row into the activity editor's fields. It serves the list's filaCambiada
// signal and is also called directly when the editor opens to modify a row.
void FrmDatos::Fila_CNAE_Cambiada()
{
    // While m_escribiendo is set, the list moves its current row during a write or reload, and
    // copying it would overwrite what the user typed. An empty list or no current row leaves the
    // fields alone.
    if (m_escribiendo || m_gridCNAE->filas() == 0 || m_gridCNAE->filaActual() == 0)
        return;
    Poner(14, Valor(m_gridCNAE->valor(3)));
    Poner(15, Valor(m_gridCNAE->valor(4)));
    m_principal->setChecked(m_gridCNAE->valor(5).toDouble() != 0);
    if (Texto(14).isEmpty())
        m_etiqueta[16]->clear();
    else
        Busca_CNAE(Texto(14), QString());
}

// --- Checks of Aceptar

bool FrmDatos::Valida_Representante()
{
    // The checks run in order and stop at the first failure, so one press of Aceptar shows at most
    // one message.
    if (Texto(4).trimmed().isEmpty()) {
        Avisar(6004, 5016);
        return false;
    }
    const QString dni = Texto(5);
    if (dni.trimmed().isEmpty()) {
        Avisar(6004, 5010);
        return false;
    }
    // The typed letter may be in lower case. On a mismatch just the letter is emptied and the
    // number stays.
    if (Texto(37).toUpper() != Letra_De(dni)) {
        Avisar(6005, 5037);
        Poner(37, QString());
        return false;
    }
    return true;
}

// Tests only that code and description are filled in; a repeated code is a separate check,
// Existe_Actividad, which runs afterwards for new rows.
bool FrmDatos::Valida_Actividad()
{
    if (Texto(14).isEmpty()) {
        Avisar(6004, 5008);
        Dato(14)->setFocus();
        return false;
    }
    if (Texto(15).isEmpty()) {
        Avisar(6004, 5021);
        Dato(15)->setFocus();
        return false;
    }
    return true;
}

bool FrmDatos::Valida_Ayuda()
{
    // Shows the message, puts the cursor in the faulty box and answers false, so that a check can
    // report and leave in one return.
    auto falta = [this](int texto, int caja) {
        Avisar(6004, texto);
        Dato(caja)->setFocus();
        return false;
    };
    if (Texto(27).trimmed().isEmpty())
        return falta(5102, 27);
    // The number test comes before the range test, since the range reads the text as a number. The
    // bounds are included: 2001 and 2003 pass, 2000 and 2004 do not.
    const QString ano = Texto(28).trimmed();
    if (ano.isEmpty() || !Numeros::Es_Numerico(ano) || Numeros::Leer_Numero(ano) < 2001
        || Numeros::Leer_Numero(ano) > 2003)
        return falta(5005, 28);
    if (Texto(39).trimmed().isEmpty())
        return falta(5103, 39);
    const QString importe = Texto(40).trimmed();
    if (importe.isEmpty() || !Numeros::Es_Numerico(importe))
        return falta(5035, 40);
    // Zero and negative amounts get a message of their own, apart from the one for text that is no
    // number.
    if (Numeros::Leer_Numero(importe) <= 0)
        return falta(5038, 40);
    return true;
}

// Checks the amount in the current row of the list, where Valida_Ayuda checks the editor's box.
// The hook set in Carga_Grid_Mini calls it before a row is written.
bool FrmDatos::Valida_Importe()
{
    double importe = 0;
    const bool esNumero = Importe_Celda(m_gridMini->valor(4), importe);
    if (esNumero && importe > 0)
        return true;
    ModVaCo::gcMensaje->Mostrar(Carga_Texto(6005), Carga_Texto(esNumero ? 5038 : 5039), clsMensaje::Exclamacion,
                                clsMensaje::BotonAceptar, ModVaCo::gsLetraIdioma);
    // The refused value is replaced by 0 and the amount column gets the focus, ready for a new
    // entry.
    m_gridMini->setValor(4, 0);
    m_gridMini->setColumnaActual(4);
    m_gridMini->setFocus();
    return false;
}

// Asked for new rows only. The DNI completes the table's key together with the entity, so the
// letter plays no part in the comparison.
bool FrmDatos::Existe_Representante()
{
    return Existe_En(QStringLiteral("SELECT DG_DNIREPRE FROM DBQXRELE WHERE DG_NIF = ? AND DG_DISCRIMI = ?"
                                    " AND DG_DNIREPRE = ?"),
                     Clave_Entidad() << Texto(5));
}

bool FrmDatos::Existe_Actividad()
{
    return Existe_En(QStringLiteral("SELECT DG_CODCNAE FROM DBQXCNAE WHERE DG_NIF = ? AND DG_DISCRIMI = ?"
                                    " AND DG_CODCNAE = ?"),
                     Clave_Entidad() << Texto(14));
}

// --- The editor cycle

// Borrar: after the editor's question, the current row leaves its table and the list.
void FrmDatos::Borrar_Fila(GridEX *grid, int titulo, int texto)
{
    using namespace ModVaCo;
    // With an empty list there is no row to delete, so the question is not asked.
    if (grid->filas() == 0)
        return;
    if (gcMensaje->Mostrar(Carga_Texto(titulo), Carga_Texto(texto), clsMensaje::Pregunta, clsMensaje::SiNo,
                           gsLetraIdioma)
        != clsMensaje::Si)
        return;
    // Deleting is allowed just for this one call and closed right after, so that the next deletion
    // has to pass through the question again.
    grid->setPermitirBorrar(true);
    grid->borrar();
    grid->setPermitirBorrar(false);
}

// Shows or hides an editor frame and switches the controls around it the opposite way. Closing
// enables everything in the list whatever its state was before opening, so a control that should
// stay disabled on that page must not be listed.
void FrmDatos::Abrir_Editor(Editor editor, bool abrir)
{
    QList<QWidget *> controles;
    QGroupBox *marco = nullptr;
    switch (editor) {
    case Editor::Representantes:
        // Button 0, the back arrow, is left out, so closing this editor does not enable it on the
        // first page.
        marco = m_frameRele;
        controles = {Dato(1), Dato(2), Dato(3), Dato(6), Dato(7), Dato(8), Dato(9),
                     m_boton[1], m_boton[2], m_boton[3], m_boton[8]};
        break;
    case Editor::Actividades:
        marco = m_frameCNAE;
        controles = {Dato(10), Dato(11), Dato(12), Dato(13), m_boton[0], m_boton[1], m_boton[2], m_boton[8]};
        break;
    case Editor::Ayudas:
        marco = m_frameMini;
        controles = {m_boton[0], m_boton[1], m_boton[2], m_boton[8]};
        break;
    }
    for (QWidget *w : controles)
        w->setEnabled(!abrir);
    marco->setVisible(abrir);
    if (abrir)
        marco->raise();
}

// Writes the cells into the current row (a new one when asked) through the list. A refused or
// failed write leaves the list as the table holds it and answers false.
bool FrmDatos::Escribir_Fila(GridEX *grid, bool nueva, const QList<QPair<int, QVariant>> &celdas)
{
    // From here until the end Fila_CNAE_Cambiada ignores row changes, so the editor keeps the
    // user's text through the write and through a reload after a failure.
    m_escribiendo = true;
    // Taken before nuevaFila can move the current row. A modification needs a current row, so 0
    // counts as a failure below.
    const int fila = grid->filaActual();
    grid->setPermitirAnadir(nueva);
    grid->setPermitirModificar(true);
    bool bien = nueva ? grid->nuevaFila() : fila > 0;
    // Once one cell is refused, the remaining cells are skipped and grabar is not called.
    for (const auto &[col, valor] : celdas)
        bien = bien && grid->setValor(col, valor);
    bien = bien && grid->grabar();
    // Pending events are handled while m_escribiendo is still set, so a row change delivered here
    // does not refill the editor.
    QApplication::processEvents();
    grid->setPermitirAnadir(false);
    grid->setPermitirModificar(false);
    if (!bien) {
        // The reload drops the half-filled row. After a failed modification the same position is
        // selected again if the list still reaches it.
        grid->Reenlazar();
        if (!nueva && fila > 0 && fila <= grid->filas())
            grid->setFilaActual(fila);
    }
    m_escribiendo = false;
    return bien;
}

// The principal mark moves to the activity (or leaves it) in one transaction.
bool FrmDatos::Marca_Principal(const QString &codigo, bool principal)
{
    using namespace ModVaCo;
    db::Connection c;
    if (!gcAdo->ConectaADO(c, Base_General()))
        return false;
    db::Error error;
    bool bien;
    {
        // The inner block ends the life of the transaction before the connection is closed below.
        db::Transaction tx(c, &error);
        bien = tx.active();
        // One statement sets and clears: the comparison gives 1 for the chosen code and 0 for the
        // entity's other codes. Of 011 and 452, marking 452 leaves 011 at 0, so no second
        // principal remains. Unmarking, in the other branch, touches just the given code.
        if (bien && principal)
            bien = c.exec(QStringLiteral("UPDATE DBQXCNAE SET DG_PRINCIPAL = (DG_CODCNAE = ?)"
                                         " WHERE DG_NIF = ? AND DG_DISCRIMI = ?"),
                          QVariantList{codigo} + Clave_Entidad(), &error);
        else if (bien)
            bien = c.exec(QStringLiteral("UPDATE DBQXCNAE SET DG_PRINCIPAL = 0"
                                         " WHERE DG_NIF = ? AND DG_DISCRIMI = ? AND DG_CODCNAE = ?"),
                          Clave_Entidad() << codigo, &error);
        bien = bien && tx.commit(&error);
    }
    if (!bien)
        gcAdo->Informa(error);
    gcAdo->DesConectaADO(c);
    return bien;
}

// Buttons 0, 1 and 2 stand for new, modify and delete on the list; 3 accepts and 4 cancels inside
// the editor. Buttons 0 and 1 leave the mode in msModo and button 3 reads it. The three editors
// share msModo, so it must be set whenever one opens.
void FrmDatos::Pulsar_BotRepr(int indice)
{
    using namespace ModVaCo;
    // Boxes 5 and 37 are built by Caja as QLineEdit, which the cast relies on. Dato(15) is a
    // QPlainTextEdit and must not be cast this way.
    auto *dni = static_cast<QLineEdit *>(Dato(5));
    auto *letra = static_cast<QLineEdit *>(Dato(37));
    switch (indice) {
    case 0:
        msModo = QStringLiteral("NUEVO");
        for (int i : {4, 5, 37})
            Poner(i, QString());
        dni->setReadOnly(false);
        letra->setReadOnly(false);
        Abrir_Editor(Editor::Representantes, true);
        Dato(4)->setFocus();
        break;
    case 1:
        if (m_gridRele->filas() == 0)
            return;
        msModo = QStringLiteral("MODIFICAR");
        Poner(4, Valor(m_gridRele->valor(3)));
        Poner(5, Valor(m_gridRele->valor(4)));
        Poner(37, Valor(m_gridRele->valor(5)));
        // The DNI is part of the row's key and the letter depends on it, so an existing
        // representative can change only the name.
        dni->setReadOnly(true);
        letra->setReadOnly(true);
        Abrir_Editor(Editor::Representantes, true);
        Dato(4)->setFocus();
        break;
    case 2:
        Borrar_Fila(m_gridRele, 5078, 5079);
        break;
    case 3: {
        if (!Valida_Representante())
            return;
        const bool nueva = msModo == u"NUEVO";
        if (nueva && Existe_Representante()) {
            Avisar(5080, 5081);
            return;
        }
        QList<QPair<int, QVariant>> celdas;
        // An existing row already holds its entity key, so those cells are sent for a new row
        // only.
        if (nueva)
            celdas << qMakePair(1, QVariant(gtEntidad.DG_NIF)) << qMakePair(2, QVariant(gtEntidad.DG_DISCRIMI));
        celdas << qMakePair(3, QVariant(Texto(4))) << qMakePair(4, QVariant(Texto(5)))
               << qMakePair(5, QVariant(Texto(37)));
        // After a failed write the editor stays open with its text, so the user can correct it and
        // try again.
        if (!Escribir_Fila(m_gridRele, nueva, celdas))
            return;
        Abrir_Editor(Editor::Representantes, false);
        break;
    }
    // Cancelling only hides the frame. The typed text remains in the fields until the next opening
    // clears or refills them.
    case 4:
        Abrir_Editor(Editor::Representantes, false);
        break;
    default:
        break;
    }
}

void FrmDatos::Pulsar_BotCNAE(int indice)
{
    using namespace ModVaCo;
    switch (indice) {
    case 0:
        msModo = QStringLiteral("NUEVO");
        m_escribiendo = true; // the editor's fields are not refilled from the list meanwhile
        Poner(14, QString());
        Poner(15, QString());
        m_etiqueta[51]->setText(Carga_Texto(464));
        m_etiqueta[16]->clear();
        m_principal->setChecked(false);
        m_escribiendo = false;
        Abrir_Editor(Editor::Actividades, true);
        Dato(14)->setFocus();
        break;
    case 1:
        if (m_gridCNAE->filas() == 0)
            return;
        msModo = QStringLiteral("MODIFICAR");
        // The fields may still hold text from a cancelled entry, and the list reports nothing when
        // its current row has not changed, so they are filled by a direct call.
        Fila_CNAE_Cambiada();
        m_etiqueta[51]->setText(Carga_Texto(465));
        Abrir_Editor(Editor::Actividades, true);
        Dato(14)->setFocus();
        break;
    case 2:
        Borrar_Fila(m_gridCNAE, 5082, 5083);
        break;
    case 3: {
        if (!Valida_Actividad())
            return;
        const bool nueva = msModo == u"NUEVO";
        if (nueva && Existe_Actividad()) {
            Avisar(6015, 5104);
            return;
        }
        // The box counts as the user left it when pressing Aceptar.
        const bool principal = m_principal->isChecked();
        const QString codigo = Texto(14);
        QList<QPair<int, QVariant>> celdas;
        // A new activity starts unmarked. The mark is not written through the list but by
        // Marca_Principal, which can clear the other rows at the same time.
        if (nueva)
            celdas << qMakePair(1, QVariant(gtEntidad.DG_NIF)) << qMakePair(2, QVariant(gtEntidad.DG_DISCRIMI))
                   << qMakePair(5, QVariant(false));
        celdas << qMakePair(3, QVariant(codigo)) << qMakePair(4, QVariant(Texto(15)));
        if (!Escribir_Fila(m_gridCNAE, nueva, celdas))
            return;
        // Must follow the write, because its UPDATE finds the row by the stored code. It also runs
        // with the box unchecked, to remove an earlier mark.
        const bool marcada = Marca_Principal(codigo, principal);
        m_escribiendo = true;
        // The marks were changed through another connection, so the list has to read them again.
        // The row is then found by its code, with the first row as fallback.
        m_gridCNAE->Reenlazar();
        m_gridCNAE->setFilaActual(std::max(1, m_gridCNAE->buscarFila(3, codigo)));
        m_escribiendo = false;
        // The labels for the principal activity are renewed only when a mark was really stored.
        // That call ends on row 1, hence the second selection.
        if (marcada && principal) {
            Carga_Actividad_Principal();
            m_gridCNAE->setFilaActual(std::max(1, m_gridCNAE->buscarFila(3, codigo)));
        }
        Abrir_Editor(Editor::Actividades, false);
        break;
    }
    case 4:
        Abrir_Editor(Editor::Actividades, false);
        break;
    default:
        break;
    }
}

// Follows the same cycle as the other two editors, without a search for duplicates, since an
// entity may hold several equal aids.
void FrmDatos::Pulsar_BotMini(int indice)
{
    using namespace ModVaCo;
    switch (indice) {
    case 0:
        msModo = QStringLiteral("NUEVO");
        for (int i : {27, 28, 39, 40})
            Poner(i, QString());
        Abrir_Editor(Editor::Ayudas, true);
        Dato(27)->setFocus();
        break;
    case 1:
        if (m_gridMini->filas() == 0)
            return;
        msModo = QStringLiteral("MODIFICAR");
        Poner(27, Valor(m_gridMini->valor(1)));
        Poner(28, Valor(m_gridMini->valor(2)));
        Poner(39, Valor(m_gridMini->valor(3)));
        // The box receives formatted text because Valida_Ayuda reads it back as typed text. A
        // missing amount shows as empty, not as zero.
        Poner(40, m_gridMini->valor(4).isValid() ? Numeros::Formato_Importe(m_gridMini->valor(4).toDouble())
                                                   : QString());
        Abrir_Editor(Editor::Ayudas, true);
        Dato(27)->setFocus();
        break;
    case 2:
        Borrar_Fila(m_gridMini, 5084, 5085);
        break;
    case 3: {
        if (!Valida_Ayuda())
            return;
        const bool nueva = msModo == u"NUEVO";
        QList<QPair<int, QVariant>> celdas;
        if (nueva)
            celdas << qMakePair(5, QVariant(gtEntidad.DG_FJURIDICA)) << qMakePair(6, QVariant(gtEntidad.DG_NIF))
                   << qMakePair(7, QVariant(gtEntidad.DG_DISCRIMI));
        // The amount is sent as typed; the hook from Carga_Grid_Mini turns it into a rounded
        // number before the row is written.
        celdas << qMakePair(1, QVariant(Texto(27))) << qMakePair(2, QVariant(Texto(28)))
               << qMakePair(3, QVariant(Texto(39))) << qMakePair(4, QVariant(Texto(40)));
        if (!Escribir_Fila(m_gridMini, nueva, celdas))
            return;
        Abrir_Editor(Editor::Ayudas, false);
        break;
    }
    case 4:
        Abrir_Editor(Editor::Ayudas, false);
        break;
    default:
        break;
    }
}
