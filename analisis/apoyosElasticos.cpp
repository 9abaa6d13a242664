#include "analisis/apoyosElasticos.h"

#include <algorithm>

#include "modelo/globales.h"

Eigen::VectorXd copiarResortes(int n, const Eigen::VectorXi& restricciones) {
    Eigen::VectorXd k = Eigen::VectorXd::Zero(n);
    for (const objNudo3d& nd : nudo) {
        if (!nd.tieneResortes()) continue;
        const Eigen::VectorXi g = nd.getGdl();
        const Eigen::VectorXd r = nd.getResortes();
        for (Eigen::Index i = 0; i < 6; ++i)
            if (restricciones(g(i) - 1) == 0) k(g(i) - 1) = r(i);
    }
    return k;
}

// A node that no member reaches has no stored diagonal: coeffRef inserts it.
void sumarResortes(Eigen::SparseMatrix<double>& K, const Eigen::VectorXd& k) {
    for (Eigen::Index d = 0; d < k.size(); ++d)
        if (k(d) != 0) K.coeffRef(d, d) += k(d);
    K.makeCompressed();
}

Eigen::MatrixXd copiarDesplazamientosImpuestos(int n, int nc,
                                               const Eigen::VectorXi& restricciones) {
    const bool alguno = std::any_of(nudo.begin(), nudo.end(), [](const objNudo3d& nd) {
        return nd.tieneDesplazamientosImpuestos();
    });
    if (!alguno) return {};  // a table of zeros as large as the loads' would serve nothing
    Eigen::MatrixXd Ur = Eigen::MatrixXd::Zero(n, nc);
    for (const objNudo3d& nd : nudo) {
        if (!nd.tieneDesplazamientosImpuestos()) continue;
        const Eigen::MatrixXd d = nd.getDesplazamientosImpuestos();
        if (d.cols() != nc) continue;  // the node's combinations disagree: reported with its loads
        const Eigen::VectorXi g = nd.getGdl();
        for (Eigen::Index i = 0; i < 6; ++i)
            if (restricciones(g(i) - 1) != 0) Ur.row(g(i) - 1) = d.row(i);
    }
    return Ur;
}
