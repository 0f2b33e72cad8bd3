#pragma once

// What a user action shows while it waits for a database file another program holds locked
// (platform/db/LockWait.h): the windows are painted as they stand and the hourglass shows until
// the action ends; when the wait runs out, the message dialog names the file and the reason and
// offers to try again (texts 6, 7 and 9 of resources/texts/COMUN.txt, in the program's language).
// Each press of a mouse button or a key the user makes begins a new user action
// (db::LockWait::gesture), also in a dialog's own event loop, so a click there asks again.
namespace Bloqueos {

// Installed by Instalar_Cajas_De_Error(); tests call it to see what a program shows.
void Instalar();

} // namespace Bloqueos
