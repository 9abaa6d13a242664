// Geometric stiffness of a straight member under an axial force: what the
// force does to the member's stiffness once its ends move across its axis
// (second-order, P-Delta analysis). Tension stiffens, compression softens.
#pragma once

#include <Eigen/Dense>

// 12 x 12 in local axes and the member's local DOF order, for the axial force
// N (tension positive) of a member of length L. ipSobreA, Ip / A with the
// polar moment Ip = Iy + Iz, gives the torsional term N Ip / (A L). phiY and
// phiZ are the shear-deformation parameters of the two bending planes
// (phiY = 12 E Iz / (G Asy L^2) for the x-y plane, phiZ = 12 E Iy / (G Asz L^2)
// for the x-z plane); with both 0 the matrix is the consistent one of the
// Euler-Bernoulli member.
Eigen::MatrixXd rigidezGeometrica(double N, double L, double ipSobreA, double phiY, double phiZ);
