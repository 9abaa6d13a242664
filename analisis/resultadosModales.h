// Natural modes as funcionModal finds them, read by the batch results and by
// the viewer's mode animation.
#pragma once

#include <Eigen/Dense>

struct ResultadosModales {
    bool calculados = false;        // the last run of funcionModal gave modes
    Eigen::VectorXd omega2;         // eigenvalues lambda = omega^2, ascending
    Eigen::VectorXd frecuencias;    // Hz; 0 for a rigid-body mode
    Eigen::VectorXd periodos;       // s; infinite for a rigid-body mode
    // modes x 3, along global X, Y, Z: participation factor phi^T M r and
    // effective mass (its square) over the translational mass on the free DOFs.
    Eigen::MatrixXd factores;
    Eigen::MatrixXd fraccionesMasa;
    Eigen::Vector3d masaLibre = Eigen::Vector3d::Zero();  // r^T M r along X, Y, Z
    // One column per mode over every DOF (one row per DOF, as the structure
    // tables), zero at held DOFs; phi^T M phi = 1 and the largest entry positive.
    Eigen::MatrixXd formas;

    int noModos() const { return static_cast<int>(omega2.size()); }
};
