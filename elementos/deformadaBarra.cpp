// Deflected shape of the frame member for drawing.
#include "elementos/objBarra3d.h"

namespace {

// Points of the deflected axis at the stations e (n regular ones among them)
// in the undeformed local axes, measured from the displaced start node: each
// station stretched by its share of the axial elongation, and the deflections
// v = curvaY / EIz, w = curvaZ / EIy less those of the start.
Eigen::MatrixXd ejeDeformado(double L, const std::vector<EstacionBarra>& e, int n,
                             double alargamiento, const curvaElastica& cy, double EIz,
                             const curvaElastica& cz, double EIy, double escala) {
    Eigen::MatrixXd m(3, static_cast<Eigen::Index>(e.size()));
    // Axial displacement interpolated linearly between the ends.
    const double d = alargamiento * escala;
    const double v0 = (1 / EIz) * cy.flechaPorEI(0);
    const double w0 = (1 / EIy) * cz.flechaPorEI(0);
    for (Eigen::Index i = 0; i < m.cols(); ++i) {
        const EstacionBarra& s = e[static_cast<std::size_t>(i)];
        const double x = s.x;
        const double v = (1 / EIz) * cy.flechaPorEI(x);
        const double w = (1 / EIy) * cz.flechaPorEI(x);
        const double estirado = s.regular >= 0 ? (n > 1 ? s.regular * (d / (n - 1)) : 0.0)
                                               : (L > 0 ? x / L * d : 0.0);
        m(0, i) = x + estirado;
        m(1, i) = (v - v0) * escala;
        m(2, i) = (w - w0) * escala;
    }
    return m;
}

}  // namespace

// The caller translates to the displaced start node and rotates with the
// member's angles.
Eigen::MatrixXd objBarra3d::getBarraDeformada(int j, int n, double escala) const {
    const bool conDesplazamientos = j >= 0 && j < desplazLocales.cols();
    const double u1 = conDesplazamientos ? desplazLocales(0, j) : 0.0;
    const double u2 = conDesplazamientos ? desplazLocales(6, j) : 0.0;
    return ejeDeformado(longitud, estaciones(j, n), n, u2 - u1, curvaY(j), E * Iz, curvaZ(j),
                        E * Iy, escala);
}

// Without load along the member each plane's curve is the cubic of its end
// values and slopes (dv/dx = thz, dw/dx = -thy), smooth everywhere, so the n
// regular stations suffice; EI = 1 makes the curve the deflection itself.
Eigen::MatrixXd objBarra3d::getFormaBarra(const Eigen::VectorXd& extremosGlobales, int n) {
    const Eigen::VectorXd d = extremosGlobales.size() == 12 ? aLocales(extremosGlobales)
                                                           : Eigen::VectorXd::Zero(12);
    const curvaElastica cy = ajustarCurvaElastica(longitud, 1, 0, 0, d(1), d(5), d(7), d(11));
    const curvaElastica cz = ajustarCurvaElastica(longitud, 1, 0, 0, d(2), -d(4), d(8), -d(10));
    return ejeDeformado(longitud, estacionesBarra(longitud, n, {}), n, d(6) - d(0), cy, 1, cz, 1,
                        1);
}
