#pragma once
#include "libs/entity/clsAdo.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

// One call's access to a programme database: a clsAdo object with the library's product name and
// the program's shared connection to the file, let go of (and any transaction the session began
// rolled back) when the session ends.
// Every failure is reported under the product name and answers false.
class SesionDatos {
public:
    explicit SesionDatos(const QString &producto) : m_ado(producto) {}
    ~SesionDatos();
    SesionDatos(const SesionDatos &) = delete;
    SesionDatos &operator=(const SesionDatos &) = delete;

    bool abre(const QString &base);
    db::Connection &conexion() { return m_conexion; }
    // The answer of an operation on the connection: a failure is reported.
    bool resultado(bool hecho, const db::Error &error) const;
    bool consulta(db::Recordset &rs, const QString &sql, const QVariantList &parametros = {});
    bool ejecuta(const QString &sql, const QVariantList &parametros = {}, int *filas = nullptr);
    // First column of the first row (invalid for none or Null).
    bool valor(const QString &sql, const QVariantList &parametros, QVariant &resultado);

    // Several statements that only make sense together.
    bool empieza();
    bool confirma();

    // A refusal of the library itself, under the product name.
    void avisa(const QString &texto) const;

private:
    clsAdo m_ado;
    db::Connection m_conexion;
    bool m_abierta = false;
    bool m_transaccion = false;
};
