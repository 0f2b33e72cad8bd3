#include "platform/sys/ErrorReporter.h"

#include <QDebug>

namespace ErrorReporter {

namespace {
Reporter &current()
{
    static Reporter r;
    return r;
}
} // namespace

void install(Reporter reporter)
{
    current() = std::move(reporter);
}

void report(const QString &title, const QString &text, Icon icon)
{
    if (current())
        current()(title, text, icon);
    else
        qWarning().noquote() << title << ":" << text;
}

} // namespace ErrorReporter
