/*
 * Builds the descriptions of the type-B detail dialogs, one function per dialog, and keeps no
 * state of its own. Each takes the criteria record by reference and ties its text boxes to the
 * record's fields, so the record must outlive the dialog shown from the result. FrmCriB hands each
 * result straight to DialogoCriterio::Mostrar.
 */
#include "apps/training/criteria/FrmCVB.h"
#include "apps/training/criteria/ReglasCriterios.h"
#include "libs/training/T_clsValB.h"

namespace kw04::FrmCVB {

namespace {

using C = CajaCriterio;

constexpr QSize kGrande{11265, 7155};

} // namespace

DescripcionDialogo FrmCVB01(T_clsValB &v, const QString &subtitulo)
{
    return {QStringLiteral("FrmCVB01"), subtitulo, kGrande, {Caja_Texto(1250, 0, v.QXVB01ACT)}, {}};
}

DescripcionDialogo FrmCVB02(T_clsValB &v, const QString &subtitulo, int subcriterio)
{
    // Any value but 21 selects the methodology fields. Only the first box changes its text number
    // (2051 or 2055); the other three share theirs.
    const bool contenido = subcriterio == 21;
    return {QStringLiteral("FrmCVB02"), subtitulo, kGrande,
            {Caja_Texto(contenido ? 2051 : 2055, 0, contenido ? v.QXVB02CON : v.QXVB02MET),
             Caja_Texto(2052, 0, contenido ? v.QXVB02INC : v.QXVB02INM),
             Caja_Texto(2053, 0, contenido ? v.QXVB02VCC : v.QXVB02VCM),
             Caja_Texto(2054, 0, contenido ? v.QXVB02PRC : v.QXVB02PRM)},
            {}};
}

DescripcionDialogo FrmCVB03(T_clsValB &v, const QString &subtitulo)
{
    return {QStringLiteral("FrmCVB03"), subtitulo, kGrande, {Caja_Texto(1255, 0, v.QXVB03ENC)}, {}};
}

DescripcionDialogo FrmCVB04(T_clsValB &v, const QString &subtitulo, int subcriterio)
{
    return {QStringLiteral("FrmCVB04"), subtitulo, {9240, 4980}, Cajas_Entidad(ReglasCriterios::Textos_Entidad_B(v, subcriterio)), {}};
}

DescripcionDialogo FrmCVB04B(T_clsValB &v, const QString &subtitulo)
{
    return {QStringLiteral("FrmCVB04B"), subtitulo, kGrande, {Caja_Texto(1216, 0, v.QXVB04RES)}, {}};
}

DescripcionDialogo FrmCVB04C(T_clsValB &v, const QString &subtitulo)
{
    return {QStringLiteral("FrmCVB04C"), subtitulo, kGrande, {Caja_Texto(0, 0, v.QXVB04CRES)}, {}};
}

} // namespace kw04::FrmCVB
