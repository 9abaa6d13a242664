// Shear areas of members ("areasCortante:"): Asy Asz, then the members. Those
// members deform in shear (Timoshenko). Of several blocks on one member the
// last one holds.
#pragma once

#include "modelo/claseLeerArchivo.h"
#include "modelo/numeracion.h"

// A block with an area that is not a positive number is reported and not applied.
void aplicarAreasCortante(claseLeerArchivo& lector, const Numeracion& barras);
