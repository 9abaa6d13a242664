#include "resultados/nombresResultados.h"

#include "modelo/globales.h"

std::string nombreCombinacion(int j) { return nudo.empty() ? "" : nudo.front().getNombreCombo(j); }

bool tieneApoyo(const objNudo3d& n) {
    return (n.getVectorApoyo().array() != 0).any() || n.tieneResortes();
}
