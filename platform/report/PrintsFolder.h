#pragma once
#include <QString>
#include <QStringList>

namespace report {

class PagedReport;

// The folders a run to the printer writes its PDF into on a machine without a printer, in the
// order they are tried: "Impresos" in the program folder, then, for a program folder the user
// cannot write (a shared installation), "Quexora/Impresos" in the user's own data folder
// (QStandardPaths::GenericDataLocation, ~/.local/share), one for the whole suite as the program
// folder's is.
QStringList printsFolders(const QString &programFolder);

// Writes the report as `fileName` into the first of `folders` where it can be written, making the
// folder where it is missing, and answers 0 with the file in `path`. Where none can be written:
// OutputFailed, and `message` says so with each folder's reason on a line of its own, in the
// user's language.
int writeInPlaceOfPrinter(const PagedReport &paged, const QString &fileName, const QStringList &folders,
                          QString *path, QString *message);

} // namespace report
