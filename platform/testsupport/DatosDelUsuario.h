#pragma once
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace qxtest {

// The user's own data folder (QStandardPaths::GenericDataLocation, ~/.local/share: where the
// prints go when the program folder cannot take them) moved into a throw-away folder while it
// lives, so that a test never writes into the home folder of the user who runs it.
class DatosDelUsuario {
public:
    DatosDelUsuario();
    ~DatosDelUsuario();
    DatosDelUsuario(const DatosDelUsuario &) = delete;
    DatosDelUsuario &operator=(const DatosDelUsuario &) = delete;

    bool ok() const { return m_dir.isValid(); }
    QString dir() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    bool m_habia = false;
    QByteArray m_antes;
};

} // namespace qxtest
