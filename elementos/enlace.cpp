/*
 * Adds each link's diagonal spring stiffness into the global sparse matrix and reads a link's
 * force on node B from a displacement table. Both index DOF d of node n as row 6 n + d.
 */
#include "elementos/enlace.h"

Eigen::Matrix<double, 6, 1> fuerzaSobreB(const Enlace& e, const Eigen::MatrixXd& U, int j) {
    Eigen::Matrix<double, 6, 1> f;
    for (int d = 0; d < 6; ++d)
        f(d) = e.k[static_cast<std::size_t>(d)] * (U(6 * e.nudoA + d, j) - U(6 * e.nudoB + d, j));
    return f;
}

void sumarEnlaces(Eigen::SparseMatrix<double>& K, const std::vector<Enlace>& enlaces) {
    for (const Enlace& e : enlaces) {
        for (int d = 0; d < 6; ++d) {
            const double k = e.k[static_cast<std::size_t>(d)];
            // A zero stiffness inserts no entry into K.
            if (k == 0) continue;
            const Eigen::Index a = 6 * e.nudoA + d, b = 6 * e.nudoB + d;
            K.coeffRef(a, a) += k;
            K.coeffRef(b, b) += k;
            K.coeffRef(a, b) -= k;
            K.coeffRef(b, a) -= k;
        }
    }
    K.makeCompressed();
}
