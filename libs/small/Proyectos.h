#pragma once
#include "libs/small/Campos.h"
#include "libs/small/Filas.h"

#include <QVector>

// A detail table: the columns that name the project a row belongs to.
struct TablaDetalle {
    QString tabla;
    QString nif;
    QString discrimi;
    QString idpro;
};

// A programme's project table (keyed by QXPRNIF, QXPRDISCRIMI, QXPRIDPRO) with its detail tables
// and the product name its library reports under.
struct Programa {
    QString producto;
    QString tabla;
    QVector<TablaDetalle> detalles;

    static const QStringList &Clave();
    Filas::Condicion proyecto(const QString &nif, const QString &discrimi, qint32 nro) const;
    static Filas::Condicion detalle(const TablaDetalle &t, const QString &nif, const QString &discrimi, qint32 nro);
    // The project's row as the row its detail rows belong to: with its identity, the row of that
    // identity (a project read or stored), otherwise any row of the key.
    db::Parent padre(const QString &nif, const QString &discrimi, qint32 nro, const db::Identity &identidad = {}) const;
    template <class R> db::Parent padre(const R &proyecto) const
    {
        return padre(proyecto.QXPRNIF, proyecto.QXPRDISCRIMI, proyecto.QXPRIDPRO, proyecto.Identidad);
    }
    // The detail tables as the project numbering passes them by.
    db::Dependents dependientes() const;
};

// Operations shared by the project tables of the programme libraries.
namespace Proyectos {

// Next project number of the entity: the highest number it has in the project table or in any
// detail table, plus one (rows left by a project deleted or never stored are not inherited);
// -1 when the database cannot be read.
qint32 siguiente(const Programa &p, const QString &base, const QString &nif, const QString &discrimi);
// The same on an open connection, into `n`.
bool siguiente(const Programa &p, db::Connection &c, const QString &nif, const QString &discrimi, qint32 &n,
               db::Error *error);

// QXPRIDPRO of the entity's first project; 0 for none or when the database cannot be read, which
// `leido` (when given) tells apart.
qint16 primero(const Programa &p, const QString &base, const QString &nif, const QString &discrimi,
               bool *leido = nullptr);

// Deletes the project's row and its detail rows in one transaction, only while the row is the one
// of `identidad`, the identity it was read with: not once another program deleted it, whether or
// not it stored another project under its number since (then nothing is deleted: ParentMissing).
bool borra(const Programa &p, const QString &base, const QString &nif, const QString &discrimi, qint32 nro,
           const db::Identity &identidad);

// Next number of a detail table's number column among the project's rows; -1 when the database
// cannot be read.
qint32 siguienteDetalle(const Programa &p, const QString &base, const TablaDetalle &t, const QString &columna,
                        const QString &nif, const QString &discrimi, qint32 nro);

// A blank project of the entity with its codes and number, everything else empty, 0 or false.
template <class R>
R nuevo(const QString &nif, const QString &discrimi, const QString &servicio, const QString &tipo,
        const QString &subtipo, const QString &anio, qint32 nro)
{
    R p;
    p.QXPRNIF = nif;
    p.QXPRDISCRIMI = discrimi;
    p.QXPRSERV = servicio;
    p.QXPRTIPO = tipo;
    p.QXPRSUBTIPO = subtipo;
    p.QXPRANIO = anio;
    p.QXPRIDPRO = nro;
    return p;
}

// Within a session's transaction: whether the project's row is still the project's own (the row it
// was read or stored as, when its identity is known: registro::mismaFila); told when not.
template <class R> bool esSuFila(SesionDatos &s, const Programa &p, const R &proyecto)
{
    db::Error e;
    return s.resultado(registro::mismaFila(s.conexion(), p.tabla,
                                           p.proyecto(proyecto.QXPRNIF, proyecto.QXPRDISCRIMI, proyecto.QXPRIDPRO),
                                           proyecto, e),
                       e);
}

// Within a session's transaction: whether the row `fila` of the detail table `tabla` names is still
// the row its list read, with `identidad` (registro::mismaFila; any row of the key for a row read
// with none, as one just added in the same transaction); told when not.
inline bool esLaFila(SesionDatos &s, const QString &tabla, const Filas::Condicion &fila, const db::Identity &identidad)
{
    db::Error e;
    return s.resultado(registro::mismaFila(s.conexion(), tabla, fila, identidad, e), e);
}

// Stores the project. A new one (Nuevo) is numbered and stored in one transaction: under its
// number while that is free, otherwise under the entity's next number, which `registro` receives.
// A project read or stored before (it carries its row's identity) is written only over that same
// row: one another program deleted since, and perhaps replaced under its number, is not written
// (told as a parent gone). Once kept, `registro` carries the identity of its row as stored.
template <class R> bool graba(const Programa &p, const QString &base, Modo_Grabar modo, R &registro)
{
    SesionDatos s(p.producto);
    const QString mala = registro::rechazo(R::Lista(), registro, R::Campos());
    if (!mala.isEmpty()) {
        s.avisa(mala);
        return false;
    }
    if (!s.abre(base) || !s.empieza())
        return false;
    db::Error e;
    R guardado = registro;
    const bool escrito = modo != Modo_Grabar::Nuevo
        ? esSuFila(s, p, guardado)
            && Filas::graba(s, p.tabla, R::Campos(), CamposSql::valores(guardado), Programa::Clave(), modo)
        : Filas::grabaNumerado(s, p.tabla, R::Campos(), CamposSql::valores(guardado), Programa::Clave(),
                               guardado.QXPRIDPRO, p.dependientes());
    db::Identity identidad;
    if (!escrito
        || !s.resultado(registro::identidadGuardada(s.conexion(), p.tabla,
                                                    p.proyecto(guardado.QXPRNIF, guardado.QXPRDISCRIMI,
                                                               guardado.QXPRIDPRO),
                                                    guardado, identidad, e),
                        e)
        || !s.confirma())
        return false;
    registro = guardado;
    registro::tomaIdentidad(registro, identidad);
    return true;
}

// The stored project, or an empty record when there is none or the database cannot be read,
// which `leido` (when given) tells apart.
template <class R>
R recupera(const Programa &p, const QString &base, const QString &nif, const QString &discrimi, qint32 nro,
           bool *leido = nullptr)
{
    R registro;
    SesionDatos s(p.producto);
    bool bien = false;
    if (s.abre(base)) {
        db::Error e;
        bool hallada = false;
        bien = s.resultado(registro::lee(s.conexion(), p.tabla, R::Lista(), p.proyecto(nif, discrimi, nro), registro,
                                         hallada, e),
                           e);
    }
    if (leido)
        *leido = bien;
    return registro;
}

} // namespace Proyectos
