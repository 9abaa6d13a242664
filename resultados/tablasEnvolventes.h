// The three envelope tables of the batch mode, written into a folder. Members
// and nodes go in internal order, named by their user numbers; combinations
// by their names. A model without combinations gets the header rows only.
#pragma once

#include <string>
#include <vector>

#include "resultados/envolventes.h"
#include "analisis/resultadoAnalisis.h"
#include "resultados/residuo.h"

// envolventes.csv          barra,esfuerzo,max,xMax,comboMax,min,xMin,comboMin
//                          six rows per member: N, Vy, Vz, T, My, Mz (signs of
//                          solicitaciones.csv), x from the start node
// envolventeNudos.csv      nudo,traslacion,comboTraslacion,giro,comboGiro
//                          lengths of the translation and rotation vectors
// envolventeReacciones.csv nudo,componente,max,comboMax,min,comboMin
//                          six rows per node with a support: Rx ... Mz
// A value below the residue of its kind in the combination that gives it
// (escalas, one per combination) is written 0.
// Returns the name of the first table that could not be written, or "".
std::string escribirEnvolventes(const std::string& carpeta, const ResultadoAnalisis& analisis,
                                const EnvolventesModelo& e,
                                const std::vector<EscalasResultados>& escalas);
