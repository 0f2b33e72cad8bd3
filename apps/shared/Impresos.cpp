#include "apps/shared/Impresos.h"
#include "platform/base/Textos.h"
#include "platform/ui/clsMensaje.h"

#include <QApplication>
#include <QDir>

namespace Impresos {

namespace {

// Numbers of the notice's texts among the texts every program shows (Textos::Texto_Comun).
constexpr int kTitulo = 3;
constexpr int kUnFichero = 4;
constexpr int kVariosFicheros = 5;

} // namespace

void Avisar_Sin_Impresora(clsMensaje &mensaje, const QStringList &ficheros, const QString &letra)
{
    if (ficheros.isEmpty())
        return;
    QStringList lineas{Textos::Texto_Comun(ficheros.size() == 1 ? kUnFichero : kVariosFicheros, letra)};
    for (const QString &f : ficheros)
        lineas << QDir::toNativeSeparators(f);
    // A print runs under the hourglass; the notice is read and answered with the usual pointer.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    mensaje.Mostrar(Textos::Texto_Comun(kTitulo, letra), lineas.join(u'\r'), clsMensaje::Informacion,
                    clsMensaje::BotonAceptar, letra);
    QApplication::restoreOverrideCursor();
}

Aviso::Aviso(QWidget *ventana, std::function<QString()> letra)
    : m_ventana(ventana), m_letra(std::move(letra)), m_aviso([this](const QStringList &ficheros) {
          // Over the dialog the print was asked from, when it was one, so the notice stands on top.
          QWidget *modal = QApplication::activeModalWidget();
          clsMensaje mensaje(modal ? modal : m_ventana.data());
          Avisar_Sin_Impresora(mensaje, ficheros, m_letra());
      })
{
}

} // namespace Impresos
