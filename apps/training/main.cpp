/*
 * Hands the command line to Programa::Ejecutar with MDISoKaw and returns its result as the exit
 * code.
 */
#include "apps/shared/Programa.h"
#include "apps/training/shell/MDISoKaw.h"

int main(int argc, char **argv)
{
    return Programa::Ejecutar<MDISoKaw>(argc, argv);
}
