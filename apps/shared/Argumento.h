#pragma once
#include <QString>
#include <QStringList>

// The single argument with which the umbrella program starts a programme program: the entity's
// tax number and its discriminator, separated by a comma ("A12345678,01").
struct Argumento {
    bool valido = false; // false: no usable argument (empty, no comma, no tax number before it)
    QString nif;         // the text before the first comma, blanks put in front up to nine characters
    QString discrimi;    // the last two characters of the whole argument

    static Argumento Partir(const QString &texto);
    // The argument as the program receives it: its command-line words joined by a blank.
    static QString Del_Programa(const QStringList &argumentos);
};
