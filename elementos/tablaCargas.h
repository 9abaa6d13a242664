// Tables of load rows kept row after row in one block that the loader fills
// one row at a time: a member's rows [px1, px2, qy1, qy2, qz1, qz2, t], one per
// load or per combination, and a node's six components per combination.
//
// A design code's hundreds of combinations give every node and member a row
// per combination, and most of a building's nodes, and many of its members,
// carry no load of their own: their rows are all zero. While every row is
// zero the table only counts them (a row then reads as zeros), and stores
// values from the first row that has one. 0 + (±0) is 0, so adding a zero row
// keeps a row zero; a new row stays uncounted-as-zero only when each of its
// values is +0, so that what a row reads is always what was put in it.
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

#include <Eigen/Dense>

#include "elementos/crecimientoAjustado.h"

template <int Columnas>
class TablaFilas {
public:
    using Fila = Eigen::Matrix<double, 1, Columnas>;

    // rows() and (fila, columna) read as on the matrix this table stands for.
    Eigen::Index rows() const { return filas; }
    double operator()(Eigen::Index fila, Eigen::Index columna) const {
        return valores.empty() ? 0.0 : valores[static_cast<std::size_t>(fila * Columnas + columna)];
    }
    Fila fila(Eigen::Index i) const {
        return valores.empty() ? Fila::Zero().eval() : Fila(Fila::Map(inicio(i)));
    }

    void agregarFila(const Fila& f) {
        ++filas;
        if (valores.empty() && esCeroPositivo(f)) return;
        guardarCeros(filas - 1);
        reservarAjustado(valores, Columnas);
        valores.insert(valores.end(), f.data(), f.data() + Columnas);
    }
    void sumarAFila(Eigen::Index i, const Fila& s) {
        if (valores.empty() && s.isZero(0.0)) return;
        guardarCeros(filas);
        Fila::Map(valores.data() + i * Columnas) += s;
    }

    // rows() x Columnas; a table without rows gives the empty 0 x 0 matrix.
    Eigen::MatrixXd matriz() const {
        if (filas == 0) return Eigen::MatrixXd();
        if (valores.empty()) return Eigen::MatrixXd::Zero(filas, Columnas);
        using PorFilas = Eigen::Matrix<double, Eigen::Dynamic, Columnas, Eigen::RowMajor>;
        return Eigen::Map<const PorFilas>(valores.data(), filas, Columnas);
    }
    // Columnas x rows(): the same values, a column per row.
    Eigen::MatrixXd porColumnas() const {
        if (valores.empty()) return Eigen::MatrixXd::Zero(Columnas, filas);
        return Eigen::Map<const Eigen::MatrixXd>(valores.data(), Columnas, filas);
    }

private:
    static bool esCeroPositivo(const Fila& f) {
        for (Eigen::Index c = 0; c < Columnas; ++c)
            if (f(c) != 0.0 || std::signbit(f(c))) return false;
        return true;
    }
    // The zero rows only counted so far, stored before a row with values.
    void guardarCeros(Eigen::Index cuantas) {
        if (valores.empty()) valores.assign(static_cast<std::size_t>(cuantas * Columnas), 0.0);
    }
    const double* inicio(Eigen::Index fila) const { return valores.data() + fila * Columnas; }

    Eigen::Index filas = 0;
    std::vector<double> valores;  // row after row; empty while every row is zero
};

using FilaCarga = TablaFilas<7>::Fila;
using claseTablaCargas = TablaFilas<7>;
