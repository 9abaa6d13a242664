// Structure mass matrix in global axes: the members' mass matrices and the
// masses added at nodes, stored by 6 x 6 node blocks like the stiffness.
#pragma once

#include <vector>

#include <Eigen/Dense>
#include <Eigen/SparseCore>

#include "elementos/tipoMasa.h"

// n x n (n = 6 noNudos), over the members listed in utilizables (internal
// indices, as the stiffness assembly selects them). Member densities are their specific weights over g;
// masasNudos holds m, Ixx, Iyy, Izz per node (or no rows: none added). A member
// whose mass is not finite is reported and left out.
Eigen::SparseMatrix<double> ensamblarMasas(int n, const std::vector<int>& utilizables, double g,
                                           TipoMasa tipo, const Eigen::MatrixXd& masasNudos);
