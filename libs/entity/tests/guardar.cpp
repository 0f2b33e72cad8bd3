// Stands in for another program storing new entities: waits until the file named by its last
// argument exists, then stores the entities "B0000001" to "B<n>" with discriminator "00" one after
// the other (arguments: base, n, file). Exit code 0 when the library answered true every time.
#include "libs/entity/clsDG.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 4)
        return 2;
    const QString base = QString::fromLocal8Bit(argv[1]);
    const int n = QByteArray(argv[2]).toInt();
    while (!QFile::exists(QString::fromLocal8Bit(argv[3])))
        QThread::usleep(200);
    clsDG dg;
    bool todas = true;
    for (int i = 1; i <= n; ++i) {
        T_clsDG e;
        e.DG_NIF = QStringLiteral("B%1").arg(i, 7, 10, QLatin1Char('0'));
        e.DG_DISCRIMI = QStringLiteral("00");
        e.DG_RAZSOCIAL = QStringLiteral("Guardada por %1").arg(QCoreApplication::applicationPid());
        todas = dg.Grabar_Datos_Entidad(e.DG_NIF, e.DG_DISCRIMI, base, e) && todas;
    }
    return todas ? 0 : 1;
}
