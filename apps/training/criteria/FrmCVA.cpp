/*
 * Builds the descriptions from which DialogoCriterio makes its windows, one function for each
 * dialog; nothing is shown or checked here. The boxes point straight at fields of the caller's
 * record, so `v` must outlive the description and any dialog made from it. The order of the boxes
 * in a list is the order in which they are checked.
 */
#include "apps/training/criteria/FrmCVA.h"
#include "apps/training/criteria/ReglasCriterios.h"
#include "libs/training/T_clsValA.h"

namespace kw04::FrmCVA {

namespace {

using C = CajaCriterio;

constexpr QSize kGrande{11265, 7155};

// Hours are held above 0 when the box is left; `positiva` asks it again on accepting, so that
// an untouched "0" is refused too.
CajaCriterio Horas(int etiqueta, qint32 &campo, bool positiva)
{
    // `texto` stays null, since a box of this class works through `numero`. Four characters allow
    // at most 9999 hours.
    CajaCriterio c;
    c.etiqueta = etiqueta;
    c.maximo = 4;
    c.clase = C::Horas;
    c.numero = &campo;
    c.positiva = positiva;
    return c;
}

} // namespace

DescripcionDialogo FrmCVA01(T_clsValA &v, const QString &subtitulo, bool apoyado)
{
    // Built apart from the list so that it can be disabled; a supported project still shows the
    // entity already stored.
    CajaCriterio entidad = Caja_Texto(1205, 100, v.QXVA01ENT);
    entidad.habilitada = !apoyado;
    return {QStringLiteral("FrmCVA01"), subtitulo, kGrande,
            {Caja_Texto(1201, 255, v.QXVA01DESPR), Caja_Texto(1202, 255, v.QXVA01COL), Caja_Texto(1203, 4, v.QXVA01AEJ, C::Anio),
             Caja_Texto(1204, 0, v.QXVA01EVA), entidad},
            {}};
}

DescripcionDialogo FrmCVA02(T_clsValA &v, const QString &subtitulo)
{
    return {QStringLiteral("FrmCVA02"), subtitulo, kGrande,
            {Caja_Texto(1206, 255, v.QXVA02REF), Caja_Texto(1207, 0, v.QXVA02RES)}, {}};
}

DescripcionDialogo FrmCVA04(T_clsValA &v, const QString &subtitulo)
{
    return {QStringLiteral("FrmCVA04"), subtitulo, {9240, 2655}, {Caja_Texto(1208, 255, v.QXVA04CAR)}, {}};
}

DescripcionDialogo FrmCVA05(T_clsValA &v, const QString &subtitulo)
{
    // With `positiva` false an untouched 0 is accepted, unlike in FrmCVA10 and FrmCVA11.
    return {QStringLiteral("FrmCVA05"), subtitulo, {9240, 3285},
            {Caja_Texto(1209, 255, v.QXVA05TEM), Horas(1210, v.QXVA05DUR, false)}, {}};
}

DescripcionDialogo FrmCVA06B(T_clsValA &v, const QString &subtitulo)
{
    return {QStringLiteral("FrmCVA06B"), subtitulo, kGrande, {Caja_Texto(1263, 0, v.QXVA06MCC)}, {}};
}

DescripcionDialogo FrmCVA07(T_clsValA &v, const QString &subtitulo, int apartado)
{
    return {QStringLiteral("FrmCVA07"), subtitulo, {9240, 4980}, Cajas_Entidad(ReglasCriterios::Textos_Entidad_A(v, apartado)), {}};
}

DescripcionDialogo FrmCVA07B(T_clsValA &v, const QString &subtitulo)
{
    return {QStringLiteral("FrmCVA07B"), subtitulo, kGrande, {Caja_Texto(1216, 0, v.QXVA07RES)}, {}};
}

DescripcionDialogo FrmCVA07C(T_clsValA &v, const QString &subtitulo)
{
    CajaCriterio c = Caja_Texto(0, 0, v.QXVA075RES);
    return {QStringLiteral("FrmCVA07C"), subtitulo, kGrande, {c}, {}};
}

DescripcionDialogo FrmCVA08(T_clsValA &v, const QString &subtitulo, int apartado)
{
    // The array is local, but the box points at the field of `v` and not at the array. qBound
    // keeps the index valid: 3 picks QXVA08RSE, 0 picks the first field and 9 the last.
    QString *campos[] = {&v.QXVA08RES, &v.QXVA08RDI, &v.QXVA08RSE, &v.QXVA08REN, &v.QXVA08RVA};
    return {QStringLiteral("FrmCVA08"), subtitulo, kGrande, {Caja_Texto(1217, 0, *campos[qBound(1, apartado, 5) - 1])}, {}};
}

DescripcionDialogo FrmCVA10(T_clsValA &v, const QString &subtitulo)
{
    return {QStringLiteral("FrmCVA10"), subtitulo, kGrande,
            {Caja_Texto(1218, 0, v.QXVA10TEM), Horas(1219, v.QXVA10DUR, true), Caja_Texto(1220, 255, v.QXVA10MAT)}, {}};
}

DescripcionDialogo FrmCVA11(T_clsValA &v, const QString &subtitulo)
{
    // The only description here with explanation texts, so its first \"Aceptar\" belongs to the
    // panel and not to the boxes.
    return {QStringLiteral("FrmCVA11"), subtitulo, kGrande, {Caja_Texto(1221, 0, v.QXVA11TEM), Horas(1222, v.QXVA11DUR, true)},
            {1223, 1224, 1225, 1226, 1228, 1229, 1230, 1231}};
}

} // namespace kw04::FrmCVA
