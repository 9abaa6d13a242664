// Links ("enlace:" kx ky kz kthx kthy kthz, global axes, then pairs of nodes
// A B): a spring of zero length between the two nodes of each pair
// (elementos/enlace.h). The loader returns them; the analysis adds them to the
// structure stiffness.
#pragma once

#include <vector>

#include "elementos/avisos.h"
#include "elementos/enlace.h"
#include "modelo/claseLeerArchivo.h"
#include "modelo/numeracion.h"

// Distance, as a fraction of the model's size, within which the two nodes of
// a link are taken to be at the same point.
constexpr double toleranciaCoincidencia = 1e-9;

// Every link of the file, in file order. Errors (the model must not be
// solved: a link the user meant would be missing or would act across a
// distance, leaving a couple unbalanced): a block without its six stiffnesses
// or without a whole pair, a negative stiffness, a pair naming a node that does
// not exist, a node paired with itself, two nodes that are not at the same
// point. A block whose six stiffnesses are all 0 is kept, with a warning: its
// links transmit nothing.
std::vector<Enlace> leerEnlaces(claseLeerArchivo& lector, const Numeracion& nudos,
                                ErroresEntrada& errores);
