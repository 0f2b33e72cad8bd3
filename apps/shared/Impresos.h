#pragma once
#include "platform/report/PrintAction.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

class clsMensaje;

// What the user learns when a print meant for the printer found none: the report control then
// writes each print to a file (and opens it in the desktop's viewer when there is one).
namespace Impresos {

// Tells, with the information icon, where the printed files are: one file by its path; several
// by folder, each folder once (ending in its separator) followed by the names of its files, one
// per line and indented. A list taller than the screen scrolls (clsMensaje). Nothing when the list
// is empty (everything went to a printer).
void Avisar_Sin_Impresora(clsMensaje &mensaje, const QStringList &ficheros, const QString &letra);
// Tells, with the exclamation icon, that a print found no printer and could not be written into
// any of the folders of the prints (`porQue`, the report control's text, names each folder and its
// reason), before the program's own message of the failed print.
void Avisar_Sin_Guardar(clsMensaje &mensaje, const QString &porQue, const QString &letra);

// While it lives, every print of the program that finds no printer tells where its files went
// (one notice per print: report::PrintAction), or why they could be written nowhere, over
// `ventana` (or the modal dialog the print was asked from) and in the language `letra` gives at
// that moment. The main windows hold one.
class Aviso {
public:
    Aviso(QWidget *ventana, std::function<QString()> letra);

private:
    QWidget *Encima() const;

    QPointer<QWidget> m_ventana;
    std::function<QString()> m_letra;
    report::NoPrinterNotice m_aviso;
};

} // namespace Impresos
