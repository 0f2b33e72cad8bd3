#include "apps/shared/Impresos.h"
#include "platform/base/Textos.h"
#include "platform/ui/clsMensaje.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace Impresos {

namespace {

// Numbers of the notice's texts among the texts every program shows (Textos::Texto_Comun).
constexpr int kTitulo = 3;
constexpr int kUnFichero = 4;
constexpr int kVariosFicheros = 5;
// What puts a file's name under its folder's line.
const QString kSangria = QStringLiteral("    ");

// The files by folder, the folders in the order their first file comes: each folder once, with
// its separator at the end, then the names of its files, indented.
QStringList Por_Carpetas(const QStringList &ficheros)
{
    QStringList carpetas;
    QHash<QString, QStringList> nombres;
    for (const QString &f : ficheros) {
        const QFileInfo info(f);
        const QString carpeta = info.path();
        if (!nombres.contains(carpeta))
            carpetas << carpeta;
        nombres[carpeta] << info.fileName();
    }
    QStringList lineas;
    for (const QString &carpeta : std::as_const(carpetas)) {
        lineas << QDir::toNativeSeparators(carpeta.endsWith(u'/') ? carpeta : carpeta + u'/');
        for (const QString &n : std::as_const(nombres[carpeta]))
            lineas << kSangria + n;
    }
    return lineas;
}

} // namespace

void Avisar_Sin_Impresora(clsMensaje &mensaje, const QStringList &ficheros, const QString &letra)
{
    if (ficheros.isEmpty())
        return;
    QStringList lineas{Textos::Texto_Comun(ficheros.size() == 1 ? kUnFichero : kVariosFicheros, letra)};
    if (ficheros.size() == 1)
        lineas << QDir::toNativeSeparators(ficheros.first());
    else
        lineas << Por_Carpetas(ficheros);
    // A print runs under the hourglass; the notice is read and answered with the usual pointer.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    mensaje.Mostrar(Textos::Texto_Comun(kTitulo, letra), lineas.join(u'\r'), clsMensaje::Informacion,
                    clsMensaje::BotonAceptar, letra);
    QApplication::restoreOverrideCursor();
}

void Avisar_Sin_Guardar(clsMensaje &mensaje, const QString &porQue, const QString &letra)
{
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    mensaje.Mostrar(Textos::Texto_Comun(kTitulo, letra), porQue, clsMensaje::Exclamacion, clsMensaje::BotonAceptar,
                    letra);
    QApplication::restoreOverrideCursor();
}

Aviso::Aviso(QWidget *ventana, std::function<QString()> letra)
    : m_ventana(ventana), m_letra(std::move(letra)),
      m_aviso(
          [this](const QStringList &ficheros) {
              clsMensaje mensaje(Encima());
              Avisar_Sin_Impresora(mensaje, ficheros, m_letra());
          },
          [this](const QString &porQue) {
              clsMensaje mensaje(Encima());
              Avisar_Sin_Guardar(mensaje, porQue, m_letra());
          })
{
}

// Over the dialog the print was asked from, when it was one, so the notice stands on top.
QWidget *Aviso::Encima() const
{
    QWidget *modal = QApplication::activeModalWidget();
    return modal ? modal : m_ventana.data();
}

} // namespace Impresos
