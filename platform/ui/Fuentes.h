#pragma once

// The program's fonts at start. The system's font configuration is read on a background thread
// while the program starts: reading it takes several milliseconds at the first text a window
// measures; begun first thing in main(), it is ready by the time the first window is built.
namespace Fuentes {

// Starts reading the configuration. Called once, before the application object is made.
void Preparar();

// Waits until the configuration has been read. Called before the first window is built; at once
// when Preparar() was not called or the reading has ended.
void Esperar();

// Lays out the program's text straight from the font's glyphs wherever its script needs no
// shaping, as Spanish and Basque do not: the letters are the same, without kerning pairs, and a
// screen's first text is drawn several milliseconds sooner. Called once the application object
// exists, before the first window.
void Texto_Sin_Conformar();

} // namespace Fuentes
