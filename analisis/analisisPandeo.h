// Linear buckling analysis of every combination from the static solve: the
// geometric stiffness Kg of each combination's first-order axial forces (the
// members' own, as the second-order analysis forms it) and the elastic
// stiffness K give (K + lambda Kg) phi = 0, solved on the free DOFs with the
// static solve's factorisation of K; the lowest positive lambda are the
// critical load factors.
#pragma once

#include <vector>

#include "analisis/pasosAnalisis.h"
#include "analisis/resultadosPandeo.h"
#include "modelo/cargaCombos.h"

// The modos lowest buckling modes of each combination from the first-order
// solution that s holds (X and its factorisation), or nothing when modos is
// 0. A failure of the eigen solver is reported on standard output naming the
// combination.
ResultadosPandeo calcularPandeo(int modos, const SistemaEstructura& s,
                                const std::vector<Combinacion>& combinaciones);
