// Tables of the structure left by funcionSolve and kept until its next run.
// One row per degree of freedom (DOF d, one-based, is row d - 1) and one column
// per load combination in input order. Only the solver and the batch results
// read them.
#pragma once

#include <Eigen/Dense>
#include <Eigen/SparseCore>

// Sum of every member's global stiffness. Supports never enter it, so it stays
// singular; the supports are imposed by partitioning off the held DOFs.
extern Eigen::SparseMatrix<double> kEstructura;
extern Eigen::MatrixXd pEstructura;  // nodal point loads, global axes
// Equivalent nodal loads of the member loads, with the sign of applied loads
// (a load acting along +Y gives positive values).
extern Eigen::MatrixXd fEstructura;
extern Eigen::VectorXi restriccionesEstructura;  // support code per DOF: 0 free, else held
extern Eigen::MatrixXd u;                        // displacements; exactly 0 at held DOFs
// K*u - P - F without the springs' own term: what the supports apply to the
// structure at held DOFs, the spring force -k u at sprung DOFs, the
// equilibrium residual at other free DOFs.
extern Eigen::MatrixXd reacciones;

// Whether row d of reacciones is a force of the supports (held DOF, or a free
// one with a spring at its node) and not an equilibrium residual.
bool gdlConReaccion(Eigen::Index d);
