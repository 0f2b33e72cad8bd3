// Expense lines of types 1 to 4 (DBQXILGC), staff-cost lines (DBQXILGP) and the project's expense
// totals.
#include "libs/employment/ClsIL.h"
#include "libs/employment/Derivados.h"
#include "platform/base/Textos.h"

using zj::Modo_Grabar;
using zj::NUEVO;

namespace {

bool tipoValido(int tipo) { return tipo >= 1 && tipo <= 4; }

} // namespace

// The next number goes into m_gasto234, and the return value tells success alone. The scope is the
// project's key without the expense type, so types 1 to 4 share one sequence within a project.
bool ClsIL::Obten_Numero_Gasto234(const QString &psBase, const QString &psNif, const QString &psDISCRIMI,
                                  const QString &SUBTIPO, qint32 psIDPRO)
{
    zj::Acceso a(m_ado, m_grupo.get(), psBase);
    return zj::numera(a, zj::DBQXILGC(), QStringLiteral("QXZJ_IDGASTO"), {psNif, psDISCRIMI, SUBTIPO, psIDPRO},
                      m_gasto234.QXZJ_IDGASTO);
}

// Staff-cost lines are numbered over DBQXILGP, apart from the other expenses, so a project can
// have a number 1 in both tables. The result lands in m_gasto1.
bool ClsIL::Obten_Numero_Gasto1(const QString &psBase, const QString &psNif, const QString &psDISCRIMI,
                                const QString &SUBTIPO, qint32 psIDPRO)
{
    zj::Acceso a(m_ado, m_grupo.get(), psBase);
    return zj::numera(a, zj::DBQXILGP(), QStringLiteral("QXZJ_IDGASTO"), {psNif, psDISCRIMI, SUBTIPO, psIDPRO},
                      m_gasto1.QXZJ_IDGASTO);
}

// Prepares the line in memory; Graba_Gasto234 has to be called to store it. The type is kept as
// text, 2 as "2", the same form Recupera_Gasto234 and Calcular_Gasto_Proyecto compare with.
std::optional<T_clsGasto234> ClsIL::Inicializa_Gasto234(const QString &psNif, const QString &psDISCRIMI,
                                                        const QString &psBaseIL, const QString &SUBTIPO,
                                                        qint32 PROYECTO, int TipoGasto)
{
    if (!Obten_Numero_Gasto234(psBaseIL, psNif, psDISCRIMI, SUBTIPO, PROYECTO))
        return std::nullopt;
    auto r = zj::conClave<T_clsGasto234>(psNif, psDISCRIMI, SUBTIPO, PROYECTO);
    r.QXZJ_TIPO = QString::number(TipoGasto);
    // Obten_Numero_Gasto234 left the number in m_gasto234, so it must be copied before the next
    // line replaces that record.
    r.QXZJ_IDGASTO = m_gasto234.QXZJ_IDGASTO;
    m_gasto234 = r;
    return r;
}

std::optional<T_clsGasto1> ClsIL::Inicializa_Gasto1(const QString &psNif, const QString &psDISCRIMI,
                                                    const QString &psBaseIL, const QString &SUBTIPO, qint32 PROYECTO)
{
    if (!Obten_Numero_Gasto1(psBaseIL, psNif, psDISCRIMI, SUBTIPO, PROYECTO))
        return std::nullopt;
    auto r = zj::conClave<T_clsGasto1>(psNif, psDISCRIMI, SUBTIPO, PROYECTO);
    r.QXZJ_IDGASTO = m_gasto1.QXZJ_IDGASTO;
    m_gasto1 = r;
    return r;
}

// Saves through m_gasto234 and copies it back only on success, because zj::graba may store a new
// line under another number than the one it arrived with, say 4 when 3 was taken meanwhile. On
// failure GASTO is unchanged, although m_gasto234 already holds the attempt.
bool ClsIL::Graba_Gasto234(const QString &psBase, Modo_Grabar Modo, T_clsGasto234 &GASTO)
{
    m_gasto234 = GASTO;
    zj::Acceso a(m_ado, m_grupo.get(), psBase);
    if (!zj::graba(a, zj::DBQXILGC(), m_gasto234, Modo == NUEVO))
        return false;
    GASTO = m_gasto234;
    return true;
}

bool ClsIL::Graba_Gasto1(const QString &psBase, Modo_Grabar Modo, T_clsGasto1 &GASTO)
{
    m_gasto1 = GASTO;
    zj::Acceso a(m_ado, m_grupo.get(), psBase);
    if (!zj::graba(a, zj::DBQXILGP(), m_gasto1, Modo == NUEVO))
        return false;
    GASTO = m_gasto1;
    return true;
}

// The values follow the key order of DBQXILGP, with the line's number last. zj::borraFila begins
// and confirms the transaction itself, so the caller has nothing left to confirm.
bool ClsIL::Borrar_Gasto1(const QString &psBase, const QString &NIF, const QString &DISCRIMI,
                          const QString &SUBTIPO, qint32 PROYECTO, qint32 GASTO, const db::Identity &Identidad,
                          const T_clsIL &Proyecto)
{
    zj::Acceso a(m_ado, m_grupo.get(), psBase);
    return zj::borraFila(a, zj::DBQXILGP(), {NIF, DISCRIMI, SUBTIPO, PROYECTO, GASTO}, Identidad,
                         Padre_Proyecto(Proyecto));
}

// Identidad belongs to the expense line and Proyecto supplies its parent, so both rows must still
// be the ones the caller read. The project's stored totals are not touched;
// Actualiza_Gasto_Proyecto is a separate call.
bool ClsIL::Borrar_Gasto234(const QString &psBase, const QString &NIF, const QString &DISCRIMI,
                            const QString &SUBTIPO, qint32 PROYECTO, qint32 GASTO, const db::Identity &Identidad,
                            const T_clsIL &Proyecto)
{
    zj::Acceso a(m_ado, m_grupo.get(), psBase);
    return zj::borraFila(a, zj::DBQXILGC(), {NIF, DISCRIMI, SUBTIPO, PROYECTO, GASTO}, Identidad,
                         Padre_Proyecto(Proyecto));
}

T_clsGasto234 ClsIL::Recupera_Gasto234(const QString &psBase, const QString &psNif, const QString &psDISCRIMI,
                                       const QString &SUBTIPO, qint32 psPROY, int psTipoGasto, qint32 psNRO)
{
    zj::Acceso a(m_ado, m_grupo.get(), psBase);
    // The type is matched along with the key, so a line stored as type 2 is not found when asked
    // for as type 3: the result is an empty record with m_lecturaFallida false. The order here
    // must match the values below.
    const QStringList columnas = {QStringLiteral("QXZJ_NIF"), QStringLiteral("QXZJ_DISCRIMI"),
                                  QStringLiteral("QXZJ_SUBTIPO"), QStringLiteral("QXZJ_IDPRO"),
                                  QStringLiteral("QXZJ_TIPO"), QStringLiteral("QXZJ_IDGASTO")};
    return zj::recupera(a, zj::DBQXILGC(), columnas,
                        {psNif, psDISCRIMI, SUBTIPO, psPROY, QString::number(psTipoGasto), psNRO}, m_gasto234, m_lecturaFallida);
}

T_clsGasto1 ClsIL::Recupera_Gasto1(const QString &psBase, const QString &psNif, const QString &psDISCRIMI,
                                   const QString &SUBTIPO, qint32 psPROY, qint32 psNRO)
{
    zj::Acceso a(m_ado, m_grupo.get(), psBase);
    const zj::Tabla<T_clsGasto1> &t = zj::DBQXILGP();
    return zj::recupera(a, t, t.clave, {psNif, psDISCRIMI, SUBTIPO, psPROY, psNRO}, m_gasto1, m_lecturaFallida);
}

std::optional<Totales> ClsIL::Calcular_Gasto_Proyecto(const QString &psBase, int TipoGasto, const T_clsIL &PROYECTO)
{
    m_proyecto = PROYECTO;
    zj::Acceso a(m_ado, m_grupo.get(), psBase);
    if (!a.ok())
        return std::nullopt;
    if (!tipoValido(TipoGasto)) {
        constexpr int kTipoDesconocido = 155; // among the texts of the platform parts
        a.informa(Textos::Texto_Comun(kTipoDesconocido, Textos::Letra_Idioma()).arg(TipoGasto));
        return std::nullopt;
    }
    // The sums come back in the order asked for, which the indexes 0 and 1 below rely on. Two
    // lines of 100 and 50 in QXZJ_IMPORTE, with 21 and 10.5 in QXZJ_IMPIMP, give Totales{150,
    // 31.5}.
    const auto s = zj::sumasProyecto(a, QStringLiteral("DBQXILGC"),
                                     {QStringLiteral("QXZJ_IMPORTE"), QStringLiteral("QXZJ_IMPIMP")}, m_proyecto,
                                     QStringLiteral("QXZJ_TIPO"), QString::number(TipoGasto));
    if (!s)
        return std::nullopt;
    return Totales{s->at(0), s->at(1)};
}

bool ClsIL::Actualiza_Gasto_Proyecto(const QString &psBase, int TipoGasto, const T_clsIL &PROYECTO)
{
    m_proyecto = PROYECTO;
    QStringList columnas;
    // Type 3 adds QXZJ_GASTO3 to the list. A type outside 1 to 4 is no error here, unlike in
    // Calcular_Gasto_Proyecto: it leaves just the three common columns to update.
    if (tipoValido(TipoGasto))
        columnas << QStringLiteral("QXZJ_GASTO%1").arg(TipoGasto);
    columnas << QStringLiteral("QXZJ_IMPPRE") << QStringLiteral("QXZJ_TOTAL") << QStringLiteral("QXZJ_VALIDADO");
    zj::Acceso a(m_ado, m_grupo.get(), psBase);
    // The chain stops at the first false, so confirma is reached only once the derived columns
    // have been updated.
    return a.empieza() && zj::actualizaDerivadas(a, m_proyecto, columnas) && a.confirma();
}
