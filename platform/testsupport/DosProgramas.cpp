/*
 * Measures two copies of the running executable saving at the same time to the databases given.
 * DosProgramas starts the copies with their orders on the command line, ComoPrograma reads those
 * orders back inside a copy, and Grabar does the saves and prints one line of figures for the
 * parent to parse. A program has to ask ComoPrograma before calling DosProgramas, or each copy
 * would start copies of its own.
 */
#include "platform/testsupport/DosProgramas.h"
#include "platform/testsupport/Rondas.h"

#include <QCoreApplication>
#include <QProcess>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

namespace qxbench {

namespace {

const QString kHijo = QStringLiteral("--programa");

} // namespace

Programa ComoPrograma()
{
    Programa p;
    const QStringList a = QCoreApplication::arguments();
    const qsizetype i = a.indexOf(kHijo);
    // The marker, three numbers and at least one database: with the marker at 1, six arguments or
    // more. Without a database the copy is not recognised as one.
    if (i < 0 || a.size() < i + 5)
        return p;
    p.es = true;
    p.numero = a.at(i + 1).toInt();
    p.grabaciones = a.at(i + 2).toInt();
    p.inicio = a.at(i + 3).toLongLong();
    p.bases = a.mid(i + 4);
    return p;
}

int Grabar(const Programa &p, const std::function<bool(int)> &grabar)
{
    // Both copies get the same instant from the parent, so Ahora has to read alike in every
    // process. One that is late starts at once.
    std::this_thread::sleep_for(std::chrono::nanoseconds(std::max<qint64>(0, p.inicio - Ahora())));
    int rechazadas = 0;
    qint64 peor = 0;
    const qint64 comienzo = Ahora();
    for (int i = 0; i < p.grabaciones; ++i) {
        const qint64 antes = Ahora();
        if (!grabar(i))
            ++rechazadas;
        peor = std::max(peor, Ahora() - antes);
        // Outside the slowest save's time but inside the total, so the average per save includes
        // it.
        QCoreApplication::processEvents();
    }
    // The parent reads these four fields by position, and anything else on standard output makes
    // it count the copy as failed. "200 3 1500.000 12.500" is reported as 1.5 s in all, 7500 us
    // each.
    std::printf("%d %d %.3f %.3f\n", p.grabaciones, rechazadas, (Ahora() - comienzo) / 1e6, peor / 1e6);
    std::fflush(stdout);
    // Refused saves do not change the exit code; the parent learns of them from the line above.
    return 0;
}

int DosProgramas(const QString &que, const QStringList &bases, int grabaciones)
{
    // Both begin a second from now, once each has started and opened what it needs.
    const qint64 inicio = Ahora() + 1000000000LL;
    std::unique_ptr<QProcess> hijos[2];
    for (int n = 0; n < 2; ++n) {
        hijos[n] = std::make_unique<QProcess>();
        hijos[n]->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        hijos[n]->start(QCoreApplication::applicationFilePath(),
                        QStringList{kHijo, QString::number(n), QString::number(grabaciones), QString::number(inicio)}
                            + bases);
    }
    std::printf("%s: 2 programs x %d saves, back to back, events processed between saves\n", qPrintable(que),
                grabaciones);
    int rechazadas = 0;
    bool acabados = true;
    for (int n = 0; n < 2; ++n) {
        QProcess &h = *hijos[n];
        const bool acabado = h.waitForFinished(-1) && h.exitStatus() == QProcess::NormalExit && h.exitCode() == 0;
        const QStringList cifras = QString::fromLocal8Bit(h.readAllStandardOutput()).simplified().split(u' ');
        if (!acabado || cifras.size() != 4) {
            std::printf("program %d: did not end as it should\n", n + 1);
            acabados = false;
            continue;
        }
        rechazadas += cifras.at(1).toInt();
        std::printf("program %d: %s saves, %s refused, %.1f s in all, %.0f us each, slowest %.1f ms\n", n + 1,
                    qPrintable(cifras.at(0)), qPrintable(cifras.at(1)), cifras.at(2).toDouble() / 1000,
                    1000 * cifras.at(2).toDouble() / std::max(1, cifras.at(0).toInt()), cifras.at(3).toDouble());
    }
    std::printf("refused: %d\n", rechazadas);
    return acabados && rechazadas == 0 ? 0 : 1;
}

} // namespace qxbench
