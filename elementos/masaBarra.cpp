// Mass matrices of the frame member, density rho = specific weight / g.
// Consistent: the Euler-Bernoulli shape functions of the stiffness with the
// section's rotatory inertia and its torsional inertia (Przemieniecki, Theory
// of Matrix Structural Analysis, 11.3). Lumped: half the member on each end.
// A twisting section turns its whole area about the axis: its inertia is
// rho Ip, Ip = Iy + Iz, not rho J (J, the torsion constant, is Ip only for a
// circle and a hundredth of it for an open steel section).
#include "elementos/objBarra3d.h"

namespace {

// rho A L / 420 [156 22L 54 -13L ...] in each bending plane, rho A L (1/3, 1/6)
// axially and rho Ip L (1/3, 1/6) in torsion, written with the common factor
// rho L / 420.
Eigen::MatrixXd masaTraslacion(double A, double Ip, double L) {
    const double L2 = L * L;
    // Iz's plane (v, thz) and Iy's plane (w, thy) differ in the sign of the
    // translation-rotation couplings, as in the stiffness: dw/dx = -thy.
    Eigen::MatrixXd m(12, 12);
    //    u1      v1        w1        thx1    thy1       thz1       u2      v2        w2        thx2    thy2       thz2
    m <<  140*A,  0,        0,        0,      0,         0,         70*A,   0,        0,        0,      0,         0,
          0,      156*A,    0,        0,      0,         22*L*A,    0,      54*A,     0,        0,      0,         -13*L*A,
          0,      0,        156*A,    0,      -22*L*A,   0,         0,      0,        54*A,     0,      13*L*A,    0,
          0,      0,        0,        140*Ip, 0,         0,         0,      0,        0,        70*Ip,  0,         0,
          0,      0,        -22*L*A,  0,      4*L2*A,    0,         0,      0,        -13*L*A,  0,      -3*L2*A,   0,
          0,      22*L*A,   0,        0,      0,         4*L2*A,    0,      13*L*A,   0,        0,      0,         -3*L2*A,
          70*A,   0,        0,        0,      0,         0,         140*A,  0,        0,        0,      0,         0,
          0,      54*A,     0,        0,      0,         13*L*A,    0,      156*A,    0,        0,      0,         -22*L*A,
          0,      0,        54*A,     0,      -13*L*A,   0,         0,      0,        156*A,    0,      22*L*A,    0,
          0,      0,        0,        70*Ip,  0,         0,         0,      0,        0,        140*Ip, 0,         0,
          0,      0,        13*L*A,   0,      -3*L2*A,   0,         0,      0,        22*L*A,   0,      4*L2*A,    0,
          0,      -13*L*A,  0,        0,      0,         -3*L2*A,   0,      -22*L*A,  0,        0,      0,         4*L2*A;
    return m * (L / 420);
}

// Rotatory inertia of the sections turning with the slope: rho I / (30 L)
// [36 3L -36 3L; 3L 4L^2 -3L -L^2; ...], Iz in the x-y plane and Iy in the x-z
// plane, again with the opposite coupling signs in the x-z plane.
Eigen::MatrixXd masaGiroSeccion(double Iy, double Iz, double L) {
    const double L2 = L * L;
    Eigen::MatrixXd m(12, 12);
    //    u1  v1        w1        thx1  thy1       thz1       u2  v2        w2        thx2  thy2       thz2
    m <<  0,  0,        0,        0,    0,         0,         0,  0,        0,        0,    0,         0,
          0,  36*Iz,    0,        0,    0,         3*L*Iz,    0,  -36*Iz,   0,        0,    0,         3*L*Iz,
          0,  0,        36*Iy,    0,    -3*L*Iy,   0,         0,  0,        -36*Iy,   0,    -3*L*Iy,   0,
          0,  0,        0,        0,    0,         0,         0,  0,        0,        0,    0,         0,
          0,  0,        -3*L*Iy,  0,    4*L2*Iy,   0,         0,  0,        3*L*Iy,   0,    -L2*Iy,    0,
          0,  3*L*Iz,   0,        0,    0,         4*L2*Iz,   0,  -3*L*Iz,  0,        0,    0,         -L2*Iz,
          0,  0,        0,        0,    0,         0,         0,  0,        0,        0,    0,         0,
          0,  -36*Iz,   0,        0,    0,         -3*L*Iz,   0,  36*Iz,    0,        0,    0,         -3*L*Iz,
          0,  0,        -36*Iy,   0,    3*L*Iy,    0,         0,  0,        36*Iy,    0,    3*L*Iy,    0,
          0,  0,        0,        0,    0,         0,         0,  0,        0,        0,    0,         0,
          0,  0,        -3*L*Iy,  0,    -L2*Iy,    0,         0,  0,        3*L*Iy,   0,    4*L2*Iy,   0,
          0,  3*L*Iz,   0,        0,    0,         -L2*Iz,    0,  -3*L*Iz,  0,        0,    0,         4*L2*Iz;
    return m / (30 * L);
}

// Half the member's mass on each end's translations and half its rotary
// inertias on each end's rotations: Ip about x, Iy about y, Iz about z.
Eigen::MatrixXd masaConcentrada(double A, double Iy, double Iz, double Ip, double L) {
    Eigen::VectorXd d(12);
    //   u  v  w  thx  thy thz  (start, then end)
    d << A, A, A, Ip,  Iy, Iz,
         A, A, A, Ip,  Iy, Iz;
    return Eigen::MatrixXd(d.asDiagonal()) * (L / 2);
}

}  // namespace

// Zero for a member without section or length: it carries no mass.
Eigen::MatrixXd objBarra3d::getMasaLocal(double g, TipoMasa tipo) const {
    if (!hecho(estSeccion) || longitud == 0) return Eigen::MatrixXd::Zero(12, 12);
    const double rho = pesoEspecifico / g;
    const double L = longitud;
    if (tipo == TipoMasa::concentrada) return rho * masaConcentrada(A, Iy, Iz, getIp(), L);
    return rho * (masaTraslacion(A, getIp(), L) + masaGiroSeccion(Iy, Iz, L));
}

// Tt M T, turned with the same 3 x 3 blocks as the stiffness: (Tt (Tt M)^T)^T.
Eigen::MatrixXd objBarra3d::getMasaGlobal(double g, TipoMasa tipo) {
    if (!hecho(estGeometria)) calcLongitudesAngulos();
    const Eigen::MatrixXd local = getMasaLocal(g, tipo);
    return aGlobales(aGlobales(local).transpose()).transpose();
}
