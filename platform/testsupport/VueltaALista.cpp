/*
 * Carries the cases of a data-driven test through QtTest's table and checks where the list ended
 * up. Columnas declares the columns, Caso fills one row by position and Actual reads the running
 * row back by name, so names, types and order must agree between the three.
 */
#include "platform/testsupport/VueltaALista.h"
#include "platform/ui/GridEX.h"

#include <QTest>

namespace qxtest {

void VueltaALista::Columnas()
{
    QTest::addColumn<int>("desde");
    QTest::addColumn<QString>("camino");
    QTest::addColumn<int>("fila");
    QTest::addColumn<int>("registro");
}

QTestData &VueltaALista::Caso(const char *nombre, int desde, const char *camino, int fila, int registro)
{
    return QTest::newRow(nombre) << desde << QString::fromLatin1(camino) << fila << registro;
}

VueltaALista VueltaALista::Actual()
{
    const auto dato = [](const char *columna, int tipo) { return QTest::qData(columna, tipo); };
    return {*static_cast<int *>(dato("desde", QMetaType::Int)),
            *static_cast<QString *>(dato("camino", QMetaType::QString)),
            *static_cast<int *>(dato("fila", QMetaType::Int)), *static_cast<int *>(dato("registro", QMetaType::Int))};
}

QString VueltaALista::Fallo(const GridEX &lista, int columna) const
{
    const int f = lista.filaActual();
    // With no current row there is no cell to read: f = 0 gives record 0, so a case expecting row
    // 0 and record 0 passes.
    const int r = f > 0 ? lista.valor(f, columna).toInt() : 0;
    if (f == fila && r == registro)
        return {};
    return QStringLiteral("the list stands on row %1 (record %2), not on row %3 (record %4)")
        .arg(f)
        .arg(r)
        .arg(fila)
        .arg(registro);
}

} // namespace qxtest
