// The POINT and LINE entities of a DXF drawing: the joints and the members.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <Eigen/Dense>

#include "paresDxf.h"

struct DibujoDxf {
    Eigen::MatrixXd puntos;                // point number (1, 2, 3 ...), X, Y, Z
    Eigen::MatrixXd lineas;                // line number, start X, Y, Z, end X, Y, Z
    std::vector<std::string> capasLineas;  // layer of each row of lineas
};

// Takes the POINT and LINE entities of the ENTITIES section that lie in model space,
// in file order; blocks, paper space and every other entity are left aside. Layer
// (group 8) and coordinates (10/20/30, 11/21/31) are found by their group codes,
// whatever other groups stand around them; an absent coordinate is 0 and an absent
// layer is "0", as DXF defines them. An entity with a value that is not a number, or
// cut off by the end of the file, is skipped with a message on avisos naming the
// file (ruta), the entity and the value. Pairs without an ENTITIES section are not a
// drawing: the result is then std::nullopt.
std::optional<DibujoDxf> extraerEntidades(const std::vector<ParDxf>& pares,
                                          const std::string& ruta, std::ostream& avisos);
