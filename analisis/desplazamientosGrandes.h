// A check of the solution's size against the model's: displacements that are
// a sizeable part of the structure come, almost always, from values in
// different units (E in MPa with forces in kN and lengths in m, say), and a
// linear analysis of them means nothing.
#pragma once

#include <vector>

#include <Eigen/Dense>

#include "modelo/cargaCombos.h"

// Largest translation a combination may reach, as a fraction of the model's
// largest dimension, before the check speaks.
inline constexpr double fraccionTraslacionGrande = 0.1;

// For every combination (column of U, the structure displacements) whose
// largest translation of a node exceeds fraccionTraslacionGrande times the
// largest side of the box around the nodes, a note naming the combination,
// the node, the ratio and the likely cause. A note only: the results stand.
void anotarDesplazamientosGrandes(const Eigen::MatrixXd& U,
                                  const std::vector<Combinacion>& combinaciones);
