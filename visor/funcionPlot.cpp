// Placeholder bodies, replaced by the real implementation.
#include "visor/funcionPlot.h"

bool hayPantalla() { return false; }
void funcionPlot(int argc, char** argv) {
    (void)argc;
    (void)argv;
}
void changeSize(int ancho, int alto) {
    (void)ancho;
    (void)alto;
}
void draw() {}
