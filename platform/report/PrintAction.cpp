#include "platform/report/PrintAction.h"

#include <QList>
#include <utility>

namespace report {

namespace {

QList<const NoPrinterNotice::Tell *> g_notices; // newest last
int g_open = 0;                                 // PrintActions alive
QStringList g_files;                            // written inside them, in print order

void tell(const QStringList &files)
{
    if (!files.isEmpty() && !g_notices.isEmpty() && *g_notices.last())
        (*g_notices.last())(files);
}

} // namespace

NoPrinterNotice::NoPrinterNotice(Tell tell) : m_tell(std::move(tell))
{
    g_notices.append(&m_tell);
}

NoPrinterNotice::~NoPrinterNotice()
{
    g_notices.removeOne(&m_tell);
}

PrintAction::PrintAction()
{
    ++g_open;
}

PrintAction::~PrintAction()
{
    if (--g_open > 0)
        return;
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

} // namespace report
