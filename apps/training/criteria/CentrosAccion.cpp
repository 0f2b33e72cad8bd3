#include "apps/training/criteria/CentrosAccion.h"
#include "apps/training/screens/Transaccion.h"
#include "apps/training/shell/Consultas.h"
#include "apps/training/shell/ModVarCon.h"
#include "libs/training/ClsKWVA.h"

namespace kw04::CentrosAccion {

QString Donde()
{
    return QStringLiteral("QXCTNIF = ? AND QXCTDISCRIMI = ? AND QXCTNRO = ?");
}

QVariantList Clave(const ModVarCon &estado)
{
    return {estado.nif(), estado.discrimi(), estado.gtAccion.QXACNRO};
}

std::optional<bool> Existen(const ModVarCon &estado)
{
    return Consultas::Hay_Fila(estado.baseKW(), QStringLiteral("SELECT 1 FROM DBQXKWCT WHERE ") + Donde(),
                               Clave(estado));
}

db::Parent Fila(const ModVarCon &estado, int numero, const db::Identity &identidad)
{
    return {QStringLiteral("DBQXKWCT"),
            {{QStringLiteral("QXCTNIF"), QStringLiteral("QXCTDISCRIMI"), QStringLiteral("QXCTNRO"), QStringLiteral("QXCTNREN")},
             Clave(estado) + QVariantList{numero}},
            identidad};
}

bool Borrar(QWidget *propietario, ModVarCon &estado, const std::optional<db::Parent> &centro)
{
    QString sql = QStringLiteral("DELETE FROM DBQXKWCT WHERE ") + Donde();
    QVariantList valores = Clave(estado);
    if (centro) {
        sql += QStringLiteral(" AND QXCTNREN = ?");
        valores << centro->key.values.last();
    }
    return Escribir_Detalle(
        propietario, estado, [&] { return Consultas::Ejecutar(estado.baseKW(), sql, valores); }, centro,
        AccionUsuario::Aviso::Borrar);
}

std::optional<ReglasCriterios::FalloA> Valida_Guardados(const ModVarCon &estado)
{
    bool leida = false;
    const T_clsValA v = ClsKWVA().Recupera_Valoracion(estado.baseKW(), estado.nif(), estado.discrimi(),
                                                      estado.gtAccion.QXACNRO, &leida);
    if (!leida)
        return ReglasCriterios::FalloA{};
    return ReglasCriterios::Valida_Centros(v.QXVA06IDE, {{}, [&] { return Existen(estado); }});
}

} // namespace kw04::CentrosAccion
