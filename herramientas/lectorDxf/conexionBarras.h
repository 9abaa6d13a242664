// Members of the drawing: the lines whose two ends fall on points.
#pragma once

#include <string>
#include <vector>

#include <Eigen/Dense>

#include "entidadesDxf.h"

// Absolute, in drawing units, tested on each coordinate separately.
constexpr double toleranciaConexion = 0.0001;

struct BarrasDxf {
    Eigen::MatrixXd barras;                // member number, start point, end point
    std::vector<std::string> capasBarras;  // layer of each row of barras
};

// Number of the last point (in table order) lying within the tolerance of p in X, Y
// and Z; 0 when none does.
double puntoCoincidente(const Eigen::MatrixXd& puntos, const Eigen::Vector3d& p);

// One member per line with both ends on points, numbered 1, 2, 3 ... in line order;
// the other lines are left out.
BarrasDxf conectarLineas(const DibujoDxf& dibujo);

// The distinct layers of the members, in the order of their first appearance.
std::vector<std::string> listaDeCapas(const std::vector<std::string>& capasBarras);
