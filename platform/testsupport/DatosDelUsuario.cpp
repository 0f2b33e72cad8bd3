/*
 * Redirects XDG_DATA_HOME for the object's lifetime, remembering whether it was set at all,
 * because qgetenv reads the same for unset and empty.
 */
#include "platform/testsupport/DatosDelUsuario.h"

#include <QFile>

namespace qxtest {

namespace {
const char *const kVariable = "XDG_DATA_HOME";
}

DatosDelUsuario::DatosDelUsuario() : m_habia(qEnvironmentVariableIsSet(kVariable)), m_antes(qgetenv(kVariable))
{
    qputenv(kVariable, QFile::encodeName(m_dir.path()));
}

DatosDelUsuario::~DatosDelUsuario()
{
    if (m_habia)
        qputenv(kVariable, m_antes);
    else
        qunsetenv(kVariable);
}

} // namespace qxtest
