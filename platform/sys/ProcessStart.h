#pragma once
#include <QString>
#include <QStringList>
#include <functional>

class QObject;

namespace Procesos {

// Starts a program in the folder `carpeta` without waiting for it, as the desktop starts one: it
// runs on by itself, also once the program that started it has ended. While `contexto` lives,
// `alTerminar` runs in its thread when the started program has ended, however it ended (where the
// system cannot follow the program, it never runs). False when the program could not be started.
bool Iniciar(const QString &programa, const QStringList &argumentos, const QString &carpeta,
             QObject *contexto, std::function<void()> alTerminar);

} // namespace Procesos
