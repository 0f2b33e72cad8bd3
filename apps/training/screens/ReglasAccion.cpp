/*
 * Holds the rules that decide whether an action's data may stand, working on plain values and
 * answering with message numbers. The action type drives most of them: it selects the range of
 * levels, the modalities on offer, the minimum hours and the participants allowed. Valida_PN5 and
 * Valida_PN6 stop at the first failure and tell the caller which message to show and where to put
 * the focus, so the order of their checks is the order in which the user meets the errors. Cost
 * and subsidy rules compare whole cents.
 */
#include "apps/training/screens/ReglasAccion.h"
#include "libs/common/Fechas.h"
#include "libs/common/Numeros.h"

#include <cmath>

namespace kw04 {

namespace ReglasAccion {

namespace {

bool Entre(int v, int desde, int hasta)
{
    return v >= desde && v <= hasta;
}

// Key of a date for the order of the modalities: yyyymmdd, or `vacia` for none.
int Clave(bool marcada, const QString &fecha, int vacia)
{
    // A text that begins with a slash once trimmed is a date whose day was left blank, and counts
    // as no date.
    if (!marcada || fecha.trimmed().startsWith(u'/') || !Fechas::Valida(fecha.trimmed()))
        return vacia;
    const QDate d = Fechas::Leer(fecha.trimmed());
    // Year first makes the numbers sort as the dates do: 15/03/2024 gives 20240315.
    return d.year() * 10000 + d.month() * 100 + d.day();
}

} // namespace

// Types outside 1 to 20 get an empty range, which Aplicacion turns into one without levels.
QString Rango_Titulaciones(int tipo)
{
    if (Entre(tipo, 1, 6) || tipo == 8 || tipo == 9)
        return QStringLiteral("1-12");
    if (tipo == 7)
        return QStringLiteral("1-7");
    if (Entre(tipo, 10, 15))
        return QStringLiteral("8-11");
    if (tipo == 16 || tipo == 19 || tipo == 20)
        return QStringLiteral("9-11");
    if (tipo == 17 || tipo == 18)
        return QStringLiteral("10-11");
    return {};
}

QString Rango_Aplicado(const QString &rango, bool bajaCualificacion, bool mediaCualificacion)
{
    // The middle range is tested first, so it wins when both flags are set.
    if (mediaCualificacion)
        return QStringLiteral("5-7");
    if (bajaCualificacion)
        return QStringLiteral("1-4");
    return rango;
}

Rango Aplicacion(const QString &rango)
{
    // The first two values are the ends named in the text, except here, where the upper end is 11
    // and not 12.
    if (rango == u"1-12")
        return {1, 11, 0, false, true};
    if (rango == u"1-7")
        return {1, 7, 11, true, true};
    if (rango == u"1-4")
        return {1, 4, 11, true, false};
    if (rango == u"5-7")
        return {5, 7, 11, true, false};
    if (rango == u"8-11")
        return {8, 11, 7, true, false};
    if (rango == u"9-11")
        return {9, 11, 8, true, false};
    if (rango == u"10-11")
        return {10, 11, 9, true, false};
    // An unknown or empty text gives 0 to -1, a range that holds no level.
    return {0, -1, 11, true, false};
}

// Levels 1 to 4 give 0, 5 to 7 give 1 and 8 to 11 give 2; anything else, 12 included, gives -1.
int Grupo(int nivel)
{
    if (Entre(nivel, 1, 4))
        return 0;
    if (Entre(nivel, 5, 7))
        return 1;
    if (Entre(nivel, 8, 11))
        return 2;
    return -1;
}

int Tipo_Confirmado(int tipo, const std::array<bool, 12> &niveles)
{
    if (tipo != 8 && tipo != 9)
        return tipo;
    // Types 8 and 9 become 7 as soon as one of the flags 0 to 6, or flag 11, is set. Flags 7 to 10
    // have no say.
    for (int i = 0; i < 7; ++i)
        if (niveles[i])
            return 7;
    return niveles[11] ? 7 : tipo;
}

// Pairs the fewest hours with the message told below them. Types not listed have no minimum of
// their own, and Valida_PN5 skips the comparison when there is no message.
Minimo Minimo_Modulo(int tipo)
{
    if (Entre(tipo, 1, 6) || tipo == 17 || tipo == 18)
        return {6, 5221};
    if (tipo == 7)
        return {13, 5223};
    if (tipo == 8 || tipo == 9)
        return {9, 5224};
    if (tipo == 19 || tipo == 20)
        return {3, 5222};
    return {};
}

bool Modulo_Con_CD(int tipo)
{
    return Entre(tipo, 7, 9);
}

bool Sin_Colectivo(int tipo)
{
    return Entre(tipo, 10, 16) || tipo == 21;
}

FalloPN5 Valida_PN5(const DatosPN5 &d)
{
    // These types need nothing from this page, so even empty boxes pass.
    if (Sin_Colectivo(d.tipo))
        return {};
    if (d.colectivo.trimmed().isEmpty())
        return {5041, QStringLiteral("Dato1(0)")};
    if (d.temario.trimmed().isEmpty())
        return {5044, QStringLiteral("Dato2(0)")};
    // With the CD, types 7 to 9 need just the two texts checked above.
    if (Modulo_Con_CD(d.tipo) && d.cd)
        return {};
    // The pairs refer to the texts in d without copying them. Their order must match that of
    // indices, which gives the number of each box; number 6 is not checked.
    const std::pair<const QString &, int> cajas[] = {{d.tema, 5044},      {d.nombre, 5051}, {d.apellido1, 5052},
                                                     {d.apellido2, 5052}, {d.dni, 5053},    {d.experiencia, 5042},
                                                     {d.horas, 5059}};
    const int indices[] = {1, 2, 3, 4, 5, 7, 8};
    for (int i = 0; i < 7; ++i)
        if (cajas[i].first.trimmed().isEmpty())
            return {cajas[i].second, QStringLiteral("Dato1(%1)").arg(indices[i])};
    const Minimo minimo = Minimo_Modulo(d.tipo);
    // Hours that are no number read as 0 and so fall below the minimum. For type 7, 12 hours give
    // 5223 and 13 pass.
    if (minimo.mensaje && Entero(d.horas) < minimo.horas)
        return {minimo.mensaje, QStringLiteral("Dato1(8)")};
    return {};
}

// Modalities count from 1 here, while the arrays of the PN6 checks count from 0. Type 16, for
// example, has modalities 1 and 3, and type 21 has none.
bool Modalidad_Disponible(int modalidad, int tipo)
{
    switch (modalidad) {
    case 1:
        return Entre(tipo, 1, 2) || Entre(tipo, 5, 11) || Entre(tipo, 14, 20);
    case 2:
        return Entre(tipo, 3, 9) || Entre(tipo, 12, 15) || Entre(tipo, 17, 20);
    case 3:
        return Entre(tipo, 7, 9) || Entre(tipo, 12, 18);
    default:
        return false;
    }
}

int Entero(const QString &texto)
{
    bool ok = false;
    const double v = Numeros::Leer_Numero(texto, &ok);
    // The bound keeps the rounded value inside an int. A text that is no number gives 0 as well,
    // so callers cannot tell it from a typed zero.
    if (!ok || std::abs(v) > 2e9)
        return 0;
    // Rounds to the nearest whole number, halves away from zero: 12,5 becomes 13.
    return int(std::lround(v));
}

// Finds the marked modality with the earliest valid start. With 10/05/2024 in 0 and 02/04/2024 in
// 2, key 20240402 is the smaller and the answer is 2.
int Modalidad_Inicio(const std::array<bool, 3> &marcadas, const std::array<QString, 3> &fechas)
{
    int elegida = 0, menor = 99999999;
    for (int i = 0; i < 3; ++i) {
        const int clave = Clave(marcadas[i], fechas[i], 99999999);
        // The comparison is strict: equal dates keep the lower index, and the key for no date
        // never wins, so 0 is also the answer when no modality has a date.
        if (clave < menor) {
            menor = clave;
            elegida = i;
        }
    }
    return elegida;
}

int Modalidad_Fin(const std::array<bool, 3> &marcadas, const std::array<QString, 3> &fechas)
{
    int elegida = 0, mayor = 0;
    for (int i = 0; i < 3; ++i) {
        // The latest date is sought here, so a missing one counts as 0, below the key of a real
        // date.
        const int clave = Clave(marcadas[i], fechas[i], 0);
        if (clave > mayor) {
            mayor = clave;
            elegida = i;
        }
    }
    return elegida;
}

namespace {

// One step of the modality checks. The list built for a type is walked in order, so a step's place
// decides which error is told first.
struct Comprobacion {
    enum Clase { Horas, Horario, Inicio, Fin } clase;
    int modalidad;  // 0 to 2
    int minimo = 0; // hours: at least this many; 0 means above 0
    int mensaje = 0;
};

QList<Comprobacion> Modalidades_Del_Tipo(int tipo)
{
    using C = Comprobacion;
    // Adds the steps after the hours, grouped by class and not by modality: resto({0, 2}) gives
    // the schedules of 0 and 2, then their starts, then their ends. The user thus finishes one tab
    // before being sent to the next.
    auto resto = [](std::initializer_list<int> m) {
        QList<C> l;
        for (int i : m)
            l << C{C::Horario, i};
        for (int i : m)
            l << C{C::Inicio, i};
        for (int i : m)
            l << C{C::Fin, i};
        return l;
    };
    switch (tipo) {
    case 1:
    case 2:
        return QList<C>{{C::Horas, 0, 100, 5212}} + resto({0});
    case 5:
    case 6:
        return QList<C>{{C::Horas, 0, 0, 5032}, {C::Horas, 1, 0, 5032}} + resto({0, 1});
    case 7:
        return QList<C>{{C::Horas, 0, 200, 5213}, {C::Horas, 2, 360, 5220}} + resto({0, 2});
    case 8:
    case 9:
        return QList<C>{{C::Horas, 0, 100, 5212}, {C::Horas, 2, 360, 5220}} + resto({0, 2});
    case 10:
    case 11:
        return QList<C>{{C::Horas, 0, 0, 5032}} + resto({0});
    case 12:
    case 13:
        return QList<C>{{C::Horas, 2, 0, 5032}} + resto({2});
    case 14:
    case 15:
        return QList<C>{{C::Horas, 0, 0, 5032}, {C::Horas, 2, 0, 5032}} + resto({0, 2});
    case 19:
    case 20:
        return QList<C>{{C::Horas, 0, 40, 5214}} + resto({0});
    default:
        return {};
    }
}

FalloPN6 Fallo(int mensaje, int titulo, int pestana, Foco foco = Foco::Ninguno, int modalidad = -1,
               bool marcar = false)
{
    FalloPN6 f;
    f.mensaje = mensaje;
    f.titulo = titulo;
    f.pestana = pestana;
    f.foco = foco;
    f.modalidad = modalidad;
    f.marcar = marcar;
    return f;
}

// Stage 1: the modalities the type asks for.
FalloPN6 Modalidades(const DatosPN6 &d)
{
    FalloPN6 f;
    // These types have no requirement per modality; it is enough that the total hours are not
    // zero.
    if (d.tipo == 3 || d.tipo == 4 || d.tipo == 16 || d.tipo == 17 || d.tipo == 18 || d.tipo < 1 || d.tipo > 21) {
        if (Entero(d.lblHoras) == 0)
            return Fallo(5032, 6001, 0);
        return f;
    }
    for (const Comprobacion &c : Modalidades_Del_Tipo(d.tipo)) {
        const int i = c.modalidad;
        switch (c.clase) {
        case Comprobacion::Horas: {
            // An empty box is noted in horasACero, and since it also reads as 0 it fails just
            // below; the list is therefore copied to the failure returned.
            if (d.horas[i].trimmed().isEmpty())
                f.horasACero << i;
            const int horas = Entero(d.horas[i]);
            // An unmarked modality fails whatever its hours. For type 7, 350 hours in modality 2
            // are under 360 and give 5220.
            if (!d.dh[i] || (c.minimo ? horas < c.minimo : horas <= 0)) {
                FalloPN6 r = Fallo(c.mensaje, 6001, 0, Foco::Horas, i, true);
                r.horasACero = f.horasACero;
                return r;
            }
            break;
        }
        case Comprobacion::Horario:
            if (d.horario[i].trimmed().isEmpty())
                return Fallo(5200, 6001, 1, Foco::Horario, i);
            break;
        case Comprobacion::Inicio:
            if (!d.fi[i] || !Fechas::Valida(d.inicio[i].trimmed()))
                return Fallo(5033, 6001, 2, Foco::Inicio, i, true);
            break;
        case Comprobacion::Fin:
            if (!d.ff[i] || !Fechas::Valida(d.fin[i].trimmed()))
                return Fallo(5035, 6001, 3, Foco::Fin, i, true);
            break;
        }
    }
    return f;
}

// Stage 2: the action's dates and its participants.
FalloPN6 Fechas_Y_Total(const DatosPN6 &d)
{
    // A full dd/mm/yyyy date takes ten characters, so a shorter label means that there is no start
    // date yet.
    if (d.lblInicio.trimmed().size() < 10)
        return Fallo(5033, 6001, 2);
    for (int i = 1; i < 3; ++i)
        if (d.fi[i] && (!Fechas::Valida(d.inicio[i].trimmed()) || !d.inicioCorrecto[i]))
            return Fallo(5034, 6007, 2, Foco::Inicio, i);
    if (d.lblFin.trimmed().size() < 10)
        return Fallo(5035, 6001, 3);
    for (int i = 1; i < 3; ++i)
        if (d.ff[i] && (!Fechas::Valida(d.fin[i].trimmed()) || !d.finCorrecto[i]))
            return Fallo(5036, 6007, 3, Foco::Fin, i);
    const QDate inicio = Fechas::Leer(d.lblInicio.trimmed()), fin = Fechas::Leer(d.lblFin.trimmed());
    // Starting and ending on the same day is accepted.
    if (inicio.isValid() && fin.isValid() && fin < inicio)
        return Fallo(5037, 6007, 2);
    if (Entero(d.lblParticipantes) == 0)
        return Fallo(5038, 6007, 4);
    return {};
}

// Stage 3: the participants the type allows.
FalloPN6 Participantes(const DatosPN6 &d)
{
    const int desempleados = Entero(d.desempleados), empleados = Entero(d.empleados);
    const double ingresos = Numeros::Leer_Numero(d.ingresos);
    if (d.tipo == 1 || d.tipo == 2) {
        // soloEmpleados is looked at before mixtos; with neither set, at least one unemployed
        // participant is required.
        if (d.soloEmpleados) {
            if (empleados == 0)
                return Fallo(5300, 514, 4, Foco::Empleados);
        } else if (d.mixtos) {
            if (desempleados == 0)
                return Fallo(5301, 514, 4, Foco::Desempleados);
            if (empleados == 0)
                return Fallo(5300, 514, 4, Foco::Empleados);
        } else if (desempleados == 0) {
            return Fallo(5301, 514, 4, Foco::Desempleados);
        }
    } else if (d.tipo >= 7 && d.tipo <= 9) {
        // Below 20 unemployed no employed participant is admitted. From 20 on, up to 10 are, and
        // then the fee income must be above zero.
        if (desempleados < 20) {
            if (empleados > 0) {
                FalloPN6 f = Fallo(5209, 514, -1);
                f.cerrarEmpleados = true;
                return f;
            }
        } else if (empleados > 10) {
            FalloPN6 f = Fallo(5210, 514, -1);
            // The failure carries the highest figure allowed: 20 unemployed and 11 employed give
            // 5210 with 10 as the replacement.
            f.empleados = QStringLiteral("10");
            return f;
        } else if (empleados > 0 && Numeros::Centimos(ingresos) <= 0) {
            return Fallo(d.tipo == 7 ? 5205 : 5206, 514, -1);
        }
    } else if ((d.tipo == 17 || d.tipo == 18) && !d.desempleados.isEmpty() && !d.empleados.isEmpty()) {
        // Whole division drops the remainder: 14 employed ask for 2 unemployed, and the message
        // ends in " ( 2)". With either box empty the rule is not applied.
        const int minimo = empleados / 5;
        if (desempleados < minimo) {
            FalloPN6 f = Fallo(5211, 514, 4, Foco::Desempleados);
            f.sufijo = QStringLiteral(" ( %1)").arg(minimo);
            return f;
        }
    }
    return {};
}

// Stage 4: the requested subsidy and the enrolment fee.
FalloPN6 Importes(const DatosPN6 &d)
{
    // The amount is rounded to whole units first, so 0,40 counts as no subsidy.
    if (Entero(d.subvencion) == 0)
        return Fallo(5039, 6001, -1, Foco::Subvencion);
    if (!d.matriculaObligatoria || Numeros::Centimos(Numeros::Leer_Numero(d.ingresos)) > 0)
        return {};
    if (d.tipo == 7)
        return Fallo(5205, 6007, -1);
    if (d.tipo == 8 || d.tipo == 9)
        return Fallo(5206, 6007, -1);
    // For these two types the fee is demanded only when there are employed participants.
    if ((d.tipo == 17 || d.tipo == 18) && Entero(d.empleados) > 0)
        return Fallo(5207, 514, -1);
    if (d.tipo == 19 || d.tipo == 20)
        return Fallo(5208, 6007, -1);
    return {};
}

} // namespace

FalloPN6 Valida_PN6(const DatosPN6 &d)
{
    QList<int> horasACero;
    // Type 21 skips the modalities and the dates and goes straight to the participants and the
    // amounts.
    if (d.tipo != 21) {
        FalloPN6 f = Modalidades(d);
        if (f.mensaje)
            return f;
        // Saved before f is reused for the next stage, which would otherwise overwrite the list.
        horasACero = f.horasACero;
        f = Fechas_Y_Total(d);
        if (f.mensaje) {
            f.horasACero = horasACero;
            return f;
        }
    }
    for (auto etapa : {Participantes, Importes}) {
        FalloPN6 f = etapa(d);
        if (f.mensaje) {
            f.horasACero = horasACero;
            return f;
        }
    }
    FalloPN6 bien;
    bien.horasACero = horasACero;
    return bien;
}

int Valida_Gestion(double gestion, double consumos, double total)
{
    const qint64 g = Numeros::Centimos(gestion), c = Numeros::Centimos(consumos), t = Numeros::Centimos(total);
    // Multiplying by five tests the limit of 20 percent in whole cents, without fractions. On a
    // total of 1.000,00, 200,00 passes and 200,01 gives 5047, since 100005 exceeds 100000.
    if (g * 5 > t)
        return 5047;
    // The same limit holds for both costs together: 150,00 and 60,00 on 1.000,00 pass the first
    // test and give 5048 here.
    if ((g + c) * 5 > t)
        return 5048;
    return 0;
}

int Valida_Subvencion(double coste, double ingresos, double subvencion, double *propios)
{
    const qint64 diferencia = Numeros::Centimos(coste) - Numeros::Centimos(ingresos);
    const qint64 s = Numeros::Centimos(subvencion);
    // Written whether or not the check passes, and negative when the subsidy is too high: cost
    // 1.000,00, income 100,00 and subsidy 950,00 leave -50,00 and the answer is 5026.
    if (propios)
        *propios = double(diferencia - s) / 100.0;
    return diferencia < s ? 5026 : 0;
}

int Valida_Gestion(const T_clsKW &a)
{
    return Valida_Gestion(a.QXACCGES, a.QXACCCON, a.QXACCOSTE);
}

int Valida_Subvencion(const T_clsKW &a)
{
    return Valida_Subvencion(a.QXACCOSTE, a.QXACINGMATSUBV, a.QXACSUBV, nullptr);
}

int Valida_Costes(const T_clsKW &a)
{
    // The management limits come first; the subsidy is checked once they hold.
    if (const int gestion = Valida_Gestion(a))
        return gestion;
    return Valida_Subvencion(a);
}

bool Matricula_Obligatoria_Financiacion(const ModNav::Respuestas &r)
{
    // A single one of the three answers is enough to lift the obligation.
    return !(r.gbOp12S || r.gbOp13S || r.gbOp21S);
}

bool Matricula_Obligatoria_Pagina(const ModNav::Respuestas &r)
{
    // Both answers must be set, and giOP11 must be 1 or 3; its other values leave the fee optional
    // on this page.
    return r.gbOp22S && r.gbOp11S && (r.giOP11 == 1 || r.giOP11 == 3);
}

} // namespace ReglasAccion

} // namespace kw04
