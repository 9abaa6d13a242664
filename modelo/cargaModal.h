// The modal analysis' part of the input file: "modos:" (number of modes, g,
// mass kind) and "masaNudo:" (m, Ixx, Iyy, Izz, then nodes).
#pragma once

#include "modelo/claseLeerArchivo.h"
#include "modelo/numeracion.h"

// Fills datosModales from the file, starting from no modal analysis. Values
// that cannot be right are reported and leave the analysis (or the block) out.
void leerDatosModales(claseLeerArchivo& lector, const Numeracion& nudos);
