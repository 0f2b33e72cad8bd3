/*
 * Runs the five test classes in turn within one process, passing each the same command line and
 * adding up their failures.
 */
#include "TstEstadisticas.h"
#include "TstNumeracion.h"
#include "TstProyectos.h"
#include "TstRegistros.h"
#include "TstTotales.h"

#include <QCoreApplication>
#include <QtTest>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int fallos = 0;
    {
        TstRegistros t;
        fallos += QTest::qExec(&t, argc, argv);
    }
    {
        TstNumeracion t;
        fallos += QTest::qExec(&t, argc, argv);
    }
    {
        TstTotales t;
        fallos += QTest::qExec(&t, argc, argv);
    }
    {
        TstEstadisticas t;
        fallos += QTest::qExec(&t, argc, argv);
    }
    {
        TstProyectos t;
        fallos += QTest::qExec(&t, argc, argv);
    }
    // Zero only when no test failed: QTest::qExec returns each class's count of failures.
    return fallos;
}
