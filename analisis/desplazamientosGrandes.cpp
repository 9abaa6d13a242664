/*
 * Warns, for each combination, when its largest node translation is a large fraction of the
 * model's largest bounding-box side. It reads the structure displacements (six rows per node) and
 * the global nodes, and writes a note through anotar without touching the results.
 */
#include "analisis/desplazamientosGrandes.h"

#include <sstream>
#include <string>

#include "elementos/avisos.h"
#include "modelo/consultasModelo.h"
#include "modelo/globales.h"

namespace {

// Largest side of the box around the nodes.
double mayorDimension() {
    const LimitesNudos limites = limitesDeLosNudos();
    return (limites.mayor - limites.menor).maxCoeff();
}

std::string texto3(double v) {
    std::ostringstream t;
    // Three significant digits in the stream's default format.
    t.precision(3);
    t << v;
    return t.str();
}

}  // namespace

void anotarDesplazamientosGrandes(const Eigen::MatrixXd& U,
                                  const std::vector<Combinacion>& combinaciones) {
    const double dimension = mayorDimension();
    // Skipped when the box has no positive size (one point, or NaN) or U does not have six rows
    // per node.
    if (!(dimension > 0) || U.rows() != 6 * static_cast<Eigen::Index>(nudo.size())) return;
    for (Eigen::Index j = 0; j < U.cols(); ++j) {
        double mayor = 0;
        std::size_t cual = 0;
        for (std::size_t k = 0; k < nudo.size(); ++k) {
            // The first three of each node's six rows are translations. Their norm combines them:
            // 0.3, 0.4 and 0 give 0.5.
            const double t = U.col(j).segment<3>(6 * static_cast<Eigen::Index>(k)).norm();
            if (t > mayor) {
                mayor = t;
                cual = k;
            }
        }
        // For a model whose largest side is 20, a translation above 2.0 is reported. The negated
        // comparison also skips NaN.
        if (!(mayor > fraccionTraslacionGrande * dimension)) continue;
        anotar(
            nombreArchivo,
            "la combinación " + nombreCombinacion(combinaciones, static_cast<int>(j)) +
                " traslada el nudo " + std::to_string(nudo[cual].getNoNudoUsuario()) + " " +
                texto3(mayor) + ", " + texto3(mayor / dimension) +
                " veces la mayor dimensión del modelo (" + texto3(dimension) +
                "); un análisis lineal no vale para tanto: revise las unidades (por ejemplo, E en "
                "MPa con fuerzas en kN y longitudes en m da desplazamientos mil veces mayores)");
    }
}
