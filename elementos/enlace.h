// A link ("enlace:"): a spring of zero length between two nodes at the same
// point, in global axes (a bearing, a flexible connection). Having no length,
// it couples each DOF of one node only with the same DOF of the other, and its
// forces leave no couple: F_B = K (u_A - u_B) on node B, -F_B on node A, with
// K = diag(kx, ky, kz, kthx, kthy, kthz).
#pragma once

#include <array>
#include <vector>

#include <Eigen/Dense>
#include <Eigen/SparseCore>

struct Enlace {
    int nudoA = 0, nudoB = 0;   // internal indices of the two nodes
    std::array<double, 6> k{};  // kx ky kz kthx kthy kthz (force per length, moment per radian)
};

// The force (and moment) the link exerts on node B in combination j of a table
// of six rows per node: F_B = K (u_A - u_B), global axes.
Eigen::Matrix<double, 6, 1> fuerzaSobreB(const Enlace& e, const Eigen::MatrixXd& U, int j);

// K += the stiffness of every link: for each DOF d with k(d) != 0,
//   [ +k  -k ]  rows and columns: DOF d of node A, DOF d of node B.
//   [ -k  +k ]
// Entries that the members did not store are inserted, as the springs' are.
void sumarEnlaces(Eigen::SparseMatrix<double>& K, const std::vector<Enlace>& enlaces);
