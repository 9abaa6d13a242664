// Loads on part of the frame member: point forces and moments in the span,
// distributed loads over part of the length and temperature changes.
#include <cmath>

#include "elementos/empotramientoTramo.h"
#include "elementos/objBarra3d.h"

// A component at right angles to a local axis comes out of the rotation as a
// residue of about 1e-16 of the vector instead of 0; left in, it would be a
// load the user never gave (see cosenoDirector of setDistribuidaGlobal).
Eigen::Vector3d objBarra3d::aLocalesSinResiduo(const Eigen::Vector3d& global) const {
    Eigen::Vector3d local = rotacionActual() * global;
    const double umbral = 1e-12 * global.norm();
    for (int k = 0; k < 3; ++k)
        if (std::abs(local(k)) < umbral) local(k) = 0;
    return local;
}

void objBarra3d::setPuntualBarra(std::string nombreCarga, double a, double Px, double Py,
                                 double Pz, double Mx, double My, double Mz) {
    cargasTramo.agregar(nombreCarga, PuntualTramo{a, {Px, Py, Pz}, {Mx, My, Mz}});
}

void objBarra3d::setPuntualBarraGlobal(std::string nombreCarga, double a, double PX, double PY,
                                       double PZ, double MX, double MY, double MZ) {
    cargasTramo.agregar(nombreCarga, PuntualTramo{a, aLocalesSinResiduo({PX, PY, PZ}),
                                                  aLocalesSinResiduo({MX, MY, MZ})});
}

void objBarra3d::setDistribuidaParcial(std::string nombreCarga, double a, double b, double qx1,
                                       double qy1, double qz1, double qx2, double qy2,
                                       double qz2) {
    cargasTramo.agregar(nombreCarga, ParcialTramo{a, b, {qx1, qy1, qz1}, {qx2, qy2, qz2}});
}

void objBarra3d::setDistribuidaParcialGlobal(std::string nombreCarga, double a, double b,
                                             double q1, double q2, double dX, double dY,
                                             double dZ) {
    const Eigen::Vector3d e = aLocalesSinResiduo(Eigen::Vector3d(dX, dY, dZ).normalized());
    cargasTramo.agregar(nombreCarga, ParcialTramo{a, b, e * q1, e * q2});
}

void objBarra3d::setTemperatura(std::string nombreCarga, double alfa, double hy, double hz,
                                double dTyMas, double dTyMenos, double dTzMas,
                                double dTzMenos) {
    const double uniforme = (dTyMas + dTyMenos + dTzMas + dTzMenos) / 4;
    cargasTramo.agregar(nombreCarga, TemperaturaTramo{alfa, hy, hz, uniforme,
                                                      dTyMas - dTyMenos, dTzMas - dTzMenos});
}

bool objBarra3d::tieneCargasTramo() const { return !cargasTramo.vacia(); }

CargasTramo objBarra3d::getCargasTramoCombo(int j) const { return cargasTramo.deCombo(j); }

cargaSingular objBarra3d::tramoCombo(int j, Componente c) const {
    return cargaSegun(cargasTramo.deCombo(j), c);
}

// EI alfa dT / h: Iz for the x-y plane (depth hy), Iy for the x-z plane.
double objBarra3d::momentoTermicoCombo(int j, Componente plano) const {
    const double EI = plano == Componente::planoXY ? E * Iz : E * Iy;
    return EI * gradienteTermico(cargasTramo.deCombo(j), plano);
}

std::vector<double> objBarra3d::puntosDeCarga(int j) const {
    std::vector<double> p;
    if (cargasTramo.vacia()) return p;
    for (const PuntualTramo& c : cargasTramo.deCombo(j).puntuales) p.push_back(c.a);
    return p;
}

void objBarra3d::sumarEquivalentesTramo(Eigen::MatrixXd& equivalentes) const {
    if (cargasTramo.vacia()) return;
    for (Eigen::Index j = 0; j < equivalentes.cols(); ++j)
        equivalentes.col(j) += equivalentesTramo(cargasTramo.deCombo(static_cast<int>(j)),
                                                 longitud, E * A, E * Iy, E * Iz);
}
