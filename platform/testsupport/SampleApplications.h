#pragma once
#include <QString>

namespace qxtest {

class ProgramFolder;

// A sample entity with one application of every programme, written through SQL into the databases
// of a program folder: entity " 20456781" "00" (every field filled) and a second, nearly empty one,
// " 20456782" "00", whose applications hold their keys and little else.
bool writeSampleApplications(const ProgramFolder &pf);

} // namespace qxtest
