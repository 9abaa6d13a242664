// Summary of the solved model on standard output, per combination: largest
// translation and rotation with their nodes, resultant of the applied loads
// and of the reactions (forces and moments about the origin) with the residual
// of global equilibrium, and the members with the largest internal forces and
// where along them they are.
#pragma once

#include <array>
#include <vector>

#include <Eigen/Dense>

#include "resultados/envolventes.h"
#include "resultados/residuo.h"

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
// In second order (enDeformada) the moments are taken with the nodes in their
// displaced position, where the equilibrium holds.
struct EquilibrioGlobal {
    Resultante cargas, apoyos;
    double residuoFuerza = 0, residuoMomento = 0;
    double escalaFuerza = 0, escalaMomento = 0;
};
EquilibrioGlobal equilibrioGlobal(int j, bool enDeformada);
// The same with the rounding residue of the two sums written as 0, against
// the larger of the equilibrium's scales and the combination's (escalas); the
// residuals stay as they are, being themselves the measure of the rounding.
EquilibrioGlobal equilibrioSinResiduo(int j, bool enDeformada, const EscalasResultados& escalas);

// Values below the residue of their kind in their combination (escalas, one
// per combination) are written 0, and an internal force that is 0 on every
// member is said to be so. Largest internal forces at the stations of
// solicitaciones.csv...
void imprimirResumen(const ResultadoAnalisis& analisis, int estaciones,
                     const std::vector<EscalasResultados>& escalas);
// ...or given per combination (indexed like esfuerzosEnvolvente) as the exact
// ones of the envelopes.
void imprimirResumen(const ResultadoAnalisis& analisis,
                     const std::vector<std::array<MayorSolicitacion, 6>>& mayores,
                     const std::vector<EscalasResultados>& escalas);
