#include "analisis/tablasEstructura.h"

Eigen::SparseMatrix<double> kEstructura;
Eigen::MatrixXd pEstructura;
Eigen::MatrixXd fEstructura;
Eigen::VectorXi restriccionesEstructura;
Eigen::MatrixXd u;
Eigen::MatrixXd reacciones;
