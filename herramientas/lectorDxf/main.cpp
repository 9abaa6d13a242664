// lectorDxf [dibujo.dxf]: without an argument reads "puntosAutocad.dxf".
#include "lectorNudosBarras3DV2.h"

int main(int argc, char** argv) {
    return lectorNudosBarras3DV2(argc > 1 ? argv[1] : "puntosAutocad.dxf");
}
