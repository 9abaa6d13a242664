/*
 * Selects the CHOLMOD supernodal Cholesky as the solver's factorisation.
 */
#include "analisis/factorizacion.h"

#include "analisis/factorizacionCholmod.h"

std::unique_ptr<Factorizacion> crearFactorizacion() {
    return std::make_unique<FactorizacionCholmod>();
}
