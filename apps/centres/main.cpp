/*
 * Hands the command line to the shared start-up, with MDISoWQ as window.
 */
#include "apps/shared/Programa.h"
#include "apps/centres/MDISoWQ.h"

int main(int argc, char **argv)
{
    return Programa::Ejecutar<MDISoWQ>(argc, argv);
}
