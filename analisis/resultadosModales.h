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
    // R^T M R for the influence vectors R along X, Y, Z: the total mass that
    // a ground motion along a direction d moves is d^T (R^T M R) d.
    Eigen::Matrix3d masaDirecciones = Eigen::Matrix3d::Zero();
    // One column per mode over every DOF (one row per DOF, as the structure
    // tables), zero at held DOFs; phi^T M phi = 1 and the largest entry positive.
    Eigen::MatrixXd formas;

    Eigen::Vector3d masaLibre() const { return masaDirecciones.diagonal(); }  // along X, Y, Z
    int noModos() const { return static_cast<int>(omega2.size()); }
};
