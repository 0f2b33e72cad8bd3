#pragma once
#include "platform/db/DbError.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVector>

namespace db { class Connection; }
class EscritorXml;

// One database to describe.
struct T_Bases {
    QString Ubicacion;  // folder, ending with the path separator
    QString Nombre;     // file name without dot and extension; also its name in the description
    QString Extension;  // without the dot
    QString PassWord;   // SQLite files carry none; kept for the callers' sake
};

// One file of the work folder.
struct T_XML {
    QString Ubica;      // folder, ending with the path separator
    QString Nombre;     // file name with its extension
    QString Extension;  // extension, without the dot, of the compressed copy
};

// Copy mode of clsXml::Copia_Fichero.
enum Tipo_Copia { Sobreescribir = 0, No_sobreescribir = 1 };

// The XML description of a submission and the compression of its files. Shows nothing: every
// failure answers false and leaves its number and description in Ultimo_Error(). No call leaves
// a half-written file under its final name.
class clsXml {
public:
    // Identification pairs (element name, value), written in their order.
    using Identificacion = QList<QPair<QString, QString>>;

    // Writes the description of every database of psBases, in their order, to the file
    // psXML.Ubica + psXML.Nombre (UTF-16LE with byte-order mark, CRLF after every line). False
    // with no file written for an empty list; an existing file is replaced only on success.
    bool Generar_XML(const Identificacion &psIdentifica, const QVector<T_Bases> &psBases,
                     const T_XML &psXML);

    // Compresses Ubica + Nombre into one ZIP archive that holds it under Nombre, named as the
    // full path less its last three characters followed by Extension (NAME.xml -> NAME.<ext>).
    bool Comprime_XML(const T_XML &psFichXML);

    // Copies a file; No_sobreescribir fails (YaExiste) when the target exists, also when another
    // program puts it there during the copy: a file is never replaced then. The target appears
    // whole or not at all.
    bool Copia_Fichero(const QString &origen, const QString &destino, Tipo_Copia modo);

    // Number and description of the last failure (cleared by each call).
    const db::Error &Ultimo_Error() const { return m_error; }

    // Numbers of the failures that do not come from the database engine.
    enum NumeroError : int {
        FicheroNoEncontrado = 53,
        ErrorEscritura = 75,
        YaExiste = 58,
        RutaNoEncontrada = 76,
        ArgumentoNoValido = 5,
    };

private:
    bool Lee_Base(const T_Bases &base, EscritorXml &xml);
    bool Escribe_Tabla(db::Connection &conexion, const QString &tabla, EscritorXml &xml);
    bool Falla(int numero, const QString &descripcion);
    bool Falla(const db::Error &error);

    db::Error m_error;
};
