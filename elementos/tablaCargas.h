// Table of member load rows [px1, px2, qy1, qy2, qz1, qz2, t], one row per load
// or per combination, kept row after row in one block that the loader fills
// one row at a time.
#pragma once

#include <cstddef>
#include <vector>

#include <Eigen/Dense>

#include "elementos/crecimientoAjustado.h"

using FilaCarga = Eigen::Matrix<double, 1, 7>;

class claseTablaCargas {
public:
    // rows() and (fila, columna) read as on the matrix this table stands for.
    Eigen::Index rows() const { return static_cast<Eigen::Index>(valores.size()) / columnas; }
    double operator()(Eigen::Index fila, Eigen::Index columna) const {
        return valores[static_cast<std::size_t>(fila * columnas + columna)];
    }
    FilaCarga fila(Eigen::Index i) const { return FilaCarga::Map(inicio(i)); }

    void agregarFila(const FilaCarga& f) {
        reservarAjustado(valores, columnas);
        valores.insert(valores.end(), f.data(), f.data() + columnas);
    }
    void sumarAFila(Eigen::Index i, const FilaCarga& s) {
        FilaCarga::Map(valores.data() + i * columnas) += s;
    }

    // rows() x 7; a table without rows gives the empty 0 x 0 matrix.
    Eigen::MatrixXd matriz() const {
        if (valores.empty()) return Eigen::MatrixXd();
        using PorFilas = Eigen::Matrix<double, Eigen::Dynamic, 7, Eigen::RowMajor>;
        return Eigen::Map<const PorFilas>(valores.data(), rows(), columnas);
    }

private:
    static constexpr Eigen::Index columnas = 7;
    const double* inicio(Eigen::Index fila) const { return valores.data() + fila * columnas; }

    std::vector<double> valores;  // row after row
};
