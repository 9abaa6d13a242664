#include "analisis/entrega.h"

#include "analisis/ensamblaje.h"
#include "modelo/globales.h"

void entregarDesplazamientos(const Eigen::MatrixXd& U) {
    for (objNudo3d& nd : nudo) {
        nd.setDesplazamientos(U);
    }
    const int n = static_cast<int>(U.rows());
    for (objBarra3d& b : barra) {
        // A member without both end nodes has no rows to take.
        if (gdlEnRango(b.getGdl(), n)) {
            b.setDesplazamientos(U);
        }
    }
}

void entregarReacciones(const Eigen::MatrixXd& R) {
    for (objNudo3d& nd : nudo) {
        nd.setReacciones(R);
    }
}
