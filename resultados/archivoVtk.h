// The model and its results as a VTK XML unstructured grid (.vtu, ASCII) for
// ParaView: the nodes are the points, the members are line cells.
//
// Point data: "nudo" (user number) and, per combination C,
//   "desplazamiento C"   Ux Uy Uz     global axes
//   "giro C"             Gx Gy Gz     global axes
//   "reaccion C"         Rx Ry Rz     global axes, 0 at nodes without a support
//   "momentoReaccion C"  Mx My Mz     likewise
// Cell data: "barra" (user number), "seccion" (name) and, per combination C,
//   "fuerzasExtremos C"  Fx1 ... Mz2  local axes, as fuerzasExtremos.csv
// Numbers are written in the shortest form that reads back to the same double;
// a result below the residue of its kind in its combination (escalas, one per
// combination) as 0, so that a colour map of a component that the structure
// does not have shows no pattern of rounding.
#pragma once

#include <string>
#include <vector>

#include "analisis/resultadoAnalisis.h"
#include "resultados/residuo.h"

// False when the file cannot be written.
bool escribirVtk(const std::string& ruta, const ResultadoAnalisis& analisis,
                 const std::vector<EscalasResultados>& escalas);
