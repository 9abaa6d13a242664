/*
 * Forms K U - P - F for every combination at once, then takes away each spring's own k u so that a
 * sprung row gives the spring's force.
 */
#include "analisis/reacciones.h"

Eigen::MatrixXd calcularReacciones(const Eigen::SparseMatrix<double>& K, const Eigen::MatrixXd& U,
                                   const Eigen::MatrixXd& P, const Eigen::MatrixXd& F,
                                   const Eigen::VectorXd& resortes) {
    Eigen::MatrixXd R = K * U;
    R -= P;
    R -= F;
    if (R.cols() == 0) {
        return R;  // no combination: no row to take the springs' term from
    }
    for (Eigen::Index d = 0; d < resortes.size(); ++d) {
        if (resortes(d) != 0) {
            R.row(d) -= resortes(d) * U.row(d);
        }
    }
    return R;
}
