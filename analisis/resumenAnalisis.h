// What an analysis of the load combinations says about its run: whether the
// structure was solved, the size of its system, and in second order what
// became of each combination.
#pragma once

#include <cstddef>
#include <vector>

#include "analisis/resultadosPandeo.h"

enum class DesenlaceSegundoOrden { convergida, pandeo, sinConvergencia };

struct CombinacionSegundoOrden {
    DesenlaceSegundoOrden desenlace = DesenlaceSegundoOrden::convergida;
    int iteraciones = 0;      // assemblies and solves, the one that failed included
    int factorizaciones = 0;  // of them, those that factored the stiffness again
};

// When the nodes and members receive their results. completa: every
// combination at the end of the solve, as the window, the full tables, the
// report and the ParaView file read them. diferida: the solve leaves them in
// the structure tables (u, reacciones) alone, and no member keeps its
// equivalent loads either; the batch envelopes (calcularEnvolventes) hand each
// member its combinations in turn and drop them before the next, so that the
// memory of hundreds of combinations is that of the structure tables.
enum class EntregaResultados { completa, diferida };

struct ResumenAnalisis {
    // The structure could be solved (a combination that buckles in second order
    // leaves it true).
    bool valida = false;
    std::size_t gdlLibres = 0;   // order of the reduced system
    std::ptrdiff_t noCeros = 0;  // stored entries of its lower triangle
    // One per combination after a second-order analysis (a combination kept in
    // first order among them: convergida, 0 iterations); empty after a
    // first-order one.
    std::vector<CombinacionSegundoOrden> segundoOrden;
    EntregaResultados entrega = EntregaResultados::completa;  // the hand-over made
    ResultadosPandeo pandeo;  // "pandeo:": the buckling factors of each combination

    // Whether combination j has results: every one in first order, those that
    // converged in second order.
    bool conResultados(int j) const {
        if (j < 0 || static_cast<std::size_t>(j) >= segundoOrden.size()) return true;
        return segundoOrden[static_cast<std::size_t>(j)].desenlace ==
               DesenlaceSegundoOrden::convergida;
    }
};
