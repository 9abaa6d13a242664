// Spring supports ("resorte:" kx ky kz kthx kthy kthz, global axes, then the
// nodes) and imposed support displacements ("desplazamientoImpuesto:" case,
// dx dy dz thx thy thz, global axes with rotations in radians, then the nodes).
#pragma once

#include <vector>

#include "modelo/cargaCombos.h"
#include "modelo/claseLeerArchivo.h"
#include "modelo/ecoEntrada.h"
#include "modelo/numeracion.h"

// Springs add to the node's springs (springs side by side). A block with a
// negative stiffness is reported and not applied; a spring on a DOF that
// "apoyo:" holds is reported and does not act: the DOF stays held.
void aplicarResortes(claseLeerArchivo& lector, const Numeracion& nudos);

// Each block is combined into every combination that names its case, by that
// combination's factor; two blocks of one node and case add. A value on a DOF
// that no support holds is reported and ignored, as is a block on a node
// without supports.
void aplicarDesplazamientosImpuestos(claseLeerArchivo& lector, const Numeracion& nudos,
                                     const std::vector<Combinacion>& combinaciones,
                                     std::vector<BloqueCarga>& aplicados);
