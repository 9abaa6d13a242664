// The parts of the design report that only models using shear deformation,
// their own shear modulus, links, second order or natural modes have: each
// writes nothing for a model without them, so that such a model's report stays
// as it was.
#pragma once

#include <string>

#include <vector>

#include "analisis/resultadoAnalisis.h"
#include "resultados/residuo.h"

// Input echo: the members' shear areas and own shear moduli, the links, the
// masses added at nodes, and what the modal analysis was asked for.
void datosAnalisis(std::string& pagina, const ModeloLeido& modelo);

// The force each link exerts on its node B in every combination with results,
// as in enlaces.csv.
void fuerzasEnlaces(std::string& pagina, const ResultadoAnalisis& analisis,
                    const std::vector<EscalasResultados>& escalas);

// Second order: the outcome of every combination (iterations, buckling); when
// the model mixes orders, the order each combination was solved in.
void resultadosSegundoOrden(std::string& pagina, const ResultadoAnalisis& analisis);

// Natural modes: frequency, period, participation factors and effective-mass
// fractions, as in modos.csv, and their sums.
void modosNaturales(std::string& pagina, const ResultadosModales& modos);

// Response spectra: each seismic case with its spectrum, direction and
// damping, the share of the mass along its direction that the modes capture
// and its base shear, and the spectra's points.
void espectroDeRespuesta(std::string& pagina, const ResultadoAnalisis& analisis);

// Linear buckling: each combination's critical factors with the node where
// each mode's shape is largest, the note of the usual criterion for second
// order, and the compressed members' effective lengths, as in the three
// buckling tables.
void pandeoLineal(std::string& pagina, const ResultadoAnalisis& analisis,
                  const std::vector<EscalasResultados>& escalas);
