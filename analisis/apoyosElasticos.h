// Spring supports and imposed displacements in the structure tables. A spring
// adds its stiffness to the diagonal of its DOF, which stays free; an imposed
// displacement acts on a held DOF and reaches the free ones through the
// coupling terms of the stiffness.
#pragma once

#include <vector>

#include <Eigen/Dense>
#include <Eigen/SparseCore>

// Spring stiffness of every DOF, from the nodes; 0 where the DOF is held (a
// held DOF stays held, its spring does not act).
Eigen::VectorXd copiarResortes(int n, const Eigen::VectorXi& restricciones);

// K(d, d) += k(d) for every sprung DOF.
void sumarResortes(Eigen::SparseMatrix<double>& K, const Eigen::VectorXd& k);

// n x nc imposed displacements of every combination, from the nodes; only at
// held DOFs (the loader has reported the rest). Empty (no columns) when no node
// has any.
Eigen::MatrixXd copiarDesplazamientosImpuestos(int n, int nc, const Eigen::VectorXi& restricciones);
