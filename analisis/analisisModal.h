// Natural modes of the loaded model: K phi = omega^2 M phi on the free DOFs,
// with the first-order structure stiffness and the free-DOF partition exactly
// as the static solve left them, so that whatever enters that stiffness
// enters the modes too. Results go to resultadosModales.
#pragma once

// Runs after funcionSolve, when the file asks for modes ("modos:"), also for a
// model without combinations. A model whose modes cannot be computed is
// reported on standard output with the likely cause, and has no modes.
void funcionModal();
