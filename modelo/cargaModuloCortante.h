// Shear modulus of members ("moduloCortante:" G, then the members): the G of
// those members in torsion and in shear deformation, in place of
// E / (2 (1 + nu)) of their section (timber, composites, a section given by
// its own torsion constant). It is applied after every section block, so the
// given G holds wherever the block stands in the file; of several blocks on
// one member the last one holds.
#pragma once

#include <vector>

#include "elementos/avisos.h"
#include "modelo/claseLeerArchivo.h"
#include "modelo/gruposEtiqueta.h"
#include "modelo/numeracion.h"

// A G that is not a positive number, or a word where it is due, is an error:
// the members would be solved with the section's G instead of the one asked
// for. Returns the blocks applied, for the report.
std::vector<GrupoEtiqueta> aplicarModuloCortante(claseLeerArchivo& lector, const Numeracion& barras,
                                                 ErroresEntrada& errores);
