#pragma once
#include "apps/shared/ClaveFilas.h"
#include "apps/shared/RegistroAbierto.h"
#include "apps/shared/Sesion.h"
#include "libs/small/T_clsWQ.h"

#include <QString>

class QWidget;

namespace wq04 {

// What the screens of the business-centre program share while the entity's application is open:
// the working copy of the application and whether it has ever been stored.
struct ModVarCon {
    explicit ModVarCon(Sesion &s);
    ModVarCon(const ModVarCon &) = delete;
    ModVarCon &operator=(const ModVarCon &) = delete;

    Sesion &sesion;
    T_clsWQ gtProyecto;
    QString gsModoProyecto; // "NUEVO" while the application has never been stored, then "MODIFICAR"

    bool Nuevo() const { return gsModoProyecto == u"NUEVO"; }
    // The application keyed as the reads of its rows go: under no number while it was never stored.
    T_clsWQ Con_Sus_Filas() const { return ClaveFilas::Con_Sus_Filas(gtProyecto, Nuevo(), &T_clsWQ::QXPRIDPRO); }
    QString baseWQ() const { return sesion.ajustes.base(QStringLiteral("BASWQ")); }
    QString baseAX() const { return sesion.ajustes.base(QStringLiteral("BASAX")); }
    QString baseGeneral() const { return sesion.ajustes.baseGeneral(); }
    QString letra() const { return sesion.ajustes.letraIdioma; }
    const QString &nif() const { return sesion.entidad.DG_NIF; }
    const QString &discrimi() const { return sesion.entidad.DG_DISCRIMI; }

    // Stores the working application with the data of the facts not chosen emptied and the
    // validated flag given, as one user action; once stored, the working copy is what was stored
    // and the application is no longer new. An application stored before is stored only while it
    // still is: one another copy of the program deleted is told over `propietario` and never
    // stored again. A new one whose entity has an application another copy stored meanwhile is
    // not stored either, and told by text 5019. False when nothing was stored (the user has been
    // told).
    bool Grabar_Proyecto(bool validado, QWidget *propietario = nullptr);

    // The application the pages hold open, as its stored row (none while it was never stored),
    // which its documents belong to. Checked before its documents are read again: one another copy
    // of the program deleted (or deleted, the entity's application being stored again since) is
    // told once, by the first check or the store or write of its documents that finds it so
    // (common texts 40 and 45), and the pages go back to the application window.
    RegistroAbierto gcRegistro;

    // A message by its numbered title and text; answers clsMensaje's answer.
    int Mostrar(int titulo, int texto, int tipo, int botones, QWidget *propietario) const;
    // The company type line of the pages: text 4 or 5, or empty for another type.
    QString Tipo_Empresa() const;
};

} // namespace wq04
