#pragma once
#include <QList>
#include <QStringList>

class MensajesPrueba;
namespace report {
class PrintJobRecorder;
}

namespace qxtest {

// The notices of prints that found no printer (title: common text 3, the files' sentence: text 4
// or 5), each as the files it lists (their whole paths, read back from the folders and names the
// notice shows), in the order they were shown.
QList<QStringList> Avisos_De_Impresion(const MensajesPrueba &mensajes);
// The notices of prints that found no printer and no folder to write their files into (title:
// common text 3, then text 80), each as its text, in the order they were shown.
QStringList Avisos_Sin_Guardar(const MensajesPrueba &mensajes);
// The PDFs the runs to the printer wrote in place of a printer (in a test, the recorder's
// folder): what those notices must list, in print order.
QStringList Impresos_Sin_Impresora(const report::PrintJobRecorder &impresiones);

} // namespace qxtest
