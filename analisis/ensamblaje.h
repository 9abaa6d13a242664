// Assembly of the structure tables from the nodes and members of the model
// (the globals nudo and barra): stiffness, loads and support codes.
#pragma once

#include <utility>
#include <vector>

#include <Eigen/Dense>
#include <Eigen/SparseCore>

// True when every DOF number of g lies in 1 ... n. A member whose end nodes
// were never assigned answers twelve zeros and takes no part in the analysis.
bool gdlEnRango(const Eigen::VectorXi& g, int n);

// Internal end nodes of every member that can enter the assembly (the node
// pairs of the structure's block pattern).
std::vector<std::pair<int, int>> extremosEnsamblables(int n);

// Members (internal indices) whose stiffness cannot be used: all zero (no
// section or material) or not finite (zero length, bad properties). The second
// kind is left out of the assembly so that no NaN reaches the structure.
struct BarrasDefectuosas {
    std::vector<int> sinRigidez;
    std::vector<int> noFinitas;
};

// n x n sum of the members' global stiffness matrices, stored by 6 x 6 node
// blocks (entries inside a block of two joined nodes may be stored zeros).
Eigen::SparseMatrix<double> ensamblarRigidez(int n, BarrasDefectuosas& defectuosas);

// n x nc nodal point loads, global axes.
Eigen::MatrixXd ensamblarCargasNudos(int n, int nc);

// n x nc equivalent nodal loads of the member loads, global axes, with the sign
// of applied loads; adjacent members add into the same rows.
Eigen::MatrixXd ensamblarCargasBarras(int n, int nc);

// Support code of every DOF, copied from the nodes.
Eigen::VectorXi copiarApoyos(int n);

// Fills the structure tables (kEstructura, pEstructura, fEstructura,
// restriccionesEstructura) for n DOFs and nc combinations; returns the members
// whose stiffness could not be used.
BarrasDefectuosas ensamblarEstructura(int n, int nc);
