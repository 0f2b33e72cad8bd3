/*
 * Runs given work on a second thread while a test's screens are open, then checks what the user
 * was told. One form blocks until the work ends; the other starts it at once and hands its answer
 * over through a future. The checks look only at messages from a given position on, so the count
 * is taken before the user's action.
 */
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

OtraCopiaEnCurso::OtraCopiaEnCurso(std::function<bool()> trabajo)
{
    std::packaged_task<bool()> tarea(std::move(trabajo));
    // The future is taken before the task moves into the thread, since a moved-from task has none
    // to give.
    m_hecho = tarea.get_future();
    m_hilo = std::thread(std::move(tarea));
}

OtraCopiaEnCurso::~OtraCopiaEnCurso()
{
    if (m_hilo.joinable())
        m_hilo.join();
}

bool OtraCopiaEnCurso::Terminada(int ms)
{
    // Ready means `trabajo` has answered; its thread may still be closing connections, which only
    // the join waits for.
    return m_hecho.wait_for(std::chrono::milliseconds(ms)) == std::future_status::ready;
}

bool OtraCopiaEnCurso::Hecho()
{
    if (m_hilo.joinable())
        m_hilo.join();
    // A shared future keeps its answer, so asking again gives the same one; an exception from
    // `trabajo` is thrown again here.
    return m_hecho.get();
}

void Borrado_Avisado(const Escenario &e, int desde, const QString &letra, int texto)
{
    Borrado_Avisado(e, desde, letra, Textos::Texto_Comun(texto, letra));
}

void Borrado_Avisado(const Escenario &e, int desde, const QString &letra, const QString &aviso)
{
    const QStringList mostrados = e.textos().mid(desde);
    QVERIFY2(mostrados.count(aviso) == 1, qPrintable(mostrados.join(QStringLiteral(" | "))));
    // Told once: no other notice of a record or row gone (the one title) was shown beside it.
    int titulados = 0;
    bool titulado = false;
    for (const auto &m : e.msg().mostrados().mid(desde)) {
        // Text and title must match in the same message: `aviso` plus another text under this
        // title gives `titulados` 2 and fails.
        const bool deBorrado = m.titulo == Textos::Texto_Comun(40, letra);
        titulados += deBorrado ? 1 : 0;
        titulado = titulado || (m.texto == aviso && deBorrado);
    }
    QVERIFY(titulado);
    QVERIFY2(titulados == 1, qPrintable(mostrados.join(QStringLiteral(" | "))));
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
