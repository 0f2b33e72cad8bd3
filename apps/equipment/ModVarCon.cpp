/*
 * Holds the working project for the screens and takes its reads and writes to the database. The
 * mode decides the path: a new project has no parent row to check and is inserted, while a stored
 * one is checked before its rows are read or written. Writes go through En_Una_Accion, which puts
 * the record and mode back on failure. Abre_Proyecto sets the mode the other calls depend on.
 */
#include "apps/equipment/ModVarCon.h"
#include "apps/shared/AccionUsuario.h"
#include "apps/shared/Sesion.h"
#include "libs/small/ClsXK.h"
#include "platform/db/OneRead.h"

namespace xk04 {

QString ModVarCon::baseXK() const
{
    return sesion.ajustes.base(QStringLiteral("BASXK"));
}

QString ModVarCon::baseGeneral() const
{
    return sesion.ajustes.baseGeneral();
}

const QString &ModVarCon::nif() const
{
    return sesion.entidad.DG_NIF;
}

const QString &ModVarCon::discrimi() const
{
    return sesion.entidad.DG_DISCRIMI;
}

const QString &ModVarCon::letra() const
{
    return sesion.ajustes.letraIdioma;
}

int ModVarCon::idioma() const
{
    return sesion.ajustes.idioma;
}

bool ModVarCon::Escribe_Proyecto(const std::function<bool(const T_clsXK &)> &admite)
{
    ClsXK xk;
    const Modo_Grabar modo = gsModoProyecto == ModoProyecto::Nuevo ? Modo_Grabar::Nuevo : Modo_Grabar::Modificar;
    if (!xk.fgb_Graba_Proyecto(baseXK(), modo, gtProyecto, admite))
        return false;
    // From here a further store, even within the same action, updates the row instead of inserting
    // it twice.
    gsModoProyecto = ModoProyecto::Modificar;
    return true;
}

bool ModVarCon::Graba_Proyecto(QWidget *propietario, const std::function<bool(const T_clsXK &)> &admite)
{
    return En_Una_Accion([&] { return Escribe_Proyecto(admite); }, propietario);
}

void ModVarCon::Abre_Proyecto(ModoProyecto modo, qint32 id)
{
    gsModoProyecto = modo;
    glIdProyecto = id;
    m_abierto.Abierto();
}

std::optional<db::Parent> ModVarCon::Padre() const
{
    if (gsModoProyecto == ModoProyecto::Nuevo)
        return std::nullopt;
    return ClsXK().Padre_Proyecto(gtProyecto);
}

bool ModVarCon::Sigue_Guardado(QWidget *propietario)
{
    return m_abierto.Sigue_Guardado(propietario, baseXK(), Padre());
}

bool ModVarCon::Borrado_Por_Otra_Copia() const
{
    return m_abierto.Borrado_Por_Otra_Copia(baseXK(), Padre());
}

bool ModVarCon::Lee_Junto(QWidget *propietario, const std::function<void()> &leer)
{
    {
        db::OneRead leyendo(baseXK());
        if (!Borrado_Por_Otra_Copia()) {
            leer();
            return true;
        }
    }
    // Asked again once the block has ended its read. If the project now turns out to be stored,
    // leer still runs, but outside a OneRead.
    if (!Sigue_Guardado(propietario))
        return false;
    leer();
    return true;
}

bool ModVarCon::Relee_Totales(bool *leido)
{
    // Set first, because the && below skips the read for a new or deleted project.
    if (leido)
        *leido = true;
    return gsModoProyecto != ModoProyecto::Nuevo && !m_abierto.Borrado()
        && ClsXK().fgb_Recupera_Totales(baseXK(), gtProyecto, leido);
}

ModVarCon::Lectura ModVarCon::Lee_Proyecto(qint32 id, const db::Identity &identidad, QWidget *propietario,
                                           AccionUsuario::Aviso aviso)
{
    bool leido = false;
    const T_clsXK p = ClsXK().fgt_Recupera_Proyecto(baseXK(), nif(), discrimi(), id, &leido);
    if (!leido)
        return Lectura::Sin_Leer;
    if (!AccionUsuario::Es_La_Listada(propietario, p.QXPRIDPRO == id, p.Identidad, identidad, aviso))
        return Lectura::Borrado;
    // Replaced only after both checks, so an early return leaves the old record.
    gtProyecto = p;
    return Lectura::Leido;
}

bool ModVarCon::Asegura_Proyecto()
{
    // Opens no action itself: run inside the escrituras of En_Una_Accion, the project and its
    // first detail row are kept or dropped together.
    return gsModoProyecto != ModoProyecto::Nuevo || Escribe_Proyecto();
}

bool ModVarCon::En_Una_Accion(const std::function<bool()> &escrituras, QWidget *propietario,
                              const std::optional<db::Parent> &fila, AccionUsuario::Aviso aviso)
{
    // The writes may change both. If a new project is inserted and its detail row then fails, the
    // mode must return from Modificar to Nuevo, or the next store would update a row that was not
    // kept.
    const T_clsXK proyecto = gtProyecto;
    const ModoProyecto modo = gsModoProyecto;
    // A stored project, and the row being changed or deleted, must still be (another copy of the
    // program may have deleted them meanwhile).
    const std::optional<db::Parent> padre = Padre();
    const AccionUsuario::Resultado r =
        padre ? AccionUsuario::Escribir_Fila(propietario, baseXK(), fila, *padre, escrituras, aviso)
              : AccionUsuario::Escribir(propietario, baseXK(), std::nullopt, escrituras, aviso);
    // padre dates from before the writes, so a first store still passes none here.
    m_abierto.Escrito(r, baseXK(), padre, fila.has_value());
    const bool ok = r == AccionUsuario::Resultado::Hecho;
    if (!ok) {
        gtProyecto = proyecto;
        gsModoProyecto = modo;
    }
    return ok;
}

} // namespace xk04
