// Rules of the stability line (line 80): its contracts and the entity's application.
#include "apps/employment/rules/Regla.h"

namespace zj04::ModFunci {

namespace {

// Both ends belong to the window. They are written as yyyy/MM/dd, the layout Fecha_Ordenable
// returns, so comparing the texts compares the dates.
const QString kConversionDesde = QStringLiteral("2003/05/06");
const QString kConversionHasta = QStringLiteral("2004/05/05");


} // namespace

// Returns at most one fault: the first missing or refused datum in screen order or, with the data
// complete, a conversion date outside the window.
Fallos Fallos_Contrato80(const T_clsContrato80 &c, const Codigos &codigos)
{
    // A code its box refuses counts as missing in its place.
    int rechazo = 0;
    // The order of the entries decides which field is told, and a code box is consulted only when
    // all entries before it hold. QXZJ_CONVENIO must agree with QXZJ_CONV both ways: ticked needs
    // a text, unticked needs a blank. QXZJ_OCUPACION may be blank without counting as missing, but
    // its value still goes to its box when `codigos` is given.
    const Campo dato = Primera({
        {Falta(c.QXZJ_DNI), En("FrmPN802", "QXZJ_DNI")},
        {Falta(c.QXZJ_DNILTR), En("FrmPN802", "QXZJ_DNILTR")},
        {Falta(c.QXZJ_NOMBRE), En("FrmPN802", "QXZJ_NOMBRE")},
        {Falta(c.QXZJ_APELLIDO1), En("FrmPN802", "QXZJ_APELLIDO1")},
        {Falta(c.QXZJ_APELLIDO2), En("FrmPN802", "QXZJ_APELLIDO2")},
        {Fecha_Ordenable(c.QXZJ_FECNAC).isEmpty(), En("FrmPN802", "QXZJ_FECNAC")},
        {Falta(c.QXZJ_DOMICILIO), En("FrmPN802", "QXZJ_DOMICILIO")},
        {Falta(c.QXZJ_CP), En("FrmPN802", "QXZJ_CP")},
        Codigo(c.QXZJ_MUNICIPIO, En("FrmPN802", "QXZJ_MUNICIPIO")),
        {Falta(c.QXZJ_PARENTESCO), En("FrmPN802", "QXZJ_PARENTESCO")},
        Codigo(c.QXZJ_TIPCON, En("FrmPN803", "QXZJ_TIPCON")),
        {Fecha_Ordenable(c.QXZJ_FECINI).isEmpty(), En("FrmPN803", "QXZJ_FECINI")},
        {Fecha_Ordenable(c.QXZJ_FECFIN).isEmpty(), En("FrmPN803", "QXZJ_FECFIN")},
        {Fecha_Ordenable(c.QXZJ_FEC_CONV).isEmpty(), En("FrmPN803", "QXZJ_FEC_CONV")},
        {c.QXZJ_HORAS_CONT == 0, En("FrmPN803", "QXZJ_HORAS_CONT")},
        {c.QXZJ_HORAS_CONV == 0, En("FrmPN803", "QXZJ_HORAS_CONV")},
        {c.QXZJ_CONV && Falta(c.QXZJ_CONVENIO), En("FrmPN803", "QXZJ_CONVENIO")},
        {!c.QXZJ_CONV && !Falta(c.QXZJ_CONVENIO), En("FrmPN803", "QXZJ_CONVENIO")},
        {Falta(c.QXZJ_CENTRO_DOMICILIO), En("FrmPN803", "QXZJ_CENTRO_DOMICILIO")},
        {Falta(c.QXZJ_CENTRO_CP), En("FrmPN803", "QXZJ_CENTRO_CP")},
        Codigo(c.QXZJ_CENTRO_MUNICIPIO, En("FrmPN803", "QXZJ_CENTRO_MUNICIPIO")),
        {Falta(c.QXZJ_PUESTO), En("FrmPN803", "QXZJ_PUESTO")},
        Codigo(c.QXZJ_TITACA, En("FrmPN803", "QXZJ_TITACA")),
        {Falta(c.QXZJ_TITESP), En("FrmPN803", "QXZJ_TITESP")},
        Codigo(c.QXZJ_OCUPACION, En("FrmPN803", "QXZJ_OCUPACION"), false),
        // The risk description goes with its box ticked, blanks counting as text.
        {c.QXZJ_RIESG && c.QXZJ_DESC_RIESG.isEmpty(), En("FrmPN803", "QXZJ_DESC_RIESG")},
        {!c.QXZJ_RIESG && !c.QXZJ_DESC_RIESG.isEmpty(), En("FrmPN803", "QXZJ_DESC_RIESG")},
        Codigo(c.QXZJ_GRUCOT, En("FrmPN803", "QXZJ_GRUCOT")),
        {c.QXZJ_SALARIO == 0, En("FrmPN803", "QXZJ_SALARIO")},
        {c.QXZJ_COSTSS == 0, En("FrmPN803", "QXZJ_COSTSS")},
    }, codigos, &rechazo);
    // Incomplete data stored anyway leave the conversion date unchecked.
    if (!dato.vacio())
        return {Dato(dato, rechazo)};
    // Cannot be empty here, because the list above already required a readable conversion date.
    // 2003/05/05 gives 327, while 2003/05/06 and 2004/05/05 pass.
    const QString conversion = Fecha_Ordenable(c.QXZJ_FEC_CONV);
    if (conversion < kConversionDesde || conversion > kConversionHasta)
        return {Fallo{{}, 327, 0, En("FrmPN803", "QXZJ_FEC_CONV")}};
    return {};
}

// The three required data are tested before the query, so an incomplete application is false
// without reading the contracts, even when that read would have failed. With the data complete, a
// failed read gives no answer rather than false.
std::optional<bool> Es_Valido_Proyecto80(const T_cls80 &p, const Consulta &contratos80Validados)
{
    if (Falta(p.QXZJ_DNIRESP) || Falta(p.QXZJ_LETRARESP) || Falta(p.QXZJ_RESP))
        return false;
    const Cod_Retorno contratos = contratos80Validados();
    if (contratos == Cod_Retorno::Error)
        return std::nullopt;
    return contratos == Cod_Retorno::Existe;
}

} // namespace zj04::ModFunci
