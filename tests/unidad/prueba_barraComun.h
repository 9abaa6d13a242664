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

// Residual of the member's equilibrium in local axes: end forces plus every
// load on it; moments about the start node, where a force f at x adds
// x ex x f = (0, -x fz, x fy). A linear load q1..q2 over [c, d] has the
// resultant (d - c)(q1 + q2)/2 and the first moment
// (d - c)(c (q1 + q2)/2 + (d - c)(q1 + 2 q2)/6). Temperature adds nothing.
inline Eigen::VectorXd residuoEquilibrioBarra(objBarra3d& b, int j) {
    using V3 = Eigen::Vector3d;
    const Eigen::MatrixXd F = b.getFuerzasExtremos();
    const double l = b.getLongitud();
    V3 fuerza = F.block<3, 1>(0, j) + F.block<3, 1>(6, j);
    V3 momento = F.block<3, 1>(3, j) + F.block<3, 1>(9, j) + V3(l, 0, 0).cross(F.block<3, 1>(6, j));
    auto lineal = [&](double desde, double hasta, const V3& q1, const V3& q2) {
        const double largo = hasta - desde;
        fuerza += largo * (q1 + q2) / 2;
        const V3 primerMomento = largo * (desde * (q1 + q2) / 2 + largo * (q1 + 2 * q2) / 6);
        momento += V3::UnitX().cross(primerMomento);
    };
    lineal(0, l, V3(b.getFxIniCombo(j), b.getFyIniCombo(j), b.getFzIniCombo(j)),
           V3(b.getFxFinCombo(j), b.getFyFinCombo(j), b.getFzFinCombo(j)));
    momento.x() += b.getTCombo(j) * l;
    const CargasTramo t = b.getCargasTramoCombo(j);
    for (const PuntualTramo& p : t.puntuales) {
        fuerza += p.fuerza;
        momento += V3(p.a, 0, 0).cross(p.fuerza) + p.momento;
    }
    for (const ParcialTramo& p : t.parciales) lineal(p.a, p.b, p.q1, p.q2);
    Eigen::VectorXd r(6);
    r << fuerza, momento;
    return r;
}
