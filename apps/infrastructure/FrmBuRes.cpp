#include "apps/infrastructure/FrmBuRes.h"
#include "apps/infrastructure/ModVarCon.h"

namespace jz04 {

namespace FrmBuRes {

FrmBuRepresentante::Opciones Opciones(const ModVarCon &estado)
{
    // The dialog's own texts, Spanish for the letter "C" and Basque for any other.
    const bool c = estado.letra() == u"C";
    FrmBuRepresentante::Opciones o;
    o.base = estado.baseGeneral();
    o.nif = estado.nif();
    o.discrimi = estado.discrimi();
    o.letra = c ? QStringLiteral("C") : QStringLiteral("E");
    o.nombre = QStringLiteral("FrmBuRes");
    o.grid = QStringLiteral("GridDNI");
    o.twips = {9585, 4920};
    o.titulo = c ? QStringLiteral("Búsqueda de Responsable") : QStringLiteral("Ardunadunaren bilaketa");
    o.cabecera = c ? QStringLiteral("Resultado de la búsqueda") : QStringLiteral("Bilaketaren emaitza");
    o.titulos = {c ? QStringLiteral("NOMBRE Y APELLIDOS") : QStringLiteral("IZENA ETA ABIZENAK"),
                 c ? QStringLiteral("D.N.I.") : QStringLiteral("NAN"), QStringLiteral("LETRA")};
    // The name takes the list's width less the other two columns and room for the scroll bar; the
    // letter's column is as wide as its title.
    o.anchos = {-2750, 1500, 750};
    o.documentoPrimero = true;
    o.conContacto = true;
    o.requiereDni = false;
    o.sinFilas = FrmBuRepresentante::Aviso{QStringLiteral("Datos incompletos."),
                                           QStringLiteral("Debe seleccionar un responsable."),
                                           QStringLiteral("Datuak ez daude osorik."),
                                           QStringLiteral("Arduraduna bat hautatu behar duzu.")};
    return o;
}

} // namespace FrmBuRes

} // namespace jz04
