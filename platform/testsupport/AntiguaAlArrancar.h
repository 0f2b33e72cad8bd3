#pragma once
#include "platform/testsupport/Bloqueo.h"
#include "platform/testsupport/FicherosAveriados.h"

#include <QString>
#include <memory>

namespace qxtest {

// A database of a test's program folder as a program made it before the rows had identities
// (Sin_Identidades), met by the program under test as it starts: read-only, or held by another
// program until the program has started. The rows of a test table name which (column "retenida").
class AntiguaAlArrancar {
public:
    // The table's column and its two rows.
    static void Casos();
    // Made before the program starts, as the table's current row says.
    explicit AntiguaAlArrancar(const QString &ruta);
    ~AntiguaAlArrancar();
    AntiguaAlArrancar(const AntiguaAlArrancar &) = delete;
    AntiguaAlArrancar &operator=(const AntiguaAlArrancar &) = delete;

    // True where no file can be made read-only here (the test is skipped). Any other way it could
    // not be made so fails the test.
    bool Sin_Solo_Lectura() const { return m_soloLectura && !m_soloLectura->ok(); }
    // The program has started: the other program lets go of the file.
    void Arrancado() { m_bloqueo.reset(); }

private:
    std::unique_ptr<SoloLectura> m_soloLectura;
    std::unique_ptr<Bloqueo> m_bloqueo;
};

} // namespace qxtest
