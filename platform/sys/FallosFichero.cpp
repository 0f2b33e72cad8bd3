/*
 * Turns the cause of a file failure into a sentence in the user's language that names the file. A
 * cause is given directly or derived from an errno value; either way it becomes a text number, and
 * the path and any detail are filled in.
 */
#include "platform/sys/FallosFichero.h"
#include "platform/base/Textos.h"

#include <QDir>
#include <cerrno>
#include <cstring>

namespace FallosFichero {

namespace {

// Numbers of the sentences among the texts of the platform parts (Textos::Texto_Comun).
int numero(Causa causa)
{
    switch (causa) {
    case Causa::DiscoLleno:
        return 10;
    case Causa::SoloLectura:
        return 11;
    case Causa::Danado:
        return 12;
    case Causa::NoEsBase:
        return 13;
    case Causa::NoSeAbre:
        return 14;
    case Causa::NoExiste:
        return 15;
    case Causa::ErrorDisco:
        return 16;
    case Causa::NoSeGraba:
        return 17;
    case Causa::NoSeLee:
        break;
    case Causa::YaExiste:
        return 61;
    case Causa::NombreMalo:
        return 60;
    case Causa::CarpetaIlegible:
        return 73;
    case Causa::NoEsCarpeta:
        return 74;
    case Causa::CarpetaNoCreada:
        return 75;
    case Causa::NoSeBorra:
        return 76;
    }
    // Reached by NoSeLee through its break, and by a value outside the enum.
    return 18;
}

} // namespace

QString Texto(Causa causa, const QString &fichero, const QString &detalle)
{
    QString texto = Textos::Texto_Comun(numero(causa), Textos::Letra_Idioma()).arg(QDir::toNativeSeparators(fichero));
    // Added after arg() has run, so a "%1" inside the detail stays as it is.
    if (!detalle.isEmpty())
        texto += QStringLiteral(" (") + detalle + u')';
    return texto;
}

Causa De_Errno(int numero, Causa otra)
{
    switch (numero) {
    // A full disk, a quota and the file-size limit share one sentence; strerror's words in the
    // detail still tell them apart.
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return Causa::DiscoLleno;
    case EROFS:
    case EACCES:
    case EPERM:
        return Causa::SoloLectura;
    case EIO:
        return Causa::ErrorDisco;
    default:
        return otra;
    }
}

QString Texto_Errno(int numero, const QString &fichero, Causa otra)
{
    return Texto(De_Errno(numero, otra), fichero, QString::fromLocal8Bit(std::strerror(numero)));
}

} // namespace FallosFichero
