// Second-order (P-Delta) analysis: each combination solved on its own with
// the geometric stiffness of its members' axial forces, iterated from the
// first-order solution until the displacements settle. A combination whose
// compression passes the critical load (the stiffness stops being positive
// definite) buckles and keeps no results; so does one that does not settle.
#pragma once

#include <functional>
#include <string>

#include "analisis/funcionSolve.h"

// At most this many iterations per combination, until the displacements
// change by less than this, relative to their size. Each iteration assembles
// the stiffness of the axial forces of the one before; at most one
// factorisation per iteration.
inline constexpr int maxIteracionesSegundoOrden = 50;
inline constexpr double toleranciaSegundoOrden = 1e-9;

// The first-order steps, then the iteration of every combination in second
// order (ModeloLeido::enSegundoOrden; the others keep their first-order
// result and an outcome convergida of 0 iterations), then the hand-over of
// what converged (zeros for the rest). valida says whether the
// structure could be solved at all: a buckled combination leaves it true;
// segundoOrden says what became of each combination.
ResumenAnalisis analisisSegundoOrden(const ModeloLeido& modelo,
                                     const std::function<void(PasoAnalisis)>& trasPaso = {});

// "convergió en 3 iteraciones (1 factorización)", "pandea (iteración 2)",
// "no converge en 50 iteraciones".
std::string textoSegundoOrden(const CombinacionSegundoOrden& c);
