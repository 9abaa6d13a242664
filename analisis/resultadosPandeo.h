// Linear buckling of the load combinations ("pandeo:"): for each one, the
// critical load factors of its first-order axial forces, lowest first, and
// the buckling mode shapes.
#pragma once

#include <vector>

#include <Eigen/Dense>

struct PandeoCombinacion {
    enum class Estado {
        calculado,      // factores and formas hold its modes
        sinCompresion,  // no member is compressed: nothing buckles
        sinResultados,  // the combination has no first-order results
        fallido,        // the eigen solver failed
    };
    Estado estado = Estado::sinResultados;
    // Critical load factors, ascending: the combination's loads times the
    // factor make the frame buckle in that mode.
    Eigen::VectorXd factores;
    // One column per mode over all DOFs (six per node): the largest
    // translation component 1 and positive (the largest rotation when the
    // mode does not translate).
    Eigen::MatrixXd formas;
    // The axial force of each member (internal order) its Kg was formed with:
    // the force at its start node, tension positive; 0 for a member that adds
    // no stiffness.
    Eigen::VectorXd axiles;

    int noModos() const { return static_cast<int>(factores.size()); }
};

struct ResultadosPandeo {
    int pedidos = 0;  // modes asked for per combination; 0 without "pandeo:"
    std::vector<PandeoCombinacion> combinaciones;  // one per combination when asked

    bool calculado() const { return pedidos > 0 && !combinaciones.empty(); }
    bool fallido() const {
        for (const PandeoCombinacion& c : combinaciones)
            if (c.estado == PandeoCombinacion::Estado::fallido) return true;
        return false;
    }
};
