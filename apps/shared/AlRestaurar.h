#pragma once
#include <functional>

class QWidget;

// A screen shown again as its main window is restored after being minimised: what it shows from the
// stored rows is read again there (`reaparecer`), once for each time the window was minimised, once
// the restore's events are over, and not while a message or dialog the screen waits on is open (the
// screen may not go meanwhile). A screen shown by the program itself is not restored.
void Al_Restaurar(QWidget *pantalla, std::function<void()> reaparecer);
