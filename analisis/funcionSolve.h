// Linear static analysis of the loaded model for every load combination at once
// (direct stiffness method); results are handed to the nodes and members and
// the structure tables stay in the globals of analisis/tablasEstructura.h.
#pragma once

#include <functional>

#include "analisis/resumenAnalisis.h"
#include "modelo/modeloLeido.h"

struct SistemaEstructura;

// First order, or second order when the model asks for it for some
// combination (segundoOrden.h).
// A structure that cannot be solved (reduced stiffness not positive definite,
// results not finite) is reported on standard output with its likely causes;
// every node and member then receives zero displacements and reactions, so
// the viewer still opens (with a deferred hand-over, the tables are zero).
// The hand-over asked for (resumenAnalisis.h) is the one made in first order;
// second order iterates each combination with its members' own stiffness and
// always hands everything over. The summary says which was made.
ResumenAnalisis funcionSolve(const ModeloLeido& modelo,
                             EntregaResultados pedida = EntregaResultados::completa);

// In place of funcionSolve for a model the loader refused: nothing is
// assembled or solved; every node and member receives zero displacements and
// reactions, as after a structure that cannot be solved, the structure tables
// are emptied (no later step may take an earlier model's for this one); the
// summary is not valida.
ResumenAnalisis funcionSinResolver();

// The named steps of the analysis, in the order they run; segundoOrden, the
// iteration of the combinations in second order, only when there are some;
// the buckling factors, only with "pandeo:".
enum class PasoAnalisis { ensamblaje, factorizacion, solucion, pandeo, segundoOrden, entrega };
const char* nombrePaso(PasoAnalisis paso);

// The sequence funcionSolve runs. trasPaso, when given, is called after each
// step, so that a caller (the benchmark) can time the program's own steps.
ResumenAnalisis analisisLineal(const ModeloLeido& modelo,
                               const std::function<void(PasoAnalisis)>& trasPaso = {},
                               EntregaResultados entrega = EntregaResultados::completa);

// The first-order steps both analyses start with: assembly (the model's
// members, springs and links), factorisation and the solve of every
// combination into s, trasPaso called after each. Whether every combination
// was solved.
bool resolverPrimerOrden(SistemaEstructura& s, const ModeloLeido& modelo,
                         const std::function<void(PasoAnalisis)>& trasPaso);
inline void pasoTerminado(const std::function<void(PasoAnalisis)>& trasPaso, PasoAnalisis paso) {
    if (trasPaso) trasPaso(paso);
}
