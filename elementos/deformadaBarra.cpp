// Deflected shape of the frame member for drawing.
#include "elementos/objBarra3d.h"

// Positions in the undeformed local axes, measured from the displaced start
// node: the caller translates there and rotates with the member's angles.
Eigen::MatrixXd objBarra3d::getBarraDeformada(int j, int n, double escala) const {
    const std::vector<EstacionBarra> e = estaciones(j, n);
    Eigen::MatrixXd m(3, static_cast<Eigen::Index>(e.size()));
    const curvaElastica cy = curvaY(j);
    const curvaElastica cz = curvaZ(j);
    const bool conDesplazamientos = j >= 0 && j < desplazLocales.cols();
    const double u1 = conDesplazamientos ? desplazLocales(0, j) : 0.0;
    const double u2 = conDesplazamientos ? desplazLocales(6, j) : 0.0;
    // Axial displacement interpolated linearly between the ends.
    const double d = (u2 - u1) * escala;
    const double v0 = (1 / (E * Iz)) * cy.flechaPorEI(0);
    const double w0 = (1 / (E * Iy)) * cz.flechaPorEI(0);
    for (Eigen::Index i = 0; i < m.cols(); ++i) {
        const EstacionBarra& s = e[static_cast<std::size_t>(i)];
        const double x = s.x;
        const double v = (1 / (E * Iz)) * cy.flechaPorEI(x);
        const double w = (1 / (E * Iy)) * cz.flechaPorEI(x);
        const double estirado = s.regular >= 0 ? (n > 1 ? s.regular * (d / (n - 1)) : 0.0)
                                               : (longitud > 0 ? x / longitud * d : 0.0);
        m(0, i) = x + estirado;
        m(1, i) = (v - v0) * escala;
        m(2, i) = (w - w0) * escala;
    }
    return m;
}
