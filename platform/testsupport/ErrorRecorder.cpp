/*
 * Diverts error reports into a list through a lambda holding `this`, so recorders must stay in
 * place and end in reverse order of creation.
 */
#include "platform/testsupport/ErrorRecorder.h"

namespace qxtest {

ErrorRecorder::ErrorRecorder()
{
    m_previous = ErrorReporter::install([this](const QString &t, const QString &x, ErrorReporter::Icon i) {
        entries.append({t, x, i});
    });
}

ErrorRecorder::~ErrorRecorder()
{
    ErrorReporter::install(std::move(m_previous));
}

QStringList ErrorRecorder::texts() const
{
    QStringList out;
    for (const Entry &e : entries)
        out << e.text;
    return out;
}

} // namespace qxtest
