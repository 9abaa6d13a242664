// What member end releases mean for the structure: members whose releases
// leave them a mechanism of their own, and truss joints, where every member
// releases the rotations and nothing stiffens them.
#pragma once

#include <string>
#include <vector>

#include "modelo/cargaCombos.h"

// One line per member of the analysis whose releases let it move without
// deforming, naming the released DOFs and what to connect.
std::vector<std::string> mecanismosDeLiberaciones(const std::vector<int>& barrasAnalizadas);

// Holds (in restriccionesEstructura) the free rotations of every node where
// all its members release the three rotations and no spring acts, and notes
// them in one line: the rotation of a truss joint moves nothing and carries
// nothing. A joint on which a moment acts is left free, because the moment has
// nothing to resist it: the lines returned say so, to join the report of the
// structure that cannot be solved. Needs the structure tables assembled.
std::vector<std::string> sujetarArticulaciones(const std::vector<int>& barrasAnalizadas,
                                               const std::vector<Combinacion>& combinaciones);

// Advice for a structure that cannot be solved when some member has
// releases: empty when none has.
std::vector<std::string> consejoLiberaciones(const std::vector<int>& barrasAnalizadas);
