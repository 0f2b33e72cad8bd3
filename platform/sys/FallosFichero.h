#pragma once
#include <QString>

// The failures on a file or folder that the user can do something about, told in the user's language by
// the suite's common texts (resources/texts/COMUN.txt), each naming the file. The system's or the
// engine's own words may follow as a detail, in brackets; they never stand alone.
namespace FallosFichero {

enum class Causa {
    DiscoLleno,  // no room left on the disk (or over the user's quota, or the file-size limit)
    SoloLectura, // the file, or the folder it is written into, cannot be written
    Danado,      // a database whose contents the engine cannot read
    NoEsBase,    // a file that is not a database
    NoSeAbre,    // a file that cannot be opened
    NoExiste,    // no file under that name
    ErrorDisco,  // the disk failed a read or a write
    NoSeGraba,   // any other failed write
    NoSeLee,     // any other failed read
    YaExiste,    // a file that must not be replaced stands under that name
    NombreMalo,  // a name no file can be given
    CarpetaIlegible, // a folder whose contents cannot be read
    NoEsCarpeta,     // a file stands where a folder should
    CarpetaNoCreada, // a folder that cannot be made
    NoSeBorra,       // a file that cannot be deleted
};

// "No queda espacio en el disco para grabar el fichero /ruta/fichero. (detalle)" in the user's
// language (Textos::Letra_Idioma).
QString Texto(Causa causa, const QString &fichero, const QString &detalle = {});

// The cause of a failed system call on a file by its error number (errno); `otra` for a number
// that tells none of the causes above.
Causa De_Errno(int numero, Causa otra);

// The sentence of a failed system call on a file, the system's words as its detail.
QString Texto_Errno(int numero, const QString &fichero, Causa otra);

} // namespace FallosFichero
