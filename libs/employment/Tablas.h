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

// How each employment record maps to its table: the columns in record order with the conversion
// of their kind, and the key columns in statement order.
namespace zj {

enum class Tipo { TEXT, TEXT0, DATE, LONG, DOUBLE, FLAG };

// Field value -> value to store. Texts are never stored as Null; a date that is empty or "//" is
// stored as Null, and one that is no calendar date stays as typed, for the save to refuse.
QVariant aBase(const QString &valor, Tipo tipo);
// The typed text of a date field's value to store when it is no date; empty otherwise.
QString fechaNoValida(const QVariant &guardado);
QVariant aBase(qint32 valor, Tipo tipo);
QVariant aBase(double valor, Tipo tipo);
QVariant aBase(bool valor, Tipo tipo);
// Stored value -> field, with the Null rule of the kind.
void deBase(QString &campo, const QVariant &valor, Tipo tipo);
void deBase(qint32 &campo, const QVariant &valor, Tipo tipo);
void deBase(double &campo, const QVariant &valor, Tipo tipo);
void deBase(bool &campo, const QVariant &valor, Tipo tipo);

template <class R>
struct Campo {
    QString nombre;
    Tipo tipo;
    QVariant (*valor)(const R &);
    void (*asigna)(R &, const QVariant &);
};

template <class R>
struct Tabla {
    QString nombre;
    QVector<Campo<R>> campos;
    QStringList clave;

    int indice(const QString &columna) const
    {
        for (int i = 0; i < campos.size(); ++i)
            if (campos.at(i).nombre == columna)
                return i;
        return -1;
    }
    QStringList columnas() const
    {
        QStringList c;
        for (const Campo<R> &f : campos)
            c << f.nombre;
        return c;
    }
    QVariant valor(const R &r, const QString &columna) const { return campos.at(indice(columna)).valor(r); }
    QVariantList valores(const R &r, const QStringList &cols) const
    {
        QVariantList v;
        for (const QString &c : cols)
            v << valor(r, c);
        return v;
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
