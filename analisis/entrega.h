// Hand-over of the structure's result tables to the nodes and members. Each
// element receives the whole table by const reference and keeps its own rows.
#pragma once

#include <vector>

#include <Eigen/Dense>

// Every node, then every member of the analysis (internal indices), which
// derives its end forces and elastic curves.
void entregarDesplazamientos(const Eigen::MatrixXd& U, const std::vector<int>& barrasAnalizadas);

void entregarReacciones(const Eigen::MatrixXd& R);
