// The detail rows of a vocational-equipment project: cost items, families, other subsidies and
// companies, each change one transaction with the project's columns its rows give.
#include "libs/small/ClsXK.h"
#include "libs/small/TablasXK.h"
#include "libs/small/Proyectos.h"
#include "libs/small/TotalesXK.h"
#include "platform/base/Textos.h"

#include <optional>

using namespace TablasXK;

namespace {

// Runs `cambio` on the project's rows, then the rule of the project's columns those rows give
// (`origen`; 0 when they give none), in one transaction.
template <class Cambio>
bool cambiaFilas(const QString &base, const QString &nif, const QString &discrimi, qint32 nro, int origen,
                 Cambio cambio)
{
    SesionDatos s(Programa_XK().producto);
    return s.abre(base) && s.empieza() && cambio(s)
        && (origen == 0 || TotalesXK::Actualiza(s, nif, discrimi, nro, origen)) && s.confirma();
}

// The same for the project `p`, whose row must still be the project's own.
template <class Cambio> bool cambiaFilas(const QString &base, const T_clsXK &p, int origen, Cambio cambio)
{
    return cambiaFilas(base, p.QXPRNIF, p.QXPRDISCRIMI, p.QXPRIDPRO, origen,
                       [&](SesionDatos &s) { return Proyectos::esSuFila(s, Programa_XK(), p) && cambio(s); });
}

// The project's row of a detail table whose `columna` (its number or code) holds `valor`.
Filas::Condicion fila(Detalle d, const QString &nif, const QString &discrimi, qint32 nro, const QString &columna,
                      const QVariant &valor)
{
    Filas::Condicion c = Programa::detalle(Tabla(d), nif, discrimi, nro);
    c.names << columna;
    c.values << valor;
    return c;
}

// The row `donde` names must have been written or deleted (`que`): none is told as a row another
// program deleted.
bool una(SesionDatos &s, int filas, db::RowChange que)
{
    return filas == 1 || s.resultado(false, db::rowGone(que));
}

// Writes a detail row of the project `p`: the project's key and codes, then its own `columnas`;
// added when `nueva` (its key the project's and `clave`), else the row `donde` changed while it is
// the row read with `identidad`.
bool grabaFila(SesionDatos &s, Detalle d, const T_clsXK &p, const QStringList &columnas, const QVariantList &valores,
               bool nueva, const QString &clave, const Filas::Condicion &donde, const db::Identity &identidad)
{
    static const QStringList proyecto{QStringLiteral("QXPRNIF"),     QStringLiteral("QXPRDISCRIMI"),
                                      QStringLiteral("QXPRSERV"),    QStringLiteral("QXPRTIPO"),
                                      QStringLiteral("QXPRSUBTIPO"), QStringLiteral("QXPRANIO"),
                                      QStringLiteral("QXPRNUMEXP"),  QStringLiteral("QXPRIDPRO")};
    const QStringList todas = proyecto + columnas;
    const QVariantList todos = QVariantList{p.QXPRNIF, p.QXPRDISCRIMI, p.QXPRSERV,   p.QXPRTIPO,
                                            p.QXPRSUBTIPO, p.QXPRANIO, p.QXPRNUMEXP, p.QXPRIDPRO}
        + valores;
    const QString &tabla = Tabla(d).tabla;
    if (nueva)
        return Filas::graba(s, tabla, todas, todos, Programa::Clave() + QStringList{clave}, Modo_Grabar::Nuevo);
    if (!Proyectos::esLaFila(s, tabla, donde, identidad))
        return false;
    db::Error e;
    int filas = 0;
    return s.resultado(db::writeRow(s.conexion(), tabla, {todas, todos}, donde, db::WriteMode::Update, &filas, &e), e)
        && una(s, filas, db::RowChange::Store);
}

// Deletes the one row `donde` names, while it is the row read with `identidad`.
bool borraFila(SesionDatos &s, Detalle d, const Filas::Condicion &donde, const db::Identity &identidad)
{
    db::Error e;
    int filas = 0;
    return Proyectos::esLaFila(s, Tabla(d).tabla, donde, identidad)
        && s.resultado(db::deleteRows(s.conexion(), Tabla(d).tabla, donde, &filas, &e), e)
        && una(s, filas, db::RowChange::Delete);
}

QVariant textoONulo(const QString &t)
{
    return t.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(t);
}

} // namespace

bool ClsXK::pg_Insertar_Coste(const QString &psBase, const QString &psNIF, const QString &psDISCRIMI,
                              qint32 plNRO, qint32 plIDAI)
{
    // An item holding its key only counts nothing: no total changes.
    return cambiaFilas(psBase, psNIF, psDISCRIMI, plNRO, 0, [&](SesionDatos &s) {
        const Filas::Condicion c = fila(AI, psNIF, psDISCRIMI, plNRO, QStringLiteral("QXPRIDAI"), plIDAI);
        return Filas::graba(s, Tabla(AI).tabla, c.names, c.values, c.names, Modo_Grabar::Nuevo);
    });
}

bool ClsXK::pg_Modificar_Coste(const QString &psBase, const QString &psNIF, const QString &psDISCRIMI,
                               const QString &psSERVICIO, const QString &psTipo, const QString &psSUBTIPO,
                               const QString &psANIO, qint32 plNUMEXP, qint32 plNRO, qint32 plIDAI,
                               const QString &psADIN, const QString &psDECS, double pdIMPO,
                               const db::Identity &Identidad)
{
    static const QStringList columnas{QStringLiteral("QXPRSERV"),   QStringLiteral("QXPRTIPO"),
                                      QStringLiteral("QXPRSUBTIPO"), QStringLiteral("QXPRANIO"),
                                      QStringLiteral("QXPRNUMEXP"), QStringLiteral("QXPRADIN"),
                                      QStringLiteral("QXPRDESC"),   QStringLiteral("QXPRIMPO")};
    const auto texto = [](const QString &t) { return registro::aBase(registro::Clase::Texto, t); };
    const QVariantList valores{texto(psSERVICIO), texto(psTipo), texto(psSUBTIPO), texto(psANIO),
                               plNUMEXP,          texto(psADIN), texto(psDECS),    pdIMPO};
    const Filas::Condicion item = fila(AI, psNIF, psDISCRIMI, plNRO, QStringLiteral("QXPRIDAI"), plIDAI);
    return cambiaFilas(psBase, psNIF, psDISCRIMI, plNRO, TotalesXK::Costes, [&](SesionDatos &s) {
        return Proyectos::esLaFila(s, Tabla(AI).tabla, item, Identidad)
            && Filas::cambia(s, Tabla(AI).tabla, columnas, valores, item);
    });
}

bool ClsXK::pg_Borrar_Coste(const QString &psBase, const T_clsXK &Proyecto, qint32 plIDAI,
                            const db::Identity &Identidad)
{
    const Filas::Condicion item =
        fila(AI, Proyecto.QXPRNIF, Proyecto.QXPRDISCRIMI, Proyecto.QXPRIDPRO, QStringLiteral("QXPRIDAI"), plIDAI);
    return cambiaFilas(psBase, Proyecto, TotalesXK::Costes, [&](SesionDatos &s) {
        return borraFila(s, AI, item, Identidad);
    });
}

namespace {

// The family table of a project's kind: "E" equipment, "G" management costs; told and none for
// any other.
std::optional<Detalle> familias(const QString &tipo, const QString &familia)
{
    if (tipo == QStringLiteral("E"))
        return F1;
    if (tipo == QStringLiteral("G"))
        return F2;
    constexpr int kTipoDesconocido = 156; // among the texts of the platform parts
    SesionDatos(Programa_XK().producto)
        .avisa(Textos::Texto_Comun(kTipoDesconocido, Textos::Letra_Idioma()).arg(tipo, familia));
    return std::nullopt;
}

} // namespace

bool ClsXK::pg_Graba_Familia(const QString &psBase, const T_clsXK &Proyecto, const QString &psTipo,
                             const QString &psAnterior, const QString &psIDFA, qint64 plNumero,
                             const QString &psDEOT, bool pbANX2, const db::Identity &Identidad)
{
    const std::optional<Detalle> d = familias(psTipo, psIDFA);
    if (!d)
        return false;
    QStringList columnas{QStringLiteral("QXPRIDFA"), *d == F2 ? QStringLiteral("QXPRNCUR") : QStringLiteral("QXPRNALU"),
                         QStringLiteral("QXPRDEOT")};
    QVariantList valores{psIDFA, plNumero, textoONulo(psDEOT)};
    if (*d == F2) {
        columnas << QStringLiteral("QXPRANX2");
        valores << (pbANX2 ? 1 : 0);
    }
    const bool nueva = psAnterior.isEmpty();
    return cambiaFilas(psBase, Proyecto, *d == F2 ? TotalesXK::Cursos : 0, [&](SesionDatos &s) {
        return grabaFila(s, *d, Proyecto, columnas, valores, nueva, QStringLiteral("QXPRIDFA"),
                         fila(*d, Proyecto.QXPRNIF, Proyecto.QXPRDISCRIMI, Proyecto.QXPRIDPRO,
                              QStringLiteral("QXPRIDFA"), psAnterior),
                         Identidad);
    });
}

bool ClsXK::pg_Borrar_Familia(const QString &psBase, const T_clsXK &Proyecto, const QString &psIDFA,
                              const QString &psTipo, const db::Identity &Identidad)
{
    const std::optional<Detalle> d = familias(psTipo, psIDFA);
    if (!d)
        return false;
    const Filas::Condicion familia =
        fila(*d, Proyecto.QXPRNIF, Proyecto.QXPRDISCRIMI, Proyecto.QXPRIDPRO, QStringLiteral("QXPRIDFA"), psIDFA);
    return cambiaFilas(psBase, Proyecto, *d == F2 ? TotalesXK::Cursos : 0, [&](SesionDatos &s) {
        return borraFila(s, *d, familia, Identidad);
    });
}

namespace {

// An other-subsidy or company row: its number in `clave`, then its own columns.
bool grabaNumerada(const QString &base, const T_clsXK &p, Detalle d, const QString &clave, bool nueva, qint32 numero,
                   const QStringList &columnas, const QVariantList &valores, const db::Identity &identidad)
{
    return cambiaFilas(base, p, 0, [&](SesionDatos &s) {
        return grabaFila(s, d, p, QStringList{clave} + columnas, QVariantList{numero} + valores, nueva, clave,
                         fila(d, p.QXPRNIF, p.QXPRDISCRIMI, p.QXPRIDPRO, clave, numero), identidad);
    });
}

// Deletes the other-subsidy or company row of the project `p` whose number (`clave`) is `numero`.
bool borraNumerada(const QString &base, const T_clsXK &p, Detalle d, const QString &clave, qint32 numero,
                   const db::Identity &identidad)
{
    return cambiaFilas(base, p, 0, [&](SesionDatos &s) {
        return borraFila(s, d, fila(d, p.QXPRNIF, p.QXPRDISCRIMI, p.QXPRIDPRO, clave, numero), identidad);
    });
}

} // namespace

bool ClsXK::pg_Graba_Subvencion(const QString &psBase, const T_clsXK &Proyecto, bool pbNueva, qint32 plIDSC,
                                const QString &psEJER, const QString &psORGA, double pdIMPS, double pdIMPC,
                                const db::Identity &Identidad)
{
    return grabaNumerada(psBase, Proyecto, SC, QStringLiteral("QXPRIDSC"), pbNueva, plIDSC,
                         {QStringLiteral("QXPREJER"), QStringLiteral("QXPRORGA"), QStringLiteral("QXPRIMPS"),
                          QStringLiteral("QXPRIMPC")},
                         {psEJER, psORGA, pdIMPS, pdIMPC}, Identidad);
}

bool ClsXK::pg_Graba_Empresa(const QString &psBase, const T_clsXK &Proyecto, bool pbNueva, qint32 plIDEP,
                             const QString &psECIF, const QString &psENOM, const QString &psPNOM,
                             const QString &psTCON, const db::Identity &Identidad)
{
    return grabaNumerada(psBase, Proyecto, EP, QStringLiteral("QXPRIDEP"), pbNueva, plIDEP,
                         {QStringLiteral("QXPRECIF"), QStringLiteral("QXPRENOM"), QStringLiteral("QXPRPNOM"),
                          QStringLiteral("QXPRTCON")},
                         {psECIF, psENOM, psPNOM, psTCON}, Identidad);
}

bool ClsXK::pg_Borrar_Subvencion(const QString &psBase, const T_clsXK &Proyecto, qint32 plIDSC,
                                 const db::Identity &Identidad)
{
    return borraNumerada(psBase, Proyecto, SC, QStringLiteral("QXPRIDSC"), plIDSC, Identidad);
}

bool ClsXK::pg_Borrar_Empresa(const QString &psBase, const T_clsXK &Proyecto, qint32 plIDEP,
                              const db::Identity &Identidad)
{
    return borraNumerada(psBase, Proyecto, EP, QStringLiteral("QXPRIDEP"), plIDEP, Identidad);
}
