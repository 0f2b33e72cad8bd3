#pragma once
#include "libs/entity/Cod_Retorno.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QString>
#include <QVariantList>

// The suite's way of reaching a database: open a connection, open a record set on a statement,
// close the connection. The connection is the program's shared one to the file, kept open between
// calls (platform/db/SharedConnections.h): "closing" lets go of it. Every failure is reported as
// "number - description" under the product name of the library that owns the object, and answers
// false. Each data library of the suite creates its own object with its own product name.
class clsAdo {
public:
    explicit clsAdo(QString producto = QStringLiteral("ENT04LIB"));

    // The password is kept for the callers' sake; SQLite files carry none.
    bool ConectaADO(db::Connection &conexion, const QString &base, const QString &contrasena = {});
    bool DesConectaADO(db::Connection &conexion);
    bool RsADO(db::Recordset &rs, db::Connection &conexion, const QString &sql,
               const QVariantList &parametros = {});
    // Runs a statement that returns no rows (INSERT, UPDATE, DELETE), with the same report.
    bool Ejecuta(db::Connection &conexion, const QString &sql, const QVariantList &parametros = {},
                 int *filas = nullptr);

    // The lookup every check that reads a database to decide goes through: whether `sql` finds a
    // row in `base`, the first one into `fila` when asked (Null as an invalid QVariant). A read
    // that fails answers Error, never NoExiste, and is told once: a locked file the user chose not
    // to wait for by the question they answered, any other failure by one report saying the check
    // could not be made, with the failure. The caller then stops its check and tells nothing more.
    Cod_Retorno Busca(const QString &base, const QString &sql, const QVariantList &parametros = {},
                      QVariantList *fila = nullptr) const;

    // Reports an error of the data layer under this library's name, after `antes` when given,
    // unless the user was told of it already (a locked file they chose not to wait for).
    void Informa(const db::Error &error, const QString &antes = {}) const;
    const QString &Producto() const { return m_producto; }

    // File name part and folder part of a path ("\" or "/" separated).
    static QString Nombre_Fichero(const QString &ruta);
    static QString Ruta_Fichero(const QString &ruta);

private:
    QString m_producto;
};
