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

// B(i, j) = P(libres[i], j) + F(libres[i], j), for the columns given (all of
// the tables' or a block of them).
Eigen::MatrixXd cargasReducidas(const Eigen::Ref<const Eigen::MatrixXd>& P,
                                const Eigen::Ref<const Eigen::MatrixXd>& F,
                                const std::vector<int>& libres);

// B -= K_fr u_r: the loads that the imposed displacements Ur of the held DOFs
// (zero at the free ones) put on the free DOFs through the stiffness; Ur has
// B's columns, or none when nothing is imposed.
void restarDesplazamientosImpuestos(Eigen::MatrixXd& B, const Eigen::SparseMatrix<double>& K,
                                    const Eigen::Ref<const Eigen::MatrixXd>& Ur,
                                    const std::vector<int>& libres);

// The reduced solution spread over all n DOFs, zero at the held ones.
Eigen::MatrixXd expandir(const Eigen::MatrixXd& X, const std::vector<int>& libres, int n);

// The held rows of U take their imposed displacements from Ur; an Ur without
// columns (nothing imposed) leaves them as they are.
void ponerDesplazamientosImpuestos(Eigen::MatrixXd& U, const Eigen::Ref<const Eigen::MatrixXd>& Ur,
                                   const Eigen::VectorXi& restricciones);
