// Natural modes of the loaded model: K phi = omega^2 M phi on the free DOFs,
// with the first-order structure stiffness and the free-DOF partition exactly
// as the static solve left them, so that whatever enters that stiffness
// enters the modes too.
#pragma once

#include "analisis/resultadosModales.h"
#include "modelo/datosModales.h"

// Runs after funcionSolve, with what the file asks of it ("modos:", "masaNudo:"),
// also for a model without combinations; nothing is computed when it asks for
// no modes. A model whose modes cannot be computed is reported on standard
// output with the likely cause, and has no modes (calculados is false).
ResultadosModales funcionModal(const DatosModales& datos);
