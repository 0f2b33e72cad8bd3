/*
 * Makes a lookup of a lacking text fail the tests. Vigilar_Textos hands alFaltar to Textos; from
 * then on alFaltar fails the test function running on the main thread, or adds the sentence to a
 * shared list that Textos_Ausentes_Sin_Decir prints and empties. While a TextoAusente lives,
 * alFaltar returns without telling anything.
 */
#include "platform/testsupport/TextoAusente.h"

#include "platform/base/Textos.h"

#include <QCoreApplication>
#include <QMutex>
#include <QStringList>
#include <QTest>
#include <QThread>
#include <atomic>
#include <cstdio>

namespace qxtest {

namespace {

// A count and not a flag, so with several TextoAusente alive the check stays off until the last
// one is gone.
std::atomic<int> permitidos{0};
QMutex cerrojo;
QStringList sinDecir; // guarded by cerrojo

QString frase(const QString &fichero, int numero)
{
    // Number 10025 is told as text 25 of the Spanish block, 20025 as text 25 of the Basque one.
    const QString texto = QStringLiteral("the code asks for text %1 (%2 of the %3 block)")
                              .arg(numero)
                              .arg(numero % 10000)
                              .arg(numero / 10000 == 1 ? QStringLiteral("Spanish") : QStringLiteral("Basque"));
    return fichero.isEmpty() ? texto + QStringLiteral(" with no program's texts loaded")
                             : texto + QStringLiteral(", which resources/texts/%1.txt lacks").arg(fichero);
}

void alFaltar(const QString &fichero, int numero)
{
    if (permitidos.load() > 0)
        return;
    const QString texto = frase(fichero, numero);
    const bool enPrincipal = QCoreApplication::instance()
                             && QThread::currentThread() == QCoreApplication::instance()->thread();
    if (enPrincipal && QTest::currentTestFunction()) {
        QTest::qFail(qPrintable(texto), __FILE__, __LINE__);
        return;
    }
    const QMutexLocker guarda(&cerrojo);
    sinDecir << texto;
}

} // namespace

TextoAusente::TextoAusente()
{
    ++permitidos;
}

TextoAusente::~TextoAusente()
{
    --permitidos;
}

void Vigilar_Textos()
{
    Textos::Al_Faltar_Texto(alFaltar);
}

bool Textos_Ausentes_Sin_Decir(const char *clase)
{
    const QMutexLocker guarda(&cerrojo);
    for (const QString &texto : std::as_const(sinDecir))
        std::fprintf(stderr, "FAIL!  : %s: %s\n", clase, qPrintable(texto));
    const bool habia = !sinDecir.isEmpty();
    // Emptied so that the next class does not fail for texts already told here.
    sinDecir.clear();
    return habia;
}

} // namespace qxtest
