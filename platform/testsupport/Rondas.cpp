/*
 * Measures work in milliseconds against one steady clock: Serie times a callable in this process,
 * while Arranca times a child that prints its own moment through DiAhora, both by subtracting two
 * readings of Ahora.
 */
#include "platform/testsupport/Rondas.h"

#include <QProcess>
#include <algorithm>
#include <chrono>
#include <cstdio>

namespace qxbench {

bool Serie::mide(const std::function<bool()> &trabajo)
{
    const qint64 inicio = Ahora();
    if (!trabajo())
        return false;
    anade((Ahora() - inicio) / 1e6);
    return true;
}

double Serie::mejor() const
{
    return m_ms.empty() ? 0 : *std::min_element(m_ms.begin(), m_ms.end());
}

double Serie::mediana() const
{
    if (m_ms.empty())
        return 0;
    // Reordering happens on a copy, because ultima relies on m_ms keeping the order of the runs.
    std::vector<double> v = m_ms;
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    // With an even count this is the upper of the two middle times: 1, 2, 3, 4 gives 3, not 2.5.
    return v[v.size() / 2];
}

bool Alterna(int rondas, const std::vector<std::function<bool()>> &lados)
{
    for (int ronda = 0; ronda < rondas; ++ronda)
        for (const auto &lado : lados)
            if (!lado())
                return false;
    return true;
}

qint64 Ahora()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void DiAhora()
{
    std::printf("%lld\n", static_cast<long long>(Ahora()));
    std::fflush(stdout);
}

Arranque Arranca(const QString &programa, const QStringList &argumentos)
{
    Arranque a;
    QProcess p;
    const qint64 inicio = Ahora();
    p.start(programa, argumentos);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit)
        return a;
    a.entera = (Ahora() - inicio) / 1e6;
    bool ok = false;
    // Output that is not a single whole number leaves mostrada at -1, with entera already set.
    const qint64 visto = p.readAllStandardOutput().trimmed().toLongLong(&ok);
    if (ok)
        a.mostrada = (visto - inicio) / 1e6;
    return a;
}

} // namespace qxbench
