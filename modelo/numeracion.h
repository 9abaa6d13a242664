// User numbers (those written in the input file) and the internal indices
// (rows of the node or member table) they stand for.
#pragma once

#include <string>
#include <vector>

#include <Eigen/Dense>

#include "elementos/avisos.h"

// Largest user number accepted in "nudos:" and "barras:"; the map from user
// number to row has one entry per number up to the largest, so a larger
// number would make it allocate without bound.
constexpr int maxNumeroUsuario = 10000000;

struct Numeracion {
    // Entry u: row of the table whose user number is u; 0 for numbers that no
    // row has (the value stored in punteroNudos / punteroBarras).
    Eigen::VectorXi puntero;
    std::vector<int> usuarios;  // user number of each row

    // Row of user number v (truncated toward zero), or -1 when no row has it:
    // negative, beyond the largest number, or a gap in the numbering.
    int buscar(double v) const;
    // The same, reporting a missing number as
    // "<etiqueta> <articulo> <elemento> <v> no existe; se omite".
    int buscarOAvisar(double v, const std::string& etiqueta, const std::string& elemento) const;
};

// Keeps the rows of a table (column 0: user number) whose number lies in
// 0 .. maxNumeroUsuario, reporting every other row with its tag and number.
Eigen::MatrixXd filasConNumeroValido(const Eigen::MatrixXd& tabla, const std::string& etiqueta);

// The given rows of a table, in the given order.
Eigen::MatrixXd filasSeleccionadas(const Eigen::MatrixXd& tabla,
                                   const std::vector<Eigen::Index>& filas);

// Map of a table with valid user numbers. A number given to several rows is an
// error naming every such row: references could reach only one of them, and
// the others would be left in the model unloaded and unsupported.
Numeracion numerar(const Eigen::MatrixXd& tabla, const std::string& etiqueta,
                   ErroresEntrada& errores);
