#include "analisis/reacciones.h"

Eigen::MatrixXd calcularReacciones(const Eigen::SparseMatrix<double>& K, const Eigen::MatrixXd& U,
                                   const Eigen::MatrixXd& P, const Eigen::MatrixXd& F) {
    Eigen::MatrixXd R = K * U;
    R -= P;
    R -= F;
    return R;
}
