/*
 * Edits an entity's address and contacts as plain fields, and its representatives as a list with
 * an editor of its own. The fields go through kCampos and the base class, while the
 * representatives are read from DBQXRELE by Carga_Grid_Rele. The EditorFilas works through
 * callbacks given in the constructor: one prepares its boxes, one checks and writes them, one
 * loads the list. Boxes 4, 5 and 37 belong to that editor, which is why kCampos leaves them out.
 */
#include "apps/umbrella/PaginaDomicilio.h"
#include "apps/umbrella/EditorFilas.h"
#include "apps/umbrella/ModVaCo.h"
#include "libs/common/Textos.h"
#include "platform/db/RowIdentity.h"
#include "platform/ui/Campos.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/Ventanas.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using ModUtil::Carga_Texto;

namespace {

const PaginaDatos::Campo kCampos[] = {
    {1, &T_clsDG::DG_DOMSOCIAL}, {2, &T_clsDG::DG_MUNSOCIAL}, {3, &T_clsDG::DG_CPOSSOCIAL},
    {6, &T_clsDG::DG_WEB},       {7, &T_clsDG::DG_EMAIL},     {8, &T_clsDG::DG_TFNO},
    {9, &T_clsDG::DG_FAX},
};

// The entity's representatives, each with the identity of its row (hidden by the list).
QString Representantes()
{
    // The order of the columns is relied on elsewhere: the list counts from 1, so the name is 3,
    // the number 4 and the letter 5 when rows are shown, edited and written.
    return QStringLiteral("SELECT DG_NIF, DG_DISCRIMI, DG_REPRESEN, DG_DNIREPRE, DG_LETREPRE, ")
        + db::identityColumn(QStringLiteral("DBQXRELE"))
        + QStringLiteral(" FROM DBQXRELE WHERE DG_NIF = ? AND DG_DISCRIMI = ?");
}

} // namespace

PaginaDomicilio::PaginaDomicilio(QWidget *parent) : PaginaDatos(0, parent)
{
    Filas(this, 2400, 2640, {{1, 1, 330, 6000, 50}, {3, 3, 690, 900, 5}, {2, 2, 1050, 900, 5}});
    Fila_Municipio(2, 3, 3, QString(), 4, 2400, 2640, 1050);
    Filas(this, 2400, 2640, {{7, 6, 1770, 6000, 50}, {8, 7, 2130, 6000, 50}, {9, 8, 2490, 2200, 15},
                             {10, 9, 2850, 2200, 15}});

    Etiqueta(5, this, 120, 3300, 6000);
    m_grid = Lista(QStringLiteral("GridRele"), this, 120, 3600, 7800, 2250);
    // Over the list and its buttons, below the list's caption.
    m_editor = new EditorFilas(this, m_grid, {QStringLiteral("BotRepr"), 3600, 1455, 5078, 5079},
                               QStringLiteral("FrameRELE"), Ventanas::Twips(120, 3600, 9375, 2400));
    QGroupBox *marco = m_editor->marco();
    Etiqueta(32, marco, 120, 360, 2500);
    Caja(4, marco, 2640, 330, 6000, 50);
    Filas(marco, 2400, 2640, {{6, 5, 810, 1500, 8}});
    Caja(37, marco, 4200, 810, 375, 1);
    // Comes after the frame's boxes are made, because Dato(4) is handed over here.
    m_editor->Terminar_Marco(1680, {[this](bool nuevo) { Preparar_Editor(nuevo); },
                                    [this] { return Aceptar_Representante(); }, Dato(4)});
    m_editor->setCarga([this] { Carga_Grid_Rele(); });
    // Needs the rows above to be built already: findChild answers null for a button that does not
    // exist yet.
    m_editor->setBloqueados({Dato(1), Dato(2), Dato(3), Dato(6), Dato(7), Dato(8), Dato(9),
                             findChild<QPushButton *>(QStringLiteral("Boton(3)"))});

    setCampos(kCampos);
    setPrimerControl(Dato(1));
    Al_Salir_Letra(5, 37);
}

void PaginaDomicilio::Carga_Textos()
{
    Poner_Etiquetas({{1, 401}, {2, 402}, {4, 403}, {3, 404}, {7, 405}, {8, 406}, {9, 407}, {10, 408}, {5, 409},
                     {32, 462}, {6, 410}});
    m_editor->Carga_Textos();
}

std::optional<PaginaDatos::Hueco> PaginaDomicilio::Primer_Hueco()
{
    if (auto hueco = Primer_Blanco({{6004, 5013, 1}}))
        return hueco;
    if (auto hueco = Hueco_Domicilio(2, 5015, 3))
        return hueco;
    // Of the contacts only box 8 is required; boxes 6, 7 and 9 may stay blank.
    if (auto hueco = Primer_Blanco({{6004, 5020, 8}}))
        return hueco;
    // The representatives as stored: another copy may have added or deleted one since the list was
    // read. The page then shows those the check found.
    T_FilasDG filas;
    // A failed read must not pass for an entity without representatives, so it gets an answer of
    // its own.
    if (!Filas_Guardadas(filas))
        return Hueco::Sin_Comprobar();
    if (!filas.entidad || filas.representante)
        return std::nullopt; // an entity another copy deleted is told by the store
    Carga_Grid_Rele();
    return Hueco{6004, 5010, 4};
}

// --- Representatives

void PaginaDomicilio::Carga_Grid_Rele()
{
    if (!Enlazar(m_grid, Representantes(), "DBQXRELE", {"DG_NIF", "DG_DISCRIMI", "DG_DNIREPRE"}, 5,
                 {{3, 459}, {4, 461}, {5, 460}}, {1, 2}))
        return;
    m_grid->setAnchoTwips(4, 1500);
    m_grid->setAnchoTwips(5, 700);
    // The name takes what the other two leave, less 500 spare: a list 7800 wide gives it about
    // 7800 - 2700 = 5100. It is measured from the widget, so it follows the list's real width.
    m_grid->setAnchoTwips(3, Ventanas::Pixeles_A_Twips(m_grid->width()) - (1500 + 700 + 500));
}

void PaginaDomicilio::Pulsar_BotRepr(int indice)
{
    m_editor->Pulsar(indice);
}

// A new representative is typed whole; a change keeps the number and its letter.
void PaginaDomicilio::Preparar_Editor(bool nuevo)
{
    // Boxes 4, 5 and 37 take columns 3, 4 and 5: name, number and letter.
    for (int i = 0; i < 3; ++i)
        Poner(QList<int>{4, 5, 37}[i], nuevo ? QString() : m_grid->valor(3 + i).toString());
    // The number is part of the key given to Enlazar, and Aceptar_Representante looks for
    // duplicates only on new rows, so it must not change on an existing one. The casts need both
    // boxes to be line edits.
    Campos::Bloquear(static_cast<QLineEdit *>(Dato(5)), !nuevo);
    Campos::Bloquear(static_cast<QLineEdit *>(Dato(37)), !nuevo);
}

bool PaginaDomicilio::Aceptar_Representante()
{
    if (Texto(4).trimmed().isEmpty()) {
        Avisar(6004, 5016);
        return false;
    }
    const QString dni = Texto(5);
    if (dni.trimmed().isEmpty()) {
        Avisar(6004, 5010);
        return false;
    }
    // The typed letter is compared in upper case, so either case matches. A wrong one is cleared,
    // to be typed again.
    if (Texto(37).toUpper() != Letra_De(dni)) {
        Avisar(6005, 5037);
        Poner(37, QString());
        return false;
    }
    // Only a new row is checked against the stored keys; a changed one would find itself and be
    // refused.
    const bool nuevo = m_editor->nueva();
    if (nuevo && !Clave_Libre(QStringLiteral("SELECT DG_DNIREPRE FROM DBQXRELE WHERE DG_NIF = ? AND DG_DISCRIMI = ?"
                                             " AND DG_DNIREPRE = ?"),
                              Clave_Entidad() << dni, 5080, 5081))
        return false;
    const T_clsDG &entidad = ModVaCo::gtEntidad;
    QList<QPair<int, QVariant>> celdas;
    // A changed row already carries the entity's key, so columns 1 and 2 are filled only for a new
    // one.
    if (nuevo)
        celdas << qMakePair(1, QVariant(entidad.DG_NIF)) << qMakePair(2, QVariant(entidad.DG_DISCRIMI));
    celdas << qMakePair(3, QVariant(Texto(4))) << qMakePair(4, QVariant(dni)) << qMakePair(5, QVariant(Texto(37)));
    // The write has the last word: its result is what tells the editor whether the row was
    // accepted.
    return m_editor->Escribir_Fila(celdas);
}
