// The converter's tables are dynamic-size matrices of doubles that grow by one row
// per entry, keeping their contents.
#pragma once

#include <Eigen/Dense>

inline void agregarFila(Eigen::MatrixXd& tabla, const Eigen::RowVectorXd& fila) {
    tabla.conservativeResize(tabla.rows() + 1, fila.size());
    tabla.row(tabla.rows() - 1) = fila;
}
