#pragma once
#include "apps/shared/AccionUsuario.h"
#include "apps/shared/ClaveFilas.h"
#include "apps/shared/RegistroAbierto.h"
#include "apps/shared/SitioLista.h"
#include "libs/small/T_clsXK.h"
#include "platform/db/KeyedRows.h"

#include <QString>
#include <functional>
#include <optional>

class QWidget;
struct Sesion;

namespace xk04 {

// How the project being edited stands: never stored (its first store inserts its row), stored
// (stores update it), or opened in the project dialog to be deleted.
enum class ModoProyecto { Nuevo, Modificar, Borrar };

// What the screens of the vocational-equipment program share: the session (settings and the
// entity, whose DG_NIF and DG_DISCRIMI key every list and stored row) and the project being
// edited with its mode. The main window owns it and hands it to every screen.
struct ModVarCon {
    explicit ModVarCon(Sesion &s) : sesion(s) {}

    Sesion &sesion;
    T_clsXK gtProyecto;
    ModoProyecto gsModoProyecto = ModoProyecto::Nuevo;
    // The project the project dialog works on: 0 for a new one until it is numbered.
    qint32 glIdProyecto = 0;
    // Where the project list stood as the user left it for a project, so it stands there again.
    SitioLista gtSitioLista;
    // The project keyed as the reads of its rows go: under no number while it was never stored.
    T_clsXK Con_Sus_Filas() const
    {
        return ClaveFilas::Con_Sus_Filas(gtProyecto, gsModoProyecto == ModoProyecto::Nuevo, &T_clsXK::QXPRIDPRO);
    }
    // The project dialog opens in that mode on project `id` (0 for a new one), the one the list read
    // into the working record.
    void Abre_Proyecto(ModoProyecto modo, qint32 id);
    // Asked before a screen reads the project's rows or totals again (a page opened, a list read
    // again after its dialog or a deletion): false, told once (the common notice of rows read
    // again, AccionUsuario::Aviso::Leer), when
    // another copy deleted the stored project, perhaps storing another under its number since;
    // the screen then goes back to the project list instead of showing that one's rows as its own.
    // A project never stored answers true.
    bool Sigue_Guardado(QWidget *propietario);
    // Whether another copy deleted the stored project, perhaps storing another under its number
    // since, as far as can be read; nothing is told.
    bool Borrado_Por_Otra_Copia() const;
    // `leer`, the reads of the project's rows a screen shows together (a page's lists and the
    // totals beside them), as one read of the file (db::OneRead), so that no store of another copy
    // falls between them, made only while the project is still stored as that read finds it. A
    // project another copy deleted is told as Sigue_Guardado tells it once that read is over (no
    // lock is held while the user reads it), and answers false with nothing read.
    bool Lee_Junto(QWidget *propietario, const std::function<void()> &leer);
    // The stored row of the working project, which its rows belong to: none while it was never
    // stored.
    std::optional<db::Parent> Padre() const;

    // Full paths of the vocational-equipment and general databases.
    QString baseXK() const;
    QString baseGeneral() const;
    const QString &nif() const;
    const QString &discrimi() const;
    // Language letter of the message dialog, and 1 Spanish or 2 Basque.
    const QString &letra() const;
    int idioma() const;

    // Stores the whole project as one user action (En_Una_Accion): inserted while never stored,
    // updated afterwards while it is still stored, its totals as its rows give them, which the
    // working record receives. True when stored (the project then counts as stored); a failure,
    // or a project another copy deleted (never stored again), is told over `propietario`.
    // `admite`, when given, judges the project as it is about to be stored: refused, nothing is
    // stored and nothing told.
    bool Graba_Proyecto(QWidget *propietario, const std::function<bool(const T_clsXK &)> &admite = {});
    // The totals of the stored project, as its rows gave them at its last store, into the working
    // record; false, with the record as it was, for a project not stored (or deleted by another
    // copy, also when another is stored under its number since) or that cannot be read (told). `leido`, when given, says whether it was read: a
    // project never stored has nothing to read and counts as read.
    bool Relee_Totales(bool *leido = nullptr);
    // Reads the stored project `id` into the working record, as the project dialog opens it. A
    // read that fails was told by the data library, and one another copy deleted is told over
    // `propietario` by the common notice of what the user asked (`aviso`: Abrir to change it,
    // Borrar to delete it): both answer false and leave the working record as it was.
    // `identidad`, the one the list read the project with: a project stored under that number
    // since, by another copy, is not the one the list showed and counts as deleted.
    enum class Lectura { Leido, Sin_Leer, Borrado };
    Lectura Lee_Proyecto(qint32 id, const db::Identity &identidad, QWidget *propietario, AccionUsuario::Aviso aviso);
    // Stores a project never stored before its first detail row; true when it is stored.
    bool Asegura_Proyecto();
    // One user action's writes to the vocational-equipment database as one transaction, made only
    // while a project stored before still is (AccionUsuario): all of them are kept when
    // `escrituras` answers true, none otherwise, and then the project and its mode are as they
    // were before. A failure, or the project deleted by another copy of the program, is told to
    // the user over `propietario` once, by the common notice of `aviso` (a store's, a delete's).
    // With `fila`, a detail row changed or deleted as its list read it (with its identity), they
    // are made only while that row is still that very row (it goes with its project): a row
    // another copy deleted meanwhile, or deleted and stored again under its number or code, is
    // told the same way and never written.
    bool En_Una_Accion(const std::function<bool()> &escrituras, QWidget *propietario,
                       const std::optional<db::Parent> &fila = std::nullopt,
                       AccionUsuario::Aviso aviso = AccionUsuario::Aviso::Grabar);

private:
    // The data library's store of the whole project, by its mode.
    bool Escribe_Proyecto(const std::function<bool(const T_clsXK &)> &admite = {});

    RegistroAbierto m_abierto;
};

} // namespace xk04
