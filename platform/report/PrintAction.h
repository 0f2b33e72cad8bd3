#pragma once
#include <QString>
#include <QStringList>
#include <functional>

namespace report {

// What the user learns when a print meant for the printer finds none: the report control then
// writes each run's PDF to a file (ReportControl::OutputFile), and every such file is handed to
// the notice the program installed (the notice needs the program's message dialog, which the
// control does not know). Runs outside any PrintAction hand their file on at once; inside one,
// the files of all its runs are handed on together when the outermost PrintAction ends, so a
// print made of several reports is told once, with every file.
class NoPrinterNotice {
public:
    using Tell = std::function<void(const QStringList &files)>;
    // While it lives, `tell` is the notice (the newest one alive is used).
    explicit NoPrinterNotice(Tell tell);
    ~NoPrinterNotice();
    NoPrinterNotice(const NoPrinterNotice &) = delete;
    NoPrinterNotice &operator=(const NoPrinterNotice &) = delete;

private:
    Tell m_tell;
};

// One print as the user asked for it (a button), however many runs it makes.
class PrintAction {
public:
    PrintAction();
    ~PrintAction();
    PrintAction(const PrintAction &) = delete;
    PrintAction &operator=(const PrintAction &) = delete;
};

// Used by the control: a run to the printer wrote `path` because no printer took it.
void printedInPlaceOfPrinter(const QString &path);

} // namespace report
