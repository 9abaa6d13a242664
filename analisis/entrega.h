// Hand-over of the structure's result tables to the nodes and members. Each
// element receives the whole table by const reference and keeps its own rows.
#pragma once

#include <Eigen/Dense>

// Every node, then every member (which derives its end forces and elastic curves).
void entregarDesplazamientos(const Eigen::MatrixXd& U);

void entregarReacciones(const Eigen::MatrixXd& R);
