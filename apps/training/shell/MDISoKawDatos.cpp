// The checks of the entity's rows that the start and the toolbar commands make, and the entity's
// report-context row.
#include "apps/training/shell/ContextoInforme.h"
#include "apps/training/shell/Consultas.h"
#include "apps/training/shell/MDISoKaw.h"

using kw04::Consultas::Hay_Fila;

// No value means the read failed, which callers keep apart from false: Primera_Pantalla opens
// FrmAut only on false, and Genera_Disquete stops on no value.
std::optional<bool> MDISoKaw::Recupera_Autorizacion()
{
    return Hay_Fila(m_estado.baseKW(), QStringLiteral("SELECT 1 FROM DBQXKWAU WHERE QXAUNIF = ? AND QXAUDISCRIMI = ?"),
                    {m_estado.nif(), m_estado.discrimi()});
}

// Primera_Pantalla asks this first and looks for the authorisation only when the answer is true.
std::optional<bool> MDISoKaw::Existe_Calidad()
{
    return Hay_Fila(m_estado.baseKW(), QStringLiteral("SELECT 1 FROM DBQXKWRC WHERE QXRCNIF = ? AND QXRCDISCRIMI = ?"),
                    {m_estado.nif(), m_estado.discrimi()});
}

std::optional<bool> MDISoKaw::Datos_Generales_Correctos()
{
    QVariantList fila;
    const Cod_Retorno r = kw04::Consultas::Busca(m_estado.baseGeneral(),
                                                 QStringLiteral("SELECT DG_DATOSCOR FROM DBQXDAGE"
                                                                " WHERE DG_NIF = ? AND DG_DISCRIMI = ?"),
                                                 {m_estado.nif(), m_estado.discrimi()}, &fila);
    // Only a failed read gives no value. A missing row, a null or a zero in DG_DATOSCOR all answer
    // false.
    if (r == Cod_Retorno::Error)
        return std::nullopt;
    return r == Cod_Retorno::Existe && fila.value(0).toInt() != 0;
}

// One matching action is enough. This and Hay_Acciones_Sin_Validar can both be true: with one
// action at '1' and another at '0', Genera_Disquete goes on but asks first.
std::optional<bool> MDISoKaw::Hay_Acciones_Validadas()
{
    return Hay_Fila(m_estado.baseKW(),
                    QStringLiteral("SELECT 1 FROM DBQXKWAC WHERE QXACNIF = ? AND QXACDISCRIMI = ? AND QXACVAL = '1'"),
                    {m_estado.nif(), m_estado.discrimi()});
}

std::optional<bool> MDISoKaw::Hay_Acciones_Sin_Validar()
{
    return Hay_Fila(m_estado.baseKW(),
                    QStringLiteral("SELECT 1 FROM DBQXKWAC WHERE QXACNIF = ? AND QXACDISCRIMI = ? AND QXACVAL = '0'"),
                    {m_estado.nif(), m_estado.discrimi()});
}

// Reached from Primera_Pantalla, which is scheduled only once the entity has been read, so the key
// is filled.
void MDISoKaw::Graba_Contexto_Informe()
{
    kw04::ContextoInforme::Grabar(m_estado);
}
