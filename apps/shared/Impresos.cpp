#include "apps/shared/Impresos.h"
#include "platform/base/Textos.h"
#include "platform/ui/clsMensaje.h"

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
    mensaje.Mostrar(Textos::Texto_Comun(kTitulo, letra), lineas.join(u'\r'), clsMensaje::Informacion,
                    clsMensaje::BotonAceptar, letra);
}

} // namespace Impresos
