#pragma once
#include "apps/shared/AccionUsuario.h"

#include <optional>

// What the screens of a program know of the record they hold open (a project with its pages, the
// company, an application) once another copy of the program deleted it, perhaps storing another
// under its key since: they read none of its rows again, and the user is told so once, by the
// write that found it gone or by the first read again that does.
class RegistroAbierto {
public:
    // A record opened or begun: stored, as far as is known.
    void Abierto() { m_avisado.reset(); }
    // Found deleted by another copy (the user was told).
    bool Borrado() const { return m_avisado.has_value(); }
    // Asked before the rows of the stored record `registro` are read again (or it is opened,
    // printed or stored: `aviso`): false once it is gone (AccionUsuario::Sigue_Guardado), told over
    // `propietario` the first time only (asked again untold).
    bool Sigue_Guardado(QWidget *propietario, const QString &base, const db::Parent &registro,
                        AccionUsuario::Aviso aviso = AccionUsuario::Aviso::Leer);
    // What a user action under the stored record `registro` answered: a parent gone (told by the
    // action) is the record itself, unless the action was under a row of it too (`conFila`) and the
    // record is still stored.
    void Escrito(AccionUsuario::Resultado r, const QString &base, const db::Parent &registro, bool conFila);

private:
    // The record found gone and told: the very row (table, key and identity), since the screens
    // of one program may hold more than one record open.
    bool Avisado(const db::Parent &registro) const;
    std::optional<db::Parent> m_avisado;
};
