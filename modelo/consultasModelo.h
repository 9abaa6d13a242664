// Lookups on the program-wide model that the analysis, the result files and
// the viewer share, so that each lives in one place.
#pragma once

#include <Eigen/Dense>

#include "elementos/objBarra3d.h"

// The member with internal index indice (0 .. noBarras - 1).
objBarra3d& barraInterna(int indice);

// The bounds of the nodes: the smallest and the largest of each coordinate,
// both 0 without nodes.
struct LimitesNudos {
    Eigen::Vector3d menor = Eigen::Vector3d::Zero();
    Eigen::Vector3d mayor = Eigen::Vector3d::Zero();
};
LimitesNudos limitesDeLosNudos();
