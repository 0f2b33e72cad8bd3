// Rules of a contracting project (line IL, modality "C") and of its contracts.
#include "apps/employment/rules/Regla.h"

namespace zj04::ModFunci {

namespace {

const QString kInicioDesde = QStringLiteral("2003/08/01");
const QString kInicioHasta = QStringLiteral("2004/09/30");


// The origin project of a contract, on its last screen: a file number is needed for the years
// before the call's own; the years with a list of numbers show the list.
template <class Contrato>
Campo origen(const Contrato &c, const char *pantalla)
{
    const bool conLista = c.QXZJ_ANIO_EP == u"2002" || c.QXZJ_ANIO_EP == u"2003";
    return Primera({
        {Falta(c.QXZJ_NOMPRO), En(pantalla, "QXZJ_NOMPRO")},
        {Falta(c.QXZJ_ANIO_EP), En(pantalla, "QXZJ_ANIO_EP")},
        {c.QXZJ_ANIO_EP != u"2004" && Valor(c.QXZJ_NUMEXP_EP) == 0,
         En(pantalla, conLista ? "QXZJ_NUMEXP_EP_C" : "QXZJ_NUMEXP_EP")},
        {Falta(c.QXZJ_NIFPRO), En(pantalla, "QXZJ_NIFPRO")},
        {Falta(c.QXZJ_LETPRO) && Falta(c.QXZJ_FJUPRO), En(pantalla, "QXZJ_LETPRO")},
        {Falta(c.QXZJ_RAZPRO), En(pantalla, "QXZJ_RAZPRO")},
    });
}

} // namespace

std::optional<Fallos> Fallos_ProyectoC(const T_clsIL &p, const Consulta &contratosValidados, Alcance alcance,
                                       const Codigos &codigos)
{
    Fallos fallos;
    int rechazo = 0;
    const Campo c = Primera({
        {Falta(p.QXZJ_DENCOR), En("FrmPNC1", "QXZJ_DENCOR")},
        {Falta(p.QXZJ_DNIRESP), En("FrmPNC1", "QXZJ_DNIRESP")},
        {Falta(p.QXZJ_LETRARESP), En("FrmPNC1", "QXZJ_LETRARESP")},
        {Falta(p.QXZJ_RESP), En("FrmPNC1", "QXZJ_RESP")},
        {Falta(p.QXZJ_DOMRES), En("FrmPNC1", "QXZJ_DOMRES")},
        {Falta(p.QXZJ_CPRES), En("FrmPNC1", "QXZJ_CPRES")},
        Codigo(p.QXZJ_MUNRES, En("FrmPNC1", "QXZJ_MUNRES")),
    }, codigos, &rechazo);
    // A code its box refuses is told and nothing is stored; one whose table could not be read
    // judges nothing (Fallo::sinLeer).
    if (rechazo)
        return Fallos{Dato(c, rechazo)};
    if (!c.vacio())
        fallos << Fallo{{c}, 194};
    if (alcance == Alcance::Primero && !fallos.isEmpty())
        return fallos;
    switch (contratosValidados()) {
    case Cod_Retorno::Existe:
        break;
    case Cod_Retorno::NoExiste:
        fallos << Fallo{{}, 195};
        break;
    case Cod_Retorno::Error:
        return std::nullopt;
    }
    return fallos;
}

std::optional<bool> Es_Valido_ProyectoC(const T_clsIL &proyecto, const Consulta &contratosValidados,
                                        const Codigos &codigos)
{
    return Es_Valido(Fallos_ProyectoC(proyecto, contratosValidados, Alcance::Primero, codigos));
}

Fallos Fallos_ContratoFecha(const T_clsContratoFecha &c, const Codigos &codigos)
{
    // Person, contract and origin, in their screens' order: only the first missing datum is
    // shown; a code its box refuses counts as missing in its place. The risk description goes
    // with its box ticked, blanks counting as text.
    int rechazo = 0;
    Campo dato = Primera({
        {Falta(c.QXZJ_DNI), En("FrmPN21", "QXZJ_DNI")},
        {Falta(c.QXZJ_DNILTR), En("FrmPN21", "QXZJ_DNILTR")},
        {Falta(c.QXZJ_NOMBRE), En("FrmPN21", "QXZJ_NOMBRE")},
        {Falta(c.QXZJ_APELLIDO1), En("FrmPN21", "QXZJ_APELLIDO1")},
        {Falta(c.QXZJ_APELLIDO2), En("FrmPN21", "QXZJ_APELLIDO2")},
        {Fecha_Ordenable(c.QXZJ_FECNAC).isEmpty(), En("FrmPN21", "QXZJ_FECNAC")},
        {Falta(c.QXZJ_DOMICILIO), En("FrmPN21", "QXZJ_DOMICILIO")},
        {Falta(c.QXZJ_CP), En("FrmPN21", "QXZJ_CP")},
        Codigo(c.QXZJ_MUNICIPIO, En("FrmPN21", "QXZJ_MUNICIPIO")),
        {Falta(c.QXZJ_PARENTESCO), En("FrmPN21", "QXZJ_PARENTESCO")},
        Codigo(c.QXZJ_TIPCON, En("FrmPN22", "QXZJ_TIPCON")),
        {Fecha_Ordenable(c.QXZJ_FECINI).isEmpty(), En("FrmPN22", "QXZJ_FECINI")},
        {Fecha_Ordenable(c.QXZJ_FECFIN).isEmpty(), En("FrmPN22", "QXZJ_FECFIN")},
        {c.QXZJ_CONV && Falta(c.QXZJ_CONVENIO), En("FrmPN22", "QXZJ_CONVENIO")},
        {!c.QXZJ_CONV && !Falta(c.QXZJ_CONVENIO), En("FrmPN22", "QXZJ_CONVENIO")},
        {Falta(c.QXZJ_CENTRO_DOMICILIO), En("FrmPN22", "QXZJ_CENTRO_DOMICILIO")},
        {Falta(c.QXZJ_CENTRO_CP), En("FrmPN22", "QXZJ_CENTRO_CP")},
        Codigo(c.QXZJ_CENTRO_MUNICIPIO, En("FrmPN22", "QXZJ_CENTRO_MUNICIPIO")),
        {Falta(c.QXZJ_PUESTO), En("FrmPN22", "QXZJ_PUESTO")},
        Codigo(c.QXZJ_TITACA, En("FrmPN22", "QXZJ_TITACA")),
        {Falta(c.QXZJ_TITESP), En("FrmPN22", "QXZJ_TITESP")},
        Codigo(c.QXZJ_OCUPACION, En("FrmPN22", "QXZJ_OCUPACION"), false),
        {c.QXZJ_RIESG == c.QXZJ_DESC_RIESG.isEmpty(), En("FrmPN22", "QXZJ_DESC_RIESG")},
        Codigo(c.QXZJ_GRUCOT, En("FrmPN22", "QXZJ_GRUCOT")),
        {c.QXZJ_SALARIO == 0, En("FrmPN22", "QXZJ_SALARIO")},
        {c.QXZJ_COSTSS == 0, En("FrmPN22", "QXZJ_COSTSS")},
    }, codigos, &rechazo);
    if (rechazo)
        return {Dato(dato, rechazo)};
    if (dato.vacio())
        dato = origen(c, "FrmPN23");

    Fallos fallos;
    const QString inicio = Fecha_Ordenable(c.QXZJ_FECINI);
    const QString fin = Fecha_Ordenable(c.QXZJ_FECFIN);
    if (!dato.vacio())
        fallos << Fallo{{dato}, 194};
    else if (inicio < kInicioDesde || inicio > kInicioHasta)
        fallos << Fallo{{}, 329, 0, En("FrmPN22", "QXZJ_FECINI")};
    // An empty end date after incomplete data lies before any start date.
    if (inicio > fin)
        fallos << Fallo{{En("FrmPN22", "QXZJ_FECINI")}, 193};
    return fallos;
}

Fallos Fallos_ContratoPosterior(const T_clsContratoPosterior &c, const Codigos &codigos)
{
    // Only the first missing datum is shown; the kind of exclusion is described exactly for
    // target group "1". A code its box refuses counts as missing in its place.
    int rechazo = 0;
    Campo dato = Primera({
        Codigo(c.QXZJ_TIPCON, En("FrmPN31", "QXZJ_TIPCON")),
        Codigo(c.QXZJ_COLEC, En("FrmPN31", "QXZJ_COLEC")),
        {(c.QXZJ_COLEC == u"1") == c.QXZJ_DESC_RIESG.isEmpty(), En("FrmPN31", "QXZJ_DESC_RIESG")},
        Codigo(c.QXZJ_CNO, En("FrmPN31", "QXZJ_CNO")),
        Codigo(c.QXZJ_MUNI, En("FrmPN31", "QXZJ_MUNI")),
    }, codigos, &rechazo);
    if (dato.vacio())
        dato = origen(c, "FrmPN32");
    if (dato.vacio())
        return {};
    return {Dato(dato, rechazo)};
}

} // namespace zj04::ModFunci
