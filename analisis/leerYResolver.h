// The model read and solved, as the program does at start and on F5, with the
// outcome returned: whether the file gave a model, whether every combination
// was solved, and the lines the reading and the solve printed, so that the
// window can say why a model failed without anything printed differently.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "analisis/resultadoAnalisis.h"

// funcionLeerArchivo, funcionSolve and its note on displacements too large
// for the model (anotarDesplazamientosGrandes), then funcionModal (which does
// nothing unless the file asks for modes); for a model with errors of input,
// funcionSinResolver in place of funcionSolve, and no modes. Standard output
// receives exactly what they print; the same lines are kept in the result.
// entrega goes to funcionSolve, lectura to funcionLeerArchivo.
ResultadoAnalisis leerYResolver(EntregaResultados entrega = EntregaResultados::completa,
                                OpcionesLectura lectura = {});

// Whether the last analysis left something the window must report.
bool analisisFallido(const ResultadoAnalisis& r);

// The first lines (at most `maximo`) that explain a failure: from the solver's
// "Error:" line on when the solve failed, otherwise the lines that are not
// progress lines of the loader, nor the reader's lines about display settings
// the file leaves out. Empty when the model was read and solved.
std::vector<std::string> mensajeDeFallo(const ResultadoAnalisis& r, std::size_t maximo);
