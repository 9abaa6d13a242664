// Exact extremes of the internal forces of the frame member along its length.
// Under loads that vary linearly over the whole member N, Vy, Vz are at most
// quadratic and My, Mz cubic: each extreme lies at an end or where the
// derivative (the load, or the shear for a moment) vanishes inside the member.
#include <cmath>
#include <functional>
#include <vector>

#include "elementos/objBarra3d.h"

namespace {

// Where a + b x vanishes strictly inside (0, L).
void raizLineal(double a, double b, double L, std::vector<double>& puntos) {
    if (b == 0) return;
    const double x = -a / b;
    if (x > 0 && x < L) puntos.push_back(x);
}

// Where a + b x + c x^2 vanishes strictly inside (0, L).
void raicesCuadraticas(double a, double b, double c, double L, std::vector<double>& puntos) {
    if (c == 0) {
        raizLineal(a, b, L, puntos);
        return;
    }
    const double d = b * b - 4 * a * c;
    if (!(d >= 0)) return;
    const double r = std::sqrt(d);
    for (const double x : {(-b - r) / (2 * c), (-b + r) / (2 * c)})
        if (x > 0 && x < L) puntos.push_back(x);
}

Extremos extremosEn(const std::vector<double>& puntos, const std::function<double(double)>& f) {
    Extremos e;
    bool primero = true;
    for (const double x : puntos) {
        const double v = f(x);
        if (primero || v > e.max) e.max = v, e.xMax = x;
        if (primero || v < e.min) e.min = v, e.xMin = x;
        primero = false;
    }
    return e;
}

}  // namespace

Extremos objBarra3d::getExtremos(int j, Esfuerzo e) {
    const double L = longitud;
    std::vector<double> puntos{0.0, L};
    switch (e) {
        case Esfuerzo::N:  // dN/dx = -px(x)
            raizLineal(cargaCombo(j, 0), L == 0 ? 0 : (cargaCombo(j, 1) - cargaCombo(j, 0)) / L,
                       L, puntos);
            break;
        case Esfuerzo::T:  // linear
            break;
        case Esfuerzo::Vy:
        case Esfuerzo::Vz: {  // dV/dx = q1 + a x
            const curvaElastica c = e == Esfuerzo::Vy ? curvaY(j) : curvaZ(j);
            raizLineal(c.q1, c.a, L, puntos);
            break;
        }
        case Esfuerzo::My:
        case Esfuerzo::Mz: {  // dM/dx = V = c1 + q1 x + a x^2 / 2
            const curvaElastica c = e == Esfuerzo::My ? curvaY(j) : curvaZ(j);
            raicesCuadraticas(c.c1, c.q1, c.a / 2, L, puntos);
            break;
        }
    }
    return extremosEn(puntos, [&](double x) { return getSolicitacion(j, e, x); });
}
