/*
 * Hands the command line to the shared launcher, with MDISoJZ as window.
 */
#include "apps/shared/Programa.h"
#include "apps/infrastructure/MDISoJZ.h"

int main(int argc, char **argv)
{
    return Programa::Ejecutar<MDISoJZ>(argc, argv);
}
