// Stands in for a programme program: registers its application title (its file name), writes the
// argument it was given to "<title>.arg" in its folder, and stays until asked to quit by a file.
#include "platform/sys/AppRegistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString titulo = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    const QString carpeta = QCoreApplication::applicationDirPath();
    AppRegistry registro;
    registro.registrar(titulo);
    QFile f(carpeta + u'/' + titulo + QStringLiteral(".arg"));
    if (f.open(QIODevice::WriteOnly))
        f.write((argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString()).toUtf8());
    f.close();
    QTimer fin;
    QObject::connect(&fin, &QTimer::timeout, [&] {
        if (QFile::exists(carpeta + QStringLiteral("/fin")))
            app.quit();
    });
    fin.start(50);
    QTimer::singleShot(20000, &app, &QCoreApplication::quit);
    return app.exec();
}
