// Second-order (P-Delta) analysis: each combination solved on its own with
// the geometric stiffness of its members' axial forces, iterated from the
// first-order solution until the displacements settle. A combination whose
// compression passes the critical load (the stiffness stops being positive
// definite) buckles and keeps no results; so does one that does not settle.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "analisis/funcionSolve.h"

// At most this many iterations per combination, until the displacements
// change by less than this, relative to their size. Each iteration assembles
// the stiffness of the axial forces of the one before; at most one
// factorisation per iteration.
inline constexpr int maxIteracionesSegundoOrden = 50;
inline constexpr double toleranciaSegundoOrden = 1e-9;

enum class DesenlaceSegundoOrden { convergida, pandeo, sinConvergencia };

struct CombinacionSegundoOrden {
    DesenlaceSegundoOrden desenlace = DesenlaceSegundoOrden::convergida;
    int iteraciones = 0;      // assemblies and solves, the one that failed included
    int factorizaciones = 0;  // of them, those that factored the stiffness again
};

// The first-order steps, then the iteration of every combination, then the
// hand-over of what converged (zeros for the rest). valida says whether the
// structure could be solved at all: a buckled combination leaves it true.
ResumenAnalisis analisisSegundoOrden(const std::function<void(PasoAnalisis)>& trasPaso = {});

// What the last analysis did with each combination; empty after a
// first-order one.
const std::vector<CombinacionSegundoOrden>& getCombinacionesSegundoOrden();
void olvidarSegundoOrden();

// Whether combination j has results: every one in first order, those that
// converged in second order.
bool combinacionConResultados(int j);

// "convergió en 3 iteraciones (1 factorización)", "pandea (iteración 2)",
// "no converge en 50 iteraciones".
std::string textoSegundoOrden(const CombinacionSegundoOrden& c);
