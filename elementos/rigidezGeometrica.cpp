// Consistent geometric stiffness from the cubic shape functions of the member.
// Per bending plane, with phi = 0 (any matrix analysis text, e.g. McGuire,
// Gallagher and Ziemian, Matrix Structural Analysis, 2nd ed., sec. 9.3):
//   N/L [ 6/5   L/10     -6/5   L/10
//         L/10  2L^2/15  -L/10  -L^2/30  ... ]
// With shear deformation the shape functions of the Timoshenko member give
// the same table with (Przemieniecki, Theory of Matrix Structural Analysis,
// 1968, sec. 15.3):
//   6/5 -> (6/5 + 2 phi + phi^2) / (1 + phi)^2
//   L/10 -> (L/10) / (1 + phi)^2
//   2L^2/15 -> L^2 (2/15 + phi/6 + phi^2/12) / (1 + phi)^2
//   -L^2/30 -> -L^2 (1/30 + phi/6 + phi^2/12) / (1 + phi)^2
// Both forms turn a rigid rotation of the member into the rotated axial force
// alone, which the tests check.
// In torsion the axial stress N / A on a fibre at distance r from the axis,
// tilted by r dthx/dx, gives N Ip / (A L) [1 -1; -1 1] with Ip = Iy + Iz
// (the Wagner term of a doubly symmetric section, as in McGuire, Gallagher and
// Ziemian's 3D geometric stiffness), not the torsion constant J: a compressed
// column twists off at N = G J A / Ip (warping neglected). The twist is linear
// along the Timoshenko member too, so phi does not enter this term.
#include "elementos/rigidezGeometrica.h"

namespace {

// The four distinct entries of one bending plane, already times N / L.
struct Plano {
    double a, b, c, d;  // 6/5, L/10, 2L^2/15, -L^2/30 in the Euler-Bernoulli member
};

Plano plano(double N, double L, double phi) {
    const double f = N / (L * (1 + phi) * (1 + phi));
    return {f * (6.0 / 5 + 2 * phi + phi * phi), f * L / 10,
            f * L * L * (2.0 / 15 + phi / 6 + phi * phi / 12),
            -f * L * L * (1.0 / 30 + phi / 6 + phi * phi / 12)};
}

}  // namespace

Eigen::MatrixXd rigidezGeometrica(double N, double L, double ipSobreA, double phiY,
                                  double phiZ) {
    if (L == 0) return Eigen::MatrixXd::Zero(12, 12);
    // x-y plane (v, thz) with phiY; x-z plane (w, thy) with phiZ, whose w-thy
    // couplings change sign because dw/dx = -thy while dv/dx = +thz.
    const Plano y = plano(N, L, phiY);
    const Plano z = plano(N, L, phiZ);
    const double t = N * ipSobreA / L;  // torsion: the axial force on the twisted fibres
    Eigen::MatrixXd k(12, 12);
    //   u1 v1    w1    thx1 thy1  thz1  u2 v2    w2    thx2 thy2  thz2
    k << 0, 0,    0,    0,   0,    0,    0, 0,    0,    0,   0,    0,     // u1
         0, y.a,  0,    0,   0,    y.b,  0, -y.a, 0,    0,   0,    y.b,   // v1
         0, 0,    z.a,  0,   -z.b, 0,    0, 0,    -z.a, 0,   -z.b, 0,     // w1
         0, 0,    0,    t,   0,    0,    0, 0,    0,    -t,  0,    0,     // thx1
         0, 0,    -z.b, 0,   z.c,  0,    0, 0,    z.b,  0,   z.d,  0,     // thy1
         0, y.b,  0,    0,   0,    y.c,  0, -y.b, 0,    0,   0,    y.d,   // thz1
         0, 0,    0,    0,   0,    0,    0, 0,    0,    0,   0,    0,     // u2
         0, -y.a, 0,    0,   0,    -y.b, 0, y.a,  0,    0,   0,    -y.b,  // v2
         0, 0,    -z.a, 0,   z.b,  0,    0, 0,    z.a,  0,   z.b,  0,     // w2
         0, 0,    0,    -t,  0,    0,    0, 0,    0,    t,   0,    0,     // thx2
         0, 0,    -z.b, 0,   z.d,  0,    0, 0,    z.b,  0,   z.c,  0,     // thy2
         0, y.b,  0,    0,   0,    y.d,  0, -y.b, 0,    0,   0,    y.c;   // thz2
    return k;
}
