// Closed-form elastic curve of a member in one of its two bending planes,
// under a load varying linearly from q1 at the start (slope a per unit length):
//   EI w(x) = a x^5/120 + q1 x^4/24 + c1 x^3/6 + c2 x^2/2 + c3 x + c4
// Its derivatives give the bending moment EI w'' and the shear EI w'''.
#pragma once

struct curvaElastica {
    double a = 0, q1 = 0, c1 = 0, c2 = 0, c3 = 0, c4 = 0;

    double cortante(double x) const { return a * x * x / 2 + q1 * x + c1; }
    double momento(double x) const { return a * x * x * x / 6 + q1 * x * x / 2 + c1 * x + c2; }
    double flechaPorEI(double x) const {
        const double x2 = x * x, x3 = x2 * x, x4 = x3 * x, x5 = x4 * x;
        return a * x5 / 120 + q1 * x4 / 24 + c1 * x3 / 6 + c2 * x2 / 2 + c3 * x + c4;
    }
};

// The curve of a member of length L and stiffness EI under the load q1..q2
// whose ends take the deflections w1, w2 and the slopes dw1, dw2.
// A member of length 0 has no curve: every coefficient but q1 is 0.
curvaElastica ajustarCurvaElastica(double L, double EI, double q1, double q2, double w1,
                                   double dw1, double w2, double dw2);

// Position strictly inside (0, L) where the shear vanishes, or -1. When both
// roots of the quadratic lie inside, the second one, (-b - D) / 2h, is returned.
double posicionCorteNulo(const curvaElastica& c, double L);

// Station i of n equally spaced ones from 0 to L, both ends included.
inline double estacionBarra(double L, int n, int i) { return n > 1 ? (L / (n - 1)) * i : 0.0; }
