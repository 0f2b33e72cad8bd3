#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// Two programs storing back to back on the same databases: the benchmark starts itself twice more,
// as two child processes, which begin together and each run their saves with the events processed
// between them, as a program's event loop runs between its user's actions. Each child tells how
// many saves were refused (a library call that answered false: the wait for the other's lock ran
// out) and how long its slowest save took.
namespace qxbench {

// What a child was started for; `es` is false in the parent.
struct Programa {
    bool es = false;
    int numero = 0;       // 0 or 1
    int grabaciones = 0;
    QStringList bases;    // the database files, as the parent gave them
    qint64 inicio = 0;    // the moment both begin (Ahora())
};

// The child's part, read from the program's arguments.
Programa ComoPrograma();

// In a child: waits for the moment both begin, runs `grabar(i)` for i from 0, processing the
// events after each, and prints its figures on its output. Answers the program's exit code.
int Grabar(const Programa &p, const std::function<bool(int)> &grabar);

// In the parent: starts the two children on `bases`, `grabaciones` saves each, waits for them and
// prints the figures of each under `que`. 0 when both ended and no save was refused.
int DosProgramas(const QString &que, const QStringList &bases, int grabaciones);

} // namespace qxbench
