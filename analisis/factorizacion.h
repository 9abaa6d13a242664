// Cholesky factorisation of the reduced stiffness matrix (S = L*L^T, lower
// triangle), factored once and solved for all combinations together. The
// solver sees only this shape, so the method can change without touching it.
#pragma once

#include <memory>

#include <Eigen/Dense>
#include <Eigen/SparseCore>

class Factorizacion {
public:
    virtual ~Factorizacion() = default;
    virtual void factor(const Eigen::SparseMatrix<double>& S) = 0;
    // S with the stored pattern of the last factor (a second-order iteration
    // changes only values): a method that can reuses its ordering and symbolic
    // analysis.
    virtual void refactor(const Eigen::SparseMatrix<double>& S) { factor(S); }
    // One column of the result per column of B.
    virtual Eigen::MatrixXd solve(const Eigen::MatrixXd& B) const = 0;
    // The two halves of a solve with S = P^T L L^T P (P the fill-reducing
    // permutation): L^-1 P B and P^T L^-T B. A method that works in L's own
    // coordinates (the standard form of a generalized eigenproblem) uses them.
    virtual Eigen::MatrixXd solveInferior(const Eigen::MatrixXd& B) const = 0;
    virtual Eigen::MatrixXd solveSuperior(const Eigen::MatrixXd& B) const = 0;
    // Success when S proved positive definite.
    virtual Eigen::ComputationInfo info() const = 0;
    // L(k, k)^2 for every row of S, in the rows' own order: the stiffness that
    // is left to a DOF once the DOFs eliminated before it are condensed out.
    // Compared with the DOF's own diagonal it reveals a mechanism that rounding
    // has turned into a tiny positive pivot. Empty after a failed factor.
    virtual Eigen::VectorXd pivotes() const = 0;
    // Row of S at which the factorisation broke down, or -1 when unknown or
    // when it did not break down.
    virtual int filaFallida() const = 0;
};

// The factorisation the solver uses.
std::unique_ptr<Factorizacion> crearFactorizacion();
