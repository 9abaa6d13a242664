// Self-weight ("pesoPropio:" case, gx gy gz, optionally the members): each
// member receives, in that case, the uniform load gamma A (gx, gy, gz) per unit
// of its length, in the global direction of (gx, gy, gz), gamma being the
// specific weight of its section. Without members the block applies to every
// member with a section. "pesoPropio: PP 0 0 -1" is gravity along -Z.
#pragma once

#include <vector>

#include "modelo/claseLeerArchivo.h"
#include "modelo/ecoEntrada.h"
#include "modelo/numeracion.h"

// A block without three values or with a zero vector is reported and not
// applied; one whose |(gx, gy, gz)| is outside 0.5 to 2 gets a note (the
// factors multiply the specific weight: 0 0 -9.81 is 9.81 times the weight); a listed member without a section, and a member whose specific
// weight is 0, get a note and no load.
void aplicarPesoPropio(claseLeerArchivo& lector, const Numeracion& barras,
                       std::vector<BloqueCarga>& aplicados);
