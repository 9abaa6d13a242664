// Response-spectrum analysis: each seismic case ("sismo:") as the CQC
// combination of the peak responses of the natural modes to its spectrum.
#pragma once

#include "analisis/resultadosModales.h"
#include "analisis/resultadosSismicos.h"
#include "modelo/datosSismicos.h"

// Runs after funcionModal, on its modes and on the structure tables the
// static solve left (the stiffness gives the modal reactions). Without seismic
// cases nothing is computed; with cases and no modes the failure is reported
// and there are no seismic results.
ResultadosSismicos calcularSismo(const DatosSismicos& datos, const ResultadosModales& modos);

// Der Kiureghian's CQC correlation of two modes of circular frequencies wi,
// wj with the same damping ratio zeta: 1 for equal frequencies, falling
// towards 0 as they separate.
double correlacionCQC(double wi, double wj, double zeta);
