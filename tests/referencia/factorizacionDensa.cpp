#include "tests/referencia/factorizacionDensa.h"

void FactorizacionDensa::factor(const Eigen::SparseMatrix<double>& S) {
    const Eigen::MatrixXd denso(S);
    llt.compute(denso);
    fila = -1;
    if (llt.info() != Eigen::Success) {
        // LLT keeps only its status; the same in-place kernel tells where it
        // broke down. Paid only when the structure cannot be solved.
        Eigen::MatrixXd copia = denso;
        fila = static_cast<int>(Eigen::internal::llt_inplace<double, Eigen::Lower>::blocked(copia));
    }
}

Eigen::MatrixXd FactorizacionDensa::solve(const Eigen::MatrixXd& B) const {
    return llt.solve(B);
}

Eigen::MatrixXd FactorizacionDensa::solveInferior(const Eigen::MatrixXd& B) const {
    return llt.matrixL().solve(B);
}

Eigen::MatrixXd FactorizacionDensa::solveSuperior(const Eigen::MatrixXd& B) const {
    return llt.matrixU().solve(B);
}

Eigen::ComputationInfo FactorizacionDensa::info() const {
    return llt.info();
}

Eigen::VectorXd FactorizacionDensa::pivotes() const {
    if (llt.info() != Eigen::Success) {
        return {};
    }
    return llt.matrixLLT().diagonal().array().square();
}

int FactorizacionDensa::filaFallida() const {
    return fila;
}
