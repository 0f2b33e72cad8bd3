#pragma once
#include "apps/shared/AccionUsuario.h"

#include <QString>
#include <functional>
#include <optional>

class QWidget;

// The record a program's screens hold open (a project with its pages, the company, an application)
// and what they know of it once another copy of the program deleted it, perhaps storing another
// under its key since: they read none of its rows again, and the user is told so once, by the
// write that found it gone or by the first read again that does.
//
// The record is given as its stored row (table, key and identity), none while it was never stored:
// such a record is not gone, and a write under it stores it first. A program whose screens hold one
// record gives it at construction (`padre`, asked at each call, as the screens change the record);
// one whose screens hold several (ZJ04's lines) gives it at each call.
class RegistroAbierto {
public:
    using Fila = std::optional<db::Parent>;

    // `base`: the record's database file, as the program's settings give it.
    RegistroAbierto(std::function<QString()> base, std::function<Fila()> padre = {});

    // The record's stored row now: none while it was never stored.
    Fila Padre() const { return m_padre ? m_padre() : std::nullopt; }
    // A record opened or begun: stored, as far as is known.
    void Abierto() { m_avisado.reset(); }
    // Found deleted by another copy (the user was told).
    bool Borrado() const { return m_avisado.has_value(); }

    // Asked before the record's rows are read again (or it is opened, printed or stored: `aviso`):
    // false once it is gone (AccionUsuario::Sigue_Guardado), told over `propietario` the first time
    // only; asked again, it answers untold. The caller then leaves the record's screens.
    bool Sigue_O_Avisa_Una_Vez(QWidget *propietario, AccionUsuario::Aviso aviso = AccionUsuario::Aviso::Leer)
    {
        return Sigue_O_Avisa_Una_Vez(propietario, Padre(), aviso);
    }
    bool Sigue_O_Avisa_Una_Vez(QWidget *propietario, const Fila &registro,
                               AccionUsuario::Aviso aviso = AccionUsuario::Aviso::Leer);
    // `leer`, the reads of the record's rows a screen shows together (its lists and the totals
    // beside them), as one read of the file (db::OneRead), so that no store of another copy falls
    // between them, made only while the record is still stored as that read finds it. A record
    // another copy deleted is told as Sigue_O_Avisa_Una_Vez tells it once that read is over (no
    // lock is held while the user reads it), and answers false with nothing read.
    bool Lee_Junto(QWidget *propietario, const std::function<void()> &leer) { return Lee_Junto(propietario, Padre(), leer); }
    bool Lee_Junto(QWidget *propietario, const Fila &registro, const std::function<void()> &leer);
    // Whether another copy deleted the record, as told or as far as can be read now; nothing is
    // told. After a refusal told, whether it was the record that went, not a row of it.
    bool Borrado_Por_Otra_Copia() const { return Borrado_Por_Otra_Copia(Padre()); }
    bool Borrado_Por_Otra_Copia(const Fila &registro) const;

    // The writes of one user action under the record (AccionUsuario::Escribir_Fila), and under the
    // row `fila` of it, as its list read it, when one is changed or deleted; a record never stored
    // is stored by the action itself (`escribir` stores it first), under nothing. What the action
    // answered is noted (Escrito): a record found gone is not told again as its rows are read.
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

    std::function<QString()> m_base;
    std::function<Fila()> m_padre;
    Fila m_avisado;
};
