#pragma once
#include <functional>

class QWidget;

namespace Ventanas {

// Calls `hacer` once, when the window's first paint is done (the window and its children drawn),
// from the event loop that follows that paint. What is asked for one window before its first
// paint is done runs in the order it was asked, all of it after that paint: the start's trace,
// asked as the window is shown, tells the moment the window was painted before a screen that
// waits for the same paint opens.
void Tras_Primera_Pintura(QWidget *ventana, std::function<void()> hacer);

} // namespace Ventanas
