// Summary of the natural modes on standard output: frequency, period and
// effective-mass fractions of every mode, and their sums along X, Y, Z against
// the translational mass on the free DOFs (1 when every mode with mass is in).
#pragma once

#include "analisis/resultadoAnalisis.h"

void imprimirResumenModal(const ResultadoAnalisis& analisis);
