#pragma once
#include <QString>
#include <QStringList>

// The five programme programs: the running-program check that blocks every action while one of
// them runs, and their start for the current entity.
namespace Lanzador {

struct Programa {
    QString titulo;  // application title searched, and file name in the program folder
    int elemento;    // item of the launcher bar
    int mensaje;     // message shown when it is found running
};

// In the order of the check.
const QList<Programa> &Programas();

// True when a programme program runs: the user has been told (title 6007) and the program has
// been brought to the front.
bool YA_ACTIVA();

// The single argument of a programme program: the tax number as stored (9 characters, leading
// blank or zero kept), a comma and the discriminator.
QString Argumento(const QString &nif, const QString &discriminador);

// Starts the program of a launcher item (1 JZ04, 2 WQ04, 3 ZJ04, 4 KW04, 5 XK04) for the current
// entity without waiting for it; its end is told to the main window (`MDIQX04::Programa_Terminado`).
// A missing program file is reported to the user.
bool Lanzar(int elemento);

} // namespace Lanzador
