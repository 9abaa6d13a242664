// The design report: one self-contained HTML page (inline style and SVG, no
// scripts, nothing fetched) that an engineer can attach to a calculation. It
// holds the title and units written at the top of the input file, the program
// version and date, the model's counts, the input as the program understood
// it (nodes with supports, members with sections and rolls, loads per case,
// combinations), the global equilibrium of every combination, the envelopes,
// and isometric pictures of the model and of the governing moment diagram;
// with shear areas, second order or modes, what they add
// (resultados/informeAnalisis.h).
#pragma once

#include <string>
#include <vector>

#include "resultados/envolventes.h"
#include "analisis/resultadoAnalisis.h"
#include "resultados/residuo.h"

// Results below the residue of their kind in their combination (escalas, one
// per combination) are written 0. False when the file cannot be written.
bool escribirInforme(const std::string& ruta, const ResultadoAnalisis& analisis,
                     const EnvolventesModelo& envolventes,
                     const std::vector<EscalasResultados>& escalas);
