/*
 * Keeps the rules that depend on which of three facts an application rests on: the fields and
 * documents of each, the clearing of facts not chosen, and the search for the first required field
 * left empty. Fields are named by strings and reached through T_clsWQ::Visita, so the names listed
 * here must match those it reports. Nothing is shown or stored here; a failure is returned as a
 * Fallo for the caller to display.
 */
#include "apps/centres/ModProyecto.h"

namespace wq04 {

namespace ModProyecto {

namespace {

using L = QStringList;

struct Prueba {
    const char *campo;
    int titulo;
};

// The fields of each fact in the order they are tested, with the title of their message.
const QList<Prueba> &Pruebas(int hecho)
{
    static const QList<Prueba> h1{{"QXPR51WQN", 6004}, {"QXPR51NMO", 6004}, {"QXPR51SUP", 6005},
                                  {"QXPR51TRA", 6005}, {"QXPR51VOL", 6005}, {"QXPR51FFC", 6004},
                                  {"QXPR51IMF", 6005}};
    static const QList<Prueba> h2{{"QXPR52WQN", 6004}, {"QXPR52NMO", 6004}, {"QXPR52SUP", 6005},
                                  {"QXPR52DIR", 6005}, {"QXPR52MUN", 6005}, {"QXPR52FFC", 6004},
                                  {"QXPR52TRA", 6005}, {"QXPR52FTR", 6004}, {"QXPR52IMF", 6005}};
    // QXPR53IFA and QXPR53IFO are absent because either one is enough; Valida_Proyecto tests the
    // pair after this list.
    static const QList<Prueba> h3{{"QXPR53DIR", 6004}, {"QXPR53MUN", 6004}, {"QXPR53FPA", 6005},
                                  {"QXPR53VOL", 6005}, {"QXPR53IAE", 6005}, {"QXPR53TRA", 6004},
                                  {"QXPR53SOC", 6005}, {"QXPR53FCA", 6004}};
    static const QList<Prueba> ninguno;
    return hecho == 1 ? h1 : hecho == 2 ? h2 : hecho == 3 ? h3 : ninguno;
}

} // namespace

// The first flag set wins: with V01 and V03 both true the answer is 1. With none set it is 0.
int Hecho(const T_clsWQ &p)
{
    return p.QXPRHESUBV01 ? 1 : p.QXPRHESUBV02 ? 2 : p.QXPRHESUBV03 ? 3 : 0;
}

const QStringList &Campos_Hecho(int hecho)
{
    static const L h1{"QXPR51WQN", "QXPR51NMO", "QXPR51SUP", "QXPR51TRA", "QXPR51VOL", "QXPR51FFC", "QXPR51IMF"};
    static const L h2{"QXPR52WQN", "QXPR52NMO", "QXPR52SUP", "QXPR52DIR", "QXPR52MUN",
                      "QXPR52FFC", "QXPR52TRA", "QXPR52FTR", "QXPR52IMF"};
    static const L h3{"QXPR53DIR", "QXPR53MUN", "QXPR53FPA", "QXPR53VOL", "QXPR53IAE",
                      "QXPR53TRA", "QXPR53SOC", "QXPR53FCA", "QXPR53IFA", "QXPR53IFO"};
    static const L ninguno;
    return hecho == 1 ? h1 : hecho == 2 ? h2 : hecho == 3 ? h3 : ninguno;
}

// The order matters to FrmPN5, which walks the three lists from label 5 and takes text 56 + label:
// QXPRDOC21 gets text 61 and QXPRDOC28, seven documents later, 68. Inserting a document shifts the
// captions of those after it.
const QStringList &Documentos_Hecho(int hecho)
{
    static const L h1{"QXPRDOC21", "QXPRDOC22", "QXPRDOC23"};
    static const L h2{"QXPRDOC24", "QXPRDOC25", "QXPRDOC26", "QXPRDOC27"};
    static const L h3{"QXPRDOC28", "QXPRDOC29", "QXPRDOC210", "QXPRDOC211", "QXPRDOC212", "QXPRDOC213"};
    static const L ninguno;
    return hecho == 1 ? h1 : hecho == 2 ? h2 : hecho == 3 ? h3 : ninguno;
}

void pg_Inicializar_Gastos(T_clsWQ &p, const QString &psTipo)
{
    const int hecho = psTipo == u"1" ? 1 : psTipo == u"2" ? 2 : psTipo == u"3" ? 3 : 0;
    if (hecho == 0)
        return;
    const QStringList campos = Campos_Hecho(hecho) + Documentos_Hecho(hecho);
    p.Visita([&](const QString &nombre, Tipo_Campo, auto &campo) {
        // Value-initialised by type: text becomes empty, numbers 0 and flags false, the same
        // values Sin_Dato counts as missing.
        if (campos.contains(nombre))
            campo = std::remove_reference_t<decltype(campo)>{};
    });
}

void Limpiar_Otros_Hechos(T_clsWQ &p)
{
    const int hecho = Hecho(p);
    // With no fact chosen nothing is cleared, so data entered for any of the three stays.
    if (hecho == 0)
        return;
    for (int otro = 1; otro <= 3; ++otro)
        if (otro != hecho)
            pg_Inicializar_Gastos(p, QString::number(otro));
}

bool Sin_Dato(const T_clsWQ &p, const QString &campo)
{
    // Stays false when no field bears the name, so a misspelt entry in Pruebas would pass as
    // filled in.
    bool vacio = false;
    p.Visita([&](const QString &nombre, Tipo_Campo, const auto &v) {
        if (nombre != campo)
            return;
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, QString>)
            vacio = v.isEmpty();
        else if constexpr (std::is_same_v<T, bool>)
            vacio = !v;
        else
            vacio = v == 0;
    });
    return vacio;
}

std::optional<Fallo> Valida_Proyecto(const T_clsWQ &p)
{
    const int hecho = Hecho(p);
    if (hecho == 0)
        return Fallo{QStringLiteral("QXPRHESUBV01"), 6004, 5005};
    for (const Prueba &x : Pruebas(hecho)) {
        const QString campo = QLatin1String(x.campo);
        if (Sin_Dato(p, campo))
            return Fallo{campo, x.titulo, 5005};
    }
    // Fails only when both are 0: IFA 0 with IFO 300 passes.
    if (hecho == 3 && p.QXPR53IFA == 0 && p.QXPR53IFO == 0)
        return Fallo{QStringLiteral("QXPR53IFA"), 6005, 5014};
    return std::nullopt;
}

} // namespace ModProyecto

} // namespace wq04
