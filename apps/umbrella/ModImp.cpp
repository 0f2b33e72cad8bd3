/*
 * Drives the whole print run as a fixed sequence: it clears the failure record, prints each part
 * from the current selection, and ends with one summary notice if the record holds a failure. A
 * part that fails does not stop the ones after it.
 */
#include "apps/umbrella/ModImp.h"
#include "apps/umbrella/FrmDept.h"
#include "apps/umbrella/ModImpComun.h"
#include "apps/umbrella/ListaSolicitudes.h"
#include "apps/umbrella/ModVaCo.h"
#include "apps/umbrella/ModXML.h"
#include "libs/common/Textos.h"
#include "platform/report/PrintAction.h"
#include "platform/report/ReportControl.h"

using ListaSolicitudes::Numeros_Elegidos;

namespace ModImp {

// Built on the first call and kept until the program exits, so every caller gets the same object.
report::ReportControl &Informe()
{
    static report::ReportControl informe;
    return informe;
}

void Imprimir_Solicitudes()
{
    using namespace ModVaCo;
    // Has to come first: a failure left from an earlier run would otherwise bring up the closing
    // notice.
    ModImpComun::Empezar();
    {
        // Every document of the run is one print: where no printer takes them, their files are
        // told together.
        report::PrintAction impresion;
        // This print answers with its return value, so its failure is recorded here.
        if (!FrmDept::Imprimir_Datos_Generales(false))
            ModImpComun::Marcar_Fallo();
        Imprimir_Indice();
        Imprimir_WQ(Numeros_Elegidos({QStringLiteral("WQ")}));
        Imprimir_JZ(Numeros_Elegidos({QStringLiteral("70")}));
        Imprimir_80(Numeros_Elegidos({QStringLiteral("80")}));
        Imprimir_ES(Numeros_Elegidos({QStringLiteral("ES")}));
        Imprimir_ILC(Numeros_Elegidos({QStringLiteral("ILC")}));
        Imprimir_ILI(Numeros_Elegidos({QStringLiteral("ILI")}));
        Imprimir_XK(Numeros_Elegidos({QStringLiteral("XK")}));
        Imprimir_KW(Numeros_Elegidos({QStringLiteral("KW")}), false);
    }
    // Checked after the block, when `impresion` has already been destroyed.
    if (ModImpComun::Hubo_Fallos()) {
        gcMensaje->Mostrar(ModUtil::Carga_Texto(5077),
                           ModXML::Fijo("No se han podido imprimir todos los documentos. Los avisos anteriores "
                                        "indican cuáles faltan.",
                                        "Ezin izan dira agiri guztiak inprimatu. Aurreko oharretan ageri da "
                                        "zein falta diren."),
                           clsMensaje::Exclamacion, clsMensaje::BotonAceptar, gtAjustes.letraIdioma);
    }
}

} // namespace ModImp
