#include "libs/xmlpack/clsXml.h"
#include "platform/sys/Paths.h"
#include "platform/sys/SafeFile.h"

#include <QFile>
#include <QFileInfo>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

namespace {

constexpr qint64 Trozo = 256 * 1024;

// Copies everything readable from one device to the other in pieces; false at the first failure.
bool pasa(QIODevice &origen, QIODevice &destino)
{
    QByteArray trozo;
    while (!origen.atEnd()) {
        trozo = origen.read(Trozo);
        if (trozo.isEmpty() || destino.write(trozo) != trozo.size())
            return false;
    }
    return true;
}

// Opens the source for reading and the target's temporary file beside it; the error when either
// cannot be opened.
db::Error abre(QFile &origen, SafeFile &destino)
{
    if (!QFileInfo(origen.fileName()).isFile() || !origen.open(QIODevice::ReadOnly))
        return {clsXml::FicheroNoEncontrado,
                QStringLiteral("No se puede leer el fichero '%1'.").arg(origen.fileName())};
    if (!destino.open(QIODevice::WriteOnly))
        return {clsXml::RutaNoEncontrada, QStringLiteral("No se puede crear el fichero '%1': %2")
                                              .arg(destino.target(), destino.errorString())};
    return {};
}

} // namespace

bool clsXml::Comprime_XML(const T_XML &psFichXML)
{
    m_error = {};
    const QString fichero = Paths::join(psFichXML.Ubica, psFichXML.Nombre);
    // The compressed copy takes the place of the last three characters of the name.
    if (psFichXML.Nombre.size() < 3)
        return Falla(ArgumentoNoValido,
                     QStringLiteral("Nombre de fichero no válido: '%1'.").arg(psFichXML.Nombre));
    const QString destino = fichero.chopped(3) + psFichXML.Extension;

    // The archive is built in a temporary file beside the target, put in place once complete; a
    // failure before that leaves the target as it was.
    QFile origen(fichero);
    SafeFile archivo(destino);
    if (const db::Error e = abre(origen, archivo); e.isSet())
        return Falla(e);
    QuaZip zip(&archivo);
    if (!zip.open(QuaZip::mdCreate))
        return Falla(ErrorEscritura,
                     QStringLiteral("No se puede crear el archivo '%1'.").arg(destino));
    bool ok;
    {
        QuaZipFile entrada(&zip);
        ok = entrada.open(QIODevice::WriteOnly,
                          QuaZipNewInfo(QFileInfo(fichero).fileName(), fichero))
            && pasa(origen, entrada);
        entrada.close();
        ok = ok && entrada.getZipError() == ZIP_OK;
    }
    zip.close(); // writes the archive's directory and ends writing through the device
    if (!ok || zip.getZipError() != ZIP_OK || !archivo.commit())
        return Falla(ErrorEscritura, QStringLiteral("No se puede escribir el archivo '%1': %2")
                                         .arg(destino, archivo.errorString()));
    return true;
}

bool clsXml::Copia_Fichero(const QString &origen, const QString &destino, Tipo_Copia modo)
{
    m_error = {};
    const auto existe = [&] { return Falla(YaExiste, QStringLiteral("El fichero '%1' ya existe.").arg(destino)); };
    if (modo == No_sobreescribir && QFileInfo::exists(destino))
        return existe();
    QFile entrada(origen);
    SafeFile salida(destino);
    if (const db::Error e = abre(entrada, salida); e.isSet())
        return Falla(e);
    // Without overwriting, a file another program put there meanwhile is not replaced either.
    if (!pasa(entrada, salida) || !(modo == No_sobreescribir ? salida.commitNew() : salida.commit()))
        return salida.targetExisted() ? existe()
                                      : Falla(ErrorEscritura, QStringLiteral("No se puede escribir el fichero '%1': %2")
                                                                  .arg(destino, salida.errorString()));
    return true;
}
