#include "analisis/tablasEstructura.h"

Eigen::SparseMatrix<double> kEstructura;
Eigen::MatrixXd pEstructura;
Eigen::MatrixXd fEstructura;
Eigen::VectorXi restriccionesEstructura;
Eigen::VectorXd resortesEstructura;
Eigen::MatrixXd desplazamientosImpuestos;
Eigen::MatrixXd u;
Eigen::MatrixXd reacciones;

bool gdlConReaccion(Eigen::Index d) {
    return restriccionesEstructura(d) != 0 ||
           (d < resortesEstructura.size() && resortesEstructura(d) != 0);
}
