// Which support symbol a node gets from its six restraint codes (X, Y, Z,
// then rotations about X, Y, Z).
#pragma once

#include <Eigen/Dense>

enum class SimboloApoyo {
    ninguno,    // all free
    empotrado,  // all six held: ground line with hatching
    articulado, // the three translations held: pyramid
    rodilloXY,  // only Z held: two crossed wheels
    rodilloY,   // X and Z held, free to roll along Y
    rodilloX,   // Y and Z held, free to roll along X
    parcial     // any other restraint: three-axis cross
};

// A code counts as a restraint whenever it is not 0, as it does for the
// solver, so a node held with code 2 shows the same symbol as with code 1.
SimboloApoyo elegirSimboloApoyo(const Eigen::VectorXi& codigos);
