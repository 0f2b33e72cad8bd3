#pragma once
#include <QString>

namespace qxtest {

class ProgramFolder;

// A sample entity with applications of every programme, written through SQL into the databases of
// a program folder: entity " 20456781" "00" (every field filled; a second application of each
// kind whose detail lists run over several pages: training actions 3 and 4, employment projects
// 3 and 4 with many contracts, partners, expenses and income, equipment projects 2 (management
// costs) and 3, infrastructure project 4, business-centre application 2) and a second, nearly
// empty entity, " 20456782" "00", whose applications hold their keys and little else.
bool writeSampleApplications(const ProgramFolder &pf);

// The check letter of an identity number as a box holds it ("16012345", "022334455" with the
// stored "0" in front, a foreigner's "X1234567"); empty for anything else.
QString letraDni(QString dni);

// The sample's identity numbers given their right check letters (the prints do not check them;
// a walk through the screens does, as their boxes are left).
bool fixSampleDocumentLetters(const ProgramFolder &pf);

} // namespace qxtest
