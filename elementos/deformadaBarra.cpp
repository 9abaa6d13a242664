// Deflected shape of the frame member for drawing.
#include "elementos/objBarra3d.h"

// Positions in the undeformed local axes, measured from the displaced start
// node: the caller translates there and rotates with the member's angles.
Eigen::MatrixXd objBarra3d::getBarraDeformada(int j, int n, double escala) const {
    const int columnas = n > 0 ? n : 0;
    Eigen::MatrixXd m(3, columnas);
    const curvaElastica cy = curvaY(j);
    const curvaElastica cz = curvaZ(j);
    const bool conDesplazamientos = j >= 0 && j < desplazLocales.cols();
    const double u1 = conDesplazamientos ? desplazLocales(0, j) : 0.0;
    const double u2 = conDesplazamientos ? desplazLocales(6, j) : 0.0;
    // Axial displacement interpolated linearly between the ends.
    const double d = (u2 - u1) * escala;
    const double v0 = (1 / (E * Iz)) * cy.flechaPorEI(0);
    const double w0 = (1 / (E * Iy)) * cz.flechaPorEI(0);
    for (int i = 0; i < columnas; ++i) {
        const double x = estacionBarra(longitud, n, i);
        const double v = (1 / (E * Iz)) * cy.flechaPorEI(x);
        const double w = (1 / (E * Iy)) * cz.flechaPorEI(x);
        m(0, i) = x + (n > 1 ? i * (d / (n - 1)) : 0.0);
        m(1, i) = (v - v0) * escala;
        m(2, i) = (w - w0) * escala;
    }
    return m;
}
