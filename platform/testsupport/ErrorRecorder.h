#pragma once
#include "platform/sys/ErrorReporter.h"

#include <QStringList>

namespace qxtest {

// Installs itself as the error reporter while it lives and keeps every report.
class ErrorRecorder {
public:
    ErrorRecorder();
    ~ErrorRecorder();
    struct Entry { QString title; QString text; ErrorReporter::Icon icon; };
    QList<Entry> entries;
    int count() const { return int(entries.size()); }
    QStringList texts() const;
    void clear() { entries.clear(); }

private:
    ErrorReporter::Reporter m_previous; // restored when the recorder ends, so recorders nest
};

} // namespace qxtest
