/*
 * Recomputes the project and company columns that depend on other stored rows, then writes them
 * back. An update reads the stored record by key, sums its dependent rows into it, completes the
 * totals, settles the validation flag and only then writes the chosen columns. The modality of the
 * record picks which sums apply, and one of neither modality gets none. Transactions are left to
 * the caller, which supplies the open access object used for every read and write.
 */
#include "libs/employment/Derivados.h"

#include <cmath>

namespace zj {

namespace {

bool insercion(const T_clsIL &p) { return p.QXZJ_ACCI == u"I"; }
bool contratacion(const T_clsIL &p) { return p.QXZJ_ACCI == u"C"; }

// The sums of an insertion project's rows, one statement reading each row once: the amounts
// charged to the project by expense type ("G1" to "G4"), the incomes ("I") and the participants by
// sex ("PM", "PH").
const QString kSumasInsercion = QStringLiteral(
    "SELECT 'G' || QXZJ_TIPO, SUM(QXZJ_IMPIMP) FROM DBQXILGC WHERE %1 GROUP BY QXZJ_TIPO"
    " UNION ALL SELECT 'I', SUM(QXZJ_IMPORTE) FROM DBQXILIN WHERE %1"
    " UNION ALL SELECT 'P' || QXZJ_SEXO, SUM(QXZJ_PART) FROM DBQXILCO WHERE %1 GROUP BY QXZJ_SEXO");

// Truncates toward zero, so 2.9 becomes 2. The step through qint64 is there because converting a
// double outside the qint32 range directly is undefined.
qint32 cuenta(double suma)
{
    return qint32(qint64(suma));
}

bool sumaInsercion(Acceso &a, T_clsIL &p, const QString &donde, const QVariantList &clave)
{
    // arg() replaces every %1, so the condition appears three times and its key values must be
    // bound three times, in the same order.
    const auto filas = a.filas(kSumasInsercion.arg(donde), clave + clave + clave);
    if (!filas)
        return false;
    // Everything is zeroed first because a grouped query returns no row for a type or sex without
    // entries; otherwise the amount read earlier from the project would survive.
    double *gastos[4] = {&p.QXZJ_GASTO1, &p.QXZJ_GASTO2, &p.QXZJ_GASTO3, &p.QXZJ_GASTO4};
    for (double *g : gastos)
        *g = 0;
    p.QXZJ_INGENT = 0;
    p.QXZJ_NPAR_M = p.QXZJ_NPAR_H = 0;
    for (const QVariantList &f : *filas) {
        const QString que = f.at(0).toString();
        const double suma = f.at(1).toDouble();
        // The digit selects the slot: "G3" gives '3' - '1' = 2, which is QXZJ_GASTO3. The range
        // check keeps the index within the four entries, and other labels are ignored.
        if (que.size() == 2 && que.at(0) == u'G' && que.at(1) >= u'1' && que.at(1) <= u'4')
            *gastos[que.at(1).unicode() - u'1'] = suma;
        else if (que == u"I")
            p.QXZJ_INGENT = suma;
        else if (que == u"PM")
            p.QXZJ_NPAR_M = cuenta(suma);
        else if (que == u"PH")
            p.QXZJ_NPAR_H = cuenta(suma);
    }
    return true;
}

// Without a judge the flag stays as it is. A judge that returns no value is a failure, not a "not
// valid": the access object is marked as failed and the flag is left alone.
template <class R>
bool juzga(Acceso &a, R &r, const Juicio<R> &juicio)
{
    if (!juicio)
        return true;
    const std::optional<bool> valido = juicio(r);
    if (!valido) {
        a.falla();
        return false;
    }
    r.QXZJ_VALIDADO = *valido;
    return true;
}

} // namespace

QStringList columnasDerivadas(const T_clsIL &p)
{
    if (insercion(p))
        return {QStringLiteral("QXZJ_NPAR_H"), QStringLiteral("QXZJ_NPAR_M"), QStringLiteral("QXZJ_PORINS"),
                QStringLiteral("QXZJ_GASTO1"), QStringLiteral("QXZJ_GASTO2"), QStringLiteral("QXZJ_GASTO3"),
                QStringLiteral("QXZJ_GASTO4"), QStringLiteral("QXZJ_IMPPRE"), QStringLiteral("QXZJ_INGENT"),
                QStringLiteral("QXZJ_TOTAL")};
    if (contratacion(p))
        return {QStringLiteral("QXZJ_IMPPRE"), QStringLiteral("QXZJ_TOTAL")};
    return {};
}

bool derivaProyecto(Acceso &a, T_clsIL &p, const Juicio<T_clsIL> &juicio)
{
    const Tabla<T_clsIL> &t = DBQXILPR();
    // The key is taken from the record itself, so its key fields must be filled in before the
    // call.
    const QVariantList clave = t.valores(p, t.clave);
    if (insercion(p)) {
        if (!sumaInsercion(a, p, condicion(t.clave), clave))
            return false;
    } else if (contratacion(p)) {
        const auto s = sumas(a, QStringLiteral("DBQXILDC"), {QStringLiteral("QXZJ_RETRIBUCION")}, t.clave, clave);
        if (!s)
            return false;
        p.QXZJ_IMPPRE = s->first();
    }
    // Must follow the sums, which it adds up, and precede the judgement, which has to see the
    // finished totals.
    ClsIL::Completa_Totales(p);
    return juzga(a, p, juicio);
}

bool derivaProyectoES(Acceso &a, T_clsES &p, const Juicio<T_clsES> &juicio)
{
    const Tabla<T_clsES> &t = DBQXESPR();
    const auto s = sumas(a, QStringLiteral("DBQXESSO"), {QStringLiteral("QXZJ_DESEMBOL")}, t.clave,
                         t.valores(p, t.clave));
    if (!s)
        return false;
    p.QXZJ_FCAPITALPR = s->first();
    return juzga(a, p, juicio);
}

bool actualizaDerivadas(Acceso &a, const T_clsIL &registro, const QStringList &columnas,
                        const Juicio<T_clsIL> &juicio, T_clsIL *escrita)
{
    const Tabla<T_clsIL> &t = DBQXILPR();
    T_clsIL fila;
    // Starting from the stored row keeps stale caller values out of the calculation; from registro
    // only the key and, without a judge, the flag are used.
    if (lee(a, t, t.clave, t.valores(registro, t.clave), fila) != Lectura::Hallada)
        return false;
    QStringList escritas = columnas;
    // The default list follows the modality of the stored row, not that of registro.
    if (escritas.isEmpty()) {
        escritas = columnasDerivadas(fila);
        if (juicio)
            escritas << QStringLiteral("QXZJ_VALIDADO");
    }
    if (!juicio)
        fila.QXZJ_VALIDADO = registro.QXZJ_VALIDADO;
    // An empty list at this point means neither modality and no judge: there is nothing to write,
    // and the call still succeeds.
    if (!derivaProyecto(a, fila, juicio) || (!escritas.isEmpty() && !actualiza(a, t, fila, escritas)))
        return false;
    if (escrita)
        *escrita = fila;
    return true;
}

// Unlike the project version, an empty column list is passed on as it is, with no default, and the
// flag always comes from registro.
bool actualizaDerivadasES(Acceso &a, const T_clsES &registro, const QStringList &columnas)
{
    const Tabla<T_clsES> &t = DBQXESPR();
    T_clsES fila;
    if (lee(a, t, t.clave, t.valores(registro, t.clave), fila) != Lectura::Hallada)
        return false;
    fila.QXZJ_VALIDADO = registro.QXZJ_VALIDADO;
    return derivaProyectoES(a, fila) && actualiza(a, t, fila, columnas);
}

} // namespace zj

// Expects the sums to be in place already. For insertion, expenses of 100, 200, 0 and 50 give
// QXZJ_IMPPRE 350, and incomes of 80 and 20 leave QXZJ_TOTAL 250.
void ClsIL::Completa_Totales(T_clsIL &p)
{
    if (p.QXZJ_ACCI == u"I") {
        p.QXZJ_IMPPRE = p.QXZJ_GASTO1 + p.QXZJ_GASTO2 + p.QXZJ_GASTO3 + p.QXZJ_GASTO4;
        p.QXZJ_TOTAL = p.QXZJ_IMPPRE - (p.QXZJ_INGENT + p.QXZJ_INGPRO);
        // Adding as doubles avoids integer overflow and makes the division below fractional until
        // it is truncated: 2 of 3 people give 66, and no participants give 0 instead of a division
        // by zero.
        const double personas = double(p.QXZJ_NPAR_H) + double(p.QXZJ_NPAR_M);
        p.QXZJ_PORINS = personas == 0 ? 0.0 : std::trunc(p.QXZJ_NUMINS * 100 / personas);
    } else if (p.QXZJ_ACCI == u"C") {
        p.QXZJ_TOTAL = p.QXZJ_IMPPRE;
    }
}
