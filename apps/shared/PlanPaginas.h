#pragma once
#include <QList>
#include <QStringList>
#include <functional>

namespace report {
class ReportControl;
}

// Reports printed as one numbered document. A counting pass lays out every counted report without
// output to learn its pages; the printing pass then sends each report to the printer with its
// first page in the running count and the total of all of them.
class PlanPaginas {
public:
    struct Informe {
        // Sets the report up for a run (reset, template, data files, selection ...); `contando`
        // is true in the counting pass. The plan sets the destination after it.
        std::function<void(report::ReportControl &, bool contando)> preparar;
        // The printing pass's page formulas: the report's first page (from 1) and the total.
        std::function<void(report::ReportControl &, int primera, int total)> paginas = {};
        bool contado = true; // false: printed only, outside the count (a cover)
        int minimo = 0;      // pages it counts for at least, also when its run fails
    };
    // Told of a failed run of report `indice`: true goes on with the next report, false ends.
    using Fallo = std::function<bool(int error, int indice)>;

    PlanPaginas(report::ReportControl &control, Fallo fallo);

    void anadir(Informe informe);
    // Counting pass; false when a failure ended it.
    bool contar();
    // Printing pass, once counted; false when a failure ended it. It is one print: where no
    // printer takes the reports, the user is told where all their files went at once.
    bool imprimir();

    int total() const { return m_total; }
    // First page of a counted report in the running count (from 1).
    int primera(int indice) const { return m_primera.value(indice); }

private:
    report::ReportControl &m_control;
    Fallo m_fallo;
    QList<Informe> m_informes;
    QList<int> m_primera;
    int m_total = 0;
};
