/*
 * Collects the paths of PDFs written in place of a printer and hands them to the newest live
 * notice. Nested PrintActions share one counter, so the collected paths go out in one call when
 * the last of them ends; with none alive, a path goes out at once.
 */
#include "platform/report/PrintAction.h"

#include <QList>
#include <utility>

namespace report {

namespace {

struct Notice {
    const NoPrinterNotice::Tell *tell;
    const NoPrinterNotice::TellUnwritten *unwritten;
};
QList<Notice> g_notices;        // newest last
int g_open = 0;                 // PrintActions alive
QStringList g_files;            // written inside them, in print order
bool g_unwrittenTold = false;   // a run inside them could write its file nowhere, and was told

void tell(const QStringList &files)
{
    if (!files.isEmpty() && !g_notices.isEmpty() && *g_notices.last().tell)
        (*g_notices.last().tell)(files);
}

} // namespace

NoPrinterNotice::NoPrinterNotice(Tell tell, TellUnwritten unwritten)
    : m_tell(std::move(tell)), m_unwritten(std::move(unwritten))
{
    g_notices.append({&m_tell, &m_unwritten});
}

NoPrinterNotice::~NoPrinterNotice()
{
    g_notices.removeIf([this](const Notice &n) { return n.tell == &m_tell; });
}

PrintAction::PrintAction()
{
    ++g_open;
}

PrintAction::~PrintAction()
{
    if (--g_open > 0)
        return;
    g_unwrittenTold = false;
    // Emptied before the notice is called, so a print started from within the notice begins with
    // an empty list.
    const QStringList files = std::exchange(g_files, {});
    tell(files);
}

void printedInPlaceOfPrinter(const QString &path)
{
    if (g_open > 0)
        g_files.append(path);
    else
        tell({path});
}

void notWrittenInPlaceOfPrinter(const QString &why)
{
    // The exchange gives back the old flag: the first failure passes, later ones stop here.
    if (g_open > 0 && std::exchange(g_unwrittenTold, true))
        return;
    if (!g_notices.isEmpty() && *g_notices.last().unwritten)
        (*g_notices.last().unwritten)(why);
}

} // namespace report
