// main() of every test program that has no main of its own.
#include "platform/testsupport/TestMain.h"

int main(int argc, char **argv)
{
    return qxtest::ejecutar(argc, argv);
}
