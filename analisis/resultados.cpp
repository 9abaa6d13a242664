// Placeholder body, replaced by the real implementation.
#include "analisis/resultados.h"

int funcionResultados(const std::string& directorio) {
    (void)directorio;
    return 1;
}
