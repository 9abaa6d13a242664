// The buckling part of the batch summary: each combination's lowest critical
// load factor, and whether second-order effects then matter.
#pragma once

#include "analisis/resultadoAnalisis.h"

// Below this critical factor the usual criterion counts second-order effects
// as not negligible.
constexpr double factorCriticoSinSegundoOrden = 10;

void imprimirResumenPandeo(const ResultadoAnalisis& analisis);
