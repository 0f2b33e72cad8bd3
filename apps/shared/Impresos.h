#pragma once
#include <QString>
#include <QStringList>

class clsMensaje;

// What the user learns when a print meant for the printer found none: the report control then
// writes each print to a file (and opens it in the desktop's viewer when there is one).
namespace Impresos {

// Tells, with the information icon, where the printed files are: one file by its path, several
// one per line. Nothing when the list is empty (everything went to a printer).
void Avisar_Sin_Impresora(clsMensaje &mensaje, const QStringList &ficheros, const QString &letra);

} // namespace Impresos
