#pragma once
#include <QString>

// What a programme program tells about its start to whoever watches it from outside (the
// end-to-end tests and the start benchmark): lines appended to the file that the environment
// variable QX_TRAZA names. Without that variable nothing is written.
namespace Traza {

bool Activa();
void Anotar(const QString &linea);

} // namespace Traza
