#pragma once
#include "apps/shared/AccionUsuario.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

class GridEX;
class QWidget;

// The record a program's screens hold open (a project with its pages, the company, an application)
// and what they know of it once another copy of the program deleted it, perhaps storing another
// under its key since: they read none of its rows again, the user is told so once, by the write
// that found it gone or by the first read again that does, and every check that finds it gone
// leaves the record's screens the one way the program gives (`perdido`).
//
// The record is given as its stored row (table, key and identity), none while it was never stored:
// such a record is not gone, and a write under it stores it first. A program whose screens hold one
// record gives it at construction (`padre`, asked at each call, as the screens change the record);
// one whose screens hold several (ZJ04's lines) gives it at each call.
class RegistroAbierto {
public:
    using Fila = std::optional<db::Parent>;
    using Estado = AccionUsuario::Estado;
    // What follows a check that found the record gone (told): the record's screens give way to its
    // list. `desde` is the screen, panel or dialog that asked.
    using Perdido = std::function<void(QWidget *desde)>;

    // `base`: the record's database file, as the program's settings give it.
    RegistroAbierto(std::function<QString()> base, std::function<Fila()> padre = {}, Perdido perdido = {});
    // The way the record's screens are left once it is found gone, where the screens are made after
    // the state that holds the record.
    void setPerdido(Perdido perdido) { m_perdido = std::move(perdido); }

    // The record's stored row now: none while it was never stored.
    Fila Padre() const { return m_padre ? m_padre() : std::nullopt; }
    // A record opened or begun: stored, as far as is known.
    void Abierto() { m_avisado.reset(); }
    // Found deleted by another copy (the user was told).
    bool Borrado() const { return m_avisado.has_value(); }

    // Asked before the record's rows are read again, or before it is opened, printed or stored
    // (`aviso`): Guardado while it is still the row its screens read or stored, or was never
    // stored. Borrado: told over `propietario` the first time only (asked again, it answers
    // untold), and the record's screens are left (`perdido`, from `propietario`). Sin_Leer: the
    // file could not be read (the user chose not to wait for it, or the failure was told): what was
    // asked is not done, and the screens stay as they are.
    Estado Comprueba(QWidget *propietario, AccionUsuario::Aviso aviso = AccionUsuario::Aviso::Leer)
    {
        return Comprueba(propietario, Padre(), aviso);
    }
    Estado Comprueba(QWidget *propietario, const Fila &registro, AccionUsuario::Aviso aviso = AccionUsuario::Aviso::Leer);
    // The same, true while the caller goes on (Sigue_Tras).
    bool Sigue(QWidget *propietario, AccionUsuario::Aviso aviso = AccionUsuario::Aviso::Leer)
    {
        return Sigue_Tras(Comprueba(propietario, aviso), aviso);
    }
    bool Sigue(QWidget *propietario, const Fila &registro, AccionUsuario::Aviso aviso = AccionUsuario::Aviso::Leer)
    {
        return Sigue_Tras(Comprueba(propietario, registro, aviso), aviso);
    }
    // Whether what was asked (`aviso`) goes on after a check that found `e`: while the record is
    // stored; where it could not be read, a read of its rows again (Leer) only, whose reads then
    // fail as the check did and whose lists say they could not be read; nothing else is done then
    // (an open, a print, a store), as the user asked by not waiting for the file.
    static bool Sigue_Tras(Estado e, AccionUsuario::Aviso aviso)
    {
        return e == Estado::Guardado || (e == Estado::Sin_Leer && aviso == AccionUsuario::Aviso::Leer);
    }

    // `leer`, the reads of the record's rows a screen shows together (its lists and the totals
    // beside them), as one read of the file (db::OneRead), so that no store of another copy falls
    // between them, made only while the record is still stored as that read finds it. A record
    // another copy deleted is told as Comprueba tells it once that read is over (no lock is held
    // while the user reads it), its screens are left, nothing is read, and the answer is false.
    // Where the check cannot be read, `leer` runs all the same inside that read: its reads fail as
    // the check did (a file the user chose not to wait for is left alone for the rest of the
    // action, also once it is free), and the lists say they could not be read.
    bool Lee_Junto(QWidget *propietario, const std::function<void()> &leer) { return Lee_Junto(propietario, Padre(), leer); }
    bool Lee_Junto(QWidget *propietario, const Fila &registro, const std::function<void()> &leer);

    // The current row of `grid`, a list of the record's rows, opened to be changed (its dialog or
    // panel filled from the list) as it is stored now: in one read with the record's check, `leer`
    // reads the list again, with what the screen shows beside it (its totals), and the row is found
    // in it by its key (the list's columns `clave`, as the list read them) and its identity, and
    // made current. So the dialog shows what is stored, and the list behind it the same. `leerFila`,
    // when given, reads in that same read what the dialog shows of the row beyond its list (false:
    // it could not be read, told). Guardado: open it. Borrado: the row is gone (another copy
    // deleted it, perhaps storing another under its key since: told by the notice of an open
    // refused, over the list read again) or the record with it (as Comprueba). Sin_Leer: the list
    // or the row could not be read: nothing opens, nothing more is told.
    Estado Abre_Fila(QWidget *propietario, GridEX &grid, const QList<int> &clave, const std::function<void()> &leer,
                     const std::function<bool()> &leerFila = {})
    {
        return Abre_Fila(propietario, Padre(), grid, clave, leer, leerFila);
    }
    Estado Abre_Fila(QWidget *propietario, const Fila &registro, GridEX &grid, const QList<int> &clave,
                     const std::function<void()> &leer, const std::function<bool()> &leerFila = {});

    // Whether another copy deleted the record, as told or as far as can be read now; nothing is
    // told. After a refusal told, whether it was the record that went, not a row of it.
    bool Borrado_Por_Otra_Copia() const { return Borrado_Por_Otra_Copia(Padre()); }
    bool Borrado_Por_Otra_Copia(const Fila &registro) const;

    // The writes of one user action under the record (AccionUsuario::Escribir_Fila), and under the
    // row `fila` of it, as its list read it, when one is changed or deleted; a record never stored
    // is stored by the action itself (`escribir` stores it first), under nothing. What the action
    // answered is noted (Escrito): a record found gone is not told again as its rows are read. The
    // screens are not left here: the writer's screen (a dialog, perhaps) closes first, and the
    // next check of the record leaves them.
    AccionUsuario::Resultado Escribir(QWidget *propietario, const std::function<bool()> &escribir,
                                      const Fila &fila = std::nullopt,
                                      AccionUsuario::Aviso aviso = AccionUsuario::Aviso::Grabar)
    {
        return Escribir(propietario, Padre(), escribir, fila, aviso);
    }
    AccionUsuario::Resultado Escribir(QWidget *propietario, const Fila &registro, const std::function<bool()> &escribir,
                                      const Fila &fila = std::nullopt,
                                      AccionUsuario::Aviso aviso = AccionUsuario::Aviso::Grabar);
    // What a user action under the record answered, made by the caller: a parent gone (told by the
    // action) is the record itself, unless the action was under a row of it too (`conFila`) and the
    // record is still stored.
    void Escrito(AccionUsuario::Resultado r, bool conFila) { Escrito(r, Padre(), conFila); }
    void Escrito(AccionUsuario::Resultado r, const Fila &registro, bool conFila);

    QString base() const { return m_base(); }

private:
    // The record found gone and told: the very row (table, key and identity), since the screens
    // of one program may hold more than one record open.
    bool Avisado(const db::Parent &registro) const;
    // Whether `registro` is still stored, telling nothing.
    Estado Guardado(const Fila &registro) const;
    // Lee_Junto, answering what the check found.
    Estado Leer(QWidget *propietario, const Fila &registro, const std::function<void()> &leer);
    // The record found gone: told the first time, then its screens are left.
    void Perdido_Desde(QWidget *propietario, const Fila &registro, AccionUsuario::Aviso aviso);

    std::function<QString()> m_base;
    std::function<Fila()> m_padre;
    Perdido m_perdido;
    Fila m_avisado;
};
