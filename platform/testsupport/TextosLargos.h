#pragma once
#include <QMap>
#include <QString>
#include <QStringList>

namespace qxtest {

class ProgramFolder;

// The longest texts of an application, stored as its boxes store them, and what of them a print
// leaves out. Each row of a column gets a text of its own (Texto_Numerado), so a print that loses
// the end of one is not read as whole from another's words.
class TextosLargos {
public:
    explicit TextosLargos(const ProgramFolder &pf) : m_pf(pf) {}

    // Every row of `tabla` of the database `base` (its settings key), or those that meet the
    // condition `donde` (SQL written by the test), given in `columna` a text of `largo`
    // characters, in capitals unless `minusculas` (an e-mail box). False when a statement fails
    // or no row was filled.
    bool llenar(const QString &base, const QString &tabla, const QString &columna, int largo, const QString &donde = {},
                bool minusculas = false);
    // The entity's texts that the programmes' forms print, at their longest as the general data's
    // boxes store them: in DBQXDAGE its name and department (60 characters), registered address
    // (50), telephone and fax (15); in DBQXRELE its representatives' names (50). `nif` as stored,
    // with its leading blank.
    bool llenarEntidad(const QString &nif);
    // The first text written into a column ("TABLE.COLUMN"); empty when none was.
    QString texto(const QString &columna) const { return m_textos.value(columna).value(0); }

    // The texts of the columns named ("TABLE.COLUMN", or "TABLE" for every column filled in it;
    // every row's) that a print's text (pdfText) does not hold whole: "TABLE.COLUMN: the words
    // missing", one line per text; a name that matches no column filled is told as such.
    QStringList perdidos(const QString &impreso, const QStringList &columnas) const;
    // What a printed PDF leaves out: perdidos() of its text, and each page whose running header
    // (pdfCabeceras) does not hold every word of `cabecera` in order ("page N: the header").
    // Empty when the print shows all of it whole.
    QStringList faltas(const QString &pdf, const QStringList &columnas, const QString &cabecera) const;

private:
    const ProgramFolder &m_pf;
    QMap<QString, QStringList> m_textos;
};

} // namespace qxtest
