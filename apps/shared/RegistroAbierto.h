#pragma once
#include "apps/shared/AccionUsuario.h"

#include <optional>

// What a program's screens know of the record they hold open (a project with its pages, the
// company, an application) once another copy of the program deleted it, perhaps storing another
// under its key since: they read none of its rows again, and the user is told so once, by the
// write that found it gone or by the first read again that does. A record is given as its stored
// row (table, key and identity), none while it was never stored: such a record is not gone.
class RegistroAbierto {
public:
    // A record opened or begun: stored, as far as is known.
    void Abierto() { m_avisado.reset(); }
    // Found deleted by another copy (the user was told).
    bool Borrado() const { return m_avisado.has_value(); }
    // Asked before the rows of the record `registro` are read again (or it is opened, printed or
    // stored: `aviso`): false once it is gone (AccionUsuario::Sigue_Guardado), told over
    // `propietario` the first time only (asked again untold).
    bool Sigue_Guardado(QWidget *propietario, const QString &base, const std::optional<db::Parent> &registro,
                        AccionUsuario::Aviso aviso = AccionUsuario::Aviso::Leer);
    // Whether another copy deleted the record, as told or as far as can be read now; nothing is told.
    bool Borrado_Por_Otra_Copia(const QString &base, const std::optional<db::Parent> &registro) const;
    // What a user action under the record `registro` answered: a parent gone (told by the action)
    // is the record itself, unless the action was under a row of it too (`conFila`) and the record
    // is still stored.
    void Escrito(AccionUsuario::Resultado r, const QString &base, const std::optional<db::Parent> &registro,
                 bool conFila);

private:
    // The record found gone and told: the very row (table, key and identity), since the screens
    // of one program may hold more than one record open.
    bool Avisado(const db::Parent &registro) const;
    std::optional<db::Parent> m_avisado;
};
