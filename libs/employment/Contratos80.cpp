// Contracts of the stability line (DBQX80DC).
#include "libs/employment/ClsIL.h"
#include "libs/employment/Filas.h"

using zj::Modo_Grabar;
using zj::NUEVO;

// The number is left in m_contrato80.QXZJ_IDCON rather than returned, so a caller must read it
// from there before m_contrato80 is replaced. The bool only tells whether numbering succeeded.
bool ClsIL::Obten_Numero_Contrato80(const QString &psBase, const QString &psNif, const QString &psDISCRIMI,
                                    const QString &SUBTIPO)
{
    zj::Acceso a(m_ado, m_grupo.get(), psBase);
    return zj::numera(a, zj::DBQX80DC(), QStringLiteral("QXZJ_IDCON"), {psNif, psDISCRIMI, SUBTIPO},
                      m_contrato80.QXZJ_IDCON);
}

std::optional<T_clsContrato80> ClsIL::Inicializa_Contrato80(const QString &psNif, const QString &psDISCRIMI,
                                                            const QString &psBaseIL, const QString &SUBTIPO)
{
    // Without a number there is no record to offer: the caller gets nullopt and the rest of
    // m_contrato80 is not reset here.
    if (!Obten_Numero_Contrato80(psBaseIL, psNif, psDISCRIMI, SUBTIPO))
        return std::nullopt;
    auto r = zj::conClave<T_clsContrato80>(psNif, psDISCRIMI, SUBTIPO);
    // The number has to be taken over before the next assignment, which overwrites the member that
    // holds it.
    r.QXZJ_IDCON = m_contrato80.QXZJ_IDCON;
    m_contrato80 = r;
    return r;
}

bool ClsIL::Graba_Contrato80(const QString &psBase, Modo_Grabar Modo, T_clsContrato80 &Contrato)
{
    // The member takes the caller's record before the write, so after a failure m_contrato80 holds
    // the rejected data while Contrato keeps what the caller passed.
    m_contrato80 = Contrato;
    zj::Acceso a(m_ado, m_grupo.get(), psBase);
    if (!zj::graba(a, zj::DBQX80DC(), m_contrato80, Modo == NUEVO))
        return false;
    // Hands back the record as it stands after the write.
    Contrato = m_contrato80;
    return true;
}

bool ClsIL::Validar_Contrato80(const QString &psBase, const T_clsContrato80 &Contrato)
{
    m_contrato80 = Contrato;
    zj::Acceso a(m_ado, m_grupo.get(), psBase);
    // Names QXZJ_VALIDADO as the one column to update, although the whole record replaces
    // m_contrato80.
    return zj::actualiza(a, zj::DBQX80DC(), m_contrato80, {QStringLiteral("QXZJ_VALIDADO")});
}

bool ClsIL::Borrar_Contrato80(const QString &psBase, const QString &NIF, const QString &DISCRIMI,
                              const QString &SUBTIPO, qint32 Contrato, const db::Identity &Identidad,
                              const T_cls80 &Solicitud)
{
    zj::Acceso a(m_ado, m_grupo.get(), psBase);
    // The key values follow the order used when reading: NIF, DISCRIMI, SUBTIPO, contract number.
    // m_contrato80 is not touched, so it may still hold the deleted contract.
    return zj::borraFila(a, zj::DBQX80DC(), {NIF, DISCRIMI, SUBTIPO, Contrato}, Identidad,
                         Padre_Proyecto80(Solicitud));
}

T_clsContrato80 ClsIL::Recupera_Contrato80(const QString &psBase, const QString &psNif, const QString &psDISCRIMI,
                                           const QString &SUBTIPO, qint32 psNRO)
{
    zj::Acceso a(m_ado, m_grupo.get(), psBase);
    const zj::Tabla<T_clsContrato80> &t = zj::DBQX80DC();
    // The four values pair by position with the columns of t.clave, so their order must change
    // together with that key.
    return zj::recupera(a, t, t.clave, {psNif, psDISCRIMI, SUBTIPO, psNRO}, m_contrato80, m_lecturaFallida);
}
