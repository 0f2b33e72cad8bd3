/*
 * Derives a project's cost and course columns from its detail rows and keeps the stored row in
 * step with them. Actualiza() reads the stored columns, has Calcula() work them out afresh in a
 * copy, and writes only if Iguales() finds a difference. The origen bits choose the cost group,
 * the course group or both throughout, and the column list, the calculation, the copy and the
 * comparison must agree on what each group holds.
 */
#include "libs/small/TotalesXK.h"
#include "libs/common/Numeros.h"
#include "libs/small/TablasXK.h"

#include <cmath>

namespace TotalesXK {

const QStringList &Columnas(int origen)
{
    static const QStringList costes{QStringLiteral("QXPRTOAD"), QStringLiteral("QXPRTOIN"), QStringLiteral("QXPRTOAI")};
    static const QStringList cursos{QStringLiteral("QXPRTOCU"), QStringLiteral("QXPRTCA2"), QStringLiteral("QXPRPORC")};
    static const QStringList todas = costes + cursos;
    // Only the exact values Costes and Cursos narrow the list; anything else gives all six
    // columns.
    return origen == Costes ? costes : origen == Cursos ? cursos : todas;
}

namespace {

// The share of `parte` in `todo` in per cent as its box shows it: cut, not rounded, to two
// decimals (2 of 3 is 66.66). Worked out in whole hundredths, so no binary fraction takes a
// hundredth off the value.
double porcentaje(qint64 parte, qint64 todo)
{
    // The product comes before the integer division, which does the cutting: 1 of 3 is 10000 / 3 =
    // 3333, shown as 33.33. The test for zero keeps a project without courses from dividing by it.
    return todo != 0 ? double(parte * 10000 / todo) / 100.0 : 0.0;
}

// The hundredths a share shows, cut: 66.66 and an unrounded 66.666... (stored by an earlier
// version) both show 6666. The margin covers the binary fraction below the hundredth (66.66 is
// 66.659999...), far smaller than any gap between two shares of whole courses.
qint64 centesimas(double v)
{
    return qint64(std::floor(v * 100.0 + 1e-6));
}

Filas::Condicion proyecto(const T_clsXK &p)
{
    return TablasXK::Programa_XK().proyecto(p.QXPRNIF, p.QXPRDISCRIMI, p.QXPRIDPRO);
}

bool calculaCostes(SesionDatos &s, T_clsXK &p)
{
    db::Recordset rs;
    if (!Filas::selecciona(s, rs, QStringLiteral("QXPRADIN, QXPRIMPO"), TablasXK::Tabla(TablasXK::AI).tabla,
                           proyecto(p)))
        return false;
    qint64 ad = 0, in = 0, ai = 0;
    for (; !rs.eof(); rs.moveNext()) {
        // Each amount becomes whole cents before it is added, so the sums are exact and binary
        // fractions do not build up over the rows.
        const qint64 centimos = Numeros::Centimos(rs.field(QStringLiteral("QXPRIMPO")).toDouble());
        const QString tipo = rs.field(QStringLiteral("QXPRADIN")).toString();
        if (tipo.compare(QStringLiteral("A"), Qt::CaseInsensitive) == 0)
            ad += centimos;
        else if (tipo.compare(QStringLiteral("I"), Qt::CaseInsensitive) == 0)
            in += centimos;
        ai += centimos;
    }
    p.QXPRTOAD = double(ad) / 100.0;
    p.QXPRTOIN = double(in) / 100.0;
    p.QXPRTOAI = double(ai) / 100.0;
    return true;
}

bool calculaCursos(SesionDatos &s, T_clsXK &p)
{
    db::Recordset rs;
    if (!Filas::selecciona(s, rs, QStringLiteral("QXPRNCUR, QXPRANX2"), TablasXK::Tabla(TablasXK::F2).tabla,
                           proyecto(p)))
        return false;
    qint64 todos = 0, anexo2 = 0;
    for (; !rs.eof(); rs.moveNext()) {
        // A Null course count converts to 0 and adds nothing.
        const qint64 n = rs.field(QStringLiteral("QXPRNCUR")).toLongLong();
        todos += n;
        if (rs.field(QStringLiteral("QXPRANX2")).toLongLong() != 0)
            anexo2 += n;
    }
    p.QXPRTOCU = qint32(todos);
    p.QXPRTCA2 = qint32(anexo2);
    p.QXPRPORC = porcentaje(anexo2, todos);
    return true;
}

} // namespace

bool Calcula(SesionDatos &s, T_clsXK &p, int origen)
{
    // A group not asked for counts as done. When the costs fail, the courses are not read, and p
    // may be left with only one group renewed.
    return (!(origen & Costes) || calculaCostes(s, p)) && (!(origen & Cursos) || calculaCursos(s, p));
}

bool Actualiza(SesionDatos &s, const QString &nif, const QString &discrimi, qint32 nro, int origen, bool *guardado)
{
    const Programa &xk = TablasXK::Programa_XK();
    const Filas::Condicion clave = xk.proyecto(nif, discrimi, nro);
    T_clsXK p;
    p.QXPRNIF = nif;
    p.QXPRDISCRIMI = discrimi;
    p.QXPRIDPRO = nro;
    bool hallado = false;
    db::Error e;
    // Only the columns of origen are read, so the other fields of p do not reflect the stored row.
    if (!s.resultado(registro::lee(s.conexion(), xk.tabla, T_clsXK::Lista(), clave, p, hallado, e, Columnas(origen)), e))
        return false;
    if (guardado)
        *guardado = hallado;
    // No stored project is not a failure: the caller's transaction can go on, and guardado tells
    // the difference.
    if (!hallado)
        return true;
    // The copy carries the key that Calcula() selects the detail rows by, while p keeps the stored
    // values for the comparison.
    T_clsXK calculado = p;
    if (!Calcula(s, calculado, origen))
        return false;
    // Leaving here also keeps QXPRVALIDADO as stored, so a change that does not move the totals
    // does not undo the validation.
    if (Iguales(p, calculado, origen))
        return true;
    calculado.QXPRVALIDADO = false;
    int escritas = 0;
    // Naming the columns matters: the record was read in part, and writing it whole would replace
    // the rest of the row with blanks.
    return s.resultado(registro::cambia(s.conexion(), xk.tabla, T_clsXK::Lista(), calculado, clave,
                                        Columnas(origen) + QStringList{QStringLiteral("QXPRVALIDADO")}, escritas, e),
                       e);
}

void Copia(const T_clsXK &de, T_clsXK &en, int origen)
{
    if (origen & Costes) {
        en.QXPRTOAD = de.QXPRTOAD;
        en.QXPRTOIN = de.QXPRTOIN;
        en.QXPRTOAI = de.QXPRTOAI;
    }
    if (origen & Cursos) {
        en.QXPRTOCU = de.QXPRTOCU;
        en.QXPRTCA2 = de.QXPRTCA2;
        en.QXPRPORC = de.QXPRPORC;
    }
}

bool Iguales(const T_clsXK &a, const T_clsXK &b, int origen)
{
    using Numeros::Centimos;
    // A group outside origen passes as equal. Amounts are compared as cents because doubles that
    // show the same amount may differ in their last bits.
    const bool costes = !(origen & Costes)
        || (Centimos(a.QXPRTOAD) == Centimos(b.QXPRTOAD) && Centimos(a.QXPRTOIN) == Centimos(b.QXPRTOIN)
            && Centimos(a.QXPRTOAI) == Centimos(b.QXPRTOAI));
    const bool cursos = !(origen & Cursos)
        || (a.QXPRTOCU == b.QXPRTOCU && a.QXPRTCA2 == b.QXPRTCA2 && centesimas(a.QXPRPORC) == centesimas(b.QXPRPORC));
    return costes && cursos;
}

} // namespace TotalesXK
