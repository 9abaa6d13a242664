/*
 * For each seismic case, projects the modal participation factors onto the case's direction and
 * reads each mode's spectral acceleration at its period. It scales the mode shapes into peak modal
 * displacements, gets the modal reactions from the static solve's stiffness and springs, and
 * combines displacements, reactions and base shear over the modes with the CQC correlation matrix.
 * Needs calculados modes from funcionModal and the tables kEstructura and restriccionesEstructura.
 */
#include "analisis/analisisSismico.h"

#include <cmath>
#include <iostream>

#include "analisis/apoyosElasticos.h"
#include "analisis/reacciones.h"
#include "analisis/tablasEstructura.h"
#include "modelo/globales.h"

namespace {

// Per mode: Gamma along d from the participation factors along X, Y, Z.
Eigen::VectorXd participacionSegun(const ResultadosModales& modos, const Eigen::Vector3d& d) {
    // factores has one row per mode and one column per axis, so d = (1, 0, 0) picks the X column.
    return modos.factores * d;
}

// Negative omega2 left by rounding is clamped to 0 before the square root, which avoids NaN
// frequencies.
Eigen::MatrixXd correlaciones(const Eigen::VectorXd& omega2, double zeta) {
    const Eigen::Index m = omega2.size();
    Eigen::MatrixXd rho(m, m);
    for (Eigen::Index i = 0; i < m; ++i)
        for (Eigen::Index j = 0; j < m; ++j)
            rho(i, j) = correlacionCQC(std::sqrt(std::max(omega2(i), 0.0)),
                                       std::sqrt(std::max(omega2(j), 0.0)), zeta);
    return rho;
}

// The stiffness forces of the modal displacements at the DOFs that have a
// support or a spring; the rest of the rows (inertia, not reactions) are 0.
Eigen::MatrixXd reaccionesDe(const Eigen::MatrixXd& U) {
    // Zero loads and zero member forces leave only K U and the springs in the reactions.
    const Eigen::MatrixXd ceros = Eigen::MatrixXd::Zero(U.rows(), U.cols());
    Eigen::MatrixXd R =
        calcularReacciones(kEstructura, U, ceros, ceros,
                           copiarResortes(static_cast<int>(U.rows()), restriccionesEstructura));
    for (Eigen::Index d = 0; d < R.rows(); ++d)
        if (!gdlConReaccion(d)) R.row(d).setZero();
    return R;
}

// Per mode, the sum of the reactions along d.
Eigen::VectorXd cortantesBasales(const Eigen::MatrixXd& R, const Eigen::Vector3d& d) {
    // Only translation rows count, each weighted by d's component; the moment rows are skipped.
    Eigen::VectorXd v = Eigen::VectorXd::Zero(R.cols());
    for (Eigen::Index fila = 0; fila < R.rows(); ++fila)
        if (fila % 6 < 3) v += d(fila % 6) * R.row(fila).transpose();
    return v;
}

RespuestaSismica respuestaDe(const CasoSismico& caso, const Espectro& espectro,
                             const ResultadosModales& modos) {
    RespuestaSismica r;
    const Eigen::Index m = modos.noModos();
    r.participacion = participacionSegun(modos, caso.direccion);
    r.aceleraciones.resize(m);
    Eigen::VectorXd amplitudes(m);
    for (Eigen::Index k = 0; k < m; ++k) {
        r.aceleraciones(k) = espectro.aceleracion(modos.periodos(k));
        // A rigid-body mode has no spectral displacement to speak of.
        amplitudes(k) =
            modos.omega2(k) > 0 ? r.participacion(k) * r.aceleraciones(k) / modos.omega2(k) : 0.0;
    }
    r.desplazamientosModales = modos.formas * amplitudes.asDiagonal();
    r.reaccionesModales = reaccionesDe(r.desplazamientosModales);
    r.correlacion = correlaciones(modos.omega2, caso.amortiguamiento);
    r.desplazamientos = r.combinarFilas(r.desplazamientosModales);
    r.reacciones = r.combinarFilas(r.reaccionesModales);
    r.cortanteBasal = r.combinar(cortantesBasales(r.reaccionesModales, caso.direccion));
    // d^T masaDirecciones d is the free mass along d, and the squared norm of Gamma is the
    // effective mass summed over the modes.
    const double total = caso.direccion.dot(modos.masaDirecciones * caso.direccion);
    r.fraccionMasa = total > 0 ? r.participacion.squaredNorm() / total : 0.0;
    return r;
}

}  // namespace

double correlacionCQC(double wi, double wj, double zeta) {
    // A zero-frequency mode correlates 1 with another one (wi == wj) and 0 with a flexible one, so
    // r never divides by 0.
    if (wi <= 0 || wj <= 0) return wi == wj ? 1.0 : 0.0;
    const double r = wj / wi;
    const double z2 = zeta * zeta;
    // For r = 1 both numerator and denominator are 16 z2, so the result is 1.
    const double numerador = 8 * z2 * (1 + r) * std::pow(r, 1.5);
    const double denominador = (1 - r * r) * (1 - r * r) + 4 * z2 * r * (1 + r) * (1 + r);
    return numerador / denominador;
}

ResultadosSismicos calcularSismo(const DatosSismicos& datos, const ResultadosModales& modos) {
    ResultadosSismicos r;
    if (datos.casos.empty()) return r;
    if (!modos.calculados) {
        std::cout << "Error: no se pueden calcular los casos sísmicos de " << nombreArchivo
                  << ": se forman con los modos naturales, que no se pudieron calcular"
                  << std::endl;
        return r;
    }
    for (const CasoSismico& caso : datos.casos)
        r.casos.push_back(
            respuestaDe(caso, datos.espectros[static_cast<std::size_t>(caso.espectro)], modos));
    std::cout << "análisis sísmico OK Num Casos = " << r.casos.size() << std::endl;
    return r;
}
