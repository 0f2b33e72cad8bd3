/*
 * Gives a second path to a file, by rewriting the path's text or by making a symbolic link on
 * disk.
 */
#include "platform/testsupport/OtroNombre.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace qxtest {

QString Otro_Nombre(const QString &ruta, const QString &forma)
{
    const QFileInfo f(ruta);
    if (forma == u"..")
        return f.path() + QStringLiteral("/../") + f.dir().dirName() + u'/' + f.fileName();
    if (forma == u"//")
        return f.path() + QStringLiteral("//") + f.fileName();
    const QString enlace = f.path() + QStringLiteral("/enlace-") + f.fileName();
    // QFile::link does not overwrite, so a link left by an earlier call goes first.
    QFile::remove(enlace);
    return QFile::link(ruta, enlace) ? enlace : QString();
}

} // namespace qxtest
