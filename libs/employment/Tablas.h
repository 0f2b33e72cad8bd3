#pragma once
#include "libs/employment/T_cls80.h"
#include "libs/employment/T_clsContrato80.h"
#include "libs/employment/T_clsContratoFecha.h"
#include "libs/employment/T_clsContratoPosterior.h"
#include "libs/employment/T_clsES.h"
#include "libs/employment/T_clsEstadistica.h"
#include "libs/employment/T_clsGasto1.h"
#include "libs/employment/T_clsGasto234.h"
#include "libs/employment/T_clsIL.h"
#include "libs/employment/T_clsIngreso.h"
#include "libs/employment/T_clsSocioES.h"

#include <QStringList>
#include <QVariant>
#include <QVector>

// How each employment record maps to its table: its fields (the record layer's descriptors, in
// column order) and the key columns in statement order.
namespace zj {

// One field: its column, its kind, and its value as stored (valor, asigna).
template <class R>
using Campo = registro::Campo<R, Tipo>;

template <class R>
struct Tabla {
    QString nombre;
    registro::Lista<R, Tipo> campos;
    QStringList clave;
    // A numbered table: its last key column counts within its first `ambito` key columns; -1 for
    // a table that is not numbered.
    int ambito = -1;
    // Tables whose rows belong to its numbered rows, which its numbering passes by.
    db::Dependents dependientes;

    int indice(const QString &columna) const { return registro::indice(campos, columna); }
    QStringList columnas() const { return registro::columnas(campos); }
    QVariant valor(const R &r, const QString &columna) const { return campos.at(indice(columna)).valor(r); }
    QVariantList valores(const R &r, const QStringList &cols) const
    {
        return registro::guardados(campos, r, cols).values;
    }
    // The record's key as the keyed row writer names its row.
    db::Columns claveDe(const R &r) const { return registro::guardados(campos, r, clave); }
    // The record's row as the row other rows belong to: the row of the identity the record
    // carries, when it is a record of a record table (registro::ConIdentidad).
    db::Parent padre(const R &r) const
    {
        db::Parent p{nombre, claveDe(r)};
        if constexpr (registro::ConIdentidad<R>)
            p.identity = r.Identidad;
        return p;
    }
};

const Tabla<T_clsIL> &DBQXILPR();
const Tabla<T_clsES> &DBQXESPR();
const Tabla<T_clsSocioES> &DBQXESSO();
const Tabla<T_cls80> &DBQX80PR();
const Tabla<T_clsContrato80> &DBQX80DC();
const Tabla<T_clsContratoFecha> &DBQXILDC();
const Tabla<T_clsContratoPosterior> &DBQXILCP();
const Tabla<T_clsGasto234> &DBQXILGC();
const Tabla<T_clsGasto1> &DBQXILGP();
const Tabla<T_clsIngreso> &DBQXILIN();
const Tabla<T_clsEstadistica> &DBQXILCO();

} // namespace zj
