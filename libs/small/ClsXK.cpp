/*
 * Stores a project with the columns that TotalesXK computes from its rows, and answers single
 * totals and next row numbers. A full save works on the member m_proyecto and hands results to the
 * caller's record only after the transaction is confirmed. The partial saves rewrite one group of
 * computed columns, chosen by `origen`. The total queries compute into a record that holds just
 * the key, and write nothing.
 */
#include "libs/small/ClsXK.h"
#include "libs/small/Proyectos.h"
#include "libs/small/TablasXK.h"
#include "libs/small/TotalesXK.h"

using TablasXK::Programa_XK;

namespace {

// A record naming the project by its key.
T_clsXK clave(const QString &nif, const QString &discrimi, qint32 nro)
{
    T_clsXK p;
    p.QXPRNIF = nif;
    p.QXPRDISCRIMI = discrimi;
    p.QXPRIDPRO = nro;
    return p;
}

// The project's columns of `origen` computed from its rows into `p`; false when they cannot be
// read (told).
bool calcula(const QString &base, T_clsXK &p, int origen)
{
    SesionDatos s(Programa_XK().producto);
    return s.abre(base) && TotalesXK::Calcula(s, p, origen);
}

// The stored project's columns of `origen` written as its rows give them; false when it is not
// stored.
bool grabaTotales(const QString &base, const T_clsXK &p, int origen)
{
    // Each step runs only when the one before it succeeded, with confirma last, so a row that is
    // no longer the project's own stops the chain before Actualiza writes. `guardado` is tested
    // apart from Actualiza's answer, which alone does not say that the project is stored.
    SesionDatos s(Programa_XK().producto);
    bool guardado = false;
    return s.abre(base) && s.empieza() && Proyectos::esSuFila(s, Programa_XK(), p)
        && TotalesXK::Actualiza(s, p.QXPRNIF, p.QXPRDISCRIMI, p.QXPRIDPRO, origen, &guardado) && guardado
        && s.confirma();
}

qint32 numeroDetalle(const QString &base, TablasXK::Detalle d, const char *columna, const QString &nif,
                     const QString &discrimi, qint32 nro)
{
    const qint32 n = Proyectos::siguienteDetalle(Programa_XK(), base, TablasXK::Tabla(d), QString::fromLatin1(columna),
                                                 nif, discrimi, nro);
    return n < 0 ? 0 : n;
}

} // namespace

ClsXK::ClsXK() : ClsProyecto(Programa_XK()) {}

bool ClsXK::fgb_Graba_Proyecto(const QString &psBase, Modo_Grabar Modo, T_clsXK &Proyecto, const Admite &admite)
{
    SesionDatos s(m_programa->producto);
    if (!s.abre(psBase) || !s.empieza())
        return false;
    // The work is done on a copy because a later step can still fail, and the caller's record must
    // then be unchanged.
    m_proyecto = Proyecto;
    // The computed columns from the rows of the number the project goes under, and the judgement.
    const auto calculados = [&] { return TotalesXK::Calcula(s, m_proyecto) && (!admite || admite(m_proyecto)); };
    // The sums come first because graba writes them in place of the values the caller brought. An
    // empty `admite` accepts every project.
    if (!calculados() || !Proyectos::graba(*m_programa, psBase, Modo, m_proyecto))
        return false;
    // Suppose number 3 was asked for and 4 was given: the row now holds the sums of 3's rows. They
    // are computed and judged again under 4, and the row is written a second time only if they
    // differ. A refusal here leaves before confirma.
    if (m_proyecto.QXPRIDPRO != Proyecto.QXPRIDPRO) {
        // Stored under the next number: the rows of that one are its own.
        const T_clsXK escrito = m_proyecto;
        if (!calculados()
            || (!TotalesXK::Iguales(escrito, m_proyecto)
                && !Proyectos::graba(*m_programa, psBase, Modo_Grabar::Modificar, m_proyecto)))
            return false;
    }
    if (!s.confirma())
        return false;
    // The caller's record changes only once the commit has succeeded, and just in its number,
    // identity and computed columns.
    Proyecto.QXPRIDPRO = m_proyecto.QXPRIDPRO;
    Proyecto.Identidad = m_proyecto.Identidad;
    Pon_Totales(m_proyecto, Proyecto);
    return true;
}

bool ClsXK::fgb_Recupera_Totales(const QString &psBase, T_clsXK &Proyecto, bool *leido)
{
    SesionDatos s(m_programa->producto);
    T_clsXK guardado = Proyecto;
    bool hallado = false;
    db::Error e;
    const bool ok = s.abre(psBase)
        && s.resultado(registro::lee(s.conexion(), m_programa->tabla, T_clsXK::Lista(),
                                     m_programa->proyecto(Proyecto.QXPRNIF, Proyecto.QXPRDISCRIMI, Proyecto.QXPRIDPRO),
                                     guardado, hallado, e, TotalesXK::Columnas()),
                       e);
    // Set before the early exit, so a false answer with `leido` true means the project is not
    // stored, and with `leido` false that the read failed.
    if (leido)
        *leido = ok;
    if (!ok || !hallado)
        return false;
    Pon_Totales(guardado, Proyecto);
    return true;
}

void ClsXK::Pon_Totales(const T_clsXK &de, T_clsXK &en)
{
    TotalesXK::Copia(de, en);
}

bool ClsXK::fgb_Graba_Proyecto_Costes(const QString &psBase, Modo_Grabar, const T_clsXK &Proyecto)
{
    return grabaTotales(psBase, Proyecto, TotalesXK::Costes);
}

bool ClsXK::fgb_Graba_Proyecto_Totales(const QString &psBase, Modo_Grabar, const T_clsXK &Proyecto)
{
    // Works on the course group only; the cost columns belong to fgb_Graba_Proyecto_Costes.
    return grabaTotales(psBase, Proyecto, TotalesXK::Cursos);
}

double ClsXK::fgl_Obten_Total(const QString &psBase, const QString &psNIF, const QString &psDISCRIMI,
                              qint32 plNRO, const QString &psTipo)
{
    T_clsXK p = clave(psNIF, psDISCRIMI, plNRO);
    // A failed computation also answers 0, so a 0 does not prove that the project has no courses.
    if (!calcula(psBase, p, TotalesXK::Cursos))
        return 0;
    return double(psTipo == QStringLiteral("QXPRTCA2") ? p.QXPRTCA2 : p.QXPRTOCU);
}

double ClsXK::fgd_Obten_Coste(const QString &psBase, const QString &psNIF, const QString &psDISCRIMI,
                              qint32 plNRO, const QString &psTipo)
{
    T_clsXK p = clave(psNIF, psDISCRIMI, plNRO);
    if (!calcula(psBase, p, TotalesXK::Costes))
        return 0;
    // Any type but the two tested, an empty one included, gives QXPRTOAI.
    return psTipo == QStringLiteral("AD") ? p.QXPRTOAD : psTipo == QStringLiteral("IN") ? p.QXPRTOIN : p.QXPRTOAI;
}

qint32 ClsXK::fgl_Obten_Numero_AI(const QString &psBase, const QString &psNIF, const QString &psDISCRIMI,
                                  qint32 plNRO)
{
    return numeroDetalle(psBase, TablasXK::AI, "QXPRIDAI", psNIF, psDISCRIMI, plNRO);
}

qint32 ClsXK::fgl_Obten_Numero_SC(const QString &psBase, const QString &psNIF, const QString &psDISCRIMI,
                                  qint32 plNRO)
{
    return numeroDetalle(psBase, TablasXK::SC, "QXPRIDSC", psNIF, psDISCRIMI, plNRO);
}

qint32 ClsXK::fgl_Obten_Numero_EP(const QString &psBase, const QString &psNIF, const QString &psDISCRIMI,
                                  qint32 plNRO)
{
    return numeroDetalle(psBase, TablasXK::EP, "QXPRIDEP", psNIF, psDISCRIMI, plNRO);
}
