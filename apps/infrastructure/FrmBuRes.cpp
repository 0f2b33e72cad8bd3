#include "apps/infrastructure/FrmBuRes.h"
#include "apps/infrastructure/ModVarCon.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/Ventanas.h"

FrmBuRes::FrmBuRes(const ModVarCon &estado, QWidget *parent)
    : DialogoEleccion(QStringLiteral("FrmBuRes"), {9585, 4920}, 2, estado.letra(), parent), m_estado(estado)
{
    m_grid->setObjectName(QStringLiteral("GridDNI"));
    connect(m_grid, &GridEX::dobleClic, this, [this] { Tomar(); });
    Colocar(40);
    Buscar();
    const bool c = m_letra == u"C";
    Poner_Textos(c ? QStringLiteral("Búsqueda de Responsable") : QStringLiteral("Ardunadunaren bilaketa"),
                 c ? QStringLiteral("Resultado de la búsqueda") : QStringLiteral("Bilaketaren emaitza"));
}

std::optional<Responsable> FrmBuRes::Elegir(const ModVarCon &estado, QWidget *parent)
{
    FrmBuRes dialogo(estado, parent);
    dialogo.exec();
    return dialogo.elegido();
}

void FrmBuRes::Buscar()
{
    // A representative is listed even when the entity's general data has no row to join.
    m_grid->setBaseDatos(m_estado.baseGeneral());
    m_grid->setOrigen(QStringLiteral(
                          "SELECT R.DG_DNIREPRE AS DNI, R.DG_LETREPRE AS LETRA, R.DG_REPRESEN AS NOMAPE,"
                          " D.DG_DOMSOCIAL, D.DG_MUNSOCIAL, D.DG_CPOSSOCIAL, D.DG_EMAIL, D.DG_TFNO, D.DG_FAX"
                          " FROM DBQXRELE R LEFT JOIN DBQXDAGE D ON D.DG_NIF = R.DG_NIF AND D.DG_DISCRIMI = R.DG_DISCRIMI"
                          " WHERE R.DG_NIF = ? AND R.DG_DISCRIMI = ? ORDER BY R.DG_DNIREPRE"),
                      {m_estado.nif(), m_estado.discrimi()});
    m_grid->Reenlazar();
    Formato_Grid();
}

void FrmBuRes::Formato_Grid()
{
    if (m_grid->columnas() < 9)
        return;
    const bool c = m_letra == u"C";
    m_grid->setTitulo(1, c ? QStringLiteral("D.N.I.") : QStringLiteral("NAN"));
    m_grid->setTitulo(2, QStringLiteral("LETRA"));
    m_grid->setTitulo(3, c ? QStringLiteral("NOMBRE Y APELLIDOS") : QStringLiteral("IZENA ETA ABIZENAK"));
    m_grid->setAnchoTwips(1, 1500);
    m_grid->setAnchoTwips(2, 750);
    m_grid->setAnchoTwips(3, Ventanas::Pixeles_A_Twips(m_grid->viewport()->width()) - 2250 - 300);
    for (int col = 4; col <= 9; ++col)
        m_grid->setColumnaVisible(col, false);
}

void FrmBuRes::Tomar()
{
    if (m_grid->filas() == 0) {
        Avisar(QStringLiteral("Datos incompletos."), QStringLiteral("Debe seleccionar un responsable."),
               QStringLiteral("Datuak ez daude osorik."), QStringLiteral("Arduraduna bat hautatu behar duzu."));
        return;
    }
    if (m_grid->filaActual() == 0 || !m_grid->valor(3).isValid())
        return; // a row without a name is never taken
    // A value never filled in, or missing for want of general data, reads as the empty text.
    auto texto = [this](int col) {
        const QVariant v = m_grid->valor(col);
        return v.isValid() ? v.toString() : QString();
    };
    m_elegido = Responsable{texto(1), texto(2), texto(3), texto(4), texto(5), texto(6), texto(7), texto(8), texto(9)};
    accept();
}
