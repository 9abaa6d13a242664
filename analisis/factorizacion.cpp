#include "analisis/factorizacion.h"

#include "analisis/factorizacionDensa.h"

std::unique_ptr<Factorizacion> crearFactorizacion() {
    return std::make_unique<FactorizacionDensa>();
}
