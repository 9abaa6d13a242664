/*
 * Dense Cholesky of the reduced stiffness: the sparse matrix is converted to a full one before it
 * is factored.
 */
#include "analisis/factorizacionDensa.h"

void FactorizacionDensa::factor(const Eigen::SparseMatrix<double>& S) {
    llt.compute(Eigen::MatrixXd(S));
}

Eigen::MatrixXd FactorizacionDensa::solve(const Eigen::MatrixXd& B) const {
    return llt.solve(B);
}

Eigen::ComputationInfo FactorizacionDensa::info() const {
    return llt.info();
}

Eigen::VectorXd FactorizacionDensa::pivotes() const {
    if (llt.info() != Eigen::Success) {
        return {};
    }
    // Dense LLT does not permute, so the squared diagonal of L is already in the rows' own order
    // of S.
    return llt.matrixLLT().diagonal().array().square();
}

int FactorizacionDensa::filaFallida() const {
    return -1;  // LLT does not say where it stopped
}
