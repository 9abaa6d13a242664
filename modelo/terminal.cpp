/*
 * Clears the screen with ANSI escapes when stdout is a terminal.
 */
#include "modelo/terminal.h"

#include <cstdio>

#include <unistd.h>

void limpiarConsola() {
    if (isatty(fileno(stdout))) {
        std::fputs("\033[2J\033[H", stdout);
        std::fflush(stdout);
    }
}
