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

// The project's row of a detail table whose `columna` (its number or code) holds `valor`.
Filas::Condicion fila(Detalle d, const QString &nif, const QString &discrimi, qint32 nro, const QString &columna,
                      const QVariant &valor)
{
    Filas::Condicion c = Programa::detalle(Tabla(d), nif, discrimi, nro);
    c.names << columna;
    c.values << valor;
    return c;
}

// The row `donde` names must have been written or deleted: none is told as a row another program
// deleted.
bool una(SesionDatos &s, int filas)
{
    return filas == 1 || s.resultado(false, db::rowGone());
}

// Writes a detail row of the project `p`, while its row is still the project's own: the project's
// key and codes, then its own `columnas`; added when `nueva` (its key the project's and `clave`),
// else the row `donde` changed.
bool grabaFila(SesionDatos &s, Detalle d, const T_clsXK &p, const QStringList &columnas, const QVariantList &valores,
               bool nueva, const QString &clave, const Filas::Condicion &donde)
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
    if (!Proyectos::esSuFila(s, Programa_XK(), p))
        return false;
    if (nueva)
        return Filas::graba(s, tabla, todas, todos, Programa::Clave() + QStringList{clave}, Modo_Grabar::Nuevo);
    db::Error e;
    int filas = 0;
    return s.resultado(db::writeRow(s.conexion(), tabla, {todas, todos}, donde, db::WriteMode::Update, &filas, &e), e)
        && una(s, filas);
}

// Deletes the one row `donde` names.
bool borraFila(SesionDatos &s, Detalle d, const Filas::Condicion &donde)
{
    db::Error e;
    int filas = 0;
    return s.resultado(db::deleteRows(s.conexion(), Tabla(d).tabla, donde, &filas, &e), e) && una(s, filas);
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
                               const QString &psADIN, const QString &psDECS, double pdIMPO)
{
    static const QStringList columnas{QStringLiteral("QXPRSERV"),   QStringLiteral("QXPRTIPO"),
                                      QStringLiteral("QXPRSUBTIPO"), QStringLiteral("QXPRANIO"),
                                      QStringLiteral("QXPRNUMEXP"), QStringLiteral("QXPRADIN"),
                                      QStringLiteral("QXPRDESC"),   QStringLiteral("QXPRIMPO")};
    const auto texto = [](const QString &t) { return registro::aBase(registro::Clase::Texto, t); };
    const QVariantList valores{texto(psSERVICIO), texto(psTipo), texto(psSUBTIPO), texto(psANIO),
                               plNUMEXP,          texto(psADIN), texto(psDECS),    pdIMPO};
    return cambiaFilas(psBase, psNIF, psDISCRIMI, plNRO, TotalesXK::Costes, [&](SesionDatos &s) {
        return Filas::cambia(s, Tabla(AI).tabla, columnas, valores,
                             fila(AI, psNIF, psDISCRIMI, plNRO, QStringLiteral("QXPRIDAI"), plIDAI));
    });
}

bool ClsXK::pg_Borrar_Coste(const QString &psBase, const QString &psNIF, const QString &psDISCRIMI, qint32 plNRO,
                            qint32 plIDAI)
{
    return cambiaFilas(psBase, psNIF, psDISCRIMI, plNRO, TotalesXK::Costes, [&](SesionDatos &s) {
        return Filas::borra(s, Tabla(AI).tabla, fila(AI, psNIF, psDISCRIMI, plNRO, QStringLiteral("QXPRIDAI"), plIDAI));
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
                             const QString &psDEOT, bool pbANX2)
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
    return cambiaFilas(psBase, Proyecto.QXPRNIF, Proyecto.QXPRDISCRIMI, Proyecto.QXPRIDPRO,
                       *d == F2 ? TotalesXK::Cursos : 0, [&](SesionDatos &s) {
                           return grabaFila(s, *d, Proyecto, columnas, valores, nueva, QStringLiteral("QXPRIDFA"),
                                            fila(*d, Proyecto.QXPRNIF, Proyecto.QXPRDISCRIMI, Proyecto.QXPRIDPRO,
                                                 QStringLiteral("QXPRIDFA"), psAnterior));
                       });
}

bool ClsXK::pg_Borrar_Familia(const QString &psBase, const QString &psNIF, const QString &psDISCRIMI,
                              qint32 plNRO, const QString &psIDFA, const QString &psTipo)
{
    const std::optional<Detalle> d = familias(psTipo, psIDFA);
    if (!d)
        return false;
    return cambiaFilas(psBase, psNIF, psDISCRIMI, plNRO, *d == F2 ? TotalesXK::Cursos : 0, [&](SesionDatos &s) {
        return Filas::borra(s, Tabla(*d).tabla, fila(*d, psNIF, psDISCRIMI, plNRO, QStringLiteral("QXPRIDFA"), psIDFA));
    });
}

namespace {

// An other-subsidy or company row: its number in `clave`, then its own columns.
bool grabaNumerada(const QString &base, const T_clsXK &p, Detalle d, const QString &clave, bool nueva, qint32 numero,
                   const QStringList &columnas, const QVariantList &valores)
{
    return cambiaFilas(base, p.QXPRNIF, p.QXPRDISCRIMI, p.QXPRIDPRO, 0, [&](SesionDatos &s) {
        return grabaFila(s, d, p, QStringList{clave} + columnas, QVariantList{numero} + valores, nueva, clave,
                         fila(d, p.QXPRNIF, p.QXPRDISCRIMI, p.QXPRIDPRO, clave, numero));
    });
}

} // namespace

bool ClsXK::pg_Graba_Subvencion(const QString &psBase, const T_clsXK &Proyecto, bool pbNueva, qint32 plIDSC,
                                const QString &psEJER, const QString &psORGA, double pdIMPS, double pdIMPC)
{
    return grabaNumerada(psBase, Proyecto, SC, QStringLiteral("QXPRIDSC"), pbNueva, plIDSC,
                         {QStringLiteral("QXPREJER"), QStringLiteral("QXPRORGA"), QStringLiteral("QXPRIMPS"),
                          QStringLiteral("QXPRIMPC")},
                         {psEJER, psORGA, pdIMPS, pdIMPC});
}

bool ClsXK::pg_Graba_Empresa(const QString &psBase, const T_clsXK &Proyecto, bool pbNueva, qint32 plIDEP,
                             const QString &psECIF, const QString &psENOM, const QString &psPNOM,
                             const QString &psTCON)
{
    return grabaNumerada(psBase, Proyecto, EP, QStringLiteral("QXPRIDEP"), pbNueva, plIDEP,
                         {QStringLiteral("QXPRECIF"), QStringLiteral("QXPRENOM"), QStringLiteral("QXPRPNOM"),
                          QStringLiteral("QXPRTCON")},
                         {psECIF, psENOM, psPNOM, psTCON});
}

bool ClsXK::pg_Borrar_Subvencion(const QString &psBase, const QString &psNIF, const QString &psDISCRIMI,
                                 qint32 plNRO, qint32 plIDSC)
{
    return cambiaFilas(psBase, psNIF, psDISCRIMI, plNRO, 0, [&](SesionDatos &s) {
        return borraFila(s, SC, fila(SC, psNIF, psDISCRIMI, plNRO, QStringLiteral("QXPRIDSC"), plIDSC));
    });
}

bool ClsXK::pg_Borrar_Empresa(const QString &psBase, const QString &psNIF, const QString &psDISCRIMI,
                              qint32 plNRO, qint32 plIDEP)
{
    return cambiaFilas(psBase, psNIF, psDISCRIMI, plNRO, 0, [&](SesionDatos &s) {
        return borraFila(s, EP, fila(EP, psNIF, psDISCRIMI, plNRO, QStringLiteral("QXPRIDEP"), plIDEP));
    });
}
