// Support reactions of every combination.
#pragma once

#include <Eigen/Dense>
#include <Eigen/SparseCore>

// K*U - P - F over all DOFs with the unpartitioned stiffness, less the
// springs' own term k u (K holds the springs k on its diagonal): at a held DOF
// the force (or moment) the support applies to the structure, so a load
// applied right at a support enters its reaction with the opposite sign; at a
// sprung DOF the spring's force -k u; at another free DOF the equilibrium
// residual, zero up to rounding.
Eigen::MatrixXd calcularReacciones(const Eigen::SparseMatrix<double>& K, const Eigen::MatrixXd& U,
                                   const Eigen::MatrixXd& P, const Eigen::MatrixXd& F,
                                   const Eigen::VectorXd& resortes);
