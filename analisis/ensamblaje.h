// Assembly of the structure tables from the nodes and members of the model
// (the globals nudo and barra): stiffness, loads and support codes.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <Eigen/Dense>
#include <Eigen/SparseCore>

// The members (internal indices) that enter the analysis, decided once: those
// whose two end nodes are nodes of the table. The loader creates no other, so
// the rest of the analysis takes this list and checks no DOF numbers again.
// Among them, those whose stiffness cannot be used: all zero (no section or
// material) or not finite (zero length, bad properties). The second kind is
// left out of the stiffness so that no NaN reaches the structure.
struct BarrasAnalizadas {
    std::vector<int> utilizables;
    std::vector<int> sinRigidez;
    std::vector<int> noFinitas;
};

// Per member (internal order), whether it adds stiffness: those whose
// first-order matrix was finite.
std::vector<bool> barrasRigidas(const BarrasAnalizadas& barras);

// Members of the model whose end nodes are both in a table of noNudos nodes;
// each other member is reported and left out.
std::vector<int> seleccionarBarras(int noNudos);

// Internal end nodes of the listed members: the node pairs of the structure's
// block pattern.
std::vector<std::pair<int, int>> extremosDe(const std::vector<int>& utilizables);

// n x n sum of the global stiffness matrices of the members listed in
// barras.utilizables, stored by 6 x 6 node blocks (entries inside a block of
// two joined nodes may be stored zeros); fills the two defect lists.
Eigen::SparseMatrix<double> ensamblarRigidez(int n, BarrasAnalizadas& barras);

// The same sum over the members listed, each with the matrix rigidez gives
// for its internal index (a second-order analysis adds the geometric
// stiffness of the member's axial force); no defect lists.
Eigen::SparseMatrix<double> ensamblarRigidez(int n, const std::vector<int>& barras,
                                             const std::function<Eigen::MatrixXd(int)>& rigidez);

// n x nc nodal point loads, global axes.
Eigen::MatrixXd ensamblarCargasNudos(int n, int nc);

// n x nc equivalent nodal loads of the member loads, global axes, with the sign
// of applied loads; adjacent members add into the same rows. Without
// conservarEnBarras each member drops its own tables of them once added
// (objBarra3d::liberarCombinaciones), to form them again when it is given its
// results.
Eigen::MatrixXd ensamblarCargasBarras(int n, int nc, const std::vector<int>& utilizables,
                                      bool conservarEnBarras = true);

// Support code of every DOF, copied from the nodes.
Eigen::VectorXi copiarApoyos(int n);

// Fills the structure tables (kEstructura, pEstructura, fEstructura,
// restriccionesEstructura) for n DOFs and nc combinations; returns the members
// that entered and those whose stiffness could not be used. conservarEnBarras
// as for ensamblarCargasBarras.
BarrasAnalizadas ensamblarEstructura(int n, int nc, bool conservarEnBarras = true);
