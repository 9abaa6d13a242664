#include "elementos/empotramientoTramo.h"

namespace {

// Shape functions of the member at x (xi = x / L), with their derivatives:
// row f is the deflection of the member when only one end displacement is 1,
// column k its k-th derivative with respect to x. The linear pair belongs to
// u and thx, the cubic (Hermite) four to the bending planes: in the x-y plane
// to v1, thz1, v2, thz2; in the x-z plane to w1, -thy1, w2, -thy2 (dw/dx = -thy).
using Formas = Eigen::Matrix<double, 6, 4>;

Formas formas(double x, double L) {
    const double xi = x / L, xi2 = xi * xi, xi3 = xi2 * xi;
    const double L2 = L * L, L3 = L2 * L;
    Formas f;
    //   value                    d/dx                   d2/dx2               d3/dx3
    f << 1 - xi,                  -1 / L,                0,                   0,         // u1, thx1
         xi,                      1 / L,                 0,                   0,         // u2, thx2
         1 - 3 * xi2 + 2 * xi3,   (-6 * xi + 6 * xi2) / L, (-6 + 12 * xi) / L2, 12 / L3, // v1, w1
         L * (xi - 2 * xi2 + xi3), 1 - 4 * xi + 3 * xi2, (-4 + 6 * xi) / L,   6 / L2,    // thz1, -thy1
         3 * xi2 - 2 * xi3,       (6 * xi - 6 * xi2) / L, (6 - 12 * xi) / L2, -12 / L3,  // v2, w2
         L * (xi3 - xi2),         3 * xi2 - 2 * xi,      (6 * xi - 2) / L,    6 / L2;    // thz2, -thy2
    return f;
}

// Integral from a to b of shape function f times a load going linearly from
// q1 at a to q2 at b. With x = a + c t (c = b - a) the shape function is its
// Taylor polynomial at a, sum of N^(k)(a) (c t)^k / k!, and the integrals of
// t^k (1 - t) and t^k t over [0, 1] are 1 / ((k + 1)(k + 2)) and 1 / (k + 2):
// closed form, with no difference of large powers when the load is short.
double integralForma(const Formas& enA, int f, double c, double q1, double q2) {
    double suma = 0, potencia = 1, factorial = 1;
    for (int k = 0; k < 4; ++k) {
        if (k > 0) {
            potencia *= c;
            factorial *= k;
        }
        suma += enA(f, k) * potencia / factorial * (q1 / ((k + 1) * (k + 2)) + q2 / (k + 2));
    }
    return c * suma;
}

}  // namespace

// Virtual work of the point load through the shape functions: a force P
// works on N(a), a moment on the slope N'(a). About local y the moment works
// on -w' and the rotations thy on -w, hence the signs of those rows.
ColumnaExtremos equivalentesPuntual(const PuntualTramo& p, double L) {
    const Formas f = formas(p.a, L);
    const auto n = f.col(0), d = f.col(1);
    const double Px = p.fuerza.x(), Py = p.fuerza.y(), Pz = p.fuerza.z();
    const double Mx = p.momento.x(), My = p.momento.y(), Mz = p.momento.z();
    ColumnaExtremos c;
    c << Px * n(0),                      // u1
         Py * n(2) + Mz * d(2),          // v1
         Pz * n(2) - My * d(2),          // w1
         Mx * n(0),                      // thx1
         -(Pz * n(3) - My * d(3)),       // thy1
         Py * n(3) + Mz * d(3),          // thz1
         Px * n(1),                      // u2
         Py * n(4) + Mz * d(4),          // v2
         Pz * n(4) - My * d(4),          // w2
         Mx * n(1),                      // thx2
         -(Pz * n(5) - My * d(5)),       // thy2
         Py * n(5) + Mz * d(5);          // thz2
    return c;
}

ColumnaExtremos equivalentesParcial(const ParcialTramo& p, double L) {
    const Formas f = formas(p.a, L);
    const double c = p.b - p.a;
    auto I = [&](int forma, int eje) { return integralForma(f, forma, c, p.q1(eje), p.q2(eje)); };
    ColumnaExtremos col;
    col << I(0, 0),     // u1
           I(2, 1),     // v1
           I(2, 2),     // w1
           0,           // thx1: no partial torque
           -I(3, 2),    // thy1
           I(3, 1),     // thz1
           I(1, 0),     // u2
           I(4, 1),     // v2
           I(4, 2),     // w2
           0,           // thx2
           -I(5, 2),    // thy2
           I(5, 1);     // thz2
    return col;
}

// Held at both ends, the member keeps its length and stays straight: it takes
// N = -EA alfa dT (compression when heated) and the constant moments
// My = EIz alfa difY / hy, Mz = EIy alfa difZ / hz (see TemperaturaTramo).
// The nodal loads are the forces that release that restraint.
ColumnaExtremos equivalentesTemperatura(const TemperaturaTramo& t, double EA, double EIy,
                                        double EIz) {
    const double N = EA * t.deformacionEje();
    const double My = EIz * t.gradienteY(), Mz = EIy * t.gradienteZ();
    ColumnaExtremos c;
    c << -N,    // u1: the expansion pushes the start node back
         0,     // v1
         0,     // w1
         0,     // thx1
         -Mz,   // thy1
         My,    // thz1
         N,     // u2
         0,     // v2
         0,     // w2
         0,     // thx2
         Mz,    // thy2
         -My;   // thz2
    return c;
}

ColumnaExtremos equivalentesTramo(const CargasTramo& c, double L, double EA, double EIy,
                                  double EIz) {
    ColumnaExtremos suma = ColumnaExtremos::Zero();
    if (L == 0) return suma;
    for (const PuntualTramo& p : c.puntuales) suma += equivalentesPuntual(p, L);
    for (const ParcialTramo& p : c.parciales) suma += equivalentesParcial(p, L);
    for (const TemperaturaTramo& t : c.temperaturas) suma += equivalentesTemperatura(t, EA, EIy, EIz);
    return suma;
}
