#include "resultados/nombresResultados.h"

#include <limits>

#include "modelo/globales.h"


bool tieneApoyo(const objNudo3d& n) {
    return (n.getVectorApoyo().array() != 0).any() || n.tieneResortes();
}

double tamanoModelo() {
    Eigen::Vector3d menor = Eigen::Vector3d::Constant(std::numeric_limits<double>::max());
    Eigen::Vector3d mayor = -menor;
    for (const objNudo3d& n : nudo) {
        const Eigen::Vector3d p(n.getX(), n.getY(), n.getZ());
        menor = menor.cwiseMin(p);
        mayor = mayor.cwiseMax(p);
    }
    return nudo.empty() ? 0.0 : (mayor - menor).norm();
}
