// Spring supports and imposed displacements of the node.
#include "modelo/objNudo3d.h"

void objNudo3d::sumarResortes(const std::array<double, 6>& k) {
    // The storage is allocated on the first call, so a node without springs keeps an empty vector.
    // Stiffnesses add, as springs side by side: kx 100 and then 50 gives 150.
    if (resortes.empty()) resortes.assign(6, 0.0);
    for (std::size_t i = 0; i < 6; ++i) resortes[i] += k[i];
}

Eigen::VectorXd objNudo3d::getResortes() const {
    // Empty storage reads as six zeros.
    if (resortes.empty()) return Eigen::VectorXd::Zero(6);
    return Eigen::Map<const Eigen::VectorXd>(resortes.data(), 6);
}

bool objNudo3d::tieneResortes() const {
    // This is true only for a nonzero stiffness; with empty storage the loop does not run.
    for (const double k : resortes)
        if (k != 0) return true;
    return false;
}

void objNudo3d::sumarDesplazamientoImpuesto(int j, const std::array<double, 6>& d) {
    // A combination index outside the node's count is ignored without a message.
    if (j < 0 || j >= getCantidadDeCombos()) return;
    if (desplazamientosImpuestos.size() == 0)
        desplazamientosImpuestos = Eigen::MatrixXd::Zero(6, getCantidadDeCombos());
    for (int i = 0; i < 6; ++i) desplazamientosImpuestos(i, j) += d[static_cast<std::size_t>(i)];
}

Eigen::MatrixXd objNudo3d::getDesplazamientosImpuestos() const {
    if (desplazamientosImpuestos.size() == 0)
        return Eigen::MatrixXd::Zero(6, getCantidadDeCombos());
    return desplazamientosImpuestos;
}

// This becomes true once the matrix exists, even if every value added to it was zero.
bool objNudo3d::tieneDesplazamientosImpuestos() const {
    return desplazamientosImpuestos.size() > 0;
}

double objNudo3d::getDesplazamientoImpuesto(int i, int k) const {
    // Indices out of range read as 0. This includes every call while the matrix is unallocated,
    // since it then has 0 columns.
    if (i < 0 || i >= 6 || k < 0 || k >= desplazamientosImpuestos.cols()) return 0.0;
    return desplazamientosImpuestos(i, k);
}
