// Pieces shared by the drawings of the model and of the results: which
// elements are shown, how a member's own frame is entered, pen settings and
// the fixed-notation text of the labels.
#pragma once

#include <string>

#include "elementos/objBarra3d.h"

struct Color {
    double r, g, b;
};

// Colour and line width for what follows, in the hue of the combination being
// drawn (see TinteDeCombo).
void pincel(const Color& c, double ancho);

// Colour alone, in the same hue.
void colorear(const Color& c);

// While one is alive, the drawings take the hue of the orden-th active
// combination: the first (orden 0) keeps every drawing's own colours, each
// further one a hue of its own at the brightness of the drawing's colour, so
// that overlaid combinations can be told apart.
class TinteDeCombo {
public:
    explicit TinteDeCombo(int orden);
    ~TinteDeCombo();
    TinteDeCombo(const TinteDeCombo&) = delete;
    TinteDeCombo& operator=(const TinteDeCombo&) = delete;

private:
    int anterior_;
};

// c in the hue of the combination being drawn.
Color conTinte(const Color& c);

// For a drawing that writes a block of `lineas` text lines at a point: how many
// lines down the screen the combination being drawn begins its block, under the
// blocks of the combinations drawn before it, so that the values of several
// combinations never fall on one another (0 for the first, or with no TinteDeCombo).
double renglonDeCombo(int lineas);

// The colour the combination list gives the orden-th active combination: the
// list's bright green for the first, the combination's hue for the others.
Color colorDeCombo(int orden);

// An element with no entry in its visibility list (the model grew after a
// restart) counts as shown.
bool nudoVisible(int i);
bool barraVisible(int i);

// Saves the modelview matrix and restores it when it goes out of scope, so
// every early return leaves the stack as it was found; the member the labels
// are written for (entrarMarcoBarra) is restored with it.
class MatrizGuardada {
public:
    MatrizGuardada();
    ~MatrizGuardada();
    MatrizGuardada(const MatrizGuardada&) = delete;
    MatrizGuardada& operator=(const MatrizGuardada&) = delete;

private:
    const objBarra3d* barraDeRotulos_;
};

// Moves the current frame to (x, y, z) and turns it into the member's local
// axes: local x along the member, local y and z its principal axes. The
// rotations are applied gamma about Z, beta about Y, alfa about X, in this
// call order, which is how the member's angles are defined. Labels written in
// this frame belong to the member (rotulos.h).
void entrarMarcoBarra(const objBarra3d& b, double x, double y, double z);

// A value in fixed notation with the given number of decimals, as the number
// labels show it (negative decimals count as 0; "0" for a value that shows only
// zeros while the window records labels).
std::string textoFijo(double valor, int decimales);
