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
// print made of several reports is told once, with every file. A run that finds no printer and
// no folder it can write its file into is told at once, with why (the run's LastErrorText, which
// names each folder), before the caller's own message of a failed print; inside a PrintAction only
// the first such run is told.
class NoPrinterNotice {
public:
    using Tell = std::function<void(const QStringList &files)>;
    using TellUnwritten = std::function<void(const QString &why)>;
    // While it lives, `tell` and `unwritten` are the notice (the newest one alive is used).
    explicit NoPrinterNotice(Tell tell, TellUnwritten unwritten = {});
    ~NoPrinterNotice();
    NoPrinterNotice(const NoPrinterNotice &) = delete;
    NoPrinterNotice &operator=(const NoPrinterNotice &) = delete;

private:
    Tell m_tell;
    TellUnwritten m_unwritten;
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
// Used by the control: a run to the printer found no printer and could write its file nowhere.
void notWrittenInPlaceOfPrinter(const QString &why);

} // namespace report
