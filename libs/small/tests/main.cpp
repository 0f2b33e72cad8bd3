#include <QCoreApplication>
#include <QTest>

QObject *newClsXKTest();
QObject *newClsJZTest();
QObject *newClsWQTest();

// Runs the tests of the three data classes in turn; any failure fails the program.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int failures = 0;
    for (QObject *test : {newClsXKTest(), newClsJZTest(), newClsWQTest()}) {
        failures += QTest::qExec(test, argc, argv);
        delete test;
    }
    return failures == 0 ? 0 : 1;
}
