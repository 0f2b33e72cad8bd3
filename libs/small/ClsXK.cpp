#include "libs/small/ClsXK.h"
#include "libs/common/Numeros.h"
#include "libs/small/Proyectos.h"
#include "platform/base/Textos.h"

namespace {

const TablaDetalle &detalle(int i)
{
    static const auto t = [](const char *tabla) {
        return TablaDetalle{QString::fromLatin1(tabla), QStringLiteral("QXPRNIF"), QStringLiteral("QXPRDISCRIMI"),
                            QStringLiteral("QXPRIDPRO")};
    };
    static const QVector<TablaDetalle> tablas{t("DBQXXKF1"), t("DBQXXKF2"), t("DBQXXKAI"), t("DBQXXKSC"),
                                              t("DBQXXKEP")};
    return tablas.at(i);
}
enum Detalle { F1, F2, AI, SC, EP };

const Programa &xk()
{
    static const Programa p{QStringLiteral("XK04LIB"), QStringLiteral("DBQXXKPR"),
                            {detalle(F1), detalle(F2), detalle(AI), detalle(SC), detalle(EP)}};
    return p;
}

// The project's cost items in cents: acquisition ("A"), installation ("I") and all of them.
struct Costes {
    qint64 ad = 0, in = 0, ai = 0;
    bool operator==(const Costes &) const = default;
};

bool leeCostes(SesionDatos &s, const Filas::Condicion &proyecto, Costes &c)
{
    db::Recordset rs;
    if (!Filas::selecciona(s, rs, QStringLiteral("QXPRADIN, QXPRIMPO"), detalle(AI).tabla, proyecto))
        return false;
    c = {};
    for (; !rs.eof(); rs.moveNext()) {
        const qint64 centimos = Numeros::Centimos(rs.field(QStringLiteral("QXPRIMPO")).toDouble());
        const QString tipo = rs.field(QStringLiteral("QXPRADIN")).toString();
        if (tipo.compare(QStringLiteral("A"), Qt::CaseInsensitive) == 0)
            c.ad += centimos;
        else if (tipo.compare(QStringLiteral("I"), Qt::CaseInsensitive) == 0)
            c.in += centimos;
        c.ai += centimos;
    }
    return true;
}

// Courses of the project's management-costs families: all of them and those of annex 2.
struct Cursos {
    qint64 todos = 0, anexo2 = 0;
    bool operator==(const Cursos &) const = default;
};

bool leeCursos(SesionDatos &s, const Filas::Condicion &proyecto, Cursos &c)
{
    db::Recordset rs;
    if (!Filas::selecciona(s, rs, QStringLiteral("QXPRNCUR, QXPRANX2"), detalle(F2).tabla, proyecto))
        return false;
    c = {};
    for (; !rs.eof(); rs.moveNext()) {
        const qint64 n = rs.field(QStringLiteral("QXPRNCUR")).toLongLong();
        c.todos += n;
        if (rs.field(QStringLiteral("QXPRANX2")).toLongLong() != 0)
            c.anexo2 += n;
    }
    return true;
}

// Writes the named total columns of a stored project; when `cambian` finds the stored totals
// differ from the record's, QXPRVALIDADO is cleared by the same statement.
template <class Cambian>
bool grabaTotales(const QString &base, const T_clsXK &r, const QStringList &columnas, Cambian cambian)
{
    SesionDatos s(xk().producto);
    T_clsXK guardado;
    if (!s.abre(base) || !Proyectos::lee(xk(), s, r.QXPRNIF, r.QXPRDISCRIMI, r.QXPRIDPRO, guardado))
        return false;
    QStringList nombres = columnas;
    QVariantList valores = CamposSql::valores(r, columnas);
    if (cambian(guardado, r)) {
        nombres << QStringLiteral("QXPRVALIDADO");
        valores << 0;
    }
    return Filas::cambia(s, xk().tabla, nombres, valores, xk().proyecto(r.QXPRNIF, r.QXPRDISCRIMI, r.QXPRIDPRO));
}

qint32 numeroDetalle(const QString &base, Detalle d, const char *columna, const QString &nif,
                     const QString &discrimi, qint32 nro)
{
    const qint32 n = Proyectos::siguienteDetalle(xk(), base, detalle(d), QString::fromLatin1(columna), nif,
                                                 discrimi, nro);
    return n < 0 ? 0 : n;
}

} // namespace

ClsXK::ClsXK() : ClsProyecto(xk()) {}

bool ClsXK::fgb_Graba_Proyecto_Costes(const QString &psBase, Modo_Grabar, const T_clsXK &Proyecto)
{
    m_proyecto = Proyecto;
    return grabaTotales(psBase, m_proyecto,
                        {QStringLiteral("QXPRTOAD"), QStringLiteral("QXPRTOIN"), QStringLiteral("QXPRTOAI")},
                        [](const T_clsXK &a, const T_clsXK &b) {
                            return Numeros::Centimos(a.QXPRTOAD) != Numeros::Centimos(b.QXPRTOAD)
                                || Numeros::Centimos(a.QXPRTOIN) != Numeros::Centimos(b.QXPRTOIN)
                                || Numeros::Centimos(a.QXPRTOAI) != Numeros::Centimos(b.QXPRTOAI);
                        });
}

bool ClsXK::fgb_Graba_Proyecto_Totales(const QString &psBase, Modo_Grabar, const T_clsXK &Proyecto)
{
    m_proyecto = Proyecto;
    return grabaTotales(psBase, m_proyecto,
                        {QStringLiteral("QXPRTOCU"), QStringLiteral("QXPRTCA2"), QStringLiteral("QXPRPORC")},
                        [](const T_clsXK &a, const T_clsXK &b) {
                            return a.QXPRTOCU != b.QXPRTOCU || a.QXPRTCA2 != b.QXPRTCA2;
                        });
}

bool ClsXK::pg_Borrar_Familia(const QString &psBase, const QString &psNIF, const QString &psDISCRIMI,
                              qint32 plNRO, const QString &psIDFA, const QString &psTipo)
{
    const bool equipos = psTipo == QStringLiteral("E");
    SesionDatos s(xk().producto);
    if (!equipos && psTipo != QStringLiteral("G")) {
        constexpr int kTipoDesconocido = 156; // among the texts of the platform parts
        s.avisa(Textos::Texto_Comun(kTipoDesconocido, Textos::Letra_Idioma()).arg(psTipo, psIDFA));
        return false;
    }
    if (!s.abre(psBase))
        return false;
    const TablaDetalle &t = detalle(equipos ? F1 : F2);
    Filas::Condicion familia = Programa::detalle(t, psNIF, psDISCRIMI, plNRO);
    familia.names << QStringLiteral("QXPRIDFA");
    familia.values << psIDFA;
    if (equipos)
        return Filas::borra(s, t.tabla, familia);
    const Filas::Condicion proyecto = xk().proyecto(psNIF, psDISCRIMI, plNRO);
    return Proyectos::cambiaDetalle<Cursos>(
        xk(), s, proyecto, [&](Cursos &c) { return leeCursos(s, proyecto, c); },
        [&] { return Filas::borra(s, t.tabla, familia); });
}

double ClsXK::fgl_Obten_Total(const QString &psBase, const QString &psNIF, const QString &psDISCRIMI,
                              qint32 plNRO, const QString &psTipo)
{
    SesionDatos s(xk().producto);
    Cursos c;
    if (!s.abre(psBase) || !leeCursos(s, xk().proyecto(psNIF, psDISCRIMI, plNRO), c))
        return 0;
    return double(psTipo == QStringLiteral("QXPRTCA2") ? c.anexo2 : c.todos);
}

qint32 ClsXK::fgl_Obten_Numero_AI(const QString &psBase, const QString &psNIF, const QString &psDISCRIMI,
                                  qint32 plNRO)
{
    return numeroDetalle(psBase, AI, "QXPRIDAI", psNIF, psDISCRIMI, plNRO);
}

qint32 ClsXK::fgl_Obten_Numero_SC(const QString &psBase, const QString &psNIF, const QString &psDISCRIMI,
                                  qint32 plNRO)
{
    return numeroDetalle(psBase, SC, "QXPRIDSC", psNIF, psDISCRIMI, plNRO);
}

qint32 ClsXK::fgl_Obten_Numero_EP(const QString &psBase, const QString &psNIF, const QString &psDISCRIMI,
                                  qint32 plNRO)
{
    return numeroDetalle(psBase, EP, "QXPRIDEP", psNIF, psDISCRIMI, plNRO);
}

namespace {

Filas::Condicion coste(const QString &nif, const QString &discrimi, qint32 nro, qint32 idai)
{
    Filas::Condicion c = Programa::detalle(detalle(AI), nif, discrimi, nro);
    c.names << QStringLiteral("QXPRIDAI");
    c.values << idai;
    return c;
}

// Runs a change of the project's cost items, clearing QXPRVALIDADO when the cost totals change.
template <class Cambio>
bool cambiaCostes(const QString &base, const QString &nif, const QString &discrimi, qint32 nro, Cambio cambio)
{
    SesionDatos s(xk().producto);
    if (!s.abre(base))
        return false;
    const Filas::Condicion proyecto = xk().proyecto(nif, discrimi, nro);
    return Proyectos::cambiaDetalle<Costes>(
        xk(), s, proyecto, [&](Costes &c) { return leeCostes(s, proyecto, c); }, [&] { return cambio(s); });
}

} // namespace

bool ClsXK::pg_Borrar_Coste(const QString &psBase, const QString &psNIF, const QString &psDISCRIMI, qint32 plNRO,
                            qint32 plIDAI)
{
    return cambiaCostes(psBase, psNIF, psDISCRIMI, plNRO, [&](SesionDatos &s) {
        return Filas::borra(s, detalle(AI).tabla, coste(psNIF, psDISCRIMI, plNRO, plIDAI));
    });
}

bool ClsXK::pg_Insertar_Coste(const QString &psBase, const QString &psNIF, const QString &psDISCRIMI,
                              qint32 plNRO, qint32 plIDAI)
{
    SesionDatos s(xk().producto);
    const Filas::Condicion clave = coste(psNIF, psDISCRIMI, plNRO, plIDAI);
    return s.abre(psBase)
        && Filas::graba(s, detalle(AI).tabla, clave.names, clave.values, clave.names, Modo_Grabar::Nuevo);
}

bool ClsXK::pg_Modificar_Coste(const QString &psBase, const QString &psNIF, const QString &psDISCRIMI,
                               const QString &psSERVICIO, const QString &psTipo, const QString &psSUBTIPO,
                               const QString &psANIO, qint32 plNUMEXP, qint32 plNRO, qint32 plIDAI,
                               const QString &psADIN, const QString &psDECS, double pdIMPO)
{
    static const QStringList columnas{QStringLiteral("QXPRSERV"),   QStringLiteral("QXPRTIPO"),
                                      QStringLiteral("QXPRSUBTIPO"), QStringLiteral("QXPRANIO"),
                                      QStringLiteral("QXPRNUMEXP"), QStringLiteral("QXPRADIN"),
                                      QStringLiteral("QXPRDESC"),   QStringLiteral("QXPRIMPO")};
    const auto texto = [](const QString &t) { return registro::aBase(registro::Clase::Texto, t); };
    const QVariantList valores{texto(psSERVICIO), texto(psTipo), texto(psSUBTIPO), texto(psANIO),
                               plNUMEXP,          texto(psADIN), texto(psDECS),    pdIMPO};
    return cambiaCostes(psBase, psNIF, psDISCRIMI, plNRO, [&](SesionDatos &s) {
        return Filas::cambia(s, detalle(AI).tabla, columnas, valores, coste(psNIF, psDISCRIMI, plNRO, plIDAI));
    });
}

double ClsXK::fgd_Obten_Coste(const QString &psBase, const QString &psNIF, const QString &psDISCRIMI,
                              qint32 plNRO, const QString &psTipo)
{
    SesionDatos s(xk().producto);
    Costes c;
    if (!s.abre(psBase) || !leeCostes(s, xk().proyecto(psNIF, psDISCRIMI, plNRO), c))
        return 0;
    const qint64 centimos = psTipo == QStringLiteral("AD") ? c.ad : psTipo == QStringLiteral("IN") ? c.in : c.ai;
    return double(centimos) / 100.0;
}
