// Members built the way the loader builds them, for the member tests.
#pragma once

#include <Eigen/Dense>

#include "elementos/objBarra3d.h"

inline objBarra3d barraEntre(const Eigen::Vector3d& inicio, const Eigen::Vector3d& fin,
                             int noUsuario = 7) {
    objBarra3d b;
    b.resetFlags();
    b.setNoBarraUsuario(noUsuario);
    b.setNoBarraInterna(0);
    b.setNudoInicio(0, inicio.x(), inicio.y(), inicio.z());
    b.setNudoFinal(1, fin.x(), fin.y(), fin.z());
    b.setNudoInicioUsuario(10);
    b.setNudoFinalUsuario(11);
    return b;
}

// The solver's sequence on one member whose nodes have internal indices 0
// and 1: stiffness, equivalent loads, then a displacement table with one
// column per combination (global axes, DOFs 1 to 12).
inline void resolverBarra(objBarra3d& b, const Eigen::MatrixXd& U) {
    b.getGdl();
    b.getKGlobal();
    b.getCargasEquivalentesGlobales();
    b.setDesplazamientos(U);
}

// Rotation from global to local components: row k is local axis k.
inline Eigen::Matrix3d rotacionDe(objBarra3d& b) { return b.getT().topLeftCorner<3, 3>(); }
