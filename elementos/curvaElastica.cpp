#include "elementos/curvaElastica.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "elementos/estacionesBarra.h"

namespace {

// The deflection at L loses eta S(L): with the known part of S moved to the
// right, (L^3/6 - eta L) C1 + L^2/2 C2 = s + eta S_known(L) and, as before,
// L^2/2 C1 + L C2 = t; determinant -L^4 (1 + Phi) / 12, Phi = 12 eta / L^2.
curvaElastica ajustarConCortante(curvaElastica c, double L, double s, double t) {
    const double L2 = L * L, L3 = L2 * L;
    const double phi = 12 * c.eta / L2;
    const double sc = s + c.eta * c.integralCortante(L);  // c1 is still 0 here
    c.c1 = (6 * t / L2 - 12 * sc / L3) / (1 + phi);
    c.c2 = (6 * sc / L2 - 2 * t / L + phi * t / L) / (1 + phi);
    return c;
}

}  // namespace

curvaElastica ajustarCurvaElastica(double L, double EI, double q1, double q2, double w1,
                                   double dw1, double w2, double dw2, cargaSingular tramo,
                                   double momentoTermico, double eta) {
    curvaElastica c;
    c.q1 = q1;
    c.tramo = std::move(tramo);
    c.momentoTermico = momentoTermico;
    c.eta = eta;
    if (L == 0) return c;
    c.a = (q2 - q1) / L;
    const double a = c.a;
    const double L2 = L * L, L3 = L2 * L, L4 = L3 * L, L5 = L4 * L;
    // Value and slope at x = 0 give C4 and C3 at once; value and slope at
    // x = L leave two equations in C1, C2:
    //   L^3/6 C1 + L^2/2 C2 = s,   L^2/2 C1 + L C2 = t   (determinant -L^4/12).
    c.c4 = EI * w1;
    c.c3 = EI * dw1;
    double s = EI * w2 - a * L5 / 120 - q1 * L4 / 24 - c.c3 * L - c.c4;
    double t = EI * dw2 - a * L4 / 24 - q1 * L3 / 6 - c.c3;
    if (c.conTramo()) {
        s -= c.flechaTramoPorEI(L);
        t -= c.giroTramoPorEI(L);
    }
    if (eta != 0) return ajustarConCortante(c, L, s, t);
    c.c1 = 6 * t / L2 - 12 * s / L3;
    c.c2 = 6 * s / L2 - 2 * t / L;
    return c;
}

namespace {

// With loads on part of the member the shear is piecewise: it changes sign
// where it vanishes inside a piece or where a point load carries it across
// zero. Of those places, the one with the largest moment.
double posicionCambioDeCortante(const curvaElastica& c, double L) {
    const std::vector<double> q = quiebresBarra(L, c.tramo.posiciones());
    std::vector<double> candidatos;
    for (std::size_t i = 0; i + 1 < q.size(); ++i) {
        const double p = q[i];  // V(p + t) = V(p) + q(p) t + q' t^2 / 2 along the piece
        raicesEnTramo(c.cortante(p, Lado::despues), c.carga(p, Lado::despues),
                      c.pendienteCarga(p) / 2, p, q[i + 1], candidatos);
    }
    for (std::size_t i = 1; i + 1 < q.size(); ++i) {
        const double antes = c.cortante(q[i], Lado::antes), despues = c.cortante(q[i], Lado::despues);
        const bool mismoSigno = (antes > 0 && despues > 0) || (antes < 0 && despues < 0);
        if (!mismoSigno) candidatos.push_back(q[i]);
    }
    double x = -1, mayor = -1;
    for (const double r : candidatos) {
        const double m = std::max(std::abs(c.momento(r, Lado::antes)),
                                  std::abs(c.momento(r, Lado::despues)));
        if (m > mayor) mayor = m, x = r;
    }
    return x;
}

}  // namespace

double posicionCorteNulo(const curvaElastica& c, double L) {
    if (!c.tramo.vacia()) return posicionCambioDeCortante(c, L);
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
