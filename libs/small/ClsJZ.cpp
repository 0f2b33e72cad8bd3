#include "libs/small/ClsJZ.h"
#include "libs/common/Numeros.h"
#include "libs/small/Proyectos.h"

namespace {

const QString kSubtipo = QStringLiteral("70");

const TablaDetalle &items()
{
    static const TablaDetalle t{QStringLiteral("DBQX70HS"), QStringLiteral("QXPRNIF"), QStringLiteral("QXPRDISCRIMI"),
                                QStringLiteral("QXPRIDPRO")};
    return t;
}

const TablaDetalle &otrasAyudas()
{
    static const TablaDetalle t{QStringLiteral("DBQX70OA"), QStringLiteral("QXOANIF"), QStringLiteral("QXOADISCRIMI"),
                                QStringLiteral("QXOAIDPRO")};
    return t;
}

const Programa &jz()
{
    static const Programa p{QStringLiteral("JZ04LIB"), QStringLiteral("DBQX70PR"), {items(), otrasAyudas()}};
    return p;
}

// Items of a project of a subtype.
Filas::Condicion itemsDe(const QString &nif, const QString &discrimi, const QString &subtipo, qint32 nro)
{
    return {{QStringLiteral("QXPRNIF"), QStringLiteral("QXPRDISCRIMI"), QStringLiteral("QXPRSUBTIPO"),
             QStringLiteral("QXPRIDPRO")},
            {nif, discrimi, subtipo, nro}};
}

// The project's item amounts in cents: 2004, 2005 and the items' totals.
struct Sumas {
    qint64 anio2004 = 0, anio2005 = 0, total = 0;
};

bool leeSumas(SesionDatos &s, const Filas::Condicion &donde, Sumas &sumas)
{
    db::Recordset rs;
    if (!Filas::selecciona(s, rs, QStringLiteral("QXPRIMP2004, QXPRIMP2005, QXPRIMPTOTAL"), items().tabla, donde))
        return false;
    sumas = {};
    for (; !rs.eof(); rs.moveNext()) {
        sumas.anio2004 += Numeros::Centimos(rs.field(QStringLiteral("QXPRIMP2004")).toDouble());
        sumas.anio2005 += Numeros::Centimos(rs.field(QStringLiteral("QXPRIMP2005")).toDouble());
        sumas.total += Numeros::Centimos(rs.field(QStringLiteral("QXPRIMPTOTAL")).toDouble());
    }
    return true;
}

// An item's key.
Filas::Condicion claveHS(const QString &nif, const QString &discrimi, qint32 nro, const QString &hs)
{
    Filas::Condicion donde = Programa::detalle(items(), nif, discrimi, nro);
    donde.names << QStringLiteral("QXPRIDHS");
    donde.values << hs;
    return donde;
}

// The row of `tabla` with key `donde`, or an empty record; `estado` tells which, or the failure.
template <class R> R lee(const QString &base, const QString &tabla, const Filas::Condicion &donde, Cod_Retorno *estado)
{
    SesionDatos s(jz().producto);
    R fila;
    bool hallada = false;
    bool leida = s.abre(base);
    if (leida) {
        db::Error e;
        leida = s.resultado(registro::lee(s.conexion(), tabla, R::Lista(), donde, fila, hallada, e), e);
    }
    if (!leida || !hallada)
        fila = R();
    if (estado)
        *estado = !leida ? Cod_Retorno::Error : hallada ? Cod_Retorno::Existe : Cod_Retorno::NoExiste;
    return fila;
}

Sumas sumasDe(const QString &base, const T_clsJZ &p, bool *leido)
{
    SesionDatos s(jz().producto);
    Sumas sumas;
    const bool bien =
        s.abre(base) && leeSumas(s, itemsDe(p.QXPRNIF, p.QXPRDISCRIMI, p.QXPRSUBTIPO, p.QXPRIDPRO), sumas);
    if (leido)
        *leido = bien;
    return bien ? sumas : Sumas{};
}

ClsJZ::Veredicto &veredicto()
{
    static ClsJZ::Veredicto v;
    return v;
}

// The project's columns that follow from its items.
const QStringList &derivadas()
{
    static const QStringList c{QStringLiteral("QXPRIMPHS"), QStringLiteral("QXPRVALIDADO")};
    return c;
}

// How a store treats the project's validated flag: judged anew from the rows (a change of its
// items), or kept only while the rows still bear it out (the project stored as given).
enum class Validado { Juzgar, Confirmar };

// The project row `fila`, as it stands stored inside the session's transaction, brought in line
// with its stored items: QXPRIMPHS their total, QXPRVALIDADO as `como` says. Written only where it
// differs. False when the items or the verdict cannot be read, or the row cannot be written.
bool alinea(SesionDatos &s, const QString &base, T_clsJZ &fila, Validado como)
{
    Sumas sumas;
    if (!leeSumas(s, itemsDe(fila.QXPRNIF, fila.QXPRDISCRIMI, fila.QXPRSUBTIPO, fila.QXPRIDPRO), sumas))
        return false;
    const T_clsJZ antes = fila;
    fila.QXPRIMPHS = double(sumas.total) / 100.0;
    if (veredicto() && (como == Validado::Juzgar || fila.QXPRVALIDADO)) {
        const std::optional<bool> completo = veredicto()(base, fila);
        if (!completo)
            return false;
        fila.QXPRVALIDADO = *completo;
    }
    if (fila.QXPRIMPHS == antes.QXPRIMPHS && fila.QXPRVALIDADO == antes.QXPRVALIDADO)
        return true;
    return Filas::cambia(s, jz().tabla, derivadas(), CamposSql::valores(fila, derivadas()),
                         jz().proyecto(fila.QXPRNIF, fila.QXPRDISCRIMI, fila.QXPRIDPRO));
}

// After a change of a project's items inside the session's transaction: its stored row, when
// `hallada` says there is one, brought in line and its two columns copied into `guardado` (when
// given). False when it cannot be read or written.
bool alineaGuardado(SesionDatos &s, const QString &base, const QString &nif, const QString &discrimi, qint32 nro,
                    T_clsJZ *guardado, bool &hallada)
{
    T_clsJZ fila;
    db::Error e;
    if (!s.resultado(registro::lee(s.conexion(), jz().tabla, T_clsJZ::Lista(), jz().proyecto(nif, discrimi, nro), fila,
                                   hallada, e),
                     e))
        return false;
    if (!hallada)
        return true; // no project row to keep in line
    if (!alinea(s, base, fila, Validado::Juzgar))
        return false;
    if (guardado) {
        guardado->QXPRIMPHS = fila.QXPRIMPHS;
        guardado->QXPRVALIDADO = fila.QXPRVALIDADO;
    }
    return true;
}

// A project record given to a row's store (to receive what its rows give) must still be the
// project's row: not one another program deleted, or stored again under its number, since.
bool suyo(SesionDatos &s, const T_clsJZ *guardado)
{
    return !guardado || Proyectos::esSuFila(s, jz(), *guardado);
}

// An item changed or deleted must still be the row read with `identidad`: not one another program
// deleted, or stored again under its class, since; told when not.
bool elLeido(SesionDatos &s, const Filas::Condicion &item, const db::Identity &identidad)
{
    return Proyectos::esLaFila(s, items().tabla, item, identidad);
}

} // namespace

void ClsJZ::Instalar_Veredicto(Veredicto v)
{
    veredicto() = std::move(v);
}

std::optional<qint32> ClsJZ::Obten_Numero_OA(const QString &psBase, const QString &psNif,
                                             const QString &psDISCRIMI, qint32 psIDPRO)
{
    const qint32 n = Proyectos::siguienteDetalle(jz(), psBase, otrasAyudas(), QStringLiteral("QXOAIDOAY"), psNif,
                                                 psDISCRIMI, psIDPRO);
    return n < 0 ? std::nullopt : std::optional<qint32>(n);
}

void ClsJZ::pm_Obten_Numero_Proyecto(const QString &psBase, const QString &psNif, const QString &psDISCRIMI)
{
    const qint32 nro = Proyectos::siguiente(jz(), psBase, psNif, psDISCRIMI);
    if (nro > 0)
        m_proyecto.QXPRIDPRO = nro;
}

T_clsJZ ClsJZ::Inicializa_Proyecto(const QString &psNif, const QString &psDISCRIMI, const QString &,
                                   const QString &psBaseJZ)
{
    pm_Obten_Numero_Proyecto(psBaseJZ, psNif, psDISCRIMI);
    m_proyecto = Proyectos::nuevo<T_clsJZ>(psNif, psDISCRIMI, QStringLiteral("4"), QStringLiteral("12"), kSubtipo,
                                           QStringLiteral("2004"), m_proyecto.QXPRIDPRO);
    return m_proyecto;
}

T_clsHS ClsJZ::Inicializa_HS(const QString &psNif, const QString &psDISCRIMI, qint32 psIDPRO, const QString &,
                             const QString &)
{
    T_clsHS hs;
    hs.QXPRNIF = psNif;
    hs.QXPRDISCRIMI = psDISCRIMI;
    hs.QXPRSUBTIPO = m_hs.QXPRSUBTIPO;
    hs.QXPRIDPRO = psIDPRO;
    m_hs = hs;
    return m_hs;
}

bool ClsJZ::Graba_Proyecto(const QString &psBase, Modo_Grabar Modo, T_clsJZ &PROYECTO)
{
    m_proyecto = PROYECTO;
    // The row and the columns that follow from its items, under the same lock.
    SesionDatos s(jz().producto);
    if (!s.abre(psBase) || !s.empieza() || !Proyectos::graba(jz(), psBase, Modo, m_proyecto)
        || !alinea(s, psBase, m_proyecto, Validado::Confirmar) || !s.confirma())
        return false;
    PROYECTO.QXPRIDPRO = m_proyecto.QXPRIDPRO;
    PROYECTO.Identidad = m_proyecto.Identidad;
    PROYECTO.QXPRIMPHS = m_proyecto.QXPRIMPHS;
    PROYECTO.QXPRVALIDADO = m_proyecto.QXPRVALIDADO;
    return true;
}

bool ClsJZ::Graba_HS(const QString &psBase, Modo_Grabar Modo, const T_clsHS &HS, T_clsJZ *Guardado)
{
    m_hs = HS;
    if (m_hs.QXPRSUBTIPO.isEmpty())
        m_hs.QXPRSUBTIPO = kSubtipo;
    static const QStringList clave{QStringLiteral("QXPRNIF"), QStringLiteral("QXPRDISCRIMI"),
                                   QStringLiteral("QXPRIDPRO"), QStringLiteral("QXPRIDHS")};
    SesionDatos s(jz().producto);
    bool hallado = false;
    return s.abre(psBase) && s.empieza() && suyo(s, Guardado)
        && (Modo == Modo_Grabar::Nuevo
            || elLeido(s, claveHS(m_hs.QXPRNIF, m_hs.QXPRDISCRIMI, m_hs.QXPRIDPRO, m_hs.QXPRIDHS), m_hs.Identidad))
        && Filas::graba(s, items().tabla, T_clsHS::Campos(), CamposSql::valores(m_hs), clave, Modo)
        && alineaGuardado(s, psBase, m_hs.QXPRNIF, m_hs.QXPRDISCRIMI, m_hs.QXPRIDPRO, Guardado, hallado)
        && s.confirma();
}

T_clsJZ ClsJZ::Recupera_Proyecto(const QString &psBase, const QString &psNif, const QString &psDISCRIMI,
                                 qint32 psNRO, Cod_Retorno *estado)
{
    m_proyecto = lee<T_clsJZ>(psBase, jz().tabla, jz().proyecto(psNif, psDISCRIMI, psNRO), estado);
    return m_proyecto;
}

Totales ClsJZ::Calcular_Totales_HS(const QString &psBase, const T_clsJZ &PROYECTO, bool *leido)
{
    m_proyecto = PROYECTO;
    const Sumas sumas = sumasDe(psBase, m_proyecto, leido);
    return {double(sumas.anio2004) / 100.0, double(sumas.anio2005) / 100.0};
}

T_clsHS ClsJZ::Recupera_HS(const QString &psBase, const QString &psNif, const QString &psDISCRIMI, qint32 psNRO,
                           const QString &psHS, Cod_Retorno *estado)
{
    m_hs = lee<T_clsHS>(psBase, items().tabla, claveHS(psNif, psDISCRIMI, psNRO, psHS), estado);
    return m_hs;
}

double ClsJZ::Calcular_ImporteHS_Proyecto(const QString &psBase, const T_clsJZ &PROYECTO, bool *leido)
{
    m_proyecto = PROYECTO;
    return double(sumasDe(psBase, m_proyecto, leido).total) / 100.0;
}

bool ClsJZ::Actualiza_ImporteHS_Proyecto(const QString &psBase, T_clsJZ &PROYECTO)
{
    m_proyecto = PROYECTO;
    SesionDatos s(jz().producto);
    bool hallado = false;
    return s.abre(psBase) && s.empieza() && suyo(s, &PROYECTO)
        && alineaGuardado(s, psBase, PROYECTO.QXPRNIF, PROYECTO.QXPRDISCRIMI, PROYECTO.QXPRIDPRO, &PROYECTO, hallado)
        && hallado && s.confirma();
}

bool ClsJZ::Borrar_HS(const QString &psBase, const QString &NIF, const QString &DISCRIMI, const QString &SUBTIPO,
                      qint32 PROYECTO, const QString &HS, const db::Identity &Identidad, T_clsJZ *Guardado)
{
    Filas::Condicion item = itemsDe(NIF, DISCRIMI, SUBTIPO, PROYECTO);
    item.names << QStringLiteral("QXPRIDHS");
    item.values << HS;
    SesionDatos s(jz().producto);
    bool hallado = false;
    return s.abre(psBase) && s.empieza() && suyo(s, Guardado)
        && elLeido(s, claveHS(NIF, DISCRIMI, PROYECTO, HS), Identidad) && Filas::borra(s, items().tabla, item)
        && alineaGuardado(s, psBase, NIF, DISCRIMI, PROYECTO, Guardado, hallado) && s.confirma();
}

bool ClsJZ::Borrar_Proyecto(const QString &psBase, const QString &psNif, const QString &psDISCRIMI, qint32 psNRO,
                            const db::Identity &Identidad)
{
    return Proyectos::borra(jz(), psBase, psNif, psDISCRIMI, psNRO, Identidad);
}

db::Parent ClsJZ::Padre_Proyecto(const QString &psNif, const QString &psDISCRIMI, qint32 psNRO)
{
    return jz().padre(psNif, psDISCRIMI, psNRO);
}

db::Parent ClsJZ::Padre_Proyecto(const T_clsJZ &PROYECTO)
{
    return jz().padre(PROYECTO);
}

db::Parent ClsJZ::Padre_HS(const QString &psNif, const QString &psDISCRIMI, qint32 psNRO, const QString &psHS,
                           const db::Identity &Identidad)
{
    return {items().tabla, claveHS(psNif, psDISCRIMI, psNRO, psHS), Identidad};
}
