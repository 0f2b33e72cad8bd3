/*
 * Runs the program with MDISoZJ and returns its exit code.
 */
#include "apps/shared/Programa.h"
#include "apps/employment/shell/MDISoZJ.h"

int main(int argc, char **argv)
{
    return Programa::Ejecutar<MDISoZJ>(argc, argv);
}
