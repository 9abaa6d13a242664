// Member end releases ("liberacion:"): twelve codes, 1 released and 0
// connected, in the member's local DOF order (start ux uy uz thx thy thz, then
// the end), followed by the members. Blocks on one member add their releases.
#pragma once

#include "modelo/claseLeerArchivo.h"
#include "modelo/numeracion.h"

// A block with a code other than 0 or 1 is reported and not applied.
void aplicarLiberaciones(claseLeerArchivo& lector, const Numeracion& barras);
