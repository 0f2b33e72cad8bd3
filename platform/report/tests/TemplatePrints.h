#pragma once
#include "platform/testsupport/ProgramFolder.h"

#include <QMap>
#include <QMetaType>
#include <QString>
#include <QStringList>

namespace report {
class ReportControl;
}

namespace qxtest {

extern const QString kNif;        // the sample entity with every field filled
extern const QString kEmptyNif;   // the nearly empty one

// How a program hands one template to the report control: data files by [Parametros] key ("" an
// empty path), per subreport position (-1: every subreport), formulas and the record selection.
struct Setup {
    QString report;                       // under the report folder: "KW/Datos.RPT"
    QStringList main;
    QMap<int, QStringList> subreports;
    QStringList formulas;
    QMap<int, QStringList> subreportFormulas;
    QString selection;
};

// The prints of the training application, as its print run drives them.
Setup trainingSetup(const QString &name, const QString &nif, int action, bool draft);
// The drafts of the employment programme, as its program prints them.
Setup employmentSetup(const QString &name, const QString &nif, int project, bool draft);
// The drafts of the three smaller programmes, as their programs print them.
Setup smallProgrammeSetup(const QString &name, const QString &nif);

// Prints the templates of the report folder of a program folder holding the sample applications.
class TemplatePrinter {
public:
    explicit TemplatePrinter(const ProgramFolder &pf);

    // Prints a template to the PDF file pdfName of the program folder, on a fresh control or on a
    // given one (without reset the settings of its previous report stay in force where this one
    // does not make them again). Answers the control's result; the PDF's path and page count.
    int print(const Setup &s, const QString &pdfName, QString *pdf, int *pages = nullptr) const;
    int print(report::ReportControl &c, bool reset, const Setup &s, const QString &pdfName, QString *pdf,
              int *pages = nullptr) const;

private:
    QString path(const QString &key) const { return key.isEmpty() ? QString() : m_pf.base(key); }

    const ProgramFolder &m_pf;
    QString m_reports;
};

// Text of a PDF with each printed line kept together (a table row reads as one line), blanks
// folded; a copy of the PDF is kept when QX_KEEP_PDFS asks for it.
QString layoutText(const QString &pdf);

} // namespace qxtest

Q_DECLARE_METATYPE(qxtest::Setup)
