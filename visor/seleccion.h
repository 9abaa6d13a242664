// Picking a member with the right button: the member drawn nearest to the
// pointer is named in the overlay with its section, length and end forces.
#pragma once

#include <string>

// Internal index of the shown member whose drawn axis passes nearest to the
// window point (x, y) (pixels, y down as freeglut gives it), within
// toleranciaPx pixels; -1 when none does. Among members drawn on the same
// pixels, as the orthographic projection draws one behind another, the one in
// front, which is the one seen.
int barraEnPantalla(int x, int y, double toleranciaPx);

// The overlay's lines for member i: number, section and length, then its end
// forces in local axes (as the batch table writes them) for the first drawn
// combination (comboDibujado).
std::string describirBarra(int i);

// Right click at (x, y): the text of the member under the pointer, or nothing.
void seleccionarEn(int x, int y);

// What the overlay shows of the last pick; empty when nothing is picked.
const std::string& textoSeleccion();
