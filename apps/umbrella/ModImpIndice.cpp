// The index of a print run: the list of printed applications in RELACPR and its report.
#include "apps/umbrella/ModImpComun.h"
#include "apps/umbrella/ModImp.h"
#include "apps/umbrella/ModVaCo.h"
#include "libs/common/Textos.h"
#include "platform/report/FormulaLanguage.h"
#include "platform/report/ReportControl.h"

using ModUtil::Carga_Texto;
using namespace ModVaCo;

namespace ModImp {

namespace {

// Programme of an application's code as the index groups it: the employment lines under "ZJ",
// infrastructure under "JZ", the others under their own code.
QString tipo(const QString &ayuda)
{
    if (ayuda == QStringLiteral("ILC") || ayuda == QStringLiteral("ILI") || ayuda == QStringLiteral("ES")
        || ayuda == QStringLiteral("80"))
        return QStringLiteral("ZJ");
    if (ayuda == QStringLiteral("70"))
        return QStringLiteral("JZ");
    return ayuda;
}

// At most 150 characters: a longer description keeps its first 147 and "...".
QString descripcion(const QString &texto)
{
    return texto.size() > 150 ? texto.left(147) + QStringLiteral("...") : texto;
}

} // namespace

void Graba_Relacion()
{
    db::Connection c;
    if (!gcAdo->ConectaADO(c, Base_General()))
        return;
    {
        db::Error e;
        db::Transaction t(c, &e);
        bool bien = t.active() && gcAdo->Ejecuta(c, QStringLiteral("DELETE FROM RELACPR"));
        for (const Solicitud &s : std::as_const(gcSolicitudes)) {
            bien = bien
                && gcAdo->Ejecuta(c, QStringLiteral("INSERT INTO RELACPR (TIPO, IDACPR, DESCRIP) VALUES (?, ?, ?)"),
                                  {tipo(s.AYUDA), s.CODIGO, descripcion(s.DESCRIPCION)});
        }
        // A statement that failed was reported where it failed; the rows of the previous run stay.
        if (!t.active() || (bien && !t.commit(&e)))
            gcAdo->Informa(e);
    }
    gcAdo->DesConectaADO(c);
}

void Imprimir_Indice()
{
    Graba_Relacion();
    report::ReportControl &informe = Informe();
    const QString general = Base_General();
    informe.Reset();
    informe.ReportFileName(gsRutaInformesDG + QStringLiteral("InforINT.rpt"));
    informe.DataFiles(0, general);
    informe.SelectionFormula(QStringLiteral("{DBQXDAGE.DG_NIF}=") + report::quoted(gtEntidad.DG_NIF)
                             + QStringLiteral(" AND {DBQXDAGE.DG_DISCRIMI}=") + report::quoted(gtEntidad.DG_DISCRIMI));
    ModImpComun::Subinformes(informe, [general](int) { return QStringList{general, general}; });
    informe.Destination(report::ToPrinter);
    informe.Setting(67, 2);
    informe.Setting(16, 1);
    if (informe.Action(1) != 0) {
        ModImpComun::Marcar_Fallo();
        gcMensaje->Mostrar(Carga_Texto(6008), Carga_Texto(5100), clsMensaje::Informacion, clsMensaje::BotonAceptar,
                           gtAjustes.letraIdioma);
    }
}

} // namespace ModImp
