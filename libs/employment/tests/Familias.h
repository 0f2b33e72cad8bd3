#pragma once
// The employment record families as the tests drive them: how a record is stored and read back
// through ClsIL, and records filled in every field from the field lists.
#include "libs/employment/ClsIL.h"
#include "libs/employment/Tablas.h"
#include "platform/testsupport/ProgramFolder.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>
#include <functional>

namespace prueba {

template <class R>
struct Familia {
    QString nombre;
    const zj::Tabla<R> &(*tabla)();
    std::function<bool(ClsIL &, const QString &, zj::Modo_Grabar, const R &)> graba;
    std::function<R(ClsIL &, const QString &, const R &)> recupera; // by the record's key
    std::function<void(R &)> ajusta;                                 // what every store sets itself
    std::vector<QString R::*> fechas = {};                           // the date fields
};

Familia<T_clsIL> proyectos();
Familia<T_clsES> proyectosES();
Familia<T_clsSocioES> sociosES();
Familia<T_cls80> proyectos80();
Familia<T_clsContrato80> contratos80();
Familia<T_clsContratoFecha> contratosFecha();
Familia<T_clsContratoPosterior> contratosPosteriores();
Familia<T_clsGasto1> gastos1();
Familia<T_clsGasto234> gastos234();
Familia<T_clsIngreso> ingresos();
Familia<T_clsEstadistica> estadisticas();

constexpr int kFamilias = 11;
QString nombreFamilia(int i);

// Calls f with the family of index i (0 to kFamilias - 1).
template <class F>
void conFamilia(int i, F &&f)
{
    switch (i) {
    case 0: f(proyectos()); break;
    case 1: f(proyectosES()); break;
    case 2: f(sociosES()); break;
    case 3: f(proyectos80()); break;
    case 4: f(contratos80()); break;
    case 5: f(contratosFecha()); break;
    case 6: f(contratosPosteriores()); break;
    case 7: f(gastos1()); break;
    case 8: f(gastos234()); break;
    case 9: f(ingresos()); break;
    case 10: f(estadisticas()); break;
    }
}

// A value for every field, different for each field and each seed; texts carry an apostrophe and
// accented letters, dates are real calendar days.
QVariant valorDePrueba(zj::Tipo tipo, int campo, int semilla);

template <class R>
R lleno(const zj::Tabla<R> &t, int semilla)
{
    R r;
    for (int i = 0; i < t.campos.size(); ++i) {
        const zj::Campo<R> &c = t.campos.at(i);
        c.asigna(r, valorDePrueba(c.tipo, i, semilla));
    }
    return r;
}

// Copies the key fields of `desde` into `r`.
template <class R>
void mismaClave(const zj::Tabla<R> &t, R &r, const R &desde)
{
    for (const QString &c : t.clave)
        t.campos.at(t.indice(c)).asigna(r, t.valor(desde, c));
}

// Names of the fields whose values differ.
template <class R>
QStringList diferencias(const zj::Tabla<R> &t, const R &a, const R &b)
{
    QStringList d;
    for (const zj::Campo<R> &c : t.campos)
        if (c.valor(a) != c.valor(b))
            d << c.nombre;
    return d;
}

// Rows of a query on the employment database of the folder.
QVector<QVariantList> filas(const qxtest::ProgramFolder &carpeta, const QString &sql, const QVariantList &valores = {});
int cuenta(const qxtest::ProgramFolder &carpeta, const QString &tabla);
// Runs one statement (a trigger body may hold semicolons).
bool ejecuta(const qxtest::ProgramFolder &carpeta, const QString &sql, const QVariantList &valores = {});

inline QString base(const qxtest::ProgramFolder &carpeta) { return carpeta.base(QStringLiteral("BASZJ")); }

} // namespace prueba
