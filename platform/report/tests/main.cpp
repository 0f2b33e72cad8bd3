/*
 * Runs three test suites one after another under a single QGuiApplication and returns the sum of
 * their results as exit code.
 */
#include <QGuiApplication>
#include <QTest>

int runFormulaTests(int argc, char **argv);
int runControlTests(int argc, char **argv);
int runGeneralDataTests(int argc, char **argv);

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    int failed = 0;
    failed += runFormulaTests(argc, argv);
    failed += runControlTests(argc, argv);
    failed += runGeneralDataTests(argc, argv);
    return failed;
}
