#pragma once
#include <QStringList>
#include <functional>
#include <vector>

// Helpers of the benchmarks: a comparison runs its sides in turn, round after round, and keeps the
// times of each measure.
namespace qxbench {

// The times of one measure over repeated runs, in milliseconds. The machine's noise only ever
// adds time, so the best run is the work's own cost; the median shows how far the noise moves it.
class Serie {
public:
    // Times the work and keeps its time; false, with nothing kept, when the work failed.
    bool mide(const std::function<bool()> &trabajo);
    // Keeps a time measured elsewhere (by a child process).
    void anade(double ms) { m_ms.push_back(ms); }
    double mejor() const;
    double mediana() const;
    double ultima() const { return m_ms.empty() ? 0 : m_ms.back(); }
    int veces() const { return int(m_ms.size()); }

private:
    std::vector<double> m_ms;
};

// Runs every side once per round, in turn, for the given number of rounds, so that a machine that
// slows down or speeds up weighs on every side alike; false at the first side that fails.
bool Alterna(int rondas, const std::vector<std::function<bool()>> &lados);

// Nanoseconds of the system's steady clock, which processes share: a child tells on its output the
// moment something happened, and its parent subtracts the moment it started the child.
qint64 Ahora();

// A child's side: tells the moment now on its output.
void DiAhora();

// The start of a program that tells the moment its window showed (DiAhora), waited for until it
// ends: milliseconds from the moment it was started until it told, and until it ended; negative
// when it told nothing or did not end within two minutes.
struct Arranque {
    double mostrada = -1;
    double entera = -1;
};
Arranque Arranca(const QString &programa, const QStringList &argumentos = {});

} // namespace qxbench
