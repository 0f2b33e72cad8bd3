#pragma once
#include "libs/entity/clsAdo.h"
#include "platform/db/Connection.h"

#include <QVariantList>
#include <QVector>
#include <optional>

namespace zj {

// The open connection of a group of operations that ClsIL::En_Transaccion runs as one
// transaction.
struct Grupo {
    QString base;
    db::Connection conexion;
    bool fallo = false; // an operation of the group failed: the group is rolled back
};

// The database as one operation of ClsIL uses it: the program's shared connection to the file, in
// the transaction of the group it runs in when there is one. Every failure is reported under the library's name and answered as such.
class Acceso {
public:
    Acceso(clsAdo &ado, Grupo *grupo, const QString &base);
    ~Acceso();
    Acceso(const Acceso &) = delete;
    Acceso &operator=(const Acceso &) = delete;

    bool ok() const { return m_c != nullptr; }

    // The connection, for the record layer's operations; null when it could not be opened.
    db::Connection *conexion() { return m_c; }
    // The answer of an operation on the connection: a failure is reported and fails the group.
    bool resultado(bool hecho, const db::Error &error);

    // The rows of a query (Null as an invalid QVariant); nothing when it failed.
    std::optional<QVector<QVariantList>> filas(const QString &sql, const QVariantList &valores);
    // Reports a failure found by the operation itself.
    void informa(const QString &texto);
    // A failure told already (by a check the operation called): the group is rolled back.
    void falla();

    // Statements that only make sense together: one transaction, unless the operation already
    // runs inside a group's.
    bool empieza();
    bool confirma();

private:
    clsAdo &m_ado;
    Grupo *m_grupo = nullptr;
    db::Connection m_propia;
    db::Connection *m_c = nullptr;
    std::optional<db::Transaction> m_transaccion;
};

} // namespace zj
