/*
 * Hands the command line to Startup::run and returns its result as the process's exit code.
 */
#include "startup.h"

int main(int argc, char **argv)
{
    return Startup::run(argc, argv);
}
