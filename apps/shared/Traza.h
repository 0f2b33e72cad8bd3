#pragma once
#include <QString>
#include <functional>

class QWidget;

// What a programme program tells about its start to whoever watches it from outside (the
// end-to-end tests and the start benchmark): lines appended to the file that the environment
// variable QX_TRAZA names. Without that variable nothing is written.
namespace Traza {

bool Activa();
void Anotar(const QString &linea);

// Calls `anotar` once, when the window's first paint is done (the window and its children drawn):
// the moment the user sees it, where the start benchmark stops its clock. Nothing without a trace.
void Tras_Primera_Pintura(QWidget *ventana, std::function<void()> anotar);

} // namespace Traza
