#include "analisis/tablasEstructura.h"

#include "modelo/globales.h"

Eigen::SparseMatrix<double> kEstructura;
Eigen::MatrixXd pEstructura;
Eigen::MatrixXd fEstructura;
Eigen::VectorXi restriccionesEstructura;
Eigen::MatrixXd u;
Eigen::MatrixXd reacciones;

// A row reacts when its DOF is held, or when its node d/6 exists and has a nonzero spring in
// component d % 6.
bool gdlConReaccion(Eigen::Index d) {
    if (restriccionesEstructura(d) != 0) return true;
    const std::size_t k = static_cast<std::size_t>(d / 6);
    return k < nudo.size() && nudo[k].tieneResortes() && nudo[k].getResortes()(d % 6) != 0;
}
