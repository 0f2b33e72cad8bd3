/*
 * Numbers, finds and deletes projects of whichever programme a Programa describes, so one body of
 * code serves different sets of tables. Operations given a base open their own SesionDatos, whose
 * destructor undoes an unconfirmed transaction, so they can simply return on failure. The
 * conditions Programa builds select both the project's row and its detail rows.
 */
#include "libs/small/Proyectos.h"

const QStringList &Programa::Clave()
{
    static const QStringList clave{QStringLiteral("QXPRNIF"), QStringLiteral("QXPRDISCRIMI"),
                                   QStringLiteral("QXPRIDPRO")};
    return clave;
}

Filas::Condicion Programa::proyecto(const QString &nif, const QString &discrimi, qint32 nro) const
{
    return {Clave(), {nif, discrimi, nro}};
}

Filas::Condicion Programa::detalle(const TablaDetalle &t, const QString &nif, const QString &discrimi, qint32 nro)
{
    // Names and values pair by position, so both lists keep the order nif, discrimi, number.
    return {{t.nif, t.discrimi, t.idpro}, {nif, discrimi, nro}};
}

db::Parent Programa::padre(const QString &nif, const QString &discrimi, qint32 nro, const db::Identity &identidad) const
{
    return {tabla, proyecto(nif, discrimi, nro), identidad};
}

db::Dependents Programa::dependientes() const
{
    db::Dependents d;
    for (const TablaDetalle &t : detalles)
        d << db::Dependent{t.tabla, {t.nif, t.discrimi, t.idpro}};
    return d;
}

namespace Proyectos {

qint32 siguiente(const Programa &p, const QString &base, const QString &nif, const QString &discrimi)
{
    SesionDatos s(p.producto);
    qint32 nro = 0;
    db::Error e;
    // The inner call runs before resultado() is entered and e is passed by reference, so the error
    // it filled in is the one reported.
    return s.abre(base) && s.resultado(siguiente(p, s.conexion(), nif, discrimi, nro, &e), e) ? nro : -1;
}

bool siguiente(const Programa &p, db::Connection &c, const QString &nif, const QString &discrimi, qint32 &n,
               db::Error *error)
{
    // The number column is left out because it is the one being counted: the scope is every
    // project of the entity.
    const Filas::Condicion entidad{{QStringLiteral("QXPRNIF"), QStringLiteral("QXPRDISCRIMI")}, {nif, discrimi}};
    return db::nextNumber(c, p.tabla, QStringLiteral("QXPRIDPRO"), entidad, n, error, p.dependientes());
}

qint16 primero(const Programa &p, const QString &base, const QString &nif, const QString &discrimi, bool *leido)
{
    SesionDatos s(p.producto);
    QVariant nro;
    const bool bien = s.abre(base)
        && s.valor(QStringLiteral("SELECT QXPRIDPRO FROM %1 WHERE QXPRNIF = ? AND QXPRDISCRIMI = ?").arg(p.tabla),
                   {nif, discrimi}, nro);
    if (leido)
        *leido = bien;
    // With no row, valor() succeeds with an invalid QVariant, whose toInt() is 0, so an entity
    // without projects gives 0 with leido true.
    return bien ? qint16(nro.toInt()) : qint16(0);
}

bool borra(const Programa &p, const QString &base, const QString &nif, const QString &discrimi, qint32 nro,
           const db::Identity &identidad)
{
    SesionDatos s(p.producto);
    if (!s.abre(base) || !s.empieza())
        return false;
    db::Error e;
    // Checked inside the transaction and before the first delete, so a project stored since under
    // the same number keeps its detail rows.
    if (!s.resultado(registro::mismaFila(s.conexion(), p.tabla, p.proyecto(nif, discrimi, nro), identidad, e), e))
        return false;
    for (const TablaDetalle &t : p.detalles)
        if (!Filas::borra(s, t.tabla, Programa::detalle(t, nif, discrimi, nro)))
            return false;
    return Filas::borra(s, p.tabla, p.proyecto(nif, discrimi, nro)) && s.confirma();
}

qint32 siguienteDetalle(const Programa &p, const QString &base, const TablaDetalle &t, const QString &columna,
                        const QString &nif, const QString &discrimi, qint32 nro)
{
    SesionDatos s(p.producto);
    return s.abre(base) ? Filas::siguiente(s, t.tabla, columna, Programa::detalle(t, nif, discrimi, nro)) : -1;
}

} // namespace Proyectos
