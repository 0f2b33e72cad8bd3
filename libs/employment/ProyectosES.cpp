// The entity's social-economy company (DBQXESPR) and its own capital.
#include "libs/employment/ClsIL.h"
#include "libs/employment/Derivados.h"

using zj::Modo_Grabar;
using zj::NUEVO;

T_clsES ClsIL::Recupera_ProyectoES(const QString &psBase, const QString &psNif, const QString &psDISCRIMI,
                                   const QString &Servicio, const QString &Tipo, const QString &SUBTIPO,
                                   const QString &Anio)
{
    zj::Acceso a(m_ado, m_grupo.get(), psBase);
    // The working record is replaced whatever the outcome, so after a failed read m_proyectoES is
    // empty and m_lecturaFallida is true.
    m_proyectoES = zj::recuperaONuevo(a, zj::DBQXESPR(), psNif, psDISCRIMI, Servicio, Tipo, SUBTIPO, Anio, m_lecturaFallida);
    return m_proyectoES;
}

bool ClsIL::Graba_ProyectoES(const QString &psBase, Modo_Grabar Modo, T_clsES &PROYECTO,
                             const zj::Juicio<T_clsES> &juicio)
{
    m_proyectoES = PROYECTO;
    zj::Acceso a(m_ado, m_grupo.get(), psBase);
    // Deriving can come before the save even for a new company, because its key is NIF, DISCRIMI
    // and SUBTIPO, with no number to settle. A false at any step skips confirma and leaves
    // PROYECTO unchanged.
    if (!a.empieza() || !zj::derivaProyectoES(a, m_proyectoES, juicio)
        || !zj::graba(a, zj::DBQXESPR(), m_proyectoES, Modo == NUEVO) || !a.confirma())
        return false;
    PROYECTO = m_proyectoES;
    return true;
}

std::optional<T_clsES> ClsIL::Calcular_Totales_ProyectoES(const QString &psBase, const T_clsES &PROYECTO)
{
    m_proyectoES = PROYECTO;
    zj::Acceso a(m_ado, m_grupo.get(), psBase);
    if (!a.ok() || !zj::derivaProyectoES(a, m_proyectoES))
        return std::nullopt;
    return m_proyectoES;
}

// Sums QXZJ_DESEMBOL over the company's partners: 3000 and 1500 give 4500. The company's key
// columns are used to filter DBQXESSO, so both tables must share those names. No partners give 0.
std::optional<double> ClsIL::Calcular_CapitalPropio_ProyectoES(const QString &psBase, const T_clsES &PROYECTO)
{
    m_proyectoES = PROYECTO;
    zj::Acceso a(m_ado, m_grupo.get(), psBase);
    const zj::Tabla<T_clsES> &t = zj::DBQXESPR();
    const auto s = zj::sumas(a, QStringLiteral("DBQXESSO"), {QStringLiteral("QXZJ_DESEMBOL")}, t.clave,
                             t.valores(m_proyectoES, t.clave));
    return s ? std::optional<double>(s->first()) : std::nullopt;
}

// Stores the capital that Calcular_CapitalPropio_ProyectoES only reads, together with the
// validated flag. Call it after partners are saved or deleted, since those calls do not touch the
// company row.
bool ClsIL::Actualiza_CapitalPropio_ProyectoES(const QString &psBase, const T_clsES &PROYECTO)
{
    m_proyectoES = PROYECTO;
    zj::Acceso a(m_ado, m_grupo.get(), psBase);
    return a.empieza()
        && zj::actualizaDerivadasES(a, m_proyectoES, {QStringLiteral("QXZJ_FCAPITALPR"), QStringLiteral("QXZJ_VALIDADO")})
        && a.confirma();
}

bool ClsIL::Validar_ProyectoES(const QString &psBase, const T_clsES &PROYECTO)
{
    m_proyectoES = PROYECTO;
    zj::Acceso a(m_ado, m_grupo.get(), psBase);
    return zj::actualiza(a, zj::DBQXESPR(), m_proyectoES, {QStringLiteral("QXZJ_VALIDADO")});
}

db::Parent ClsIL::Padre_ProyectoES(const T_clsES &PROYECTO)
{
    return zj::DBQXESPR().padre(PROYECTO);
}
