/*
 * Shows the entity's bank account and edits its activities, stored in DBQXCNAE, one of which can
 * be marked as principal. The bank boxes are checked as they are left, and the check digits once
 * all four are numeric. Activities go through EditorFilas: Preparar_Editor fills the frame,
 * Aceptar_Actividad checks it and stores the row together with the principal mark, and the list is
 * then read again. Code that moves the list's row itself can set the editor's escribiendo flag,
 * which makes Fila_Cambiada leave the boxes alone. m_vistos holds the codes already looked at, so
 * that moving through the list does not repeat a warning.
 */
#include "apps/umbrella/PaginaBancoActividades.h"
#include "apps/umbrella/EditorFilas.h"
#include "apps/shared/FrmBuCNAE.h"
#include "apps/umbrella/ModVaCo.h"
#include "libs/common/ModUtil.h"
#include "libs/common/Numeros.h"
#include "libs/common/Textos.h"
#include "platform/db/RowIdentity.h"
#include "platform/ui/Campos.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/Ventanas.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>


using ModUtil::Carga_Texto;

namespace {

// Boxes 14 and 15 are not here because they belong to a row of DBQXCNAE and not to the entity.
const PaginaDatos::Campo kCampos[] = {
    {10, &T_clsDG::DG_CEF}, {11, &T_clsDG::DG_CS}, {12, &T_clsDG::DG_DIGC}, {13, &T_clsDG::DG_NCB},
};

// The entity's activities, each with the identity of its row (hidden by the list).
QString Actividades()
{
    // Columns 1 and 2 are the entity's key, 3 the code, 4 the description and 5 the principal
    // mark. The list is addressed by these numbers throughout the page, so a new column belongs
    // after them.
    return QStringLiteral("SELECT DG_NIF, DG_DISCRIMI, DG_CODCNAE, DG_DESCNAE, DG_PRINCIPAL, ")
        + db::identityColumn(QStringLiteral("DBQXCNAE"))
        + QStringLiteral(" FROM DBQXCNAE WHERE DG_NIF = ? AND DG_DISCRIMI = ?");
}

// The first and last characters of the check-digit box against the two digits.
bool Digito_Igual(QChar c, int digito)
{
    // digitValue gives -1 for a character that is not a digit; the isDigit test keeps that from
    // ever counting as a match.
    return c.isDigit() && c.digitValue() == digito;
}

} // namespace

PaginaBancoActividades::PaginaBancoActividades(QWidget *parent) : PaginaDatos(2, parent)
{
    // Bank, branch, check digits and account side by side, each below its label.
    const int x[4] = {120, 3120, 4560, 5520}, etiquetas[4] = {2900, 1300, 800, 2000};
    // The lengths 4, 4, 2 and 10 are also the minimum sizes Comprueba_Banco asks for, so a box
    // that passes is completely filled.
    const int anchos[4] = {900, 900, 600, 1800}, longitudes[4] = {4, 4, 2, 10};
    // Labels and boxes are numbered apart: label 11 stands over box 10, and so on up to label 14
    // over box 13.
    for (int i = 0; i < 4; ++i)
        Etiqueta(11 + i, this, x[i], 300, etiquetas[i]);
    for (int i = 0; i < 4; ++i)
        Caja(10 + i, this, x[i], 600, anchos[i], longitudes[i]);

    m_subventana = new QGroupBox(this);
    m_subventana->setObjectName(QStringLiteral("Subventana"));
    m_subventana->setGeometry(Ventanas::Twips(120, 1080, 9375, 4815));
    QWidget *s = m_subventana;
    Etiqueta(48, s, 120, 300, 7000);
    m_grid = Lista(QStringLiteral("GridCNAE"), s, 120, 600, 7800, 2040);
    m_editor = new EditorFilas(this, m_grid, {QStringLiteral("BotCNAE"), 600, 1215, 5082, 5083},
                               QStringLiteral("FrameCNAE"), Ventanas::Twips(60, 240, 9255, 4515));
    // The principal activity below the list: its code and name (two lines) and its description,
    // up to 255 characters (five lines).
    Etiqueta(60, s, 120, 2700, 9000);
    Etiqueta_Dato(50, s, 120, 3000, 9000, 600);
    Etiqueta_Dato(49, s, 120, 3600, 9000, 1140);

    // What follows lies inside the editor's frame and has to be built before Terminar_Marco, which
    // is given Dato(14).
    QGroupBox *marco = m_editor->marco();
    Etiqueta(51, marco, 120, 240, 6000);
    Etiqueta(15, marco, 120, 660, 1200);
    Caja(14, marco, 1440, 630, 600, 3);
    QPushButton *buscar = Boton_Busqueda(4, 14, marco, 2100, 630);
    Etiqueta_Dato(16, marco, 2640, 660, 6480, 330);
    Etiqueta(17, marco, 120, 1080, 9000, 600);
    auto *descripcion = new QPlainTextEdit(marco);
    descripcion->setGeometry(Ventanas::Twips(120, 1740, 9000, 1500));
    Campos::Filtrar(descripcion, Campos::Filtro::Cualquiera, 255);
    descripcion->setTabChangesFocus(true); // Tab moves on, as in every other box
    // This box is not made by Caja, so it is registered by hand; Texto(15) and Poner(15) depend on
    // it.
    Registrar(15, descripcion, false);
    m_principal = new QCheckBox(marco);
    m_principal->setObjectName(QStringLiteral("ChkPrin"));
    m_principal->setGeometry(Ventanas::Twips(120, 3360, 6000, 315));
    m_editor->Terminar_Marco(3840, {[this](bool nueva) { Preparar_Editor(nueva); },
                                    [this] { return Aceptar_Actividad(); }, Dato(14)});
    m_editor->setCarga([this] { Releer_Actividades(); });
    m_editor->setBloqueados({Dato(10), Dato(11), Dato(12), Dato(13)});

    setCampos(kCampos);
    setPrimerControl(Dato(10));
    Al_Salir({10, 11, 12, 13}, [this](int indice) { return Comprueba_Banco(indice); });
    Al_Salir({14}, [this](int) { return Comprueba_CNAE(); });
    connect(buscar, &QPushButton::clicked, this, &PaginaBancoActividades::Buscar_Actividad);
    // Connected last, because Fila_Cambiada uses the editor, the boxes and the check box built
    // above.
    connect(m_grid, &GridEX::filaCambiada, this, &PaginaBancoActividades::Fila_Cambiada);
}

void PaginaBancoActividades::Carga_Textos()
{
    // Label 51 is left out because its text depends on whether a row is new or changed, which
    // Preparar_Editor decides. Labels 16, 49 and 50 carry data.
    Poner_Etiquetas({{11, 420}, {12, 421}, {13, 422}, {14, 423}, {15, 425}, {17, 426}, {48, 475}, {60, 467}});
    m_subventana->setTitle(Carga_Texto(424));
    m_principal->setText(Carga_Texto(466));
    m_editor->Carga_Textos();
}

// --- Checks on leaving a box

// Leaving the activity code box: empty clears its description; a code of three digits shows it,
// or says the code does not exist.
bool PaginaBancoActividades::Comprueba_CNAE()
{
    const QString t = Texto(14);
    // Tested before the length, so "AB" is told as not numeric (5028) and "12" as incomplete
    // (5031).
    if (!t.isEmpty() && !Numeros::Es_Numerico(t)) {
        Avisar(6006, 5028);
        return false;
    }
    if (t.size() != 3) {
        Etiqueta(16)->clear();
        // An empty code may be left behind here; Aceptar_Actividad is what refuses it.
        if (t.isEmpty())
            return true;
        Avisar(6006, 5031);
        return false;
    }
    return Busca_CNAE(t, false);
}

// Checks the box being left first, then the account as a whole. An empty box passes, so the user
// can move about freely; Primer_Hueco reports the blanks.
bool PaginaBancoActividades::Comprueba_Banco(int indice)
{
    const QString t = Texto(indice);
    if (t.isEmpty())
        return true;
    if (!Numeros::Es_Numerico(t)) {
        Avisar(6005, 5035);
        return false;
    }
    if ((indice == 10 || indice == 11) && t.size() < 4) {
        Avisar(6005, 5032);
        return false;
    }
    if (indice == 12 && t.size() < 2) {
        Avisar(6005, 5030);
        return false;
    }
    if (indice == 13 && t.size() < 10) {
        Avisar(6005, 5029);
        return false;
    }
    // The check digits depend on all the boxes, so the comparison waits until none of them holds
    // something that is not a number.
    for (int i : {10, 11, 12, 13}) {
        if (!Numeros::Es_Numerico(Texto(i)))
            return true;
    }
    // The first digit covers bank and branch, the second the account. If they come out as 0 and 6,
    // only "06" is accepted in box 12. An account of ten digits can reach 9999999999, beyond a
    // 32-bit int, so it is not cast like the other two.
    const int primero = ModUtil::DC_Entidad_Sucursal(int(Entero(Texto(10))), int(Entero(Texto(11))));
    const int segundo = ModUtil::DC_Cuenta(Numeros::Leer_Numero(Texto(13)));
    const QString dc = Texto(12);
    if (!dc.isEmpty() && Digito_Igual(dc.front(), primero) && Digito_Igual(dc.back(), segundo))
        return true;
    Avisar(6005, 5036);
    // Whichever box was left, only the check digits are emptied; the other three keep what was
    // typed.
    Poner(12, QString());
    return false;
}

// Looks the code up and writes the result to label 50 for the principal activity or to label 16
// for the editor. Returns true only when the code exists, so a failed read counts as false too,
// though without the unknown-code message.
bool PaginaBancoActividades::Busca_CNAE(const QString &codigo, bool principal, bool avisar)
{
    QStringList partes;
    const Cod_Retorno r = Busca(QStringLiteral("SELECT CNAE93, CNAE93_G, CNAE93_T FROM CNAE93_DG WHERE CNAE93 = ?"),
                                {codigo}, &partes);
    // The editor already shows the code in box 14, so label 16 leaves it out: parts "011", "A" and
    // "Texto" give "A - Texto" there and "011 - A - Texto" in label 50.
    if (!principal && !partes.isEmpty())
        partes.removeFirst();
    // With no parts the joined text is empty, which clears what an earlier code left in the label.
    Etiqueta(principal ? 50 : 16)->setText(partes.join(QStringLiteral(" - ")));
    if (r == Cod_Retorno::NoExiste && avisar)
        Avisar(6005, 5034);
    // A code that could not be read is told as unknown, if it is, when it is read again.
    if (r == Cod_Retorno::Error)
        m_vistos.remove(codigo);
    return r == Cod_Retorno::Existe;
}

// --- Completeness

std::optional<PaginaDatos::Hueco> PaginaBancoActividades::Primer_Hueco()
{
    // The entity's own boxes come first; the stored activities are read only when none of these is
    // blank.
    if (auto hueco = Primer_Blanco({{6004, 5006, 10}, {6004, 5007, 11}, {6004, 5009, 12}, {6004, 5018, 13}}))
        return hueco;
    // The activities as stored: another copy may have changed them since the list was read. The
    // page then shows those the check found.
    T_FilasDG filas;
    // A failed read has a result of its own, so that it is not mistaken for a complete page.
    if (!Filas_Guardadas(filas))
        return Hueco::Sin_Comprobar();
    if (!filas.entidad || (filas.actividad && filas.principal && filas.codigosConocidos))
        return std::nullopt; // an entity another copy deleted is told by the store
    Releer_Actividades();
    // From the widest gap to the narrowest: with no activity at all, the lack of a principal one
    // would only be a consequence. All three lead to the code box.
    if (!filas.actividad)
        return Hueco{6004, 5008, 14};
    if (!filas.principal)
        return Hueco{6004, 5067, 14};
    return Hueco{6005, 5034, 14};
}

// --- Activities

void PaginaBancoActividades::Carga_Grid_CNAE()
{
    if (!Enlazar(m_grid, Actividades(), "DBQXCNAE", {"DG_NIF", "DG_DISCRIMI", "DG_CODCNAE"}, 5,
                 {{3, 472}, {4, 473}, {5, 474}}, {1, 2}))
        return;
    m_grid->setFormato(5, GridEX::Formato::Casilla);
    // The code and principal columns as designed, or as wide as their titles need.
    const int codigo = std::max(800, Ventanas::Pixeles_A_Twips(m_grid->header()->sectionSizeHint(2)));
    const int principal = std::max(700, Ventanas::Pixeles_A_Twips(m_grid->header()->sectionSizeHint(4)));
    m_grid->setAnchoTwips(3, codigo);
    m_grid->setAnchoTwips(5, principal);
    // The description takes the rest, less 700 twips. In a list of 7800 with the other two at 800
    // and 700, it gets 5600.
    m_grid->setAnchoTwips(4, Ventanas::Pixeles_A_Twips(m_grid->width()) - (codigo + principal + 700));
}

void PaginaBancoActividades::Releer_Actividades()
{
    // The code is remembered and not the row number, since rows may have come or gone by the time
    // the list is read again.
    const QString actual = m_grid->filaActual() > 0 ? m_grid->valor(3).toString() : QString();
    // Cleared here because Carga_Actividad_Principal writes these labels only when it finds a
    // marked row.
    Etiqueta(49)->clear();
    Etiqueta(50)->clear();
    Carga_Grid_CNAE();
    Carga_Actividad_Principal();
    // If the code is no longer in the list, the current row stays where Carga_Actividad_Principal
    // put it.
    if (const int fila = m_grid->buscarFila(3, actual); fila > 0)
        m_grid->setFilaActual(fila);
}

void PaginaBancoActividades::Carga_Actividad_Principal()
{
    if (m_grid->filas() == 0)
        return;
    for (int f = 1; f <= m_grid->filas(); ++f) {
        // Any value other than zero counts as marked.
        if (m_grid->valor(f, 5).toDouble() == 0)
            continue;
        Etiqueta(49)->setText(m_grid->valor(f, 4).toString());
        const QString codigo = m_grid->valor(f, 3).toString();
        if (codigo.isEmpty())
            Etiqueta(50)->clear();
        else
            Busca_CNAE(codigo, true, Primera_Vez(codigo));
    }
    // Leaves the first row current, so a caller that wants another must set it afterwards, as
    // Releer_Actividades and Aceptar_Actividad do.
    m_grid->setFilaActual(1);
}

// The editor shows the list's current row; an unknown code is told as its row first becomes
// current.
void PaginaBancoActividades::Fila_Cambiada()
{
    // While the editor is flagged as writing, filling the boxes from the list would overwrite
    // their contents; with no current row there is nothing to copy.
    if (m_editor->escribiendo() || m_grid->filas() == 0 || m_grid->filaActual() == 0)
        return;
    Copiar_Fila(true);
}

void PaginaBancoActividades::Copiar_Fila(bool avisar)
{
    Poner(14, m_grid->valor(3).toString());
    Poner(15, m_grid->valor(4).toString());
    m_principal->setChecked(m_grid->valor(5).toDouble() != 0);
    // With avisar false, Primera_Vez is not even called, so the code is not recorded and can still
    // be told later.
    if (Texto(14).isEmpty())
        Etiqueta(16)->clear();
    else
        Busca_CNAE(Texto(14), false, avisar && Primera_Vez(Texto(14)));
}

// Asking also records: a second call with the same code gives false until Busca_CNAE removes it
// after a failed read.
bool PaginaBancoActividades::Primera_Vez(const QString &codigo)
{
    if (m_vistos.contains(codigo))
        return false;
    m_vistos.insert(codigo);
    return true;
}

void PaginaBancoActividades::Buscar_Actividad()
{
    const std::optional<Actividad> a = FrmBuCNAE::Elegir({ModVaCo::Base_General(), ModVaCo::gtAjustes.letraIdioma}, this);
    if (!a)
        return;
    // The choice brings its own texts, so no new lookup is made; the label is written in the form
    // Busca_CNAE gives it. A cancelled search leaves box and label untouched.
    Poner(14, a->codigo);
    Etiqueta(16)->setText(a->grupo + QStringLiteral(" - ") + a->texto);
}

// Marking a code unmarks the entity's other activities in the same statement; unmarking touches
// that code alone.
bool PaginaBancoActividades::Marca_Principal(const QString &codigo, bool principal)
{
    using namespace ModVaCo;
    db::Connection c;
    if (!gcAdo->ConectaADO(c, Base_General()))
        return false;
    db::Error error;
    bool bien;
    {
        // The inner block ends the transaction object before the connection is closed below.
        db::Transaction tx(c, &error);
        bien = tx.active();
        // The comparison gives 1 for the chosen code and 0 for the others: marking 014 among 011,
        // 014 and 452 stores 0, 1, 0. The code is bound first here and last in the other
        // statement, following the order of the placeholders.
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

void PaginaBancoActividades::Pulsar_BotCNAE(int indice)
{
    m_editor->Pulsar(indice);
}

// A new activity starts empty, not principal; a change shows the list's current row.
void PaginaBancoActividades::Preparar_Editor(bool nueva)
{
    if (nueva) {
        // The flag keeps Fila_Cambiada from putting the current row back into the boxes while they
        // are emptied.
        m_editor->setEscribiendo(true);
        Vaciar({14, 15});
        Etiqueta(51)->setText(Carga_Texto(464));
        Etiqueta(16)->clear();
        m_principal->setChecked(false);
        m_editor->setEscribiendo(false);
    } else {
        // The row was told, if need be, as it became current.
        Copiar_Fila(false);
        Etiqueta(51)->setText(Carga_Texto(465));
    }
}

bool PaginaBancoActividades::Aceptar_Actividad()
{
    for (const Hueco &h : {Hueco{6004, 5008, 14}, Hueco{6004, 5021, 15}}) {
        if (Texto(h.foco).isEmpty()) {
            Avisar(h.titulo, h.texto);
            Dato(h.foco)->setFocus();
            return false;
        }
    }
    const bool nueva = m_editor->nueva();
    // Taken from the box now because it is still needed after the list is read again, to find the
    // row.
    const QString codigo = Texto(14);
    // Asked only for a new row; a change that keeps its code would find the row itself and be
    // refused.
    if (nueva && !Clave_Libre(QStringLiteral("SELECT DG_CODCNAE FROM DBQXCNAE WHERE DG_NIF = ? AND DG_DISCRIMI = ?"
                                             " AND DG_CODCNAE = ?"),
                              Clave_Entidad() << codigo, 6015, 5104))
        return false;
    // The box counts as the user left it when pressing Aceptar.
    const bool principal = m_principal->isChecked();
    const T_clsDG &entidad = ModVaCo::gtEntidad;
    QList<QPair<int, QVariant>> celdas;
    // A new row goes in unmarked; Marca_Principal sets the mark afterwards, so the others lose
    // theirs in the same step.
    if (nueva)
        celdas << qMakePair(1, QVariant(entidad.DG_NIF)) << qMakePair(2, QVariant(entidad.DG_DISCRIMI))
               << qMakePair(5, QVariant(false));
    celdas << qMakePair(3, QVariant(codigo)) << qMakePair(4, QVariant(Texto(15)));
    // The row and the principal mark are one store: the entity's completeness is judged after both.
    if (!m_editor->Escribir_Fila(celdas, [&] { return Marca_Principal(codigo, principal); }))
        return false;
    // Reading the list again moves its current row, which must not refill the editor's boxes
    // meanwhile.
    m_editor->setEscribiendo(true);
    m_grid->Reenlazar();
    // Falls back to the first row if the code is not found.
    m_grid->setFilaActual(std::max(1, m_grid->buscarFila(3, codigo)));
    m_editor->setEscribiendo(false);
    if (principal) {
        Carga_Actividad_Principal();
        // Set again because Carga_Actividad_Principal has just made the first row current.
        m_grid->setFilaActual(std::max(1, m_grid->buscarFila(3, codigo)));
    }
    return true;
}
