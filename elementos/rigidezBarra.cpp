// Stiffness matrices of the frame member (Euler-Bernoulli, no shear
// deformation, uniform torsion).
#include <cmath>
#include <iostream>

#include "elementos/objBarra3d.h"

Eigen::MatrixXd objBarra3d::getKLocal() {
    kLocal.resize(12, 12);
    const bool conSeccionYMaterial = flag[4] == 1 && flag[5] == 1;
    if (!conSeccionYMaterial) {
        std::cout << "No están definidas E, poisson, o Sección del Elemento: " << noBarraUsuario
                  << "\n";
        kLocal.setZero();
        return kLocal;
    }
    if (longitud == 0) {
        std::cout << "Longitud nula (nudos coincidentes) en el Elemento: " << noBarraUsuario
                  << "\n";
        kLocal.setZero();
        return kLocal;
    }
    flag[10] = 1;
    const double L = longitud;
    const double L2 = L * L;
    const double GJ = L2 * G * J / E;  // torsion inside the common factor E / L^3
    // Iz governs bending in the x-y plane (v, thz) and Iy in the x-z plane
    // (w, thy). The w-thy couplings carry the opposite sign of the v-thz ones
    // because dw/dx = -thy while dv/dx = +thz.
    //          u1      v1        w1        thx1  thy1       thz1       u2      v2        w2        thx2  thy2       thz2
    kLocal <<  A*L2,   0,        0,        0,    0,         0,         -A*L2,  0,        0,        0,    0,         0,
               0,      12*Iz,    0,        0,    0,         6*L*Iz,    0,      -12*Iz,   0,        0,    0,         6*L*Iz,
               0,      0,        12*Iy,    0,    -6*L*Iy,   0,         0,      0,        -12*Iy,   0,    -6*L*Iy,   0,
               0,      0,        0,        GJ,   0,         0,         0,      0,        0,        -GJ,  0,         0,
               0,      0,        -6*L*Iy,  0,    4*L2*Iy,   0,         0,      0,        6*L*Iy,   0,    2*L2*Iy,   0,
               0,      6*L*Iz,   0,        0,    0,         4*L2*Iz,   0,      -6*L*Iz,  0,        0,    0,         2*L2*Iz,
               -A*L2,  0,        0,        0,    0,         0,         A*L2,   0,        0,        0,    0,         0,
               0,      -12*Iz,   0,        0,    0,         -6*L*Iz,   0,      12*Iz,    0,        0,    0,         -6*L*Iz,
               0,      0,        -12*Iy,   0,    6*L*Iy,    0,         0,      0,        12*Iy,    0,    6*L*Iy,    0,
               0,      0,        0,        -GJ,  0,         0,         0,      0,        0,        GJ,   0,         0,
               0,      0,        -6*L*Iy,  0,    2*L2*Iy,   0,         0,      0,        6*L*Iy,   0,    4*L2*Iy,   0,
               0,      6*L*Iz,   0,        0,    0,         2*L2*Iz,   0,      -6*L*Iz,  0,        0,    0,         4*L2*Iz;
    kLocal = kLocal * E / std::pow(L, 3);
    return kLocal;
}

Eigen::MatrixXd objBarra3d::getKGlobal() {
    if (flag[6] == 0) calcLongitudesAngulos();
    if (flag[9] == 0) getT();
    if (flag[10] == 0) getKLocal();
    kGlobal.resize(12, 12);
    kGlobal = (Tt * kLocal) * T;
    return kGlobal;
}
