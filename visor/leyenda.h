// The legend panel: what the drawn result is and how to read it. For an
// internal-force diagram, its name and plane, the unit reminder, the scale
// (how many model lengths one unit of force or moment draws) and its largest
// and smallest value with the member, the position and the combination; for
// the deformed shape, its magnification and largest translation. The values
// are those of the drawn combinations on the shown members, a seismic part
// included, exactly as the diagrams draw them.
#pragma once

#include <string>

#include "visor/paneles.h"

// One extreme value: where it is (member or node as the file numbers them, the
// distance from the member's start node) and in which combination.
struct ValorDeLeyenda {
    double valor = 0;
    int elemento = 0;
    double x = 0;
    int combo = -1;  // -1: no drawn combination has a value
};

struct DatosDeLeyenda {
    std::string titulo;  // empty: no result is drawn
    std::string unidades;
    double escala = 0;  // model lengths per unit drawn, or the magnification
    bool deformada = false;
    ValorDeLeyenda maximo, minimo;  // for the deformed shape, maximo alone
};

// The legend of what the window draws now (it searches every shown member).
DatosDeLeyenda datosDeLeyenda();

// The panel shows the legend as it was when last renewed: the window renews it
// whenever it draws the results again.
void renovarLeyenda();
bool hayLeyenda();

// Its first place: the window's bottom right corner, above the console.
PanelColocado colocacionLeyenda(int ancho, int alto);

void panelLeyenda();
