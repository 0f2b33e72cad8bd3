/*
 * Runs MDISoXK through Programa::Ejecutar, whose result becomes the exit code.
 */
#include "apps/shared/Programa.h"
#include "apps/equipment/MDISoXK.h"

int main(int argc, char **argv)
{
    return Programa::Ejecutar<MDISoXK>(argc, argv);
}
