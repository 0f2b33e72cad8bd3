/*
 * Lets the user pick a responsible person from those already recorded for the entity. Buscar
 * merges four tables, two of the training database and two of the general one, into a single
 * seven-column list; Formatea_Grid shows the first three columns and hides the rest. Tomar then
 * copies the selected row by column position into the result that Elegir returns once the dialog
 * closes, so the column order is shared by all these steps.
 */
#include "apps/training/shell/FrmBuRes.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/Ventanas.h"

#include <QHeaderView>

namespace kw04 {

namespace {

// An identity number as the list shows it: a number with leading zeros to eight digits; any
// other text cut to its last eight characters.
QString Dni(const QString &columna)
{
    // "1234567" becomes "0000000001234567", whose last eight characters are "01234567";
    // "12345678Z" is not all digits and is cut to "2345678Z". The test for blank text is needed
    // because an empty string also passes the NOT GLOB test and would show as eight zeros.
    return QStringLiteral("CASE WHEN trim(%1) <> '' AND trim(%1) NOT GLOB '*[^0-9]*'"
                          " THEN substr('000000000' || trim(%1), -8) ELSE substr(%1, -8) END")
        .arg(columna);
}

// Builds one SELECT of the union. `columnas` must list its seven columns in the order of
// `nombres`: the first goes through Dni and the third is the name that the filter tests. The two
// question marks take the entity's key, in the order NIF, discriminator.
QString Fuente(const QString &tabla, const QString &nif, const QString &discrimi, const QStringList &columnas)
{
    static const QStringList nombres{QStringLiteral("DNI"),  QStringLiteral("LETRA"), QStringLiteral("NOMAPE"),
                                     QStringLiteral("DIR"),  QStringLiteral("TFNO"),  QStringLiteral("FAX"),
                                     QStringLiteral("EMAIL")};
    QStringList lista;
    for (int i = 0; i < columnas.size(); ++i)
        lista << (i == 0 ? Dni(columnas[i]) : columnas[i]) + QStringLiteral(" AS ") + nombres[i];
    // A row without a name names nobody (general data without a responsible person).
    return QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? AND %4 = ? AND trim(ifnull(%5, '')) <> ''")
        .arg(lista.join(QStringLiteral(", ")), tabla, nif, discrimi, columnas.value(2));
}

} // namespace

FrmBuRes::FrmBuRes(const ModVarCon &estado, QWidget *parent)
    : DialogoEleccion(QStringLiteral("FrmBuRes"), {9585, 5055}, 2, estado.letra(), parent), m_estado(estado)
{
    m_grid->setObjectName(QStringLiteral("GridDNI"));
    Colocar(40);
    Buscar();
    const bool c = Castellano();
    Poner_Textos(c ? QStringLiteral("Búsqueda de Responsable") : QStringLiteral("Ardunadunaren bilaketa"),
                 c ? QStringLiteral("Resultado de la búsqueda") : QStringLiteral("Bilaketaren emaitza"));
}

std::optional<T_Responsable> FrmBuRes::Elegir(const ModVarCon &estado, QWidget *parent)
{
    FrmBuRes dialogo(estado, parent);
    dialogo.exec();
    return dialogo.elegido();
}

void FrmBuRes::Buscar()
{
    // A quoted empty SQL literal fills the columns a table lacks, because each SELECT of a UNION
    // must give the same number of columns.
    const QString vacio = QStringLiteral("''");
    const QStringList fuentes{
        Fuente(QStringLiteral("DBQXKWAU"), QStringLiteral("QXAUNIF"), QStringLiteral("QXAUDISCRIMI"),
               {QStringLiteral("QXAUDNI"), QStringLiteral("QXAULETRA"), QStringLiteral("QXAUNOMAPE"),
                QStringLiteral("QXAUDIR"), QStringLiteral("QXAUTFNO"), QStringLiteral("QXAUFAX"),
                QStringLiteral("QXAUEMAIL")}),
        Fuente(QStringLiteral("DBQXKWRA"), QStringLiteral("QXRANIF"), QStringLiteral("QXRADISCRIMI"),
               {QStringLiteral("QXRADNI"), QStringLiteral("QXRALETRA"), QStringLiteral("QXRANOMAPE"),
                QStringLiteral("QXRADIR"), QStringLiteral("QXRATFNO"), QStringLiteral("QXRAFAX"),
                QStringLiteral("QXRAEMAIL")}),
        Fuente(QStringLiteral("gen.DBQXDAGE"), QStringLiteral("DG_NIF"), QStringLiteral("DG_DISCRIMI"),
               {QStringLiteral("DG_DNIRESPON"), vacio, QStringLiteral("DG_RESPONSA"), QStringLiteral("DG_DOMNOTIF"),
                QStringLiteral("DG_TFNONOTIF"), QStringLiteral("DG_FAXNOTIF"), QStringLiteral("DG_EMAIL")}),
        Fuente(QStringLiteral("gen.DBQXRELE"), QStringLiteral("DG_NIF"), QStringLiteral("DG_DISCRIMI"),
               {QStringLiteral("DG_DNIREPRE"), QStringLiteral("DG_LETREPRE"), QStringLiteral("DG_REPRESEN"), vacio,
                vacio, vacio, vacio}),
    };
    // One pair of values for each source, in the order the question marks appear: four sources
    // take eight values.
    QVariantList parametros;
    for (int i = 0; i < fuentes.size(); ++i)
        parametros << m_estado.nif() << m_estado.discrimi();
    m_grid->setBaseDatos(m_estado.baseKW());
    // The sources prefixed "gen." need the general database attached under this very alias.
    m_grid->setAdjuntas({{QStringLiteral("gen"), m_estado.baseGeneral()}});
    // UNION drops rows equal in all seven columns, so a person recorded alike in two tables is
    // listed once, but one with a different address or phone appears again. The final ORDER BY
    // sorts the whole union by the shared alias.
    m_grid->setOrigen(fuentes.join(QStringLiteral(" UNION ")) + QStringLiteral(" ORDER BY DNI"), parametros);
    Leer_Lista();
    Formatea_Grid();
}

// Column captions by language: "C" Spanish, "E" Basque, any other letter the field names.
void FrmBuRes::Formatea_Grid()
{
    // The code below addresses columns up to the seventh, so a grid without them is left as it is.
    if (m_grid->columnas() < 7)
        return;
    const QString &letra = m_estado.letra();
    if (letra == u"C" || letra == u"E") {
        const bool c = letra == u"C";
        m_grid->setTitulo(1, c ? QStringLiteral("D.N.I.") : QStringLiteral("NAN"));
        m_grid->setTitulo(2, QStringLiteral("LETRA"));
        m_grid->setTitulo(3, c ? QStringLiteral("NOMBRE Y APELLIDOS") : QStringLiteral("IZENA ETA ABIZENAK"));
    }
    // The letter's column is as wide as its title needs.
    const int titulo = m_grid->header()->fontMetrics().horizontalAdvance(QStringLiteral("LETRA")) + 20;
    // The title's width in pixels, with 20 spare, is turned into twips and never goes below 495.
    const int ancho = std::max(495, Ventanas::Pixeles_A_Twips(titulo));
    m_grid->setAnchoTwips(1, 1500);
    m_grid->setAnchoTwips(2, ancho);
    // The name takes what remains: 1500 of the 2000 is the first column and 500 is left spare. A
    // grid 9000 twips wide with `ancho` 495 gives 6505.
    m_grid->setAnchoTwips(3, Ventanas::Pixeles_A_Twips(m_grid->width()) - 2000 - ancho);
    // These columns are hidden rather than left out of the query, since Tomar still reads them.
    for (int col = 4; col <= 7; ++col)
        m_grid->setColumnaVisible(col, false);
}

void FrmBuRes::Tomar()
{
    // Rows count from 1, so 0 means that none is current; the user is told and the dialog stays
    // open.
    if (m_grid->filas() == 0 || m_grid->filaActual() == 0) {
        Avisar(QStringLiteral("Datos incompletos."), QStringLiteral("Debe seleccionar un responsable."),
               QStringLiteral("Datuak ez daude osorik."), QStringLiteral("Arduraduna bat hautatu behar duzu."));
        return;
    }
    if (!m_grid->valor(3).isValid())
        return;
    T_Responsable r;
    r.DNI = m_grid->valor(1).toString();
    r.LETRA = m_grid->valor(2).toString();
    r.NOMAPE = m_grid->valor(3).toString();
    r.DIR = m_grid->valor(4).toString();
    r.TFNO = m_grid->valor(5).toString();
    r.FAX = m_grid->valor(6).toString();
    r.EMAIL = m_grid->valor(7).toString();
    // Set before accept, because Elegir reads the choice as soon as exec returns.
    m_elegido = r;
    accept();
}

} // namespace kw04
