// Rules of the social-economy company and of its partners.
#include "apps/employment/rules/Regla.h"

namespace zj04::ModFunci {

// Checks the company in three stages: required data, validated partners, then the figures. With
// Alcance::Primero it stops after the first stage that adds a fault; otherwise up to one fault
// from each stage is gathered, in that order. A refused code is returned alone whatever the scope.
std::optional<Fallos> Fallos_ProyectoES(const T_clsES &p, const Consulta &sociosValidados, Alcance alcance,
                                        const Codigos &codigos)
{
    Fallos fallos;
    auto basta = [&] { return alcance == Alcance::Primero && !fallos.isEmpty(); };

    int rechazo = 0;
    const Campo empresa = Primera({
        {Falta(p.QXZJ_DNIRESP), En("FrmPNES1", "QXZJ_DNIRESP")},
        {Falta(p.QXZJ_LETRARESP), En("FrmPNES1", "QXZJ_LETRARESP")},
        {Falta(p.QXZJ_RESP), En("FrmPNES1", "QXZJ_RESP")},
        {Fecha_Ordenable(p.QXZJ_FECINSC).isEmpty(), En("FrmPNES1", "QXZJ_FECINSC")},
        {Falta(p.QXZJ_DESCRIP), En("FrmPNES1", "QXZJ_DESCRIP")},
        {Falta(p.QXZJ_DOMICILIO), En("FrmPNES1", "QXZJ_DOMICILIO")},
        {Falta(p.QXZJ_CP), En("FrmPNES1", "QXZJ_CP")},
        Codigo(p.QXZJ_MUNICIPIO, En("FrmPNES1", "QXZJ_MUNICIPIO")),
    }, codigos, &rechazo);
    // A code its box refuses is told and nothing is stored: nothing further is looked at. One
    // whose table could not be read judges nothing (Fallo::sinLeer).
    if (rechazo)
        return Fallos{Dato(empresa, rechazo)};
    if (!empresa.vacio())
        fallos << Fallo{{empresa}, 194};
    // Leaving here also spares the partner query when the required data have already failed.
    if (basta())
        return fallos;

    const Cod_Retorno leidos = sociosValidados();
    // A failed query discards the faults gathered so far: the caller gets no list at all, which
    // Es_Valido turns into no answer.
    if (leidos == Cod_Retorno::Error)
        return std::nullopt;
    const bool socios = leidos == Cod_Retorno::Existe;
    if (!socios)
        fallos << Fallo{{}, 324};
    // The figures below form one chain, so only the first that fails is told. With capital 5000
    // and QXZJ_IMPESCRITU02 5500, validated partners give 301; without them the full scope gives
    // 324 and then 303. Capital of exactly 6000 passes the minimum.
    if (basta())
        return fallos;

    // The own-capital minimum is looked at only with the partners in order.
    if (!(p.QXZJ_IVCONSTITU > 0))
        fallos << Fallo{{En("FrmPNES3", "QXZJ_IVCONSTITU")}, 300};
    else if (socios && p.QXZJ_FCAPITALPR < 6000)
        fallos << Fallo{{En("FrmPNES3", "QXZJ_FCAPITALPR")}, 301};
    else if (p.QXZJ_FCAPITALPR < p.QXZJ_IMPESCRITU02)
        fallos << Fallo{{En("FrmPNES3", "QXZJ_FCAPITALPR")}, 303};
    else if (!(p.QXZJ_IGVENTAS + p.QXZJ_IGOTROSING > 0))
        fallos << Fallo{{En("FrmPNES3", "QXZJ_IGVENTAS")}, 302};
    return fallos;
}

std::optional<bool> Es_Valido_ProyectoES(const T_clsES &proyecto, const Consulta &sociosValidados,
                                         const Codigos &codigos)
{
    return Es_Valido(Fallos_ProyectoES(proyecto, sociosValidados, Alcance::Primero, codigos));
}

// Gathers up to two faults, since the amount is checked even when a datum is missing: a blank
// QXZJ_DNI with QXZJ_DESEMBOL 1500 gives 194 and then 298, while 2000 passes. A refused code is
// returned alone, before the amount is looked at.
Fallos Fallos_SocioES(const T_clsSocioES &s, const Codigos &codigos)
{
    Fallos fallos;
    int rechazo = 0;
    const Campo dato = Primera({
        {Falta(s.QXZJ_DNI), En("FrmPNES21", "QXZJ_DNI")},
        {Falta(s.QXZJ_DNILTR), En("FrmPNES21", "QXZJ_DNILTR")},
        {Falta(s.QXZJ_NOMBRE), En("FrmPNES21", "QXZJ_NOMBRE")},
        {Falta(s.QXZJ_APELLIDO1), En("FrmPNES21", "QXZJ_APELLIDO1")},
        {Falta(s.QXZJ_APELLIDO2), En("FrmPNES21", "QXZJ_APELLIDO2")},
        {Fecha_Ordenable(s.QXZJ_FECNAC).isEmpty(), En("FrmPNES21", "QXZJ_FECNAC")},
        {Falta(s.QXZJ_DOMICILIO), En("FrmPNES21", "QXZJ_DOMICILIO")},
        {Falta(s.QXZJ_CP), En("FrmPNES21", "QXZJ_CP")},
        Codigo(s.QXZJ_MUNICIPIO, En("FrmPNES21", "QXZJ_MUNICIPIO")),
        // The risk description goes with the risk collective, blanks counting as text.
        {s.QXZJ_COLEC6 == s.QXZJ_DESC_RIESG.isEmpty(), En("FrmPNES21", "QXZJ_DESC_RIESG")},
    }, codigos, &rechazo);
    if (rechazo)
        return {Dato(dato, rechazo)};
    if (!dato.vacio())
        fallos << Fallo{{dato}, 194};
    if (s.QXZJ_DESEMBOL < 2000)
        fallos << Fallo{{En("FrmPNES21", "QXZJ_DESEMBOL")}, 298};
    return fallos;
}

} // namespace zj04::ModFunci
