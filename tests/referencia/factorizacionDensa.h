// Dense Cholesky (Eigen's LLT) of the reduced stiffness matrix. Its cost grows
// with the cube of the free DOFs; kept as the reference the sparse one is
// checked against.
#pragma once

#include <Eigen/Cholesky>

#include "analisis/factorizacion.h"

class FactorizacionDensa : public Factorizacion {
public:
    void factor(const Eigen::SparseMatrix<double>& S) override;
    Eigen::MatrixXd solve(const Eigen::MatrixXd& B) const override;
    // No permutation: L^-1 B and L^-T B.
    Eigen::MatrixXd solveInferior(const Eigen::MatrixXd& B) const override;
    Eigen::MatrixXd solveSuperior(const Eigen::MatrixXd& B) const override;
    Eigen::ComputationInfo info() const override;
    Eigen::VectorXd pivotes() const override;
    int filaFallida() const override;

private:
    Eigen::LLT<Eigen::MatrixXd> llt;
    int fila = -1;
};
