// The modal analysis' part of the input file: "modos:" (number of modes, g,
// mass kind) and "masaNudo:" (m, Ixx, Iyy, Izz, then nodes).
#pragma once

#include "modelo/claseLeerArchivo.h"
#include "modelo/datosModales.h"
#include "modelo/numeracion.h"

// What the file asks of the modal analysis (none without "modos:"). Values
// that cannot be right are reported and leave the analysis (or the block) out.
DatosModales leerDatosModales(claseLeerArchivo& lector, const Numeracion& nudos);
