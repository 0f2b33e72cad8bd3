// Partners of the social-economy company (DBQXESSO).
#include "libs/employment/ClsIL.h"
#include "libs/employment/Filas.h"

using zj::Modo_Grabar;
using zj::NUEVO;

// The scope has three values, not four, because partners belong to the company and not to a
// numbered project. The number is left in m_socioES.
bool ClsIL::Obten_Numero_SocioES(const QString &psBase, const QString &psNif, const QString &psDISCRIMI,
                                 const QString &SUBTIPO)
{
    zj::Acceso a(m_ado, m_grupo.get(), psBase);
    return zj::numera(a, zj::DBQXESSO(), QStringLiteral("QXZJ_IDSO"), {psNif, psDISCRIMI, SUBTIPO},
                      m_socioES.QXZJ_IDSO);
}

std::optional<T_clsSocioES> ClsIL::Inicializa_SocioES(const QString &psNif, const QString &psDISCRIMI,
                                                      const QString &psBaseIL, const QString &SUBTIPO)
{
    if (!Obten_Numero_SocioES(psBaseIL, psNif, psDISCRIMI, SUBTIPO))
        return std::nullopt;
    auto r = zj::conClave<T_clsSocioES>(psNif, psDISCRIMI, SUBTIPO);
    // Copied from the working record before it is overwritten; the new partner is otherwise empty
    // apart from its key, and is not stored until Graba_SocioES.
    r.QXZJ_IDSO = m_socioES.QXZJ_IDSO;
    m_socioES = r;
    return r;
}

// SOCIO is updated only when the save succeeds, so that the caller learns the number the partner
// was really stored under. A failed save leaves SOCIO as it came.
bool ClsIL::Graba_SocioES(const QString &psBase, Modo_Grabar Modo, T_clsSocioES &SOCIO)
{
    m_socioES = SOCIO;
    zj::Acceso a(m_ado, m_grupo.get(), psBase);
    if (!zj::graba(a, zj::DBQXESSO(), m_socioES, Modo == NUEVO))
        return false;
    SOCIO = m_socioES;
    return true;
}

bool ClsIL::Validar_SocioES(const QString &psBase, const T_clsSocioES &SOCIO)
{
    m_socioES = SOCIO;
    zj::Acceso a(m_ado, m_grupo.get(), psBase);
    return zj::actualiza(a, zj::DBQXESSO(), m_socioES, {QStringLiteral("QXZJ_VALIDADO")});
}

// The parent here is the company, through Padre_ProyectoES, where expenses and income lines use
// the project. If either row has been replaced since it was read, nothing is deleted.
bool ClsIL::Borrar_Socio(const QString &psBase, const QString &NIF, const QString &DISCRIMI, const QString &SUBTIPO,
                         qint32 SOCIO, const db::Identity &Identidad, const T_clsES &Empresa)
{
    zj::Acceso a(m_ado, m_grupo.get(), psBase);
    return zj::borraFila(a, zj::DBQXESSO(), {NIF, DISCRIMI, SUBTIPO, SOCIO}, Identidad, Padre_ProyectoES(Empresa));
}

// A partner that is not found and a failed read both return an empty record and leave m_socioES as
// it was; m_lecturaFallida is true only for the failure.
T_clsSocioES ClsIL::Recupera_SocioES(const QString &psBase, const QString &psNif, const QString &psDISCRIMI,
                                     const QString &SUBTIPO, qint32 psNRO)
{
    zj::Acceso a(m_ado, m_grupo.get(), psBase);
    const zj::Tabla<T_clsSocioES> &t = zj::DBQXESSO();
    return zj::recupera(a, t, t.clave, {psNif, psDISCRIMI, SUBTIPO, psNRO}, m_socioES, m_lecturaFallida);
}
