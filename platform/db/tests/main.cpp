#include <QCoreApplication>
#include <QTest>

QObject *newDataLayerTest();
QObject *newBootstrapTest();
QObject *newSchemaTest();

// Runs the data-layer, first-start and schema tests in turn; any failure fails the program.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int failures = 0;
    for (QObject *test : {newDataLayerTest(), newBootstrapTest(), newSchemaTest()}) {
        failures += QTest::qExec(test, argc, argv);
        delete test;
    }
    return failures == 0 ? 0 : 1;
}
