// Names of the degrees of freedom as the messages write them.
#pragma once

#include <string>

// The six DOFs of a node, global axes: X, Y, Z translations, then rotations.
inline const char* const componentesGdl[6] = {
    "desplazamiento X", "desplazamiento Y", "desplazamiento Z", "giro X", "giro Y", "giro Z"};

// Local DOF i of a member (0 to 11): "giro y del inicio", "desplazamiento x del final".
inline std::string nombreGdlLocal(int i) {
    static const char* const componentes[6] = {
        "desplazamiento x", "desplazamiento y", "desplazamiento z", "giro x", "giro y", "giro z"};
    return std::string(componentes[i % 6]) + (i < 6 ? " del inicio" : " del final");
}
