/*
 * Searches one of five code tables and answers the row taken. Construction builds the dialog and
 * runs a first search with an empty text, so the list opens filled. Buscar composes the query,
 * hands it to the grid and has Formatea_Grid title the columns. Tomar stores the selected row and
 * closes the dialog, and Elegir reads it from there. Both kinds of query put the description in
 * column 1 and the code in column 2, which the titles and Tomar rely on.
 */
#include "apps/employment/shell/FrmBuCodigo.h"
#include "apps/employment/shell/ModVaCo.h"
#include "libs/common/Textos.h"
#include "platform/ui/GridEX.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using ModUtil::Carga_Texto;

namespace zj04 {

namespace {

struct Miembro {
    const char *nombre;
    const char *grid;
    const char *tabla;
    int titulo; // text number of the title; 0 for the fixed title of the occupations
    bool porCodigo; // ordered by code rather than by description
};

// The enum value is the index into the array, so its rows must stand in the order of
// FrmBuCodigo::Tabla.
const Miembro &miembro(FrmBuCodigo::Tabla t)
{
    static const Miembro m[] = {
        {"FrmBuTA", "GridTA", "T01_Titulaciones_Academicas", 188, false},
        {"FrmBuCNO", "GridCNO", "DBQXCNO", 0, true},
        {"FrmBuSS", "GridTC", "Tabla_Categorias_Profesionales", 189, true},
        {"FrmBuCO", "GridCO", "Tabla_Colectivos_Contratos_IL", 190, true},
        {"FrmBuTC", "GridTC", "Tabla_Tipo_Contrato", 187, false},
    };
    return m[int(t)];
}

} // namespace

// The dialog keeps a reference to the state, which must outlive it.
FrmBuCodigo::FrmBuCodigo(const ModVaCo &estado, Tabla tabla, QWidget *parent)
    : DialogoEleccion(QString::fromLatin1(miembro(tabla).nombre), {9585, 4920}, 3, estado.Letra(), parent),
      m_estado(estado), m_tabla(tabla)
{
    QLabel *etiqueta = Etiqueta_Busqueda(0);
    m_descripcion = Texto_Busqueda(QStringLiteral("TxtDescrip"), 0);
    m_boton[2]->setGeometry(width() - 120, 36, 110, 34);
    m_grid->setObjectName(QString::fromLatin1(miembro(tabla).grid));
    connect(m_grid, &GridEX::dobleClic, this, [this] { Tomar(); });
    Colocar(80);
    const bool c = Castellano();
    const QString titulo = miembro(tabla).titulo
        ? Carga_Texto(miembro(tabla).titulo)
        : (c ? QStringLiteral("Búsqueda de C.N.O.") : QStringLiteral("C.N.O.(aren) bilaketa"));
    Poner_Textos(titulo, c ? QStringLiteral("Resultado de la búsqueda") : QStringLiteral("Bilaketaren emaitza"));
    etiqueta->setText(c ? QStringLiteral("Descripción") : QStringLiteral("Deskribapena"));
    // Comes last, because it reads the search box and fills the grid made above. Called from a
    // constructor, it runs this class's own Buscar.
    Buscar();
}

std::optional<CodigoElegido> FrmBuCodigo::Elegir(const ModVaCo &estado, Tabla tabla, QWidget *parent)
{
    // The result of exec is not needed: the choice is set only in Tomar, so a cancelled dialog
    // answers an empty optional.
    FrmBuCodigo dialogo(estado, tabla, parent);
    dialogo.exec();
    return dialogo.elegido();
}

QString FrmBuCodigo::Otros(const QString &letra)
{
    // Any letter other than "C" gives the Basque text.
    return letra == u"C" ? QStringLiteral("OTROS") : QStringLiteral("BESTE BATZUK");
}

void FrmBuCodigo::Buscar()
{
    // The typed text is matched anywhere in the description, blanks included, without regard to
    // case or accents; "%" and "_" typed keep their meaning of any text and any one character.
    const Miembro &m = miembro(m_tabla);
    const bool ocupaciones = m_tabla == Tabla::Ocupaciones;
    const QString descripcion = ocupaciones ? QStringLiteral("CNO_T")
                                            : m_estado.Idioma() == 1 ? QStringLiteral("DESC_CAS")
                                                                     : QStringLiteral("DESC_EUS");
    QString sql;
    QVariantList valores;
    QStringList condiciones;
    if (ocupaciones) {
        // The occupations have a third column, TITULO, which exists for the grid's ordering and is
        // hidden in Formatea_Grid.
        sql = QStringLiteral("SELECT CNO_T, ID_CNO, CNO_1 || ' ' || CNO_G AS TITULO FROM DBQXCNO");
        condiciones << QStringLiteral("CNO_1 <> ''") << QStringLiteral("CNO_2 IS NOT NULL");
    } else {
        // Only column and table names from the fixed lists are put into the statement; the typed
        // text goes in as a bound value.
        sql = QStringLiteral("SELECT %1, CODIGO FROM %2").arg(descripcion, QString::fromLatin1(m.tabla));
    }
    // A text of blanks alone sets no condition and lists the whole table; otherwise the blanks
    // typed stay in the pattern, so " ing" is bound as "% ing%".
    if (!m_descripcion->text().trimmed().isEmpty()) {
        condiciones << descripcion + QStringLiteral(" LIKE ?");
        valores << QString(u'%' + m_descripcion->text() + u'%');
    }
    if (!condiciones.isEmpty())
        sql += QStringLiteral(" WHERE ") + condiciones.join(QStringLiteral(" AND "));
    // The added row stands outside the WHERE, so the typed text does not filter it. Its value must
    // be appended after that of LIKE, as the placeholders are filled in order: "ing" in Spanish
    // binds "%ing%", then "OTROS".
    if (m_tabla == Tabla::Colectivos) {
        sql += QStringLiteral(" UNION SELECT ?, '9'");
        valores << Otros(m_estado.Letra());
    }
    // After a UNION the order applies to the joined rows, so "9" is sorted among the other codes
    // by CODIGO, a name taken from the first SELECT.
    sql += QStringLiteral(" ORDER BY ")
        + (ocupaciones ? QStringLiteral("ID_CNO") : m.porCodigo ? QStringLiteral("CODIGO") : descripcion);
    m_grid->setBaseDatos(ocupaciones ? m_estado.Base_AX() : m_estado.Base_ZJ());
    m_grid->setOrigen(sql, valores);
    Leer_Lista();
    Formatea_Grid();
    if (ocupaciones) {
        // Each search passes here again, so the order and group set by the previous one are
        // cleared before they are added.
        m_grid->limpiarOrden();
        m_grid->anadirOrden(3, true);
        m_grid->limpiarGrupos();
        m_grid->anadirGrupo(2, true);
    }
}

void FrmBuCodigo::Formatea_Grid()
{
    // Without both columns there is nothing to title, and Buscar goes on.
    if (m_grid->columnas() < 2)
        return;
    const bool c = Castellano();
    const bool ocupaciones = m_tabla == Tabla::Ocupaciones;
    m_grid->setTitulo(1, c ? QStringLiteral("DESCRIPCION") : QStringLiteral("DESKRIBAPENA"));
    m_grid->setTitulo(2, c ? QStringLiteral("CODIGO") : QStringLiteral("KODEA"));
    m_grid->setAnchoTwips(1, ocupaciones ? 7500 : 7800);
    m_grid->setAnchoTwips(2, 1000);
    if (ocupaciones && m_grid->columnas() >= 3)
        m_grid->setColumnaVisible(3, false);
}

void FrmBuCodigo::Tomar()
{
    if (m_grid->filas() == 0)
        return;
    // A group header, or a row without a code, is no occupation: the user is told and the dialog
    // stays open for another choice.
    if (m_tabla == Tabla::Ocupaciones && (m_grid->enCabeceraDeGrupo() || !m_grid->valor(2).isValid())) {
        Avisar(QStringLiteral("Datos incompletos."), QStringLiteral("Debe seleccionar un C.N.O.."),
               QStringLiteral("Datuak ez daude osorik."), QStringLiteral("C.N.O. bat hautatu behar duzu."));
        return;
    }
    if (m_grid->filaActual() == 0)
        return;
    // The choice is stored before accept closes the dialog, with the code from column 2 and the
    // description from column 1.
    m_elegido = CodigoElegido{m_grid->valor(2).toString(), m_grid->valor(1).toString()};
    accept();
}

} // namespace zj04
