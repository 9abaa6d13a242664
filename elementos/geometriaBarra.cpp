// Length, orientation angles, rotation matrices, transformation T and DOF
// numbers of the frame member.
#include <algorithm>
#include <cmath>
#include <iostream>

#include "elementos/objBarra3d.h"
#include "elementos/avisos.h"

namespace {

// Each matrix maps global components to the components of the frame turned by
// the angle (v' = R v): a right-handed turn of the axes, not of the vector.
Eigen::Matrix3d matrizRotAlfa(double a) {
    Eigen::Matrix3d r;
    r << 1, 0, 0,
         0, std::cos(a), std::sin(a),
         0, -std::sin(a), std::cos(a);
    return r;
}

Eigen::Matrix3d matrizRotBeta(double b) {
    Eigen::Matrix3d r;
    r << std::cos(b), 0, -std::sin(b),
         0, 1, 0,
         std::sin(b), 0, std::cos(b);
    return r;
}

Eigen::Matrix3d matrizRotGamma(double g) {
    Eigen::Matrix3d r;
    r << std::cos(g), std::sin(g), 0,
         -std::sin(g), std::cos(g), 0,
         0, 0, 1;
    return r;
}

// 12 x 12 with the 3 x 3 rotation in each of the four diagonal blocks
// (translations and rotations of both ends).
Eigen::MatrixXd bloqueDiagonal(const Eigen::Matrix3d& r) {
    Eigen::MatrixXd m = Eigen::MatrixXd::Zero(12, 12);
    for (int b = 0; b < 4; ++b) m.block<3, 3>(3 * b, 3 * b) = r;
    return m;
}

// r applied to each three-row block of a 12-row table: T m (or Tt m with r^T)
// without the products by the zero blocks of T.
Eigen::MatrixXd porBloques(const Eigen::Matrix3d& r, const Eigen::MatrixXd& m) {
    Eigen::MatrixXd resultado = Eigen::MatrixXd::Zero(m.rows(), m.cols());
    // Only whole 12-row tables are turned; one without columns has no rows to point into.
    if (m.rows() != 12 || m.cols() == 0) return resultado;
    for (int b = 0; b < 12; b += 3) resultado.middleRows<3>(b).noalias() = r * m.middleRows<3>(b);
    return resultado;
}

}  // namespace

void objBarra3d::actualizarRotaciones() {
    rotAlfa = matrizRotAlfa(alfa);
    rotBeta = matrizRotBeta(beta);
    rotGamma = matrizRotGamma(gamma);
}

void objBarra3d::calcLongitudesAngulos() {
    if (hecho(estGeometria) || !hecho(estNudoInicio) || !hecho(estNudoFinal)) return;
    marcar(estGeometria);
    const double dx = xf - xi;
    const double dy = yf - yi;
    const double dz = zf - zi;
    longitud = std::pow(dx * dx + dy * dy + dz * dz, 0.5);
    if (longitud == 0) {
        // Coincident end nodes leave the direction undefined; zero angles keep
        // every later product finite, and the stiffness refuses the member.
        // The member knows no file: the loader names it in its own error.
        avisar(
            "",
            "la barra " + std::to_string(noBarraUsuario) +
                " tiene sus dos nudos en el mismo punto (longitud 0); sus ángulos se toman como 0 "
                "y no aportará rigidez. Revise sus nudos.");
        beta = 0;
        gamma = 0;
        actualizarRotaciones();
        return;
    }
    // beta < 0 when the end node is higher: the turn about Y that brings x up.
    beta = -std::asin(dz / longitud);
    // Rounding can carry the cosine just past +-1 for members in a plane
    // parallel to X-Z, where the exact plan angle is 0 or pi.
    const double cosGamma = std::clamp(dx / (std::cos(beta) * longitud), -1.0, 1.0);
    gamma = std::acos(cosGamma);
    if (std::abs(beta) == PI / 2) gamma = 0;
    if (dy < 0) gamma = -gamma;
    actualizarRotaciones();
}

double objBarra3d::getLongitud() const { return longitud; }

void objBarra3d::setRotacion(double thetaGrados) {
    alfa = PI * (thetaGrados / 180) + PI / 2;
    rotAlfa = matrizRotAlfa(alfa);
}

double objBarra3d::getAlfa() const { return alfa; }
double objBarra3d::getBeta() const { return beta; }
double objBarra3d::getGamma() const { return gamma; }
double objBarra3d::getAlfaDeg() const { return 180 * alfa / PI; }
double objBarra3d::getBetaDeg() const { return 180 * beta / PI; }
double objBarra3d::getGammaDeg() const { return 180 * gamma / PI; }

Eigen::Matrix3d objBarra3d::rotacionActual() const {
    return rotAlfa * rotBeta * rotGamma;
}

// The three turns act alike on each end's translations and rotations, so T is
// the block diagonal of their 3 x 3 product R, and only R is kept.
Eigen::MatrixXd objBarra3d::getT() {
    marcar(estTransformacion);
    bloqueT = rotacionActual();
    return bloqueDiagonal(bloqueT);
}

const Eigen::Matrix3d& objBarra3d::bloqueDeT() {
    if (!hecho(estTransformacion)) {
        marcar(estTransformacion);
        bloqueT = rotacionActual();
    }
    return bloqueT;
}

Eigen::MatrixXd objBarra3d::aLocales(const Eigen::MatrixXd& globales) {
    return porBloques(bloqueDeT(), globales);
}

Eigen::MatrixXd objBarra3d::aGlobales(const Eigen::MatrixXd& locales) {
    return porBloques(bloqueDeT().transpose(), locales);
}

Eigen::VectorXi objBarra3d::getGdl() {
    gdl.resize(12);
    if (hecho(estNudoInicio) && hecho(estNudoFinal)) {
        marcar(estGdl);
        for (int i = 0; i < 6; ++i) {
            gdl[i] = 6 * nudoInicioInterno + i + 1;
            gdl[6 + i] = 6 * nudoFinalInterno + i + 1;
        }
    } else {
        std::cout << "Definir primero los nudos de la barra " << noBarraUsuario << "\n";
        gdl.setZero();
    }
    return gdl;
}
