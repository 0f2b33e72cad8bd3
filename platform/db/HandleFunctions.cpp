#include "platform/db/HandleFunctions.h"
#include "platform/base/Textos.h"

#include <QAtomicInt>
#include <sqlite3.h>

namespace db {

namespace {

constexpr int kSinComparacion = 90; // the text comparison could not be given
constexpr int kSinIdentidad = 91;   // the identity function could not be given
constexpr int kSinMemoria = 92;
constexpr int kOcupada = 93;  // statements of the handle running
constexpr int kNoValida = 94; // no handle, or one the engine does not take
constexpr int kOtroError = 95;

// The engine's results a test makes each function take; 0: none.
QAtomicInt g_rechazo[2];

QAtomicInt &rechazo(HandleFunction f)
{
    return g_rechazo[f == HandleFunction::TextComparison ? 0 : 1];
}

} // namespace

Error handleFunctionRefused(HandleFunction f, int rc)
{
    const QString letra = Textos::Letra_Idioma();
    QString motivo;
    switch (rc & 0xff) {
    case SQLITE_NOMEM: motivo = Textos::Texto_Comun(kSinMemoria, letra); break;
    case SQLITE_BUSY: motivo = Textos::Texto_Comun(kOcupada, letra); break;
    case SQLITE_MISUSE: motivo = Textos::Texto_Comun(kNoValida, letra); break;
    default: motivo = Textos::Texto_Comun(kOtroError, letra).arg(rc);
    }
    const int que = f == HandleFunction::TextComparison ? kSinComparacion : kSinIdentidad;
    return Error{rc, Textos::Texto_Comun(que, letra) + QStringLiteral(": ") + motivo};
}

HandleFunctionRefusedForTests::HandleFunctionRefusedForTests(HandleFunction f, int rc) : m_funcion(f)
{
    rechazo(f).storeRelaxed(rc);
}

HandleFunctionRefusedForTests::~HandleFunctionRefusedForTests()
{
    rechazo(m_funcion).storeRelaxed(SQLITE_OK);
}

int refusedForTests(HandleFunction f)
{
    return rechazo(f).loadRelaxed();
}

} // namespace db
