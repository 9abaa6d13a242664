#include "analisis/ensamblajeMasas.h"

#include <string>
#include <utility>
#include <vector>

#include "analisis/ensamblaje.h"
#include "analisis/rigidezPorBloques.h"
#include "elementos/avisos.h"
#include "modelo/globales.h"

namespace {

bool tieneMasa(const Eigen::MatrixXd& masasNudos, Eigen::Index k) {
    return k < masasNudos.rows() && (masasNudos.row(k).array() != 0).any();
}

// The node's own block: m on its three translations, the inertias on its three
// rotations. Placed as the start-start block of a one-node member, whose four
// blocks all land on that node.
Eigen::MatrixXd bloqueMasaNudo(const Eigen::MatrixXd& masasNudos, Eigen::Index k) {
    const double m = masasNudos(k, 0);
    Eigen::MatrixXd bloque = Eigen::MatrixXd::Zero(12, 12);
    //                      X  Y  Z  about X            about Y            about Z
    bloque.diagonal().head(6) << m, m, m, masasNudos(k, 1), masasNudos(k, 2), masasNudos(k, 3);
    return bloque;
}

}  // namespace

Eigen::SparseMatrix<double> ensamblarMasas(int n, const std::vector<int>& utilizables, double g,
                                           TipoMasa tipo, const Eigen::MatrixXd& masasNudos) {
    const int noNudosEstructura = n / 6;
    // A node that no member reaches still carries the mass added at it.
    std::vector<std::pair<int, int>> pares = extremosDe(utilizables);
    for (int k = 0; k < noNudosEstructura; ++k)
        if (tieneMasa(masasNudos, k)) pares.emplace_back(k, k);

    RigidezPorBloques M(noNudosEstructura, pares);
    for (int indice : utilizables) {
        objBarra3d& b = barra[static_cast<size_t>(indice)];
        const Eigen::MatrixXd m = b.getMasaGlobal(g, tipo);
        if (!m.allFinite()) {
            avisar(nombreArchivo,
                   "la barra " + std::to_string(b.getNoBarraUsuario()) +
                       " tiene una matriz de masa no finita (revise su sección, su peso específico "
                       "y su longitud); no se incluye en el análisis modal");
            continue;
        }
        M.sumarBarra(b.getNudoInicioInterno(), b.getNudoFinalInterno(), m);
    }
    for (int k = 0; k < noNudosEstructura; ++k)
        if (tieneMasa(masasNudos, k)) M.sumarBarra(k, k, bloqueMasaNudo(masasNudos, k));
    return M.extraer();
}
