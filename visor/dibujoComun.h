// Pieces shared by the drawings of the model and of the results: which
// elements are shown, how a member's own frame is entered, pen settings and
// the fixed-notation text of the labels.
#pragma once

#include <string>

#include "elementos/objBarra3d.h"

struct Color {
    double r, g, b;
};

// Colour and line width for what follows.
void pincel(const Color& c, double ancho);

// An element with no entry in its visibility list (the model grew after a
// restart) counts as shown.
bool nudoVisible(int i);
bool barraVisible(int i);

// Saves the modelview matrix and restores it when it goes out of scope, so
// every early return leaves the stack as it was found.
class MatrizGuardada {
public:
    MatrizGuardada();
    ~MatrizGuardada();
    MatrizGuardada(const MatrizGuardada&) = delete;
    MatrizGuardada& operator=(const MatrizGuardada&) = delete;
};

// Moves the current frame to (x, y, z) and turns it into the member's local
// axes: local x along the member, local y and z its principal axes. The
// rotations are applied gamma about Z, beta about Y, alfa about X, in this
// call order, which is how the member's angles are defined.
void entrarMarcoBarra(const objBarra3d& b, double x, double y, double z);

// A value in fixed notation with the given number of decimals, as the number
// labels show it (negative decimals count as 0).
std::string textoFijo(double valor, int decimales);
