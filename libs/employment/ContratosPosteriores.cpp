// Later contracts of a contracting project (DBQXILCP).
#include "libs/employment/ClsIL.h"
#include "libs/employment/Filas.h"

using zj::Modo_Grabar;
using zj::NUEVO;

// Works like the numbering of contracts at date but on DBQXILCP, so the two kinds of contract are
// numbered from separate tables, and the result lands in a separate member.
bool ClsIL::Obten_Numero_Contrato_Posterior(const QString &psBase, const QString &psNif,
                                            const QString &psDISCRIMI, const QString &SUBTIPO, qint32 psIDPRO)
{
    zj::Acceso a(m_ado, m_grupo.get(), psBase);
    return zj::numera(a, zj::DBQXILCP(), QStringLiteral("QXZJ_IDCON"), {psNif, psDISCRIMI, SUBTIPO, psIDPRO},
                      m_contratoPosterior.QXZJ_IDCON);
}

std::optional<T_clsContratoPosterior> ClsIL::Inicializa_ContratoPosterior(const QString &psNif,
                                                                          const QString &psDISCRIMI,
                                                                          const QString &psBaseIL,
                                                                          const QString &SUBTIPO, qint32 PROYECTO)
{
    // A failed numbering stops here, so no record with an unset contract number reaches the
    // caller.
    if (!Obten_Numero_Contrato_Posterior(psBaseIL, psNif, psDISCRIMI, SUBTIPO, PROYECTO))
        return std::nullopt;
    auto r = zj::conClave<T_clsContratoPosterior>(psNif, psDISCRIMI, SUBTIPO, PROYECTO);
    // m_contratoPosterior still carries the number just obtained; assigning r to it first would
    // lose that number.
    r.QXZJ_IDCON = m_contratoPosterior.QXZJ_IDCON;
    r.QXZJ_NUMEXP_EP = QStringLiteral("0");
    m_contratoPosterior = r;
    return r;
}

// Saves the contract alone. The derived totals of a contracting project are summed from DBQXILDC,
// not from this table, so a later contract does not alter them.
bool ClsIL::Graba_ContratoPosterior(const QString &psBase, Modo_Grabar Modo, T_clsContratoPosterior &Contrato)
{
    m_contratoPosterior = Contrato;
    zj::Acceso a(m_ado, m_grupo.get(), psBase);
    if (!zj::graba(a, zj::DBQXILCP(), m_contratoPosterior, Modo == NUEVO))
        return false;
    // Reached only after a successful write, so the caller's record never changes on failure.
    Contrato = m_contratoPosterior;
    return true;
}

bool ClsIL::Validar_ContratoPosterior(const QString &psBase, const T_clsContratoPosterior &Contrato)
{
    // Replaces the whole member even though a single column is written, so later uses of
    // m_contratoPosterior see this record whether or not the update succeeds.
    m_contratoPosterior = Contrato;
    zj::Acceso a(m_ado, m_grupo.get(), psBase);
    return zj::actualiza(a, zj::DBQXILCP(), m_contratoPosterior, {QStringLiteral("QXZJ_VALIDADO")});
}

bool ClsIL::Borrar_ContratoPosterior(const QString &psBase, const QString &NIF, const QString &DISCRIMI,
                                     const QString &SUBTIPO, qint32 PROYECTO, qint32 Contrato,
                                     const db::Identity &Identidad, const T_clsIL &Proyecto)
{
    zj::Acceso a(m_ado, m_grupo.get(), psBase);
    // The key has five parts here, the project coming before the contract number; swapping these
    // two qint32 values would compile and point at another row.
    return zj::borraFila(a, zj::DBQXILCP(), {NIF, DISCRIMI, SUBTIPO, PROYECTO, Contrato}, Identidad,
                         Padre_Proyecto(Proyecto));
}

T_clsContratoPosterior ClsIL::Recupera_ContratoPosterior(const QString &psBase, const QString &psNif,
                                                         const QString &psDISCRIMI, const QString &SUBTIPO,
                                                         qint32 psPROY, qint32 psNRO)
{
    zj::Acceso a(m_ado, m_grupo.get(), psBase);
    const zj::Tabla<T_clsContratoPosterior> &t = zj::DBQXILCP();
    // The values must stay in the column order of t.clave, with project before contract.
    return zj::recupera(a, t, t.clave, {psNif, psDISCRIMI, SUBTIPO, psPROY, psNRO}, m_contratoPosterior, m_lecturaFallida);
}
