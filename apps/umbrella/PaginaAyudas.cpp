/*
 * Keeps the entity's rows of DBQXMINI in a list with a framed editor over it, and checks them on
 * both ways in. An amount typed into a list cell is checked by the handler given to
 * setAntesDeGrabar, which can cancel the write; a row filled in the editor goes through
 * Aceptar_Ayuda, which hands its cells to EditorFilas. Both take the key from the shared
 * ModVaCo::gtEntidad, so the right entity must be loaded there before a row is stored. List
 * columns are numbered from 1 in the order of the SELECT, and the indices used across the page
 * depend on that order.
 */
#include "apps/umbrella/PaginaAyudas.h"
#include "apps/umbrella/EditorFilas.h"
#include "apps/umbrella/ModVaCo.h"
#include "libs/common/Numeros.h"
#include "libs/common/Textos.h"
#include "platform/db/RowIdentity.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/Ventanas.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

using ModUtil::Carga_Texto;

namespace {

// The entity's aid, each row with its row id and, hidden by the list, its identity.
QString Ayudas()
{
    // Columns 1 to 4 are shown, 5 to 7 hold the entity's key and 8 the row id. The identity
    // expression comes last so that it shifts none of these numbers.
    return QStringLiteral("SELECT MI_AYUDA, MI_ANIO, MI_ORGAN, MI_IMPORTE, MI_FORMJUR, MI_NIFE, MI_DISCRIMI,"
                          " rowid AS rowid, ")
        + db::identityColumn(QStringLiteral("DBQXMINI"))
        + QStringLiteral(" FROM DBQXMINI WHERE MI_NIFE = ? AND MI_DISCRIMI = ?");
}

// The amount of an aid cell: a stored number as it is, a typed text read the Spanish way.
bool Importe_Celda(const QVariant &celda, double &importe)
{
    // A value already held as a number never passes through text, so its decimal point cannot be
    // taken for a Spanish separator.
    switch (celda.typeId()) {
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::LongLong:
        importe = celda.toDouble();
        return true;
    default: {
        const QString texto = celda.toString().trimmed();
        bool ok = Numeros::Es_Numerico(texto);
        // Text that is not a number still sets importe, to 0, so the caller finds a defined value
        // even when the result is false.
        importe = ok ? Numeros::Leer_Numero(texto) : 0;
        return ok;
    }
    }
}

} // namespace

PaginaAyudas::PaginaAyudas(QWidget *parent) : PaginaDatos(4, parent)
{
    Etiqueta(30, this, 120, 300, 9000);
    m_grid = Lista(QStringLiteral("GridMINI"), this, 120, 600, 7800, 3000);
    // Over the list and its buttons, between the list's caption and the legal notice.
    m_editor = new EditorFilas(this, m_grid, {QStringLiteral("BotMini"), 600, 1455, 5084, 5085},
                               QStringLiteral("FrameMini"), Ventanas::Twips(120, 600, 9375, 3120));
    Etiqueta(40, this, 120, 3720, 9300, 2160);
    QGroupBox *marco = m_editor->marco();
    // Each row pairs a label with a box: 44 with 27, 45 with 28, 46 with 39 and 47 with 40. The
    // box numbers are not consecutive.
    Filas(marco, 2400, 2640, {{44, 27, 330, 6500, 75}, {45, 28, 810, 700, 4}});
    Rotulo(QStringLiteral("Label4"), marco, 3480, 840, 2000)->setText(QStringLiteral("(2001/2002/2003)"));
    Filas(marco, 2400, 2640, {{46, 39, 1290, 6500, 50}, {47, 40, 1770, 1800, 12}});
    // The cast is unchecked, so box 40 has to stay a line edit.
    static_cast<QLineEdit *>(Dato(40))->setAlignment(Qt::AlignRight);
    // The rows must exist by now, because Dato(27) is looked up while the arguments are built.
    m_editor->Terminar_Marco(2520, {[this](bool nueva) { Preparar_Editor(nueva); },
                                    [this] { return Aceptar_Ayuda(); }, Dato(27)});
    m_editor->setCarga([this] { Carga_Grid_Mini(); });
    setPrimerControl(m_grid);
    // The amount typed into the list is checked and rounded, and the row gets the entity's key.
    m_grid->setAntesDeGrabar([this](bool &cancelar) {
        // Valida_Importe has already told the user and reset the cell; cancelar only has to stop
        // the write.
        if (!Valida_Importe()) {
            cancelar = true;
            return;
        }
        const T_clsDG &entidad = ModVaCo::gtEntidad;
        double importe = 0;
        // The result can be ignored, as Valida_Importe has just accepted this same cell.
        Importe_Celda(m_grid->valor(4), importe);
        // Kept to two decimals: 1234.567 becomes 1234.57.
        m_grid->setValor(4, Numeros::Redondea(importe, 2));
        // The key columns are hidden, so the user cannot fill them. Without NIF and discriminant
        // the WHERE of Ayudas would not find the row again.
        m_grid->setValor(5, entidad.DG_FJURIDICA);
        m_grid->setValor(6, entidad.DG_NIF);
        m_grid->setValor(7, entidad.DG_DISCRIMI);
    });
}

void PaginaAyudas::Carga_Textos()
{
    Poner_Etiquetas({{30, 436}, {40, 458}, {44, 468}, {45, 469}, {46, 470}, {47, 471}});
    // Titles 437 to 440, the same texts Carga_Grid_Mini gives to Enlazar, so both places must
    // change together.
    for (int c = 1; c <= 4 && c <= m_grid->columnas(); ++c)
        m_grid->setTitulo(c, Carga_Texto(436 + c));
    m_editor->Carga_Textos();
}

void PaginaAyudas::Carga_Grid_Mini()
{
    // Aid rows have no key of their own: the row id tells them apart.
    if (!Enlazar(m_grid, Ayudas(), "DBQXMINI", {"rowid"}, 8, {{1, 437}, {2, 438}, {3, 439}, {4, 440}},
                 {5, 6, 7, 8}))
        return;
    // Year and amount as designed (53 and 100 pixels); type and body share what the list leaves
    // them in the designed ratio 200 to 233, so that no column runs past the list.
    const int resto = m_grid->width() - 2 * m_grid->frameWidth()
                      - m_grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 53 - 100;
    // With resto at 500 the first column gets 230 (100000 / 433, cut down) and the third 270.
    // Taking the third by subtraction loses no pixel to the division.
    const int anchos[4] = {resto * 200 / 433, 53, resto - resto * 200 / 433, 100};
    for (int c = 1; c <= 4; ++c)
        m_grid->setAnchoPixeles(c, anchos[c - 1]);
    m_grid->setFormato(4, GridEX::Formato::Importe);
    // The starting 0 is a value Valida_Importe refuses, so an amount has to be typed.
    m_grid->setValorInicial(4, 0);
}

// Tells two failures apart: text 5038 for a number that is zero or negative, 5039 for something
// that is not a number. Either way the cell returns to 0 and becomes the current one, ready for
// retyping.
bool PaginaAyudas::Valida_Importe()
{
    double importe = 0;
    const bool esNumero = Importe_Celda(m_grid->valor(4), importe);
    if (esNumero && importe > 0)
        return true;
    Avisar(6005, esNumero ? 5038 : 5039, clsMensaje::Exclamacion);
    m_grid->setValor(4, 0);
    m_grid->setColumnaActual(4);
    m_grid->setFocus();
    return false;
}

void PaginaAyudas::Pulsar_BotMini(int indice)
{
    m_editor->Pulsar(indice);
}

void PaginaAyudas::Preparar_Editor(bool nueva)
{
    // The first three boxes take columns 1 to 3 as plain text; the loop stops there because the
    // amount needs its own format.
    const int cajas[4] = {27, 28, 39, 40};
    for (int i = 0; i < 3; ++i)
        Poner(cajas[i], nueva ? QString() : m_grid->valor(i + 1).toString());
    // An invalid variant stands for no amount, so a new row shows an empty box and not a formatted
    // zero.
    const QVariant importe = nueva ? QVariant() : m_grid->valor(4);
    Poner(40, importe.isValid() ? Numeros::Formato_Importe(importe.toDouble()) : QString());
}

bool PaginaAyudas::Aceptar_Ayuda()
{
    // Returns false so that a check can warn, move the focus and refuse in one statement; the
    // first failing box ends the checks.
    auto falta = [this](int texto, int caja) {
        Avisar(6004, texto);
        Dato(caja)->setFocus();
        return false;
    };
    if (Texto(27).trimmed().isEmpty())
        return falta(5102, 27);
    const QString ano = Texto(28).trimmed();
    // Both ends are accepted: 2001 and 2003 pass, 2000 and 2004 do not.
    if (ano.isEmpty() || !Numeros::Es_Numerico(ano) || Numeros::Leer_Numero(ano) < 2001
        || Numeros::Leer_Numero(ano) > 2003)
        return falta(5005, 28);
    if (Texto(39).trimmed().isEmpty())
        return falta(5103, 39);
    const QString importe = Texto(40).trimmed();
    if (importe.isEmpty() || !Numeros::Es_Numerico(importe))
        return falta(5035, 40);
    if (Numeros::Leer_Numero(importe) <= 0)
        return falta(5038, 40);

    const T_clsDG &entidad = ModVaCo::gtEntidad;
    QList<QPair<int, QVariant>> celdas;
    // Only a new row needs the entity's key; a changed one keeps the key it was read with.
    if (m_editor->nueva())
        celdas << qMakePair(5, QVariant(entidad.DG_FJURIDICA)) << qMakePair(6, QVariant(entidad.DG_NIF))
               << qMakePair(7, QVariant(entidad.DG_DISCRIMI));
    celdas << qMakePair(1, QVariant(Texto(27))) << qMakePair(2, QVariant(Texto(28)))
           << qMakePair(3, QVariant(Texto(39))) << qMakePair(4, QVariant(Texto(40)));
    return m_editor->Escribir_Fila(celdas);
}
