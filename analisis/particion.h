// Supports imposed by partitioning: only the free DOFs (support code exactly 0)
// enter the reduced system; every other code holds its DOF at zero displacement.
// No penalty terms, no zeroed rows.
#pragma once

#include <vector>

#include <Eigen/Dense>
#include <Eigen/SparseCore>

// Zero-based rows of the free DOFs, ascending.
std::vector<int> gdlLibres(const Eigen::VectorXi& restricciones);

// S(i, j) = K(libres[i], libres[j]) for i >= j. Only the lower triangle is
// stored: the factorisations read no other, and the mirror half would double
// the memory of the largest matrix handed to them.
Eigen::SparseMatrix<double> rigidezReducida(const Eigen::SparseMatrix<double>& K,
                                            const std::vector<int>& libres);

// B(i, j) = P(libres[i], j) + F(libres[i], j).
Eigen::MatrixXd cargasReducidas(const Eigen::MatrixXd& P, const Eigen::MatrixXd& F,
                                const std::vector<int>& libres);

// The reduced solution spread over all n DOFs, zero at the held ones.
Eigen::MatrixXd expandir(const Eigen::MatrixXd& X, const std::vector<int>& libres, int n);
