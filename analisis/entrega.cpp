/*
 * Gives the solved displacement and reaction tables to every node and to the analysed members,
 * each of which reads its own rows.
 */
#include "analisis/entrega.h"

#include "modelo/globales.h"

void entregarDesplazamientos(const Eigen::MatrixXd& U, const std::vector<int>& barrasAnalizadas) {
    for (objNudo3d& nd : nudo) {
        nd.setDesplazamientos(U);
    }
    for (int indice : barrasAnalizadas) {
        barra[static_cast<size_t>(indice)].setDesplazamientos(U);
    }
}

void entregarReacciones(const Eigen::MatrixXd& R) {
    for (objNudo3d& nd : nudo) {
        nd.setReacciones(R);
    }
}

void entregarBarra(objBarra3d& b, const Eigen::MatrixXd& U) {
    if (!b.gdlDentroDe(U)) return;
    // The equivalent loads are formed before the displacements are given, even when the member
    // dropped its tables earlier.
    b.getCargasEquivalentesLocales();
    b.setDesplazamientos(U);
}
