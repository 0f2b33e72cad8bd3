#pragma once
#include "apps/shared/ClaveFilas.h"
#include "apps/shared/RegistroAbierto.h"
#include "apps/shared/Sesion.h"
#include "apps/shared/SitioLista.h"
#include "libs/small/ClsJZ.h"

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace jz04 {

// What the screens of the infrastructure program share while a project is open: the working copy
// of the project, the copy it is compared with before changes are dropped, whether it is stored
// yet, and where the project list is to stand when the pages return to it.
struct ModVarCon {
    explicit ModVarCon(Sesion &s) : sesion(s) {}
    ModVarCon(const ModVarCon &) = delete;
    ModVarCon &operator=(const ModVarCon &) = delete;

    Sesion &sesion;
    T_clsJZ gtProyecto;
    T_clsJZ gtProyectoGuardado;
    QString gsModoProyecto;  // "NUEVO" while the project has no stored row, then "MODIFICAR"
    SitioLista gtSitioLista; // where the project list stood as the user left it for a project

    bool Nuevo() const { return gsModoProyecto == u"NUEVO"; }
    // The project keyed as the reads of its rows go: under no number while it was never stored.
    T_clsJZ Con_Sus_Filas() const { return ClaveFilas::Con_Sus_Filas(gtProyecto, Nuevo(), &T_clsJZ::QXPRIDPRO); }
    // The project the pages hold open, as its stored row (none while it was never stored): the row
    // its items and other aids belong to, which the project's own store also needs still stored.
    // Checked before a screen reads the project's rows again, or what they give (a page shown, a
    // list read again after its dialog or a deletion): one another copy deleted, perhaps storing
    // another under its number since, is told once, and the screen goes back to the project list
    // instead of showing that one's rows as its own.
    RegistroAbierto gcRegistro{[this] { return baseJZ(); },
                               [this] {
                                   return Nuevo() ? RegistroAbierto::Fila() : ClsJZ::Padre_Proyecto(gtProyecto);
                               }};
    // Writes rows of the working project (`escribir`, given the library and the project as stored)
    // as one user action: the project's row first when it was never stored, so that no row is
    // written under a number another copy may store its own project under; for a stored project
    // only while it still is; for a stored row of it changed or deleted (`fila`, as its list read
    // it, with its identity), only while that very row still is, so that a row another copy
    // deleted never comes back and one it stored under the same key since is never touched. All of
    // it or nothing; told over `propietario` (a row gone by the common notice of `aviso`). Once
    // done, the working project is the one stored.
    bool Escribir_En_Proyecto(QWidget *propietario, const std::function<bool(ClsJZ &, T_clsJZ &)> &escribir,
                              const std::optional<db::Parent> &fila = std::nullopt,
                              AccionUsuario::Aviso aviso = AccionUsuario::Aviso::Grabar);
    // The project's items total as its stored items give it (what every store of the project
    // stores), read again into the working copy by a screen that shows it or judges by it: another
    // copy of the program may have changed the items since. False when it cannot be read (told):
    // the working copy keeps what it held.
    bool Releer_Importe();
    QString baseJZ() const { return sesion.ajustes.base(QStringLiteral("BASJZ")); }
    QString baseAX() const { return sesion.ajustes.base(QStringLiteral("BASAX")); }
    QString baseGeneral() const { return sesion.ajustes.baseGeneral(); }
    QString letra() const { return sesion.ajustes.letraIdioma; }
    bool castellano() const { return sesion.ajustes.idioma == 1; }
    const QString &nif() const { return sesion.entidad.DG_NIF; }
    const QString &discrimi() const { return sesion.entidad.DG_DISCRIMI; }
};

} // namespace jz04
