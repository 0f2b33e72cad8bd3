#pragma once
#include "platform/db/KeyedRows.h"

#include <QString>
#include <functional>
#include <optional>

class QWidget;

// The way every program stores a record (an action, a project) and the rows that belong to it (an
// action's costs, a project's items, contracts or documents): one user action's writes to the
// file, all of them or none, made only while the row they belong to, or the record stored before,
// is still stored. A parent given with the identity of the row the screens read or stored
// (db::Identity, as every program's record carries it) is that very row: a record another copy
// deleted and replaced by one of its own under the same number counts as deleted.
namespace AccionUsuario {

enum class Resultado {
    Hecho,     // everything written was kept
    Sin_Padre, // the row they belong to is gone (another program deleted it): told, nothing written
    Fallo,     // a read or write failed: told by the data library's error box, nothing kept
};

// What the user asked for when its record or row was found gone, for the notice to say what was
// not done; each value is the number of its text among the texts every program shows
// (Textos::Texto_Comun), under the one title, text 40.
enum class Aviso {
    Grabar = 41,   // a store: no change was stored
    Borrar = 42,   // a delete from a list: nothing was deleted, the list is read again
    Abrir = 43,    // an open from a list: nothing was opened, the list is read again
    Imprimir = 44, // a print from a list: nothing was printed, the list is read again
    Leer = 45,     // the record's rows read again (its pages): they are not shown, back to the list
};

// Runs `escribir` (the data libraries' calls and statements on `base`) as one user action under
// `padre`, which must still be stored when the action begins (then no other program can delete it
// until the action ends); no `padre` when the action itself stores the row its rows belong to (a
// record never stored before). A parent gone is told over `propietario` by the common notice of
// `aviso` in the user's language, once the action is undone.
Resultado Escribir(QWidget *propietario, const QString &base, const std::optional<db::Parent> &padre,
                   const std::function<bool()> &escribir, Aviso aviso = Aviso::Grabar);
// The same for a row of a stored record: under the row changed or deleted (`fila`, as its list read
// it, with its identity) and the record it belongs to (`registro`), which must both still be those
// very rows, or it is a parent gone; a row being added (no `fila`) under the record alone.
Resultado Escribir_Fila(QWidget *propietario, const QString &base, const std::optional<db::Parent> &fila,
                        const db::Parent &registro, const std::function<bool()> &escribir,
                        Aviso aviso = Aviso::Grabar);

// The store of a record itself, whose row is `registro`, as one user action. A record stored
// before (the screen opened it, or stored it once already: `guardado`) is written only while its
// row is still stored: one another program deleted meanwhile is told as a parent gone and nothing
// is written, so a store never brings back a deleted record (whose rows went with it). A record
// never stored is stored as new.
Resultado Grabar_Registro(QWidget *propietario, const QString &base, const db::Parent &registro, bool guardado,
                          const std::function<bool()> &escribir);

// What a check of a stored record or row found.
enum class Estado {
    Guardado, // still the row read or stored
    Borrado,  // another copy deleted it, perhaps storing another under its key since
    Sin_Leer, // not known: another program holds the file and the user chose not to wait for it, or
              // the read failed (told by the data library's error box); nothing is done then
};

// Whether the record or row `registro`, read with its row's identity, is still that stored row,
// asked before its rows are read again (a list of its rows, its totals), or before it is opened or
// printed from a list: one another program deleted, perhaps storing another under its key since,
// is told over `propietario` by the common notice of `aviso` (Borrado), so the screen goes back to
// its list instead of showing another record's rows as its own. A read that fails is told as the
// data library tells it, unless it was the user's choice not to wait for the file (Sin_Leer):
// what was asked is not done, and nothing more is told.
Estado Sigue_Guardado(QWidget *propietario, const QString &base, const db::Parent &registro,
                      Aviso aviso = Aviso::Leer);
// The same telling nothing of a row gone: for a caller that tells it its own way.
Estado Comprueba_Guardado(const QString &base, const db::Parent &registro);
// Sigue_Guardado for a record of a list about to be opened or printed from it (`aviso`): true while
// it is still stored; one gone is told and its list read again (`releer`); false then, and while it
// cannot be read (nothing more told, the list as it was).
bool Sigue_En_Lista(QWidget *propietario, const QString &base, const db::Parent &registro, Aviso aviso,
                    const std::function<void()> &releer);
// The same telling nothing: no answer when it cannot be read.
std::optional<bool> Guardado(const QString &base, const db::Parent &registro);
// The common notice of a parent gone (title text 40, the text of `aviso`), over `propietario`: for
// a record a screen finds deleted, or stored again under its key, as it reads it.
void Avisa_Borrado(QWidget *propietario, Aviso aviso);
// The same notice, under the same title, in a program's own words `texto`: for what another copy
// changed that is no one record or row (the set of a record's rows a screen read together).
void Avisa_Cambio(QWidget *propietario, const QString &texto);

// Whether a record read now (`ahora`) is the row a list read (`leida`, GridEX::identidad): the same
// identity; by its key alone only where the record read now has none (it was never stored).
bool Misma_Fila(const db::Identity &ahora, const db::Identity &leida);
// Whether a record or row read now to be opened from a list (`hallada`: it is stored; `ahora`: its
// identity) is the row the list showed (`leida`): one another copy deleted, or deleted and stored
// again under its key since, is told over `propietario` by the notice of `aviso` (an open refused)
// and answers false, for the screen to read its list again.
bool Es_La_Listada(QWidget *propietario, bool hallada, const db::Identity &ahora, const db::Identity &leida,
                   Aviso aviso = Aviso::Abrir);

} // namespace AccionUsuario
