/*
 * Lists the representatives of one entity and turns the current row into the dialog's answer. The
 * constructor lays the dialog out and runs the query at once; a double click leads to the taking
 * step, which checks the row, fills the answer and accepts. Query, captions and reading must agree
 * on the column order, so the first three columns are addressed through one mapping. The contact
 * columns follow at fixed places, hidden but still readable.
 */
#include "apps/shared/FrmBuRepresentante.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/Ventanas.h"

#include <QPushButton>

FrmBuRepresentante::FrmBuRepresentante(const Opciones &opciones, QWidget *parent)
    : DialogoEleccion(opciones.nombre, opciones.twips, 2, opciones.letra, parent), m_opciones(opciones)
{
    m_grid->setObjectName(opciones.grid);
    connect(m_grid, &GridEX::dobleClic, this, [this] { Tomar(); });
    Colocar(40);
    Poner_Textos(opciones.titulo, opciones.cabecera);
    if (opciones.botonesCastellano) {
        m_boton[0]->setText(QStringLiteral("Seleccionar"));
        m_boton[1]->setText(QStringLiteral("Cancelar"));
    }
    // Runs last because the query and the column layout read m_opciones and size themselves by the
    // placed grid.
    Buscar();
}

std::optional<Representante> FrmBuRepresentante::Elegir(const Opciones &opciones, QWidget *parent)
{
    FrmBuRepresentante dialogo(opciones, parent);
    dialogo.exec();
    return dialogo.elegido();
}

int FrmBuRepresentante::columna(int campo) const
{
    // With the document first, name, number and letter (0, 1, 2) land in columns 3, 1 and 2: for
    // the name, (0 + 2) % 3 + 1 = 3. Otherwise they keep their order as 1, 2, 3.
    return m_opciones.documentoPrimero ? (campo + 2) % 3 + 1 : campo + 1;
}

void FrmBuRepresentante::Buscar()
{
    const QString persona = m_opciones.documentoPrimero
        ? QStringLiteral("R.DG_DNIREPRE, R.DG_LETREPRE, R.DG_REPRESEN")
        : QStringLiteral("R.DG_REPRESEN, R.DG_DNIREPRE, R.DG_LETREPRE");
    // The entity's address and contacts, when asked for, from its general data (a representative
    // without it keeps empty columns).
    const QString sql = m_opciones.conContacto
        ? QStringLiteral("SELECT %1, G.DG_DOMSOCIAL, G.DG_MUNSOCIAL, G.DG_CPOSSOCIAL, G.DG_EMAIL, G.DG_TFNO, G.DG_FAX"
                         " FROM DBQXRELE R LEFT JOIN DBQXDAGE G ON G.DG_NIF = R.DG_NIF"
                         " AND G.DG_DISCRIMI = R.DG_DISCRIMI"
                         " WHERE R.DG_NIF = ? AND R.DG_DISCRIMI = ? ORDER BY R.DG_DNIREPRE")
              .arg(persona)
        : QStringLiteral("SELECT %1 FROM DBQXRELE R WHERE R.DG_NIF = ? AND R.DG_DISCRIMI = ? ORDER BY R.DG_DNIREPRE")
              .arg(persona);
    m_grid->setBaseDatos(m_opciones.base);
    m_grid->setOrigen(sql, {m_opciones.nif, m_opciones.discrimi});
    Leer_Lista();
    if (m_grid->columnas() < 3)
        return;
    // What the fixed widths leave over: in a list 7000 twips wide, widths of 4500, 0 and 700 leave
    // 1800 for the middle column. A width missing from the options counts as 0.
    int resto = Ventanas::Pixeles_A_Twips(m_grid->viewport()->width());
    for (int campo = 0; campo < 3; ++campo)
        resto -= m_opciones.anchos.value(campo);
    for (int campo = 0; campo < 3; ++campo) {
        const int col = columna(campo);
        m_grid->setTitulo(col, m_opciones.titulos.value(campo));
        const int ancho = m_opciones.anchos.value(campo);
        const int menos = Ventanas::Pixeles_A_Twips(m_grid->width()) + ancho;
        // A negative width is already added to the grid's width in `menos`, so -1500 in 7000 gives
        // 5500; computed widths never fall below 1000.
        m_grid->setAnchoTwips(col, ancho > 0 ? ancho : std::max(ancho < 0 ? menos : resto, 1000));
    }
    for (int col = 4; col <= m_grid->columnas(); ++col)
        m_grid->setColumnaVisible(col, false);
}

void FrmBuRepresentante::avisar(const std::optional<Aviso> &aviso)
{
    if (aviso)
        Avisar(aviso->titulo, aviso->texto, aviso->tituloEu, aviso->textoEu);
}

void FrmBuRepresentante::Tomar()
{
    if (m_grid->filas() == 0) {
        avisar(m_opciones.sinFilas);
        return;
    }
    // Rows count from 1, so 0 means that no row is current and nothing is taken.
    if (m_grid->filaActual() == 0)
        return;
    const int requerida = columna(m_opciones.requiereDni ? 1 : 0);
    if (m_grid->valor(requerida).toString().isEmpty()) {
        avisar(m_opciones.sinDato);
        return;
    }
    // Without the contact data the list has three columns, so columns 4 to 9 give empty texts
    // instead of being read.
    auto texto = [this](int col) { return col <= m_grid->columnas() ? m_grid->valor(col).toString() : QString(); };
    Representante r;
    r.nombre = texto(columna(0));
    r.dni = texto(columna(1));
    r.letra = texto(columna(2));
    r.domicilio = texto(4);
    r.municipio = texto(5);
    r.codPostal = texto(6);
    r.email = texto(7);
    r.telefono = texto(8);
    r.fax = texto(9);
    m_elegido = r;
    accept();
}
