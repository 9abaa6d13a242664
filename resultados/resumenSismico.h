// Summary of the seismic cases on standard output: per case its spectrum,
// direction and damping, the share of the mass along its direction that the
// modes capture (a warning below 90 %) and the base shear.
#pragma once

#include "analisis/resultadoAnalisis.h"

void imprimirResumenSismico(const ResultadoAnalisis& analisis);
