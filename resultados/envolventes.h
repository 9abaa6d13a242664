// Envelopes of the solved model over every load combination, as an engineer
// designs from them: per member and internal force the largest and smallest
// value anywhere along the member, with its position and the combination that
// governs; per node the largest translation and rotation; per supported node
// and reaction component the largest and smallest reaction.
#pragma once

#include <array>
#include <vector>

#include "analisis/resultadoAnalisis.h"
#include "elementos/esfuerzos.h"

// The internal forces in the order of the envelope table.
constexpr std::array<Esfuerzo, 6> esfuerzosEnvolvente = {
    Esfuerzo::N, Esfuerzo::Vy, Esfuerzo::Vz, Esfuerzo::T, Esfuerzo::My, Esfuerzo::Mz};
const char* nombreEsfuerzo(Esfuerzo e);

// A value, where along the member it occurs (0 for nodes) and the combination
// that gives it; combo -1 while no combination has been considered.
struct Gobernante {
    double valor = 0;
    double x = 0;
    int combo = -1;
};

// Largest and smallest over the combinations. On a tie the earlier
// combination governs, as a reader going down the file would find it.
struct Envolvente {
    Gobernante max, min;
    void incluir(const Extremos& e, int combo);
    void incluir(double valor, int combo) { incluir(Extremos{valor, 0, valor, 0}, combo); }
};

// The member with the largest absolute value of one internal force in one
// combination (barra is its user number, -1 in a model without members) and
// where along it the value is, from its start node.
struct MayorSolicitacion {
    double valor = 0;
    double x = 0;
    int barra = -1;
};

struct EnvolventesBarras {
    // One per member in internal order, indexed like esfuerzosEnvolvente.
    std::vector<std::array<Envolvente, 6>> porBarra;
    // One per combination, indexed like esfuerzosEnvolvente.
    std::vector<std::array<MayorSolicitacion, 6>> porCombo;
};

struct EnvolventeNudo {
    Gobernante traslacion, giro;  // lengths of the translation and rotation vectors
};

struct EnvolventesModelo {
    EnvolventesBarras barras;             // exact along each member
    std::vector<EnvolventeNudo> nudos;    // one per node, internal order
    // One per node, internal order, components Rx, Ry, Rz, Mx, My, Mz (only
    // the nodes with a support have reactions to show).
    std::vector<std::array<Envolvente, 6>> reacciones;
};

// From the solved model: the nodes' rows of the structure tables u and
// reacciones, and the members' own results; the combinations without results
// (second order) are left out. After a deferred hand-over (the analysis's
// entrega) each member is given its results in turn and drops them before the
// next one, on each processor; the envelopes are the same as after a full one.
EnvolventesModelo calcularEnvolventes(const ResultadoAnalisis& analisis);
