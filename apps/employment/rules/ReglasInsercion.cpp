// Rules of an insertion project (line IL, modality "I").
#include "apps/employment/rules/Regla.h"

namespace zj04::ModFunci {

namespace {

const QString kVentanaDesde = QStringLiteral("2004/01/01");
const QString kVentanaHasta = QStringLiteral("2005/02/28");


// Required data of the six screens, in the order the user meets them: the first missing field; a
// code its box refuses counts as missing in its place (`rechazo` its notice).
Campo datoQueFalta(const T_clsIL &p, const Codigos &codigos, int &rechazo)
{
    return Primera({
        {Falta(p.QXZJ_DENCOR), En("FrmPN1", "QXZJ_DENCOR")},
        {Falta(p.QXZJ_DNIRESP), En("FrmPN1", "QXZJ_DNIRESP")},
        {Falta(p.QXZJ_LETRARESP), En("FrmPN1", "QXZJ_LETRARESP")},
        {Falta(p.QXZJ_RESP), En("FrmPN1", "QXZJ_RESP")},
        {Falta(p.QXZJ_DOMRES), En("FrmPN1", "QXZJ_DOMRES")},
        {Falta(p.QXZJ_CPRES), En("FrmPN1", "QXZJ_CPRES")},
        Codigo(p.QXZJ_MUNRES, En("FrmPN1", "QXZJ_MUNRES")),
        // Own-account insertion looks for no jobs.
        {p.QXZJ_NUMPUES == 0 && p.QXZJ_IN_TIPO == u"CA", En("FrmPNILI2", "QXZJ_NUMPUES")},
        {Falta(p.QXZJ_PROSPECCION), En("FrmPNILI2", "QXZJ_PROSPECCION")},
        {Fecha_Ordenable(p.QXZJ_FINI).isEmpty(), En("FrmPNILI3", "QXZJ_FINI")},
        {Fecha_Ordenable(p.QXZJ_FFIN).isEmpty(), En("FrmPNILI3", "QXZJ_FFIN")},
        {p.QXZJ_HORAS == 0, En("FrmPNILI3", "QXZJ_HORAS")},
        {Falta(p.QXZJ_INSE), En("FrmPNILI3", "QXZJ_INSE")},
        Codigo(p.QXZJ_COLEC, En("FrmPNILI4", "QXZJ_COLEC")),
        {p.QXZJ_NUMINS == 0, En("FrmPNILI4", "QXZJ_NUMINS")},
        {!(p.QXZJ_GASTO1 > 0), En("FrmPNILI5", "Boton(3)")},
    }, codigos, &rechazo);
}

// The preparation dates: inside the call's window, then in order. An empty date lies outside.
void fechas(const T_clsIL &p, Fallos &fallos)
{
    const QString inicio = Fecha_Ordenable(p.QXZJ_FINI);
    const QString fin = Fecha_Ordenable(p.QXZJ_FFIN);
    auto fuera = [](const QString &f) { return f < kVentanaDesde || f > kVentanaHasta; };
    if (fuera(inicio))
        fallos << Fallo{{En("FrmPNILI3", "QXZJ_FINI")}, 330};
    else if (fuera(fin))
        fallos << Fallo{{En("FrmPNILI3", "QXZJ_FFIN")}, 330};
    else if (inicio > fin)
        fallos << Fallo{{En("FrmPNILI3", "QXZJ_FINI")}, 193};
}

// Participants, persons to insert, expense proportions and the net expense limit. The shares are
// worked out as value x 20 / 100 and compared as computed: equality passes.
void cifras(const T_clsIL &p, Fallos &fallos)
{
    const double personas = double(p.QXZJ_NPAR_H) + double(p.QXZJ_NPAR_M);
    if (personas < 8)
        fallos << Fallo{{En("FrmPNILI4", "TOTALP6(0)")}, 262, 268};
    else if (personas * 20 / 100 > p.QXZJ_NUMINS)
        fallos << Fallo{{En("FrmPNILI4", "QXZJ_NUMINS")}, 263, 268};
    else if (p.QXZJ_GASTO2 + p.QXZJ_GASTO3 > p.QXZJ_GASTO1 * 20 / 100)
        fallos << Fallo{{En("FrmPNILI5", "Boton(3)")}, 264, 268};
    else if (p.QXZJ_COLEC == u"9" && p.QXZJ_TOTAL > 60000)
        fallos << Fallo{{}, 265, 268};
    else if (p.QXZJ_COLEC != u"9" && p.QXZJ_TOTAL > 100000)
        fallos << Fallo{{}, 266, 268};
}

} // namespace

Fallos Fallos_ProyectoI(const T_clsIL &proyecto, Alcance alcance, const Codigos &codigos)
{
    // A code its box refuses is told and nothing is stored: nothing further is looked at.
    int rechazo = 0;
    const Campo c = datoQueFalta(proyecto, codigos, rechazo);
    if (rechazo)
        return {Dato(c, rechazo)};
    Fallos fallos;
    if (!c.vacio())
        fallos << Fallo{{c}, 194};
    if (alcance == Alcance::Primero && !fallos.isEmpty())
        return fallos;
    fechas(proyecto, fallos);
    if (alcance == Alcance::Primero && !fallos.isEmpty())
        return fallos;
    cifras(proyecto, fallos);
    return fallos;
}

std::optional<bool> Es_Valido_ProyectoI(const T_clsIL &proyecto, const Codigos &codigos)
{
    return Es_Valido(Fallos_ProyectoI(proyecto, Alcance::Primero, codigos));
}

} // namespace zj04::ModFunci
