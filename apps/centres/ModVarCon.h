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
    explicit ModVarCon(Sesion &s) : sesion(s) {}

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

    // The pages open on the working application, just opened or begun: stored, as far as is known.
    void Solicitud_Abierta() { m_abierta.Abierto(); }
    // The stored row of the working application, which its documents belong to: none while it was
    // never stored.
    std::optional<db::Parent> Padre() const;
    // Whether the application opened is still its stored row, the very one read or stored (not
    // another the entity stored since under its number); one never stored always is. Asked before
    // its documents are read again: one another copy of the program deleted is told over
    // `propietario` once (common texts 40 and 45; not again after a store or a write of its
    // documents that found it so: RegistroAbierto), and the pages go back to the application window.
    bool Sigue_Guardado(QWidget *propietario);
    // Whether another copy deleted the stored application, as told or as far as can be read now,
    // telling nothing: after a refusal told, whether it was the application that went.
    bool Borrado_Por_Otra_Copia() const;
    // What a user action under the stored application answered (with `conFila`, under a document
    // of it too), noted: an application found gone is not told again as its documents are read.
    void Escrito(AccionUsuario::Resultado r, bool conFila);

    // A message by its numbered title and text; answers clsMensaje's answer.
    int Mostrar(int titulo, int texto, int tipo, int botones, QWidget *propietario) const;
    // The company type line of the pages: text 4 or 5, or empty for another type.
    QString Tipo_Empresa() const;

private:
    RegistroAbierto m_abierta;
};

} // namespace wq04
