#pragma once
#include <QString>
#include <functional>
#include <future>
#include <thread>

namespace qxtest {

class Escenario;

// What another copy of the program (on another computer, on the same program folder) does while
// the test's screens are open: `trabajo`, the data libraries' own calls (a record's delete with
// every row keyed to it), run on a thread of its own, so that its calls open connections of their
// own to the files as a second program does. Waits for it to end; answers what `trabajo` answered.
bool En_Otra_Copia(const std::function<bool()> &trabajo);

// The same begun now, while the test's screens go on: a store of another copy put between two reads
// of a screen (GridEX's ListaLeidaPrueba), which may have to wait for the screen's read to end.
// `Terminada(ms)` waits at most `ms` for it and tells whether it ended; `Hecho()` waits for it
// whole and answers what `trabajo` answered; the object waits for it as it goes.
class OtraCopiaEnCurso {
public:
    explicit OtraCopiaEnCurso(std::function<bool()> trabajo);
    ~OtraCopiaEnCurso();
    OtraCopiaEnCurso(const OtraCopiaEnCurso &) = delete;
    OtraCopiaEnCurso &operator=(const OtraCopiaEnCurso &) = delete;

    bool Terminada(int ms);
    bool Hecho();

private:
    std::shared_future<bool> m_hecho;
    std::thread m_hilo;
};

// Fails the test unless, of the messages shown from the `desde`-th on, the user was told once by
// common texts 40 and `texto` (41 for a store; 42 a delete, 43 an open, 44 a print, 45 a record's
// rows read again) in the language `letra` that another copy deleted the record or row, with no
// other notice of a record or row gone (title text 40) beside it, and unless no error box was
// shown.
void Borrado_Avisado(const Escenario &e, int desde = 0, const QString &letra = QStringLiteral("C"), int texto = 41);
// The same for a notice under that title in a program's own words `aviso`.
void Borrado_Avisado(const Escenario &e, int desde, const QString &letra, const QString &aviso);

// The user stores a record (`grabar`: the clicks and answers of the screen's store) after another
// copy of the program deleted it (`borrar`, run by En_Otra_Copia): the test fails unless the
// deletion is told once, by common texts 40 and 41 in the language `letra`, with no error box.
void Grabar_Lo_Borrado(const Escenario &e, const std::function<bool()> &borrar, const std::function<void()> &grabar,
                       const QString &letra = QStringLiteral("C"));

} // namespace qxtest
