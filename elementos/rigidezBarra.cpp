// Stiffness matrices of the frame member: Euler-Bernoulli, or Timoshenko (shear
// deformation) for a member with shear areas; uniform torsion.
#include <cmath>
#include <iostream>

#include "elementos/objBarra3d.h"

Eigen::MatrixXd objBarra3d::getKLocal() {
    const bool conSeccionYMaterial = hecho(estSeccion) && hecho(estMaterial);
    if (!conSeccionYMaterial) {
        std::cout << "No están definidas E, poisson, o Sección del Elemento: " << noBarraUsuario
                  << "\n";
    } else if (longitud == 0) {
        std::cout << "Longitud nula (nudos coincidentes) en el Elemento: " << noBarraUsuario
                  << "\n";
    } else {
        marcar(estRigidezLocal);
    }
    return matrizKLocal();
}

Eigen::MatrixXd objBarra3d::matrizKLocal() const { return rigidezCondensada(matrizKSinLiberar()); }

// Zero when the member has no section, no material or no length: it then adds
// nothing to the structure.
Eigen::MatrixXd objBarra3d::matrizKSinLiberar() const {
    if (!(hecho(estSeccion) && hecho(estMaterial)) || longitud == 0) {
        return Eigen::MatrixXd::Zero(12, 12);
    }
    const double L = longitud;
    const double L2 = L * L;
    const double GJ = L2 * G * J / E;  // torsion inside the common factor E / L^3
    // Iz governs bending in the x-y plane (v, thz) and Iy in the x-z plane
    // (w, thy). The w-thy couplings carry the opposite sign of the v-thz ones
    // because dw/dx = -thy while dv/dx = +thz.
    // Shear deformation softens each plane by 1 / (1 + Phi) and moves stiffness
    // from the far-end rotation to the near one: 4 + Phi and 2 - Phi
    // (Przemieniecki, Theory of Matrix Structural Analysis, sect. 5.6). With
    // Phi = 0 every entry is the Euler-Bernoulli one, bit for bit.
    const double fy = getPhiY(), fz = getPhiZ();
    const double ay = Iz / (1 + fy), az = Iy / (1 + fz);
    const double cy = (4 + fy) * L2 * ay, ly = (2 - fy) * L2 * ay;  // thz: near and far end
    const double cz = (4 + fz) * L2 * az, lz = (2 - fz) * L2 * az;  // thy: near and far end
    Eigen::MatrixXd k(12, 12);
    //     u1      v1        w1        thx1  thy1       thz1       u2      v2        w2        thx2  thy2       thz2
    k <<  A*L2,   0,        0,        0,    0,         0,         -A*L2,  0,        0,        0,    0,         0,         // u1
          0,      12*ay,    0,        0,    0,         6*L*ay,    0,      -12*ay,   0,        0,    0,         6*L*ay,    // v1
          0,      0,        12*az,    0,    -6*L*az,   0,         0,      0,        -12*az,   0,    -6*L*az,   0,         // w1
          0,      0,        0,        GJ,   0,         0,         0,      0,        0,        -GJ,  0,         0,         // thx1
          0,      0,        -6*L*az,  0,    cz,        0,         0,      0,        6*L*az,   0,    lz,        0,         // thy1
          0,      6*L*ay,   0,        0,    0,         cy,        0,      -6*L*ay,  0,        0,    0,         ly,        // thz1
          -A*L2,  0,        0,        0,    0,         0,         A*L2,   0,        0,        0,    0,         0,         // u2
          0,      -12*ay,   0,        0,    0,         -6*L*ay,   0,      12*ay,    0,        0,    0,         -6*L*ay,   // v2
          0,      0,        -12*az,   0,    6*L*az,    0,         0,      0,        12*az,    0,    6*L*az,    0,         // w2
          0,      0,        0,        -GJ,  0,         0,         0,      0,        0,        GJ,   0,         0,         // thx2
          0,      0,        -6*L*az,  0,    lz,        0,         0,      0,        6*L*az,   0,    cz,        0,         // thy2
          0,      6*L*ay,   0,        0,    0,         ly,        0,      -6*L*ay,  0,        0,    0,         cy;        // thz2
    k = k * E / std::pow(L, 3);
    return k;
}

Eigen::MatrixXd objBarra3d::getKGlobal() {
    if (!hecho(estGeometria)) calcLongitudesAngulos();
    return rigidezAGlobales(getKLocal());
}

// Tt * kLocal * T taken 3 x 3 block by block: T is block diagonal with the same
// rotation r in every block, so block (i, j) is r^T k_ij r.
Eigen::MatrixXd objBarra3d::rigidezAGlobales(const Eigen::MatrixXd& kLocal) {
    const Eigen::Matrix3d& r = bloqueDeT();
    Eigen::MatrixXd kGlobal(12, 12);
    for (int j = 0; j < 12; j += 3) {
        for (int i = 0; i < 12; i += 3) {
            const Eigen::Matrix3d kij = kLocal.block<3, 3>(i, j);
            kGlobal.block<3, 3>(i, j).noalias() = r.transpose() * kij * r;
        }
    }
    return kGlobal;
}
