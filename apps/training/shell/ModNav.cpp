/*
 * Turns the wizard's answers into an action type and moves them to and from their DBQXKWCFG row.
 * Tipo_Accion works on a Respuestas alone, while Graba_Configuracion and Lee_Configuracion go
 * through Consultas with the entity key from ModVarCon and the action number. Both take their
 * column names from Columnas and match values to them by position, so a change to that list must
 * be made in the two methods as well. Lista_Representantes reads the general database instead.
 */
#include "apps/training/shell/ModNav.h"
#include "apps/training/shell/Consultas.h"
#include "apps/training/shell/ModVarCon.h"

#include <QStringList>

namespace kw04 {

namespace ModNav {

namespace {

// Columns of DBQXKWCFG after the key, in table order.
QStringList Columnas()
{
    // Thirty-two names: eight of screen 1, ten of screen 2, two texts and twelve of screen 3.
    // Colectivo210 comes before Colectivo23, the reverse of the fields in Respuestas.
    QStringList c{QStringLiteral("Op11S"), QStringLiteral("OP11")};
    for (int i = 2; i <= 7; ++i)
        c << QStringLiteral("Op1%1S").arg(i);
    for (int i = 1; i <= 10; ++i)
        c << QStringLiteral("Op2%1S").arg(i);
    c << QStringLiteral("Colectivo210") << QStringLiteral("Colectivo23");
    for (int i = 1; i <= 12; ++i)
        c << QStringLiteral("Op3%1S").arg(i);
    return c;
}

} // namespace

void Limpia_Respuestas(Respuestas &r)
{
    r = Respuestas{};
}

// The rules run from top to bottom and the first that holds decides, so moving one can change the
// type of an action that fits several.
int Tipo_Accion(const Respuestas &r)
{
    const auto &g = r.gbOp2; // 24, 25, 26, 27, 28, 29, 210
    const bool alguna = r.gbOp21S || r.gbOp22S || r.gbOp23S;
    const bool desempleados = r.gbOp21S && !r.gbOp22S && !r.gbOp23S;
    const bool empleados = r.gbOp22S && !r.gbOp21S && !r.gbOp23S;
    const bool ningun = !(g[0] || g[1] || g[2] || g[3] || g[4] || g[5] || g[6]);
    const bool cualificacion = g[4] || g[5];
    // One qualification group rules out the social case: with g[0] and g[4] both set, social is
    // false and cualificacion true.
    const bool social = (g[0] || g[1] || g[2] || g[3] || g[6]) && !cualificacion;
    const bool empleadosColectivo = (g[0] || g[1] || g[6]) && !g[2] && !g[3] && !cualificacion;
    const bool master = r.gbOp11S && r.giOP11 == 1;
    const bool empresa = r.gbOp11S && r.giOP11 == 2;
    const bool otro = r.gbOp11S && r.giOP11 == 3;
    const bool practicas = r.gbOp14S, extranjero = r.gbOp15S;

    if (empresa && !r.gbOp12S && alguna)
        return ningun ? 1 : 2;
    if (!r.gbOp11S && r.gbOp12S && alguna)
        return ningun ? 3 : 4;
    if (empresa && r.gbOp12S && alguna)
        return ningun ? 5 : 6;
    if (otro && practicas && !extranjero && desempleados) {
        if (cualificacion)
            return 7;
        if (ningun)
            return 8;
        if (social)
            return 9;
    }
    // There is no qualification case here: with g[4] set neither inner test holds, and the search
    // goes on to the later rules.
    if (otro && !practicas && extranjero && desempleados) {
        if (ningun)
            return 10;
        if (social)
            return 11;
    }
    // A master also passes !otro: a master with practice, abroad, for unemployed only and without
    // groups gives 12 here and never reaches 17.
    if (practicas && extranjero && !otro && desempleados) {
        if (ningun)
            return 12;
        if (social)
            return 13;
    }
    if (otro && practicas && extranjero && desempleados) {
        if (ningun)
            return 14;
        if (social)
            return 15;
    }
    if (r.gbOp13S && desempleados && ningun)
        return 16;
    if (master && alguna) {
        if (ningun)
            return 17;
        if (social)
            return 18;
    }
    if (otro && empleados) {
        if (ningun)
            return 19;
        if (empleadosColectivo)
            return 20;
    }
    // Reached only when no earlier rule decided, so this answer never overrides a type found
    // above.
    if (r.gbOp16S)
        return 21;
    return 0;
}

bool Graba_Configuracion(const ModVarCon &estado, const Respuestas &r, int numero)
{
    QVariantList v{estado.nif(), estado.discrimi(), numero, r.gbOp11S, r.giOP11, r.gbOp12S, r.gbOp13S,
                   r.gbOp14S,    r.gbOp15S,         r.gbOp16S, r.gbOp17S, r.gbOp21S, r.gbOp22S, r.gbOp23S};
    for (bool b : r.gbOp2)
        v << b;
    // The two texts are stored after one blank, also when empty.
    v << u' ' + r.gsColectivo210 << u' ' + r.gsColectivo23;
    for (bool b : r.gbOp3)
        v << b;
    // The three key columns go first, as in v: 35 names, 35 placeholders and 35 values must stay
    // equal in number and order.
    const QStringList columnas =
        QStringList{QStringLiteral("QXCFGNIF"), QStringLiteral("QXCFGDISCRIMI"), QStringLiteral("QXCFGIDPRO")} + Columnas();
    return Consultas::Ejecutar(estado.baseKW(),
                               QStringLiteral("INSERT OR REPLACE INTO DBQXKWCFG (%1) VALUES (%2)")
                                   .arg(columnas.join(QStringLiteral(", ")),
                                        QStringList(columnas.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                               v);
}

Respuestas Lee_Configuracion(const ModVarCon &estado, int numero, bool *hallada, bool *leida)
{
    bool ok = false;
    const QVariantList f = Consultas::Fila(estado.baseKW(),
                                           QStringLiteral("SELECT %1 FROM DBQXKWCFG WHERE QXCFGNIF = ? AND QXCFGDISCRIMI = ?"
                                                          " AND QXCFGIDPRO = ?")
                                               .arg(Columnas().join(QStringLiteral(", "))),
                                           {estado.nif(), estado.discrimi(), numero}, &ok);
    // A failed read gives both flags false; a missing row gives hallada false but leida true. In
    // either case the caller receives the default answers.
    Respuestas r;
    if (hallada)
        *hallada = ok && !f.isEmpty();
    if (leida)
        *leida = ok;
    if (!ok || f.isEmpty())
        return r;
    auto si = [&](int i) { return f.value(i).toInt() != 0; };
    r.gbOp11S = si(0);
    r.giOP11 = f.value(1).toInt();
    bool *primera[] = {&r.gbOp12S, &r.gbOp13S, &r.gbOp14S, &r.gbOp15S, &r.gbOp16S, &r.gbOp17S,
                       &r.gbOp21S, &r.gbOp22S, &r.gbOp23S};
    // Positions 0 and 1 are already taken, so i starts at 2: nine flags fill 2 to 10, the groups
    // 11 to 17, the texts 18 and 19, the levels 20 to 31.
    int i = 2;
    for (bool *b : primera)
        *b = si(i++);
    for (bool &b : r.gbOp2)
        b = si(i++);
    // mid(1) drops the blank that Graba_Configuracion puts before each text; a stored single blank
    // comes back as an empty text.
    r.gsColectivo210 = f.value(i++).toString().mid(1);
    r.gsColectivo23 = f.value(i++).toString().mid(1);
    for (bool &b : r.gbOp3)
        b = si(i++);
    return r;
}

QString Lista_Representantes(const ModVarCon &estado)
{
    const QVariantList nombres =
        Consultas::Columna(estado.baseGeneral(),
                           QStringLiteral("SELECT DG_REPRESEN FROM DBQXRELE WHERE DG_NIF = ? AND DG_DISCRIMI = ? ORDER BY rowid"),
                           {estado.nif(), estado.discrimi()});
    QString lista;
    for (const QVariant &n : nombres) {
        // Tests the text built so far, not the position: "", "Ana", "Luis" gives "Ana, Luis" with
        // no leading comma.
        if (lista.isEmpty())
            lista = n.toString();
        else
            lista += QStringLiteral(", ") + n.toString();
    }
    return lista;
}

} // namespace ModNav

} // namespace kw04
