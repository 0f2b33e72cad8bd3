#pragma once
#include <QHash>
#include <QString>

#include <QList>

// What a program reads from the suite's settings file at start, with the user and the language:
// one value handed to its screens. Database paths are worked out here and nowhere else.
struct Ajustes {
    // A key of the settings file, by section.
    struct Clave {
        const char *seccion;
        const char *clave;
    };
    // Where the databases lie: the fixed "Bases" folder of the program folder, or the folder that
    // [Parametros] UBICA names under it.
    enum class Bases { Fija, DelFichero };

    QString carpeta;   // program folder
    QString rutaIni;   // the settings file of the program folder
    QString rutaBases; // folder of the databases, ending in "/"
    QString extenBas;  // [Parametros] EXTENBAS: extension of the database files
    QString usuario;   // the user's login name
    int idioma = 1;    // 1 Spanish, 2 Basque
    QString letraIdioma = QStringLiteral("C"); // the letter as stored: "C" Spanish, any other Basque

    // Reads the keys given, in their order (EXTENBAS always first), from the settings file of the
    // program folder. A missing file or key reads as the empty text.
    static Ajustes Leer(const QString &carpeta, const QList<Clave> &claves,
                        Bases bases = Bases::Fija);

    // A value read, as it stands; empty when it was not read or is missing.
    QString valor(const QString &seccion, const QString &clave) const;
    // A code of [CODIGOS] (service, type, subtype, year).
    QString codigo(const QString &clave) const { return valor(QStringLiteral("CODIGOS"), clave); }
    // File name of a database by its [Parametros] key: its base name, "." and the extension.
    QString nombreBase(const QString &clave) const;
    // Full path of a database by its [Parametros] key (BASGEN, BASAX, BASKW ...).
    QString base(const QString &clave) const { return rutaBases + nombreBase(clave); }
    QString baseGeneral() const { return base(QStringLiteral("BASGEN")); }

    // Sets the language from the letter found for the user: "C" Spanish, anything else Basque.
    void fijarLetra(const QString &letra);

private:
    QHash<QString, QString> m_valores; // "SECTION/KEY" (upper case) -> value
};
