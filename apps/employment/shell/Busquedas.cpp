/*
 * Fills the options of two shared search dialogs from the program's state and hands back the row
 * picked, as an optional that callers must test before use.
 */
#include "apps/employment/shell/Busquedas.h"
#include "apps/employment/shell/ModVaCo.h"
#include "libs/common/Textos.h"

using ModUtil::Carga_Texto;

namespace zj04 {

namespace Busquedas {

std::optional<Municipio> Buscar_Municipio(const ModVaCo &estado, QWidget *propietario, bool provinciaLibre)
{
    FrmBuMun::Opciones o;
    o.base = estado.Base_AX();
    o.letra = estado.Letra();
    o.provincia = QStringLiteral("VORLENA");
    // CajaCodigo::Buscar passes true here only for a box without the province rule, so a box that
    // refuses codes not beginning with "48" (notice 331) also searches with the province locked.
    o.provinciaLibre = provinciaLibre;
    o.buscarAlAbrir = true;
    o.dobleClicElige = true;
    o.avisarSinFilas = false;
    return FrmBuMun::Elegir(o, propietario);
}

std::optional<Representante> Elegir_Representante(const ModVaCo &estado, QWidget *propietario)
{
    FrmBuRepresentante::Opciones o;
    o.base = estado.Base_General();
    o.nif = estado.Nif();
    o.discrimi = estado.Discrimi();
    o.letra = estado.Letra();
    o.titulo = Carga_Texto(325);
    o.cabecera = Carga_Texto(326);
    o.titulos = {Carga_Texto(125), Carga_Texto(124), Carga_Texto(135)};
    o.botonesCastellano = true;
    // Spanish title and text, then the Basque pair: literals, not numbered texts, so a change of
    // wording must be made in both languages here.
    o.sinDato = FrmBuRepresentante::Aviso{QStringLiteral("Datos incompletos."),
                                          QStringLiteral("Debe seleccionar un representante con D.N.I."),
                                          QStringLiteral("Datuak ez daude osorik."),
                                          QStringLiteral("NANa duen ordezkari bat hautatu behar duzu.")};
    return FrmBuRepresentante::Elegir(o, propietario);
}

} // namespace Busquedas

} // namespace zj04
