#pragma once

// The system's font configuration, read on a background thread while the program starts. Reading
// it takes several milliseconds at the first text a window measures; begun first thing in main(),
// it is ready by the time the first window is built.
namespace Fuentes {

// Starts reading the configuration. Called once, before the application object is made.
void Preparar();

// Waits until the configuration has been read. Called before the first window is built; at once
// when Preparar() was not called or the reading has ended.
void Esperar();

} // namespace Fuentes
