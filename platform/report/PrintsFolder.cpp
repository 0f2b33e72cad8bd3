#include "platform/report/PrintsFolder.h"
#include "platform/report/PagedReport.h"
#include "platform/report/ReportErrors.h"
#include "platform/sys/FallosFichero.h"
#include "platform/sys/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace report {

namespace {

// Text of a print that found no printer and no folder to write its file into, among the texts
// of the platform parts (Textos::Texto_Comun); each folder's reason follows it.
constexpr int kSinGuardar = 80;

// Makes `folder` where it is missing; false, with why, where it cannot be made.
bool makeFolder(const QString &folder, QString *why)
{
    if (QDir().mkpath(folder))
        return true;
    // The nearest part of the path that is there tells why: a file standing where a folder
    // should, or a folder the user cannot write into.
    QFileInfo there(folder);
    while (!there.exists() && there.absolutePath() != there.absoluteFilePath())
        there.setFile(there.absolutePath());
    *why = there.exists() && !there.isDir()
        ? FallosFichero::Texto(FallosFichero::Causa::NoEsCarpeta, there.absoluteFilePath())
        : FallosFichero::Texto(FallosFichero::Causa::CarpetaNoCreada, folder);
    return false;
}

} // namespace

QStringList printsFolders(const QString &programFolder)
{
    QStringList folders{Paths::join(programFolder, QStringLiteral("Impresos"))};
    const QString user = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!user.isEmpty())
        folders << Paths::join(user, QStringLiteral("Quexora/Impresos"));
    return folders;
}

int writeInPlaceOfPrinter(const PagedReport &paged, const QString &fileName, const QStringList &folders,
                          QString *path, QString *message)
{
    QStringList why;
    for (const QString &folder : folders) {
        QString reason;
        if (!makeFolder(folder, &reason)) {
            why << reason;
            continue;
        }
        const QString file = QDir(folder).filePath(fileName);
        if (paged.writePdf(file, &reason) == 0) {
            *path = file;
            return 0;
        }
        why << reason;
    }
    why.prepend(frase(kSinGuardar));
    *message = why.join(u'\r');
    return OutputFailed;
}

} // namespace report
