#include "platform/testsupport/AvisoImpresos.h"
#include "platform/base/Textos.h"
#include "platform/report/PrintJob.h"
#include "platform/report/ReportControl.h"
#include "platform/ui/clsMensaje.h"

#include <QDir>

namespace qxtest {

QList<QStringList> Avisos_De_Impresion(const MensajesPrueba &mensajes)
{
    QList<QStringList> avisos;
    for (const MensajesPrueba::Mostrado &m : mensajes.mostrados()) {
        if (m.sistema || m.titulo != Textos::Texto_Comun(3, m.letra))
            continue;
        QStringList ficheros = m.texto.split(u'\r').mid(1);
        for (QString &f : ficheros)
            f = QDir::fromNativeSeparators(f);
        avisos << ficheros;
    }
    return avisos;
}

QStringList Impresos_Sin_Impresora(const report::PrintJobRecorder &impresiones)
{
    QStringList ficheros;
    for (const report::PrintJob &j : impresiones.jobs)
        if (j.result == 0 && j.destination == report::ToPrinter && !j.outputFile.isEmpty())
            ficheros << j.outputFile;
    return ficheros;
}

} // namespace qxtest
