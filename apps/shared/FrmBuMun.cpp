/*
 * Finds a municipality by parts of its name and of its province, and hands back the row taken. The
 * options decide the table, whether the province may be edited, whether a search runs at once and
 * how an empty list is answered. Buscar turns the filled boxes into conditions and fills the grid;
 * Tomar copies the current row and closes the dialog, or tells the user to choose one.
 */
#include "apps/shared/FrmBuMun.h"
#include "platform/db/TextCollation.h"
#include "platform/ui/BarraQK2.h"
#include "platform/ui/Campos.h"
#include "platform/ui/GridEX.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

FrmBuMun::FrmBuMun(const Opciones &opciones, QWidget *parent)
    : DialogoEleccion(QStringLiteral("FrmBuMun"), {9585, 4920}, 3, opciones.letra, parent), m_opciones(opciones)
{
    for (int i = 0; i < 2; ++i)
        m_etiqueta[i] = Etiqueta_Busqueda(i);
    m_municipio = Texto_Busqueda(QStringLiteral("TxtMunicipio"), 0);
    m_provincia = Texto_Busqueda(QStringLiteral("TxtProvincia"), 1);
    m_provincia->setText(opciones.provincia);
    // A locked province still takes part in the search, since Buscar reads the box whether or not
    // it can be edited.
    if (!opciones.provinciaLibre) {
        Campos::Bloquear(m_provincia);
        QPalette p = m_provincia->palette();
        p.setColor(QPalette::Text, Qt::blue);
        m_provincia->setPalette(p);
    }
    m_boton[2]->setGeometry(width() - 120, 40, 110, 50);
    m_grid->setObjectName(QStringLiteral("GridMun"));
    if (opciones.dobleClicElige)
        connect(m_grid, &GridEX::dobleClic, this, [this] { Tomar(); });
    // Called after both search boxes exist, so that both enter the Tab order; the heading starts 8
    // pixels below the second row, which ends at 90.
    Colocar(98);
    const bool c = Castellano();
    Formatea_Grid();
    Poner_Textos(c ? QStringLiteral("Búsqueda de Municipio") : QStringLiteral("Udalerriaren bilaketa"),
                 c ? QStringLiteral("Resultado de la búsqueda") : QStringLiteral("Bilaketaren emaitza"));
    m_etiqueta[0]->setText(c ? QStringLiteral("Municipio") : QStringLiteral("Udalerria"));
    m_etiqueta[1]->setText(c ? QStringLiteral("Provincia") : QStringLiteral("Probintzia"));
    // Last in the constructor, because Buscar needs the boxes and the grid in place. A virtual
    // call made here runs this class's Buscar, not an override in a class derived from it.
    if (opciones.buscarAlAbrir)
        Buscar();
}

std::optional<Municipio> FrmBuMun::Elegir(const Opciones &opciones, QWidget *parent)
{
    FrmBuMun dialogo(opciones, parent);
    dialogo.exec();
    return dialogo.elegido();
}

void FrmBuMun::Formatea_Grid()
{
    const bool c = Castellano();
    const QString titulos[3] = {c ? QStringLiteral("MUNICIPIO") : QStringLiteral("UDALERRIA"),
                                c ? QStringLiteral("PROVINCIA") : QStringLiteral("PROBINTZIA"),
                                c ? QStringLiteral("CODIGO") : QStringLiteral("KODEA")};
    const int anchos[3] = {4500, 3000, 1000};
    // Stops at the columns the grid has, so it can be called before a query has been bound.
    for (int col = 1; col <= 3 && col <= m_grid->columnas(); ++col) {
        m_grid->setTitulo(col, titulos[col - 1]);
        m_grid->setAnchoTwips(col, anchos[col - 1]);
    }
}

void FrmBuMun::Buscar()
{
    // The typed texts are matched literally ("%" and "_" are characters), blanks included.
    QString sql = QStringLiteral("SELECT MUTANMUN, MUTAPROV, RNCECMUN FROM ") + m_opciones.tabla;
    // Each condition is added together with its parameter, because the placeholders are filled by
    // position. With both boxes filled the clause is MUTANMUN LIKE ? AND MUTAPROV LIKE ?, the
    // municipality first; with both blank there is no WHERE and the whole table is listed.
    QStringList condiciones;
    QVariantList parametros;
    if (!m_municipio->text().trimmed().isEmpty()) {
        condiciones << QStringLiteral("MUTANMUN LIKE ? ESCAPE '\\'");
        parametros << db::likeContains(m_municipio->text());
    }
    if (!m_provincia->text().trimmed().isEmpty()) {
        condiciones << QStringLiteral("MUTAPROV LIKE ? ESCAPE '\\'");
        parametros << db::likeContains(m_provincia->text());
    }
    if (!condiciones.isEmpty())
        sql += QStringLiteral(" WHERE ") + condiciones.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY MUTAPROV, MUTANMUN");
    m_grid->setBaseDatos(m_opciones.base);
    m_grid->setOrigen(sql, parametros);
    Leer_Lista();
    Formatea_Grid();
    // Cleared before the province column is set as the order, so an order left from the last
    // search does not stay in front of it.
    m_grid->limpiarOrden();
    m_grid->anadirOrden(2, true);
}

void FrmBuMun::Tomar()
{
    // With no rows, take does nothing unless `avisarSinFilas` is set; then it falls through to the
    // notice below.
    if (m_grid->filas() == 0 && !m_opciones.avisarSinFilas)
        return;
    if (m_grid->filas() > 0 && m_grid->filaActual() > 0 && m_grid->valor(3).isValid()) {
        // The code comes first in the answer though it is the third column, so a change to the
        // SELECT list must be carried over here.
        m_elegido = Municipio{m_grid->valor(3).toString(), m_grid->valor(1).toString(), m_grid->valor(2).toString()};
        accept();
    } else {
        Avisar(QStringLiteral("Datos incompletos."), QStringLiteral("Debe seleccionar un municipio."),
               QStringLiteral("Datuak ez daude osorik."), QStringLiteral("Udalerri bat hautatu behar duzu."));
    }
}
