/*
 * Picks out of the recorded messages and print jobs what printing without a printer left, as lists
 * a test can compare. Two functions find their notices by title and first line, matched against
 * the common texts for each message's own `letra`, and the third takes the files from the jobs
 * themselves.
 */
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
        const QString primera = m.texto.section(u'\r', 0, 0);
        if (m.sistema || m.titulo != Textos::Texto_Comun(3, m.letra)
            || (primera != Textos::Texto_Comun(4, m.letra) && primera != Textos::Texto_Comun(5, m.letra)))
            continue;
        // One file by its path; several as a folder's line (ending in its separator) followed by
        // the names of its files, indented.
        QStringList ficheros;
        // Stays in force for the indented lines until another folder line: "/a/", " x.pdf", "
        // y.pdf" give "/a/x.pdf" and "/a/y.pdf".
        QString carpeta;
        for (const QString &linea : m.texto.split(u'\r').mid(1)) {
            const QString l = QDir::fromNativeSeparators(linea);
            if (l.startsWith(u' '))
                ficheros << carpeta + l.trimmed();
            else if (l.endsWith(u'/'))
                carpeta = l;
            else
                ficheros << l;
        }
        // Added even when no line follows the sentence, so the outer list keeps one entry per
        // notice.
        avisos << ficheros;
    }
    return avisos;
}

QStringList Avisos_Sin_Guardar(const MensajesPrueba &mensajes)
{
    QStringList avisos;
    for (const MensajesPrueba::Mostrado &m : mensajes.mostrados())
        if (!m.sistema && m.titulo == Textos::Texto_Comun(3, m.letra)
            && m.texto.section(u'\r', 0, 0) == Textos::Texto_Comun(80, m.letra))
            avisos << m.texto;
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
