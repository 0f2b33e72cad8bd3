#include "platform/db/FileErrors.h"
#include "platform/sys/FallosFichero.h"

#include <optional>
#include <sqlite3.h>

namespace db {

namespace {

using FallosFichero::Causa;

// The cause of an engine's failure on a file; none for the failures that are not the file's.
std::optional<Causa> causa(const Error &e)
{
    if (e.number == FileNotFound)
        return Causa::NoExiste;
    switch (e.number & 0xff) { // the engine's extended numbers keep the primary one in their low byte
    case SQLITE_FULL:
        return Causa::DiscoLleno;
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return Causa::SoloLectura;
    case SQLITE_CORRUPT:
        return Causa::Danado;
    case SQLITE_ERROR:
        // A table the program's own statements name is part of the file it made: one that is
        // not there is a damaged file.
        if (e.description.startsWith(QLatin1String("no such table")))
            return Causa::Danado;
        return std::nullopt;
    case SQLITE_NOTADB:
        return Causa::NoEsBase;
    case SQLITE_CANTOPEN:
        return Causa::NoSeAbre;
    case SQLITE_IOERR:
        // The engine tells only ENOSPC as a full disk; a quota or a file-size limit reached is
        // the same to the user.
        return FallosFichero::De_Errno(e.system, Causa::ErrorDisco);
    default:
        return std::nullopt;
    }
}

} // namespace

Error fileError(const Error &engine, const QString &path)
{
    const std::optional<Causa> c = causa(engine);
    if (!c)
        return engine;
    const QString frase = FallosFichero::Texto(*c, path);
    if (engine.description.startsWith(frase)) // told already
        return engine;
    Error e = engine;
    e.description = FallosFichero::Texto(*c, path, engine.description);
    return e;
}

bool readOnly(const Error &engine)
{
    return causa(engine) == Causa::SoloLectura;
}

Error engineError(const Error &told, const QString &path)
{
    for (int n = 0; n <= int(Causa::NoSeLee); ++n) {
        const QString frase = FallosFichero::Texto(Causa(n), path);
        if (!told.description.startsWith(frase))
            continue;
        const QString resto = told.description.mid(frase.size());
        if (!resto.isEmpty() && !(resto.startsWith(QLatin1String(" (")) && resto.endsWith(u')')))
            continue;
        Error e = told;
        e.description = resto.isEmpty() ? QString() : resto.mid(2).chopped(1);
        return e;
    }
    return told;
}

} // namespace db
