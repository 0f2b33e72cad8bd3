/*
 * Keeps one process-wide reporter and passes errors to it, or to Qt's warning log while none is
 * installed.
 */
#include "platform/sys/ErrorReporter.h"

#include <QDebug>
#include <utility>

namespace ErrorReporter {

namespace {
Reporter &current()
{
    // Built on first use, so static initialisers elsewhere may already install or report.
    static Reporter r;
    return r;
}
} // namespace

Reporter install(Reporter reporter)
{
    return std::exchange(current(), std::move(reporter));
}

void report(const QString &title, const QString &text, Icon icon)
{
    if (current())
        current()(title, text, icon);
    else
        qWarning().noquote() << title << ":" << text;
}

} // namespace ErrorReporter
