/*
 * Runs a list of reports in two passes over one report control: the first prints the counted ones
 * to file to learn their page numbers, the second sends all of them to the printer. Counting must
 * come first, since until then the first pages and the total are 0.
 */
#include "apps/shared/PlanPaginas.h"
#include "platform/report/PrintAction.h"
#include "platform/report/ReportControl.h"

#include <algorithm>

PlanPaginas::PlanPaginas(report::ReportControl &control, Fallo fallo) : m_control(control), m_fallo(std::move(fallo)) {}

void PlanPaginas::anadir(Informe informe)
{
    m_informes << std::move(informe);
    m_primera << 0;
}

bool PlanPaginas::contar()
{
    m_total = 0;
    for (int i = 0; i < m_informes.size(); ++i) {
        const Informe &informe = m_informes.at(i);
        if (!informe.contado)
            continue;
        informe.preparar(m_control, true);
        m_control.Destination(report::ToFile);
        const int error = m_control.Action(1);
        // A failed run counts no pages: PageCount() is 0 after it.
        m_primera[i] = m_total + 1;
        // Counts of 3 and 2 pages with a minimum of 1 start at pages 1 and 4 and total 5.
        m_total += std::max(informe.minimo, m_control.PageCount());
        // The callback decides: true goes on with the next report, false ends the pass.
        if (error && !m_fallo(error, i))
            return false;
    }
    return true;
}

bool PlanPaginas::imprimir()
{
    // The reports are one print: where no printer takes them, their files are told together.
    report::PrintAction impresion;
    for (int i = 0; i < m_informes.size(); ++i) {
        const Informe &informe = m_informes.at(i);
        informe.preparar(m_control, false);
        if (informe.contado && informe.paginas)
            informe.paginas(m_control, m_primera.at(i), m_total);
        m_control.Destination(report::ToPrinter);
        const int error = m_control.Action(1);
        if (error && !m_fallo(error, i))
            return false;
    }
    return true;
}
