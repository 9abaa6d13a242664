// The response of each seismic case ("sismo:") to its spectrum, mode by mode
// and combined by CQC, as the combinations that name the case read it.
#pragma once

#include <Eigen/Dense>
#include <cmath>
#include <vector>

struct RespuestaSismica {
    // Per mode: participation factor Gamma = phi^T M r along the case's
    // direction r, the spectral acceleration at its period, and its peak
    // displacements phi Gamma Sa / omega^2 (n x modes, one row per DOF as
    // the structure tables, 0 at held DOFs) with the support reactions they
    // cause through the stiffness alone (0 at DOFs without a support or spring).
    Eigen::VectorXd participacion;
    Eigen::VectorXd aceleraciones;
    Eigen::MatrixXd desplazamientosModales;
    Eigen::MatrixXd reaccionesModales;
    // CQC correlation of every pair of modes (Der Kiureghian, the case's damping).
    Eigen::MatrixXd correlacion;
    // The CQC of every row of the two tables above: peak magnitudes, >= 0.
    Eigen::VectorXd desplazamientos;
    Eigen::VectorXd reacciones;
    double cortanteBasal = 0;  // CQC of the modal sums of reactions along r
    double fraccionMasa = 0;   // effective mass of the modes over the total along r

    // CQC of one quantity given its value in every mode (a column vector, or
    // one row per quantity): sqrt(q^T rho q), never negative.
    double combinar(const Eigen::VectorXd& modales) const {
        return std::sqrt(std::max(0.0, modales.dot(correlacion * modales)));
    }
    Eigen::VectorXd combinarFilas(const Eigen::MatrixXd& modales) const {
        const Eigen::MatrixXd cuadrados = (modales * correlacion).cwiseProduct(modales);
        return cuadrados.rowwise().sum().cwiseMax(0.0).cwiseSqrt();
    }
};

// One per seismic case of the file, in the same order; empty without them or
// when the modes could not be computed.
struct ResultadosSismicos {
    std::vector<RespuestaSismica> casos;
    bool calculados() const { return !casos.empty(); }
};
