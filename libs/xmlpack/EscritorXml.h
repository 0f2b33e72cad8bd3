#pragma once
#include "platform/sys/SafeFile.h"

#include <QString>
#include <QStringEncoder>

// Writes the description line by line as it is produced: UTF-16 little-endian with a byte-order
// mark, CRLF after every line, no indentation. The lines go to a temporary file beside the target,
// which replaces the target only when every write, the sync and the rename succeeded.
class EscritorXml {
public:
    explicit EscritorXml(const QString &ruta);

    bool abrir();
    // Plain text, written as it stands.
    EscritorXml &operator<<(QStringView texto);
    // Text in element content: "&", "<" and the ">" that closes "]]>" escaped.
    EscritorXml &contenido(QStringView texto) { return escapado(texto, QChar()); }
    // Text in an attribute value delimited by an apostrophe or a double quote: the delimiter too.
    EscritorXml &atributo(QStringView texto, QChar delimitador) { return escapado(texto, delimitador); }
    // Ends the current line.
    EscritorXml &finLinea();
    // A whole line of plain text.
    void linea(QStringView texto) { (*this << texto).finLinea(); }

    // Writes what is pending and puts the file in place; false when any write failed.
    bool terminar();
    // Drops everything written; the target stays as it was.
    void descartar();
    QString error() const { return m_fichero.errorString(); }

    // True when every character of the text may stand in an XML document: no control character
    // other than tab, line feed and carriage return, no half of a surrogate pair, no noncharacter
    // (Caracteres.h). `malo` receives the first one that may not.
    static bool Escribible(QStringView texto, char32_t *malo = nullptr);

private:
    EscritorXml &escapado(QStringView texto, QChar delimitador);
    bool vuelca();

    SafeFile m_fichero;
    QStringEncoder m_codificador{QStringConverter::Utf16LE};
    QString m_pendiente;
    bool m_fallo = false;
};
