/*
 * Lists the representatives stored for the current entity's tax number and discriminator and hands
 * back the row taken. Elegir runs the dialog modally and reads the answer once it has closed.
 * Tomar fills that answer just before accepting, so any other way out leaves it empty.
 */
#include "apps/umbrella/FrmRELE.h"
#include "apps/umbrella/ModVaCo.h"
#include "libs/common/Textos.h"
#include "platform/ui/BarraQK2.h"
#include "platform/ui/GridEX.h"

#include <QPushButton>

FrmRELE::FrmRELE(QWidget *parent) : DialogoEleccion(QStringLiteral("FrmRELE"), {7575, 4110}, 2, ModVaCo::gtAjustes.letraIdioma, parent)
{
    m_grid->setObjectName(QStringLiteral("GridRE"));
    Colocar(40);
    const bool c = Castellano();
    Poner_Textos(c ? QStringLiteral("REPRESENTANTES DE LA ENTIDAD") : QStringLiteral("ENTITATEAREN ORDEZKARIAK"),
                 c ? QStringLiteral("RELACION") : QStringLiteral("ZERRENDA"));
    Carga_Grid();
}

std::optional<Representante> FrmRELE::Elegir(QWidget *parent)
{
    // The dialog lives on the stack, so the answer is returned by value, copied before the dialog
    // is destroyed.
    FrmRELE dialogo(parent);
    dialogo.exec();
    return dialogo.elegido();
}

void FrmRELE::Carga_Grid()
{
    using namespace ModVaCo;
    m_grid->setBaseDatos(Base_General());
    m_grid->setOrigen(QStringLiteral("SELECT DG_REPRESEN, DG_DNIREPRE, DG_LETREPRE FROM DBQXRELE"
                                     " WHERE DG_NIF = ? AND DG_DISCRIMI = ? ORDER BY DG_DNIREPRE"),
                      {gtEntidad.DG_NIF, gtEntidad.DG_DISCRIMI});
    Leer_Lista();
    if (m_grid->columnas() < 3)
        return;
    const bool c = Castellano();
    m_grid->setTitulo(1, c ? QStringLiteral("NOMBRE") : QStringLiteral("IZENA"));
    m_grid->setTitulo(2, c ? QStringLiteral("D.N.I.") : QStringLiteral("NAN"));
    m_grid->setTitulo(3, QStringLiteral("LETRA"));
    m_grid->setAnchoTwips(1, 4500);
    m_grid->setAnchoTwips(2, 1500);
    m_grid->setAnchoTwips(3, 700);
}

void FrmRELE::Tomar()
{
    using namespace ModVaCo;
    // Row 0 stands for no current row; the dialog then stays open without a message.
    if (m_grid->filas() == 0 || m_grid->filaActual() == 0)
        return;
    // A row without a valid identity number is refused with a message, and the user can pick
    // another.
    if (!m_grid->valor(2).isValid()) {
        gcMensaje->Mostrar(ModUtil::Carga_Texto(6004), ModUtil::Carga_Texto(5105), clsMensaje::Exclamacion,
                           clsMensaje::BotonAceptar, gtAjustes.letraIdioma);
        return;
    }
    // Columns count from 1 in the order of the SELECT: name, number, letter.
    m_elegido = Representante{m_grid->valor(1).toString(), m_grid->valor(2).toString(),
                              m_grid->valor(3).toString()};
    accept();
}
