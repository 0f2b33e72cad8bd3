/*
 * Finds an activity by part of its description and hands back the row taken. Buscar builds the
 * query, binds it to the grid and formats the columns; Tomar copies the current row into the
 * answer and closes the dialog. Cancelling leaves the answer empty, which is what Elegir then
 * returns.
 */
#include "apps/shared/FrmBuCNAE.h"
#include "platform/db/TextCollation.h"
#include "platform/ui/BarraQK2.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/Ventanas.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

FrmBuCNAE::FrmBuCNAE(const Opciones &opciones, QWidget *parent)
    : DialogoEleccion(QStringLiteral("FrmBuCNAE"), {9585, 4920}, 3, opciones.letra, parent), m_opciones(opciones)
{
    m_etiqueta = Etiqueta_Busqueda(0);
    m_descripcion = Texto_Busqueda(QStringLiteral("TxtDescrip"), 0);
    m_boton[2]->setGeometry(width() - 120, 40, 110, 40);
    m_grid->setObjectName(QStringLiteral("GridCNAE"));
    Colocar(90);
    const bool c = Castellano();
    Poner_Textos(c ? QStringLiteral("Búsqueda de Actividad") : QStringLiteral("Aktibitatearen bilaketa"),
                 c ? QStringLiteral("Resultado de la búsqueda") : QStringLiteral("Bilaketaren emaitza"));
    m_etiqueta->setText(c ? QStringLiteral("Descripción") : QStringLiteral("Deskribapena"));
    Formatea_Grid();
}

std::optional<Actividad> FrmBuCNAE::Elegir(const Opciones &opciones, QWidget *parent)
{
    FrmBuCNAE dialogo(opciones, parent);
    dialogo.exec();
    // The answer is copied into the return value before the local dialog is destroyed.
    return dialogo.elegida();
}

void FrmBuCNAE::Formatea_Grid()
{
    // The constructor calls this before a query is bound, when the three columns may not be there
    // yet; Buscar calls it again after reading.
    if (m_grid->columnas() < 3)
        return;
    const bool c = Castellano() || !m_opciones.titulosTraducidos;
    m_grid->setTitulo(1, c ? QStringLiteral("CODIGO") : QStringLiteral("CODEA"));
    m_grid->setTitulo(2, c ? QStringLiteral("DESCRIPCION") : QStringLiteral("DESKRIBAPENA"));
    m_grid->setAnchoTwips(1, 800);
    // The description takes the grid's width less 1700 twips: 800 for the code column and 900 left
    // over.
    m_grid->setAnchoTwips(2, Ventanas::Pixeles_A_Twips(m_grid->width()) - 1700);
    // Hidden but still needed: Tomar reads this column and the grid is ordered by it.
    m_grid->setColumnaVisible(3, false);
}

void FrmBuCNAE::Buscar()
{
    QString sql = QStringLiteral("SELECT CNAE93, CNAE93_T, CNAE93_G FROM CNAE93_DG"
                                 " WHERE CNA93_1 IS NOT NULL AND CNA93_1 <> ''");
    QVariantList parametros;
    // Blanks alone mean no filter, but otherwise the text is used untrimmed, so blanks around a
    // word count in the match.
    if (!m_descripcion->text().trimmed().isEmpty()) {
        sql += QStringLiteral(" AND CNAE93_T LIKE ? ESCAPE '\\'");
        parametros << db::likeContains(m_descripcion->text());
    }
    sql += QStringLiteral(" ORDER BY CNAE93");
    m_grid->setBaseDatos(m_opciones.base);
    m_grid->setOrigen(sql, parametros);
    Leer_Lista();
    Formatea_Grid();
    // The previous order is cleared first, so repeated searches do not pile up sort keys.
    m_grid->limpiarOrden();
    m_grid->anadirOrden(3, true);
}

void FrmBuCNAE::Tomar()
{
    if (m_grid->filas() == 0 || m_grid->filaActual() == 0)
        return;
    // A row without a value in the hidden column is refused with a notice, and the dialog stays
    // open.
    if (!m_grid->valor(3).isValid()) {
        Avisar(QStringLiteral("Datos incompletos."), QStringLiteral("Debe seleccionar un código."),
               QStringLiteral("Datuak ez daude osorik."), QStringLiteral("Kode bat hautatu behar duzu."));
        return;
    }
    m_elegida = Actividad{m_grid->valor(1).toString(), m_grid->valor(2).toString(), m_grid->valor(3).toString()};
    accept();
}
