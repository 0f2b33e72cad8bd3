/*
 * Scores the answers of both criteria screens and finds the first answer that lacks its details.
 * Both the scoring and the checks take a plain record of answers, and the checks also read the
 * detail texts from the T_clsVal record. The scoring adds up fixed points and never refuses
 * anything, so an incomplete screen still gets a number. The checks return at their first failure,
 * so their order decides what the user is told first. Numbers typed as text pass through Entero,
 * which makes the limits apply to the rounded value. Nothing here touches the database except
 * through the two callbacks of ConsultasA.
 */
#include "apps/training/criteria/ReglasCriterios.h"
#include "libs/common/Numeros.h"

#include <cmath>

namespace kw04::ReglasCriterios {

namespace {

// The first empty text of a list, by its position; -1 when every one holds something.
int Primero_Vacio(std::initializer_list<const QString *> textos)
{
    int i = 0;
    for (const QString *t : textos) {
        if (Vacio(*t))
            return i;
        ++i;
    }
    return -1;
}

// The first of the five required texts of a body that is empty (the second and third telephones
// are not required); -1 when none is.
int Primero_Vacio(const std::array<const QString *, 7> &textos)
{
    for (int i = 0; i < 5; ++i) {
        if (Vacio(*textos[i]))
            return i;
    }
    return -1;
}

FalloA Aviso(int prueba, int pagina, const QString &control, int texto = 5200)
{
    return {prueba, texto, pagina, control, 0, 0};
}

// The control name stays empty, which tells the caller to open the detail dialog instead of
// focusing a control.
FalloA Dialogo(int prueba, int pagina, int criterio, int foco)
{
    return {prueba, 5200, pagina, {}, criterio, foco};
}

} // namespace

bool Vacio(const QString &texto)
{
    return texto.isEmpty();
}

bool En_Blanco(const QString &texto)
{
    return texto.trimmed().isEmpty();
}

bool Es_Numero(const QString &texto)
{
    return Numeros::Es_Numerico(texto);
}

int Entero(const QString &texto)
{
    bool ok = false;
    const double v = Numeros::Leer_Numero(texto, &ok);
    // The bound keeps the value inside the range of int before the conversion below; a larger
    // number counts as 0, like a text that is no number.
    if (!ok || std::abs(v) > 2e9)
        return 0;
    return int(std::nearbyint(v)); // the default rounding takes a half to the even neighbour
}

// The bands are tested from the top down, so each needs only its lower limit: 17 fails 20 and 18
// and gets 3. Zero and negative numbers fall through to 0.
int Puntos_Participantes(int n)
{
    if (n >= 20)
        return 6;
    if (n >= 18)
        return 4;
    if (n >= 15)
        return 3;
    if (n >= 13)
        return 2;
    if (n >= 10)
        return 1;
    return 0;
}

int Puntos_Horas(int horas)
{
    if (horas >= 701)
        return 4;
    if (horas >= 601)
        return 3;
    if (horas >= 501)
        return 2;
    if (horas >= 400)
        return 1;
    return 0;
}

int Puntos_Igualdad(int horas)
{
    if (horas >= 4)
        return 4;
    if (horas >= 2)
        return 3;
    return 0;
}

// A list position outside its table, -1 included, adds nothing. The highest sum is
// 4+6+6+10+2+3+4+1+4+6+5+4+4 = 59.
double Valoracion_A(const RespuestasA &r, const T_clsValA &v)
{
    static constexpr int kActividades[] = {4, 2, 0};
    static constexpr int kEstudio[] = {6, 4, 2, 0};
    static constexpr int kPerfil[] = {8, 6, 10, 5, 5, 10};
    static constexpr double kDifusion[] = {2, 1, 1, 0.5, 0.5};
    double total = 0;
    if (r.actividades >= 0 && r.actividades < 3)
        total += kActividades[r.actividades];
    if (r.estudio >= 0 && r.estudio < 4)
        total += kEstudio[r.estudio];
    total += Puntos_Participantes(Entero(r.participantes));
    if (r.perfil >= 0 && r.perfil < 6)
        total += kPerfil[r.perfil];
    // Only the first position scores here; the others add nothing, as does no choice.
    if (r.ordenador == 0)
        total += 2;
    if (r.novedoso)
        total += 3;
    if (r.centros)
        total += 4;
    if (r.modelo)
        total += 1;
    total += Puntos_Horas(Entero(r.horas));
    for (bool b : r.otras)
        total += b ? 1 : 0;
    for (int i = 0; i < 5; ++i)
        total += r.difusion[i] ? kDifusion[i] : 0;
    if (r.euskera)
        total += 4;
    // The hours come from the detail record, not from the answers: ticked with 1 hour it adds 0,
    // with 3 hours it adds 3.
    if (r.igualdad)
        total += Puntos_Igualdad(v.QXVA11DUR);
    return total;
}

// The year 2000 itself is refused and 2001 passes; a text that is no number reads as 0 and is
// refused too.
bool Anio_Correcto(const QString &texto)
{
    return Entero(texto) > 2000;
}

// The hours are rounded first, so "0,5" becomes 0 and is refused while "0,6" becomes 1 and passes.
bool Horas_Correctas(const QString &texto)
{
    return Entero(texto) > 0;
}

std::optional<FalloA> Valida_Centros(bool centros, const ConsultasA &c)
{
    if (!centros)
        return std::nullopt;
    // A callback that is not set counts as the answer no. An empty optional is different: the read
    // failed, and the default FalloA with prueba 0 stops the checks.
    const std::optional<bool> hay = c.centros ? c.centros() : false;
    if (!hay)
        return FalloA{};
    if (!*hay)
        return Dialogo(11, 1, 61, 0);
    return std::nullopt;
}

std::optional<FalloA> Valida_A(const RespuestasA &r, const T_clsValA &v, int tipoAccion, const ConsultasA &c)
{
    // Page 1.
    if (r.actividades < 0)
        return Aviso(1, 0, QStringLiteral("Valora(0)"), 5086);
    // Only the first two positions need details. Once foco is set the later tests are skipped, so
    // it keeps the first box that lacks data; box 4 is required for position 1 alone.
    if (r.actividades == 0 || r.actividades == 1) {
        int foco = Primero_Vacio({&v.QXVA01DESPR, &v.QXVA01COL});
        if (foco < 0 && !Anio_Correcto(v.QXVA01AEJ))
            foco = 2;
        if (foco < 0 && Vacio(v.QXVA01EVA))
            foco = 3;
        if (foco < 0 && r.actividades == 1 && Vacio(v.QXVA01ENT))
            foco = 4;
        if (foco >= 0)
            return Dialogo(2, 0, 1, foco);
    }
    if (r.estudio < 0)
        return Aviso(3, 0, QStringLiteral("Valora(1)"), 5087);
    if (r.estudio == 0 || r.estudio == 1) {
        const int foco = Primero_Vacio({&v.QXVA02REF, &v.QXVA02RES});
        if (foco >= 0)
            return Dialogo(4, 0, 2, foco);
    }
    // The limit applies to the rounded number, so "0,5" is refused and "1,5" counts as 2.
    if (En_Blanco(r.participantes) || Entero(r.participantes) <= 0)
        return Aviso(5, 0, QStringLiteral("NUMPAR"));
    if (r.perfil < 0)
        return Aviso(6, 0, QStringLiteral("Valora(3)"), 5088);
    if ((r.perfil == 0 || r.perfil == 1) && Vacio(v.QXVA04CAR))
        return Dialogo(7, 0, 4, 0);
    if (r.ordenador < 0)
        return Aviso(8, 0, QStringLiteral("Valora(4)"), 5089);
    if (r.ordenador == 0) {
        if (Vacio(v.QXVA05TEM))
            return Dialogo(9, 0, 5, 0);
        if (v.QXVA05DUR <= 0)
            return Dialogo(9, 0, 5, 1);
    }
    if (r.novedoso && En_Blanco(r.explicacion))
        return Aviso(10, 0, QStringLiteral("Explica"));
    // Page 2.
    if (std::optional<FalloA> f = Valida_Centros(r.centros, c))
        return f;
    if (r.modelo && En_Blanco(v.QXVA06MCC))
        return Dialogo(12, 1, 62, 0);
    // Asked only once page 1 and the centres have passed, so an earlier failure costs no read.
    // Without practice the hours are not checked at all.
    const std::optional<bool> practicas = c.practicas ? c.practicas() : false;
    if (!practicas)
        return FalloA{};
    if (*practicas) {
        if (!Es_Numero(r.horas))
            return Aviso(13, 1, QStringLiteral("NUMHOR"));
        // Action types 7 to 9 need at least 360 hours after rounding, so "359,5" passes; for other
        // types any number will do.
        if (tipoAccion >= 7 && tipoAccion <= 9 && Entero(r.horas) < 360)
            return Aviso(14, 1, QStringLiteral("NUMHOR"), 5220);
    }
    // The tick's position gives both the sub-point and the dialog: i = 2 reads the texts of
    // sub-point 3 and opens dialog 73.
    for (int i = 0; i < 4; ++i) {
        if (!r.otras[i])
            continue;
        const int foco = Primero_Vacio(Textos_Entidad_A(v, i + 1));
        if (foco >= 0)
            return Dialogo(15, 1, 71 + i, foco);
    }
    if (r.otras[4] && Vacio(v.QXVA075RES))
        return Dialogo(16, 1, 75, 0);
    if (r.otras[5] && Vacio(v.QXVA07RES))
        return Dialogo(17, 1, 76, 0);
    // Page 3.
    const QString *difusion[] = {&v.QXVA08RES, &v.QXVA08RDI, &v.QXVA08RSE, &v.QXVA08REN, &v.QXVA08RVA};
    // The texts above stand in the order of the ticks, and that order also picks the dialog: i = 3
    // tests QXVA08REN and opens 84. Reordering one without the others would send the user to the
    // wrong dialog.
    for (int i = 0; i < 5; ++i) {
        if (r.difusion[i] && Vacio(*difusion[i]))
            return Dialogo(18, 2, 81 + i, 0);
    }
    if (r.euskera) {
        if (Vacio(v.QXVA10TEM))
            return Dialogo(19, 2, 9, 0);
        if (v.QXVA10DUR <= 0)
            return Dialogo(19, 2, 9, 1);
        if (Vacio(v.QXVA10MAT))
            return Dialogo(19, 2, 9, 2);
    }
    if (r.igualdad) {
        if (Vacio(v.QXVA11TEM))
            return Dialogo(20, 2, 10, 0);
        if (v.QXVA11DUR <= 0)
            return Dialogo(20, 2, 10, 1);
    }
    return std::nullopt;
}

// These are the same points as the profile table inside Valoracion_A; the two tables are separate,
// so a change to one does not reach the other.
int Puntos_Perfil_B(int perfil)
{
    static constexpr int kPerfil[] = {8, 6, 10, 5, 5, 10};
    return perfil >= 0 && perfil < 6 ? kPerfil[perfil] : 0;
}

// The highest sum is 4 + 15 + 15 + 10 + 6 = 50.
int Valoracion_B(const RespuestasB &r)
{
    int total = (r.experiencia ? 4 : 0) + (r.contenido ? 15 : 0) + (r.metodologia ? 15 : 0)
        + Puntos_Perfil_B(r.perfil);
    for (bool b : r.otras)
        total += b ? 1 : 0;
    return total;
}

// Unlike Valida_A it needs no database reads, so an empty result always means that every check
// passed.
std::optional<FalloB> Valida_B(const RespuestasB &r, const T_clsValB &v)
{
    if (r.experiencia && Vacio(v.QXVB01ACT))
        return FalloB{1, 0};
    if (r.contenido) {
        const int foco = Primero_Vacio({&v.QXVB02CON, &v.QXVB02INC, &v.QXVB02VCC, &v.QXVB02PRC});
        if (foco >= 0)
            return FalloB{21, foco};
    }
    if (r.metodologia) {
        const int foco = Primero_Vacio({&v.QXVB02MET, &v.QXVB02INM, &v.QXVB02VCM, &v.QXVB02PRM});
        if (foco >= 0)
            return FalloB{22, foco};
    }
    // Criterion 0 is no dialog: it sends the focus to the profile list. It is still a failure,
    // distinct from the empty result.
    if (r.perfil < 0)
        return FalloB{0, 0};
    if ((r.perfil == 0 || r.perfil == 1) && Vacio(v.QXVB03ENC))
        return FalloB{3, 0};
    // As in Valida_A, the position gives sub-point i + 1 and dialog 41 + i; ticks 4 and 5 have a
    // single text and are tested after the loop.
    for (int i = 0; i < 4; ++i) {
        if (!r.otras[i])
            continue;
        const int foco = Primero_Vacio(Textos_Entidad_B(v, i + 1));
        if (foco >= 0)
            return FalloB{41 + i, foco};
    }
    if (r.otras[4] && Vacio(v.QXVB04CRES))
        return FalloB{45, 0};
    if (r.otras[5] && Vacio(v.QXVB04RES))
        return FalloB{46, 0};
    return std::nullopt;
}

} // namespace kw04::ReglasCriterios
