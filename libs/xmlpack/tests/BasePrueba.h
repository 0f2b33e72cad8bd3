#pragma once
#include <QString>

// Database files made for the tests and the benchmark.
namespace BasePrueba {

// Creates the file (replacing none) and runs the script's statements on it; warns and answers
// false at the first failure.
bool Crea(const QString &ruta, const QString &script);

} // namespace BasePrueba
