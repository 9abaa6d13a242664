// Exact extremes of the internal forces of the frame member along its length.
// Between load points every load is linear, so N, Vy, Vz are at most quadratic
// and My, Mz cubic piece by piece: each extreme lies at an end, on either side
// of a point load, or where the derivative (the load, or the shear for a
// moment) vanishes inside a piece.
#include <functional>
#include <vector>

#include "elementos/objBarra3d.h"

namespace {

struct Punto {
    double x;
    Lado lado;
};

Extremos extremosEn(const std::vector<Punto>& puntos, const std::function<double(Punto)>& f) {
    Extremos e;
    bool primero = true;
    for (const Punto& p : puntos) {
        const double v = f(p);
        if (primero || v > e.max) e.max = v, e.xMax = p.x;
        if (primero || v < e.min) e.min = v, e.xMin = p.x;
        primero = false;
    }
    return e;
}

}  // namespace

// Zeros of the derivative inside each piece, from its Taylor polynomial at the
// start of the piece: for N and the shears the load (dN/dx = -px, dV/dx = q),
// for the moments the shear. The torque changes only at its point loads.
std::vector<double> objBarra3d::cerosDeLaDerivada(int j, Esfuerzo e) const {
    std::vector<double> ceros;
    if (e == Esfuerzo::T) return ceros;
    curvaElastica c;  // for N, only the axial load: px1 + (px2 - px1) x / L and its span loads
    if (e == Esfuerzo::N) {
        c.q1 = cargaCombo(j, 0);
        c.a = longitud == 0 ? 0 : (cargaCombo(j, 1) - c.q1) / longitud;
        c.tramo = tramoSegun(j, Componente::axial);
    } else {
        c = e == Esfuerzo::Vy || e == Esfuerzo::My ? curvaY(j) : curvaZ(j);
    }
    const bool momento = e == Esfuerzo::My || e == Esfuerzo::Mz;
    const std::vector<double> q = quiebresBarra(longitud, c.tramo.posiciones());
    for (std::size_t i = 0; i + 1 < q.size(); ++i) {
        const double p = q[i], r = q[i + 1];
        if (momento)
            raicesEnTramo(c.cortante(p), c.carga(p), c.pendienteCarga(p) / 2, p, r, ceros);
        else
            raicesEnTramo(c.carga(p), c.pendienteCarga(p), 0, p, r, ceros);
    }
    return ceros;
}

Extremos objBarra3d::getExtremos(int j, Esfuerzo e) {
    std::vector<Punto> puntos{{0.0, Lado::antes}, {longitud, Lado::despues}};
    for (const double a : puntosDeCarga(j)) {
        puntos.push_back({a, Lado::antes});
        puntos.push_back({a, Lado::despues});
    }
    for (const double x : cerosDeLaDerivada(j, e)) puntos.push_back({x, Lado::despues});
    return extremosEn(puntos, [&](Punto p) { return getSolicitacion(j, e, p.x, p.lado); });
}
