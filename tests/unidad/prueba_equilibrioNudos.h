// Statics of every node of a solved model: what its members' ends, its links,
// its point loads and its supports (springs included) apply to it adds up to
// zero.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include <Eigen/Dense>

#include "analisis/tablasEstructura.h"
#include "elementos/enlace.h"
#include "modelo/globales.h"

// In combination j, for every node: minus the end forces of its members
// (what the node applies to them, turned to global axes), the forces of the
// links (F_B on node B, -F_B on node A), its point loads and its reactions
// must cancel, to 1e-9 of escala.
inline void esperarNudosEnEquilibrio(int j, double escala,
                                     const std::vector<Enlace>& enlaces = {}) {
    std::vector<Eigen::VectorXd> suma(nudo.size(), Eigen::VectorXd::Zero(6));
    for (objBarra3d& b : barra) {
        const Eigen::Matrix3d R = b.getT().topLeftCorner(3, 3);  // rows: local axes
        const Eigen::VectorXd F = b.getFuerzasExtremos().col(j);
        const int extremos[2] = {b.getNudoInicioInterno(), b.getNudoFinalInterno()};
        for (int e = 0; e < 2; ++e) {
            Eigen::VectorXd& s = suma[static_cast<size_t>(extremos[e])];
            s.head(3) -= R.transpose() * F.segment<3>(6 * e);
            s.tail(3) -= R.transpose() * F.segment<3>(6 * e + 3);
        }
    }
    for (const Enlace& e : enlaces) {
        const Eigen::VectorXd f = fuerzaSobreB(e, u, j);
        suma[static_cast<size_t>(e.nudoB)] += f;
        suma[static_cast<size_t>(e.nudoA)] -= f;
    }
    for (size_t k = 0; k < nudo.size(); ++k) {
        const objNudo3d& n = nudo[k];
        Eigen::VectorXd residuo(6);
        residuo << n.getPxCombo(j) + n.getReaccionRx(j), n.getPyCombo(j) + n.getReaccionRy(j),
            n.getPzCombo(j) + n.getReaccionRz(j), n.getMxCombo(j) + n.getReaccionMx(j),
            n.getMyCombo(j) + n.getReaccionMy(j), n.getMzCombo(j) + n.getReaccionMz(j);
        residuo += suma[k];
        EXPECT_LT(residuo.cwiseAbs().maxCoeff(), 1e-9 * escala)
            << "nudo " << n.getNoNudoUsuario() << ", combinación " << j << ": "
            << residuo.transpose();
    }
}
