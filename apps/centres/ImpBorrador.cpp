// The draft of the entity's business-centre application, printed through its report template.
#include "apps/centres/MDISoWQ.h"
#include "libs/common/Textos.h"
#include "platform/db/LockWait.h"
#include "platform/report/FormulaLanguage.h"
#include "platform/report/ReportControl.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Ventanas.h"
#include "platform/ui/clsMensaje.h"

using ModUtil::Carga_Texto;

// The report reads the database files itself, choosing the application by nif and discrimi, so
// edits still held only in m_g.gtProyecto do not appear in the draft.
void MDISoWQ::mtImprimir()
{
    RelojArena reloj;
    const Ajustes &a = sesion().ajustes;
    const QString wq = m_g.baseWQ(), ax = m_g.baseAX();
    report::ReportControl &informe = *m_informe;
    // One control serves every print of this window, so what the last one set is dropped before
    // this one's settings go in.
    informe.Reset();
    informe.ReportFileName(Paths::join(a.carpeta, a.valor(QStringLiteral("RPT"), QStringLiteral("UBICA"))
                                                      + QStringLiteral("/WQ/WUQEN.rpt")));
    informe.DataFiles(0, wq);
    informe.DataFiles(1, m_g.baseGeneral());
    const int subinformes = informe.GetNSubreports();
    for (int i = 0; i < subinformes; ++i) {
        informe.SubreportToChange(informe.GetNthSubreportName(i));
        // Subreports are told apart by position, so reordering them in the template needs new
        // indices here: 4 and 5 take wq in slot 0 and ax in slot 1, 7 takes wq alone, 0 and 6 are
        // given no file.
        if ((i >= 1 && i <= 5) || i == 7)
            informe.DataFiles(0, wq);
        if (i == 4 || i == 5)
            informe.DataFiles(1, ax);
    }
    // The loop leaves the last subreport selected; the formula and selection below belong to the
    // main report.
    informe.SubreportToChange(QString());
    informe.Formulas(0, QStringLiteral("Borrador = '1'"));
    informe.SelectionFormula(QStringLiteral("{DBQXWQPR.QXPRNIF}=") + report::quoted(m_g.nif())
                             + QStringLiteral(" and {DBQXWQPR.QXPRDISCRIMI}=") + report::quoted(m_g.discrimi()));
    informe.Setting(67, 0);
    informe.Destination(report::ToPrinter);
    // A print whose data the user chose not to wait for (another program held the file) is told by
    // that question alone.
    if (informe.Action(1) != 0 && !db::LockWait::declined())
        clsMensaje(this).Mostrar(QStringLiteral("Quexora"), Carga_Texto(5016) + u'\r' + Carga_Texto(5017),
                                 clsMensaje::Exclamacion, clsMensaje::BotonAceptar, m_g.letra());
}
