#pragma once
#include "platform/testsupport/DiscoLleno.h"

#include <QFile>
#include <QString>
#include <memory>

namespace qxtest {

// A database of the program folder moved onto a disk with no room left (DiscoLleno): the program
// reaches it under its own path, through a link, and reads it as before; a write that needs room
// fails as on a full disk. Where the disk is a file-size limit (DiscoLleno.h), the file stays
// where it is and no write of the process gets through while a Lleno object lives. Put back in
// its place at the end.
class BaseEnDiscoLleno {
public:
    explicit BaseEnDiscoLleno(const QString &ruta);
    ~BaseEnDiscoLleno();
    BaseEnDiscoLleno(const BaseEnDiscoLleno &) = delete;
    BaseEnDiscoLleno &operator=(const BaseEnDiscoLleno &) = delete;

    bool ok() const { return m_ok; }
    const DiscoLleno &disco() const { return *m_disco; }
    // The system's reason of a refused write: no room (ENOSPC), or past the file-size limit (EFBIG).
    int motivo() const;
    // What a library's error box says of a store the disk refused, in the language of `letra`:
    // "13 - No queda espacio en el disco para grabar el fichero <ruta>. (database or disk is full)"
    // (under a file-size limit the engine's number and words are those of a failed write).
    QString error(const QString &letra) const;
    // Its description alone, after the number.
    QString descripcion(const QString &letra) const;

private:
    QString m_ruta;
    QString m_movida;
    std::unique_ptr<DiscoLleno> m_disco;
    bool m_ok = false;
};

// A file (or a folder: no file can be made in it) that the process cannot write, an
// administrator's included (whom permissions do not stop: then the file gets the immutable
// attribute, or a read-only mount of its own). Writable again at the end. ok() is false where
// neither can be done.
class SoloLectura {
public:
    explicit SoloLectura(const QString &ruta);
    ~SoloLectura();
    SoloLectura(const SoloLectura &) = delete;
    SoloLectura &operator=(const SoloLectura &) = delete;

    bool ok() const { return m_ok; }

private:
    enum class Forma { Permisos, Inmutable, Montaje };
    QString m_ruta;
    QFile::Permissions m_permisos;
    Forma m_forma = Forma::Permisos;
    bool m_ok = false;
};

// What the user is told of a failure on the file `ruta`: text n of the platform parts
// (resources/texts/COMUN.txt) in the language of `letra` ("C", "E"), naming the file.
QString Frase_De_Fichero(int n, const QString &letra, const QString &ruta);

// Damages a database as a disk fault would: its first page (the table of its tables) overwritten
// past the file's header. The engine then refuses it as malformed at its first read.
bool Danar_Base(const QString &ruta);

} // namespace qxtest
