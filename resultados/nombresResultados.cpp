/*
 * Tells result writers whether a node has supports or springs, and measures the nodes'
 * bounding-box diagonal.
 */
#include "resultados/nombresResultados.h"

#include "modelo/consultasModelo.h"
#include "modelo/globales.h"

bool tieneApoyo(const objNudo3d& n) {
    return (n.getVectorApoyo().array() != 0).any() || n.tieneResortes();
}

double tamanoModelo() {
    const LimitesNudos limites = limitesDeLosNudos();
    return (limites.mayor - limites.menor).norm();
}
