/*
 * Builds the structure-level stiffness matrix, the node and member load tables, and the support
 * vector from the global nodes and members. ensamblarEstructura fixes the order: select the
 * members with both end nodes, assemble the stiffness of those with usable section and material,
 * sum the loads, then copy the supports. It stores the results in kEstructura, pEstructura,
 * fEstructura and restriccionesEstructura. The returned BarrasAnalizadas lists which members were
 * used, which had zero stiffness and which had non-finite stiffness, for the diagnostics.
 */
#include "analisis/ensamblaje.h"

#include <utility>
#include <vector>

#include "analisis/apoyosElasticos.h"
#include "analisis/rigidezPorBloques.h"
#include "analisis/tablasEstructura.h"
#include "elementos/avisos.h"
#include "modelo/consultasModelo.h"
#include "modelo/globales.h"

namespace {

// Adds the rows of a per-element load table into the structure table.
void sumarFilas(Eigen::MatrixXd& destino, const Eigen::VectorXi& g, const Eigen::MatrixXd& cargas) {
    if (cargas.cols() == 0) {
        return;  // no combinations: a row block of an empty table has no storage to point into
    }
    for (Eigen::Index i = 0; i < g.size(); ++i) {
        // g holds one-based DOF numbers, so row g(i) - 1 of the structure table.
        destino.row(g(i) - 1) += cargas.row(i);
    }
}

}  // namespace

// One pair of internal end nodes per member, in the order of utilizables.
std::vector<std::pair<int, int>> extremosDe(const std::vector<int>& utilizables) {
    std::vector<std::pair<int, int>> extremos;
    extremos.reserve(utilizables.size());
    for (int indice : utilizables) {
        const objBarra3d& b = barraInterna(indice);
        extremos.emplace_back(b.getNudoInicioInterno(), b.getNudoFinalInterno());
    }
    return extremos;
}

std::vector<bool> barrasRigidas(const BarrasAnalizadas& barras) {
    std::vector<bool> rigida(barra.size(), false);
    for (int indice : barras.utilizables) rigida[static_cast<size_t>(indice)] = true;
    // Non-finite members are cleared even though they are in utilizables. Members in sinRigidez
    // stay marked.
    for (int indice : barras.noFinitas) rigida[static_cast<size_t>(indice)] = false;
    return rigida;
}

std::vector<int> seleccionarBarras(int noNudos) {
    std::vector<int> utilizables;
    utilizables.reserve(barra.size());
    for (size_t indice = 0; indice < barra.size(); ++indice) {
        objBarra3d& b = barra[indice];
        const Eigen::VectorXi g = b.getGdl();  // twelve zeros without both end nodes
        // A member is kept only if all 12 DOFs lie in 1 to 6 * noNudos. Twelve zeros fail the
        // first test.
        if (g.minCoeff() >= 1 && g.maxCoeff() <= 6 * noNudos) {
            utilizables.push_back(static_cast<int>(indice));
            continue;
        }
        avisar(nombreArchivo,
               "la barra " + std::to_string(b.getNoBarraUsuario()) +
                   " no tiene sus dos nudos asignados; no se incluye en el análisis");
    }
    return utilizables;
}

Eigen::SparseMatrix<double> ensamblarRigidez(int n, BarrasAnalizadas& barras) {
    // n is six DOFs per node, so n / 6 nodes.
    RigidezPorBloques K(n / 6, extremosDe(barras.utilizables));
    for (int indice : barras.utilizables) {
        objBarra3d& b = barraInterna(indice);
        if (!b.tieneSeccionYMaterial()) {
            barras.sinRigidez.push_back(indice);  // the loader has reported it
            continue;
        }
        const Eigen::MatrixXd k = b.getKGlobal();
        if (!k.allFinite()) {
            barras.noFinitas.push_back(indice);
            continue;
        }
        // A finite all-zero matrix is still added, which changes nothing, but the member is listed
        // so it can be warned about.
        if (k.isZero(0.0)) {
            barras.sinRigidez.push_back(indice);
        }
        K.sumarBarra(b.getNudoInicioInterno(), b.getNudoFinalInterno(), k);
    }
    return K.extraer();
}

Eigen::SparseMatrix<double> ensamblarRigidez(int n, const std::vector<int>& barras,
                                             const std::function<Eigen::MatrixXd(int)>& rigidez) {
    RigidezPorBloques K(n / 6, extremosDe(barras));
    for (int indice : barras) {
        const objBarra3d& b = barraInterna(indice);
        K.sumarBarra(b.getNudoInicioInterno(), b.getNudoFinalInterno(), rigidez(indice));
    }
    return K.extraer();
}

Eigen::MatrixXd ensamblarCargasNudos(int n, int nc) {
    Eigen::MatrixXd P = Eigen::MatrixXd::Zero(n, nc);
    for (const objNudo3d& nd : nudo) {
        const Eigen::MatrixXd Q = nd.getCargasCombo();
        // The load table must have one column per model combination.
        if (Q.cols() != nc) {
            // The node's point loads cannot be placed in the right columns.
            avisar(nombreArchivo, "el nudo " + std::to_string(nd.getNoNudoUsuario()) + " tiene " +
                                      std::to_string(Q.cols()) + " combinaciones y el modelo " +
                                      std::to_string(nc) + "; sus cargas puntuales no se incluyen");
            continue;
        }
        sumarFilas(P, nd.getGdl(), Q);
    }
    return P;
}

Eigen::MatrixXd ensamblarCargasBarras(int n, int nc, const std::vector<int>& utilizables,
                                      bool conservarEnBarras) {
    Eigen::MatrixXd F = Eigen::MatrixXd::Zero(n, nc);
    for (int indice : utilizables) {
        objBarra3d& b = barraInterna(indice);
        const Eigen::MatrixXd E = b.getCargasEquivalentesGlobales();
        // The combinations are released after E is read, and before the column check, so a skipped
        // member also releases them.
        if (!conservarEnBarras) b.liberarCombinaciones();
        if (E.cols() != nc) {
            avisar(nombreArchivo, "la barra " + std::to_string(b.getNoBarraUsuario()) + " tiene " +
                                      std::to_string(E.cols()) + " combinaciones y el modelo " +
                                      std::to_string(nc) +
                                      "; sus cargas distribuidas no se incluyen");
            continue;
        }
        sumarFilas(F, b.getGdl(), E);
    }
    return F;
}

Eigen::VectorXi copiarApoyos(int n) {
    Eigen::VectorXi r = Eigen::VectorXi::Zero(n);
    for (const objNudo3d& nd : nudo) {
        const Eigen::VectorXi g = nd.getGdl();
        const Eigen::VectorXi a = nd.getVectorApoyo();
        for (Eigen::Index i = 0; i < g.size() && i < a.size(); ++i) {
            // Each node writes its own DOF rows of the support flags. Structure rows no node
            // covers stay 0.
            r(g(i) - 1) = a(i);
        }
    }
    return r;
}

BarrasAnalizadas ensamblarEstructura(int n, int nc, bool conservarEnBarras) {
    BarrasAnalizadas barras;
    // Selection comes first because the stiffness and the member loads both use utilizables.
    barras.utilizables = seleccionarBarras(n / 6);
    Eigen::SparseMatrix<double> K = ensamblarRigidez(n, barras);
    // The swap moves the assembled matrix into the global without a copy.
    kEstructura.swap(K);  // Eigen's sparse matrices copy on assignment
    pEstructura = ensamblarCargasNudos(n, nc);
    fEstructura = ensamblarCargasBarras(n, nc, barras.utilizables, conservarEnBarras);
    restriccionesEstructura = copiarApoyos(n);
    return barras;
}
