// Linear static analysis of the loaded model for every load combination at once
// (direct stiffness method); results are handed to the nodes and members and
// the structure tables stay in the globals of analisis/tablasEstructura.h.
#pragma once

#include <cstddef>
#include <functional>

struct SistemaEstructura;

// When the nodes and members receive their results. completa: every
// combination at the end of the solve, as the window, the full tables, the
// report and the ParaView file read them. diferida: the solve leaves them in
// the structure tables (u, reacciones) alone, and no member keeps its
// equivalent loads either; the batch envelopes (calcularEnvolventes) hand each
// member its combinations in turn and drop them before the next, so that the
// memory of hundreds of combinations is that of the structure tables.
enum class EntregaResultados { completa, diferida };

// First order, or second order when the model asks for it (segundoOrden.h).
// A structure that cannot be solved (reduced stiffness not positive definite,
// results not finite) is reported on standard output with its likely causes;
// every node and member then receives zero displacements and reactions, so
// the viewer still opens (with a deferred hand-over, the tables are zero).
void funcionSolve(EntregaResultados entrega = EntregaResultados::completa);

// The hand-over funcionSolve(pedida) makes for the loaded model: second order
// iterates each combination with its members' own stiffness and always hands
// everything over.
EntregaResultados entregaSegunModelo(EntregaResultados pedida);

// In place of funcionSolve for a model the loader refused: nothing is
// assembled or solved; every node and member receives zero displacements and
// reactions, as after a structure that cannot be solved, the structure tables
// are emptied (no later step may take an earlier model's for this one) and
// getSolucionValida() is false.
void funcionSinResolver();

// Whether the last run of funcionSolve solved every combination.
bool getSolucionValida();

// The named steps of the analysis, in the order they run; segundoOrden, the
// iteration of every combination, only with "segundoOrden: 1".
enum class PasoAnalisis { ensamblaje, factorizacion, solucion, segundoOrden, entrega };
const char* nombrePaso(PasoAnalisis paso);

struct ResumenAnalisis {
    bool valida = false;          // every combination solved
    std::size_t gdlLibres = 0;    // order of the reduced system
    std::ptrdiff_t noCeros = 0;   // stored entries of its lower triangle
};

// The sequence funcionSolve runs. trasPaso, when given, is called after each
// step, so that a caller (the benchmark) can time the program's own steps.
ResumenAnalisis analisisLineal(const std::function<void(PasoAnalisis)>& trasPaso = {},
                               EntregaResultados entrega = EntregaResultados::completa);

// The first-order steps both analyses start with: assembly, factorisation and
// the solve of every combination into s, trasPaso called after each. Whether
// every combination was solved.
bool resolverPrimerOrden(SistemaEstructura& s, const std::function<void(PasoAnalisis)>& trasPaso);
inline void pasoTerminado(const std::function<void(PasoAnalisis)>& trasPaso, PasoAnalisis paso) {
    if (trasPaso) trasPaso(paso);
}
