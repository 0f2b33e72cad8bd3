// Income lines of a project (DBQXILIN) and the project's income total.
#include "libs/employment/ClsIL.h"
#include "libs/employment/Derivados.h"

// Numbers run per project, since the scope is its four key values. The number is left in m_ingreso
// for Inicializa_Ingreso to pick up.
bool ClsIL::Obten_Numero_Ingreso(const QString &psBase, const QString &psNif, const QString &psDISCRIMI,
                                 const QString &SUBTIPO, qint32 psIDPRO)
{
    zj::Acceso a(m_ado, m_grupo.get(), psBase);
    return zj::numera(a, zj::DBQXILIN(), QStringLiteral("QXZJ_IDING"), {psNif, psDISCRIMI, SUBTIPO, psIDPRO},
                      m_ingreso.QXZJ_IDING);
}

std::optional<T_clsIngreso> ClsIL::Inicializa_Ingreso(const QString &psNif, const QString &psDISCRIMI,
                                                      const QString &psBaseIL, const QString &SUBTIPO,
                                                      qint32 PROYECTO)
{
    if (!Obten_Numero_Ingreso(psBaseIL, psNif, psDISCRIMI, SUBTIPO, PROYECTO))
        return std::nullopt;
    auto r = zj::conClave<T_clsIngreso>(psNif, psDISCRIMI, SUBTIPO, PROYECTO);
    // The number has to be taken from m_ingreso before that record is replaced by the new one,
    // which otherwise holds only the project's key.
    r.QXZJ_IDING = m_ingreso.QXZJ_IDING;
    m_ingreso = r;
    return r;
}

// Ingreso takes the stored record on success, including a number that zj::graba may have changed
// for a new line. After a failure the caller still has its own values.
bool ClsIL::Graba_Ingreso(const QString &psBase, Modo_Grabar Modo, T_clsIngreso &Ingreso)
{
    m_ingreso = Ingreso;
    zj::Acceso a(m_ado, m_grupo.get(), psBase);
    if (!zj::graba(a, zj::DBQXILIN(), m_ingreso, Modo == NUEVO))
        return false;
    Ingreso = m_ingreso;
    return true;
}

// Deletes the income line alone; the project keeps its stored income total until
// Actualiza_Ingreso_Proyecto is called. The line goes only while it and the project are both the
// rows the caller read.
bool ClsIL::Borrar_Ingreso(const QString &psBase, const QString &NIF, const QString &DISCRIMI,
                           const QString &SUBTIPO, qint32 PROYECTO, qint32 Ingreso, const db::Identity &Identidad,
                           const T_clsIL &Proyecto)
{
    zj::Acceso a(m_ado, m_grupo.get(), psBase);
    return zj::borraFila(a, zj::DBQXILIN(), {NIF, DISCRIMI, SUBTIPO, PROYECTO, Ingreso}, Identidad,
                         Padre_Proyecto(Proyecto));
}

T_clsIngreso ClsIL::Recupera_Ingreso(const QString &psBase, const QString &psNif, const QString &psDISCRIMI,
                                     const QString &SUBTIPO, qint32 psPROY, qint32 psNRO)
{
    zj::Acceso a(m_ado, m_grupo.get(), psBase);
    const zj::Tabla<T_clsIngreso> &t = zj::DBQXILIN();
    return zj::recupera(a, t, t.clave, {psNif, psDISCRIMI, SUBTIPO, psPROY, psNRO}, m_ingreso, m_lecturaFallida);
}

// Sums QXZJ_IMPORTE over all the project's income lines, with no narrowing column: 200 and 50 give
// 250. A project without lines gives 0, and nullopt is kept for a failed read.
std::optional<double> ClsIL::Calcular_Ingreso_Proyecto(const QString &psBase, const T_clsIL &PROYECTO)
{
    m_proyecto = PROYECTO;
    zj::Acceso a(m_ado, m_grupo.get(), psBase);
    const auto s = zj::sumasProyecto(a, QStringLiteral("DBQXILIN"), {QStringLiteral("QXZJ_IMPORTE")}, m_proyecto);
    return s ? std::optional<double>(s->first()) : std::nullopt;
}

// PROYECTO is const and the update works on m_proyecto, so the caller's copy does not receive the
// new figures.
bool ClsIL::Actualiza_Ingreso_Proyecto(const QString &psBase, const T_clsIL &PROYECTO)
{
    m_proyecto = PROYECTO;
    zj::Acceso a(m_ado, m_grupo.get(), psBase);
    return a.empieza()
        && zj::actualizaDerivadas(
            a, m_proyecto, {QStringLiteral("QXZJ_INGENT"), QStringLiteral("QXZJ_TOTAL"), QStringLiteral("QXZJ_VALIDADO")})
        && a.confirma();
}
