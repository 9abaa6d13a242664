// Sparse supernodal Cholesky of the reduced stiffness matrix (CHOLMOD with an
// optimised BLAS, through Eigen's CholmodSupport). A frame's stiffness has a
// few dozen entries per row, so the fill-reducing ordering keeps factor and
// memory far below the dense n^3 and n^2.
#pragma once

#include <Eigen/CholmodSupport>

#include "analisis/factorizacion.h"

class FactorizacionCholmod : public Factorizacion {
public:
    FactorizacionCholmod();
    void factor(const Eigen::SparseMatrix<double>& S) override;
    void refactor(const Eigen::SparseMatrix<double>& S) override;
    Eigen::MatrixXd solve(const Eigen::MatrixXd& B) const override;
    Eigen::MatrixXd solveInferior(const Eigen::MatrixXd& B) const override;
    Eigen::MatrixXd solveSuperior(const Eigen::MatrixXd& B) const override;
    Eigen::ComputationInfo info() const override;
    Eigen::VectorXd pivotes() const override;
    int filaFallida() const override;

private:
    // Eigen's wrapper keeps the CHOLMOD factor to itself; the pivots and the
    // column where a factorisation broke down are read from it.
    class Supernodal
        : public Eigen::CholmodSupernodalLLT<Eigen::SparseMatrix<double>, Eigen::Lower> {
    public:
        const cholmod_factor* factorCholmod() const { return m_cholmodFactor; }
    };
    // CHOLMOD's systems one after the other (a permutation, a triangle) on B.
    Eigen::MatrixXd sistemas(const Eigen::MatrixXd& B, int primero, int segundo) const;
    // mutable: CHOLMOD keeps its workspace in the common block even to solve.
    mutable Supernodal llt;
};
