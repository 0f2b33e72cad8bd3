// Projects of the IL line (DBQXILPR): numbering per entity, new record, save, validated flag,
// read, and the delete of a project with its rows.
#include "libs/employment/ClsIL.h"
#include "libs/employment/Derivados.h"

using zj::Modo_Grabar;
using zj::NUEVO;

namespace {

// Fixes the column order for values given as NIF, DISCRIMI, SUBTIPO and project number.
// Borrar_Proyecto uses it on the dependent tables too, so each of them must have these four
// columns.
const QStringList kClaveProyecto = {QStringLiteral("QXZJ_NIF"), QStringLiteral("QXZJ_DISCRIMI"),
                                    QStringLiteral("QXZJ_SUBTIPO"), QStringLiteral("QXZJ_IDPRO")};

} // namespace

// zj::numera limits the rows by as many key columns as it gets values, here the first two. If a
// subtype were passed as well, each subtype would start its own sequence.
bool ClsIL::Obten_Numero_Proyecto(const QString &psBase, const QString &psNif, const QString &psDISCRIMI)
{
    zj::Acceso a(m_ado, m_grupo.get(), psBase);
    // One sequence per entity, over both modalities and every subtype.
    return zj::numera(a, zj::DBQXILPR(), QStringLiteral("QXZJ_IDPRO"), {psNif, psDISCRIMI}, m_proyecto.QXZJ_IDPRO);
}

std::optional<T_clsIL> ClsIL::Inicializa_Proyecto(const QString &psNif, const QString &psDISCRIMI,
                                                  const QString &psBaseIL, const QString &Servicio,
                                                  const QString &Tipo, const QString &SUBTIPO,
                                                  const QString &Accion, const QString &Anio)
{
    if (!Obten_Numero_Proyecto(psBaseIL, psNif, psDISCRIMI))
        return std::nullopt;
    auto r = zj::conClave<T_clsIL>(psNif, psDISCRIMI, SUBTIPO);
    r.QXZJ_IDPRO = m_proyecto.QXZJ_IDPRO;
    r.QXZJ_SERV = Servicio;
    r.QXZJ_TIPO = Tipo;
    r.QXZJ_ANIO = Anio;
    r.QXZJ_ACCI = Accion;
    // Total1 and Total2 are carried over from the previous working record; conClave starts an
    // empty record, so they would be lost when m_proyecto is replaced.
    r.Total1 = m_proyecto.Total1;
    r.Total2 = m_proyecto.Total2;
    m_proyecto = r;
    return r;
}

// Saves the project and its derived columns in one transaction. PROYECTO takes the result only
// after confirma, so a failed save leaves the caller without a number or totals that were never
// stored.
bool ClsIL::Graba_Proyecto(const QString &psBase, Modo_Grabar Modo, T_clsIL &PROYECTO,
                           const zj::Juicio<T_clsIL> &juicio)
{
    m_proyecto = PROYECTO;
    zj::Acceso a(m_ado, m_grupo.get(), psBase);
    if (!a.empieza())
        return false;
    const zj::Tabla<T_clsIL> &t = zj::DBQXILPR();
    const bool nuevo = Modo == NUEVO;
    if (nuevo) {
        // A new project's number is settled as it is stored: its rows are summed under that one.
        QStringList columnas = zj::columnasDerivadas(m_proyecto);
        if (juicio)
            columnas << QStringLiteral("QXZJ_VALIDADO");
        // The row is stored first to settle its number, the totals are then derived under that
        // number, and a second write puts the derived columns into the row. Deriving first could
        // sum the rows of a number the project does not end up with. With no columns to write, the
        // second write is skipped.
        if (!zj::graba(a, t, m_proyecto, true) || !zj::derivaProyecto(a, m_proyecto, juicio)
            || (!columnas.isEmpty() && !zj::actualiza(a, t, m_proyecto, columnas)))
            return false;
    } else if (!zj::derivaProyecto(a, m_proyecto, juicio) || !zj::graba(a, t, m_proyecto, false)) {
        // An existing project already has its number, so deriving comes first and a single write
        // stores everything.
        return false;
    }
    if (!a.confirma())
        return false;
    PROYECTO = m_proyecto;
    return true;
}

// Works out the totals for display or checking without opening a transaction. The result is
// returned and kept in m_proyecto, while PROYECTO stays as it was.
std::optional<T_clsIL> ClsIL::Calcular_Totales_Proyecto(const QString &psBase, const T_clsIL &PROYECTO)
{
    m_proyecto = PROYECTO;
    zj::Acceso a(m_ado, m_grupo.get(), psBase);
    if (!a.ok() || !zj::derivaProyecto(a, m_proyecto))
        return std::nullopt;
    return m_proyecto;
}

bool ClsIL::Actualiza_Totales_Proyecto(const QString &psBase, T_clsIL &PROYECTO, const zj::Juicio<T_clsIL> &juicio)
{
    m_proyecto = PROYECTO;
    zj::Acceso a(m_ado, m_grupo.get(), psBase);
    if (!a.empieza())
        return false;
    // The updated record is collected apart, so that PROYECTO and m_proyecto change only once the
    // transaction is confirmed.
    T_clsIL escrita;
    if (!zj::actualizaDerivadas(a, m_proyecto, {}, juicio, &escrita) || !a.confirma())
        return false;
    m_proyecto = PROYECTO = escrita;
    return true;
}

// Writes the QXZJ_VALIDADO value that PROYECTO carries and leaves the row's other columns alone.
// It returns false when the project has no row.
bool ClsIL::Validar_Proyecto(const QString &psBase, const T_clsIL &PROYECTO)
{
    m_proyecto = PROYECTO;
    zj::Acceso a(m_ado, m_grupo.get(), psBase);
    return zj::actualiza(a, zj::DBQXILPR(), m_proyecto, {QStringLiteral("QXZJ_VALIDADO")});
}

T_clsIL ClsIL::Recupera_Proyecto(const QString &psBase, const QString &psNif, const QString &psDISCRIMI,
                                 const QString &SUBTIPO, qint32 psNRO)
{
    zj::Acceso a(m_ado, m_grupo.get(), psBase);
    return zj::recupera(a, zj::DBQXILPR(), kClaveProyecto, {psNif, psDISCRIMI, SUBTIPO, psNRO}, m_proyecto, m_lecturaFallida);
}

bool ClsIL::Borrar_Proyecto(const QString &psBase, const QString &NIF, const QString &DISCRIMI,
                            const QString &SUBTIPO, qint32 PROYECTO, const db::Identity &Identidad)
{
    zj::Acceso a(m_ado, m_grupo.get(), psBase);
    if (!a.empieza())
        return false;
    const QVariantList clave{NIF, DISCRIMI, SUBTIPO, PROYECTO};
    const zj::Tabla<T_clsIL> &t = zj::DBQXILPR();
    db::Error e;
    // The project must still be the row the caller read; otherwise a new project stored under the
    // same key would be deleted with its lines.
    if (!a.resultado(registro::mismaFila(*a.conexion(), t.nombre, db::Columns{kClaveProyecto, clave}, Identidad, e), e))
        return false;
    // Dependent rows go before the project row, within the same transaction, so a failure part way
    // returns before anything is confirmed.
    for (const db::Dependent &d : t.dependientes)
        if (!zj::borra(a, d.table, kClaveProyecto, clave))
            return false;
    return zj::borra(a, t.nombre, kClaveProyecto, clave) && a.confirma();
}

db::Parent ClsIL::Padre_Proyecto(const T_clsIL &PROYECTO)
{
    return zj::DBQXILPR().padre(PROYECTO);
}
