// Why a reduced stiffness matrix is not positive definite, told in terms of
// the model: nodes no member reaches, DOFs nothing stiffens, members without
// usable stiffness, DOFs that only rounding kept from a zero pivot.
#pragma once

#include <string>
#include <vector>

#include <Eigen/Dense>
#include <Eigen/SparseCore>

#include "analisis/ensamblaje.h"
#include "analisis/factorizacion.h"

// "gdl 40 (nudo 7, giro X)" for the zero-based structure row fila.
std::string nombreGdl(int fila);

// Causes visible before factoring. Nodes that no member of the analysis
// reaches and still have a free DOF, free DOFs with a zero (or non-finite)
// diagonal in S, members with non-finite stiffness, members whose releases
// leave them a mechanism. Each makes the structure unsolvable.
std::vector<std::string> causasDeSingularidad(const Eigen::SparseMatrix<double>& S,
                                              const std::vector<int>& libres,
                                              const BarrasAnalizadas& barras);

// Free DOFs whose pivot is below a tiny fraction of their own diagonal: a
// mechanism that rounding turned into a positive pivot.
std::vector<std::string> pivotesDebiles(const Factorizacion& factorizacion,
                                        const Eigen::SparseMatrix<double>& S,
                                        const std::vector<int>& libres);

// Warning lines for members whose stiffness is zero (no section or material);
// they add nothing and the rest of the structure may still stand.
std::vector<std::string> barrasSinRigidez(const BarrasAnalizadas& barras);

// Prints the error about an unsolvable structure with its likely causes.
void informarSinSolucion(const std::string& motivo, const std::vector<std::string>& causas);
