// What the input file asks of the modal analysis: how many modes, the gravity
// acceleration that turns specific weights into densities, the kind of member
// mass, and the masses added at nodes, as the loader read them.
#pragma once

#include <Eigen/Dense>

#include "elementos/tipoMasa.h"

struct DatosModales {
    int noModos = 0;  // 0: no modal analysis
    double g = 0;
    TipoMasa tipoMasa = TipoMasa::consistente;
    // One row per node (internal index): m, Ixx, Iyy, Izz in global axes.
    // Empty when the file adds no mass at nodes.
    Eigen::MatrixXd masasNudos;

    bool pedidos() const { return noModos > 0; }
};
