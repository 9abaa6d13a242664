#include "elementos/curvaElastica.h"

#include <cmath>

curvaElastica ajustarCurvaElastica(double L, double EI, double q1, double q2, double w1,
                                   double dw1, double w2, double dw2) {
    curvaElastica c;
    c.q1 = q1;
    if (L == 0) return c;
    c.a = (q2 - q1) / L;
    const double a = c.a;
    const double L2 = L * L, L3 = L2 * L, L4 = L3 * L, L5 = L4 * L;
    // Value and slope at x = 0 give C4 and C3 at once; value and slope at
    // x = L leave two equations in C1, C2:
    //   L^3/6 C1 + L^2/2 C2 = s,   L^2/2 C1 + L C2 = t   (determinant -L^4/12).
    c.c4 = EI * w1;
    c.c3 = EI * dw1;
    const double s = EI * w2 - a * L5 / 120 - q1 * L4 / 24 - c.c3 * L - c.c4;
    const double t = EI * dw2 - a * L4 / 24 - q1 * L3 / 6 - c.c3;
    c.c1 = 6 * t / L2 - 12 * s / L3;
    c.c2 = 6 * s / L2 - 2 * t / L;
    return c;
}

double posicionCorteNulo(const curvaElastica& c, double L) {
    const double h = c.a / 2, b = c.q1, k = c.c1;
    double r1, r2;
    if (h != 0) {  // a not-a-number h counts as non-zero, and its roots fail below
        const double D = std::pow(b * b - 4 * h * k, 0.5);
        r1 = (D - b) / (2 * h);
        r2 = (-b - D) / (2 * h);
    } else {
        r1 = -k / b;
        r2 = -1;
    }
    double x = -1;
    if (r1 > 0 && r1 < L) x = r1;
    if (r2 > 0 && r2 < L) x = r2;
    return x;
}
