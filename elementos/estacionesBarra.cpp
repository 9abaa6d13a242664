/*
 * Places the sampling stations of a member and lists the break points between its loads. It also
 * finds the roots of a piece's polynomial. ordenadas cleans the positions for the first two. Each
 * root found is a position measured from the member's start.
 */
#include "elementos/estacionesBarra.h"

#include <algorithm>
#include <cmath>

#include "elementos/curvaElastica.h"

namespace {

// Positions within [0, L], sorted, without repeats.
std::vector<double> ordenadas(double L, std::vector<double> p) {
    // The negated test also drops NaN, since every comparison with NaN is false.
    p.erase(std::remove_if(p.begin(), p.end(), [L](double x) { return !(x >= 0 && x <= L); }),
            p.end());
    std::sort(p.begin(), p.end());
    // Only exact repeats merge. Positions that differ by rounding both stay.
    p.erase(std::unique(p.begin(), p.end()), p.end());
    return p;
}

}  // namespace

std::vector<EstacionBarra> estacionesBarra(double L, int n, std::vector<double> puntosDeCarga) {
    const std::vector<double> puntos = ordenadas(L, std::move(puntosDeCarga));
    // A regular station within rounding of a load position is that position.
    const double tolerancia = 1e-9 * L;
    auto enUnaCarga = [&](double x) {
        return std::any_of(puntos.begin(), puntos.end(),
                           [&](double a) { return std::abs(x - a) <= tolerancia; });
    };
    std::vector<EstacionBarra> e;
    for (int i = 0; i < n; ++i) {
        const double x = estacionBarra(L, n, i);
        if (!enUnaCarga(x)) e.push_back({x, ladoEnBarra(x), i});
    }
    for (const double a : puntos) {
        e.push_back({a, Lado::antes, -1});
        e.push_back({a, Lado::despues, -1});
    }
    // A stable sort keeps each pair in insertion order, with antes ahead of despues at the same x.
    std::stable_sort(e.begin(), e.end(),
                     [](const EstacionBarra& p, const EstacionBarra& q) { return p.x < q.x; });
    return e;
}

std::vector<double> quiebresBarra(double L, std::vector<double> posiciones) {
    posiciones.reserve(posiciones.size() + 2);
    posiciones.push_back(0);
    posiciones.push_back(L);
    return ordenadas(L, std::move(posiciones));
}

void raicesEnTramo(double c0, double c1, double c2, double desde, double hasta,
                   std::vector<double>& raices) {
    const double largo = hasta - desde;
    auto agregar = [&](double t) {
        // Roots that fall on a piece's ends are left out, because those ends are break points
        // themselves.
        if (t > 0 && t < largo) raices.push_back(desde + t);
    };
    if (c2 == 0) {
        if (c1 != 0) agregar(-c0 / c1);
        return;
    }
    const double d = c1 * c1 - 4 * c0 * c2;
    // The negated test also rejects a NaN discriminant. For example, c0 = -4, c1 = 0, c2 = 1 on
    // [2, 5] gives d = 16 and roots t = -2 and 2. Only 2 lies inside (0, 3), so 4 is appended.
    if (!(d >= 0)) return;
    const double r = std::sqrt(d);
    agregar((-c1 - r) / (2 * c2));
    agregar((-c1 + r) / (2 * c2));
}
