/*
 * Reads values back from a recorded run and keeps track of the current recorder. Recorders form a
 * stack through m_previous: the constructor puts the new one on top and the destructor puts the
 * earlier one back, so they must end in the reverse order of their creation. Scripted answers come
 * from tables keyed by run number.
 */
#include "platform/report/PrintJob.h"
#include "platform/report/FormulaLanguage.h"
#include "platform/report/ReportTemplate.h"
#include "platform/sys/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace report {

namespace {
PrintJobRecorder *g_recorder = nullptr;
}

QString PrintJob::formula(const QString &name) const
{
    for (const QString &text : formulas) {
        FormulaValue v;
        // Texts that do not parse are skipped; of two with the same name, the lower index wins.
        if (parseAssignment(text, &v, nullptr) && v.name.compare(name, Qt::CaseInsensitive) == 0)
            return v.value;
    }
    return {};
}

QString PrintJob::reportName() const
{
    QString name = QFileInfo(Paths::normalise(reportFileName)).fileName();
    if (name.endsWith(QStringLiteral(".rpt"), Qt::CaseInsensitive))
        name.chop(4);
    return name;
}

PrintJobRecorder::PrintJobRecorder(const QString &outputFolder)
    : m_folder(outputFolder), m_previous(g_recorder)
{
    if (m_folder.isEmpty()) {
        m_temp = new QTemporaryDir;
        m_folder = m_temp->path();
    } else {
        QDir().mkpath(m_folder);
    }
    g_recorder = this;
}

PrintJobRecorder::~PrintJobRecorder()
{
    g_recorder = m_previous;
    delete m_temp;
}

QStringList PrintJobRecorder::sequence() const
{
    QStringList names;
    for (const PrintJob &j : jobs)
        names.append(j.reportName());
    return names;
}

PrintJobRecorder *PrintJobRecorder::current()
{
    return g_recorder;
}

bool PrintJobRecorder::scripted(int n, int *result, int *pages) const
{
    // Failures come first: a run given both an error and a page count answers the error, with 0
    // pages.
    if (m_failures.contains(n)) {
        *result = m_failures.value(n);
        *pages = 0;
        return true;
    }
    if (m_pages.contains(n)) {
        *result = 0;
        *pages = m_pages.value(n);
        return true;
    }
    return false;
}

} // namespace report
