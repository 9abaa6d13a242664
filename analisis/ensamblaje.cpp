#include "analisis/ensamblaje.h"

#include <utility>
#include <vector>

#include "analisis/rigidezPorBloques.h"
#include "analisis/tablasEstructura.h"
#include "modelo/avisos.h"
#include "modelo/globales.h"

bool gdlEnRango(const Eigen::VectorXi& g, int n) {
    return g.size() > 0 && g.minCoeff() >= 1 && g.maxCoeff() <= n;
}

namespace {

void avisarBarraSinNudos(objBarra3d& b) {
    avisar("la barra " + std::to_string(b.getNoBarraUsuario()) +
           " no tiene sus dos nudos asignados; no se incluye en el análisis");
}

// Adds the rows of a per-element load table into the structure table.
void sumarFilas(Eigen::MatrixXd& destino, const Eigen::VectorXi& g, const Eigen::MatrixXd& cargas) {
    if (cargas.cols() == 0) {
        return;  // no combinations: a row block of an empty table has no storage to point into
    }
    for (Eigen::Index i = 0; i < g.size(); ++i) {
        destino.row(g(i) - 1) += cargas.row(i);
    }
}

}  // namespace

std::vector<std::pair<int, int>> extremosEnsamblables(int n) {
    std::vector<std::pair<int, int>> extremos;
    extremos.reserve(barra.size());
    for (objBarra3d& b : barra) {
        const Eigen::VectorXi g = b.getGdl();
        if (gdlEnRango(g, n)) {
            extremos.emplace_back((g(0) - 1) / 6, (g(6) - 1) / 6);
        }
    }
    return extremos;
}

Eigen::SparseMatrix<double> ensamblarRigidez(int n, BarrasDefectuosas& defectuosas) {
    RigidezPorBloques K(n / 6, extremosEnsamblables(n));
    for (size_t indice = 0; indice < barra.size(); ++indice) {
        objBarra3d& b = barra[indice];
        const Eigen::VectorXi g = b.getGdl();
        if (!gdlEnRango(g, n)) {
            avisarBarraSinNudos(b);
            continue;
        }
        const Eigen::MatrixXd k = b.getKGlobal();
        if (!k.allFinite()) {
            defectuosas.noFinitas.push_back(static_cast<int>(indice));
            continue;
        }
        if (k.isZero(0.0)) {
            defectuosas.sinRigidez.push_back(static_cast<int>(indice));
        }
        K.sumarBarra((g(0) - 1) / 6, (g(6) - 1) / 6, k);
    }
    return K.extraer();
}

Eigen::MatrixXd ensamblarCargasNudos(int n, int nc) {
    Eigen::MatrixXd P = Eigen::MatrixXd::Zero(n, nc);
    for (const objNudo3d& nd : nudo) {
        const Eigen::MatrixXd Q = nd.getCargasCombo();
        if (Q.cols() != nc) {
            // The node's point loads cannot be placed in the right columns.
            avisar("el nudo " + std::to_string(nd.getNoNudoUsuario()) + " tiene " +
                   std::to_string(Q.cols()) + " combinaciones y el modelo " + std::to_string(nc) +
                   "; sus cargas puntuales no se incluyen");
            continue;
        }
        sumarFilas(P, nd.getGdl(), Q);
    }
    return P;
}

Eigen::MatrixXd ensamblarCargasBarras(int n, int nc) {
    Eigen::MatrixXd F = Eigen::MatrixXd::Zero(n, nc);
    for (objBarra3d& b : barra) {
        const Eigen::VectorXi g = b.getGdl();
        if (!gdlEnRango(g, n)) {
            continue;  // already reported by the stiffness assembly
        }
        const Eigen::MatrixXd E = b.getCargasEquivalentesGlobales();
        if (E.cols() != nc) {
            avisar("la barra " + std::to_string(b.getNoBarraUsuario()) + " tiene " +
                   std::to_string(E.cols()) + " combinaciones y el modelo " + std::to_string(nc) +
                   "; sus cargas distribuidas no se incluyen");
            continue;
        }
        sumarFilas(F, g, E);
    }
    return F;
}

Eigen::VectorXi copiarApoyos(int n) {
    Eigen::VectorXi r = Eigen::VectorXi::Zero(n);
    for (const objNudo3d& nd : nudo) {
        const Eigen::VectorXi g = nd.getGdl();
        const Eigen::VectorXi a = nd.getVectorApoyo();
        for (Eigen::Index i = 0; i < g.size() && i < a.size(); ++i) {
            r(g(i) - 1) = a(i);
        }
    }
    return r;
}

BarrasDefectuosas ensamblarEstructura(int n, int nc) {
    BarrasDefectuosas defectuosas;
    Eigen::SparseMatrix<double> K = ensamblarRigidez(n, defectuosas);
    kEstructura.swap(K);  // Eigen's sparse matrices copy on assignment
    pEstructura = ensamblarCargasNudos(n, nc);
    fEstructura = ensamblarCargasBarras(n, nc);
    restriccionesEstructura = copiarApoyos(n);
    return defectuosas;
}
