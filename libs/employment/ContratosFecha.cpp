// Contracts at date of a contracting project (DBQXILDC) and the project's pay total.
#include "libs/employment/ClsIL.h"
#include "libs/employment/Derivados.h"

using zj::Modo_Grabar;
using zj::NUEVO;

// Numbers are requested within one project, since psIDPRO is part of the key passed; the stability
// contracts have no such level. The result stays in m_contratoFecha.QXZJ_IDCON.
bool ClsIL::Obten_Numero_Contrato_Fecha(const QString &psBase, const QString &psNif, const QString &psDISCRIMI,
                                        const QString &SUBTIPO, qint32 psIDPRO)
{
    zj::Acceso a(m_ado, m_grupo.get(), psBase);
    return zj::numera(a, zj::DBQXILDC(), QStringLiteral("QXZJ_IDCON"), {psNif, psDISCRIMI, SUBTIPO, psIDPRO},
                      m_contratoFecha.QXZJ_IDCON);
}

std::optional<T_clsContratoFecha> ClsIL::Inicializa_ContratoFecha(const QString &psNif, const QString &psDISCRIMI,
                                                                  const QString &psBaseIL, const QString &SUBTIPO,
                                                                  qint32 PROYECTO)
{
    if (!Obten_Numero_Contrato_Fecha(psBaseIL, psNif, psDISCRIMI, SUBTIPO, PROYECTO))
        return std::nullopt;
    auto r = zj::conClave<T_clsContratoFecha>(psNif, psDISCRIMI, SUBTIPO, PROYECTO);
    // Copied from the member before the member is replaced by the new record two steps below.
    r.QXZJ_IDCON = m_contratoFecha.QXZJ_IDCON;
    // A new contract starts with the text "0" here, not with an empty string.
    r.QXZJ_NUMEXP_EP = QStringLiteral("0");
    m_contratoFecha = r;
    return r;
}

bool ClsIL::Graba_ContratoFecha(const QString &psBase, Modo_Grabar Modo, T_clsContratoFecha &Contrato)
{
    m_contratoFecha = Contrato;
    zj::Acceso a(m_ado, m_grupo.get(), psBase);
    // Only NUEVO asks for a new row; every other mode passes false. On failure Contrato is left as
    // the caller gave it, though m_contratoFecha already holds the attempted copy.
    if (!zj::graba(a, zj::DBQXILDC(), m_contratoFecha, Modo == NUEVO))
        return false;
    Contrato = m_contratoFecha;
    return true;
}

bool ClsIL::Validar_ContratoFecha(const QString &psBase, const T_clsContratoFecha &Contrato)
{
    m_contratoFecha = Contrato;
    zj::Acceso a(m_ado, m_grupo.get(), psBase);
    return zj::actualiza(a, zj::DBQXILDC(), m_contratoFecha, {QStringLiteral("QXZJ_VALIDADO")});
}

bool ClsIL::Borrar_ContratoFecha(const QString &psBase, const QString &NIF, const QString &DISCRIMI,
                                 const QString &SUBTIPO, qint32 PROYECTO, qint32 Contrato,
                                 const db::Identity &Identidad, const T_clsIL &Proyecto)
{
    zj::Acceso a(m_ado, m_grupo.get(), psBase);
    // The parent passed along is built from the contracting project, so Proyecto must be the one
    // that PROYECTO identifies.
    return zj::borraFila(a, zj::DBQXILDC(), {NIF, DISCRIMI, SUBTIPO, PROYECTO, Contrato}, Identidad,
                         Padre_Proyecto(Proyecto));
}

T_clsContratoFecha ClsIL::Recupera_ContratoFecha(const QString &psBase, const QString &psNif,
                                                 const QString &psDISCRIMI, const QString &SUBTIPO, qint32 psPROY,
                                                 qint32 psNRO)
{
    zj::Acceso a(m_ado, m_grupo.get(), psBase);
    const zj::Tabla<T_clsContratoFecha> &t = zj::DBQXILDC();
    return zj::recupera(a, t, t.clave, {psNif, psDISCRIMI, SUBTIPO, psPROY, psNRO}, m_contratoFecha, m_lecturaFallida);
}

// Gives nullopt when the sums could not be obtained, which callers must keep apart from a total of
// 0. One column is requested, so the first sum is the whole answer. Nothing is stored in the
// project row, but m_proyecto is replaced by the argument.
std::optional<double> ClsIL::Calcular_Retribucion_Proyecto(const QString &psBase, const T_clsIL &PROYECTO)
{
    m_proyecto = PROYECTO;
    zj::Acceso a(m_ado, m_grupo.get(), psBase);
    const auto s = zj::sumasProyecto(a, QStringLiteral("DBQXILDC"), {QStringLiteral("QXZJ_RETRIBUCION")}, m_proyecto);
    return s ? std::optional<double>(s->first()) : std::nullopt;
}

// Stores the pay total in the project row inside one transaction. The amounts in PROYECTO are not
// used: the stored row is read again by its key and its contracts are summed, so contracts of 1200
// and 800 on a contracting project give 2000 in both columns. m_proyecto keeps the caller's
// amounts, not the new ones.
bool ClsIL::Actualiza_Retribucion_Proyecto(const QString &psBase, const T_clsIL &PROYECTO)
{
    m_proyecto = PROYECTO;
    zj::Acceso a(m_ado, m_grupo.get(), psBase);
    // The order matters: each step runs only if the one before succeeded, so nothing is confirmed
    // after a failed update. A project key without a stored row also ends in false.
    return a.empieza()
        && zj::actualizaDerivadas(a, m_proyecto, {QStringLiteral("QXZJ_IMPPRE"), QStringLiteral("QXZJ_TOTAL")})
        && a.confirma();
}
