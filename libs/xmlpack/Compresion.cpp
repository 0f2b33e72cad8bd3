#include "libs/xmlpack/clsXml.h"
#include "platform/sys/FallosFichero.h"
#include "platform/sys/Paths.h"
#include "platform/sys/SafeFile.h"

#include <QFile>
#include <QFileInfo>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

namespace {

using FallosFichero::Causa;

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
    if (!QFileInfo(origen.fileName()).isFile())
        return {clsXml::FicheroNoEncontrado, FallosFichero::Texto(Causa::NoExiste, origen.fileName())};
    if (!origen.open(QIODevice::ReadOnly))
        return {clsXml::FicheroNoEncontrado, FallosFichero::Texto(Causa::NoSeLee, origen.fileName(), origen.errorString())};
    if (!destino.open(QIODevice::WriteOnly))
        return {clsXml::RutaNoEncontrada, destino.errorString()};
    return {};
}

// The failure of a copy from `origen` into `destino`: the read or the write, as the one that
// failed tells it.
db::Error fallo(const QFile &origen, const SafeFile &destino)
{
    if (origen.error() != QFileDevice::NoError)
        return {clsXml::ErrorEscritura, FallosFichero::Texto(Causa::NoSeLee, origen.fileName(), origen.errorString())};
    if (destino.failed())
        return {clsXml::ErrorEscritura, destino.errorString()};
    return {clsXml::ErrorEscritura, FallosFichero::Texto(Causa::NoSeGraba, destino.target(), destino.errorString())};
}

} // namespace

bool clsXml::Comprime_XML(const T_XML &psFichXML)
{
    m_error = {};
    const QString fichero = Paths::join(psFichXML.Ubica, psFichXML.Nombre);
    // The compressed copy takes the place of the last three characters of the name.
    if (psFichXML.Nombre.size() < 3)
        return Falla(ArgumentoNoValido, FallosFichero::Texto(Causa::NombreMalo, fichero));
    const QString destino = fichero.chopped(3) + psFichXML.Extension;

    // The archive is built in a temporary file beside the target, put in place once complete; a
    // failure before that leaves the target as it was.
    QFile origen(fichero);
    SafeFile archivo(destino);
    if (const db::Error e = abre(origen, archivo); e.isSet())
        return Falla(e);
    QuaZip zip(&archivo);
    if (!zip.open(QuaZip::mdCreate))
        return Falla(fallo(origen, archivo));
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
        return Falla(fallo(origen, archivo));
    return true;
}

bool clsXml::Copia_Fichero(const QString &origen, const QString &destino, Tipo_Copia modo)
{
    m_error = {};
    const auto existe = [&] { return Falla(YaExiste, FallosFichero::Texto(Causa::YaExiste, destino)); };
    if (modo == No_sobreescribir && QFileInfo::exists(destino))
        return existe();
    QFile entrada(origen);
    SafeFile salida(destino);
    if (const db::Error e = abre(entrada, salida); e.isSet())
        return Falla(e);
    // Without overwriting, a file another program put there meanwhile is not replaced either.
    if (!pasa(entrada, salida) || !(modo == No_sobreescribir ? salida.commitNew() : salida.commit()))
        return salida.targetExisted() ? existe() : Falla(fallo(entrada, salida));
    return true;
}
