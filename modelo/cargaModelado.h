// Blocks that model real frames beyond rigid joints and rigid supports:
// member end releases ("liberacion:"), shear-deformable members
// ("areasCortante:"), the members' own shear modulus ("moduloCortante:"),
// spring supports ("resorte:"), imposed
// support displacements ("desplazamientoImpuesto:") and self-weight
// ("pesoPropio:").
#pragma once

#include <vector>

#include "modelo/cargaCombos.h"
#include "modelo/claseLeerArchivo.h"
#include "modelo/ecoEntrada.h"
#include "modelo/numeracion.h"

// Runs after the supports, sections, rolls, distributed loads and the
// combinations of the nodes, and before the combinations of the members:
// self-weight is a member load of its case, and the imposed displacements
// are combined here, by the factors of each combination; a given shear
// modulus comes after every section, whose G it replaces. Each kind of block
// present in the file is followed by its progress line. The load blocks and the
// shear moduli applied are echoed in eco; errors that forbid solving are
// counted in errores.
void aplicarModelado(claseLeerArchivo& lector, const Numeracion& nudos, const Numeracion& barras,
                     const std::vector<Combinacion>& combinaciones, EcoEntrada& eco,
                     ErroresEntrada& errores);
