// Second order of the frame member: its stiffness Ke + Kg(N) under the axial
// force N, and what Kg adds to its end forces and internal forces. The end
// forces (Ke + Kg) d - feq balance every node in the deformed state; along
// the member the moment follows from the start end forces, the span loads and
// the axial force acting over the deflection from the start.
#include "elementos/objBarra3d.h"
#include "elementos/rigidezGeometrica.h"

Eigen::MatrixXd objBarra3d::matrizKg(double N) const {
    // With shear deformation (areasCortante:) the shape functions are the
    // Timoshenko ones of each plane; without it both phi are 0.
    const double ipSobreA = A > 0 ? getIp() / A : 0.0;
    return rigidezGeometrica(N, longitud, ipSobreA, getPhiY(), getPhiZ());
}

// A member that cannot be stiff (no section, material or length) stays
// without stiffness of either kind.
Eigen::MatrixXd objBarra3d::matrizKSinLiberar(double N) const {
    Eigen::MatrixXd k = matrizKSinLiberar();
    if (puedeSerRigida() && N != 0) k += matrizKg(N);
    return k;
}

Eigen::MatrixXd objBarra3d::rigidezSinLiberarCombo(Eigen::Index j) const {
    return conSegundoOrden(j) ? matrizKSinLiberar(axilesSegundoOrden(j)) : matrizKSinLiberar();
}

Eigen::VectorXd objBarra3d::fuerzasGeometricas(Eigen::Index j) const {
    if (!conSegundoOrden(j) || j >= desplazLocales.cols()) return Eigen::VectorXd::Zero(12);
    return matrizKg(axilesSegundoOrden(j)) * desplazLocales.col(j);
}

Eigen::MatrixXd objBarra3d::getKGlobal(double N) {
    if (!hecho(estGeometria)) calcLongitudesAngulos();
    getKLocal();  // the notices of a member that cannot be stiff
    return rigidezAGlobales(rigidezCondensada(matrizKSinLiberar(N)));
}

Eigen::MatrixXd objBarra3d::getKgGlobal(double N) {
    if (!hecho(estGeometria)) calcLongitudesAngulos();
    if (!puedeSerRigida() || N == 0) return Eigen::MatrixXd::Zero(12, 12);
    const Eigen::MatrixXd kg = matrizKg(N);
    if (!tieneLiberaciones()) return rigidezAGlobales(kg);
    return rigidezAGlobales(
        condensadaConLaElastica(kg, matrizKSinLiberar(), liberaciones.liberado));
}

Eigen::VectorXd objBarra3d::getCargasEquivalentesGlobales(int j, double N) {
    if (!hecho(estCargasEquivLocales)) getCargasEquivalentesLocales();
    if (j < 0 || j >= cargasEquivLocales.cols()) return Eigen::VectorXd::Zero(12);
    return aGlobales(equivalentesCondensados(j, matrizKSinLiberar(N)));
}

double objBarra3d::getAxilInicio(const Eigen::MatrixXd& U, int j, double N) {
    if (!gdlDentroDe(U) || j < 0 || j >= U.cols()) return 0.0;
    if (!hecho(estCargasEquivLocales)) getCargasEquivalentesLocales();
    Eigen::VectorXd dGlobales(12);
    for (int i = 0; i < 12; ++i) dGlobales(i) = U(gdl[i] - 1, j);
    const Eigen::VectorXd d = aLocales(dGlobales);
    const Eigen::MatrixXd k = matrizKSinLiberar(N);
    const double feq = j < cargasEquivLocales.cols() ? equivalentesCondensados(j, k)(0) : 0.0;
    // The force on the start end along +x is minus the tension.
    return -(rigidezCondensada(k).row(0).dot(d) - feq);
}

void objBarra3d::setAxilesSegundoOrden(const Eigen::VectorXd& N) {
    axilesSegundoOrden = N;
    flag[estFuerzasExtremos] = 0;
    // The loads on released DOFs are condensed with Ke + Kg of each combination.
    if (tieneLiberaciones() && hecho(estCargasEquivLocales)) {
        getCargasEquivalentesLocales();
        cargasEquivGlobales = aGlobales(cargasEquivLocales);
    }
}

// From the start: the shears and moments of Kg d, and the moment of the axial
// force over the deflection, N (w(x) - w(0)) in both planes (the start forces
// act at the displaced start point; see curvaElastica).
void objBarra3d::agregarSegundoOrden(curvaElastica& c, int j, Componente plano) const {
    const Eigen::VectorXd g = fuerzasGeometricas(j);
    const double N = axilesSegundoOrden(j);
    if (plano == Componente::planoXY) {  // V(0) = Fy1, M(0) = -Mz1
        c.cortanteGeometrico = g(1);
        c.momentoGeometrico = -g(5);
        c.axilPorEI = N / (E * Iz);
    } else {  // V(0) = Fz1, M(0) = My1
        c.cortanteGeometrico = g(2);
        c.momentoGeometrico = g(4);
        c.axilPorEI = N / (E * Iy);
    }
}
