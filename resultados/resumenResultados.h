// Summary of the solved model on standard output, per combination: largest
// translation and rotation with their nodes, resultant of the applied loads
// and of the reactions (forces and moments about the origin) with the residual
// of global equilibrium, and the members with the largest internal forces.
#pragma once

#include <array>
#include <vector>

#include <Eigen/Dense>

#include "resultados/envolventes.h"

// Force and moment about the origin.
struct Resultante {
    Eigen::Vector3d fuerza = Eigen::Vector3d::Zero();
    Eigen::Vector3d momento = Eigen::Vector3d::Zero();
};

// Global equilibrium of one combination: the applied loads (point loads and
// the equivalent nodal loads of member loads) against the reactions. The
// residuals are measured against scales that vanish only without loads: the
// largest force applied at a node, and that force times the distance of the
// farthest node from the origin plus the largest moment applied at a node.
struct EquilibrioGlobal {
    Resultante cargas, apoyos;
    double residuoFuerza = 0, residuoMomento = 0;
    double escalaFuerza = 0, escalaMomento = 0;
};
EquilibrioGlobal equilibrioGlobal(int j);

// Largest internal forces at the stations of solicitaciones.csv.
void imprimirResumen(int estaciones);
// Largest internal forces given per combination (indexed like
// esfuerzosEnvolvente), such as the exact ones of the envelopes.
void imprimirResumen(const std::vector<std::array<MayorSolicitacion, 6>>& mayores);
