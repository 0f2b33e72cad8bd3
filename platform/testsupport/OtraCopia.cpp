#include "platform/testsupport/OtraCopia.h"
#include "platform/base/Textos.h"
#include "platform/testsupport/Escenario.h"

#include <QtTest>
#include <thread>

namespace qxtest {

bool En_Otra_Copia(const std::function<bool()> &trabajo)
{
    bool hecho = false;
    // The thread's shared connections close as it ends.
    std::thread otra([&] { hecho = trabajo(); });
    otra.join();
    return hecho;
}

void Borrado_Avisado(const Escenario &e, int desde, const QString &letra, int texto)
{
    const QString aviso = Textos::Texto_Comun(texto, letra);
    const QStringList mostrados = e.textos().mid(desde);
    QVERIFY2(mostrados.count(aviso) == 1, qPrintable(mostrados.join(QStringLiteral(" | "))));
    bool titulado = false;
    for (const auto &m : e.msg().mostrados().mid(desde))
        titulado = titulado || (m.texto == aviso && m.titulo == Textos::Texto_Comun(40, letra));
    QVERIFY(titulado);
    QCOMPARE(e.errores().count(), 0);
}

void Grabar_Lo_Borrado(const Escenario &e, const std::function<bool()> &borrar, const std::function<void()> &grabar,
                       const QString &letra)
{
    QVERIFY(En_Otra_Copia(borrar));
    const int antes = e.msg().cuenta();
    grabar();
    Borrado_Avisado(e, antes, letra);
}

} // namespace qxtest
