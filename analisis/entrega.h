// Hand-over of the structure's result tables to the nodes and members. Each
// element receives the whole table by const reference and keeps its own rows.
#pragma once

#include <vector>

#include <Eigen/Dense>

class objBarra3d;

// Every node, then every member of the analysis (internal indices), which
// derives its end forces and elastic curves.
void entregarDesplazamientos(const Eigen::MatrixXd& U, const std::vector<int>& barrasAnalizadas);

void entregarReacciones(const Eigen::MatrixXd& R);

// One member, its equivalent loads formed afresh first: what
// entregarDesplazamientos gives it, also after it dropped everything
// (objBarra3d::liberarCombinaciones). Nothing for a member whose DOFs have no
// rows in U, one that did not enter the analysis.
void entregarBarra(objBarra3d& b, const Eigen::MatrixXd& U);
